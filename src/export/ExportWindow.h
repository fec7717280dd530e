#pragma once
// The design mode's export sheet: naming scheme, image type, side, range and batch choices. The
// export command resets it, fills its lists of used sources, runs it and reads it back.
#include "export/ExportJob.h"
#include "platform/ModalDialog.h"

#include <QStringList>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// A column of radio buttons, one chosen; a row can be disabled on its own.
class RadioMatrix : public QWidget {
  public:
    RadioMatrix(QWidget* parent, const char* name, const QList<QRadioButton*>& rows);
    void selectCellAtRow(int row);
    int selectedRow() const;
    QRadioButton* cellAtRow(int row) const { return rows_.value(row); }
    int numberOfRows() const { return int(rows_.size()); }

  private:
    QList<QRadioButton*> rows_;
    QButtonGroup* group_;
};

class ExportWindow : public ModalDialog {
  public:
    explicit ExportWindow(QWidget* parent);

    // The state the sheet opens in, by which per-record values the design uses.
    void Reset_Export_Controls(bool seriesInUse, bool excelInUse);

    // Range box. `Set_Tot_Value`: set_for "TOT", "TO" or "A".
    void All_print_RD_Clicked();
    void Sel_Print_RD_Clicked();
    void Set_Tot_Value(int total, int max, const QString& set_for);
    void Set_Enable_Diable_Range_Box();
    void Show_Hide_export_Range_Box(bool seriesOrExcelInUse);
    // The record `field` (Total, To or From) holds by the rule of an edit's end: a whole number
    // from 1 to the records counted (the Total without a batch box, as far as its arrows reach);
    // any other text is refused with the range, the field shows its arrows' number again and
    // nothing is answered.
    std::optional<int> Typed_Record(QLineEdit* field);

    // Used-source lists: a name is listed once; "" and "<--Select-->" count as listed.
    bool Check_List_Name_Exist_In_Used_Ser_Combo(const QString& name) const;
    bool Check_Column_Name_Exist_In_Used_Excel_Combo(const QString& title) const;
    void addUsedSeries(const QString& name);
    void addUsedColumn(const QString& title, int index);

    QString imageType() const;

    // The Export button: checks the choices in order, the first that fails shown and the sheet
    // left open; otherwise they become `chosen` and the sheet ends with 1.
    bool exportOkay();
    // The naming row's controls shown; the prefix and suffix box by its check box.
    void export_barcode_file_name_CellClick();
    void Prefix_suffix_Chk_Cliecked();
    // The destination chosen in a folder panel.
    void Export_Dest_Path_Clicked();
    // Cancel: the naming, prefix, suffix, type and series choices emptied, the sheet ended with 0.
    void exportCancel();
    // The side row chosen: "BOTH" (the combined-picture boxes enabled), "F" or "B".
    void export_card_side_CellClick();
    // The chosen series' values, or "Please select the series.".
    void View_Export_Panel_Series_Clicked();
    // The design's spreadsheet table, or a message when it has no rows.
    void View_Export_Panel_Column_Clicked();
    // The batch box: the per-record switches set again as the design uses them (ticked) or
    // cleared, the records counted again, the totals and the range box by the new count.
    void Export_With_Batch_Changed();
    // Each stepper's value into its field.
    void From_Stepper_Changed();
    void To_Stepper_Changed();
    void Total_Val_Changed();
    // The side the export writes ("F"; "BOTH" and "B" exist as choices).
    QString export_card_side = QStringLiteral("F");
    // Counts the records again with the switches as they stand and answers the count; set by the
    // main window.
    std::function<int()> recount;
    // What the last accepted run chose (folder, type, naming, range).
    ExportOptions chosen;

    // Naming.
    RadioMatrix* ex_bar_matrix_file_name;
    QRadioButton *exp_rad_def, *exp_rad_sn, *exp_rad_sv, *exp_rad_snv, *exp_rad_cus, *exp_rad_exl_col;
    QGroupBox* series_radio_box;
    QLabel* Used_Seres_Label;
    QComboBox* Used_Seres_In_Design;
    QPushButton* View_export_Series_btn;
    QGroupBox* excel_radio_box;
    QComboBox* Used_Excel_Col_In_Design;
    QComboBox* Used_Excel_Col_Index;
    QPushButton* View_export_Exl_Col_btn;
    QLineEdit* ex_bar_cus_name;
    QCheckBox* prefix_suffix_chk_box;
    QGroupBox* prefix_sufix_box;
    QLineEdit* ex_bar_prefix;
    QLineEdit* ex_bar_suffix;
    QComboBox* ex_bar_image_type_combo;
    // Side.
    RadioMatrix* matrix_export_card_side;
    QCheckBox* export_combined_image_chk;
    QCheckBox* combined_image_H_or_V_chk;
    // Range and batch.
    QGroupBox* export_range_box;
    QRadioButton* All_print_rd;
    QRadioButton* Sel_print_rd;
    QLabel *from_label, *to_label, *tot_label;
    QLineEdit *from_Text, *To_Text, *Total_Text;
    QSpinBox *from_Stepper, *To_Stepper, *Total_Stepper;
    QCheckBox* Export_with_batch_chk;
    QCheckBox* Export_with_excel_chk;
    // Destination and buttons.
    QGroupBox* lower_path_btn_box;
    QPlainTextEdit* Export_Dest_Path;
    QPushButton* Export_Dest_Path_btn;
    QPushButton* export_btn_on_export_image;
    QPushButton* cancel_btn_on_export_image;

  private:
    // What the design used when the sheet opened: the batch box sets the switches back to it.
    bool seriesInUse_ = false;
    bool excelInUse_ = false;
};
