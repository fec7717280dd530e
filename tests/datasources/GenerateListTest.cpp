// The series generator window, driven through its controls: what it writes or hands to the
// series wizard, and what it refuses.
#include "WizardTestSupport.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/TypedKeys.h"

#include "datasources/BatchWizard.h"
#include "datasources/Generate_List.h"
#include "datasources/SeriesBound.h"
#include "datasources/SeriesGenerator.h"
#include "progress/ProgressRunner.h"
#include "platform/ControlStandIns.h"

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <random>

using namespace wiztest;

namespace {

struct Generator : ::testing::Test {
    SeriesFolder folder;
    ScopedScriptedModalRunner runner;
    ScopedScriptedAlerts alerts;
    Generate_List& g = Generate_List::defaultInstance();
    BatchWizard& wizard = BatchWizard::defaultInstance();
    QWidget* focusAfterOk = nullptr;

    void SetUp() override { wizard.setListData_value({}); }
    void TearDown() override { Set_Random_Source({}); }

    // Opens the generator with the flags, lets `fill` set its controls, presses OK and answers the
    // code the run ended with (0 while the window stays open).
    int run(int required, int insert, const std::function<void()>& fill) {
        g.file_name_required = required;
        g.file_name_Insert = insert;
        runner->script = [&](QDialog& dialog) {
            if (dialog.objectName() != QLatin1String("Generate_List"))
                return 0;
            fill();
            g.ok_btn->click();
            EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
            focusAfterOk = dialog.focusWidget();
            return dialog.result();
        };
        return g.Open_Wnd();
    }
    void sequence(const char* from, const char* to) {
        g.from_txt->setText(QString::fromLatin1(from));
        g.to_txt->setText(QString::fromLatin1(to));
    }
};

TEST_F(Generator, OpensWithTheNameFieldsAsTheFlagsSay) {
    run(1, 0, [&] {
        EXPECT_EQ(g.seq_file_name->text(), QStringLiteral("Untitled"));
        EXPECT_FALSE(g.seq_file_name->isHidden());
        EXPECT_TRUE(g.radioButton_Sequntial->isChecked());
        EXPECT_TRUE(g.from_txt->isEnabled());
        EXPECT_FALSE(g.value_txt->isEnabled());
        g.value_txt->setText(QStringLiteral("kept"));
        g.radioButton_Constant->click();
        EXPECT_TRUE(g.value_txt->isEnabled());
        EXPECT_FALSE(g.from_txt->isEnabled());
        EXPECT_FALSE(g.radioButton_Sequntial->isChecked());
        EXPECT_EQ(g.const_file_name->text(), QStringLiteral("Untitled"));
        g.radioButton_Sequntial->click();
        EXPECT_EQ(g.value_txt->text(), QStringLiteral("kept"));
        g.cancel_btn->click();
    });
    run(0, 1, [&] {
        EXPECT_TRUE(g.seq_file_name->isHidden());
        EXPECT_TRUE(g.rndm_file_name->isHidden());
        EXPECT_TRUE(g.value_txt->text().isEmpty()); // every opening starts afresh
    });
}

TEST_F(Generator, SequencesAreWrittenAsANewSeries) {
    ASSERT_EQ(run(1, 0, [&] {
                  g.seq_file_name->setText(QStringLiteral("Codes"));
                  g.prefix_txt->setText(QStringLiteral("A"));
                  g.suffix_txt->setText(QStringLiteral("B"));
                  sequence("1", "10");
              }),
              1);
    EXPECT_EQ(folder.read("Codes.txt"), QByteArray("A1B\nA2B\nA3B\nA4B\nA5B\nA6B\nA7B\nA8B\nA9B\nA10B\n"));

    ASSERT_EQ(run(1, 0, [&] {
                  g.seq_file_name->setText(QStringLiteral("Zeros"));
                  sequence("0", "200");
                  g.manage_digit_chk->setChecked(true);
              }),
              1);
    const QList<QByteArray> lines = folder.read("Zeros.txt").split('\n');
    ASSERT_EQ(lines.size(), 202); // 201 values and the final line feed
    EXPECT_EQ(lines.at(0), "000");
    EXPECT_EQ(lines.at(11), "011");
    EXPECT_EQ(lines.at(200), "200");

    ASSERT_EQ(run(1, 0, [&] {
                  g.seq_file_name->setText(QStringLiteral("Signed"));
                  sequence("-9", "0");
                  g.manage_digit_chk->setChecked(true);
              }),
              1);
    EXPECT_TRUE(folder.read("Signed.txt").startsWith("-09\n-08\n"));
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|'));
}

TEST_F(Generator, RefusalsKeepTheWindowOpenWithTheFocusOnTheField) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "5", "Please enter valid 'From' value.", "from_txt"},
        {"1", "", "Please enter valid 'To' value.", "to_txt"},
        {"5", "5", "'From' value must be smaller than 'To' value.", "from_txt"},
        {"7", "3", "'From' value must be smaller than 'To' value.", "from_txt"},
        {"1", "1000001", "Please enter valid 'To' value.", "to_txt"},
        {"-2000000000", "2000000000", "Please enter valid 'To' value.", "to_txt"},
        // Beyond the counts a series holds: refused as typed, not cut to the largest.
        {"2147483000", "99999999999", "To must be a whole number between -2147483648 and 2147483647.",
         "to_txt"},
    };
    for (const Case& c : cases) {
        ScopedScriptedAlerts seen;
        EXPECT_EQ(run(1, 0, [&] { sequence(c.from, c.to); }), 0) << c.from << " " << c.to;
        EXPECT_EQ(seen->messages(), QStringList{QString::fromLatin1(c.message)});
        ASSERT_TRUE(focusAfterOk);
        EXPECT_EQ(focusAfterOk->objectName(), QLatin1String(c.focus));
    }
    EXPECT_TRUE(folder.entries().isEmpty());
}

