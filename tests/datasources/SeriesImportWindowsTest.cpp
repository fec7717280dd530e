// The import wizard and the spreadsheet-to-series window driven through their controls by the
// scripted modal runner, on files and workbooks made when the tests run.
#include "DatasourcesTestSupport.h"
#include "support/FiringClock.h"
#include "support/FixedFileChooser.h"
#include "support/ScriptedAlerts.h"
#include "support/TypedKeys.h"
#include "support/ScriptedModalRunner.h"

#include "datasources/BatchWizard.h"
#include "datasources/ImportWizardEntry.h"
#include "datasources/Import_Excel.h"
#include "datasources/Import_Excel_DataSheet.h"
#include "datasources/Import_Wizard.h"
#include "datasources/SeriesBound.h"
#include "datasources/SeriesStore.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "progress/ProgressRunner.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Both printers stand in the global namespace beside QString: GoogleTest finds them through their
// argument's type, and would not find them in the unnamed namespace below.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A job over a file at a series' bound reads tens of megabytes: its wait allows for a machine
// loaded several times over, and ends as soon as the job does.
constexpr int kJobAtTheBoundWaitMs = 240000;

QStringList list(std::initializer_list<const char*> values) {
    QStringList out;
    for (const char* v : values)
        out << QString::fromUtf8(v);
    return out;
}

// A failed open ends only this helper, and the calling test goes on. The file is closed when the
// helper returns, so its bytes are on disk before an import reads them.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void click(QDialog& dialog, const char* name) {
    QAbstractButton* button = dialog.findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// The workbooks are made once for all tests, while the two folders are new for each test. The
// wizard and the sheet window are shared instances that outlive a test, so what one test leaves in
// them can meet the next.
class SeriesImport : public ::testing::Test {
  protected:
    static QTemporaryDir* books;
    static void SetUpTestSuite() {
        books = new QTemporaryDir;
        QByteArray out;
        ASSERT_TRUE(dstest::runPython(QStringLiteral("make_series_workbooks.py"), {books->path()}, &out)) << out.data();
        ASSERT_TRUE(dstest::runPython(QStringLiteral("make_sheet_order_workbooks.py"), {books->path()}, &out)) << out.data();
        ASSERT_TRUE(dstest::runPython(QStringLiteral("make_maker_workbooks.py"), {books->path()}, &out)) << out.data();
        // The bytes start with the signature of a zip archive, which an .xlsx file is, but no
        // archive follows. The file therefore fails when it is opened as a workbook, not by its
        // name or first bytes.
        writeFile(books->filePath(QStringLiteral("corrupt.xlsx")), "PK\x03\x04 not really a workbook");
    }
    static void TearDownTestSuite() {
        delete books;
        books = nullptr;
    }
    static QString book(const char* name) { return books->filePath(QLatin1String(name)); }

    QTemporaryDir folder;
    QTemporaryDir files;
    // Taken while the fixture is built, before SetUp points the global at the test's own folder,
    // so TearDown can put the earlier value back.
    QString savedFolder = Data_Folder_Path;
    ScopedScriptedModalRunner runner;
    ScopedScriptedAlerts alerts;
    ScopedFiringClock clock;
    Import_Wizard& wizard = *Import_Wizard::defaultInstance();
    Import_Excel_DataSheet& sheet = *Import_Excel_DataSheet::defaultInstance();

    void SetUp() override {
        Data_Folder_Path = folder.path();
        // The series wizard is shared too: emptying its list makes sure that values found there
        // later were handed over by this test.
        BatchWizard::defaultInstance().setListData_value({});
    }
    void TearDown() override { Data_Folder_Path = savedFolder; }

