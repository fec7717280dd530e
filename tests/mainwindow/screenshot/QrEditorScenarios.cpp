/*
 * Puts a barcode on the design canvas, gives it QR content composed from sample form values and
 * opens the content editor on it. The click on the barcode tool supplies the graphic, and the form
 * passes through Assign_QR_Value_Text_Acc_Type, whose payload and display text are stored on that
 * graphic. Selection and property panel are then pointed at it. The click that opens the editor
 * comes last, because the editor is to show what is stored by then.
 */
#include "QrEditorScenarios.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"
#include "qrcontent/QrComposer.h"

#include <QDate>
#include <QDateTime>
#include <QPushButton>
#include <QTime>

void qrEditorScenario(SKTWindowController& c, const char* kind) {
    const QString which = QLatin1String(kind);
    c.Designing_Mode_Select();
    c.design.Barcode_Tool_btn->click();
    SKTGraphicView* view = c.graphicView();
    std::shared_ptr<SKTGraphic> barcode;
    // The loop has no break, so with several barcodes on the canvas the last one in the list is
    // filled.
    for (const auto& graphic : view->graphics())
        if (graphic->kind() == GraphicKind::Barcode)
            barcode = graphic;
    if (!barcode)
        return;
    qrcontent::QrFormValues form;
    QString category;
    if (which == QLatin1String("contact")) {
        category = QStringLiteral("Contact");
        form.contact.First_Name = QStringLiteral("Ann");
        form.contact.Last_Name = QStringLiteral("Lee");
        form.contact.Mobile = QStringLiteral("+1 555 0100");
        form.contact.Company = QStringLiteral("Lemon & Co");
        form.contact.Email = QStringLiteral("ann@example.org");
        form.contact.City = QStringLiteral("Springfield");
    } else if (which == QLatin1String("event")) {
        category = QStringLiteral("Event");
        form.event.event_name = QStringLiteral("Summer fair");
        form.event.event_location = QStringLiteral("Town hall");
        form.event.event_description = QStringLiteral("Bring a friend");
        const QDateTime from(QDate(2026, 7, 4), QTime(10, 0));
        // Date and time controls of one end share a single QDateTime. The end is 6 * 3600 = 21600
        // seconds later, so 10:00 becomes 16:00 on the same day.
        form.event.Date_From_Ctrl = form.event.Time_From_Ctrl = from;
        form.event.Date_To_Ctrl = form.event.Time_To_Ctrl = from.addSecs(6 * 3600);
    } else {
        // A kind other than "contact" and "event" ends up here too. The encryption number and its
        // title come from the same 2 and must stay in step.
        category = QStringLiteral("WIFI");
        form.wifi.Wifi_Name = QStringLiteral("Shop guests");
        form.wifi.wifi_Password = QStringLiteral("lemon-2026");
        form.wifi.encryption = 2;
        form.wifi.encryption_title = qrcontent::wifiEncryptionTitle(2);
    }
    const qrcontent::QrComposition made = qrcontent::Assign_QR_Value_Text_Acc_Type(
        category, form, QString(), qrcontent::QrPayloadHost::ContentEditor);
    barcode->linear_or_2d = 1;
    barcode->barcode_font_index = 16;
    barcode->AQR_Category = category;
    barcode->AQR_Final_Value = barcode->two_d_font_val = made.payload;
    barcode->AQR_Display_value = made.display.trimmed();
    // Get_Image_From_Val is handed just the value, header and footer, so the barcode's other
    // properties are loaded into the shared generator first.
    Barcode_Gen_Var->Set_Barcode_Prop_To_Control(*barcode, true);
    barcode->Set_Barcode_image(Barcode_Gen_Var->Get_Image_From_Val(made.payload, barcode->header_val,
                                                                   barcode->footer_val));
    c.Show_RHS_Properties(nullptr);
    // Index 0 must be the barcode filled above, which holds while it is the first graphic on the
    // canvas.
    view->changeSelectionIndexes({0});
    c.Show_RHS_Properties(barcode.get());
    if (MainWindowCanvasCommands* commands = c.canvasCommands())
        commands->Set_Selected_Graphic(barcode.get());
    c.design.Edit_Qr_Code_Val_BTN->click();
}
