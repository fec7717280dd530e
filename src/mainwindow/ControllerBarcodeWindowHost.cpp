// The main window as the barcode window, its commands and the barcode setting mode see it, and
// the barcode window's result written into the selected barcodes.
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/window/BarcodeWindowCommands.h"
#include "barcodegen/window/BarcodeWindowHost.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "export/ValueList.h"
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

// Lets the barcode window work through an interface without knowing the controller. Each request
// is passed on to the controller, to one of its panels or to a global function, and the class
// keeps no state but the reference to the controller.
class ControllerBarcodeWindowHost final : public BarcodeWindowHost {
  public:
    explicit ControllerBarcodeWindowHost(SKTWindowController& controller) : controller_(controller) {}

    // The leading :: reaches the free function. Without it this method would call itself with the
    // same arguments and never return; the other overrides that share a free function's name need
    // it too.
    void Open_Help_Box(const QString& title, const QString& text) override { ::Open_Help_Box(title, text); }
    void Set_textView_Color_For_Theme(QPlainTextEdit* view) override {
        controller_.Set_textView_Color_For_Theme(view);
    }
    // The data folder is supplied here, so the barcode window never handles the path. Step 14 of
    // the construction sets it.
    QStringList Get_datasheet_File_Name_Array() override { return ::Get_datasheet_File_Name_Array(Data_Folder_Path); }
    // Read afresh on each call, so the answer follows a binding made or dropped while the barcode
    // window is open.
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
    // Before the canvas exists there is nothing to edit, and the request is dropped without
    // notice.
    void startEditingGraphic(SKTGraphic* graphic) override {
        if (SKTGraphicView* view = controller_.graphicView())
            view->startEditingGraphic(graphic);
    }
    // Likewise passes by while the canvas commands have not been made.
    void Set_Selected_Graphic(SKTGraphic* graphic) override {
        if (MainWindowCanvasCommands* commands = controller_.canvasCommands())
            commands->Set_Selected_Graphic(graphic);
    }
    void Show_Create_Modeless(QWidget* window) override { ::Show_Create_Modeless(window); }
    void Hide_Destroy_Modeless() override { ::Hide_Destroy_Modeless(); }
    // Writes into the caller's settings object instead of returning a new one.
    void Capture_Setting_Controls(BarcodeGenSettings& settings) override {
        controller_.Capture_Setting_Controls(settings);
    }
    void placeIntoDesign(const QString& panelValue) override { controller_.placeIntoDesign(panelValue, false); }
    BarcodeValueRow valueListRow(int index) override { return controller_.valueList().row(index); }
    int selectedListRow() override { return controller_.valueListPanel().selectedListRow(); }
    void Select_Valid_Value_For_Barcode_Setting_Mode(int index) override {
        controller_.valueListPanel().Select_Valid_Value_For_Barcode_Setting_Mode(index);
    }
    void Print_method() override { controller_.Print_method(); }
    void PDF_Export_method() override { controller_.PDF_Export_method(); }
    // No canvas counts as no selection, so callers get 0 and need no test of their own.
    int selectedGraphicCount() override {
        SKTGraphicView* view = controller_.graphicView();
        return view ? int(view->selectedGraphics().size()) : 0;
    }
    void Update_Barcode_Graphics(const SKTGraphic& edited) override { controller_.Update_Barcode_Graphics(edited); }
    void Check_Series_Or_Excel_Use_or_not() override { controller_.Check_Series_Or_Excel_Use_or_not(); }
    void Mark_Fill_List_New_Selection_Design(int row) override {
        controller_.binding().Mark_Fill_List_New_Selection_Design(row);
    }

  private:
    // Not owned. The controller holds this host in a unique_ptr, so the reference stays valid for
    // as long as the host lives under it.
    SKTWindowController& controller_;
};

} // namespace

// The host is made on the first call and the same one is returned from then on. The barcode
// window's commands are built on this reference, so the host must not be replaced while they
// exist.
BarcodeWindowHost& SKTWindowController::barcodeWindowHost() {
    if (!barcodeWindowHost_)
        barcodeWindowHost_ = std::make_unique<ControllerBarcodeWindowHost>(*this);
    return *barcodeWindowHost_;
}

// Run in step 18 of the construction, under the start-up guard. A second call would destroy the
// present commands and put new ones in their place, on the same host.
void SKTWindowController::makeBarcodeWindow() {
    barcodeWindowCommands_ = std::make_unique<BarcodeWindowCommands>(barcodeWindowHost());
}

// Does nothing until makeBarcodeWindow has run, which also covers a start-up that ended early in
// step 14.
void SKTWindowController::View_barcode_prop_Button() {
    if (barcodeWindowCommands_)
        barcodeWindowCommands_->View_barcode_prop_Button();
}

// Guarded in the same way, so a menu or toolbar command that arrives too early has no effect.
void SKTWindowController::Open_Barcode_Window() {
    if (barcodeWindowCommands_)
        barcodeWindowCommands_->Open_Barcode_Window();
}

// Writes the edited barcode into the selected ones. The print check box is looked up by its object
// name at each call, so renaming it in the window would break the link without a compile error. A
// box that is not found counts as unchecked: the update gets 1 for a checked box and 0 otherwise.
void SKTWindowController::Update_Barcode_Graphics(const SKTGraphic& edited) {
    const auto* print = window_->findChild<QCheckBox*>(QStringLiteral("print_object_chk"));
    panels::Update_Barcode_Graphics(*this, edited, print && print->isChecked() ? 1 : 0, Barcode_output_image);
}

void SKTWindowController::Set_Two_D_Value_in_Field(const QString& value) {
    barcodeSetting().Set_Two_D_Value_in_Field(value);
}
