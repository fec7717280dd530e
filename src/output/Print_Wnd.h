#pragma once
// The print window: the current label laid out on paper (rows, columns, gaps, alignment) or on a
// label stock, the record total and range, a live sheet preview, and the job: the platform's
// print preview, or the sheets printed on a worker behind the progress panel.
#include "output/SheetControls.h"
#include "output/SheetLayout.h"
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

class Print_Wnd : public QDialog {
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
    void pagesetup();
    void Refresh_Preview();
    // `test_image_view` shows the preview's snapshot.
    void showSnapshot(const QImage& snapshot);

    // Totals and range.
    void Set_Tot_Value(int value, int max, const QString& set_for);
    void Print_Qty_Checked();
    void Print_With_Batch_Changed();
    void Verify_Card_Count();
    void All_print_RD_Clicked();
    void Sel_Print_RD_Clicked();
    void Set_Enable_Diable_Range_Box();
    // Typing in the Total, To or From field.
    void controlTextDidChange(QLineEdit* field);
    void Row_Changed(QObject* sender);
    void Col_Changed(QObject* sender);
    void Total_Val_Changed(QObject* sender);
    void Copies_Val_Changed(QObject* sender);
    void From_Stepper_Changed(QObject* sender);
    void To_Stepper_Changed(QObject* sender);

    // Layout.
    void Horz_Margin_Changed(QObject* sender);
    void Vert_Margin_Changed(QObject* sender);
    void Width_Changed(QObject* sender);
    void Height_Changed(QObject* sender);
    void Auto_Center_Checked();
    void Fit_To_Frame_clicked();
    void Capture_Last_Values();
    void Disable_for_fit_or_duplex();
    void Normal_Printing_Is_Selected();
    void Skip_Inavlid_Checked();
    void Enable_Crop_Mark_clicked();
    void Show_Margin_Checked();
    void alignmentClicked(int value);
    // The nine buttons' pictures for `label_align_val`.
    void showAlignment();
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
    // The fitting pass over the window's fields, its counts written back, the preview redrawn.
    void Check_Max_Cell_Value();
    void Set_values_From_Printer();
    // Stock width and height: typing and the end of editing.
    void stockSizeTyped(QLineEdit* field);
    void stockSizeEnded(QLineEdit* field);
    void Apply_unit_Chaneg_Values();

    // The job as the window holds it now (GUI thread).
    SheetJob makeJob(bool preview) const;
    // True while a real job's worker runs.
    bool isPrinting() const;
    ProgressOwner& progressOwner() { return *progress_; }

    // The layout and job state the window keeps between its runs.
    SheetLayout layout;
    int label_align_val_bkup = 1;
    int Total_Label = 1;
    int Total_Label_Wd_PQ = 1;
    int Total_Label_Real = 1;
    int Print_Start = 0;
    int Print_End = 0;
    bool skip_invalid_barcode = false;
    bool print_wd_pq_opt = false;
    bool Use_Barocde_In_Center = false;
    tw::Picture Barcode_Image;
    QList<StockProduct> prod_list; // the chosen vendor's products
    float LAST_Side_Mar = 0, LAST_Horz_Mar = 0, LAST_Vert_Mar = 0;
    int LAST_Row = 1, LAST_Column = 1;

