// The QR content editor on a QR barcode of the design: made with the window, opened by "Edit QR
// Code" on the barcode last clicked, and its content written back and drawn again.
#include "qrcontent/forms/AdvancedQrMode.h"

#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/QrCodeBarcode.h"
#include "model/SKTGraphic.h"
#include "qrcontent/forms/AdvancedQrHost.h"
#include "qrcontent/forms/Edit_ADV_QR_Type.h"

#include <QPushButton>
#include <exception>
#include <tuple>

void AdvancedQrMode::makeQrContentEditor(QPushButton* editButton) {
    // No child of the main window: its controls share names with the main window's own.
    qrEditor_ = std::make_shared<Edit_ADV_QR_Type>(*this);
    if (editButton) {
        editButton->setAccessibleName(editButton->text());
        connect(editButton, &QPushButton::clicked, this, [this] { Edit_Adv_QR_Value_Clicked(); });
    }
}

void AdvancedQrMode::Edit_Adv_QR_Value_Clicked() {
    // 1.
    const QrEditorRunning running;
    try {
        SKTGraphic* graphic = host_.Get_Selected_Graphic();
        Edit_ADV_QR_Type* editor = Edit_ADV_QR_Type::defaultInstance();
        // Only a QR Code's content is edited here; a text, a picture or a linear barcode last
        // clicked keeps its own, and the user hears why nothing opened.
        if (!Is_QR_Code_Barcode(graphic)) {
            Show_MessageBox(QStringLiteral("Please select a QR Code to edit."));
            return;
        }
        if (!editor)
            return;
        // 2.
        if (graphic->AQR_Category.isEmpty())
            graphic->AQR_Category = QStringLiteral("Text");
        if (graphic->AQR_Display_value.isEmpty())
            graphic->AQR_Display_value = graphic->two_d_font_val;
        // 3.
        editor->Final_adv_qr_val = graphic->two_d_font_val;
        editor->DisP_adv_qr_val = graphic->AQR_Display_value;
        editor->setKind(graphic->AQR_Category);
        if (editor->Open_ADV_QR_EDIT_Window() != 1)
            return;
        // 4.
        Type_draw_2d_flag = 0;
        const QString payload = editor->Get_Adv_QR_Final_Str_Value();
        Show_NSLog_Message(payload);
        const QString kind = editor->kind();
        QString display = editor->SEL_QR_DISPLAY_VALUE.trimmed();
        Show_NSLog_Message(kind);
        Show_NSLog_Message(display);
        if (display.isEmpty())
            display = payload;
        const auto before = std::tuple{graphic->AQR_Category, graphic->AQR_Display_value, graphic->AQR_Final_Value,
                                       graphic->two_d_font_val};
        std::tie(graphic->AQR_Category, graphic->AQR_Display_value, graphic->AQR_Final_Value,
                 graphic->two_d_font_val) = std::tuple{kind, display, payload, payload};
        // The picture is made before the selected barcodes take the settings, so that each of
        // them gets the new symbol at its new size, not the picture of the content before.
        host_.Set_Barcode_Prop_To_Control(*graphic, true);
        const tw::Picture picture = host_.Get_Image_From_Val(payload, graphic->header_val, graphic->footer_val);
        if (!picture.isValid()) {
            // Too long for the barcode's chosen version (or for any): the barcode keeps its content
            // and its symbol, and the user hears why, as the barcode window's OK tells it.
            std::tie(graphic->AQR_Category, graphic->AQR_Display_value, graphic->AQR_Final_Value,
                     graphic->two_d_font_val) = before;
            host_.Set_Barcode_Prop_To_Control(*graphic, true);
            Show_Invalid_Barcode_Message(host_.Barcode_Value_Fault(payload));
            return;
        }
        host_.Set_Two_D_Value_in_Field(payload);
        Barcode_output_image = picture;
        graphic->Set_Barcode_image(Barcode_output_image);
        graphic->Set_Barcode_image_control_bounds();
        host_.Update_Barcode_Graphics(*graphic);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
