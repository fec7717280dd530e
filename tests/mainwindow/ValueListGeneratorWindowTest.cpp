// The value list's Create List button through the real main window in the barcode setting mode
// with batch on: the generator window acted on through its controls, writing At Start (over the
// chosen columns, adding rows once the list runs out) or At End, its messages, and Cancel.
#include "MainWindowFixture.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/TypedKeys.h"

#include "export/Generate_List_Barcode.h"
#include "export/ValueList.h"

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QTest>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}
inline void PrintTo(const BarcodeValueRow& r, std::ostream* os) {
    *os << '(' << r.value.toStdString() << ", " << r.header.toStdString() << ", " << r.footer.toStdString()
        << ", " << r.printQuantity.toStdString() << ')';
}

namespace {

using Row = BarcodeValueRow;
using Gen = Generate_List_Barcode;

struct ValueListGeneratorWindow : ::testing::Test {
    void SetUp() override {
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->applicationDidFinishLaunching();
        c->Barcode_Mode_Select();
        w->find<QCheckBox>("data_source_chkbox")->click();
    }
    void TearDown() override {
        w.reset();
        Barcode_Setting_Or_Designing_Mode = 0;
        save_flag_des_mode = save_flag_barcode_mode = false;
    }
    void setList(const QList<Row>& rows) {
        c->valueListPanel().setListData_barcode(rows);
        c->valueListPanel().Update_List_Count();
    }

    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
};

void sequence(Gen& g, const char* from, const char* to) {
    g.from_txt->setText(QLatin1String(from));
    g.to_txt->setText(QLatin1String(to));
}

void constant(Gen& g, const char* value, const char* count) {
    g.radioButton_Constant->click();
    g.value_txt->setText(QLatin1String(value));
    g.count_txt->setText(QLatin1String(count));
}

struct GeneratorCase {
    const char* name;
    QList<Row> before;
    std::function<void(Gen&)> fill; // mode and fields
    QList<QCheckBox * Gen::*> columns;
    bool atEnd;
    QList<Row> after;
};

} // namespace

TEST_F(ValueListGeneratorWindow, ValuesGoIntoTheChosenColumnsAtStartOrAtEnd) {
    const QList<Row> three{{"a", "h0", "f0", "2"}, {"b", "h1", "f1", "3"}, {"c", "h2", "f2", "4"}};
    const GeneratorCase cases[] = {
        {"over the first rows, then new rows",
         three,
         [](Gen& g) { sequence(g, "1", "5"); },
         {&Gen::chk_value},
         false,
         {{"1", "h0", "f0", "2"},
          {"2", "h1", "f1", "3"},
          {"3", "h2", "f2", "4"},
          {"4", "", "", "1"},
          {"5", "", "", "1"}}},
        {"after the last row",
         three,
         [](Gen& g) { sequence(g, "1", "5"); },
         {&Gen::chk_value},
         true,
         three + QList<Row>{{"1", "", "", "1"},
                            {"2", "", "", "1"},
                            {"3", "", "", "1"},
                            {"4", "", "", "1"},
                            {"5", "", "", "1"}}},
        {"a constant as the print quantity",
         {{"a", "h0", "f0", "2"}, {"b", "h1", "f1", "3"}},
         [](Gen& g) { constant(g, "7", "2"); },
         {&Gen::chk_pq},
         false,
         {{"a", "h0", "f0", "7"}, {"b", "h1", "f1", "7"}}},
        {"an empty list, padded, into two columns",
         {},
         [](Gen& g) {
             sequence(g, "8", "10");
             g.manage_digit_chk->click();
         },
         {&Gen::chk_value, &Gen::chk_footer},
         false,
         {{"08", "", "08", "1"}, {"09", "", "09", "1"}, {"10", "", "10", "1"}}},
    };
    Gen& g = *Gen::defaultInstance();
    for (const GeneratorCase& k : cases) {
        SCOPED_TRACE(k.name);
        setList(k.before);
        runner->script = [&](QDialog& dialog) {
            EXPECT_EQ(&dialog, g.window.data());
            k.fill(g);
            for (QCheckBox* Gen::*box : k.columns)
                (g.*box)->click();
            if (k.atEnd)
                g.radioButton_At_End->click();
            g.ok_btn->click();
            return dialog.result();
        };
        w->find<QPushButton>("create_list_btn")->click();
        EXPECT_EQ(c->valueList().rows(), k.after);
        EXPECT_EQ(c->barcode.dataText->text(), k.after.value(0).value);
    }
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(u'|');
}

