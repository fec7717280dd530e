/*
 * Runs a small dialog through tw::runModal with two kinds of runner: a scripted one, which hands
 * the hidden dialog to a function, and one that runs the dialog's event loop. Either way runModal
 * returns the code the runner ends with. Tests that install the second kind put the previous
 * runner back at the end, so that it does not stay in force for later tests.
 */
#include "platform/ModalRunner.h"
#include "support/ScriptedModalRunner.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A small dialog with one field and OK and Cancel.
struct FieldDialog : QDialog {
    QLineEdit* field = new QLineEdit(this);
    QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FieldDialog() {
        setObjectName(QStringLiteral("FieldDialog"));
        field->setObjectName(QStringLiteral("field"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(buttons);
        // Without these connections a click on OK or Cancel would emit a signal and leave the
        // dialog's result as it was.
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
};

TEST(ModalRunner, ScriptedRunnerFillsAndClicksWithoutShowing) {
    ScopedScriptedModalRunner runner;
    bool wasVisible = true;
    runner->script = [&](QDialog& dialog) {
        wasVisible = dialog.isVisible();
        dialog.findChild<QLineEdit*>(QStringLiteral("field"))->setText(QStringLiteral("hello"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // 7 differs from Accepted, so it shows that the script's answer is returned and not the
        // result set by the click on OK.
        return 7;
    };
    FieldDialog dialog;
    EXPECT_EQ(tw::runModal(dialog), 7);
    EXPECT_FALSE(wasVisible);
    EXPECT_EQ(dialog.field->text(), QStringLiteral("hello"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted); // OK was really clicked
    EXPECT_EQ(runner->ran, (std::vector<QString>{QStringLiteral("FieldDialog")}));
}

TEST(ModalRunner, ProgramRunnerAnswersTheCodeTheDialogEndsWith) {
    auto previous = tw::setModalRunner(tw::makeExecModalRunner());
    FieldDialog dialog;
    // Queued before the blocking call, the timer fires once the dialog's event loop is running.
    QTimer::singleShot(0, &dialog, [&] { dialog.done(5); });
    EXPECT_EQ(tw::runModal(dialog), 5);
    tw::setModalRunner(previous);
}

TEST(ModalRunner, AWindowAskedForAgainDuringItsRunIsRaisedAndNotRunInsideItself) {
    auto previous = tw::setModalRunner(tw::makeExecModalRunner());
    FieldDialog dialog;
    // -2 is neither Accepted nor Rejected, so it would show that the inner call never answered.
    int nested = -2;
    bool stillShown = false;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.field->setText(QStringLiteral("kept"));
        nested = tw::runModal(dialog);
        stillShown = dialog.isVisible() && tw::isRunningModal(dialog);
        dialog.done(5);
    });
    EXPECT_EQ(tw::runModal(dialog), 5);
    EXPECT_EQ(nested, QDialog::Rejected);
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(dialog.field->text(), QStringLiteral("kept"));
    EXPECT_FALSE(tw::isRunningModal(dialog));
    tw::setModalRunner(previous);
}

} // namespace
