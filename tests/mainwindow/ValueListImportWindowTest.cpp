// The value list's Import and Spreadsheet buttons through the real main window in the barcode
// setting mode with batch on: the options window and the spreadsheet window acted on through
// their controls, their messages, Cancel, and the names of their controls.
#include "FormattedNumbersWorkbook.h"
#include "TextSectionsWorkbook.h"
#include "ValueListWindowFixture.h"
#include "support/UnicodeText.h"

#include "export/Import_Excel_Barcode.h"
#include "export/Import_From_Txt_File.h"
#include "export/ValueListExport.h"
#include "progress/ProgressRunner.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

namespace {

using Row = BarcodeValueRow;
const QString E;

// A workbook of two sheets whose order differs from their part numbers: "Codes" is the second
// sheet of the workbook but its first worksheet part.
bool writeWorkbook(const QString& path) {
    const QString script = QStringLiteral(
        "import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\nws.title = 'Codes'\n"
        "ws.append(['Code', 'Name', 'Qty'])\nws.append(['A1', 'Apple', 3])\nws.append(['B2', 'Pear', 5])\n"
        "other = wb.create_sheet('Other', 0)\nother.append(['X'])\nother.append(['wrong'])\nwb.save(sys.argv[1])\n");
    return runPython(script, path);
}

} // namespace

TEST_F(ValueListImportWindow, ATabSeparatedFileThroughTheOptionsWindow) {
    Import_From_Txt_File& options = *Import_From_Txt_File::defaultInstance();
    chooser->answers.push_back(file("codes.txt", "v1\thh1\t\t4\nv2\thh2\tf2\t5\nv3\thh3\tf3\t6\n"));
    int runs = 0;
    runner->script = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, options.window.data());
        ++runs;
        // Nothing ticked: the message, the window stays open.
        options.ok_btn->click();
        EXPECT_EQ(alerts->messages().value(0), QStringLiteral("Please select at least one from 'Create List Option'."));
        EXPECT_EQ(dialog.result(), 0);
        for (QCheckBox* box : {options.chk_value, options.chk_header, options.chk_footer, options.chk_pq})
            box->click();
        options.ok_btn->click();
        return dialog.result();
    };
    click("import_list_btn");
    ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
    EXPECT_EQ(runs, 1);
    // At Start: two rows replaced (an empty third field keeps the row's footer), one added.
    EXPECT_EQ(c->valueList().rows(), (QList<Row>{{"v1", "hh1", "f0", "4"}, {"v2", "hh2", "f2", "5"},
                                                 {"v3", "hh3", "f3", "6"}}));
    EXPECT_EQ(c->barcode.dataText->text(), QStringLiteral("v1"));
}

// A text file ending its lines in a carriage return alone, as older Mac programs write, and a
// word processor's bulleted list: a row for each line, holding the line's text alone.
TEST_F(ValueListImportWindow, OldMacTextAndABulletedListGiveARowALine) {
    Import_From_Txt_File& options = *Import_From_Txt_File::defaultInstance();
    const QList<Row> rows{{"4012345678901", "h0", "f0", "2"}, {"036000291452", "h1", "f1", "3"},
                          {"0012345678905", E, E, "1"}};
    for (const QString& path :
         {file("mac.txt", "4012345678901\r036000291452\r0012345678905\r"),
          file("list.rtf", R"({\rtf1\ansi\pard\ls1 {\listtext\'b7\tab}4012345678901\par{\listtext\'b7\tab}036000291452)"
                           R"(\par{\listtext\'b7\tab}0012345678905\par})")}) {
        SCOPED_TRACE(path.toStdString());
        c->valueListPanel().setListData_barcode({{"old0", "h0", "f0", "2"}, {"old1", "h1", "f1", "3"}});
        chooser->answers.push_back(path);
        runner->script = [&](QDialog& dialog) {
            options.chk_value->click();
            options.ok_btn->click();
            return dialog.result();
        };
        click("import_list_btn");
        ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
        EXPECT_EQ(c->valueList().rows(), rows);
    }
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
}

