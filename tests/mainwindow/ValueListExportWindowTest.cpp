// The value list's Export button with the program's own save panel and its format accessory, and
// one pass through all four of the list's commands: Import, Create List, Spreadsheet, Export.
#include "ValueListWindowFixture.h"

#include "export/Generate_List_Barcode.h"
#include "export/Import_Excel_Barcode.h"
#include "export/Import_From_Txt_File.h"
#include "progress/ProgressRunner.h"
#include "platform/AccessoryViewController.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <utility>

namespace {

using Row = BarcodeValueRow;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The save panel acted on as a user would: the name typed, then the format row chosen, then
// Save. Answers what the name field and the filter showed after the choice; other windows (the
// success box) are closed.
struct SavePanelScript {
    SavePanelScript(QString folder, QString typed, int row)
        : folder(std::move(folder)), typed(std::move(typed)), row(row) {}
    QString folder;
    QString typed;
    int row;
    QString nameShown;
    QStringList filtersShown;
    int panels = 0;

    int operator()(QDialog& dialog) {
        auto* panel = qobject_cast<QFileDialog*>(&dialog);
        if (!panel)
            return 0;
        ++panels;
        auto* accessory = panel->findChild<QComboBox*>(QStringLiteral("ext_btn"));
        auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!accessory || !name) {
            ADD_FAILURE() << "the save panel has no format accessory or no name field";
            return 0;
        }
        EXPECT_EQ(accessory->currentIndex(), 0);
        name->setText(typed);
        accessory->setCurrentIndex(row);
        nameShown = name->text();
        filtersShown = panel->nameFilters();
        panel->selectFile(folder + QLatin1Char('/') + nameShown);
        dialog.accept();
        return int(QDialog::Accepted);
    }
};

// The workbook's rows as openpyxl reads them: "type:value" cells joined by "|", one row a line.
QString readWithOpenpyxl(const QString& path) {
    QProcess python;
    python.start(
        QStringLiteral(TAGWRIGHT_PYTHON),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import openpyxl, sys\nws = openpyxl.load_workbook(sys.argv[1]).active\n"
             "for row in ws.iter_rows(values_only=True):\n"
             "    print('|'.join(type(v).__name__ + ':' + ('' if v is None else str(v)) for v in row))\n"),
         path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

struct ValueListExportWindow : ValueListImportWindow {
    void useTheSavePanel() { tw::setFileChooser(tw::makeFileDialogChooser()); }
};

} // namespace

TEST_F(ValueListExportWindow, TheTxtRowTurnsATypedWorkbookNameIntoText) {
    c->valueListPanel().setListData_barcode({{"12", "H", "F", "2"}, {"Ø", "", "F", "1"}});
    useTheSavePanel();
    SavePanelScript panel{dir.path(), QStringLiteral("list.xlsx"), 1};
    runner->script = [&](QDialog& dialog) { return panel(dialog); };
    click("export_list_btn");
    EXPECT_EQ(panel.nameShown, QStringLiteral("list.txt"));
    EXPECT_EQ(panel.filtersShown, QStringList{QStringLiteral("(*.txt *.TXT)")});
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("list.txt"))),
              QByteArray("12\tH\tF\t2\n\xC3\x98\t\tF\t1\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("list.xlsx"))));
    // The accessory is the one the series wizard shares.
    EXPECT_EQ(c->valueListPanel().accessoryVC, &tw::AccessoryViewController::aVC());
    EXPECT_EQ(c->valueListPanel().accessoryVC->chosenRow, 1);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
}

TEST_F(ValueListExportWindow, TheXlsxRowWritesAWorkbookWithItsHeadingRow) {
    c->valueListPanel().setListData_barcode({{"12", "H", "F", "2"}, {"007", "", "Fü", "1"}});
    useTheSavePanel();
    SavePanelScript panel{dir.path(), QStringLiteral("list"), 0};
    runner->script = [&](QDialog& dialog) { return panel(dialog); };
    click("export_list_btn");
    ASSERT_EQ(panel.panels, 1);
    const QString book = dir.filePath(QStringLiteral("list.xlsx"));
    ASSERT_TRUE(QFile::exists(book)) << panel.nameShown;
    EXPECT_EQ(readWithOpenpyxl(book),
              QStringLiteral("str:Barcode Value|str:Barcode Header|str:Barcode Footer|str:Print Quantity\n"
                             "int:12|str:H|str:F|int:2\n"
                             "str:007|str:|str:Fü|int:1\n"));
    EXPECT_EQ(c->valueListPanel().accessoryVC->chosenRow, 0);
}

