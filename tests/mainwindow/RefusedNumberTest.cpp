// Numbers typed into the print and PDF windows, opened from the real main window's toolbar, on
// the C, German and French desktops: a number a field refuses is said with its range and starts
// nothing, however the user goes on (Enter, a click on the window's button, the button's
// accessible press); a count never reads digits grouped in threes, which one desktop reads as a
// thousand and another as one.
#include "AssistivePress.h"
#include "PrintScene.h"
#include "support/FixedFileChooser.h"
#include "support/KeyboardUser.h"
#include "support/PdfReadBack.h"
#include "support/TypedKeys.h"

#include "output/PDF_Export.h"
#include "output/mail/Send_Mail.h"
#include "platform/ControlStandIns.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLocale>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace printscene;

const QLocale kDesktops[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                             QLocale(QLocale::French, QLocale::France)};

// Runs `check` with each desktop's locale in force, the one before put back after.
void onEveryDesktop(const std::function<void()>& check) {
    const QLocale previous;
    for (const QLocale& desktop : kDesktops) {
        SCOPED_TRACE(qPrintable(desktop.name()));
        QLocale::setDefault(desktop);
        check();
    }
    QLocale::setDefault(previous);
}

const QString kDigitsAlone = QStringLiteral(" Type its digits alone, with no dot or comma between them.");

// What the window says when `name` refuses `typed`, a count between 1 and `high`.
QString refusal(const QString& name, int high, const QString& typed) {
    const bool grouped = typed.contains(QLatin1Char('.')) || typed.contains(QLatin1Char(','));
    return QStringLiteral("%1 must be a whole number between 1 and %2.").arg(name).arg(high) +
           (grouped ? kDigitsAlone : QString());
}

// The print or PDF window opened from its toolbar item over the one-label design, handed to
// `script`; the PDF window's folder is asked of `chooser`.
struct Scene : PrintScene {
    std::shared_ptr<FixedChooser> chooser = std::make_shared<FixedChooser>();
    std::shared_ptr<tw::FileChooser> previousChooser;

    Scene() {
        chooser->path = dir.path();
        previousChooser = tw::setFileChooser(chooser);
        designLabel();
    }
    ~Scene() {
        Wait_For_Progress_Jobs(30000);
        tw::setFileChooser(previousChooser);
    }

    template <typename Window>
    bool openFrom(const char* command, const std::function<void(Window&)>& script) {
        bool opened = false;
        runner->script = [&](QDialog& dialog) {
            if (auto* window = dynamic_cast<Window*>(&dialog)) {
                opened = true;
                script(*window);
                window->hide();
            }
            return 0;
        };
        w->find<QAction>(command)->trigger();
        return opened;
    }

    QStringList pdfFiles() const {
        return QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::NoDotAndDotDot) +
               QDir(dir.filePath(QStringLiteral("Zelk PDF Label")))
                   .entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
};

// Enter on copies the field takes prints them; Enter on copies it refuses stays in the field with
// the range said, and prints nothing: neither the copies shown before nor one.
TEST(RefusedNumber, EnterOnRefusedCopiesStaysInTheFieldAndPrintsNothing) {
    onEveryDesktop([] {
        Scene scene;
        ASSERT_TRUE(scene.openFrom<Print_Wnd>("Print_Toolbar_Item", [&](Print_Wnd& p) {
            ASSERT_TRUE(showActive(p));
            clickInto(p.Copies_Text);
            typeIntoFocus(QStringLiteral("3"), Qt::Key_Return);
            ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
            ASSERT_TRUE(QFile::exists(scene.pdf));
            EXPECT_EQ(pdfreadback::pageCount(scene.pdf), 3);
            QFile::remove(scene.pdf);
            for (const QString typed : {"0", "1000", "1,000", "1.000", "10.000"}) {
                SCOPED_TRACE(qPrintable(typed));
                const qsizetype told = scene.alerts->messages().size();
                // The job's progress panel had the keyboard while it ran.
                ASSERT_TRUE(showActive(p));
                clickInto(p.Copies_Text);
                typeIntoFocus(typed, Qt::Key_Return);
                EXPECT_EQ(QApplication::focusWidget(), p.Copies_Text);
                EXPECT_EQ(p.Copies_Text->text(), QStringLiteral("3"));
                ASSERT_EQ(scene.alerts->messages().size(), told + 1);
                EXPECT_EQ(scene.alerts->messages().last(), refusal(QStringLiteral("Copies"), 999, typed));
                EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
                EXPECT_FALSE(QFile::exists(scene.pdf));
            }
        }));
    });
}

