// The import wizard end to end through the real main window: Series ▸ Import Wizard… with a CSV
// file chosen by Browse, and the toolbar's Import Wizard with a workbook written as two series
// by the spreadsheet-to-series window. The new series are in the data-source chooser's list.
#include "BoundDesign.h"
#include "FormattedNumbersWorkbook.h"
#include "MainWindowFixture.h"
#include "TextSectionsWorkbook.h"
#include "support/FiringClock.h"
#include "support/FixedFileChooser.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/UnicodeText.h"

#include "canvas/MainWindowCanvasCommands.h"
#include "datasources/Import_Excel_DataSheet.h"
#include "datasources/Import_Wizard.h"
#include "mainwindow/SettingControls.h"
#include "progress/ProgressRunner.h"
#include "platform/FileChooser.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QStringList items(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

bool writeGuestBook(const QString& path) {
    const QString script = QStringLiteral(
        "import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\n"
        "ws.append(['Name', 'City'])\nws.append(['Ann', 'Oslo'])\nws.append(['Bob', 'Rome'])\nwb.save(sys.argv[1])\n");
    QProcess python;
    python.start(QStringLiteral(TAGWRIGHT_PYTHON), {QStringLiteral("-c"), script, path});
    return python.waitForFinished(60000) && python.exitCode() == 0;
}

// A workbook saved with the 1904 date system, as old Mac workbooks are: a date under a format of
// its own and under the built-in format 31, which East-Asian editions name by its id alone, and a
// code under formats that show text with a prefix or a unit, beside a number under the same code.
bool writeDatesAndTextCodesWorkbook(const QString& path) {
    const QString script = QStringLiteral(R"py(import datetime, re, sys, zipfile, openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904
path = sys.argv[1]
wb = openpyxl.Workbook()
wb.epoch = CALENDAR_MAC_1904
ws = wb.active
ws.append(['Packed', 'Issued', 'SKU', 'Weight', 'Tag', 'Count'])
ws.append([datetime.date(2023, 3, 15), datetime.date(2023, 3, 15), 'ab12', 'ab12', 'ab12', 7])
codes = ['yyyy-mm-dd', 'yyyy/mm/dd', '"SKU-"@', '@" kg"', '0;-0;0;"T:"@', '0;-0;0;"T:"@']
for column, code in enumerate(codes, 1):
    ws.cell(2, column).number_format = code
wb.save(path)
with zipfile.ZipFile(path) as z:
    parts = {name: z.read(name) for name in z.namelist()}
assert b'date1904="1"' in parts['xl/workbook.xml']
styles = parts['xl/styles.xml'].decode()
listed = re.search(r'<numFmt numFmtId="(\d+)" formatCode="yyyy/mm/dd"/>', styles)
styles = styles.replace(listed.group(0), '')
styles = re.sub(r'<numFmts count="\d+"', '<numFmts count="%d"' % styles.count('<numFmt '), styles)
styles, n = re.subn(r'(<xf[^>]*numFmtId=")%s"' % listed.group(1), r'\g<1>31"', styles)
assert n == 1
parts['xl/styles.xml'] = styles.encode()
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
    for name, data in parts.items():
        z.writestr(name, data)
)py");
    return runPython(script, path);
}

struct ImportWizardWindow : ::testing::Test {
    void SetUp() override {
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->applicationDidFinishLaunching();
        folder = std::make_unique<SeriesFolderGuard>();
        c->Designing_Mode_Select();
        tw::setFileChooser(chooser);
    }
    void TearDown() override {
        tw::setFileChooser(nullptr);
        folder.reset();
        w.reset();
        Barcode_Setting_Or_Designing_Mode = 0;
        save_flag_des_mode = save_flag_barcode_mode = false;
    }
    // The wizard's workbook road from the toolbar, every column of `book` ticked.
    void importEveryColumnOf(const QString& book) {
        Import_Wizard& wizard = *Import_Wizard::defaultInstance();
        Import_Excel_DataSheet& sheet = *Import_Excel_DataSheet::defaultInstance();
        runner->script = [&](QDialog& dialog) {
            if (&dialog == wizard.window.data()) {
                chooser->answers.push_back(book);
                wizard.Excel_btn->click();
            } else if (&dialog == sheet.window.data()) {
                for (int row = 0; row < sheet.ColList->rowCount(); ++row)
                    sheet.ColList->item(row, 0)->setCheckState(Qt::Checked);
                sheet.ok_btn->click();
            }
            EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
            return dialog.result();
        };
        w->find<QAction>("Import_Wzd_Toolbar_Item")->trigger();
    }
    // The wizard's text road from the menu: the text file at `path` becomes the series `series`.
    void importTextFile(const QString& path, const QString& series) {
        Import_Wizard& wizard = *Import_Wizard::defaultInstance();
        runner->script = [&](QDialog& dialog) {
            wizard.Text_RD->click();
            wizard.Text_file_name->setText(series);
            chooser->answers.push_back(path);
            wizard.Text_btn->click();
            EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
            return dialog.result();
        };
        w->find<QAction>("import_wizard_menu_item")->trigger();
    }

    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    std::unique_ptr<SeriesFolderGuard> folder;
    std::shared_ptr<QueuedChooser> chooser = std::make_shared<QueuedChooser>();
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    ScopedFiringClock clock;
};

} // namespace

