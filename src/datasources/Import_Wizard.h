#pragma once
// The import wizard: a series made from a workbook, a text, CSV or RTF file, pasted text or a
// picture folder. In file mode (`file_name_required` 1) it writes a named series; in value mode
// it hands the values to the series wizard. A source is read on a worker behind the progress
// panel; the series is written, or the values handed over, in one step at the end. One window
// for the process.
#include "datasources/ImportValues.h"
#include "progress/ProgressCounters.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class ProgressOwner;
class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Series_Stream_Writer;
struct SeriesImportResult;

class Import_Wizard {
  public:
    static Import_Wizard* defaultInstance();
    ~Import_Wizard();

    QPointer<QDialog> window;
    QRadioButton* Excel_RD = nullptr;
    QRadioButton* Text_RD = nullptr;
    QRadioButton* Mnul_RD = nullptr;
    QRadioButton* Image_RD = nullptr;
    QLineEdit* Excel_path = nullptr;
    QLineEdit* Text_path = nullptr;
    QLineEdit* Image_path = nullptr;
    QPushButton* Excel_btn = nullptr;
    QPushButton* Text_btn = nullptr;
    QPushButton* Image_btn = nullptr;
    QLineEdit* Text_file_name = nullptr;
    QLineEdit* Manual_file_name = nullptr;
    QLineEdit* Image_file_name = nullptr;
    QPlainTextEdit* ManualEdit = nullptr;
    QPushButton* ok_btn = nullptr;
    QPushButton* cancel_btn = nullptr;
    QPushButton* help_btn = nullptr;

    int32_t import_option = 0;
    int32_t file_name_required = 0;
    int32_t file_name_Insert = 0;
    // Whether the last run made a series (file mode) or handed values over (value mode).
    bool series_made = false;

    // Resets the fields, runs the window and answers the code its run ended with.
    int Open_Wnd();

    void Excel_RD_Pressed();
    void Text_RD_Pressed();
    void Manual_RD_Pressed();
    void Image_RD_Pressed();
    void Browse_Excel_Pressed();
    void Browse_Text_Pressed();
    void Browse_Image_Pressed();
    void OKPressed();
    void CancelPressed();
    void HelpPressed();

    void Enable_Disable_Excel_Option(bool flag);
    void Enable_Disable_Text_Option(bool flag);
    void Enable_Disable_Manual_Option(bool flag);
    void Enable_Disable_Image_Option(bool flag);

    // Each starts its import and answers true when it did (the run then ends when the import
    // has written); false when a check refused it and the wizard stays open.
    bool Create_And_Save_Text_Data_Sheet(const QString& path);
    bool Create_And_Save_Manual_Paste_data_Sheet();
    bool Create_And_Save_Image_data_Sheet(const QString& folder);

    static QString chk_and_insert_validation(const QString& text);

    void Show_Create_Modeless();
    void Hide_Destroy_Modeless();

  private:
    Import_Wizard();
    void chooseSource(int option);
    // The cleaned series name of a source's field, or empty after "Please enter valid series
    // name." (file mode only).
    QString seriesName(QLineEdit* field) const;
    bool startImport(const QString& name, std::function<ImportedValues()> read);
    // `series`: the new series file the job wrote, none in value mode.
    void finishImport(const QString& name, const SeriesImportResult& result, Series_Stream_Writer* series);
    void endRun(int code);

    ProgressCounters counters_;
    std::unique_ptr<ProgressOwner> progress_;
    bool importing_ = false;
};
