#pragma once
// The export options of the barcode setting and advanced QR modes: image type, naming scheme,
// prefix and suffix, range and destination folder. Opened afresh for each export; OK checks the
// choices and hands them back, Cancel changes nothing.
#include "export/ExportJob.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class Export_Barcode : public QDialog {
  public:
    // `proposal` gives the record count (range.Total_Label), the range's upper bound and whether
    // naming by series is offered; a batch (Use_Data_Sheet_Values) enables the range, the
    // advanced QR mode disables naming by value.
    Export_Barcode(const ExportOptions& proposal, QWidget* parent = nullptr);

    // Checks the choices in order; the first that fails is shown and the window stays open.
    // Otherwise they become `chosen` and the window ends with 1.
    void OKPressed();
    // Cancel: the naming, prefix, suffix and type handed back empty; the window ends with 0.
    void CancelPressed();
    void Export_Barcode_Dest_Path_Clicked();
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

    ExportOptions chosen;

    QComboBox* ex_bar_image_type_combo;
    QButtonGroup* ex_bar_matrix_file_name; // rows 0-6, ids as the naming rows
    QRadioButton *exp_rad_def, *exp_rad_sv, *exp_rad_sn, *exp_rad_snv, *exp_rad_hdr, *exp_rad_ftr, *exp_rad_cus;
    QLineEdit* ex_bar_cus_name;
    QCheckBox* prefix_suffix_chk_box;
    QGroupBox* prefix_sufix_box;
    QLineEdit *ex_bar_prefix, *ex_bar_suffix;
    QGroupBox* export_range_box;
    QRadioButton *All_print_rd, *Sel_print_rd;
    QSpinBox *from_Text, *To_Text;
    QCheckBox* skip_inavlid_chk;
    QLineEdit* Export_barcode_Dest_Path;
    QPushButton *Export_barcode_Dest_Path_btn, *export_btn_on_export_image, *cancel_btn_on_export_image;

  private:
    void chooseRow(int row);
    void checkedOk();
    void showNamingRow();
    void showRange();
};

// Runs the options window through the modal runner with `options` as its proposal; on OK fills
// `options` and answers 1; on Cancel answers 0 with the naming, prefix, suffix and type emptied.
// GUI thread.
int Run_Export_Barcode_Dialog(ExportOptions& options);
