// The design mode's batch through the real window: a design bound to a series, the export sheet
// answered by script, real files written by the real batch and read back by independent tools.
#include "AssistivePress.h"
#include "BoundDesign.h"
#include "EdgeBarcodeDesign.h"
#include "LongTextDesign.h"
#include "MainWindowFixture.h"
#include "export/ExportCommands.h"
#include "support/Decode.h"
#include "support/FixedFileChooser.h"
#include "support/ImageMagick.h"
#include "support/ManualClock.h"
#include "support/RecordingWindowSeams.h"
#include "support/ActingAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/ReportedNameLimit.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "export/ExportGlobals.h"
#include "export/ExportMessages.h"
#include "platform/DesignHold.h"
#include "platform/FileChooser.h"
#include "platform/MessageText.h"
#include "export/ExportWindow.h"
#include "model/Globals.h"
#include "progress/ProgressCounters.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"

#include <QAccessible>
#include <QAction>
#include <QDoubleSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <optional>
#include <gtest/gtest.h>

namespace {

enum KeepReplaceButton { Keep = 0, Replace = 1, Cancel = 2 };

bool asksAbout(const tw::AlertRequest& request, const QString& file) {
    return (request.message + request.informativeText).contains(file + QLatin1Char('\n'));
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// Hidden entries too: what a write beside its target would leave.
QStringList everythingIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

struct LabelBatch : ::testing::Test {
    std::shared_ptr<ActingAlerts> alerts = std::make_shared<ActingAlerts>();
    std::shared_ptr<tw::AlertPresenter> previousAlerts = tw::setAlertPresenter(alerts);
    ScopedScriptedModalRunner runner;
    ScopedManualClock clock;
    std::unique_ptr<BuiltWindow> w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    SeriesFolderGuard series;
    QTemporaryDir out;
    QString folder = out.filePath(QStringLiteral("Zelk Label"));
    // What the post-export box showed: it empties the export's path and message once closed.
    QString boxPath, boxMessage;

    void SetUp() override {
        c.Designing_Mode_Select();
        writeSeries(QStringLiteral("Records"), 10);
        addSeriesText(*w, QStringLiteral("Records"));
        addSeriesBarcode(*w, QStringLiteral("Records"), {20, 60, 160, 80});
        c.Check_Series_Or_Excel_Use_or_not();
    }
    void TearDown() override {
        Wait_For_Progress_Jobs(60000);
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
        Stop_Processing_Now = 0;
        tw::setAlertPresenter(previousAlerts);
    }

    // Export through the toolbar item with the sheet filled by `fill` (type png and the
    // destination first), runs `whileRunning` once the batch has started, then waits for the
    // batch to end.
    void exportWith(const std::function<void(ExportWindow&)>& fill, const std::function<void()>& whileRunning = {}) {
        runner->script = [this, fill](QDialog& dialog) {
            auto* sheet = dynamic_cast<ExportWindow*>(&dialog);
            if (!sheet) { // the post-export box
                if (auto* path = dialog.findChild<tw::MessageText*>(QStringLiteral("_open_log_path")))
                    boxPath = path->text();
                if (auto* message = dialog.findChild<QLabel*>(QStringLiteral("_open_log_message")))
                    boxMessage = message->text();
                return 0;
            }
            sheet->Export_Dest_Path->setPlainText(out.path());
            sheet->ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
            if (fill)
                fill(*sheet);
            sheet->export_btn_on_export_image->click();
            return sheet->result();
        };
        w->find<QAction>("Export_Toolbar_Item")->trigger();
        if (whileRunning)
            whileRunning();
        ASSERT_TRUE(Wait_For_Progress_Jobs(120000));
    }
    static void selectRange(ExportWindow& sheet, int from, int to) {
        sheet.Sel_print_rd->click();
        sheet.from_Text->setText(QString::number(from));
        sheet.To_Text->setText(QString::number(to));
    }
    static void nameBy(ExportWindow& sheet, QRadioButton* row) {
        row->click();
        sheet.Used_Seres_In_Design->setCurrentText(QStringLiteral("Records"));
    }
    std::vector<QByteArray> design() const {
        return SnapshotUndo::snapshotOf(c.snapshotUndo()->Get_Front_Controls_Array());
    }
};

// Ten records, All, png: ten files each showing its record's value in its barcode, whole PNG
// files at 600 dpi; the design is as it was and the post-export box offers the folder.
TEST_F(LabelBatch, EveryRecordIsWrittenAt600DpiWithItsOwnBarcode) {
    const std::vector<QByteArray> before = design();
    exportWith({});

    QStringList expected{QStringLiteral("Label.png")};
    for (int k = 1; k < 10; ++k)
        expected << QStringLiteral("Label (%1).png").arg(k);
    expected.sort();
    EXPECT_EQ(filesIn(folder), expected);
    for (int k = 0; k < 10; ++k) {
        const QString file = folder + (k == 0 ? QStringLiteral("/Label.png") : QStringLiteral("/Label (%1).png").arg(k));
        SCOPED_TRACE(file.toStdString());
        const testdecode::Decoded read = testdecode::decode(QImage(file));
        EXPECT_EQ(read.text, QStringLiteral("V%1").arg(k + 1));
        EXPECT_EQ(read.format, "Code128");
        EXPECT_FALSE(magick::run(QStringLiteral("pngcheck"), {QStringLiteral("-q"), file}).contains(QStringLiteral("ERROR")));
        EXPECT_EQ(magick::run(QStringLiteral("identify"), {QStringLiteral("-units"), QStringLiteral("PixelsPerInch"),
                                                          QStringLiteral("-format"), QStringLiteral("%x"), file}),
                  QStringLiteral("600"));
    }
    EXPECT_EQ(design(), before);
    EXPECT_EQ(w->document->graphics().size(), 2u);
    EXPECT_FALSE(Card_Value_In_Process.load());
    EXPECT_EQ(boxPath, folder);
    EXPECT_EQ(boxMessage, QStringLiteral("Label has been exported successfully.\n\n10 files have been written."));
    EXPECT_EQ(runner->ran, (std::vector<QString>{QStringLiteral("ExportWindow"), QStringLiteral("Open_Export_Files")}));
    EXPECT_TRUE(alerts->messages().isEmpty());
}

// While the batch runs, an assistive tool presses the Delete button over the canvas (the barcode
// chosen) and the Barcode Setting tab. Both are refused: the canvas keeps its barcode and mode
// meanwhile and afterwards, every file carries its own record, and the record list still lists
// every record.
TEST_F(LabelBatch, ControlsPressedWhileTheBatchRunsChangeNeitherTheFilesNorTheDesign) {
    c.graphicView()->changeSelectionIndexes(tw::IndexSet{1});
    c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get()); // as a click on it does
    const std::vector<QByteArray> before = design();
    QWidget* designPage = c.modes.Barcode_mode_tab->currentWidget();
    bool held = false, pressed = false;
    size_t objectsWhilePressed = 0;
    QWidget* pageWhilePressed = nullptr;
    exportWith({}, [&] {
        held = Progress_Job_Running();
        EXPECT_TRUE(tw::enabledApartFromHold(*c.design.Delete_btn)); // were it not held, it would act
        pressed = pressAsAssistiveTool(c.design.Delete_btn) && pressTabAsAssistiveTool(c.modes.Barcode_mode_tab, 0);
        QDeadlineTimer moment(300); // a button's press clicks it a moment later
        while (!moment.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        objectsWhilePressed = w->document->graphics().size();
        pageWhilePressed = c.modes.Barcode_mode_tab->currentWidget();
    });

    EXPECT_TRUE(held);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(objectsWhilePressed, 2u);
    EXPECT_EQ(pageWhilePressed, designPage);
    EXPECT_EQ(filesIn(folder).size(), 10);
    for (int k = 0; k < 10; ++k) {
        const QString file = folder + (k == 0 ? QStringLiteral("/Label.png") : QStringLiteral("/Label (%1).png").arg(k));
        EXPECT_EQ(testdecode::decode(QImage(file)).text, QStringLiteral("V%1").arg(k + 1)) << file.toStdString();
    }
    EXPECT_EQ(boxMessage, QStringLiteral("Label has been exported successfully.\n\n10 files have been written."));
    EXPECT_EQ(design(), before);
    EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 1);
    EXPECT_EQ(c.modes.Barcode_mode_tab->currentWidget(), designPage);
    EXPECT_EQ(w->find<QTableWidget>("Fill_List_RHS")->rowCount(), 10);
}

// While the batch runs, an assistive tool sets every spin box, slider, field, list and table of the
// working area (the barcode chosen) by every road their accessible interfaces offer, the X stepper
// and the Y field among them. Each set is refused: every control shows what it showed, the design
// is as it was meanwhile and afterwards, and every file carries its own record.
TEST_F(LabelBatch, ValuesSetWhileTheBatchRunsChangeNeitherTheFilesNorTheDesign) {
    c.graphicView()->changeSelectionIndexes(tw::IndexSet{1});
    c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get()); // as a click on it does
    auto* x = w->find<QDoubleSpinBox>("frame_main_pic_X_pos_val");
    auto* y = w->find<QLineEdit>("frame_main_pic_Y_pos");
    const QString xShown = x->text(), yShown = y->text();
    std::map<QWidget*, QString> shown;
    for (QWidget* control : c.modes.panel->findChildren<QWidget*>())
        if (control->window() == c.modes.panel->window())
            if (const std::optional<QString> now = shownBy(control))
                shown[control] = *now;
    const std::vector<QByteArray> before = design();
    bool held = false;
    std::vector<QByteArray> designWhileSet;
    QStringList set, changed;
    exportWith({}, [&] {
        held = Progress_Job_Running();
        QAccessible::queryAccessibleInterface(x)->valueInterface()->setCurrentValue(5.0);
        for (const auto& [control, was] : shown)
            if (!setAsAssistiveTool(control).isEmpty())
                set << control->objectName();
        designWhileSet = design();
        for (const auto& [control, was] : shown)
            if (shownBy(control) != was)
                changed << control->objectName() + QStringLiteral(" shows ") +
                               shownBy(control).value_or(QString());
    });