// The PDF window's rows and columns: Enter on a count refused stays in the field, and no folder
// is asked for and no file written; Enter on a count taken exports.
TEST(RefusedNumber, EnterOnRefusedRowsOrColumnsAsksForNoFolder) {
    onEveryDesktop([] {
        Scene scene;
        ASSERT_TRUE(scene.openFrom<PDF_Export>("PDF_Toolbar_Item", [&](PDF_Export& p) {
            ASSERT_TRUE(showActive(p));
            const int rowsMost = p.Row_Stepper->maximum();
            const int colsMost = p.Col_Stepper->maximum();
            const struct {
                QLineEdit* field;
                QString name;
                int most;
            } counts[] = {{p.Row_Text, QStringLiteral("Rows"), rowsMost},
                          {p.Col_Text, QStringLiteral("Columns"), colsMost}};
            for (const auto& count : counts) {
                for (const QString typed : {"1000", "2,000", "1.000", "0"}) {
                    SCOPED_TRACE(qPrintable(count.name + QStringLiteral(" <- ") + typed));
                    const qsizetype told = scene.alerts->messages().size();
                    clickInto(count.field);
                    typeIntoFocus(typed, Qt::Key_Return);
                    EXPECT_EQ(QApplication::focusWidget(), count.field);
                    EXPECT_EQ(count.field->text(), QStringLiteral("1"));
                    ASSERT_EQ(scene.alerts->messages().size(), told + 1);
                    EXPECT_EQ(scene.alerts->messages().last(), refusal(count.name, count.most, typed));
                    EXPECT_TRUE(scene.chooser->requests.empty());
                }
            }
            EXPECT_EQ(p.Row_Stepper->value(), 1);
            EXPECT_EQ(p.Col_Stepper->value(), 1);
            ASSERT_TRUE(showActive(p));
            clickInto(p.Col_Text);
            typeIntoFocus(QStringLiteral("2"), Qt::Key_Return);
            EXPECT_TRUE(Wait_For_Progress_Jobs(120000));
            EXPECT_EQ(p.Col_Stepper->value(), 2);
            EXPECT_EQ(scene.chooser->requests.size(), 1u);
        }));
        EXPECT_EQ(scene.pdfFiles().size(), 1) << qPrintable(scene.pdfFiles().join(QLatin1Char(' ')));
    });
}

// A number typed and the window's button pressed with the mouse, or set by an assistive tool and
// the button pressed through its accessible action: the job reads the field when it starts and
// refuses it, naming the field and its range, before anything is printed or a folder asked for.
TEST(RefusedNumber, TheJobReadsEveryNumberFieldWhenItStarts) {
    const struct Case {
        const char* window;
        const char* command;
        const char* field;
        const char* typed;
        const char* button;
        const char* said;
    } cases[] = {
        {"print", "Print_Toolbar_Item", "Copies_Text", "0", "print_btn",
         "Copies must be a whole number between 1 and 999."},
        {"print", "Print_Toolbar_Item", "Copies_Text", "1.000", "print_btn",
         "Copies must be a whole number between 1 and 999. Type its digits alone, with no dot or comma "
         "between them."},
        {"print", "Print_Toolbar_Item", "Row_Text", "0", "print_btn",
         "Rows must be a whole number between 1 and 999."},
        {"PDF", "PDF_Toolbar_Item", "Row_Text", "1000", "ok_btn",
         "Rows must be a whole number between 1 and 999."},
        {"PDF", "PDF_Toolbar_Item", "Col_Text", "1.000", "ok_btn",
         "Columns must be a whole number between 1 and 999. Type its digits alone, with no dot or comma "
         "between them."},
        {"PDF", "PDF_Toolbar_Item", "horz_mar_Text", "abc", "ok_btn",
         "Horizontal gap must be between 0 and 9999 mm."},
    };
    enum class Road { Assistive, Mouse };
    for (const Road road : {Road::Assistive, Road::Mouse}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2 <- '%3' by %4")
                    .arg(QLatin1String(c.window), QLatin1String(c.field), QLatin1String(c.typed),
                         road == Road::Mouse ? QStringLiteral("mouse") : QStringLiteral("assistive tool"))
                    .toStdString());
            Scene scene;
            const auto script = [&](QDialog& window) {
                auto* field = window.findChild<QLineEdit*>(QLatin1String(c.field));
                auto* button = window.findChild<QPushButton*>(QLatin1String(c.button));
                const QString shown = field->text();
                if (road == Road::Mouse) {
                    ASSERT_TRUE(showActive(window));
                    clickInto(field);
                    typeChars(field, QLatin1String(c.typed));
                    QTest::mouseClick(button, Qt::LeftButton);
                } else {
                    QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value,
                                                                          QLatin1String(c.typed));
                    ASSERT_TRUE(pressAsAssistiveTool(button));
                    // The accessible press clicks the button a moment later.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !scene.alerts->messages().isEmpty(); }, 5000));
                }
                EXPECT_TRUE(Wait_For_Progress_Jobs(60000));
                EXPECT_EQ(field->text(), shown);
            };
            if (QLatin1String(c.window) == QLatin1String("print"))
                ASSERT_TRUE(scene.openFrom<Print_Wnd>(c.command, script));
            else
                ASSERT_TRUE(scene.openFrom<PDF_Export>(c.command, script));
            EXPECT_EQ(scene.alerts->messages().join(QLatin1Char('|')), QLatin1String(c.said));
            EXPECT_FALSE(QFile::exists(scene.pdf));
            EXPECT_TRUE(scene.chooser->requests.empty());
            EXPECT_TRUE(scene.pdfFiles().isEmpty());
        }
    }
}