// A spreadsheet's "Unicode text" (UTF-16 with its mark, CRLF line ends, tab-separated, cells quoted
// as those programs quote them), and the same in UTF-8 and UTF-16 big-endian: each cell fills its
// part as the spreadsheet shows it, a line break inside a cell kept as the row's text holds it.
TEST_F(ValueListImportWindow, ASpreadsheetsUnicodeTextFillsThePartsWithTheCellsItShows) {
    Import_From_Txt_File& options = *Import_From_Txt_File::defaultInstance();
    const QString text = QStringLiteral("\"say \"\"hi\"\"\"\t\"two\nlines\"\t3\r\nplain\t\"a\tb\"\t12\r\n");
    for (const SavedAs as : {SavedAs::Utf16LittleEndian, SavedAs::Utf16BigEndian, SavedAs::Utf8}) {
        SCOPED_TRACE(Saved_As_Name(as));
        c->valueListPanel().setListData_barcode({{"old0", "h0", "f0", "2"}, {"old1", "h1", "f1", "3"}});
        chooser->answers.push_back(file("sheet.txt", Saved_Text(text, as)));
        runner->script = [&](QDialog& dialog) {
            for (QCheckBox* box : {options.chk_value, options.chk_header, options.chk_pq})
                box->click();
            options.ok_btn->click();
            return dialog.result();
        };
        click("import_list_btn");
        ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
        EXPECT_EQ(c->valueList().rows(),
                  (QList<Row>{{"say \"hi\"", "two\nlines", "f0", "3"}, {"plain", "a\tb", "f1", "12"}}));
    }
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
}

// A print quantity of a text file is the number written, on the C locale and on a German desktop:
// digits grouped by a dot or a comma, a fraction and words are no count of copies, and the import
// names them and writes nothing; one over 1,000 is 1,000 and the user is told.
TEST_F(ValueListImportWindow, PrintQuantitiesOfATextFileAreTheNumbersWrittenOrRefused) {
    Import_From_Txt_File& options = *Import_From_Txt_File::defaultInstance();
    const QList<Row> before = c->valueList().rows();
    const auto importFile = [&](const char* name, const QByteArray& bytes) {
        chooser->answers.push_back(file(name, bytes));
        runner->script = [&](QDialog& dialog) {
            options.chk_value->click();
            options.chk_pq->click();
            options.ok_btn->click();
            return dialog.result();
        };
        click("import_list_btn");
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
    };
    const QLocale saved;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(desktop.name().toStdString());
        QLocale::setDefault(desktop);
        c->valueListPanel().setListData_barcode(before);
        const qsizetype told = alerts->messages().size();
        importFile("refused.txt", "A\t1.000\nB\t10.000\nC\t2000\nD\t1,500\nE\t2.5\nF\t12 copies\n");
        EXPECT_EQ(c->valueList().rows(), before);
        EXPECT_EQ(
            alerts->messages().mid(told),
            QStringList{QStringLiteral(
                "5 print quantities of the file are not whole numbers of copies from 1 up:\n\"1.000\" (value "
                "\"A\")\n\"10.000\" (value \"B\")\n\"1,500\" (value \"D\")\n\"2.5\" (value \"E\")\n\"12 "
                "copies\" "
                "(value \"F\")\nCorrect the file and import it again; the list is unchanged.")});
        importFile("taken.txt", "A\t2000\nB\t007\nC\t\n");
        EXPECT_EQ(c->valueList().rows(),
                  (QList<Row>{{"A", "h0", "f0", "1000"}, {"B", "h1", "f1", "007"}, {"C", E, E, "1"}}));
        EXPECT_EQ(alerts->messages().mid(told + 1),
                  QStringList{QStringLiteral(
                      "A print quantity of the file is over 1,000, the most one row prints: it is "
                      "1,000 in the list.")});
    }
    QLocale::setDefault(saved);
}

