/*
 * Prepares sample series, a sample table and a sample workbook, then brings up the windows that
 * show or import them. Apart from the binding scenario, which leaves the main window ready for its
 * picture, the scenarios go through writeWindow, which installs a modal runner, calls the opener
 * and turns the result into an exit code. Controls of a window are set in a callback that runs
 * inside the opener, once the window has been handed to the runner. Sample data goes into
 * program-wide state, so it is filled before the opener is called.
 */
#include "DataSourceScenarios.h"

#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "datasources/DataViewers.h"
#include "datasources/Import_Excel.h"
#include "datasources/Import_Excel_DataSheet.h"
#include "datasources/Import_Wizard.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "datasources/SpreadsheetTableWindow.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "model/Globals.h"
#include "model/SKTDocument.h"
#include "model/SKTText.h"
#include "platform/ModalRunner.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QCoreApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// One folder for the whole run, created on the first call and removed at exit, so the paths handed
// out stay valid after a scenario returns. Series and workbook share it.
QString sampleFolder() {
    static QTemporaryDir folder;
    return folder.path();
}

// Redirects the program's data folder to the temporary one before writing, so the sample series
// are kept apart from the user's own data.
void sampleSeries() {
    Data_Folder_Path = sampleFolder();
    Write_Series(Data_Folder_Path, QStringLiteral("Guests"),
                 {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Chloe"), QStringLiteral("David")});
    Write_Series(Data_Folder_Path, QStringLiteral("Seats"), {QStringLiteral("A1"), QStringLiteral("A2")});
}

// Replaces the shared table, so repeated calls do not pile up rows. Each row gives the cells after
// "No.": for the first, Oslo falls under City, column 1, and T-1001 under Ticket, column 2.
void sampleTable() {
    SpreadsheetTable& table = Data_From_Excel_Window();
    table = SpreadsheetTable{};
    table.Excel_Binding_Use = true;
    table.Set_Column_Titles({QStringLiteral("No."), QStringLiteral("City"), QStringLiteral("Ticket")});
    const char* rows[][2] = {{"Oslo", "T-1001"}, {"Rome", "T-1002"}, {"Lima", "T-1003"}};
    for (const auto& row : rows)
        table.Create_List_By_Array({QString::fromLatin1(row[0]), QString::fromLatin1(row[1])}, 2);
}

// Shows the window at a readable size, writes its picture and ends it.
class WritingRunner : public tw::ModalRunner {
  public:
    explicit WritingRunner(QString out) : out_(std::move(out)) {}
    bool written = false;
    std::function<void(QDialog&)> before;
    int run(QDialog& dialog) override {
        // Runs before the window is shown, so changes made by the callback are already part of the
        // first layout.
        if (before)
            before(dialog);
        dialog.show();
        QCoreApplication::processEvents();
        written = dialog.grab().save(out_);
        dialog.hide();
        // Zero equals QDialog::Rejected, so the opener sees a cancelled window and does not go on
        // as if it were accepted.
        return 0;
    }

  private:
    QString out_;
};

// Returns 0 when the picture was written, else 1. `open` has to run its dialog before returning:
// the previous runner is put back straight after it, and if no dialog reached the runner,
// `written` is still false and the call counts as failed. The shared pointer keeps the runner
// alive for that check.
int writeWindow(const QString& out, const std::function<void()>& open,
                const std::function<void(QDialog&)>& before = {}) {
    auto runner = std::make_shared<WritingRunner>(out);
    runner->before = before;
    auto previous = tw::setModalRunner(runner);
    open();
    tw::setModalRunner(previous);
    if (!runner->written) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}

// Adds a text to the document with its data source already set. The callers pass type 1 with a
// series name and column -1, type 2 with a column and no name, or type 0 with neither. "Guest" is
// the starting text whatever the source.
std::shared_ptr<SKTText> boundText(SKTWindowController& c, const tw::Rect& bounds, int type, const QString& series,
                                   int column) {
    auto text = std::make_shared<SKTText>();
    text->setBounds(bounds);
    text->text_ctrl_font = tw::Font{QStringLiteral("DejaVu Sans"), 20};
    text->Set_text_value(QStringLiteral("Guest"));
    text->data_source_type = type;
    text->batch_list_name = series;
    text->excel_col_indx = column;
    c.document()->addInGraphics(text);
    return text;
}

} // namespace

void bindingSeriesScenario(SKTWindowController& c) {
    sampleSeries();
    c.Designing_Mode_Select();
    auto text = boundText(c, {16, 14, 250, 34}, 0, QString(), -1);
    c.graphicView()->changeSelectionIndexes({0});
    // The canvas commands and the properties panel get a raw pointer, while `text` and the
    // document's list keep the object alive.
    c.canvasCommands()->Set_Selected_Graphic(text.get());
    c.Show_RHS_Properties(text.get());
    if (QWidget* tab = c.window()->findChild<QWidget*>(QStringLiteral("datasource_tab")))
        c.design.sett_tab->setCurrentWidget(tab);
    // The source type is switched to 1 before a series is picked, the order a user would follow in
    // this tab.
    c.settings().Data_source_type->setCurrentIndex(1);
    c.settings().Batch_Series->setCurrentIndex(1);
}

int spreadsheetImportWindowScenario(SKTWindowController&, const QString& out) {
    const QString book = writeGuestWorkbook(sampleFolder());
    return writeWindow(
        out,
        [&] {
            // The mode is set before opening, so it is in place when the window loads the
            // workbook.
            Import_Excel* window = Import_Excel::defaultInstance();
            window->open_mode = QStringLiteral("E");
            window->Open_excel_Wnd(book);
        },
        [](QDialog&) {
            Import_Excel* window = Import_Excel::defaultInstance();
            // Ticks the first and third rows, leaving the second clear so both states are seen. A
            // row without an item is skipped, so a shorter list still gives a picture.
            for (int row : {0, 2})
                if (QTableWidgetItem* item = window->ColList->item(row, 0))
                    item->setCheckState(Qt::Checked);
        });
}

int spreadsheetTableWindowScenario(SKTWindowController&, const QString& out) {
    sampleTable();
    return writeWindow(out, [] { SpreadsheetTableWindow::defaultInstance().Open_Wnd(); });
}

int usedDataViewerScenario(SKTWindowController& c, const QString& out) {
    sampleSeries();
    sampleTable();
    c.Designing_Mode_Select();
    // Two texts use different series and the third uses column 1, City, so both kinds of source
    // are in use. Tops at 14, 54 and 94 with a height of 34 leave gaps of 6.
    boundText(c, {16, 14, 250, 34}, 1, QStringLiteral("Guests"), -1);
    boundText(c, {16, 54, 250, 34}, 1, QStringLiteral("Seats"), -1);
    boundText(c, {16, 94, 250, 34}, 2, QString(), 1);
    // Called after all three texts are in the document, so that the check can take them into
    // account before the viewer opens.
    c.Check_Series_Or_Excel_Use_or_not();
    return writeWindow(out, [&c] { c.binding().Open_All_Used_Data_Box(); });
}

int seriesViewerScenario(SKTWindowController& c, const QString& out) {
    sampleSeries();
    return writeWindow(out, [&c] { c.binding().Open_Series_Value_Box(QStringLiteral("Guests")); });
}

int importWizardScenario(SKTWindowController&, const QString& out) {
    sampleSeries();
    Import_Wizard* wizard = Import_Wizard::defaultInstance();
    // Set on the shared wizard before Open_Wnd. The fields are filled later, in the callback, so
    // the opener cannot overwrite them.
    wizard->file_name_required = 1;
    wizard->file_name_Insert = 0;
    return writeWindow(out, [wizard] { wizard->Open_Wnd(); },
                       [wizard](QDialog&) {
                           wizard->Text_RD->click();
                           // Just text for the picture; this scenario does not create the file.
                           wizard->Text_path->setText(QStringLiteral("/home/user/Documents/guests.csv"));
                           wizard->Text_file_name->setText(QStringLiteral("Guests 2027"));
                       });
}

namespace {
// Shared by the two scenarios below. Both tick the first two rows and rename the second one's
// third cell to "Cities"; with `fill`, the fill option is chosen as well.
int spreadsheetToSeries(const QString& out, bool fill) {
    sampleSeries();
    const QString book = writeGuestWorkbook(sampleFolder());
    Import_Excel_DataSheet* window = Import_Excel_DataSheet::defaultInstance();
    return writeWindow(out, [&] { window->Open_excel_datasheet_Wnd(book); },
                       [window, fill](QDialog&) {
                           for (int row : {0, 1})
                               if (QTableWidgetItem* item = window->ColList->item(row, 0))
                                   item->setCheckState(Qt::Checked);
                           if (QTableWidgetItem* name = window->ColList->item(1, 2))
                               name->setText(QStringLiteral("Cities"));
                           if (!fill)
                               return;
                           window->Fill_col_RD->click();
                           // button(2) looks up the button by its id in the group, not by its
                           // position. The fill option is clicked first, then the kind of fill.
                           window->matrix_fill_type->button(2)->click();
                       });
}
} // namespace

int spreadsheetToSeriesScenario(SKTWindowController&, const QString& out) { return spreadsheetToSeries(out, false); }

int spreadsheetToSeriesFillScenario(SKTWindowController&, const QString& out) { return spreadsheetToSeries(out, true); }
