/*
 * Runs the modal wizard that turns a spreadsheet, a text file, pasted values or a folder of
 * pictures into a series file or into the series wizard's value list. Two flags set before
 * Open_Wnd pick the destination: file_name_required and file_name_Insert. chooseSource records the
 * source in import_option, and OKPressed dispatches on it. A spreadsheet goes to a window of its
 * own, whose result is taken as soon as it returns; the other sources pass through startImport and
 * end in finishImport. Between those two, importing_ bars OK and Cancel, and series_made carries
 * the outcome back to the caller.
 */
#include "datasources/Import_Wizard.h"

#include "datasources/BatchWizard.h"
#include "datasources/DataTableView.h"
#include "datasources/ImportWizardEntry.h"
#include "datasources/Import_Excel.h"
#include "datasources/Import_Excel_DataSheet.h"
#include "datasources/SeriesImportJob.h"
#include "datasources/SeriesStore.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "progress/PleaseWait.h"
#include "progress/ProgressOwner.h"
#include "platform/ButtonState.h"
#include "platform/FileChooser.h"
#include "platform/ModalRunner.h"
#include "platform/OneLineText.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

namespace {

const QString default_file_name = QStringLiteral("Untitled");

// Returns the widget it was given, so a control can be created, named and stored in one
// expression. The object name is also a lookup key: nameCaption builds the caption's name from it.
template <typename Widget>
Widget* named(Widget* widget, const char* name, const QString& accessibleName) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

QLineEdit* nameField(const char* name, const QString& source) {
    auto* field = named(new QLineEdit, name, source + QStringLiteral(" series name"));
    tw::keepOneLine(field);
    return field;
}

QLabel* nameCaption(QLineEdit* field) {
    auto* caption = new QLabel(QStringLiteral("Series name:"));
    // Open_Wnd finds the caption again by this derived name, "Text_file_name_caption" for the
    // field "Text_file_name", and uses the result without a null check. The suffix must stay the
    // same in both places.
    caption->setObjectName(field->objectName() + QStringLiteral("_caption"));
    caption->setBuddy(field);
    return caption;
}

// Runs `work`, showing an unexpected failure's reason; the window stays as it is.
template <typename Work>
void guarded(Work work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

} // namespace

Import_Wizard* Import_Wizard::defaultInstance() {
    // Made on first use and kept for the life of the process, so the widgets and their connections
    // are built once. Open_Wnd therefore has to clear what the previous run left in the fields.
    static Import_Wizard* made = new Import_Wizard;
    return made;
}

Import_Wizard::~Import_Wizard() = default;

Import_Wizard::Import_Wizard() {
    window = Make_Data_Window("Import_Wizard", QStringLiteral("Import Wizard"));
    window->resize(560, 480);
    auto* column = new QVBoxLayout(window);
    auto* grid = new QGridLayout;
    column->addLayout(grid, 1);

    auto* sources = new QButtonGroup(window);
    int row = 0;
    // Adds one source to the grid and advances the shared row counter: a radio button row, a path
    // row with its Browse button, and a name row only when seriesNameName is given. A source thus
    // takes two or three rows. The widget pointers are taken by reference because the lambda fills
    // in the members.
    const auto sourceRow = [&](QRadioButton*& radio, const char* radioName, const QString& title, QLineEdit*& path,
                               const char* pathName, QPushButton*& browse, const char* browseName, QLineEdit*& seriesName,
                               const char* seriesNameName) {
        radio = named(new QRadioButton(title), radioName, title);
        sources->addButton(radio);
        grid->addWidget(radio, row++, 0, 1, 3);
        path = named(new QLineEdit, pathName, title + QStringLiteral(" path"));
        grid->addWidget(path, row, 0, 1, 2);
        browse = named(new QPushButton(QStringLiteral("Browse…")), browseName, title + QStringLiteral(" Browse"));
        grid->addWidget(browse, row++, 2);
        if (seriesNameName) {
            seriesName = nameField(seriesNameName, title);
            grid->addWidget(nameCaption(seriesName), row, 0);
            grid->addWidget(seriesName, row++, 1, 1, 2);
        }
    };
    // Stands in for the name field the spreadsheet source does not have; the reference parameter
    // needs a variable to bind to, and it stays null.
    QLineEdit* noName = nullptr;
    sourceRow(Excel_RD, "Excel_RD", QStringLiteral("Spreadsheet file"), Excel_path, "Excel_path", Excel_btn, "Excel_btn",
              noName, nullptr);
    sourceRow(Text_RD, "Text_RD", QStringLiteral("Text, CSV or RTF file"), Text_path, "Text_path", Text_btn, "Text_btn",
              Text_file_name, "Text_file_name");
    Mnul_RD = named(new QRadioButton(QStringLiteral("Paste or type values")), "Mnul_RD",
                    QStringLiteral("Paste or type values"));
    sources->addButton(Mnul_RD);
    grid->addWidget(Mnul_RD, row++, 0, 1, 3);
    ManualEdit = named(new QPlainTextEdit, "ManualEdit", QStringLiteral("Pasted values"));
    // Black on white whatever the desktop's colours, as the other value boxes.
    ManualEdit->setStyleSheet(QStringLiteral("QPlainTextEdit { color: black; background: white; }"));
    grid->addWidget(ManualEdit, row++, 0, 1, 3);
    Manual_file_name = nameField("Manual_file_name", QStringLiteral("Pasted values"));
    grid->addWidget(nameCaption(Manual_file_name), row, 0);
    grid->addWidget(Manual_file_name, row++, 1, 1, 2);
    sourceRow(Image_RD, "Image_RD", QStringLiteral("Picture folder"), Image_path, "Image_path", Image_btn, "Image_btn",
              Image_file_name, "Image_file_name");
    grid->setColumnStretch(1, 1);
    // Gives the spare height to the paste box. The rows used are 2 for the spreadsheet, 3 for
    // text, 3 for pasted values and 3 for pictures, so row is 11 here and 11 - 5 = 6 is the row of
    // ManualEdit. Adding or removing a row below the box means changing the 5.
    grid->setRowStretch(row - 5, 1);

    auto* buttons = new QHBoxLayout;
    help_btn = named(new QPushButton(QStringLiteral("Help")), "HelpPressed", QStringLiteral("Help"));
    buttons->addWidget(help_btn);
    buttons->addStretch();
    cancel_btn = named(new QPushButton(QStringLiteral("Cancel")), "CancelPressed", QStringLiteral("Cancel"));
    buttons->addWidget(cancel_btn);
    ok_btn = named(new QPushButton(QStringLiteral("OK")), "OKPressed", QStringLiteral("OK"));
    ok_btn->setDefault(true);
    buttons->addWidget(ok_btn);
    column->addLayout(buttons);

    tw::onStateChange(Excel_RD, window, [this] { Excel_RD_Pressed(); });
    tw::onStateChange(Text_RD, window, [this] { Text_RD_Pressed(); });
    tw::onStateChange(Mnul_RD, window, [this] { Manual_RD_Pressed(); });
    tw::onStateChange(Image_RD, window, [this] { Image_RD_Pressed(); });
    QObject::connect(Excel_btn, &QPushButton::clicked, window, [this] { Browse_Excel_Pressed(); });
    QObject::connect(Text_btn, &QPushButton::clicked, window, [this] { Browse_Text_Pressed(); });
    QObject::connect(Image_btn, &QPushButton::clicked, window, [this] { Browse_Image_Pressed(); });
    QObject::connect(ok_btn, &QPushButton::clicked, window, [this] { OKPressed(); });
    QObject::connect(cancel_btn, &QPushButton::clicked, window, [this] { CancelPressed(); });
    QObject::connect(help_btn, &QPushButton::clicked, window, [this] { HelpPressed(); });
    progress_ = std::make_unique<ProgressOwner>(window, counters_, progressTextOfDone);
}

// Resets the wizard, runs it modally and returns the dialog's code. A failure while resetting is
// shown, and the window still opens afterwards. The code alone does not tell whether anything was
// imported; series_made does.
int Import_Wizard::Open_Wnd() {
    // Asked for again while it runs (the Series menu and the toolbar both open it): the wizard
    // keeps what the user has entered and is only brought to the front.
    if (tw::raiseIfRunningModal(*window))
        return 0;
    // Cleared only for a fresh run, after the check above, so a second request while the wizard is
    // open does not wipe the result of the run in progress.
    series_made = false;
    try {
        // The series folder is the one folder of the per-user tree the wizard writes into.
        Create_Folder(Data_Folder_Path);
        import_option = 0;
        for (QLineEdit* field : {Excel_path, Text_path, Image_path, Text_file_name, Manual_file_name, Image_file_name})
            field->clear();
        ManualEdit->clear();
        chooseSource(0);
        // Series names matter only when a file is to be written. In value mode the name fields and
        // their captions are hidden, and the import methods do not read them.
        const bool fileMode = file_name_required == 1;
        for (QLineEdit* field : {Text_file_name, Manual_file_name, Image_file_name}) {
            field->setVisible(fileMode);
            window->findChild<QLabel*>(field->objectName() + QStringLiteral("_caption"))->setVisible(fileMode);
        }
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
    // Clears the code that done() stored in the previous run, since the same dialog object is used
    // again.
    window->setResult(0);
    const int code = tw::runModal(*window);
    window->hide();
    return code;
}

// Brings import_option, the radio buttons and the enabled controls into step, so the source
// OKPressed will act on is the one shown. The buttons share an exclusive group, where unchecking
// the checked button has no effect: going from 0 to 2, it is checking Mnul_RD that releases
// Excel_RD.
void Import_Wizard::chooseSource(int option) {
    import_option = option;
    Excel_RD->setChecked(option == 0);
    Text_RD->setChecked(option == 1);
    Mnul_RD->setChecked(option == 2);
    Image_RD->setChecked(option == 3);
    Enable_Disable_Excel_Option(option == 0);
    Enable_Disable_Text_Option(option == 1);
    Enable_Disable_Manual_Option(option == 2);
    Enable_Disable_Image_Option(option == 3);
}

void Import_Wizard::Excel_RD_Pressed() { guarded([this] { chooseSource(0); }); }
void Import_Wizard::Text_RD_Pressed() { guarded([this] { chooseSource(1); }); }
void Import_Wizard::Manual_RD_Pressed() { guarded([this] { chooseSource(2); }); }
void Import_Wizard::Image_RD_Pressed() { guarded([this] { chooseSource(3); }); }

namespace {
// Puts the default name in only when the field is enabled and blank or just spaces. A name the
// user typed therefore survives switching to another source and back.
void enableSeriesName(QLineEdit* field, bool flag) {
    field->setEnabled(flag);
    if (flag && Trim_Str(field->text()).isEmpty())
        field->setText(default_file_name);
}
} // namespace

void Import_Wizard::Enable_Disable_Excel_Option(bool flag) {
    Excel_btn->setEnabled(flag);
    Excel_path->setEnabled(flag);
}

void Import_Wizard::Enable_Disable_Text_Option(bool flag) {
    Text_btn->setEnabled(flag);
    Text_path->setEnabled(flag);
    enableSeriesName(Text_file_name, flag);
}

void Import_Wizard::Enable_Disable_Manual_Option(bool flag) {
    ManualEdit->setReadOnly(!flag);
    ManualEdit->setEnabled(flag);
    enableSeriesName(Manual_file_name, flag);
}

void Import_Wizard::Enable_Disable_Image_Option(bool flag) {
    Image_btn->setEnabled(flag);
    Image_path->setEnabled(flag);
    enableSeriesName(Image_file_name, flag);
}

// Choosing a file starts the import at once, as if OK had been pressed. Browse buttons are enabled
// only while their own source is chosen, so import_option already points OKPressed at the matching
// case. A cancelled chooser gives an empty path and changes nothing.
void Import_Wizard::Browse_Excel_Pressed() {
    guarded([this] {
        tw::FileChooserRequest request;
        request.title = QStringLiteral("Choose a spreadsheet file");
        request.extensions = {QStringLiteral("xlsx")};
        const QString path = tw::runFileChooser(request);
        if (path.isEmpty())
            return;
        // Runs only once a new workbook has been picked, so cancelling the chooser leaves the
        // temporary folder alone.
        Delete_Excel_File_Temp_Folder();
        Excel_path->setText(path);
        OKPressed();
    });
}

void Import_Wizard::Browse_Text_Pressed() {
    guarded([this] {
        tw::FileChooserRequest request;
        request.title = QStringLiteral("Choose a text, CSV or RTF file");
        request.extensions = {QStringLiteral("txt"), QStringLiteral("rtf"), QStringLiteral("csv")};
        const QString path = tw::runFileChooser(request);
        if (path.isEmpty())
            return;
        Text_path->setText(path);
        OKPressed();
    });
}

void Import_Wizard::Browse_Image_Pressed() {
    guarded([this] {
        tw::FileChooserRequest request;
        request.kind = tw::FileChooserKind::Folder;
        request.title = QStringLiteral("Choose a picture folder");
        const QString path = tw::runFileChooser(request);
        if (path.isEmpty())
            return;
        Image_path->setText(path);
        OKPressed();
    });
}

// Starts the import for the chosen source. Check_And_Validate_File_Path returns true for a path
// that must not be used, and the wizard then stays open for another try. The spreadsheet case
// closes the wizard itself; the text, paste and picture cases leave that to finishImport, as their
// reading is still to be done when this returns.
void Import_Wizard::OKPressed() {
    if (importing_)
        return;
    try {
        switch (import_option) {
        case 0: {
            const QString path = Excel_path->text();
            if (Check_And_Validate_File_Path(path))
                return;
            // In file mode the sheet window gets file_name_Insert and reports how many series it
            // wrote. In value mode success is the code 1, and the series wizard's list is
            // refreshed from here.
            if (file_name_required == 1) {
                window->hide();
                Import_Excel_DataSheet& sheet = *Import_Excel_DataSheet::defaultInstance();
                sheet.file_name_Insert = file_name_Insert;
                sheet.Open_excel_datasheet_Wnd(path);
                series_made = sheet.series_written > 0;
            } else {
                Import_Excel& values = *Import_Excel::defaultInstance();
                values.open_mode = QStringLiteral("D");
                series_made = values.Open_excel_Wnd(path) == 1;
                if (series_made && file_name_Insert == 1)
                    BatchWizard::defaultInstance().Fill_List();
            }
            // Closes the wizard with 1 even when the spreadsheet window produced nothing, which is
            // why callers must look at series_made and not at the code.
            return endRun(1);
        }
        case 1: {
            const QString path = Text_path->text();
            if (Check_And_Validate_File_Path(path))
                return;
            Create_And_Save_Text_Data_Sheet(path);
            return;
        }
        case 2:
            Create_And_Save_Manual_Paste_data_Sheet();
            return;
        case 3: {
            const QString path = Image_path->text();
            if (Check_And_Validate_File_Path(path))
                return;
            Create_And_Save_Image_data_Sheet(path);
            return;
        }
        default:
            return endRun(1);
        }
    } catch (const std::exception& failure) {
        // startImport sets the flag before it starts the job. If starting throws, no completion
        // callback would clear it, and OK and Cancel would stay dead.
        importing_ = false;
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

// Returns the cleaned name, or an empty string after telling the user it is not valid. Callers
// take empty as the signal to stop, so they show no message of their own.
QString Import_Wizard::seriesName(QLineEdit* field) const {
    const QString name = Typed_File_Name(field->text());
    if (name.isEmpty())
        Show_MessageBox(QStringLiteral("Please enter valid series name."));
    return name;
}

bool Import_Wizard::Create_And_Save_Text_Data_Sheet(const QString& path) {
    QString name;
    // The name is fetched inside the condition, so it is read and checked in file mode only; in
    // value mode it stays empty and startImport does not use it.
    if (file_name_required == 1 && (name = seriesName(Text_file_name)).isEmpty())
        return false;
    // The path is captured by value because the reference belongs to a local of OKPressed, which
    // may be gone by the time the job reads.
    return startImport(name, [path] { return Read_Import_File(path); });
}

bool Import_Wizard::Create_And_Save_Manual_Paste_data_Sheet() {
    QString name;
    if (file_name_required == 1 && (name = seriesName(Manual_file_name)).isEmpty())
        return false;
    const bool fileMode = file_name_required == 1;
    // The text is parsed here, before the job starts, because it comes from a widget and must be
    // read on the GUI thread. A parse failure is then reported before any output file is opened,
    // and the job's reader merely hands back the finished values.
    const ImportedValues pasted = Pasted_Import_Values(ManualEdit->toPlainText(), fileMode);
    if (!pasted.failure.isEmpty()) {
        Show_MessageBox(pasted.failure);
        return false;
    }
    return startImport(name, [pasted] { return pasted; });
}

bool Import_Wizard::Create_And_Save_Image_data_Sheet(const QString& folder) {
    QString name;
    if (file_name_required == 1 && (name = seriesName(Image_file_name)).isEmpty())
        return false;
    return startImport(name, [folder] { return Picture_Folder_Values(folder); });
}

// Returns true once the job has been started, not when the import has succeeded; the outcome
// arrives later in finishImport. False means the output file could not be opened and nothing was
// started.
bool Import_Wizard::startImport(const QString& name, std::function<ImportedValues()> read) {
    // In file mode the values are written into a new file beside the series' file as they are
    // read; it replaces the series only once the import has ended and the user has agreed.
    std::shared_ptr<Series_Stream_Writer> series;
    if (file_name_required == 1) {
        series = std::make_shared<Series_Stream_Writer>(Data_Folder_Path, name);
        QString error;
        if (!series->Open(&error)) {
            Show_NSLog_Message(error);
            Show_MessageBox(File_Access_Error_Message(error));
            return false;
        }
    }
    importing_ = true;
    // The writer is shared by the job, which fills it, and the callback, which commits it, so it
    // lives until both are done. In value mode it is null, and finishImport uses that to tell the
    // two modes apart.
    Start_Series_Import_Job(*progress_, std::move(read), series,
                            [this, name, series](const SeriesImportResult& result) {
                                // Cleared before finishImport, so that after a stop or a failure
                                // the wizard left open accepts OK and Cancel again. The callback
                                // needs its own try because the one in OKPressed no longer covers
                                // it.
                                importing_ = false;
                                try {
                                    finishImport(name, result, series.get());
                                } catch (const std::exception& failure) {
                                    Show_MessageBox(QString::fromUtf8(failure.what()));
                                }
                            });
    return true;
}

// Everything the import changes happens here, on the GUI thread, once the source has been read:
// a stop, a failure or a source without values leaves the series folder and the series wizard
// as they were, and the wizard open.
void Import_Wizard::finishImport(const QString& name, const SeriesImportResult& result, Series_Stream_Writer* series) {
    if (!result.error.isEmpty())
        return Show_MessageBox(result.error);
    if (result.stopped)
        return;
    if (!result.read.failure.isEmpty()) {
        Show_MessageBox(result.read.failure);
        if (result.read.skipped > 0)
            Show_MessageBox(Import_Skipped_Pictures_Message(result.read.skipped));
        return;
    }
    if (series) {
        if (result.writeFailed)
            return Show_MessageBox(QStringLiteral("Error in file accessing."));
        // Asked only after the values have been read and written without error, so the user is not
        // asked to replace a series by an import that failed. Answering No returns before Commit
        // and leaves the wizard open, where another name can be entered.
        if (Series_File_Exists(Data_Folder_Path, name) &&
            !Show_YES_NO_MessageBox(QStringLiteral("Batch Processing Series already exists. Do you want to replace it?")))
            return;
        Show_Create_Modeless();
        QString error;
        const bool written = series->Commit(&error);
        Hide_Destroy_Modeless();
        if (!written) {
            Show_NSLog_Message(error);
            return Show_MessageBox(File_Access_Error_Message(error));
        }
    } else {
        BatchWizard::defaultInstance().Create_Value_List(result.read.values);
    }
    // Reached only after Commit succeeded or the value list was filled; each earlier return leaves
    // it false.
    series_made = true;
    if (file_name_Insert == 1)
        BatchWizard::defaultInstance().Fill_List();
    if (result.read.changed > 0)
        Show_MessageBox(Import_Changed_Values_Message(result.read.changed));
    if (result.read.skipped > 0)
        Show_MessageBox(Import_Skipped_Pictures_Message(result.read.skipped));
    // Comes after the notices about changed values and skipped pictures, so they are shown while
    // the wizard is still open.
    endRun(1);
}

void Import_Wizard::CancelPressed() {
    if (importing_)
        return;
    endRun(0);
}

void Import_Wizard::HelpPressed() { guarded([] { Open_Help_File(); }); }

// The leading :: picks the free function; without it the member would call itself without end. The
// same holds for Hide_Destroy_Modeless below.
QString Import_Wizard::chk_and_insert_validation(const QString& text) { return ::chk_and_insert_validation(text); }

void Import_Wizard::endRun(int code) {
    if (window)
        window->done(code);
}

void Import_Wizard::Show_Create_Modeless() { ::Show_Create_Modeless(window); }
void Import_Wizard::Hide_Destroy_Modeless() { ::Hide_Destroy_Modeless(); }

// Turns the caller into the two mode flags and reports whether anything was imported.
// SeriesWizardValues gives required 0 and insert 1: values go to the list and no name is asked
// for. MainWindow gives 1 and 0: a file is written and the series wizard's list is not refreshed.
// Other callers get 1 and 1: a file is written and the list refreshed. The flags must be set
// before Open_Wnd, which lays out the name fields from them.
bool Open_Import_Wizard_For(ImportWizardCaller caller) {
    Import_Wizard& wizard = *Import_Wizard::defaultInstance();
    wizard.file_name_required = caller == ImportWizardCaller::SeriesWizardValues ? 0 : 1;
    wizard.file_name_Insert = caller == ImportWizardCaller::MainWindow ? 0 : 1;
    wizard.Open_Wnd();
    return wizard.series_made;
}