TEST_F(Generator, CountsBelowOneAndEmptyFieldsAreRefused) {
    ScopedScriptedAlerts seen;
    // A minus typed in front of the digits makes a negative count.
    EXPECT_EQ(run(1, 0, [&] {
                  g.radioButton_Constant->click();
                  g.value_txt->setText(QStringLiteral("X"));
                  g.count_txt->setText(QStringLiteral("3"));
                  g.count_txt->setCursorPosition(0);
                  g.count_txt->insert(QStringLiteral("-"));
              }),
              0);
    EXPECT_EQ(focusAfterOk, g.count_txt);
    EXPECT_EQ(run(1, 0, [&] { g.radioButton_Constant->click(); }), 0);
    EXPECT_EQ(run(1, 0, [&] {
                  g.radioButton_Random->click();
                  g.rand_count_txt->setText(QStringLiteral("-4"));
              }),
              0);
    EXPECT_EQ(seen->messages(), (QStringList{"Please enter valid 'Count' value.", "Please enter valid 'Value'.",
                                             "Please enter valid 'Count' value."}));
    EXPECT_TRUE(folder.entries().isEmpty());
}

// The counting fields, typed into key by key: a count in the stepper's range reaches the stepper
// when the edit ends; any other text is refused with the range, and the field shows the stepper's
// count again, the count the series is made with.
TEST_F(Generator, CountingFieldsRefuseWhatTheirSteppersCannotHold) {
    run(1, 0, [&] {
        const std::pair<QLineEdit*, tw::Stepper*> pairs[] = {{g.count_txt, g.count_stepper},
                                                             {g.rand_length_txt, g.rand_length_stepper},
                                                             {g.rand_count_txt, g.rand_count_stepper}};
        QStringList bad = numberFieldBadTexts();
        bad << QStringLiteral("0") << QStringLiteral("2.5");
        for (const auto& [field, stepper] : pairs) {
            typeKeysAndTab(field, QStringLiteral("7"));
            EXPECT_EQ(stepper->value(), 7);
            for (const QString& typed : bad) {
                SCOPED_TRACE(
                    qPrintable(field->objectName() + QStringLiteral(" <- '") + typed + QLatin1Char('\'')));
                const qsizetype told = alerts->messages().size();
                typeKeysAndTab(field, typed);
                EXPECT_EQ(field->text(), QStringLiteral("7"));
                EXPECT_EQ(stepper->value(), 7);
                EXPECT_EQ(alerts->messages().size(), told + 1);
                EXPECT_EQ(alerts->messages().value(told),
                          QStringLiteral("%1 must be a whole number between 1 and %2.")
                              .arg(field->accessibleName())
                              .arg(stepper->maximum()));
            }
        }
        g.rand_count_stepper->setValue(42);
        EXPECT_EQ(g.rand_count_txt->text(), QStringLiteral("42"));
        // No keystroke is dropped as it is typed: "12" and an "x" is not read as 12 (the refusal
        // comes when the edit ends).
        g.from_txt->setText(QStringLiteral("12"));
        g.from_txt->setCursorPosition(2);
        g.from_txt->insert(QStringLiteral("x"));
        EXPECT_EQ(g.from_txt->text(), QStringLiteral("12x"));
        g.cancel_btn->click();
    });
}