    // Source files go to a folder apart from the series, so entries() shows only what an import
    // made or a test put there.
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = files.filePath(QLatin1String(name));
        writeFile(path, bytes);
        return path;
    }
    // Gives the raw bytes, so that line ends, encoding and the last line feed are compared as well
    // as the values.
    QByteArray seriesBytes(const QString& fileName) const {
        return dstest::readFile(QDir(folder.path()).filePath(fileName));
    }
    // Hidden files are listed so that a leftover with a leading dot would show. Directories are
    // not, and the names come sorted without regard to case, which lets tests compare the whole
    // list.
    QStringList entries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // Runs the wizard for `caller`: `act` works its controls, then any import started is waited
    // for; `onSheet` works the spreadsheet-to-series window when it opens.
    bool runWizard(ImportWizardCaller caller, const std::function<void(Import_Wizard&, QDialog&)>& act,
                   const std::function<void(Import_Excel_DataSheet&, QDialog&)>& onSheet = {}) {
        // One script serves both windows and tells them apart by address, because the sheet window
        // opens from inside the wizard while `act` is still at work. It refers to this call's
        // arguments, so each call sets it anew.
        runner->script = [&](QDialog& dialog) {
            if (&dialog == sheet.window.data()) {
                if (onSheet)
                    onSheet(sheet, dialog);
            } else if (&dialog == wizard.window.data()) {
                act(wizard, dialog);
            }
            // The result is read only after the wait, because a window's result depends on how its
            // import ended. An EXPECT is used since an ASSERT cannot return from a function that
            // gives a value.
            EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
            return dialog.result();
        };
        return Open_Import_Wizard_For(caller);
    }
    // Only starts the import. A test that does more in the same window must wait for the job
    // first; after the last step runWizard does the waiting.
    void textImport(const QString& path, const QString& name) {
        wizard.Text_RD->click();
        wizard.Text_path->setText(path);
        wizard.Text_file_name->setText(name);
        wizard.ok_btn->click();
    }
    // Each row of the list stands for one column of the sheet, counted from 0, so {0, 2} ticks the
    // first and third columns. The check box is in the list's column 0 and the series name in its
    // column 2.
    static void tick(Import_Excel_DataSheet& w, std::initializer_list<int> rows) {
        for (int row : rows)
            w.ColList->item(row, 0)->setCheckState(Qt::Checked);
    }
    // Makes each ticked column of a workbook's first sheet a series of its own (every column when
    // none is named).
    void eachColumn(const char* name, std::initializer_list<int> rows = {}) {
        // The wizard's result is dropped, so callers judge the import by the alerts and by the
        // files in the folder.
        runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
            w.Excel_path->setText(book(name));
            w.ok_btn->click();
        }, [&](Import_Excel_DataSheet& s, QDialog&) {
            if (rows.size() == 0)
                s.select_all_btn->click();
            else
                tick(s, rows);
            s.ok_btn->click();
        });
    }
};
QTemporaryDir* SeriesImport::books = nullptr;

// Fields are taken row by row, each as a value of its own: two CSV rows give three lines. The
// comma inside quotes stays in its value, CR LF becomes a single line feed, and the dot in
// "May.list" becomes an underscore in the file name.
TEST_F(SeriesImport, TextFileBecomesANamedSeries) {
    const QString csv = file("people.csv", "\"Smith, John\",Ann\r\nBob\r\n");
    EXPECT_TRUE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        // These hold before anything is clicked: the shared window opens on the workbook choice
        // with an empty name, whatever an earlier test left in it.
        EXPECT_EQ(w.Excel_RD->isChecked(), true);
        EXPECT_EQ(w.Text_file_name->text(), QString());
        textImport(csv, QStringLiteral("May.list"));
    }));
    EXPECT_EQ(seriesBytes(QStringLiteral("May_list.txt")), QByteArray("Smith, John\nAnn\nBob\n"));
    EXPECT_EQ(wizard.window->result(), 1);
    EXPECT_TRUE(alerts->messages().isEmpty());
}

// Three imports are refused one after another in the same open window, and only Cancel ends it,
// which is why the run as a whole gives false.
TEST_F(SeriesImport, RefusalsLeaveTheWizardOpenAndTheSeriesAsItWas) {
    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Kept"), list({"1", "2"})));
    const QByteArray kept = seriesBytes(QStringLiteral("Kept.txt"));
    QTemporaryDir noPictures;
    writeFile(QDir(noPictures.path()).filePath(QStringLiteral("a.txt")), "x");
    const QString values = file("values.txt", "new\n");
    // Answers are used up in the order the alerts appear, and each number is the index of the
    // button pressed.
    alerts->answer(0); // reserved name
    alerts->answer(0); // no pictures
    alerts->answer(1); // replace? No
    EXPECT_FALSE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        // The name is made of reserved characters alone, so nothing is left of it to name a file.
        textImport(values, QStringLiteral("/?%*|\"<>\\"));
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        w.Image_RD->click();
        w.Image_path->setText(noPictures.path());
        // This name is taken, yet no replace question comes: the folder without pictures is
        // reported first, so the queued No is still there for the next import.
        w.Image_file_name->setText(QStringLiteral("Kept"));
        w.ok_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        // The name differs from the stored series only in case. It must count as taken even where
        // the file system would allow both files.
        textImport(values, QStringLiteral("kept"));
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        // A result of 0 shows that no refusal accepted the window. It has to be read before Cancel
        // closes it.
        EXPECT_EQ(w.window->result(), 0);
        w.cancel_btn->click();
    }));
    EXPECT_EQ(alerts->messages(),
              (QStringList{QStringLiteral("Please enter valid series name."),
                           QStringLiteral("The selected folder does not contains any image with supported extension."),
                           QStringLiteral("Batch Processing Series already exists. Do you want to replace it?")}));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Kept.txt")});
    EXPECT_EQ(seriesBytes(QStringLiteral("Kept.txt")), kept);
}