TEST_F(ValueListImportWindow, CancelAndAFileGivingNoRowChangeNothing) {
    Import_From_Txt_File& options = *Import_From_Txt_File::defaultInstance();
    const QList<Row> before = c->valueList().rows();
    chooser->answers.push_back(file("a.txt", "x\ny\n"));
    runner->script = [&](QDialog&) {
        options.chk_value->click();
        options.cancel_btn->click();
        return 0;
    };
    click("import_list_btn");
    ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
    EXPECT_EQ(c->valueList().rows(), before);
    // At End with a file of blanks only: no row, the message, no change.
    chooser->answers.push_back(file("b.txt", "   \n\n"));
    runner->script = [&](QDialog& dialog) {
        options.chk_value->click();
        options.radioButton_At_End->click();
        options.ok_btn->click();
        return dialog.result();
    };
    click("import_list_btn");
    ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
    EXPECT_EQ(c->valueList().rows(), before);
    EXPECT_EQ(alerts->messages(),
              QStringList{QStringLiteral("Either file is corrupted or selected file contains invalid characters.")});
}

TEST_F(ValueListImportWindow, TwoColumnsOfTheChosenSheet) {
    const QString book = dir.filePath(QStringLiteral("codes.xlsx"));
    ASSERT_TRUE(writeWorkbook(book));
    chooser->answers.push_back(book);
    Import_Excel_Barcode& sheet = *Import_Excel_Barcode::defaultInstance();
    QStringList messages;
    runner->script = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, sheet.window.data());
        // Listed by part, each with its tab's name.
        EXPECT_EQ(sheet.Sheet_ComboBox->itemText(0), QStringLiteral("sheet1"));
        EXPECT_EQ(sheet.Sheet_ComboBox->itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("Other"));
        sheet.Sheet_ComboBox->setCurrentIndex(1);
        EXPECT_EQ(sheet.value_ComboBox->itemText(1), QStringLiteral("Name"));
        EXPECT_FALSE(sheet.value_ComboBox->isEnabled());
        // The OK checks in order.
        sheet.ok_btn->click();
        sheet.chk_header->click();
        sheet.header_ComboBox->setCurrentIndex(-1);
        sheet.ok_btn->click();
        messages = alerts->messages();
        sheet.chk_value->click();
        sheet.header_ComboBox->setCurrentIndex(1);
        sheet.radioButton_At_End->click();
        sheet.ok_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        return dialog.result();
    };
    click("excel_list_btn");
    EXPECT_EQ(messages, (QStringList{"Please select at least one from 'Create List Option'.",
                                     "Please select column for 'Barcode Header' list."}));
    EXPECT_EQ(c->valueList().rows(), (QList<Row>{{"old0", "h0", "f0", "2"}, {"old1", "h1", "f1", "3"},
                                                 {"A1", "Apple", E, "1"}, {"B2", "Pear", E, "1"}}));
    EXPECT_EQ(c->barcode.dataText->text(), QStringLiteral("old0"));
}

// Codes typed as numbers under a zero-padding format, and prices stored with 17 digits, come
// into the list as the sheet shows them.
TEST_F(ValueListImportWindow, NumbersComeInAsTheSheetShowsThem) {
    const QString book = dir.filePath(QStringLiteral("codes.xlsx"));
    ASSERT_TRUE(writeFormattedNumbersWorkbook(book));
    chooser->answers.push_back(book);
    Import_Excel_Barcode& sheet = *Import_Excel_Barcode::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, sheet.window.data());
        sheet.chk_value->click();
        sheet.value_ComboBox->setCurrentIndex(0);
        sheet.chk_header->click();
        sheet.header_ComboBox->setCurrentIndex(2);
        sheet.radioButton_At_End->click();
        sheet.ok_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        return dialog.result();
    };
    click("excel_list_btn");
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
    EXPECT_EQ(c->valueList().rows(), (QList<Row>{{"old0", "h0", "f0", "2"}, {"old1", "h1", "f1", "3"},
                                                 {"0401234567879", "2.05", E, "1"},
                                                 {"0012345678905", "0.58", E, "1"}}));
}

