#pragma once
// The PDF export window: the export option (one file, a file per sheet, a file per label, one
// file with a label per page), the labels on the paper, the record total and range, and how the
// files are named. OK checks the choices, asks for a folder and starts the writer behind the
// progress panel; the window stays open for the next export. What it shares with the print window
// (the fields with their arrows, the total and range, the fitting pass, the paper's values, the
// alignment buttons, the sheet preview, the opening by mode) lives in SheetDialog.
#include "export/ExportMessages.h"
#include "output/SheetDialog.h"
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

// unable_saving_Msg: the message when the destination folder cannot be made (the image exports'
// own, so a program linking both has one definition).

class PDF_Export : public SheetDialog {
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
    void Page_From_Printer_Click() { Run_Page_Setup(); }
    // Checks the choices in order and prepares the job's numbers; false after a message.
    bool Execute_Exporting();

    void Fill_Series_Or_Excel_List();
    void Refresh_name_Fields(const QString& choice);
    void pdf_export_option_CellClick();
    void Use_Label_Size_Checked();

    // The job as the window holds it now, for the folder `destination` (GUI thread).
    PdfJob makeJob(const QString& destination) const;
    bool isExporting() const { return jobRunning(); }

    int32_t pdf_export_opt = 0, pdf_export_opt_bkup = 0, pdf_export_opt_real = 0;
    int row_bkup_var = 1, col_bkup_var = 1;
    bool PDF_View_Not_Print = true;
    tw::Picture invalid_image;
    QString file_series_exported;
    int file_exl_col_exported = 0;

    tw::RadioMatrix* pdf_matrix = nullptr;
    QComboBox* Save_Type_ComboBox = nullptr;
    QLineEdit* file_name_save_txt = nullptr;
    QComboBox *Used_Seres_In_Design = nullptr, *Used_Excel_Col_In_Design = nullptr,
              *Used_Excel_Col_Index = nullptr;
    QLabel *Page_name_txt = nullptr, *Page_width_txt = nullptr, *Page_height_txt = nullptr;
    QCheckBox* use_label_size_chk_box = nullptr;
    QPushButton *ok_btn = nullptr, *cancel_btn = nullptr, *help_btn = nullptr;

  protected:
    void reject() override;
    // Options 2 and 3 keep the alignment on the paper, not on a page of the label's size.
    bool alignmentWhileForced() const override;
    void addFittingInputs(FittingInputs& in) const override;
    void addPrinterInputs(PrinterValuesInputs& in) const override;
    void showPrinterValues(const PrinterValues& v) override;
    void addPreviewState(SamplePreviewState& state) const override;

  private:
    void build();
    void connectControls();

    std::unique_ptr<PDF_Help> pdf_help_wnd;
};

// The tag a naming choice puts into `file_name_exported` ("" for "Custom").
QString Pdf_Naming_Tag(const QString& choice);
// Shows or hides a field with its caption.
void Show_Form_Row(QWidget* field, bool shown);

// The PDF export command: the window over the main window, run modally.
void Open_Pdf_Export_Window();
