// The barcode window of the design: made with the window, opened on the selected barcode by a
// double click or the barcode tab's button, and its result written into the selected barcodes.
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/window/BarcodeWindow.h"
#include "barcodegen/window/BarcodeWindowHost.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "progress/PleaseWait.h"
#include "mainwindow/HelpBox.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"
#include "panels/BarcodeObjectUpdate.h"

#include <QCheckBox>
#include <QMainWindow>
#include <QTableWidget>
#include <exception>

namespace {

// The main window as the barcode window sees it.
class ControllerBarcodeWindowHost final : public BarcodeWindowHost {
  public:
    explicit ControllerBarcodeWindowHost(SKTWindowController& controller) : controller_(controller) {}

    void Open_Help_Box(const QString& title, const QString& text) override { ::Open_Help_Box(title, text); }
    void Set_textView_Color_For_Theme(QPlainTextEdit* view) override {
        controller_.Set_textView_Color_For_Theme(view);
    }
    QStringList Get_datasheet_File_Name_Array() override { return ::Get_datasheet_File_Name_Array(Data_Folder_Path); }
    bool Excel_Binding_Use() override { return Data_From_Excel_Window().Excel_Binding_Use; }
    void Add_Excel_Col_Name_In_Combo(QComboBox* combo) override {
        controller_.binding().Add_Excel_Col_Name_In_Combo(combo);
    }
    void Remove_Excel_Col_Name_In_Combo(QComboBox* combo) override {
        controller_.binding().Remove_Excel_Col_Name_In_Combo(combo);
    }
    void Fill_Excel_Col_Name_In_Combo(QComboBox* combo) override {
        controller_.binding().Fill_Excel_Col_Name_In_Combo(combo);
    }
    QString Get_First_Value_Of_Dataset(const QString& name) override {
        return ::Get_First_Value_Of_Dataset(Data_Folder_Path, name);
    }
    QString Get_First_Value_Of_Excel_Binding(int column) override {
        return controller_.binding().Get_First_Value_Of_Excel_Binding(column);
    }
    void Open_Series_Value_Box(const QString& name) override { controller_.binding().Open_Series_Value_Box(name); }
    void Open_Excel_Data_Box() override { controller_.binding().Open_Excel_Data_Box(); }
    int Open_Image_Library_Window(const QString& mode) override { return controller_.Open_Image_Library_Window(mode); }
    QString lib_window_sel_file() override { return controller_.lib_window_sel_file(); }
    void Refresh_Canvas() override { controller_.Refresh_Canvas(); }
    void startEditingGraphic(SKTGraphic* graphic) override {
        if (SKTGraphicView* view = controller_.graphicView())
            view->startEditingGraphic(graphic);
    }
    void Set_Selected_Graphic(SKTGraphic* graphic) override {
        if (MainWindowCanvasCommands* commands = controller_.canvasCommands())
            commands->Set_Selected_Graphic(graphic);
    }
    void Show_Create_Modeless(QWidget* window) override { ::Show_Create_Modeless(window); }
    void Hide_Destroy_Modeless() override { ::Hide_Destroy_Modeless(); }

    // The window goes with its host. It is no child of the main window, so that the main
    // window's searches by name and its text observers never meet its twin controls.
    std::unique_ptr<BarcodeWindow> window;

  private:
    SKTWindowController& controller_;
};

} // namespace

void SKTWindowController::makeBarcodeWindow() {
    auto host = std::make_unique<ControllerBarcodeWindowHost>(*this);
    host->window = std::make_unique<BarcodeWindow>(*host);
    barcodeWindow_ = host->window.get();
    barcodeWindowHost_ = std::move(host);
}

void SKTWindowController::View_barcode_prop_Button() {
    const size_t selected = graphicView_ ? graphicView_->selectedGraphics().size() : 0;
    if (selected < 2)
        Open_Barcode_Window();
    else
        Show_MessageBox(QStringLiteral("Please select single barcode to update."));
}

// Only a barcode is edited in the window: after the label panel was shown, or for another kind,
// the window would run on nothing.
void SKTWindowController::Open_Barcode_Window() {
    try {
        SKTGraphic* graphic = Last_Selected_Graphic;
        if (!barcodeWindow_ || !graphic || graphic->kind() != GraphicKind::Barcode)
            return;
        Show_NSLog_Message(graphic->two_d_font_val + QStringLiteral(" - ") + graphic->control_ID);
        const std::unique_ptr<SKTGraphic> edited = barcodeWindow_->Open_Wnd(*graphic);
        if (!edited)
            return;
        Set_Logo_Item_List_EMPTY();
        if (!Barcode_output_image.isValid())
            return;
        Update_Barcode_Graphics(*edited);
        Check_Series_Or_Excel_Use_or_not();
        binding().Mark_Fill_List_New_Selection_Design(0);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void SKTWindowController::Update_Barcode_Graphics(const SKTGraphic& edited) {
    const auto* print = window_->findChild<QCheckBox*>(QStringLiteral("print_object_chk"));
    panels::Update_Barcode_Graphics(*this, edited, print && print->isChecked() ? 1 : 0, Barcode_output_image);
}