TEST_F(SeriesImport, QuotesInsideACsvFieldStayInTheValue) {
    // Only a quote that opens a field quotes it: the comma after ab"c still ends that field.
    const QString csv = file("quotes.csv", "ab\"c,d\"e,f\r\nab\"c\"d,x\"\"y\r\n");
    EXPECT_TRUE(runWizard(ImportWizardCaller::MainWindow,
                          [&](Import_Wizard&, QDialog&) { textImport(csv, QStringLiteral("Quotes")); }));
    // The pair of quotes in x""y stays a pair, because two quotes stand for one only inside a
    // quoted field.
    EXPECT_EQ(seriesBytes(QStringLiteral("Quotes.txt")), QByteArray("ab\"c\nd\"e\nf\nab\"c\"d\nx\"\"y\n"));
}

// A series keeps one value to a line, so a path with a line break in it would be read back as two
// values. Such pictures are left out, but the others are still imported and the wizard succeeds.
TEST_F(SeriesImport, PicturesWithLineBreaksInTheirNamesAreSkippedAndCounted) {
    QTemporaryDir pictures;
    const QDir at(pictures.path());
    for (const char* name : {"a.png", "two\nlines.png", "carriage\rreturn.jpg"})
        writeFile(at.filePath(QString::fromUtf8(name)), "x");
    EXPECT_TRUE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        w.Image_RD->click();
        w.Image_path->setText(pictures.path());
        w.Image_file_name->setText(QStringLiteral("Shots"));
        w.ok_btn->click();
    }));
    EXPECT_EQ(seriesBytes(QStringLiteral("Shots.txt")), (at.filePath(QStringLiteral("a.png")) + QLatin1Char('\n')).toUtf8());
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("2 pictures were skipped: their names hold line breaks.")});
}

TEST_F(SeriesImport, FilesWithMoreValuesThanASeriesHoldsAreRefused) {
    // Two-byte lines, one more than a series may hold; and as many fields on one CSV line.
    QByteArray lines;
    // The loop includes the bound itself, so it makes exactly one line too many.
    for (qsizetype i = 0; i <= kMaxSeriesValues; ++i)
        lines += "a\n";
    QByteArray fields = lines;
    // With every line feed turned into a comma the file has a single line, so counting lines would
    // not find the excess; the fields have to be counted.
    fields.replace('\n', ',');
    const QString txt = file("lines.txt", lines);
    const QString csv = file("fields.csv", fields);
    EXPECT_FALSE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        textImport(txt, QStringLiteral("Lines"));
        // The first job must be over before the second import starts from the same window.
        EXPECT_TRUE(Wait_For_Progress_Jobs(kJobAtTheBoundWaitMs));
        textImport(csv, QStringLiteral("Fields"));
        EXPECT_TRUE(Wait_For_Progress_Jobs(kJobAtTheBoundWaitMs));
        EXPECT_EQ(w.window->result(), 0);
        w.cancel_btn->click();
    }));
    EXPECT_EQ(alerts->messages(), (QStringList{Import_Too_Large_Message(), Import_Too_Large_Message()}));
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(SeriesImport, ATextWhoseSeriesWouldBeOverTheBoundIsRefusedBeforeWriting) {
    // The euro sign is one byte in Windows-1252 and three in UTF-8: a third of the bound read as
    // one line of them makes a series a byte over it, line feed included.
    const QString euros = file("euros.txt", QByteArray(qsizetype(kMaxSeriesFileBytes / 3 + 1), '\x80'));
    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Euros"), list({"old"})));
    // Yes is queued so that a size check made too late would show: the question would be answered
    // and the old series replaced.
    alerts->answer(0); // replace: Yes, were it asked
    EXPECT_FALSE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        textImport(euros, QStringLiteral("Euros"));
        EXPECT_TRUE(Wait_For_Progress_Jobs(kJobAtTheBoundWaitMs));
        EXPECT_EQ(w.window->result(), 0);
        w.cancel_btn->click();
    }));
    // The size message stands alone, so the import was refused before the taken name was asked
    // about.
    EXPECT_EQ(alerts->messages(), QStringList{Import_Too_Large_Message()});
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Euros.txt")});
    EXPECT_EQ(seriesBytes(QStringLiteral("Euros.txt")), QByteArray("old\n"));
}

