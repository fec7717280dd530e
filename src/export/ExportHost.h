#pragma once
// What the Export command and the barcode setting mode's value list need of the main window that
// runs them: the record count and the data sources in use, the design as it stands, the barcode
// setting and advanced QR previews and the controls they are read from, the value fields the list
// fills. The main window implements it.
#include "barcodegen/BarcodeGenSettings.h"
#include "datasources/RecordFit.h"
#include "platform/Picture.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class BarcodeGenWindow;
class ProgressOwner;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QMainWindow;
class QObject;
class QPlainTextEdit;
class QWidget;
class SnapshotUndo;
struct RecordJob;

// The main window's controls the export reads; null where the window has none.
struct ExportControls {
    // The barcode setting mode: the value, header and footer fields, the "value from data" box,
    // the series source, its value-series list, and the transparent-background radio.
    QLineEdit* dataText = nullptr;
    QPlainTextEdit* dataText_2D = nullptr;
    QLineEdit* HeaderText = nullptr;
    QLineEdit* FooterText = nullptr;
    QAbstractButton* barcode_value_chk = nullptr;
    QAbstractButton* Data_Set_Sheet_RD = nullptr;
    QComboBox* val_combo_list = nullptr;
    QAbstractButton* brcd_bk_clr_trnsp_rd = nullptr;
    // The advanced QR mode: the transparent-background box, the header and footer fields.
    QAbstractButton* ADV_QR_transp_bg_chk = nullptr;
    QLineEdit* ADV_QR_HeaderText = nullptr;
    QLineEdit* ADV_QR_FooterText = nullptr;
};

class ExportHost {
  public:
    virtual ~ExportHost() = default;

    // The window the export sheet stands over, the progress panel of its batches and the
    // controls read.
    virtual QMainWindow* window() const = 0;
    virtual ProgressOwner& progressOwner() = 0;
    virtual ExportControls controls() const = 0;
    // The end of an edit of one of the export sheet's range fields, through the window's text
    // routing.
    virtual void controlTextDidEndEditing(QObject* sender) = 0;

    // The data sources in use and the record count (into Total_Batch_Excel_Card); the window's
    // export total, which the recount sets too.
    virtual void Check_Series_Or_Excel_Use_or_not() = 0;
    virtual void Get_total_Card_count() = 0;
    virtual int& Total_Label() = 0;

    // The design mode: the canvas's undo (its front objects), the side exported, the design as
    // archived before an output, the workers' view of the design, and the design put back.
    virtual SnapshotUndo* snapshotUndo() const = 0;
    virtual void Set_Front_Back_Value_To_Print_Export_Mail() = 0;
    virtual QString export_card_side() const = 0;
    virtual std::vector<QByteArray> Graphics_Backup() const = 0;
    virtual std::shared_ptr<const RecordJob> Make_Record_Job() = 0;
    // The record chosen in the record list when a barcode of it cannot be drawn whole on the label.
    virtual std::vector<RecordNotWhole> Chosen_Record_Not_Whole() { return {}; }
    virtual void Create_Card_Design_Again() = 0;
    virtual void Set_Graphic_Array_According_Side() = 0;

    // The barcode setting mode: its record checks and count, the panel's settings, its preview
    // and the record texts, and record 0 shown again after a batch.
    virtual BarcodeGenWindow* barcodeGenWindow() = 0;
    virtual bool Barcode_List_Has_Records() = 0;
    // The panel's QR logo there to draw; otherwise named, and false.
    virtual bool Panel_Logo_Ready() = 0;
    virtual void Draw_2d_barcode_again_for_manual() = 0;
    virtual bool Find_Valid_Barcode_Value_For_Batch_Processing() = 0;
    virtual int Total_Barcode_Label_wd_Batch() const = 0;
    virtual BarcodeGenSettings barcodePanelSettings() const = 0;
    // Whether the panel's value is the two-dimensional one.
    virtual bool twoDimensionalValue() const = 0;
    virtual tw::Picture barcodePreviewPicture() const = 0;
    virtual tw::Picture Invalid_Barcode_Data_Image() const = 0;
    virtual QString Get_Barcode_List_Combo_Value(int index) const = 0;
    virtual QString Get_Barcode_List_Combo_Header(int index) const = 0;
    virtual QString Get_Barcode_List_Combo_Footer(int index) const = 0;
    virtual void Select_First_Value_For_Barcode_Setting_Mode() = 0;

    // The advanced QR mode: its check, its symbol drawn again, its settings, payload, content
    // kind and preview.
    virtual bool Check_Valid_ADV_QR_Code() = 0;
    virtual void Generate_Adv_QR_Thread_Function() = 0;
    virtual BarcodeGenSettings advancedQrSettings() const = 0;
    virtual QString Get_Adv_QR_Final_Str_Value() const = 0;
    virtual QString Selected_Qr_Category() const = 0;
    virtual tw::Picture advancedQrPreviewPicture() const = 0;

    // The value list: the preview built again from the fields (`goButtonActionPerformed`);
    // whether the preview last drew a two-dimensional symbology (its value then lives in the text
    // view rather than the line field); the two-dimensional value, line ends and all, and the two
    // value fields set; a field shown in the theme's normal text colours; a series chooser filled
    // with the names of the series files; the mode's record count as taken, for the window's
    // totals of printing and export.
    virtual void redrawPreview() = 0;
    virtual bool previewIsTwoDimensional() const = 0;
    virtual QString twoDValue() const = 0;
    virtual void setTwoDValue(const QString& value) = 0;
    virtual void setLinearValue(const QString& value) = 0;
    virtual void showFieldNormally(QLineEdit* field) = 0;
    virtual void fillSeriesNames(QComboBox* combo) = 0;
    virtual void recordCountTaken(int count) = 0;
};
