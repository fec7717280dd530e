// Each keystroke in a property-panel text field.
#include "mainwindow/RoutingControls.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SizeFieldRules.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "panels/LabelPagePanel.h"

#include <QLineEdit>
#include <QMainWindow>

#include <exception>

using routing::control;
using routing::is;

namespace {

void rewrite(QLineEdit* field, const QString& text) {
    if (field->text() != text)
        field->setText(text);
}

} // namespace

void SKTWindowController::controlTextDidChange(QObject* sender) {
    textNotifications.append({QStringLiteral("controlTextDidChange"), sender});
    const QWidget* w = window_.get();
    auto* field = qobject_cast<QLineEdit*>(sender);
    if (!field)
        return;
    if (field == advQr.ADV_QR_HeaderText || field == advQr.ADV_QR_FooterText) {
        // New texts around the same symbol: composed again, not encoded again.
        try {
            Get_ADV_QR_barcode_from_image(true);
        } catch (const std::exception& error) {
            Show_NSLog_Message(QStringLiteral("controlTextDidChange: ") + QString::fromUtf8(error.what()));
        }
        return;
    }
    if (is(sender, w, "width_Text") || is(sender, w, "height_Text")) {
        rewrite(field, Size_Field_Typed_Text(field->text()));
    } else if (is(sender, w, "card_name") || is(sender, w, "watermark_text")) {
        // Typed text is the label page's own; the panel's other controls follow in the update.
        if (is(sender, w, "card_name"))
            Front_card_Prop.setCard_Name(field->text());
        else
            Front_card_Prop.setWatermark_Text(field->text());
        labelPagePanel()->Update_Card_Graphics();
        Set_Log_Name_In_Title();
    } else if (field == barcode.dataText || field == barcode.HeaderText || field == barcode.FooterText) {
        // A new value is encoded again; a header or footer only recomposes the symbol kept.
        try {
            if (field == barcode.dataText)
                barcodeSetting().goButtonActionPerformed();
            else if (liner_or_2D_font != 0)
                pictureRedraw();
            else if (barcodeSetting().testBarcode())
                linearRedraw();
            else
                barcodeSetting().goButtonActionPerformed();
        } catch (const std::exception& error) {
            Show_NSLog_Message(QStringLiteral("controlTextDidChange: ") + QString::fromUtf8(error.what()));
        }
    }
}
