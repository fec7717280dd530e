// What the Export command and the value list ask of the main window: this window's record count,
// design, previews, value fields and controls.
#include "mainwindow/OutputHosts.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"

#include "datasources/RecordJob.h"
#include "export/ExportCommands.h"
#include "export/ExportHost.h"

#include <QCheckBox>
#include <QMainWindow>
#include <QRadioButton>

namespace {

// Answers the export code's questions by forwarding each one to the controller or one of its
// panels. It keeps no values of its own, so an answer shows the window's state at the moment of
// the call, and two calls in one export can differ if the window changed between them.
class MainWindowExportHost : public ExportHost {
  public:
    explicit MainWindowExportHost(SKTWindowController& w) : w_(w) {}

    QMainWindow* window() const override { return w_.window(); }
    ProgressOwner& progressOwner() override { return w_.progressOwner(); }
    ExportControls controls() const override {
        const SettingControls& s = w_.settings();
        // The fields are filled by position, so this order must follow the declaration of
        // ExportControls. Several neighbours look alike, such as the header and footer fields, and
        // swapping two of one type would still compile.
        return {w_.barcode.dataText,
                w_.barcode.dataText_2D,
                w_.barcode.HeaderText,
                w_.barcode.FooterText,
                w_.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk")),
                s.Data_Set_Sheet_RD,
                s.val_combo_list,
                s.brcd_bk_clr_trnsp_rd,
                w_.advQr.ADV_QR_transp_bg_chk,
                w_.advQr.ADV_QR_HeaderText,
                w_.advQr.ADV_QR_FooterText};
    }
    void controlTextDidEndEditing(QObject* sender) override { w_.controlTextDidEndEditing(sender); }

    void Check_Series_Or_Excel_Use_or_not() override { w_.Check_Series_Or_Excel_Use_or_not(); }
    void Get_total_Card_count() override { w_.binding().Get_total_Card_count(); }
    // Returned by reference, so an assignment by the caller changes the controller's own count,
    // the one Prepare_Export_Sheet also writes.
    int& Total_Label() override { return w_.Total_Label; }

    SnapshotUndo* snapshotUndo() const override { return w_.snapshotUndo(); }
    void Set_Front_Back_Value_To_Print_Export_Mail() override { w_.Set_Front_Back_Value_To_Print_Export_Mail(); }
    QString export_card_side() const override { return w_.export_card_side; }
    // The vector is returned by value, so a caller that alters its list leaves the window's backup
    // as it was.
    std::vector<QByteArray> Graphics_Backup() const override { return w_.Graphics_Backup; }
    // The job is shared and const: a holder can keep it for as long as it needs but cannot change
    // the records through it.
    std::shared_ptr<const RecordJob> Make_Record_Job() override { return w_.binding().Make_Record_Job(); }
    std::vector<RecordNotWhole> Chosen_Record_Not_Whole() override { return w_.binding().Chosen_Record_Not_Whole(); }
    void Create_Card_Design_Again() override { w_.Create_Card_Design_Again(); }
    void Set_Graphic_Array_According_Side() override { w_.Set_Graphic_Array_According_Side(); }