// The mail window's pauses between mails: Enter on a count refused stays in its field, and Send
// reads a count whose edit never ended before anything else, refusing it with its range.
TEST(RefusedNumber, TheMailWindowsPausesAreReadByTheSameRule) {
    onEveryDesktop([] {
        Scene scene;
        ASSERT_TRUE(scene.openFrom<Send_Mail>("Mail_Toolbar_Item", [&](Send_Mail& m) {
            m.delayed_delv_chk->click();
            ASSERT_TRUE(showActive(m));
            clickInto(m.mail_count_txt);
            typeIntoFocus(QStringLiteral("1.000"), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), m.mail_count_txt);
            EXPECT_EQ(scene.alerts->messages().join(QLatin1Char('|')),
                      QStringLiteral("Mails must be a whole number between 0 and 9999.") + kDigitsAlone);
            QAccessible::queryAccessibleInterface(m.hour_txt)->setText(QAccessible::Value, QStringLiteral("100"));
            ASSERT_TRUE(pressAsAssistiveTool(m.findChild<QPushButton*>(QStringLiteral("Send_Button"))));
            EXPECT_TRUE(QTest::qWaitFor([&] { return scene.alerts->messages().size() > 1; }, 5000));
            EXPECT_EQ(scene.alerts->messages().value(1), QStringLiteral("Hours must be a whole number between 0 and 99."));
            EXPECT_EQ(m.hour_txt->text(), QStringLiteral("0"));
        }));
        EXPECT_EQ(scene.alerts->messages().size(), 2) << qPrintable(scene.alerts->messages().join(QLatin1Char('|')));
    });
}

// Every whole-number field of the two windows refuses digits grouped in threes on every desktop,
// and keeps its count; a length field reads "1.000" as the one millimetre it always was.
TEST(RefusedNumber, CountFieldsRefuseDigitsGroupedInThrees) {
    const QStringList grouped = {QStringLiteral("1.000"), QStringLiteral("10.000"), QStringLiteral("1,000"),
                                 QStringLiteral("1.000.000")};
    onEveryDesktop([&] {
        Scene scene;
        const auto refusesGrouped = [&](QDialog& window, const char* fieldName, const char* stepperName) {
            auto* field = window.findChild<QLineEdit*>(QLatin1String(fieldName));
            auto* stepper = window.findChild<QSpinBox*>(QLatin1String(stepperName));
            ASSERT_TRUE(field && stepper) << fieldName;
            for (const QString& typed : grouped) {
                SCOPED_TRACE(qPrintable(QLatin1String(fieldName) + QStringLiteral(" <- ") + typed));
                const int held = stepper->value();
                const qsizetype told = scene.alerts->messages().size();
                typeKeysAndTab(field, typed);
                EXPECT_EQ(stepper->value(), held);
                EXPECT_EQ(field->text(), QString::number(held));
                ASSERT_EQ(scene.alerts->messages().size(), told + 1);
                EXPECT_TRUE(scene.alerts->messages().last().endsWith(kDigitsAlone))
                    << qPrintable(scene.alerts->messages().last());
            }
        };
        ASSERT_TRUE(scene.openFrom<Print_Wnd>("Print_Toolbar_Item", [&](Print_Wnd& p) {
            for (const auto& [field, stepper] : {std::pair{"Copies_Text", "Copies_Stepper"},
                                                 {"Row_Text", "Row_Stepper"},
                                                 {"Col_Text", "Col_Stepper"},
                                                 {"Total_Text", "Total_Stepper"}})
                refusesGrouped(p, field, stepper);
            p.rd_predefined->click();
            for (const auto& [field, stepper] :
                 {std::pair{"Row_Text_pre", "Row_Stepper_pre"}, {"Col_Text_pre", "Col_Stepper_pre"}})
                refusesGrouped(p, field, stepper);
        }));
        ASSERT_TRUE(scene.openFrom<PDF_Export>("PDF_Toolbar_Item", [&](PDF_Export& p) {
            for (const auto& [field, stepper] : {std::pair{"Row_Text", "Row_Stepper"},
                                                 {"Col_Text", "Col_Stepper"},
                                                 {"Total_Text", "Total_Stepper"}})
                refusesGrouped(p, field, stepper);
            const qsizetype told = scene.alerts->messages().size();
            typeKeysAndTab(p.horz_mar_Text, QStringLiteral("1.000"));
            EXPECT_DOUBLE_EQ(p.horz_mar_Stepper->value(), 1.0);
            EXPECT_EQ(scene.alerts->messages().size(), told);
        }));
    });
}

} // namespace
