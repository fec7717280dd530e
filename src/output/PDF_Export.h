#pragma once
// The PDF export window: the export option (one file, a file per sheet, a file per label, one
// file with a label per page), the labels on the paper, the record total and range, and how the
// files are named. OK checks the choices, asks for a folder and starts the writer behind the
// progress panel; the window stays open for the next export. What it shares with the print window
// (the fields with their arrows, the total and range, the fitting pass, the paper's values, the
// alignment buttons, the sheet preview) is one implementation for both.
#include "export/ExportMessages.h"
#include "output/SheetControls.h"
#include "output/SheetLayout.h"
#include "platform/Picture.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class PDF_Help;
class ProgressOwner;
class Sample_Preview;
struct PdfJob;
namespace tw {
class RadioMatrix;
class Stepper;
} // namespace tw

class PDF_Export : public QDialog {
    Q_OBJECT
  public:
    explicit PDF_Export(QWidget* parent = nullptr);
    ~PDF_Export() override;

    // The window made last (`PDF_Export_Var`), made over `parent` when there is none.
    static PDF_Export* defaultInstance(QWidget* parent = nullptr);

    // Prepares the window for the main window's state and runs it modally; whether the run
    // ended with code 0 or 1.
    bool Open_Pdf_Export_Wnd();

    void OKPressed();
    void CancelPressed();
    void Pdf_Help_Pressed();
    void Page_From_Printer_Click();
    // Checks the choices in order and prepares the job's numbers; false after a message.
    bool Execute_Exporting();
    void Refresh_Preview();

    void Fill_Series_Or_Excel_List();
    void Refresh_name_Fields(const QString& choice);
    void pdf_export_option_CellClick();
    void Use_Label_Size_Checked();

    // What it shares with the print window, with this window's differences.
    void Set_Tot_Value(int value, int max, const QString& set_for);
    void controlTextDidChange(QLineEdit* field);
    void Row_Changed(QObject* sender);
    void Col_Changed(QObject* sender);
    void Horz_Margin_Changed(QObject* sender);
    void Vert_Margin_Changed(QObject* sender);
    void Width_Changed(QObject* sender);
    void Height_Changed(QObject* sender);
    void Auto_Center_Checked();
    void Skip_Inavlid_Checked();
    void Show_Margin_Checked();
    void Print_Qty_Checked();
    void Print_With_Batch_Changed();
    void Verify_Card_Count();
    void Capture_Last_Values();
    void Disable_for_fit_or_duplex();
    void Normal_Printing_Is_Selected();
    void alignmentClicked(int value);
    void Check_Max_Cell_Value();
    void Set_values_From_Printer();

    // The job as the window holds it now, for the folder `destination` (GUI thread).
    PdfJob makeJob(const QString& destination) const;
    bool isExporting() const { return *exporting_; }
    ProgressOwner& progressOwner() { return *progress_; }

    // The layout and job state the window keeps.
    SheetLayout layout;
    int32_t pdf_export_opt = 0, pdf_export_opt_bkup = 0, pdf_export_opt_real = 0;
    float LAST_Side_Mar = 0, LAST_Horz_Mar = 0, LAST_Vert_Mar = 0;
    int32_t LAST_Row = 1, LAST_Column = 1;
    int Total_Label = 1, Total_Label_Wd_PQ = 1, Total_Label_Real = 1;
    int Print_Start = 0, Print_End = 0;
    int row_bkup_var = 1, col_bkup_var = 1;
    bool skip_invalid_barcode = false;
    bool print_wd_pq_opt = false;
    bool Use_Barocde_In_Center = false;
    bool PDF_View_Not_Print = true;
    tw::Picture Barcode_Image;
    tw::Picture invalid_image;
    QString file_series_exported;
    int file_exl_col_exported = 0;

    tw::RadioMatrix* pdf_matrix = nullptr;
    QComboBox* Save_Type_ComboBox = nullptr;
    QLineEdit* file_name_save_txt = nullptr;
    QComboBox *Used_Seres_In_Design = nullptr, *Used_Excel_Col_In_Design = nullptr, *Used_Excel_Col_Index = nullptr;
    QLabel *Page_name_txt = nullptr, *Page_width_txt = nullptr, *Page_height_txt = nullptr;
    QLabel *l_mar_id = nullptr, *r_mar_id = nullptr, *t_mar_id = nullptr, *b_mar_id = nullptr;
    QPushButton* page_setup_btn = nullptr;
    QGroupBox* card_align_box = nullptr;
    QGroupBox* align_Gp_Bx = nullptr;
    std::array<QPushButton*, 9> alignButtons{};
    QCheckBox* Auto_Center_chk_bx = nullptr;
    QCheckBox* Show_Margins = nullptr;
    QCheckBox* use_label_size_chk_box = nullptr;
    QCheckBox *skip_inavlid_chk = nullptr, *print_qty_chk = nullptr, *print_with_batch_chk = nullptr;
    QLabel* barcode_font_name_label = nullptr;
    QLineEdit* barcode_font_name = nullptr;
    QLineEdit *horz_mar_Text = nullptr, *vert_mar_Text = nullptr, *width_Text = nullptr, *height_Text = nullptr;
    QDoubleSpinBox *horz_mar_Stepper = nullptr, *vert_mar_Stepper = nullptr, *width_Stepper = nullptr,
                   *height_Stepper = nullptr;
    QLineEdit *Row_Text = nullptr, *Col_Text = nullptr;
    tw::Stepper *Row_Stepper = nullptr, *Col_Stepper = nullptr;
    QGroupBox* export_range_box = nullptr;
    QRadioButton *All_print_rd = nullptr, *Sel_print_rd = nullptr;
    QLabel *tot_label = nullptr, *from_label = nullptr, *to_label = nullptr;
    QLineEdit *Total_Text = nullptr, *from_Text = nullptr, *To_Text = nullptr;
    tw::Stepper *Total_Stepper = nullptr, *from_Stepper = nullptr, *To_Stepper = nullptr;
    Sample_Preview* PrintView = nullptr;
    QScrollArea* Print_sclview = nullptr;
    QLabel* test_image_view = nullptr;
    QPushButton *ok_btn = nullptr, *cancel_btn = nullptr, *help_btn = nullptr;

  signals:
    // A job's worker ended (GUI thread).
    void jobFinished();

  protected:
    void reject() override;

  private:
    void build();
    void connectControls();
    bool batchOn() const;
    RangeControls rangeControls() const;
    int barcodeModeTotal();
    void showAlignment();

    std::unique_ptr<ProgressOwner> progress_;
    std::unique_ptr<PDF_Help> pdf_help_wnd;
    std::shared_ptr<bool> exporting_;
};

// The tag a naming choice puts into `file_name_exported` ("" for "Custom").
QString Pdf_Naming_Tag(const QString& choice);
// Shows or hides a field with its caption.
void Show_Form_Row(QWidget* field, bool shown);

// The PDF export command: the window over the main window, run modally.
void Open_Pdf_Export_Window();
