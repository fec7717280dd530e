// The record-range fields (Total, From, To) of every window that outputs records, opened from the
// real main window's commands: typed into key by key, a text that is no record of the three in
// use is refused with the range when the edit ends, the field shows its number again and no
// stepper moves.
#include "AssistivePress.h"
#include "BoundDesign.h"
#include "PrintScene.h"
#include "support/FixedFileChooser.h"
#include "support/KeyboardUser.h"
#include "support/RecordingWindowSeams.h"
#include "support/TypedKeys.h"

#include "export/ExportWindow.h"
#include "export/Export_Barcode.h"
#include "mainwindow/SettingControls.h"
#include "output/PDF_Export.h"
#include "output/Print_Wnd.h"
#include "output/mail/Send_Mail.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace printscene;

constexpr int kRecords = 3;

// A label whose text is bound to a series of three records.
void designWithThreeRecords(PrintScene& scene) {
    scene.c.Designing_Mode_Select();
    writeSeries(QStringLiteral("Three"), kRecords);
    addSeriesText(*scene.w, QStringLiteral("Three"));
}

// The barcode setting mode exporting its value list of three values, one file per value.
void barcodesOfThreeValues(PrintScene& scene) {
    SKTWindowController& c = scene.c;
    c.Barcode_Mode_Select();
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("Code 128"));
    setValueListValues(c, {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")});
    c.barcode.dataText->setText(QStringLiteral("A1"));
    c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->setChecked(true);
    c.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"))->setChecked(true);
    c.barcodeSetting().goButtonActionPerformed();
}

template <typename Window> bool isA(QDialog& dialog) {
    return dynamic_cast<Window*>(&dialog) != nullptr;
}

// Every window that outputs records, the toolbar item that opens it and the button that outputs.
struct OutputWindow {
    const char* window;
    void (*design)(PrintScene&);
    const char* command;
    bool (*is)(QDialog&);
    const char* batchBox; // the box that makes one output per record, where the window has one
    const char* button;
};
const OutputWindow kOutputWindows[] = {
    {"print", designWithThreeRecords, "Print_Toolbar_Item", isA<Print_Wnd>, "print_with_batch_chk",
     "print_btn"},
    {"PDF", designWithThreeRecords, "PDF_Toolbar_Item", isA<PDF_Export>, "print_with_batch_chk", "ok_btn"},
    {"label export", designWithThreeRecords, "Export_Toolbar_Item", isA<ExportWindow>,
     "Export_with_batch_chk", "export_btn_on_export_image"},
    {"barcode export", barcodesOfThreeValues, "Export_Toolbar_Item", isA<Export_Barcode>, nullptr,
     "export_btn_on_export_image"},
    {"mail", designWithThreeRecords, "Mail_Toolbar_Item", isA<Send_Mail>, "send_with_batch_chk",
     "Send_Button"},
};

// `win` opened from its toolbar item over its design of three records, one output per record and
// a range chosen, and handed to `check`.
void openWithARange(PrintScene& scene, const OutputWindow& win, const std::function<void(QDialog&)>& check) {
    scene.c.applicationDidFinishLaunching(); // the controls' notifications, as at start
    win.design(scene);
    bool opened = false;
    scene.runner->script = [&](QDialog& dialog) {
        if (win.is(dialog)) {
            opened = true;
            if (win.batchBox) {
                auto* batch = dialog.findChild<QCheckBox*>(QLatin1String(win.batchBox));
                if (!batch->isChecked())
                    batch->click();
            }
            dialog.findChild<QRadioButton*>(QStringLiteral("Sel_print_rd"))->click();
            check(dialog);
        }
        return 0;
    };
    scene.w->find<QAction>(win.command)->trigger();
    EXPECT_TRUE(opened);
}

TEST(RangeFields, EveryOutputWindowRefusesATextThatIsNoRecordInUse) {
    QStringList bad = numberFieldBadTexts();
    bad << QStringLiteral("0") << QString::number(kRecords + 1) << QStringLiteral("2.5")
        << QStringLiteral("1x");
    for (const OutputWindow& win : kOutputWindows) {
        SCOPED_TRACE(win.window);
        ScopedDataSourceWindows sources;
        PrintScene scene; // built first: building the window sets the per-user folders
        SeriesFolderGuard folder;
        openWithARange(scene, win, [&](QDialog& dialog) {
            QList<QSpinBox*> steppers;
            for (const char* name : {"Total_Stepper", "from_Stepper", "To_Stepper"})
                steppers << dialog.findChild<QSpinBox*>(QLatin1String(name));
            const auto values = [&] {
                QList<int> held;
                for (const QSpinBox* stepper : steppers)
                    held << stepper->value();
                return held;
            };
            for (const char* name : {"Total_Text", "from_Text", "To_Text"}) {
                auto* field = dialog.findChild<QLineEdit*>(QLatin1String(name));
                for (const QString& text : bad) {
                    SCOPED_TRACE(
                        qPrintable(QLatin1String(name) + QStringLiteral(" <- '") + text + QLatin1Char('\'')));
                    const QString before = field->text();
                    const QList<int> held = values();
                    const qsizetype told = scene.alerts->messages().size();
                    typeKeysAndTab(field, text);
                    EXPECT_EQ(field->text(), before);
                    EXPECT_EQ(values(), held);
                    ASSERT_EQ(scene.alerts->messages().size(), told + 1);
                    EXPECT_TRUE(scene.alerts->messages().value(told).endsWith(
                        QStringLiteral(" must be a whole number between 1 and %1.").arg(kRecords)))
                        << qPrintable(scene.alerts->messages().value(told));
                }
            }
            // A record in use is still taken, as the job reads it.
            const qsizetype told = scene.alerts->messages().size();
            typeKeysAndTab(dialog.findChild<QLineEdit*>(QStringLiteral("from_Text")), QStringLiteral(" 2.0"));
            EXPECT_EQ(steppers[1]->value(), 2);
            EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("from_Text"))->text(), QStringLiteral("2"));
            EXPECT_EQ(scene.alerts->messages().size(), told);
        });
    }
}