// A code under a number section and a text section keeps its padding, and a city typed on a
// Japanese system comes without the reading kept beside it.
TEST_F(ValueListImportWindow, CodesKeptAsTextAndTypedJapaneseComeInAsTheSheetShowsThem) {
    const QString book = dir.filePath(QStringLiteral("kept.xlsx"));
    ASSERT_TRUE(writeTextSectionsWorkbook(book));
    chooser->answers.push_back(book);
    Import_Excel_Barcode& sheet = *Import_Excel_Barcode::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        sheet.chk_value->click();
        sheet.value_ComboBox->setCurrentIndex(0);
        sheet.chk_header->click();
        sheet.header_ComboBox->setCurrentIndex(int(kTextSectionsHeadings.indexOf(QStringLiteral("City"))));
        sheet.chk_footer->click();
        sheet.footer_ComboBox->setCurrentIndex(int(kTextSectionsHeadings.indexOf(QStringLiteral("Hours"))));
        sheet.radioButton_At_End->click();
        sheet.ok_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        return dialog.result();
    };
    click("excel_list_btn");
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
    EXPECT_EQ(c->valueList().rows().value(2), (Row{"0401234567879", QString::fromUtf8("東京"), "36:00", "1"}));
}

// Print quantities typed as numbers under the formats a sheet gives them: each row takes the
// number its cell holds, within the most a row prints, and the user is told of those cut to it.
// A cell that holds no whole number of copies is named, and the list stays as it was.
TEST_F(ValueListImportWindow, PrintQuantitiesAreTheNumbersTheirCellsHold) {
    const QString script = QStringLiteral(
        "import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\nws.append(['Code', 'Qty'])\n"
        "rows = [(sys.argv[2], 1200, '#,##0'), ('B', 3, '0.00'), ('C', 25, '#,##0'), ('D', 2500, '#,##0'),"
        " ('E', 7, '000')]\n"
        "for code, qty, fmt in rows:\n    ws.append([code, qty])\n    ws.cell(ws.max_row, 2).number_format = fmt\n"
        "if sys.argv[2] == 'bad':\n    ws.append(['F', 2.5])\n    ws.cell(ws.max_row, 2).number_format = '0.00'\n"
        "wb.save(sys.argv[1])\n");
    const auto importBook = [&](const char* first) {
        const QString book = dir.filePath(QLatin1String(first) + QStringLiteral(".xlsx"));
        ASSERT_TRUE(runPython(script, {book, QLatin1String(first)}));
        chooser->answers.push_back(book);
        Import_Excel_Barcode& sheet = *Import_Excel_Barcode::defaultInstance();
        runner->script = [&](QDialog& dialog) {
            sheet.chk_value->click();
            sheet.value_ComboBox->setCurrentIndex(0);
            sheet.chk_pq->click();
            sheet.pq_ComboBox->setCurrentIndex(1);
            sheet.ok_btn->click();
            EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
            return dialog.result();
        };
        click("excel_list_btn");
    };
    importBook("A");
    const QList<Row> imported{{"A", "h0", "f0", "1000"}, {"B", "h1", "f1", "3"}, {"C", E, E, "25"},
                              {"D", E, E, "1000"}, {"E", E, E, "7"}};
    EXPECT_EQ(c->valueList().rows(), imported);
    const QString cut = QStringLiteral("2 print quantities of the sheet are over 1,000, the most one row prints: "
                                       "they are 1,000 in the list.");
    EXPECT_EQ(alerts->messages(), QStringList{cut});
    importBook("bad");
    EXPECT_EQ(c->valueList().rows(), imported);
    EXPECT_EQ(alerts->messages(),
              (QStringList{cut, "A print quantity of the sheet is not a whole number of copies from 1 up:\n\"2.50\" "
                                "(value \"F\")\nCorrect the sheet and import it again; the list is unchanged."}));
}

