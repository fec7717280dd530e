/*
 * Runs the modal barcode window on the last selected graphic and passes the edited copy to the
 * host. The button checks the selection count, then takes the common opening path. An exception
 * there is logged and goes no further.
 */
#include "barcodegen/window/BarcodeWindowCommands.h"

#include "barcodegen/LogoCache.h"
#include "barcodegen/window/BarcodeWindow.h"
#include "barcodegen/window/BarcodeWindowHost.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"

#include <exception>

BarcodeWindowCommands::BarcodeWindowCommands(BarcodeWindowHost& host)
    : host_(host), window_(std::make_unique<BarcodeWindow>(host)) {}

// Defined here because unique_ptr needs the complete BarcodeWindow type to delete it.
BarcodeWindowCommands::~BarcodeWindowCommands() = default;

void BarcodeWindowCommands::View_barcode_prop_Button() {
    // A count of 0 also passes; the null check on Last_Selected_Graphic then decides.
    if (host_.selectedGraphicCount() < 2)
        Open_Barcode_Window();
    else
        Show_MessageBox(QStringLiteral("Please select single barcode to update."));
}

void BarcodeWindowCommands::Open_Barcode_Window() {
    try {
        SKTGraphic* graphic = Last_Selected_Graphic;
        if (!graphic || graphic->kind() != GraphicKind::Barcode)
            return;
        Show_NSLog_Message(graphic->two_d_font_val + QStringLiteral(" - ") + graphic->control_ID);
        const std::unique_ptr<SKTGraphic> edited = window_->Open_Wnd(*graphic);
        if (!edited)
            return;
        Barcode_Logo_List().Set_Logo_Item_List_EMPTY();
        // Without a valid output image the edited copy is dropped, though the logo list is already
        // emptied.
        if (!Barcode_output_image.isValid())
            return;
        host_.Update_Barcode_Graphics(*edited);
        host_.Check_Series_Or_Excel_Use_or_not();
        host_.Mark_Fill_List_New_Selection_Design(0);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