// What a paste from a spreadsheet brings into a value field (the line break a copied cell ends in,
// "\r\n" from Windows programs, a tab between two cells) stays inside the one value, as the field
// shows it: the series holds one line per value.
TEST_F(Generator, PastedLineBreaksStayInsideOneValue) {
    std::mt19937 engine(3);
    Set_Random_Source([&] { return uint32_t(engine()); });
    const struct {
        const char* field;
        const char* pasted;
        const char* shown;
        const char* lines; // the series' values, "#" for a random digit
    } cases[] = {
        {"prefix_txt", "P6-\n", "P6-", "P6-1|P6-2|P6-3"},
        {"prefix_txt", "P6-\r\n", "P6-", "P6-1|P6-2|P6-3"},
        {"suffix_txt", "x\r\ny", "x y", "1x y|2x y|3x y"},
        {"suffix_txt", "\t-A", "-A", "1-A|2-A|3-A"},
        {"value_txt", "Lot\r\n7\r\n", "Lot 7", "Lot 7|Lot 7"},
        {"value_txt", "a\tb", "a b", "a b|a b"},
        {"rand_prefix_txt", "R\r\n", "R", "R#|R#"},
        {"rand_suffix_txt", "\r\nS\tT", "S T", "#S T|#S T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.pasted);
        ASSERT_EQ(run(1, 0, [&] {
                      auto* field = g.window->findChild<QLineEdit*>(QLatin1String(c.field));
                      if (field == g.value_txt)
                          g.radioButton_Constant->click();
                      else if (field == g.rand_prefix_txt || field == g.rand_suffix_txt)
                          g.radioButton_Random->click();
                      for (QLineEdit* name : {g.seq_file_name, g.const_file_name, g.rndm_file_name})
                          name->setText(QStringLiteral("Pasted"));
                      sequence("1", "3");
                      g.count_stepper->setValue(2);
                      g.rand_count_stepper->setValue(2);
                      pasteInto(field, QString::fromLatin1(c.pasted));
                      EXPECT_EQ(field->text(), QLatin1String(c.shown));
                  }),
                  1);
        const QStringList written = QString::fromUtf8(folder.read("Pasted.txt")).split(QLatin1Char('\n'));
        const QStringList expected = QString::fromLatin1(c.lines).split(QLatin1Char('|'));
        ASSERT_EQ(written.size(), expected.size() + 1) << written.join(QLatin1Char('|')).toStdString();
        for (qsizetype k = 0; k < expected.size(); ++k) {
            QStringList pieces = expected.at(k).split(QLatin1Char('#'));
            for (QString& piece : pieces)
                piece = QRegularExpression::escape(piece);
            const QString pattern = pieces.join(QStringLiteral("[0-9]"));
            EXPECT_TRUE(QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(written.at(k)).hasMatch())
                << written.at(k).toStdString();
        }
        EXPECT_TRUE(written.last().isEmpty());
    }
}

// Numbers typed key by key into the counting fields, the edit ended by Tab or Enter, on the C
// locale and on a German and a French desktop: a number a field cannot take is refused with its
// range, never read as another ("2,5" is not 25, "1e2" is not 12, "10.000" is neither ten nor ten
// thousand). A count refused goes back to its stepper's;
// a From or To stays for the user to mend; Enter on a refused number presses no OK.
TEST_F(Generator, TypedNumbersAreTakenAsTypedOrRefused) {
    const struct {
        const char* field;
        const char* keys;
        Qt::Key end;
        const char* shown;
        const char* said; // after the field's caption; empty when the number is taken
    } cases[] = {
        {"count_txt", "2,5", Qt::Key_Tab, "1", "must be a whole number between 1 and 10000."},
        {"count_txt", "2,5", Qt::Key_Return, "1", "must be a whole number between 1 and 10000."},
        {"rand_count_txt", "1,000", Qt::Key_Return, "1",
         "must be a whole number between 1 and 10000. Type its digits alone, with no dot or comma between "
         "them."},
        {"count_txt", "1.000", Qt::Key_Return, "1",
         "must be a whole number between 1 and 10000. Type its digits alone, with no dot or comma between "
         "them."},
        {"count_txt", "10.000", Qt::Key_Tab, "1",
         "must be a whole number between 1 and 10000. Type its digits alone, with no dot or comma between "
         "them."},
        {"rand_length_txt", "2.5", Qt::Key_Tab, "1", "must be a whole number between 1 and 9."},
        {"count_txt", "12", Qt::Key_Return, "12", ""},
        {"from_txt", "2,5", Qt::Key_Tab, "2,5", "must be a whole number between -2147483648 and 2147483647."},
        {"to_txt", "1e2x", Qt::Key_Return, "1e2x",
         "must be a whole number between -2147483648 and 2147483647."},
        {"to_txt", "10.000", Qt::Key_Return, "10.000",
         "must be a whole number between -2147483648 and 2147483647. Type its digits alone, with no dot or "
         "comma "
         "between them."},
    };
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                   QLocale(QLocale::French, QLocale::France)}) {
        const QLocale saved;
        QLocale::setDefault(desktop);
        for (const auto& c : cases) {
            SCOPED_TRACE(desktop.name().toStdString() + " " + c.field + " <- " + c.keys);
            const qsizetype told = alerts->messages().size();
            g.file_name_required = 1;
            g.file_name_Insert = 0;
            runner->script = [&](QDialog& dialog) {
                dialog.show();
                QApplication::setActiveWindow(&dialog);
                auto* field = dialog.findChild<QLineEdit*>(QLatin1String(c.field));
                if (field == g.count_txt)
                    g.radioButton_Constant->click();
                else if (field == g.rand_count_txt || field == g.rand_length_txt)
                    g.radioButton_Random->click();
                g.value_txt->setText(QStringLiteral("v"));
                sequence("1", "3");
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, QString::fromLatin1(c.keys));
                QTest::keyClick(field, c.end);
                EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
                EXPECT_EQ(field->text(), QLatin1String(c.shown));
                const int code = dialog.result();
                if (code == 0)
                    g.cancel_btn->click();
                dialog.hide();
                return code;
            };
            const int code = g.Open_Wnd();
            const bool taken = *c.said == 0;
            // Enter on a number taken presses OK; on one refused it stops at the field.
            EXPECT_EQ(code, taken && c.end == Qt::Key_Return ? 1 : 0);
            EXPECT_EQ(folder.entries().isEmpty(), !(taken && c.end == Qt::Key_Return));
            ASSERT_EQ(alerts->messages().size(), told + (taken ? 0 : 1)) << alerts->messages().join('|').toStdString();
            if (!taken)
                EXPECT_TRUE(alerts->messages().last().endsWith(QLatin1String(c.said))) << alerts->messages().last().toStdString();
            for (const QString& entry : folder.entries())
                QFile::remove(folder.file(entry));
        }
        QLocale::setDefault(saved);
    }
}