    EXPECT_TRUE(held);
    EXPECT_GT(set.size(), 20);
    EXPECT_TRUE(set.contains(QStringLiteral("frame_main_pic_Y_pos")));
    EXPECT_EQ(designWhileSet, before);
    EXPECT_TRUE(changed.isEmpty()) << changed.join(QStringLiteral(", ")).toStdString();
    ASSERT_EQ(filesIn(folder).size(), 10);
    for (int k = 0; k < 10; ++k) {
        const QString file = folder + (k == 0 ? QStringLiteral("/Label.png") : QStringLiteral("/Label (%1).png").arg(k));
        EXPECT_EQ(testdecode::decode(QImage(file)).text, QStringLiteral("V%1").arg(k + 1)) << file.toStdString();
    }
    EXPECT_EQ(design(), before);
    // Chosen again, the barcode shows where it was.
    c.graphicView()->changeSelectionIndexes(tw::IndexSet{1});
    c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get());
    EXPECT_EQ(x->text(), xShown);
    EXPECT_EQ(y->text(), yShown);
}

// Selected 3 to 5 named by series name and number: three files numbered by their records, the
// panel's total 3; From equal to To writes one.
TEST_F(LabelBatch, SelectedRecordsAreNamedByTheirNumbers) {
    const struct {
        int from, to;
        QStringList files;
    } cases[] = {
        {3, 5, {"Records (3).png", "Records (4).png", "Records (5).png"}},
        {4, 4, {"Records (4).png"}},
    };
    for (const auto& k : cases) {
        QDir(folder).removeRecursively();
        export_card_counter = 0;
        exportWith([&](ExportWindow& sheet) {
            nameBy(sheet, sheet.exp_rad_sn);
            selectRange(sheet, k.from, k.to);
        });
        EXPECT_EQ(filesIn(folder), k.files) << k.from;
        Send_Modeless* panel = c.progressOwner().send_modls_wnd();
        EXPECT_EQ(panel->_tot_msg_cnt->text(), QString::number(k.files.size()));
        EXPECT_FALSE(panel->isVisible());
    }
}