TEST_F(SeriesImport, RowsAddedToASeriesPastTheValueBoundAreRefused) {
    // The series starts one value below the bound. Two ticked columns of two rows add four, which
    // takes it three over.
    const QByteArray full = QByteArray("v\n").repeated(kMaxSeriesValues - 1);
    writeFile(QDir(folder.path()).filePath(QStringLiteral("Full.txt")), full);
    EXPECT_FALSE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        w.Excel_path->setText(book("pairs.xlsx"));
        w.ok_btn->click();
    }, [&](Import_Excel_DataSheet& s, QDialog&) {
        tick(s, {0, 2}); // four values
        s.Fill_col_RD->click();
        // Button 2 adds the cells to the series chosen in the combo box, whereas button 0 makes a
        // new series under a typed name.
        s.matrix_fill_type->button(2)->click();
        s.List_ComboBox->setCurrentText(QStringLiteral("Full"));
        s.ok_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(kJobAtTheBoundWaitMs));
        EXPECT_EQ(s.window->result(), 0);
        s.cancel_btn->click();
    }));
    EXPECT_EQ(alerts->messages(), QStringList{Import_Too_Large_Message()});
    // The bytes are the same as before, so not even the one row value that would still have fitted
    // was added.
    EXPECT_EQ(seriesBytes(QStringLiteral("Full.txt")), full);
}

TEST_F(SeriesImport, StoppedImportWritesNothing) {
    QByteArray many;
    // The job needs enough lines to be still at work when the stop is asked for just after the
    // click.
    for (int i = 0; i < 100000; ++i)
        many += "value " + QByteArray::number(i) + '\n';
    const QString path = file("many.txt", many);
    EXPECT_FALSE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        textImport(path, QStringLiteral("Many"));
        // Stop while the job runs; its end comes to the GUI thread, which is busy here.
        Stop_Processing_Now = 1;
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        EXPECT_EQ(w.window->result(), 0);
        w.cancel_btn->click();
    }));
    // The stop flag is global, so it is cleared here to keep it from reaching the jobs of later
    // tests.
    Stop_Processing_Now = 0;
    EXPECT_TRUE(entries().isEmpty());
}

