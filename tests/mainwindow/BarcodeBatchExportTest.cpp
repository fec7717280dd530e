// The barcode export as a user goes through it on the real window: a batch of value-list rows
// made with the list's own controls and exported through the options window, then one advanced
// QR code.
#include "BarcodeExportScript.h"
#include "MainWindowFixture.h"
#include "support/Decode.h"
#include "support/QrModules.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "export/BatchPause.h"
#include "export/ExportGlobals.h"
#include "export/Export_Barcode.h"
#include "export/Update_List_Details.h"
#include "export/ValueList.h"
#include "mainwindow/SettingControls.h"
#include "progress/ProgressRunner.h"
#include "qrcontent/forms/QrFormPanels.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Puts the two process-wide globals back when a test ends, also when an ASSERT leaves it early, so
// the mode or batch switch of one test can't reach the next. Each test declares it first, so it is
// destroyed last, after the window.
struct GlobalsGuard {
    ~GlobalsGuard() {
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
    }
};

// Hidden files count too, so a stray one fails the exact comparisons below. Subfolders are not
// listed, and sorting by name gives those comparisons a fixed order.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString decodedFile(const QString& path) {
    return testdecode::decode(testdecode::onWhite(QImage(path), 40)).text;
}

// Looks for QAbstractButton, so one helper serves check boxes and push buttons alike. A missing
// name records a failure and returns from this helper only; the calling test goes on.
void click(SKTWindowController& c, const char* name) {
    auto* button = c.window()->findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

void pressExport(SKTWindowController& c) {
    c.window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
}

// Serves the GUI thread until the batch has told its end.
void waitForTheBatch(ScriptedModalRunner& runner, size_t runsBefore) {
    // Running out of time only ends the loop. The caller's comparison of the recorded windows is
    // what then fails.
    const QDeadlineTimer deadline(60000);
    while (runner.ran.size() <= runsBefore && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The last window can be recorded while a job is still finishing, so the files are read only
    // after the jobs are done.
    ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
}

TEST(BarcodeBatchExport, ThreeRowsOfTheListBecomeThreeFilesThenOneAdvancedQrCode) {
    GlobalsGuard globals;
    QTemporaryDir out;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    ScopedDataSourceWindows sources;
    // The batch's pauses return at once here. The function they replace is kept and put back at
    // the end of the test.
    const auto pause = setBarcodeBatchPause([](double) {});
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Barcode_Mode_Select();
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("Code 128"));

    // Batch on gives the list its first row; two more with the add button; each given its value
    // in the row editor.
    click(c, "data_source_chkbox");
    click(c, "add_list_btn");
    click(c, "add_list_btn");
    ASSERT_EQ(c.valueListPanel().ListData_barcode().size(), 3);
    for (int row = 0; row < 3; ++row) {
        // The script has to be in place before the double click, because the editor opens and is
        // answered inside that signal. The reference cast throws if another dialog opens instead.
        runner->script = [row](QDialog& dialog) {
            auto& editor = dynamic_cast<Update_List_Details&>(dialog);
            editor.m_bar_value_str->setText(QStringLiteral("ROW-%1").arg(row + 1));
            editor.ok_btn->click();
            return editor.result();
        };
        // A doubleClicked signal emitted by hand does not move the selection as a real mouse click
        // would, so the row is selected first.
        c.valueListPanel().Mark_List_New_Selection_barcode(row);
        emit c.List()->doubleClicked(c.valueList().index(row, 0));
    }
    ASSERT_EQ(c.valueListPanel().ListData_barcode().at(2).value, QStringLiteral("ROW-3"));
    // The last row is the selected one before the export, which gives the later check for row 0
    // its meaning.
    ASSERT_EQ(c.valueListPanel().selectedListRow(), 2);

    // The three editor runs are recorded too. Left in, they would already exceed the count waited
    // for below, and the wait would end at once.
    runner->ran.clear();
    runner->script = [&](QDialog& dialog) {
        auto* options = dynamic_cast<Export_Barcode*>(&dialog);
        // The same script answers both windows of an export, so the type of the dialog decides.
        if (!options)
            return 0; // the post-export box
        options->ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
        options->exp_rad_sv->click(); // named by value
        options->Export_barcode_Dest_Path->setText(out.path());
        // Pressed last, since the export starts from the values set above.
        options->export_btn_on_export_image->click();
        return options->result();
    };
    pressExport(c);
    // One run is the options window. The loop goes on while the count is 1 and ends when the
    // post-export box makes it 2.
    waitForTheBatch(*runner, 1);

    const std::vector<QString> ran = {QStringLiteral("Export_Barcode"), QStringLiteral("Open_Export_Files")};
    EXPECT_EQ(runner->ran, ran);
    EXPECT_TRUE(alerts->messages().isEmpty());
    // A batch goes into a subfolder of the chosen folder, with upper-case extensions; the single
    // code further down does neither.
    const QDir folder(out.filePath(QStringLiteral("Zelk Barcode")));
    ASSERT_EQ(filesIn(folder.path()), (QStringList{"ROW-1.PNG", "ROW-2.PNG", "ROW-3.PNG"}));
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(decodedFile(folder.filePath(QStringLiteral("ROW-%1.PNG").arg(row))), QStringLiteral("ROW-%1").arg(row));
    // The first record is shown again.
    EXPECT_EQ(c.valueListPanel().selectedListRow(), 0);
    EXPECT_EQ(c.barcode.dataText->text(), QStringLiteral("ROW-1"));

    // The advanced QR mode: a link, its default name with prefix and suffix, in the folder itself.
    QTemporaryDir qrOut;
    c.Advance_QR_Mode_Select();
    for (QToolButton* kind : c.advQr.QR_Kind_Buttons)
        if (kind->text() == QLatin1String("URL"))
            kind->click();
    QLineEdit* link = c.advancedQr().qrForms().text->URL_Value_field;
    // With the old text selected, the first key replaces it. Real key events also raise
    // textEdited, which setText would not.
    link->selectAll();
    QTest::keyClicks(link, QStringLiteral("https://example.com/p"));
    runner->ran.clear();
    runner->script = [&](QDialog& dialog) {
        auto* options = dynamic_cast<Export_Barcode*>(&dialog);
        if (!options)
            return 0;
        options->ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
        options->prefix_suffix_chk_box->click();
        options->ex_bar_prefix->setText(QStringLiteral("p"));
        options->ex_bar_suffix->setText(QStringLiteral("s"));
        options->Export_barcode_Dest_Path->setText(qrOut.path());
        options->export_btn_on_export_image->click();
        return options->result();
    };
    pressExport(c);
    // A single code is exported before the trigger returns, so both windows are already recorded
    // without a wait.
    EXPECT_EQ(runner->ran, ran);
    // Underscores join the parts: "p", the default name "QR Code for URL" and "s".
    ASSERT_EQ(filesIn(qrOut.path()), QStringList{QStringLiteral("p_QR Code for URL_s.png")});
    EXPECT_EQ(decodedFile(qrOut.filePath(QStringLiteral("p_QR Code for URL_s.png"))),
              QStringLiteral("https://example.com/p"));
    setBarcodeBatchPause(pause);
}

// The advanced QR mode's export draws the version chosen in its list, as its preview does.
TEST(BarcodeBatchExport, TheAdvancedQrExportKeepsTheChosenVersion) {
    GlobalsGuard globals;
    QTemporaryDir out;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Set_Text_Change_Notification();
    c.Advance_QR_Mode_Select();
    for (QCheckBox* hide : {c.advQr.ADV_QR_hideHeaderCheckbox, c.advQr.ADV_QR_hideFooterCheckbox})
        hide->click(); // the symbol alone, its quiet zone clear of texts
    c.advQr.ADV_QR_version_ComboBox->setCurrentIndex(10);
    // Setting the index from code does not emit activated, so the signal of a user's choice is
    // sent by hand.
    emit c.advQr.ADV_QR_version_ComboBox->activated(10);
    // Eleven characters fit a far smaller symbol, so only the chosen version can account for the
    // size measured below.
    c.advancedQr().qrForms().text->Text_Field->setPlainText(QStringLiteral("Version ten"));
    runner->script = exportBarcodesAsPngInto(out.path());
    pressExport(c);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(filesIn(out.path()), QStringList{QStringLiteral("QR Code for Text.png")});
    const QImage file = testdecode::onWhite(QImage(out.filePath(QStringLiteral("QR Code for Text.png"))), 40);
    EXPECT_EQ(testdecode::decode(file).text, QStringLiteral("Version ten"));
    // A QR symbol has 17 + 4 × version modules a side: 17 + 40 = 57 for version 10, against 21 for
    // version 1.
    EXPECT_EQ(qrModulesPerSide(file), 57);
}

} // namespace