// Stop during record 7 (its file exists, so the batch waits on the question): record 7 is
// finished, 8 to 10 are not written, and nothing half-written or temporary is left. The
// progress text shows the record under way plus one, never above the total.
TEST_F(LabelBatch, StopDuringARecordFinishesItAndWritesNoMore) {
    QDir().mkpath(folder);
    QFile(folder + QStringLiteral("/V7.png")).open(QIODevice::WriteOnly);
    QFile(folder + QStringLiteral("/V10.png")).open(QIODevice::WriteOnly);
    Send_Modeless* panel = c.progressOwner().send_modls_wnd();
    QStringList texts;
    QObject::connect(panel, &Send_Modeless::countsShown, panel, [&] { texts << panel->_curr_msg_cnt->text(); });
    alerts->whileShown = [&](const tw::AlertRequest& request) {
        if (!asksAbout(request, QStringLiteral("V7.png")))
            return;
        clock->advance(0.5);
        alerts->answer(0); // "Are you sure you want to stop?" Yes
        panel->_stop_btn->click();
        alerts->answer(Replace);
    };
    exportWith([](ExportWindow& sheet) { nameBy(sheet, sheet.exp_rad_sv); });

    QStringList expected;
    for (int k = 1; k <= 7; ++k)
        expected << QStringLiteral("V%1.png").arg(k);
    expected << QStringLiteral("V10.png"); // the empty file made before, untouched
    expected.sort();
    EXPECT_EQ(everythingIn(folder), expected);
    EXPECT_EQ(testdecode::decode(QImage(folder + QStringLiteral("/V7.png"))).text, QStringLiteral("V7"));
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/V10.png")).size(), 0);
    EXPECT_TRUE(texts.contains(QStringLiteral("0 / 10 ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("8 / 10 "))) << texts.join(QLatin1Char('|')).toStdString();
    for (const QString& text : texts)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9]|10) / 10 $")).match(text).hasMatch()) << text.toStdString();
    // The box still offers what was written, and does not call the stopped batch a success.
    EXPECT_EQ(runner->ran.back(), QStringLiteral("Open_Export_Files"));
    EXPECT_EQ(boxMessage, QStringLiteral("The export was stopped: 7 files have been exported."));
}

// Keep with apply to all on the first clash: never asked again, every clash numbered; the
// folder removed while the batch runs is made again for the next record.
TEST_F(LabelBatch, KeepForAllAndAFolderRemovedMidway) {
    QDir().mkpath(folder);
    for (const char* name : {"V2.png", "V5.png", "V9.png"})
        QFile(folder + QLatin1Char('/') + QLatin1String(name)).open(QIODevice::WriteOnly);
    alerts->answer(Keep, true);
    exportWith([](ExportWindow& sheet) { nameBy(sheet, sheet.exp_rad_sv); });
    EXPECT_EQ(alerts->shown().size(), 1u);
    ASSERT_EQ(alerts->shown().size(), 1u);
    EXPECT_TRUE(alerts->shown()[0].request.checkBox.shown);
    EXPECT_EQ(filesIn(folder).size(), 13);
    for (const char* kept : {"V2 (1).PNG", "V5 (1).PNG", "V9 (1).PNG"})
        EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + QLatin1String(kept))) << kept;

    // The folder goes while record 3 is asked about (and skipped): record 4 makes it again.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile(folder + QStringLiteral("/V3.png")).open(QIODevice::WriteOnly);
    alerts->whileShown = [&](const tw::AlertRequest& request) {
        if (asksAbout(request, QStringLiteral("V3.png")))
            QDir(folder).removeRecursively();
    };
    alerts->answer(Cancel);
    exportWith([](ExportWindow& sheet) { nameBy(sheet, sheet.exp_rad_sv); });
    EXPECT_EQ(filesIn(folder), (QStringList{"V10.png", "V4.png", "V5.png", "V6.png", "V7.png", "V8.png", "V9.png"}));
}