// Opened for values, the wizard makes no series file: what is entered goes into the series
// wizard's list and the folder stays empty. A line of blanks alone is not a value, so three typed
// lines give two.
TEST_F(SeriesImport, ValueModeHandsValuesToTheSeriesWizard) {
    EXPECT_TRUE(runWizard(ImportWizardCaller::SeriesWizardValues, [&](Import_Wizard& w, QDialog&) {
        // No series is named in this mode, so the name field is hidden. isVisibleTo asks about the
        // field relative to its window and does not depend on the window being on screen.
        EXPECT_FALSE(w.Manual_file_name->isVisibleTo(w.window));
        w.Mnul_RD->click();
        w.ManualEdit->setPlainText(QStringLiteral("one\n   \ntwo"));
        w.ok_btn->click();
    }));
    EXPECT_EQ(BatchWizard::defaultInstance().ListData_value(), list({"one", "two"}));
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(SeriesImport, ModeDHandsTickedCellsRowByRow) {
    EXPECT_TRUE(runWizard(ImportWizardCaller::SeriesWizardValues, [&](Import_Wizard& w, QDialog&) {
        w.Excel_path->setText(book("pairs.xlsx"));
        // For this caller OK opens another window, Import_Excel, which the script of runWizard
        // does not know. The new script must be in place before the click that opens it.
        runner->script = [&](QDialog& dialog) {
            Import_Excel& values = *Import_Excel::defaultInstance();
            EXPECT_EQ(&dialog, values.window.data());
            values.ColList->item(0, 0)->setCheckState(Qt::Checked);
            values.ColList->item(2, 0)->setCheckState(Qt::Checked);
            values.ok_btn->click();
            EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
            return dialog.result();
        };
        w.ok_btn->click();
    }));
    // The order goes along the rows: both ticked cells of row 1, then both of row 2, not one
    // column after the other.
    EXPECT_EQ(BatchWizard::defaultInstance().ListData_value(), list({"a1", "c1", "a2", "c2"}));
}

// Both ticked columns are headed Codes and a series of that name exists already. Keep Both takes
// the next free number each time, so the first column becomes "Codes (1)", the second "Codes (2)",
// and the old series is untouched.
TEST_F(SeriesImport, EachColumnClashesAreAskedAndKeptApart) {
    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Codes"), list({"old"})));
    alerts->answer(0); // first Codes: Keep Both
    alerts->answer(0); // second Codes: Keep Both
    EXPECT_TRUE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        w.Excel_path->setText(book("pairs.xlsx"));
        w.ok_btn->click();
    }, [&](Import_Excel_DataSheet& s, QDialog&) {
        // The column of names is shown while each ticked column makes a series of its own, since
        // every one of them needs a name.
        EXPECT_FALSE(s.ColList->isColumnHidden(2));
        tick(s, {0, 2});
        s.ok_btn->click();
    }));
    EXPECT_EQ(seriesBytes(QStringLiteral("Codes.txt")), QByteArray("old\n"));
    // The numbered copies end in .TXT in capitals, and the test must ask for them so where file
    // names are case-sensitive.
    EXPECT_EQ(seriesBytes(QStringLiteral("Codes (1).TXT")), QByteArray("a1\na2\n"));
    EXPECT_EQ(seriesBytes(QStringLiteral("Codes (2).TXT")), QByteArray("c1\nc2\n"));
    // The list gives names without their ending and takes .TXT as well as .txt, so the numbered
    // series can be found and read like the others.
    EXPECT_EQ(Get_datasheet_File_Name_Array(folder.path()), list({"Codes (1)", "Codes (2)", "Codes"}));
    EXPECT_EQ(Read_Series(folder.path(), QStringLiteral("Codes (1)")), list({"a1", "a2"}));
    ASSERT_EQ(alerts->shown().size(), 2u);
    const tw::AlertRequest asked = alerts->shown().front().request;
    EXPECT_EQ(asked.message, QStringLiteral("File already exists\n\nCodes\n\nFile already exists in this location.\n\n"
                                            "Do you want to Keep or Replace it?"));
    EXPECT_EQ(asked.buttons, list({"Keep Both", "Replace", "Cancel"}));
    EXPECT_EQ(asked.checkBox.caption, QStringLiteral("Apply to All"));
}

// A heading wrapped in its cell, or holding a tab, names its series on one line: the file's name
// holds a blank where the cell broke.
TEST_F(SeriesImport, WrappedHeadingsNameTheirSeriesOnOneLine) {
    EXPECT_TRUE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        w.Excel_path->setText(book("wrapped.xlsx"));
        w.ok_btn->click();
    }, [&](Import_Excel_DataSheet& s, QDialog&) {
        tick(s, {0, 1, 2});
        s.ok_btn->click();
    }));
    // The list is in name order, not in the order of the ticked columns.
    EXPECT_EQ(entries(), list({"Code.txt", "Qty box.txt", "Unit price.txt"}));
    EXPECT_EQ(seriesBytes(QStringLiteral("Unit price.txt")), QByteArray("9.5\n"));
    EXPECT_EQ(seriesBytes(QStringLiteral("Qty box.txt")), QByteArray("12\n"));
    EXPECT_EQ(seriesBytes(QStringLiteral("Code.txt")), QByteArray("A1\n"));
}

// A name pasted with the line break a copied cell ends in, or with a tab inside, is the name the
// field shows: on one line.
TEST_F(SeriesImport, PastedSeriesNamesAreOneLine) {
    const QString csv = file("one.csv", "v\n");
    const struct {
        const char* pasted;
        const char* file;
    } cases[] = {{"Paste\t2", "Paste 2.txt"}, {"Codes\r\n", "Codes.txt"}, {"Unit\r\nprice", "Unit price.txt"}};
    // A line break at the end leaves no blank behind, and CR LF inside a name becomes one blank,
    // not two: "Unit\r\nprice" gives "Unit price".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
            w.Text_RD->click();
            w.Text_path->setText(csv);
            pasteInto(w.Text_file_name, QString::fromLatin1(c.pasted));
            // Checked before OK: the field already shows the cleaned name, so the file gets the
            // name the user sees.
            EXPECT_EQ(w.Text_file_name->text() + QStringLiteral(".txt"), QLatin1String(c.file));
            w.ok_btn->click();
        }));
        EXPECT_EQ(seriesBytes(QLatin1String(c.file)), QByteArray("v\n"));
    }
    EXPECT_EQ(entries().size(), 3);
}

