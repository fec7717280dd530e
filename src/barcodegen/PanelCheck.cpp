#include "barcodegen/PanelCheck.h"

#include "barcodegen/BarcodeGenWindow.h"
#include "barcodegen/ValueFault.h"
#include "model/Alerts.h"
#include "symbology/NKDBarcode.h"

bool Check_And_Validat_Barcode(const BarcodeGenSettings& s, bool showMessage, bool chk_image,
                               BarcodeGenWindow* window) {
    if (window)
        window->hideErrorNotice();
    const QString value = Barcode_Panel_Value(s);
    bool pass = !value.isEmpty();
    if (pass && s.liner_or_2D_font == 0) {
        std::string bytes;
        pass = Barcode_ASCII_Bytes(value, bytes);
    }
    // A valid barcode kept without a picture (its bars too low for its value line) stays kept, so
    // that higher bars or a smaller font draw it again; the preview is blank already.
    bool keptUndrawn = false;
    if (pass && chk_image) {
        const std::shared_ptr<NKDBarcode> current = window ? window->testBarcode() : nullptr;
        if ((current && !current->isContentValid()) || !(window && window->previewHasImage()))
            pass = false;
        keptUndrawn = !pass && current && current->isContentValid();
    }
    if (!pass) {
        if (window && !keptUndrawn)
            window->Set_Blank_Image();
        if (showMessage)
            Show_Invalid_Barcode_Message(Barcode_Value_Fault(s, value));
    }
    return pass;
}