// Records whose values clean to one file name ("A/B", "A_B" and "A.B" all give "A_B"): the
// Keep/Replace question is only about a file that was there before the batch began, and Replace
// with apply to all never writes over a file of this same batch; every record keeps its file.
TEST_F(LabelBatch, ARecordNamedLikeAFileOfTheSameBatchGetsTheNextFreeName) {
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("Records"),
                             {QStringLiteral("A/B"), QStringLiteral("A_B"), QStringLiteral("A.B"), QStringLiteral("plain")}));
    c.Check_Series_Or_Excel_Use_or_not();
    const struct {
        const char* name;
        bool fileBefore; // an A_B.png of the user's is in the folder before the export
        size_t asked;
    } cases[] = {{"A_B.png there before", true, 1}, {"empty folder", false, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        if (k.fileBefore)
            QFile(folder + QStringLiteral("/A_B.png")).open(QIODevice::WriteOnly);
        const size_t shownBefore = alerts->shown().size();
        alerts->answer(Replace, true); // wherever the batch asks
        boxMessage.clear();
        exportWith([](ExportWindow& sheet) { nameBy(sheet, sheet.exp_rad_sv); });
        EXPECT_EQ(alerts->shown().size() - shownBefore, k.asked);
        const QStringList files{"A_B (1).PNG", "A_B (2).PNG", "A_B.png", "plain.png"};
        EXPECT_EQ(filesIn(folder), files);
        const char* values[] = {"A_B", "A.B", "A/B", "plain"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(testdecode::decode(QImage(folder + QLatin1Char('/') + files[i])).text, QLatin1String(values[i]))
                << files[i].toStdString();
        EXPECT_EQ(boxMessage, QStringLiteral("Label has been exported successfully.\n\n4 files have been written."));
    }
}

// A plain file where the folder goes: the message, nothing written, the design as it was.
TEST_F(LabelBatch, AFileInPlaceOfTheFolderIsSaidAndNothingIsWritten) {
    QFile(folder).open(QIODevice::WriteOnly);
    const std::vector<QByteArray> before = design();
    exportWith({});
    EXPECT_EQ(alerts->messages(), QStringList{unable_saving_label_Msg});
    EXPECT_EQ(filesIn(out.path()), QStringList{QStringLiteral("Zelk Label")});
    EXPECT_EQ(QFileInfo(folder).size(), 0);
    EXPECT_EQ(design(), before);
    EXPECT_FALSE(Card_Value_In_Process.load());
    EXPECT_EQ(runner->ran, std::vector<QString>{QStringLiteral("ExportWindow")});
}

// Every image type the sheet offers gives files of that format, as `file` reads them.
TEST_F(LabelBatch, EachTypeWritesItsFormat) {
    const struct {
        const char* type;
        const char* format;
    } cases[] = {{"jpg", "JPEG image"}, {"tiff", "TIFF image"}, {"bmp", "PC bitmap"},
                 {"eps", "PostScript"}, {"gif", "GIF image"},   {"png", "PNG image"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        QDir(folder).removeRecursively();
        export_card_counter = 0;
        exportWith([&](ExportWindow& sheet) {
            sheet.ex_bar_image_type_combo->setCurrentText(QLatin1String(k.type));
            selectRange(sheet, 1, 2);
        });
        const QStringList files = filesIn(folder);
        ASSERT_EQ(files.size(), 2);
        for (const QString& file : files) {
            EXPECT_TRUE(file.endsWith(QLatin1Char('.') + QLatin1String(k.type))) << file.toStdString();
            EXPECT_TRUE(magick::run(QStringLiteral("file"), {QStringLiteral("-b"), folder + QLatin1Char('/') + file})
                            .contains(QLatin1String(k.format)))
                << file.toStdString();
        }
    }
}

// A custom name of 300 characters on a USB stick's FAT or exFAT, which reports names of 1,530
// bytes and takes 255: every record's file is named within 255 bytes and written.
TEST_F(LabelBatch, ALongCustomNameIsCutToWhatAUsbStickTakes) {
    const ScopedReportedNameLimit reported(1530);
    const QString typed(300, QLatin1Char('A'));
    exportWith([&](ExportWindow& sheet) {
        sheet.exp_rad_cus->click();
        sheet.ex_bar_cus_name->setText(typed);
    });
    EXPECT_EQ(alerts->messages(), QStringList());
    const QStringList files = everythingIn(folder);
    EXPECT_EQ(files.size(), 10);
    for (const QString& file : files) {
        EXPECT_LE(QFile::encodeName(file).size(), 255) << file.toStdString();
        EXPECT_TRUE(file.startsWith(typed.left(200))) << file.toStdString();
    }
    EXPECT_EQ(runner->ran.back(), QStringLiteral("Open_Export_Files"));
}

// A write that fails (a folder stands where the first file goes, and the user replaces it) ends
// the batch with the reason; nothing counts as exported and no box offers the folder.
TEST_F(LabelBatch, AFailedWriteEndsTheBatchWithItsReason) {
    QDir().mkpath(folder + QStringLiteral("/Label.png"));
    alerts->answer(Replace);
    const std::vector<QByteArray> before = design();
    exportWith({});
    EXPECT_EQ(alerts->messages().size(), 2);
    EXPECT_EQ(alerts->messages().value(1), unable_saving_label_Msg);
    EXPECT_TRUE(filesIn(folder).isEmpty());
    EXPECT_EQ(Export_Any_File.load(), 0);
    EXPECT_EQ(runner->ran, std::vector<QString>{QStringLiteral("ExportWindow")});
    EXPECT_EQ(design(), before);
}

// The whole road through the window's controls: the design saved and opened again with File
// Open, the sheet filled as a user fills it (naming by series value, png, Selected 2 to 4 typed,
// the destination chosen with its button); then the sheet's series view button opens the viewer.
TEST_F(LabelBatch, ThroughTheWindowFromOpenToTheSeriesViewer) {
    auto chooser = std::make_shared<QueuedChooser>();
    tw::setFileChooser(chooser);
    QTemporaryDir files;
    chooser->answers.push_back(files.filePath(QStringLiteral("records")));
    w->find<QAction>("Save_As_menu_item")->trigger();
    const QString file = files.filePath(QStringLiteral("records.zbs"));
    ASSERT_TRUE(QFile::exists(file));
    c.graphicView()->delete_all_control();
    c.Check_Series_Or_Excel_Use_or_not();
    chooser->answers.push_back(file);
    w->find<QAction>("Open_menu_item")->trigger();
    ASSERT_EQ(w->document->graphics().size(), 2u);

    const auto type = [](QLineEdit* field, const QString& text) {
        field->setText(text);
        emit field->textEdited(text);
        emit field->editingFinished();
    };
    runner->script = [&](QDialog& dialog) {
        auto* sheet = dynamic_cast<ExportWindow*>(&dialog);
        if (!sheet)
            return 0;
        sheet->exp_rad_sv->click();
        sheet->Used_Seres_In_Design->setCurrentText(QStringLiteral("Records"));
        sheet->ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
        sheet->Sel_print_rd->click();
        type(sheet->from_Text, QStringLiteral("2"));
        type(sheet->To_Text, QStringLiteral("4"));
        chooser->answers.push_back(out.path());
        sheet->Export_Dest_Path_btn->click();
        sheet->export_btn_on_export_image->click();
        return sheet->result();
    };
    w->find<QAction>("Export_Toolbar_Item")->trigger();
    ASSERT_TRUE(Wait_For_Progress_Jobs(120000));
    EXPECT_EQ(filesIn(folder), (QStringList{"V2.png", "V3.png", "V4.png"}));
    for (int k = 2; k <= 4; ++k)
        EXPECT_EQ(testdecode::decode(QImage(folder + QStringLiteral("/V%1.png").arg(k))).text, QStringLiteral("V%1").arg(k));

    c.exportCommands().exportSheet().View_export_Series_btn->click();
    EXPECT_EQ(runner->ran.back(), QStringLiteral("View_Data_Series"));
    tw::setFileChooser(nullptr);
}

// Records of a barcode laid out near the label's left edge, the export sheet left as it opens.
struct EdgeBarcodeBatch : LabelBatch {
    void SetUp() override {}
};

// A longer value than the first record's: its barcode keeps the label's edge rather than running
// past it, so each file reads back as its record's value, and the export says it succeeded.
TEST_F(EdgeBarcodeBatch, ALongerRecordStaysWholeOnTheLabel) {
    designEdgeBarcode(*w, {QStringLiteral("AB"), QStringLiteral("ABCDEFGHIJKL")});
    exportWith({});
    EXPECT_EQ(filesIn(folder), (QStringList{"Label (1).png", "Label.png"}));
    EXPECT_EQ(testdecode::decode(QImage(folder + QStringLiteral("/Label.png"))).text, QStringLiteral("AB"));
    EXPECT_EQ(testdecode::decode(QImage(folder + QStringLiteral("/Label (1).png"))).text,
              QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_TRUE(alerts->messages().isEmpty());
    EXPECT_EQ(boxMessage, QStringLiteral("Label has been exported successfully.\n\n2 files have been written."));
}

// A barcode wider than the label is named with its record before anything is written. Yes goes on
// without it, and the end says so rather than success; No writes nothing; with every record too
// wide there is nothing to ask.
TEST_F(EdgeBarcodeBatch, ABarcodeWiderThanTheLabelIsNamedBeforeAnythingIsWritten) {
    const QString shown = QStringLiteral("Record 2 \u201C") + kWiderThanTheLabel.left(31) + QChar(0x2026) +
                          QStringLiteral("\u201D: wider than the label");
    designEdgeBarcode(*w, {QStringLiteral("AB"), kWiderThanTheLabel, QStringLiteral("ABCDEFGHIJKL")});
    const std::vector<QByteArray> before = design();
    const struct {
        const char* what;
        int button;
        QStringList files;
        QString box;
    } cases[] = {
        {"go on", 0, {"Label (2).png", "Label.png"},
         "Labels have been exported without 1 record: its barcode is larger than the label.\n\n"
         "2 files have been written."},
        {"stop", 1, {}, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        QDir(folder).removeRecursively();
        boxMessage.clear();
        const size_t shownBefore = alerts->shown().size();
        alerts->answer(k.button);
        exportWith({});
        const std::vector<ScriptedAlerts::Shown> all = alerts->shown();
        ASSERT_EQ(all.size(), shownBefore + 1);
        const tw::AlertRequest& asked = all.back().request;
        EXPECT_TRUE(asked.message.contains(shown)) << asked.message.toStdString();
        EXPECT_TRUE(asked.message.contains(QStringLiteral("Do you want to go on without this record?")));
        EXPECT_EQ(asked.buttons, (QStringList{"Yes", "No"}));
        EXPECT_EQ(filesIn(folder), k.files);
        for (const QString& file : k.files)
            EXPECT_TRUE(testdecode::decode(QImage(folder + QLatin1Char('/') + file)).ok) << file.toStdString();
        EXPECT_EQ(boxMessage, k.box);
        EXPECT_EQ(design(), before);
    }
}

// The first and last column of an image holding the colour (antialiased edges left out); the
// count of columns between them.
int inkColumnsOf(const QImage& image, const QColor& colour) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - colour.red()) < 40 && std::abs(qGreen(p) - colour.green()) < 40 &&
                std::abs(qBlue(p) - colour.blue()) < 40) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    return first < 0 ? 0 : last - first + 1;
}

// A Code 128 at 10 mils with a 12 pt value font: the third record's value line is wider than its
// bars. Each label shows its value line whole, as wide as the value drawn with all the room it
// needs, and its bars read back.
TEST_F(EdgeBarcodeBatch, AValueLineWiderThanItsBarsIsWholeOnItsLabel) {
    const QStringList values{QStringLiteral("1234"), QStringLiteral("12345678901234567890"),
                             QStringLiteral("123456789012345678901234")};
    const QColor red(255, 0, 0);
    const auto code = designEdgeBarcode(*w, values, [&](SKTBarcode& barcode) {
        barcode.linear_width_val = 10;
        barcode.value_font_val = tw::Font{QStringLiteral("Helvetica"), 12};
        barcode.barcode_val_clr_val = tw::Color::fromQColor(red);
    });
    exportWith({});
    EXPECT_TRUE(alerts->messages().isEmpty());
    const QStringList files{QStringLiteral("Label.png"), QStringLiteral("Label (1).png"), QStringLiteral("Label (2).png")};
    ASSERT_EQ(filesIn(folder), (QStringList{files[1], files[2], files[0]}));
    BarcodeGenSettings roomy = Barcode_Settings_From_Graphic(*code, false, Barcode_Logo_List());
    roomy.LR_mar_Text = 80;
    roomy.kerning_value_Checkbox = 1;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(values[k].toStdString());
        const QImage label(folder + QLatin1Char('/') + files[k]);
        EXPECT_EQ(testdecode::decode(label).text, values[k]);
        const QImage whole = tw::Increase_DPI(Get_Image_From_Val(roomy, values[k], QString(), QString()), 600).image();
        EXPECT_GE(inkColumnsOf(label, red), inkColumnsOf(whole, red) - 2) << "the value line is cut off";
    }
}