// Columns 0 and 2 are both headed Codes. The first clash is answered with Cancel for all, so the
// third column is skipped without a question, while the second has a free name and is still
// written. The import then counts as done.
TEST_F(SeriesImport, CancelForAllSkipsLaterClashesOnly) {
    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Codes"), list({"old"})));
    alerts->answer(2, true); // Cancel, Apply to All
    EXPECT_TRUE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        w.Excel_path->setText(book("pairs.xlsx"));
        w.ok_btn->click();
    }, [&](Import_Excel_DataSheet& s, QDialog&) {
        tick(s, {0, 1, 2});
        // An edited name is cleaned of reserved characters.
        s.ColList->item(1, 2)->setText(QStringLiteral(" Mid.dle? "));
        s.ok_btn->click();
    }));
    const std::vector<ScriptedAlerts::Shown> shown = alerts->shown();
    // Only the clash question has three buttons, which keeps the later notice about the line break
    // out of the count.
    const auto clashes = std::count_if(shown.begin(), shown.end(),
                                       [](const ScriptedAlerts::Shown& s) { return s.request.buttons.size() == 3; });
    EXPECT_EQ(clashes, 1);
    EXPECT_EQ(seriesBytes(QStringLiteral("Codes.txt")), QByteArray("old\n"));
    // An empty cell is an empty line; a cell's line break becomes a space, and is told.
    EXPECT_EQ(seriesBytes(QStringLiteral("Mid_dle.txt")), QByteArray("\nb x\n"));
    // Just the old series and the edited one exist, so neither skipped column left a numbered
    // copy.
    EXPECT_EQ(entries().size(), 2);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("1 value held a line break, which became a space."));
}

TEST_F(SeriesImport, TwentyThousandRowsAreAllWritten) {
    EXPECT_TRUE(runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        w.Excel_path->setText(book("twenty.xlsx"));
        w.ok_btn->click();
    }, [&](Import_Excel_DataSheet& s, QDialog&) {
        tick(s, {0});
        s.ok_btn->click();
    }));
    const std::optional<QStringList> values = Read_Series(folder.path(), QStringLiteral("N"));
    // Read_Series may give no value at all, so this check must end the test before the list is
    // used.
    ASSERT_TRUE(values);
    EXPECT_EQ(values->size(), 20000);
    // The last value shows that the end of the sheet arrived too, not only the right number of
    // lines.
    EXPECT_EQ(values->last(), QStringLiteral("n20000"));
    EXPECT_TRUE(alerts->messages().isEmpty());
}

TEST_F(SeriesImport, FillWayOptions) {
    // Runs one import of columns 0 and 2 into a single series. `more` looks at the outcome after
    // the job has ended but while the window may still be open.
    const auto fill = [&](int option, const QString& name, const std::function<void()>& more = {}) {
        return runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
            w.Excel_path->setText(book("pairs.xlsx"));
            w.ok_btn->click();
        }, [&](Import_Excel_DataSheet& s, QDialog& dialog) {
            // The window is shared between the calls, so this also proves that reopening it puts
            // back the first choice after a fill that used option 2.
            EXPECT_TRUE(s.Each_col_RD->isChecked());
            EXPECT_EQ(s.fill_col_option, 0);
            tick(s, {0, 2});
            s.Fill_col_RD->click();
            // With one series for all ticked columns the names per column have no use, so they are
            // hidden.
            EXPECT_TRUE(s.ColList->isColumnHidden(2));
            s.matrix_fill_type->button(option)->click();
            if (option == 0)
                s.list_name->setText(name);
            else
                s.List_ComboBox->setCurrentText(name);
            s.ok_btn->click();
            if (more) {
                EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
                more();
                // A refused import leaves the window open, and Cancel is then needed to end it.
                // After a successful one it must not be clicked, or it would act on a finished
                // window.
                if (dialog.result() == 0)
                    s.cancel_btn->click();
            }
        });
    };
    EXPECT_TRUE(fill(0, QStringLiteral("Filled")));
    EXPECT_EQ(seriesBytes(QStringLiteral("Filled.txt")), QByteArray("a1\nc1\na2\nc2\n"));

    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Three"), list({"1", "2", "3"})));
    // This file has no line feed at its end. The added values must start on a new line, otherwise
    // "y" and "a1" would become the single value "ya1".
    writeFile(QDir(folder.path()).filePath(QStringLiteral("Open.txt")), "x\ny");
    EXPECT_TRUE(fill(2, QStringLiteral("Three")));
    EXPECT_TRUE(fill(2, QStringLiteral("Open")));
    EXPECT_EQ(seriesBytes(QStringLiteral("Three.txt")), QByteArray("1\n2\n3\na1\nc1\na2\nc2\n"));
    EXPECT_EQ(seriesBytes(QStringLiteral("Open.txt")), QByteArray("x\ny\na1\nc1\na2\nc2\n"));

    // A new series on a taken name, answered No: nothing written, the window still open.
    alerts->answer(1);
    // The name matches the series Three except for case, so the question comes up and the queued
    // No leaves the window open.
    fill(0, QStringLiteral("three"), [&] { EXPECT_EQ(sheet.window->result(), 0); });
    EXPECT_EQ(seriesBytes(QStringLiteral("Three.txt")), QByteArray("1\n2\n3\na1\nc1\na2\nc2\n"));
}

