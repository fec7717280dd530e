#pragma once
// The print window: the current label laid out on paper (rows, columns, gaps, alignment) or on a
// label stock, the record total and range, a live sheet preview, and the job: the platform's
// print preview, or the sheets printed on a worker behind the progress panel.
#include "output/SheetDialog.h"
#include "output/StockProduct.h"
#include "platform/Picture.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QCheckBox;
class QImage;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class ProgressOwner;
class Custom_Product_Label;
class Add_Print_Profile;
class QTableWidget;
class Sample_Preview;
struct SheetJob;
namespace tw {
class Stepper;
}

class Print_Wnd : public SheetDialog {
    Q_OBJECT
  public:
    explicit Print_Wnd(QWidget* parent = nullptr);
    ~Print_Wnd() override;

    // The window made last, made over `parent` when there is none.
    static Print_Wnd* defaultInstance(QWidget* parent = nullptr);

    // Prepares the window for the main window's state and runs it modally; whether the run
    // ended with code 0 or 1.
    bool Open_Print_Wnd();

    void PreviewButtonPressed();
    void PrintButtonPressed();
    // Validates the window and starts the job: the platform's preview, or the real job.
    void Execute_Printing(bool preview);
    void CancelButtonPressed();
    void pagesetup() { Run_Page_Setup(); }
    bool Copies_Val_Changed(QObject* sender);

    // Layout of its own: fit to frame, crop marks and the label stocks.
    void Fit_To_Frame_clicked();
    void Enable_Crop_Mark_clicked();
    void Manual_Label_Changed();
    void Predefined_Label_Changed();
    // The vendor and product lists of the stock panel; both do nothing in the manual layout.
    void vendorChosen();
    void productChosen();
    // The chosen stock's sheet into the stock panel's fields, then the fitting pass.
    void Read_Selected_Product_Label_Value();
    // The product list refilled with the user's own stocks, `select` chosen (the first when
    // empty or not among them) and read as a user's choice would be.
    void Refresh_And_Reload_Product_Number_Combo(const QString& select);
    // The last own stock cannot be deleted: the delete button needs two.
    void Check_delete_label_buttom_status();
    int Product_number_count() const;
    // The stock panel's fields saved as an own stock under a number the user gives; the selected
    // own stock deleted after a question.
    void Save_Label_Pressed();
    void Delete_Label_Pressed();
    // The product-number dialog (made on first use).
    Custom_Product_Label* customProductDialog();

    // Print profiles: the list rebuilt from the folder with row 0 chosen (which applies it).
    void Load_Print_Profile();
    void Create_Profile_List(const QString& name);
    QString Get_List_Name_Text(int row) const;
    // The profile a row was listed for: a name edited in the list names no file, so applying,
    // deleting and renaming act on this one.
    QString profileFileName(int row) const;
    // Selects exactly `row` of the profile list; the selection applies that profile.
    void Make_select_on_index(int row);
    // The window's settings written as profile `name` with `printer`; on success "saved" is
    // said and the list rebuilt. A failed write says why and keeps the old file.
    bool Save_Print_Profile(const QString& name, const QString& printer);
    // The stored settings put into the window; a file that is not 22 strings changes nothing.
    void Read_and_load_profile_info(const QString& name);
    // "A" adds a profile, "E" edits the selected one, through the profile dialog.
    void Add_Edit_Print_Profile(const QString& mode);
    void Add_profile_btn_clicked();
    void Edit_profile_btn_clicked();
    void Save_profile_btn_clicked();
    void Delete_profile_btn_clicked();
    // The profile list's selection changed (by the user or by code).
    void profileSelectionChanged();
    // The profile dialog (made on first use).
    Add_Print_Profile* profileDialog();
    QStringList ListData_profile;
    void printerChosen();
    void orientationChosen();
    // Stock width and height: typing and the end of editing.
    void stockSizeTyped(QLineEdit* field);
    void stockSizeEnded(QLineEdit* field);
    void Apply_unit_Chaneg_Values();

    // The job as the window holds it now (GUI thread).
    SheetJob makeJob(bool preview) const;
    // True while a real job's worker runs.
    bool isPrinting() const { return jobRunning(); }

    int label_align_val_bkup = 1;
    QList<StockProduct> prod_list; // the chosen vendor's products

    QComboBox* Printer_ComboBox = nullptr;
    QComboBox* Orient_ComboBox = nullptr;
    QLabel* Paper_id = nullptr;
    QLabel* Size_id = nullptr;
    QRadioButton* rd_manual = nullptr;
    QRadioButton* rd_predefined = nullptr;
    QGroupBox* manual_prop_Gp_Bx = nullptr;
    QGroupBox* predefine_prop_Gp_Bx = nullptr;
    QComboBox* Label_ComboBox = nullptr;
    QComboBox* Product_num_ComboBox = nullptr;
    QPushButton* save_label_btn = nullptr;
    QPushButton* delete_label_btn = nullptr;
    QLineEdit *Col_Text_pre = nullptr, *Row_Text_pre = nullptr, *left_mar_pre = nullptr,
              *top_mar_pre = nullptr;
    QLineEdit *horz_mar_Text_pre = nullptr, *vert_mar_Text_pre = nullptr, *width_Text_pre = nullptr,
              *height_Text_pre = nullptr;
    tw::Stepper *Col_Stepper_pre = nullptr, *Row_Stepper_pre = nullptr;
    QDoubleSpinBox *horz_mar_Stepper_pre = nullptr, *vert_mar_Stepper_pre = nullptr,
                   *width_Stepper_pre = nullptr, *height_Stepper_pre = nullptr;
    QLabel *paper_used_pre = nullptr, *orientation_pre = nullptr, *page_size_pre = nullptr,
           *page_width_pre = nullptr, *page_height_pre = nullptr, *layout_group_pre = nullptr,
           *description_pre = nullptr;
    QCheckBox* fit_frame_chk = nullptr;
    QCheckBox* crop_mark_chk = nullptr;
    QCheckBox* use_barcode_batch_to_center = nullptr;
    QLineEdit* Copies_Text = nullptr;
    tw::Stepper* Copies_Stepper = nullptr;
    QPushButton* print_btn = nullptr;
    QPushButton* preview_btn = nullptr;
    QPushButton* cancel_btn = nullptr;
    QTableWidget* List_profile = nullptr;
    QPushButton *Add_profile_btn = nullptr, *Edit_profile_btn = nullptr, *Save_profile_btn = nullptr,
                *Delete_profile_btn = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    // The stock panel's fields while a label stock is chosen.
    EditedFields editedFields() const override;
    // Fit to frame holds the sheet at one cell.
    bool sheetHeldByWindow() const override;
    void addFittingInputs(FittingInputs& in) const override;
    void addPrinterInputs(PrinterValuesInputs& in) const override;
    void showPrinterValues(const PrinterValues& v) override;

  private:
    void build();
    QWidget* buildProfileList();
    void connectControls();
    void startRealJob(const std::shared_ptr<const SheetJob>& job, int copies);
    void runPreview(const std::shared_ptr<const SheetJob>& job);

    Custom_Product_Label* custom_prod_window = nullptr;
    Add_Print_Profile* prnt_prof_wnd = nullptr;
};

// The print command: the window over the main window, run modally.
void Open_Print_Window();