TEST_F(ValueListImportWindow, ASheetThatCannotBeReadSaysWhyAndLeavesTheList) {
    // The workbook's second sheet is kept in a part whose header claims more than a reader takes.
    ASSERT_EQ(QProcess::execute(QStringLiteral(TAGWRIGHT_PYTHON),
                                {QStringLiteral(DATASOURCES_TEST_DIR "/make_sheet_order_workbooks.py"), dir.path()}),
              0);
    chooser->answers.push_back(dir.filePath(QStringLiteral("bomb.xlsx")));
    const QList<Row> before = c->valueList().rows();
    Import_Excel_Barcode& sheet = *Import_Excel_Barcode::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        EXPECT_EQ(sheet.Sheet_ComboBox->itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("Bomb"));
        sheet.Sheet_ComboBox->setCurrentIndex(1);
        sheet.chk_value->click();
        sheet.ok_btn->click();
        sheet.cancel_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        return dialog.result();
    };
    click("excel_list_btn");
    ASSERT_FALSE(alerts->messages().isEmpty());
    EXPECT_TRUE(alerts->messages().last().contains(QStringLiteral("xl/worksheets/sheet2.xml is larger than allowed")))
        << alerts->messages().last();
    EXPECT_EQ(c->valueList().rows(), before);
}

// A workbook part that names no sheet, or cannot be read, lists the worksheet parts by their
// numbers, and each item reads the part it names.
TEST_F(ValueListImportWindow, EachSheetItemReadsThePartItNames) {
    ASSERT_EQ(QProcess::execute(QStringLiteral(TAGWRIGHT_PYTHON),
                                {QStringLiteral(DATASOURCES_TEST_DIR "/make_sheet_order_workbooks.py"), dir.path()}),
              0);
    const struct {
        const char* book;
        QStringList items;
        int item;
        const char* value;
    } cases[] = {
        {"unnamed.xlsx", {"sheet2", "sheet5"}, 0, "Two value"},
        {"unnamed.xlsx", {"sheet2", "sheet5"}, 1, "Five value"},
        {"damaged_workbook.xlsx", {"sheet1", "sheet2"}, 0, "Second value"},
        {"damaged_workbook.xlsx", {"sheet1", "sheet2"}, 1, "First value"},
    };
    Import_Excel_Barcode& sheet = *Import_Excel_Barcode::defaultInstance();
    for (const auto& t : cases) {
        chooser->answers.push_back(dir.filePath(QLatin1String(t.book)));
        QStringList items;
        runner->script = [&](QDialog& dialog) {
            for (int i = 0; i < sheet.Sheet_ComboBox->count(); ++i)
                items << sheet.Sheet_ComboBox->itemText(i);
            sheet.Sheet_ComboBox->setCurrentIndex(t.item);
            sheet.chk_value->click();
            sheet.radioButton_At_End->click();
            sheet.ok_btn->click();
            EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
            return dialog.result();
        };
        click("excel_list_btn");
        EXPECT_EQ(items, t.items) << t.book;
        ASSERT_FALSE(c->valueList().rows().isEmpty());
        EXPECT_EQ(c->valueList().rows().last().value, QLatin1String(t.value)) << t.book << t.item;
    }
}

TEST_F(ValueListImportWindow, EveryControlOfBothWindowsHasAName) {
    for (QDialog* dialog :
         {Import_From_Txt_File::defaultInstance()->window.data(), Import_Excel_Barcode::defaultInstance()->window.data()})
        for (QWidget* control : dialog->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
                (qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control->parentWidget())))
                EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName();
    for (const char* name : {"import_list_btn", "excel_list_btn", "create_list_btn", "export_list_btn"})
        EXPECT_FALSE(w->find<QPushButton>(name)->accessibleName().isEmpty()) << name;
}