TEST_F(SeriesImport, CorruptWorkbookLeavesTheSeries) {
    ASSERT_TRUE(Write_Series(folder.path(), QStringLiteral("Codes"), list({"old"})));
    runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        w.Excel_path->setText(book("corrupt.xlsx"));
        w.ok_btn->click();
    }, [&](Import_Excel_DataSheet& s, QDialog&) {
        // OK is clicked although no column could be listed. The single alert expected below means
        // that this click brings no second message.
        s.ok_btn->click();
        s.cancel_btn->click();
    });
    // The reason the workbook could not be read, not that it has no column.
    ASSERT_EQ(alerts->messages().size(), 1);
    EXPECT_TRUE(alerts->messages().front().startsWith(QStringLiteral("The file is not a workbook that can be read: ")))
        << alerts->messages().front();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Codes.txt")});
    EXPECT_EQ(seriesBytes(QStringLiteral("Codes.txt")), QByteArray("old\n"));
}

// Each ticked column becomes a series of its own: a heading-less one under the name the list
// offers it by, a heading too long for a file name cut to what the series folder takes.
TEST_F(SeriesImport, EveryTickedColumnBecomesASeries) {
    // The column between the two is left out on purpose: the made-up name counts places in the
    // sheet, so the third column is "Untitled Column 3" even as the second one ticked.
    eachColumn("headingless.xlsx", {0, 2});
    ASSERT_EQ(sheet.ColList->rowCount(), 3);
    EXPECT_EQ(sheet.ColList->item(2, 2)->text(), QStringLiteral("Untitled Column 3"));
    EXPECT_EQ(entries(), (QStringList{"Code.txt", "Untitled Column 3.txt"}));
    EXPECT_EQ(seriesBytes(QStringLiteral("Untitled Column 3.txt")), QByteArray("c1\nc2\n"));

    eachColumn("long_heading.xlsx");
    // The limit covers the whole file name in bytes, so four are set aside for ".txt": a limit of
    // 255 leaves 251 letters. L takes one byte in UTF-8, so letters and bytes agree here.
    const QString cut = QString(File_Name_Byte_Limit(folder.path()) - 4, QLatin1Char('L')) + QStringLiteral(".txt");
    EXPECT_EQ(seriesBytes(cut), QByteArray("v1\nv2\n"));
    EXPECT_EQ(seriesBytes(QStringLiteral("Short.txt")), QByteArray("s1\ns2\n"));
    // The two series of the first import are still there beside the two new ones.
    EXPECT_EQ(entries().size(), 4);
}

