#pragma once
// The export options of the barcode setting and advanced QR modes: image type, naming scheme,
// prefix and suffix, range and destination folder. Opened afresh for each export; OK checks the
// choices and hands them back, Cancel changes nothing.
#include "export/ExportJob.h"

#include <QDialog>
#include <QRect>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class Export_Barcode : public QDialog {
  public:
    // `proposal` gives the record count (range.Total_Label) and whether the value comes from a
    // series (seriesNaming); a batch (Use_Data_Sheet_Values) offers the range, the advanced QR
    // mode disables naming by value. The window is built at its full layout.
    Export_Barcode(const ExportOptions& proposal, QWidget* parent = nullptr);

    // Prepares the controls for the export at hand and runs the window modally: 1 for OK, 0 for
    // Cancel or a failure while preparing (said in a message).
    int Open_Export_Dialog();

    // Checks the choices in order; the first that fails is shown and the window stays open.
    // Otherwise they become `chosen` and the window ends with 1.
    void OKPressed();
    // Cancel: the naming, prefix, suffix and type handed back empty; the window ends with 0.
    void CancelPressed();
    void Export_Barcode_Dest_Path_Clicked();
    void Prefix_suffix_Chk_Cliecked();
    // The skip box sets skip_invalid_barcode at once.
    void Skip_Inavlid_Checked();
    // The naming rows' actions: the row chosen, the custom name shown for row 6 only.
    void exp_rad_def_rd_clicked();
    void exp_rad_sv_rd_clicked();
    void exp_rad_sn_rd_clicked();
    void exp_rad_snv_rd_clicked();
    void exp_rad_hdr_rd_clicked();
    void exp_rad_ftr_rd_clicked();
    void exp_rad_cus_rd_clicked();
    // The range radios: all records enables the total, from-to the from and to controls.
    void All_print_RD_Clicked();
    void Sel_Print_RD_Clicked();
    // Each stepper's value into its field.
    void From_Stepper_Changed();
    void To_Stepper_Changed();
    void Total_Val_Changed();
    // The end of an edit of the total, to or from field: a whole number from 1 to the record count
    // goes on, the total and to through Set_Tot_Value, the from into its stepper; any other text
    // is refused with the range while the field shows its stepper's number.
    bool controlTextDidEndEditing(QLineEdit* field);
    // The field's record number as the edit's end takes it; none (and the refusal said) else.
    std::optional<int> Record_Number(QLineEdit* field);
    // Sets the range numbers: `target` "TOT" the total, "TO" the to, "A" both, to `value` (0
    // counts as 1); every stepper's maximum becomes `max` (999999 without a batch).
    void Set_Tot_Value(int value, int max, const QString& target);
    // Lays the window out for the export: a series value shows every box; a batch without one
    // hides the series box and moves the range box up into its place; a single export hides
    // both and moves the destination up. The window shrinks by what was hidden.
    void Show_Hide_Range_Box();

    ExportOptions chosen;

    QComboBox* ex_bar_image_type_combo;
    QButtonGroup* ex_bar_matrix_file_name; // rows 0-6, ids as the naming rows
    QRadioButton *exp_rad_def, *exp_rad_sv, *exp_rad_sn, *exp_rad_snv, *exp_rad_hdr, *exp_rad_ftr,
        *exp_rad_cus;
    QLineEdit* ex_bar_cus_name;
    QCheckBox* prefix_suffix_chk_box;
    QGroupBox* prefix_sufix_box;
    QLineEdit *ex_bar_prefix, *ex_bar_suffix;
    // Holds the series naming rows (2 and 3); shown only when the value comes from a series.
    QGroupBox* series_radio_box;
    QGroupBox* export_range_box;
    QRadioButton *All_print_rd, *Sel_print_rd;
    QLabel *tot_label, *from_label, *to_label;
    QLineEdit *Total_Text, *from_Text, *To_Text;
    QSpinBox *Total_Stepper, *from_Stepper, *To_Stepper;
    QCheckBox* skip_inavlid_chk;
    // The destination, its browse button, and OK and Cancel.
    QGroupBox* lower_path_btn_box;
    QLineEdit* Export_barcode_Dest_Path;
    QPushButton *Export_barcode_Dest_Path_btn, *export_btn_on_export_image, *cancel_btn_on_export_image;

    // The frames as laid out when the window was built, every box shown; the shorter layouts
    // are made from them.
    struct Frames {
        QRect window, series, range, lower;
    };
    Frames loadedFrames() const { return frames_; }

  private:
    void prepare();
    void chooseRow(int row);
    void checkedOk();
    void showNamingRow();
    void layOutNow();

    int records_ = 1;
    bool seriesValue_ = false;
    Frames frames_;
};

// Runs the options window through the modal runner with `options` as its proposal; on OK fills
// `options` and answers 1; on Cancel answers 0 with the naming, prefix, suffix and type emptied.
// GUI thread.
int Run_Export_Barcode_Dialog(ExportOptions& options);