// Values the EAN-13 cannot encode take the road of a barcode wider than the label: named with
// their records and the barcode window's reason before anything is written, left out as the user
// goes on, and the end says why. The right value reads back with the check digit added.
TEST_F(EdgeBarcodeBatch, ValuesTheBarcodeCannotEncodeAreNamedAndLeftOut) {
    designEan13Barcode(*w);
    alerts->answer(0);
    exportWith({});
    const std::vector<ScriptedAlerts::Shown> shown = alerts->shown();
    ASSERT_EQ(shown.size(), 1u);
    const QString asked = shown.front().request.message;
    for (const QString& named : kEan13RecordsNamed.mid(1))
        EXPECT_TRUE(asked.contains(named + QLatin1Char('\n'))) << named.toStdString() << "\n" << asked.toStdString();
    EXPECT_FALSE(asked.contains(QStringLiteral("Record 1 ")));
    EXPECT_TRUE(asked.endsWith(QStringLiteral("Do you want to go on without these records?")));
    EXPECT_EQ(filesIn(folder), QStringList{"Label.png"});
    const testdecode::Decoded read = testdecode::decode(QImage(folder + QStringLiteral("/Label.png")));
    EXPECT_EQ(read.format, "EAN-13");
    EXPECT_EQ(read.text, QStringLiteral("5901234123457"));
    EXPECT_EQ(boxMessage,
              QStringLiteral("Labels have been exported without 4 records: their barcode cannot encode their value."));
}