// A range field whose edit never ended (set by an assistive tool, or typed and the window's button
// then pressed through its accessible action with the focus still in it) is read at OK, Print,
// Export or Send by the same rule: refused with the range before anything is written, never read
// as record 0 or as the number its first digits make.
TEST(RangeFields, TheOutputButtonReadsAFieldWhoseEditNeverEndedByTheSameRule) {
    const struct {
        const char* field;
        const char* text;
    } sets[] = {{"from_Text", "0"}, {"To_Text", "abc"}, {"To_Text", "4"}, {"from_Text", "2x"}};
    for (const OutputWindow& win : kOutputWindows) {
        SCOPED_TRACE(win.window);
        ScopedDataSourceWindows sources;
        PrintScene scene;
        SeriesFolderGuard folder;
        openWithARange(scene, win, [&](QDialog& dialog) {
            auto* button = dialog.findChild<QPushButton*>(QLatin1String(win.button));
            for (const auto& set : sets) {
                SCOPED_TRACE(qPrintable(
                    QStringLiteral("%1 <- '%2'").arg(QLatin1String(set.field), QLatin1String(set.text))));
                auto* field = dialog.findChild<QLineEdit*>(QLatin1String(set.field));
                const QString shown = field->text();
                QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value,
                                                                      QLatin1String(set.text));
                ASSERT_EQ(field->text(), QLatin1String(set.text));
                const qsizetype told = scene.alerts->messages().size();
                ASSERT_TRUE(pressAsAssistiveTool(button));
                // The accessible press clicks the button a moment later.
                EXPECT_TRUE(QTest::qWaitFor([&] { return scene.alerts->messages().size() > told; }, 60000));
                ASSERT_GE(scene.alerts->messages().size(), told + 1);
                EXPECT_TRUE(scene.alerts->messages().value(told).endsWith(
                    QStringLiteral(" must be a whole number between 1 and %1.").arg(kRecords)))
                    << qPrintable(scene.alerts->messages().value(told));
                EXPECT_EQ(field->text(), shown);
            }
        });
        Wait_For_Progress_Jobs(30000);
        EXPECT_FALSE(QFile::exists(scene.pdf));
    }
}

// Enter on a range field's text that is no record in use, typed key by key into the shown window:
// the refusal is said and the keyboard stays in the field; the window's default button does not
// print, export or send with the number shown before.
TEST(RangeFields, EnterOnARefusedRecordStaysInTheField) {
    for (const OutputWindow& win : kOutputWindows) {
        SCOPED_TRACE(win.window);
        ScopedDataSourceWindows sources;
        PrintScene scene;
        SeriesFolderGuard folder;
        auto chooser = std::make_shared<FixedChooser>();
        const std::shared_ptr<tw::FileChooser> previousChooser = tw::setFileChooser(chooser);
        openWithARange(scene, win, [&](QDialog& dialog) {
            ASSERT_TRUE(showActive(dialog));
            for (const char* name : {"from_Text", "To_Text"}) {
                auto* field = dialog.findChild<QLineEdit*>(QLatin1String(name));
                for (const QString typed : {"0", "4", "1.000"}) {
                    SCOPED_TRACE(qPrintable(QLatin1String(name) + QStringLiteral(" <- ") + typed));
                    const qsizetype told = scene.alerts->messages().size();
                    clickInto(field);
                    typeIntoFocus(typed, Qt::Key_Return);
                    EXPECT_EQ(QApplication::focusWidget(), field);
                    Wait_For_Progress_Jobs(30000);
                    ASSERT_EQ(scene.alerts->messages().size(), told + 1)
                        << qPrintable(scene.alerts->messages().join(QLatin1Char('|')));
                    EXPECT_TRUE(scene.alerts->messages().value(told).contains(
                        QStringLiteral(" must be a whole number between 1 and %1.").arg(kRecords)))
                        << qPrintable(scene.alerts->messages().value(told));
                }
            }
            dialog.hide();
        });
        tw::setFileChooser(previousChooser);
        EXPECT_TRUE(chooser->requests.empty());
        EXPECT_FALSE(QFile::exists(scene.pdf));
    }
}

} // namespace