TEST_F(ValueListGeneratorWindow, NoColumnOrCancelChangesNothing) {
    const QList<Row> before{{"a", "h0", "f0", "2"}, {"b", "h1", "f1", "3"}};
    setList(before);
    Gen& g = *Gen::defaultInstance();
    runner->script = [&](QDialog& dialog) {
        // Every box off and At Start on each time the window opens.
        for (QCheckBox* box : {g.chk_value, g.chk_header, g.chk_footer, g.chk_pq})
            EXPECT_FALSE(box->isChecked());
        EXPECT_TRUE(g.radioButton_At_Start->isChecked());
        sequence(g, "1", "3");
        g.ok_btn->click();
        EXPECT_EQ(dialog.result(), 0);
        g.chk_header->click();
        g.radioButton_At_End->click();
        g.cancel_btn->click();
        return dialog.result();
    };
    w->find<QPushButton>("create_list_btn")->click();
    EXPECT_EQ(alerts->messages(),
              QStringList{QStringLiteral("Please select at least one from 'Create List Option'.")});
    EXPECT_EQ(c->valueList().rows(), before);
    // Opened again: the boxes and At Start are back (checked inside the script).
    runner->script = [&](QDialog& dialog) {
        for (QCheckBox* box : {g.chk_value, g.chk_header, g.chk_footer, g.chk_pq})
            EXPECT_FALSE(box->isChecked());
        EXPECT_TRUE(g.radioButton_At_Start->isChecked());
        g.help_btn->click();
        g.cancel_btn->click();
        return dialog.result();
    };
    w->find<QPushButton>("create_list_btn")->click();
    EXPECT_EQ(c->valueList().rows(), before);
    ASSERT_EQ(alerts->shown().size(), 2u);
    EXPECT_TRUE(alerts->shown()[1].request.informativeText.contains(
        QStringLiteral("generate a series of barcodes having values from '0' to '200'")));
}

// Values made into print quantities go by the list's rule, on the C locale and on a German desktop:
// one that is no whole number of copies ("1.000") is named, nothing is written and the window stays
// open for the values to be changed; one over 1,000 is 1,000 and the user is told.
TEST_F(ValueListGeneratorWindow, QuantitiesMadeGoByTheListsRule) {
    const QList<Row> before{{"a", "h0", "f0", "2"}, {"b", "h1", "f1", "3"}};
    Gen& g = *Gen::defaultInstance();
    const QLocale saved;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(desktop.name().toStdString());
        QLocale::setDefault(desktop);
        setList(before);
        const qsizetype told = alerts->messages().size();
        int refusedCode = -1;
        QList<Row> whileOpen;
        runner->script = [&](QDialog& dialog) {
            constant(g, "1.000", "2");
            g.chk_pq->click();
            g.ok_btn->click();
            refusedCode = dialog.result();
            whileOpen = c->valueList().rows();
            g.radioButton_Sequntial->click();
            sequence(g, "999", "1001");
            g.ok_btn->click();
            return dialog.result();
        };
        w->find<QPushButton>("create_list_btn")->click();
        EXPECT_EQ(refusedCode, 0);
        EXPECT_EQ(whileOpen, before);
        EXPECT_EQ(c->valueList().rows(),
                  (QList<Row>{{"a", "h0", "f0", "999"}, {"b", "h1", "f1", "1000"}, {"", "", "", "1000"}}));
        EXPECT_EQ(
            alerts->messages().mid(told),
            (QStringList{
                "2 print quantities of the values to create are not whole numbers of copies from 1 up:\n"
                "\"1.000\"\n\"1.000\"\nChange the values and press OK again; the list is unchanged.",
                "A print quantity of the values to create is over 1,000, the most one row prints: it is "
                "1,000 in the list."}));
    }
    QLocale::setDefault(saved);
}

// A prefix pasted from a spreadsheet cell, with the line break it ends in, makes one value a row;
// a count typed as "2,5" (key by key, on the C locale and on a German desktop) is refused with its
// range when Enter ends the edit, and Enter goes no further: the list is as it was.
TEST_F(ValueListGeneratorWindow, APastedPrefixIsOneValueAndARefusedCountAddsNothing) {
    Gen& g = *Gen::defaultInstance();
    setList({});
    runner->script = [&](QDialog& dialog) {
        sequence(g, "1", "3");
        pasteInto(g.prefix_txt, QStringLiteral("P6-\r\n"));
        EXPECT_EQ(g.prefix_txt->text(), QStringLiteral("P6-"));
        g.chk_value->click();
        g.ok_btn->click();
        return dialog.result();
    };
    w->find<QPushButton>("create_list_btn")->click();
    EXPECT_EQ(c->valueList().rows(), (QList<Row>{{"P6-1", "", "", "1"}, {"P6-2", "", "", "1"}, {"P6-3", "", "", "1"}}));

    const QList<Row> before = c->valueList().rows();
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(desktop.name().toStdString());
        const QLocale saved;
        QLocale::setDefault(desktop);
        const qsizetype told = alerts->messages().size();
        runner->script = [&](QDialog& dialog) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            g.radioButton_Constant->click();
            g.value_txt->setText(QStringLiteral("v"));
            g.chk_value->click();
            g.count_txt->setFocus();
            g.count_txt->selectAll();
            QTest::keyClicks(g.count_txt, QStringLiteral("2,5"));
            QTest::keyClick(g.count_txt, Qt::Key_Return);
            EXPECT_EQ(g.count_txt->text(), QStringLiteral("1"));
            const int code = dialog.result();
            g.cancel_btn->click();
            dialog.hide();
            return code;
        };
        w->find<QPushButton>("create_list_btn")->click();
        QLocale::setDefault(saved);
        EXPECT_EQ(c->valueList().rows(), before);
        ASSERT_EQ(alerts->messages().size(), told + 1);
        EXPECT_EQ(alerts->messages().last(), QStringLiteral("Count must be a whole number between 1 and 10000."));
    }
}