// A label written without the batch is the record chosen in the record list. A chosen record
// whose barcode cannot be drawn whole is named and nothing is written; a record that can goes out
// as the label shows it.
TEST_F(EdgeBarcodeBatch, OneLabelOfTheChosenRecordGoesOutWholeOrNotAtAll) {
    designEdgeBarcode(*w, {QStringLiteral("AB"), kWiderThanTheLabel, QStringLiteral("ABCDEFGHIJKL")});
    const auto withoutBatch = [](ExportWindow& sheet) { sheet.Export_with_batch_chk->setChecked(false); };
    chooseRecord(*w, 1);
    exportWith(withoutBatch);
    const QStringList told = alerts->messages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("Record 2 \u201CABCDEFGHIJ"))) << told.front().toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("wider than the label")));
    EXPECT_FALSE(told.front().contains(QLatin1Char('?')));
    EXPECT_TRUE(everythingIn(out.path()).isEmpty());
    EXPECT_TRUE(boxMessage.isEmpty());

    chooseRecord(*w, 2);
    exportWith(withoutBatch);
    EXPECT_EQ(alerts->messages().size(), 1);
    const QStringList written = everythingIn(out.path());
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(testdecode::decode(QImage(out.filePath(written.front()))).text, QStringLiteral("ABCDEFGHIJKL"));
}