    // The address of a reference, so callers do not get null here.
    BarcodeGenWindow* barcodeGenWindow() override { return &w_.barcodeSetting(); }
    bool Barcode_List_Has_Records() override { return w_.Barcode_List_Has_Records(); }
    bool Panel_Logo_Ready() override { return w_.Panel_Logo_Ready(); }
    void Draw_2d_barcode_again_for_manual() override { w_.Draw_2d_barcode_again_for_manual(); }
    bool Find_Valid_Barcode_Value_For_Batch_Processing() override {
        return w_.barcodeSetting().Find_Valid_Barcode_Value_For_Batch_Processing();
    }
    int Total_Barcode_Label_wd_Batch() const override { return w_.Total_Barcode_Label_wd_Batch; }
    BarcodeGenSettings barcodePanelSettings() const override { return w_.barcodeSetting().barcodePanelSettings(); }
    // Only the value 1 counts as two-dimensional here, a narrower test than the one in
    // previewIsTwoDimensional.
    bool twoDimensionalValue() const override { return w_.liner_or_2D_font == 1; }
    tw::Picture barcodePreviewPicture() const override { return w_.barcodeSetting().barcodePreviewPicture; }
    tw::Picture Invalid_Barcode_Data_Image() const override { return w_.Invalid_Barcode_Data_Image; }
    QString Get_Barcode_List_Combo_Value(int index) const override { return w_.barcodeSetting().Get_Barcode_List_Combo_Value(index); }
    QString Get_Barcode_List_Combo_Header(int index) const override {
        return w_.barcodeSetting().Get_Barcode_List_Combo_Header(index);
    }
    QString Get_Barcode_List_Combo_Footer(int index) const override {
        return w_.barcodeSetting().Get_Barcode_List_Combo_Footer(index);
    }
    void Select_First_Value_For_Barcode_Setting_Mode() override { w_.valueListPanel().Select_First_Value_For_Barcode_Setting_Mode(); }

    bool Check_Valid_ADV_QR_Code() override { return w_.Check_Valid_ADV_QR_Code(); }
    void Generate_Adv_QR_Thread_Function() override { w_.Generate_Adv_QR_Thread_Function(); }
    // The advanced QR answers come from two places: the settings and the preview picture from the
    // controller, the final text and the category from its advancedQr() panel.
    BarcodeGenSettings advancedQrSettings() const override { return w_.advancedQrSettings(); }
    QString Get_Adv_QR_Final_Str_Value() const override { return w_.advancedQr().Get_Adv_QR_Final_Str_Value(); }
    QString Selected_Qr_Category() const override { return w_.advancedQr().Selected_Qr_Category; }
    tw::Picture advancedQrPreviewPicture() const override { return w_.advancedQrPreviewPicture; }

    // Redraws by running the barcode panel's own button action, so it goes the same way as a press
    // of that button.
    void redrawPreview() override { w_.barcodeSetting().goButtonActionPerformed(); }
    // Any value but 0 counts here. With liner_or_2D_font at 2 this gives true while
    // twoDimensionalValue gives false, so the two cannot replace each other.
    bool previewIsTwoDimensional() const override { return w_.liner_or_2D_font != 0; }
    QString twoDValue() const override { return w_.barcodeSetting().Get_Two_D_Value_From_Field(); }
    // The two-dimensional value is set through the controller, while the linear one below goes
    // straight to the barcode panel.
    void setTwoDValue(const QString& value) override { w_.Set_Two_D_Value_in_Field(value); }
    void setLinearValue(const QString& value) override { w_.barcodeSetting().Set_Linear_Value_in_Field(value); }
    void showFieldNormally(QLineEdit* field) override { w_.Set_Normal_Text_Field_Color_For_Theme(field); }
    void fillSeriesNames(QComboBox* combo) override { w_.binding().Fill_Data_Set_File_Name_In_Combo(combo); }
    // Both counts are set together, so Total_Label() and Total_Barcode_Label_wd_Batch() agree
    // afterwards: a count of 25 makes each return 25.
    void recordCountTaken(int count) override {
        w_.Total_Label = count;
        w_.Total_Barcode_Label_wd_Batch = count;
    }

  private:
    // Not owned. The controller must outlive this host, since every answer goes through the
    // reference.
    SKTWindowController& w_;
};

} // namespace

// The caller owns the returned host and must let go of it before the controller is destroyed.
std::unique_ptr<ExportHost> Make_Export_Host(SKTWindowController& w) {
    return std::make_unique<MainWindowExportHost>(w);
}

// The canvas's menu reaches the command through the window's canvas services.
void SKTWindowController::Export_Button() {
    // Nothing is reset, checked or caught at this level; an exception from the command passes on
    // to whoever called this.
    exportCommands().Export_Button();
}