TEST_F(ImportWizardWindow, SeriesFromACsvFileAndAWorkbook) {
    QTemporaryDir files;
    const QString csv = files.filePath(QStringLiteral("guests.csv"));
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Ann,Oslo\nBob,Rome\n");
    }
    const QString book = files.filePath(QStringLiteral("guests.xlsx"));
    ASSERT_TRUE(writeGuestBook(book));
    Import_Wizard& wizard = *Import_Wizard::defaultInstance();
    Import_Excel_DataSheet& sheet = *Import_Excel_DataSheet::defaultInstance();

    QStringList ran;
    runner->script = [&](QDialog& dialog) {
        ran << dialog.objectName();
        if (&dialog == wizard.window.data()) {
            if (ran.size() == 1) {
                wizard.Text_RD->click();
                wizard.Text_file_name->setText(QStringLiteral("Guests"));
                chooser->answers.push_back(csv);
                wizard.Text_btn->click(); // choosing starts the import
            } else {
                chooser->answers.push_back(book);
                wizard.Excel_btn->click();
            }
        } else if (&dialog == sheet.window.data()) {
            sheet.ColList->item(0, 0)->setCheckState(Qt::Checked);
            sheet.ColList->item(1, 0)->setCheckState(Qt::Checked);
            sheet.ok_btn->click();
        }
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        return dialog.result();
    };

    w->find<QAction>("import_wizard_menu_item")->trigger();
    ASSERT_EQ(ran, QStringList{QStringLiteral("Import_Wizard")});
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("Guests")), (QStringList{"Ann", "Oslo", "Bob", "Rome"}));

    w->find<QAction>("Import_Wzd_Toolbar_Item")->trigger();
    EXPECT_EQ(ran, (QStringList{"Import_Wizard", "Import_Wizard", "Import_Excel_DataSheet"}));
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("Name")), (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("City")), (QStringList{"Oslo", "Rome"}));
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));

    // A text drawn with the Text tool, "Series": the new series are listed.
    c->design.Text_Tool_btn->click();
    ASSERT_NE(c->canvasCommands()->Get_Selected_Graphic(), nullptr);
    c->settings().Data_source_type->setCurrentIndex(1);
    EXPECT_EQ(items(c->settings().Batch_Series), (QStringList{"<--Select-->", "City", "Guests", "Name"}));
}

// Asked for again while it is open (the toolbar's button after Series ▸ Import Wizard…, or an
// assistive client's action, which modality does not block), the wizard is not run inside its own
// run: it stays as the user left it, once.
TEST_F(ImportWizardWindow, OpenedAgainWhileItRunsKeepsWhatWasEnteredAndRunsOnce) {
    Import_Wizard& wizard = *Import_Wizard::defaultInstance();
    QStringList ran;
    QString pastedAfter;
    bool manualAfter = false;
    runner->script = [&](QDialog& dialog) {
        ran << dialog.objectName();
        if (ran.size() != 2)
            return 0; // the first opening is cancelled; a run inside the second answers at once
        wizard.Mnul_RD->click();
        wizard.ManualEdit->setPlainText(QStringLiteral("A\nB"));
        w->find<QAction>("Import_Wzd_Toolbar_Item")->trigger();
        pastedAfter = wizard.ManualEdit->toPlainText();
        manualAfter = wizard.Mnul_RD->isChecked();
        wizard.cancel_btn->click();
        return dialog.result();
    };
    w->find<QAction>("Import_Wzd_Toolbar_Item")->trigger();
    w->find<QAction>("import_wizard_menu_item")->trigger();
    EXPECT_EQ(ran, (QStringList{"Import_Wizard", "Import_Wizard"}));
    EXPECT_EQ(pastedAfter, QStringLiteral("A\nB"));
    EXPECT_TRUE(manualAfter);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
}

// Codes typed as numbers under a zero-padding format, and prices stored with 17 digits, become
// series values as the sheet shows them.
TEST_F(ImportWizardWindow, WorkbookNumbersBecomeSeriesAsTheSheetShowsThem) {
    QTemporaryDir files;
    const QString book = files.filePath(QStringLiteral("codes.xlsx"));
    ASSERT_TRUE(writeFormattedNumbersWorkbook(book));
    importEveryColumnOf(book);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
    for (int column = 0; column < kFormattedHeadings.size(); ++column) {
        QStringList values;
        for (const QStringList& row : kFormattedRowsShown)
            values << row[column];
        EXPECT_EQ(Read_Series(Data_Folder_Path, kFormattedHeadings[column]), values) << kFormattedHeadings[column];
    }
}