// Keys typed into a field's stepper (its number is hidden) are not read by the stepper's own
// rule, which drops the keystrokes it refuses: the count stays as it was; Up still steps it.
TEST_F(Generator, KeysTypedIntoAStepperAreNotReadAsAnotherNumber) {
    run(1, 0, [&] {
        g.window->show();
        QApplication::setActiveWindow(g.window);
        g.radioButton_Constant->click();
        g.count_stepper->setFocus();
        QTest::keyClick(g.count_stepper, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(g.count_stepper, QStringLiteral("2,5"));
        EXPECT_EQ(g.count_stepper->value(), 1);
        EXPECT_EQ(g.count_txt->text(), QStringLiteral("1"));
        QTest::keyClick(g.count_stepper, Qt::Key_Up);
        EXPECT_EQ(g.count_txt->text(), QStringLiteral("2"));
        g.cancel_btn->click();
        g.window->hide();
    });
}

// A From or To written with an exponent is the number it is: "1e2" counts from a hundred.
TEST_F(Generator, AnExponentIsTheNumberItWrites) {
    ASSERT_EQ(run(1, 0, [&] {
                  g.seq_file_name->setText(QStringLiteral("Hundred"));
                  g.from_txt->setFocus();
                  QTest::keyClicks(g.from_txt, QStringLiteral("1e2"));
                  QTest::keyClicks(g.to_txt, QStringLiteral("102"));
              }),
              1);
    EXPECT_EQ(folder.read("Hundred.txt"), QByteArray("100\n101\n102\n"));
}

// A series name pasted with a tab or a line break inside is filed as the field shows it, with a
// blank there; the line break a copied cell ends in is trimmed.
TEST_F(Generator, PastedSeriesNamesAreOneLine) {
    const struct {
        const char* pasted;
        const char* file;
    } cases[] = {{"Paste\t2", "Paste 2.txt"}, {"Codes\r\n", "Codes.txt"}, {"Unit\nprice", "Unit price.txt"}};
    for (const auto& c : cases) {
        ASSERT_EQ(run(1, 0, [&] {
                      pasteInto(g.seq_file_name, QString::fromLatin1(c.pasted));
                      EXPECT_EQ(g.seq_file_name->text() + QStringLiteral(".txt"), QLatin1String(c.file));
                      sequence("1", "2");
                  }),
                  1)
            << c.file;
        EXPECT_EQ(folder.read(QLatin1String(c.file)), QByteArray("1\n2\n"));
    }
    EXPECT_EQ(folder.entries().size(), 3);
}

TEST_F(Generator, RandomValuesComeFromTheSeededSource) {
    std::mt19937 engine(11);
    Set_Random_Source([&] { return uint32_t(engine()); });
    ASSERT_EQ(run(1, 0, [&] {
                  g.radioButton_Random->click();
                  g.rndm_file_name->setText(QStringLiteral("Lucky"));
                  g.rand_length_txt->setText(QStringLiteral("3"));
                  g.rand_count_txt->setText(QStringLiteral("5"));
              }),
              1);
    const QStringList values = QString::fromUtf8(folder.read("Lucky.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(values.size(), 5);
    for (const QString& value : values) {
        EXPECT_GE(value.toInt(), 100);
        EXPECT_LE(value.toInt(), 999);
    }
}

TEST_F(Generator, ConstantsGoToTheFileAsTypedAndToTheWizardTrimmed) {
    const auto constant = [&] {
        g.radioButton_Constant->click();
        g.const_file_name->setText(QStringLiteral("Same"));
        g.value_txt->setText(QStringLiteral("  X "));
        g.count_txt->setText(QStringLiteral("3"));
    };
    ASSERT_EQ(run(1, 0, constant), 1);
    EXPECT_EQ(folder.read("Same.txt"), QByteArray("  X \n  X \n  X \n"));
    folder.write("Other.txt", "o\n");
    wizard.setListData({});
    ASSERT_EQ(run(0, 1, constant), 1);
    EXPECT_EQ(wizard.ListData_value(), (QStringList{"X", "X", "X"}));
    EXPECT_EQ(wizard.ListData(), (QStringList{"Other", "Same"})); // the list was rebuilt
}

TEST_F(Generator, ASeriesOverTheBoundIsRefusedAndReplacesNothing) {
    // The longest value a field holds, of three-byte characters, enough times to pass the bound.
    const QString value(32767, QChar(0x20AC));
    const qint64 valueBytes = value.toUtf8().size() + 1;
    const qint64 count = kMaxSeriesFileBytes / valueBytes + 1;
    folder.write("Euros.txt", "old\n");
    alerts->answer(0); // replace: Yes
    EXPECT_EQ(run(1, 0, [&] {
                  g.radioButton_Constant->click();
                  g.const_file_name->setText(QStringLiteral("Euros"));
                  g.value_txt->setText(value);
                  g.count_txt->setText(QString::number(count));
              }),
              0);
    EXPECT_EQ(alerts->messages().last(), Series_Too_Large_To_Save_Message(QStringLiteral("Euros")));
    EXPECT_EQ(folder.entries(), QStringList{"Euros.txt"});
    EXPECT_EQ(folder.read("Euros.txt"), QByteArray("old\n"));
}

TEST_F(Generator, NamesAreCleanedAndAnExistingSeriesIsReplacedOnlyOnYes) {
    ScopedScriptedAlerts seen;
    EXPECT_EQ(run(1, 0, [&] {
                  g.seq_file_name->setText(QStringLiteral("//"));
                  sequence("1", "2");
              }),
              0);
    EXPECT_EQ(seen->messages(), QStringList{"Please enter valid series name."});
    folder.write("Prices.txt", "old\n");
    seen->answer(1); // No
    EXPECT_EQ(run(1, 0, [&] {
                  g.seq_file_name->setText(QStringLiteral("prices"));
                  sequence("1", "2");
              }),
              0);
    EXPECT_EQ(seen->messages().last(), QStringLiteral("Batch Processing Series already exists. Do you want to replace it?"));
    EXPECT_EQ(folder.read("Prices.txt"), QByteArray("old\n"));
    seen->answer(0); // Yes
    EXPECT_EQ(run(1, 0, [&] {
                  g.seq_file_name->setText(QStringLiteral("prices"));
                  sequence("1", "2");
              }),
              1);
    EXPECT_EQ(folder.entries(), QStringList{"Prices.txt"});
    EXPECT_EQ(folder.read("Prices.txt"), QByteArray("1\n2\n"));
}

TEST_F(Generator, AStoppedRunWritesNothingAndHandsNothingOver) {
    folder.write("Keep.txt", "kept\n");
    // The stop comes while values are being made.
    Set_Random_Source([] {
        Stop_Processing_Now = 1;
        return 5u;
    });
    const auto random = [&] {
        g.radioButton_Random->click();
        g.rndm_file_name->setText(QStringLiteral("Keep"));
        g.rand_count_txt->setText(QStringLiteral("10000"));
    };
    alerts->answer(0); // replace
    EXPECT_EQ(run(1, 0, random), 0);
    EXPECT_EQ(folder.entries(), QStringList{"Keep.txt"});
    EXPECT_EQ(folder.read("Keep.txt"), QByteArray("kept\n"));
    EXPECT_EQ(run(0, 1, random), 0);
    EXPECT_TRUE(wizard.ListData_value().isEmpty());
    EXPECT_FALSE(g.generating());
}

TEST_F(Generator, LeadingZerosHelpHasItsTitleAndText) {
    run(1, 0, [&] {
        g.help_btn->click();
        g.cancel_btn->click();
    });
    ASSERT_FALSE(alerts->shown().empty());
    const tw::AlertRequest shown = alerts->shown().front().request;
    EXPECT_EQ(shown.message, QStringLiteral("Maintain number of Digits By adding 0's before smaller values. "));
    EXPECT_EQ(shown.buttons, QStringList{"OK"});
    EXPECT_EQ(shown.informativeText,
              QStringLiteral("For example:\r\nIf you have to generate a series having values from '0' to '200', this "
                             "option automatically converts small values such as '1' to '001' and '11' to '011' to "
                             "maintain number of digits same as the highest value in the series.\r\n\r\nSimilarly, if "
                             "you have selected a series starting from '001' to '00200', this option automatically "
                             "converts small values such as '001' to '00001' and '0011' to '00011' to maintain number "
                             "of digits same as the highest value in the series."));
}

} // namespace