    QComboBox* Printer_ComboBox = nullptr;
    QComboBox* Orient_ComboBox = nullptr;
    QLabel* Paper_id = nullptr;
    QLabel* Size_id = nullptr;
    QLabel *l_mar_id = nullptr, *r_mar_id = nullptr, *t_mar_id = nullptr, *b_mar_id = nullptr;
    QPushButton* page_setup_btn = nullptr;
    QRadioButton* rd_manual = nullptr;
    QRadioButton* rd_predefined = nullptr;
    QGroupBox* manual_prop_Gp_Bx = nullptr;
    QGroupBox* predefine_prop_Gp_Bx = nullptr;
    QGroupBox* card_align_box = nullptr;
    QLineEdit *horz_mar_Text = nullptr, *vert_mar_Text = nullptr, *width_Text = nullptr, *height_Text = nullptr;
    QDoubleSpinBox *horz_mar_Stepper = nullptr, *vert_mar_Stepper = nullptr, *width_Stepper = nullptr,
                   *height_Stepper = nullptr;
    QLineEdit *Row_Text = nullptr, *Col_Text = nullptr;
    tw::Stepper *Row_Stepper = nullptr, *Col_Stepper = nullptr;
    QComboBox* Label_ComboBox = nullptr;
    QComboBox* Product_num_ComboBox = nullptr;
    QPushButton* save_label_btn = nullptr;
    QPushButton* delete_label_btn = nullptr;
    QLineEdit *Col_Text_pre = nullptr, *Row_Text_pre = nullptr, *left_mar_pre = nullptr, *top_mar_pre = nullptr;
    QLineEdit *horz_mar_Text_pre = nullptr, *vert_mar_Text_pre = nullptr, *width_Text_pre = nullptr,
              *height_Text_pre = nullptr;
    tw::Stepper *Col_Stepper_pre = nullptr, *Row_Stepper_pre = nullptr;
    QDoubleSpinBox *horz_mar_Stepper_pre = nullptr, *vert_mar_Stepper_pre = nullptr, *width_Stepper_pre = nullptr,
                   *height_Stepper_pre = nullptr;
    QLabel *paper_used_pre = nullptr, *orientation_pre = nullptr, *page_size_pre = nullptr,
           *page_width_pre = nullptr, *page_height_pre = nullptr, *layout_group_pre = nullptr,
           *description_pre = nullptr;
    QGroupBox* align_Gp_Bx = nullptr;
    std::array<QPushButton*, 9> alignButtons{};
    QCheckBox* Auto_Center_chk_bx = nullptr;
    QCheckBox* Show_Margins = nullptr;
    QCheckBox* fit_frame_chk = nullptr;
    QCheckBox* crop_mark_chk = nullptr;
    QCheckBox* skip_inavlid_chk = nullptr;
    QCheckBox* print_qty_chk = nullptr;
    QCheckBox* print_with_batch_chk = nullptr;
    QCheckBox* use_barcode_batch_to_center = nullptr;
    QLabel* barcode_font_name_label = nullptr;
    QLineEdit* barcode_font_name = nullptr;
    QGroupBox* export_range_box = nullptr;
    QRadioButton* All_print_rd = nullptr;
    QRadioButton* Sel_print_rd = nullptr;
    QLabel *tot_label = nullptr, *from_label = nullptr, *to_label = nullptr;
    QLineEdit *Total_Text = nullptr, *Copies_Text = nullptr, *from_Text = nullptr, *To_Text = nullptr;
    tw::Stepper *Total_Stepper = nullptr, *Copies_Stepper = nullptr, *from_Stepper = nullptr, *To_Stepper = nullptr;
    Sample_Preview* PrintView = nullptr;
    QScrollArea* Print_sclview = nullptr;
    QLabel* test_image_view = nullptr;
    QPushButton* print_btn = nullptr;
    QPushButton* preview_btn = nullptr;
    QPushButton* cancel_btn = nullptr;
    QTableWidget* List_profile = nullptr;
    QPushButton *Add_profile_btn = nullptr, *Edit_profile_btn = nullptr, *Save_profile_btn = nullptr,
                *Delete_profile_btn = nullptr;

  signals:
    // A real job's worker ended (on the GUI thread).
    void jobFinished();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void build();
    QWidget* buildProfileList();
    void connectControls();
    bool batchOn() const;
    RangeControls rangeControls() const;
    void startRealJob(const std::shared_ptr<const SheetJob>& job, int copies);
    void runPreview(const std::shared_ptr<const SheetJob>& job);

    std::unique_ptr<ProgressOwner> progress_;
    Custom_Product_Label* custom_prod_window = nullptr;
    Add_Print_Profile* prnt_prof_wnd = nullptr;
    std::shared_ptr<bool> printing_;
};

// The print command: the window over the main window, run modally.
void Open_Print_Window();