// Codes under a number section and a text section keep their padding, durations show their
// whole hours, the built-in time formats show as the sheet does, and typed Japanese text comes
// without the reading kept beside it.
TEST_F(ImportWizardWindow, TextSectionsDurationsAndReadingsBecomeSeriesAsTheSheetShowsThem) {
    QTemporaryDir files;
    const QString book = files.filePath(QStringLiteral("kept.xlsx"));
    ASSERT_TRUE(writeTextSectionsWorkbook(book));
    importEveryColumnOf(book);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
    for (int column = 0; column < kTextSectionsHeadings.size(); ++column)
        EXPECT_EQ(Read_Series(Data_Folder_Path, kTextSectionsHeadings[column]), QStringList{kTextSectionsRowShown[column]})
            << kTextSectionsHeadings[column];
}

// Codes from files as older programs write them: a text file ending each line in a carriage
// return alone, and a word processor's bulleted list. Each code is one value, without a word.
TEST_F(ImportWizardWindow, OldMacTextAndABulletedListGiveOneValueALine) {
    QTemporaryDir files;
    const QStringList codes{"4012345678901", "036000291452", "0012345678905", "5901234123457"};
    const struct {
        const char* file;
        QByteArray bytes;
    } cases[] = {
        {"mac.txt", "4012345678901\r036000291452\r0012345678905\r5901234123457\r"},
        {"list.rtf", R"({\rtf1\ansi{\fonttbl{\f0 Times;}{\f3\fcharset2 Symbol;}}\pard\ls1 )"
                     R"({\listtext\pard\plain\f3 \'b7\tab}4012345678901\par{\listtext\pard\plain\f3 \'b7\tab}036000291452\par)"
                     R"({\listtext\pard\plain\f3 \'b7\tab}0012345678905\par{\listtext\pard\plain\f3 \'b7\tab}5901234123457\par})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = files.filePath(QLatin1String(c.file));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const QString series = QFileInfo(path).completeBaseName();
        importTextFile(path, series);
        EXPECT_EQ(Read_Series(Data_Folder_Path, series), codes);
    }
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
}

// A spreadsheet's column saved as "Unicode text" (UTF-16 with its mark, CRLF line ends, cells quoted
// as those programs quote them), and the same in UTF-8 and UTF-16 big-endian: each cell is the
// value the spreadsheet shows, a line break in a cell becomes a space and the user is told, as
// the CSV road does; a quote that opens no whole quoted cell was typed and stays.
TEST_F(ImportWizardWindow, ASpreadsheetsUnicodeTextGivesTheCellsItShows) {
    QTemporaryDir files;
    const QString text = QStringLiteral("\"say \"\"hi\"\"\"\r\n\"two\nlines\"\r\n\"12\" long\r\n");
    for (const SavedAs as : {SavedAs::Utf16LittleEndian, SavedAs::Utf16BigEndian, SavedAs::Utf8}) {
        SCOPED_TRACE(Saved_As_Name(as));
        const QString series = QStringLiteral("Quoted%1").arg(int(as));
        const QString path = files.filePath(series + QStringLiteral(".txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Saved_Text(text, as));
        file.close();
        const qsizetype told = alerts->messages().size();
        importTextFile(path, series);
        EXPECT_EQ(Read_Series(Data_Folder_Path, series),
                  (QStringList{"say \"hi\"", "two lines", "\"12\" long"}));
        EXPECT_EQ(alerts->messages().mid(told),
                  QStringList{QStringLiteral("1 value held a line break, which became a space.")});
    }
}

// Dates of a workbook saved with the 1904 date system, a date under a built-in East-Asian format,
// and codes shown through their formats' text sections become series as the sheet shows them.
TEST_F(ImportWizardWindow, DatesOfThe1904SystemAndTextCodesBecomeSeriesAsTheSheetShowsThem) {
    QTemporaryDir files;
    const QString book = files.filePath(QStringLiteral("mac.xlsx"));
    ASSERT_TRUE(writeDatesAndTextCodesWorkbook(book));
    importEveryColumnOf(book);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
    const QStringList headings{"Packed", "Issued", "SKU", "Weight", "Tag", "Count"};
    const QStringList shown{"2023-03-15", "15-03-2023", "SKU-ab12", "ab12 kg", "T:ab12", "7"};
    for (int column = 0; column < headings.size(); ++column)
        EXPECT_EQ(Read_Series(Data_Folder_Path, headings[column]), QStringList{shown[column]})
            << headings[column];
}