// A column whose series cannot be written is named, and the series the import made before it are
// taken back; a sheet of headings alone, or with formulas whose results the file does not hold,
// says so and writes nothing.
TEST_F(SeriesImport, ASeriesNotMadeIsNamedAndNothingIsLeftHalfDone) {
    // A directory holds the name that the second series needs, so its file cannot be written.
    // entries() lists files only and does not count it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Short.txt")));
    eachColumn("long_heading.xlsx");
    ASSERT_FALSE(alerts->messages().isEmpty());
    EXPECT_TRUE(alerts->messages().last().startsWith(
        QStringLiteral("The column \u201cShort\u201d could not be written as the series \u201cShort\u201d: the import "
                       "stopped there, and the series it had made anew were removed.")))
        << alerts->messages().last();
    // The column with the long heading had already been written when the next one failed, so an
    // empty list shows that it was removed again.
    EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(','));

    const struct {
        const char* book;
        QString message;
    } refused[] = {
        {"heading_only.xlsx", QStringLiteral("There is no data in selected sheet.")},
        {"formulas.xlsx", QStringLiteral("The sheet \u201cSums\u201d has formulas whose results the file does not hold")},
        {"no_shared.xlsx", QStringLiteral("The file is not a workbook that can be read: its part xl/sharedStrings.xml "
                                          "is missing.")},
    };
    for (const auto& r : refused) {
        // Each round has its own alerts, so its count of one does not include those of earlier
        // rounds.
        ScopedScriptedAlerts seen;
        eachColumn(r.book);
        ASSERT_EQ(seen->messages().size(), 1) << r.book;
        EXPECT_TRUE(seen->messages().front().startsWith(r.message)) << seen->messages().front();
        EXPECT_TRUE(entries().isEmpty()) << r.book;
    }
    // All columns into one series: headings alone make no empty series either.
    ScopedScriptedAlerts seen;
    runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        w.Excel_path->setText(book("heading_only.xlsx"));
        w.ok_btn->click();
    }, [&](Import_Excel_DataSheet& s, QDialog&) {
        s.select_all_btn->click();
        s.Fill_col_RD->click();
        s.list_name->setText(QStringLiteral("All"));
        s.ok_btn->click();
    });
    ASSERT_EQ(seen->messages().size(), 1);
    EXPECT_TRUE(seen->messages().front().startsWith(QStringLiteral("There is no data in selected sheet.")));
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(SeriesImport, TheSheetPickedIsTheSheetMadeIntoASeries) {
    // Tab "First" lives in sheet3.xml and tab "Second" in sheet1.xml; each item reads its own tab.
    const QString tabs[] = {QStringLiteral("First"), QStringLiteral("Second")};
    for (int item = 0; item < 2; ++item) {
        runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
            w.Excel_path->setText(book("gap.xlsx"));
            w.ok_btn->click();
        }, [&](Import_Excel_DataSheet& s, QDialog&) {
            EXPECT_EQ(s.Sheet_ComboBox->count(), 2);
            // The sheet is picked before the tick, because the rows of the list belong to the
            // sheet that is shown.
            s.Sheet_ComboBox->setCurrentIndex(item);
            tick(s, {0});
            s.ok_btn->click();
        });
        // Heading and value both carry the tab's name: item 0 must give "First heading.txt"
        // holding "First value". Reading the sheets by file number would swap the two.
        const QString name = tabs[item] + QStringLiteral(" heading.txt");
        EXPECT_EQ(seriesBytes(name), (tabs[item] + QStringLiteral(" value\n")).toUtf8()) << item;
    }
    EXPECT_EQ(entries(), (QStringList{"First heading.txt", "Second heading.txt"}));
}

TEST_F(SeriesImport, ASheetThatCannotBeReadSaysWhyAndWritesNothing) {
    runWizard(ImportWizardCaller::MainWindow, [&](Import_Wizard& w, QDialog&) {
        w.Excel_path->setText(book("bomb.xlsx"));
        w.ok_btn->click();
    }, [&](Import_Excel_DataSheet& s, QDialog&) {
        // The second sheet is the one that cannot be read. The message names its part of the
        // workbook, and the OK click after it adds no further alert.
        s.Sheet_ComboBox->setCurrentIndex(1);
        s.ok_btn->click();
        s.cancel_btn->click();
    });
    ASSERT_EQ(alerts->messages().size(), 1);
    EXPECT_TRUE(alerts->messages().front().contains(QStringLiteral("xl/worksheets/sheet2.xml is larger than allowed")))
        << alerts->messages().front();
    EXPECT_TRUE(entries().isEmpty());
}

// Looks through both windows without opening them, down to the controls nested inside other
// widgets.
TEST_F(SeriesImport, EveryControlHasAnAccessibleName) {
    for (QDialog* dialog : {wizard.window.data(), sheet.window.data()}) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->accessibleName().isEmpty());
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            // qobject_cast gives null for a widget of another class, so labels and plain
            // containers are passed over and only controls a user works with need a name.
            const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                                   qobject_cast<QComboBox*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
                                   qobject_cast<QTableWidget*>(control);
            // Ours carry their field names; Qt's inner parts (a table's corner button) do not.
            if (isControl && !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
                EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName();
        }
    }
}

} // namespace