TEST_F(ValueListImportWindow, ExportAsTextThroughTheExportButton) {
    c->valueListPanel().setListData_barcode({{"V", "H", "F", "2"}, {"Ø1", E, "F", "1"}});
    QStringList ran;
    runner->script = [&](QDialog& dialog) {
        ran << dialog.objectName();
        return 0;
    };
    // Cancelling is silent.
    click("export_list_btn");
    EXPECT_TRUE(alerts->messages().isEmpty());
    // A name without an extension is written as text with ".txt" added; the success box follows.
    chooser->answers.push_back(dir.filePath(QStringLiteral("list")));
    click("export_list_btn");
    QFile written(dir.filePath(QStringLiteral("list.txt")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("V\tH\tF\t2\n\xC3\x98" "1\t\tF\t1\n"));
    EXPECT_EQ(ran.size(), 1);
    EXPECT_EQ(chooser->requests.back().accessoryChoices, (QStringList{"xlsx", "txt"}));
    // A target that cannot be written: the message with the system's reason, nothing else.
    chooser->answers.push_back(dir.filePath(QStringLiteral("list.txt/inner.txt")));
    click("export_list_btn");
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("Error in file accessing.\nNot a directory")});
    // An empty list asks for nothing.
    c->valueListPanel().setListData_barcode({});
    const size_t asked = chooser->requests.size();
    click("export_list_btn");
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("List is empty."));
    EXPECT_EQ(chooser->requests.size(), asked);
}

TEST_F(ValueListImportWindow, AnExportedWorkbookComesBackThroughTheSpreadsheetWindow) {
    const QList<Row> rows = {{"A-1", "Head", "Foot", "3"}, {"B 2", E, "x", "1"}, {"C3", "h", E, "12"}};
    const QString book = dir.filePath(QStringLiteral("list.xlsx"));
    ASSERT_TRUE(Write_Value_List(book, rows));
    c->valueListPanel().setListData_barcode({});
    chooser->answers.push_back(book);
    Import_Excel_Barcode& sheet = *Import_Excel_Barcode::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        QComboBox* boxes[] = {sheet.value_ComboBox, sheet.header_ComboBox, sheet.footer_ComboBox, sheet.pq_ComboBox};
        QCheckBox* ticks[] = {sheet.chk_value, sheet.chk_header, sheet.chk_footer, sheet.chk_pq};
        for (int k = 0; k < 4; ++k) {
            ticks[k]->click();
            boxes[k]->setCurrentIndex(k);
        }
        sheet.ok_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        return dialog.result();
    };
    click("excel_list_btn");
    EXPECT_EQ(c->valueList().rows(), rows);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
}

TEST_F(ValueListImportWindow, ASheetOverTheRowCapGivesTheNoticeAndItsFirstRows) {
    const QString book = dir.filePath(QStringLiteral("big.xlsx"));
    ASSERT_TRUE(runPython(QStringLiteral("import openpyxl, sys\nwb = openpyxl.Workbook()\nws = wb.active\nws.append(['Code'])\n"
                                         "for i in range(10001): ws.append(['c%d' % i])\nwb.save(sys.argv[1])\n"),
                          book));
    c->valueListPanel().setListData_barcode({});
    chooser->answers.push_back(book);
    Import_Excel_Barcode& sheet = *Import_Excel_Barcode::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        sheet.chk_value->click();
        sheet.ok_btn->click();
        EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
        return dialog.result();
    };
    click("excel_list_btn");
    // 10,002 rows: the notice, and 10,001 read with the heading among them.
    EXPECT_EQ(alerts->messages().size(), 1);
    ASSERT_EQ(c->valueList().size(), 10000);
    EXPECT_EQ(c->valueList().rows().back().value, QStringLiteral("c9999"));
}