TEST_F(EdgeBarcodeBatch, EveryRecordWiderThanTheLabelIsToldAndNothingWritten) {
    designEdgeBarcode(*w, {kWiderThanTheLabel, kWiderThanTheLabel + QStringLiteral("E")});
    exportWith({});
    const std::vector<ScriptedAlerts::Shown> shown = alerts->shown();
    ASSERT_EQ(shown.size(), 1u);
    const tw::AlertRequest& told = shown.front().request;
    EXPECT_TRUE(told.message.contains(QStringLiteral("Record 1 ")));
    EXPECT_TRUE(told.message.contains(QStringLiteral("Record 2 ")));
    EXPECT_FALSE(told.message.contains(QLatin1Char('?')));
    EXPECT_EQ(told.buttons, QStringList{"OK"});
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(EdgeBarcodeBatch, EveryRecordTheBarcodeCannotEncodeIsToldAndNothingWritten) {
    designEan13Barcode(*w, {QStringLiteral("12345"), QString(), QStringLiteral("4006381333932")});
    exportWith({});
    const std::vector<ScriptedAlerts::Shown> shown = alerts->shown();
    ASSERT_EQ(shown.size(), 1u);
    const tw::AlertRequest& told = shown.front().request;
    EXPECT_TRUE(told.message.contains(QStringLiteral("The barcode of these records cannot be drawn from their values:")))
        << told.message.toStdString();
    EXPECT_TRUE(told.message.contains(QStringLiteral("Record 1 \u201C12345\u201D: EAN-13 takes 12 digits")));
    EXPECT_TRUE(told.message.contains(QStringLiteral("Record 2 \u201C\u201D: the value is empty\n")));
    EXPECT_TRUE(told.message.contains(QStringLiteral("Record 3 \u201C4006381333932\u201D: the check digit should be 1\n")));
    EXPECT_EQ(told.buttons, QStringList{"OK"});
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// Records of a text whose box was laid out for the first, the export sheet left as it opens.
struct LongTextBatch : LabelBatch {
    void SetUp() override {}
};

// The third record's text is longer than its box: it is named before anything is written, rather
// than going out cut under success. Yes goes on without it and the end says so; No writes nothing;
// the one label of that record, chosen in the record list, is named and not written.
TEST_F(LongTextBatch, ARecordWhoseTextIsLongerThanItsBoxIsNamedAndLeftOut) {
    designLongText(*w);
    const struct {
        const char* what;
        int button;
        QStringList files;
        QString box;
    } cases[] = {
        {"go on", 0, {"Label (1).png", "Label.png"},
         "Labels have been exported without 1 record: its text does not fit its box.\n\n2 files have been written."},
        {"stop", 1, {}, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        QDir(folder).removeRecursively();
        boxMessage.clear();
        const size_t shownBefore = alerts->shown().size();
        alerts->answer(k.button);
        exportWith({});
        const std::vector<ScriptedAlerts::Shown> all = alerts->shown();
        ASSERT_EQ(all.size(), shownBefore + 1);
        const tw::AlertRequest& asked = all.back().request;
        EXPECT_TRUE(asked.message.startsWith(QStringLiteral("The text of this record does not fit its box:\n")))
            << asked.message.toStdString();
        EXPECT_TRUE(asked.message.contains(kLongTextNamed));
        EXPECT_TRUE(asked.message.endsWith(QStringLiteral("Do you want to go on without this record?")));
        EXPECT_EQ(asked.buttons, (QStringList{"Yes", "No"}));
        EXPECT_EQ(filesIn(folder), k.files);
        EXPECT_EQ(boxMessage, k.box);
    }

    chooseRecord(*w, 2);
    QDir(folder).removeRecursively();
    boxMessage.clear();
    const size_t shownBefore = alerts->shown().size();
    exportWith([](ExportWindow& sheet) { sheet.Export_with_batch_chk->setChecked(false); });
    const std::vector<ScriptedAlerts::Shown> all = alerts->shown();
    ASSERT_EQ(all.size(), shownBefore + 1);
    const tw::AlertRequest& told = all.back().request;
    EXPECT_TRUE(told.message.contains(kLongTextNamed)) << told.message.toStdString();
    EXPECT_EQ(told.buttons, QStringList{"OK"});
    EXPECT_TRUE(everythingIn(out.path()).isEmpty());
    EXPECT_TRUE(boxMessage.isEmpty());
}

} // namespace