// Either format is written under a name as long as the file system allows; past that, the
// failure says the system's reason under the usual words.
TEST_F(ValueListExportWindow, ALongNameIsWrittenAndOneTooLongIsRefusedWithTheReason) {
    c->valueListPanel().setListData_barcode({{"12", "H", "F", "2"}});
    runner->script = [](QDialog&) { return 0; };
    const struct {
        const char* what;
        QString name;
        bool written;
    } cases[] = {
        {"text, 250 bytes", QString(246, QLatin1Char('T')) + QStringLiteral(".txt"), true},
        {"workbook, 250 bytes", QString(245, QLatin1Char('W')) + QStringLiteral(".xlsx"), true},
        {"text, 256 bytes", QString(252, QLatin1Char('T')) + QStringLiteral(".txt"), false},
        {"workbook, 256 bytes", QString(251, QLatin1Char('W')) + QStringLiteral(".xlsx"), false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const int shown = int(alerts->messages().size());
        chooser->answers.push_back(dir.filePath(t.name));
        click("export_list_btn");
        EXPECT_EQ(QFile::exists(dir.filePath(t.name)), t.written);
        EXPECT_EQ(alerts->messages().mid(shown),
                  t.written ? QStringList() : QStringList{QStringLiteral("Error in file accessing.\nFile name too long")});
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

// Import (a tab-separated file, At Start), Create List (two values At End), Spreadsheet (two
// columns over the headers and footers) and Export as text, each through its own window.
TEST_F(ValueListExportWindow, ImportCreateListSpreadsheetAndExportInOnePass) {
    chooser->answers.push_back(file("codes.txt", "A1\tHa\tFa\t2\nA2\tHb\tFb\t3\nA3\tHc\tFc\t1\n"));
    Import_From_Txt_File& options = *Import_From_Txt_File::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, options.window.data());
        for (QCheckBox* box : {options.chk_value, options.chk_header, options.chk_footer, options.chk_pq})
            box->click();
        options.radioButton_At_Start->click();
        options.ok_btn->click();
        return dialog.result();
    };
    click("import_list_btn");
    ASSERT_TRUE(Wait_For_Progress_Jobs(60000));

    Generate_List_Barcode& generator = *Generate_List_Barcode::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, generator.window.data());
        generator.radioButton_Sequntial->click();
        generator.prefix_txt->setText(QStringLiteral("N"));
        generator.from_txt->setText(QStringLiteral("1"));
        generator.to_txt->setText(QStringLiteral("2"));
        generator.chk_value->click();
        generator.radioButton_At_End->click();
        generator.ok_btn->click();
        return dialog.result();
    };
    click("create_list_btn");

    const QString book = dir.filePath(QStringLiteral("names.xlsx"));
    ASSERT_TRUE(runPython(QStringLiteral("import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\n"
                                         "ws.append(['Name', 'Place'])\nws.append(['Ann', 'Oslo'])\n"
                                         "ws.append(['Bo', 'Rome'])\nwb.save(sys.argv[1])\n"),
                          book));
    chooser->answers.push_back(book);
    Import_Excel_Barcode& sheet = *Import_Excel_Barcode::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, sheet.window.data());
        sheet.chk_header->click();
        sheet.header_ComboBox->setCurrentIndex(0);
        sheet.chk_footer->click();
        sheet.footer_ComboBox->setCurrentIndex(1);
        sheet.radioButton_At_Start->click();
        sheet.ok_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        return dialog.result();
    };
    click("excel_list_btn");

    const QList<Row> expected = {{"A1", "Ann", "Oslo", "2"},
                                 {"A2", "Bo", "Rome", "3"},
                                 {"A3", "Hc", "Fc", "1"},
                                 {"N1", "", "", "1"},
                                 {"N2", "", "", "1"}};
    EXPECT_EQ(c->valueList().rows(), expected);
    EXPECT_EQ(c->barcode.dataText->text(), QStringLiteral("A1"));

    useTheSavePanel();
    SavePanelScript panel{dir.path(), QStringLiteral("list.xlsx"), 1};
    runner->script = [&](QDialog& dialog) { return panel(dialog); };
    click("export_list_btn");
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("list.txt"))),
              QByteArray("A1\tAnn\tOslo\t2\nA2\tBo\tRome\t3\nA3\tHc\tFc\t1\nN1\t\t\t1\nN2\t\t\t1\n"));
    EXPECT_EQ(c->valueList().rows(), expected);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
}
