// The Export command on the real window: the design mode's sheet read back into one file or a
// batch job, and the barcode and advanced QR exports through a recording options dialog.
#include "BoundDesign.h"
#include "BarcodeExportScript.h"
#include "MainWindowFixture.h"
#include "export/ExportCommands.h"
#include "support/ActingAlerts.h"
#include "support/Decode.h"
#include "support/ExportedPixels.h"
#include "support/ManualClock.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/FileSizeLimit.h"
#include "support/ReportedNameLimit.h"

#include "canvas/SKTGraphicView.h"
#include "export/BatchPause.h"
#include "export/ExportGlobals.h"
#include "export/ExportJobs.h"
#include "export/ExportWindow.h"
#include "mainwindow/SettingControls.h"
#include "model/Shape_Control.h"
#include "progress/ProgressCounters.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"
#include "platform/ColorWell.h"
#include "qrcontent/forms/QrFormPanels.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Records the jobs handed on and answers the options dialog with `options` (0 when unset).
class RecordingExportJobs : public ExportJobs {
  public:
    std::optional<ExportOptions> dialogAnswer;
    // One entry for each time the dialog was asked for, so an empty list proves that the command
    // gave up before it.
    std::vector<ExportOptions> dialogProposals;
    std::vector<LabelExportJob> labelJobs;
    std::vector<BarcodeExportJob> barcodeJobs;
    // The per-record switches as each single file was written.
    std::vector<std::pair<bool, bool>> switchesAtSingleFile;

    // `chosen` carries the proposal in and the choice out, so the proposal is recorded before it
    // is overwritten. With no answer set, the proposal is left as it came and 0 tells the caller
    // that the user cancelled.
    int Open_Export_Dialog(ExportOptions& chosen) override {
        dialogProposals.push_back(chosen);
        if (!dialogAnswer)
            return 0;
        chosen = *dialogAnswer;
        return 1;
    }
    // The job is copied and the progress owner ignored, so no worker starts and a test can look at
    // the job after the command has returned.
    void Export_Batch_File(const LabelExportJob& job, ProgressOwner&) override { labelJobs.push_back(job); }
    void Export_Batch_File_Barcode(const BarcodeExportJob& job, ProgressOwner&) override { barcodeJobs.push_back(job); }
    bool Export_Single_File(const std::vector<std::shared_ptr<SKTGraphic>>& graphics, const QString& path,
                            bool show_msg, bool increase_dpi) override {
        // Read before the base class does the work, because the command may set the switches again
        // once the file is written.
        switchesAtSingleFile.emplace_back(Use_Data_Sheet_Values.load(), Use_Excel_Binding_Values.load());
        // Single files still go through the real code, which is why tests with this double find
        // pictures in the output folder, while batch jobs leave none.
        return ExportJobs::Export_Single_File(graphics, path, show_msg, increase_dpi);
    }
};
using ScopedExportJobs = InstalledDouble<RecordingExportJobs, &setExportJobs>;

// Restores the process-wide switches and mode a test changes.
struct GlobalsGuard {
    // Runs even when an ASSERT leaves the test early, so a failed test does not pass its mode or
    // switches on to the next one.
    ~GlobalsGuard() {
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
    }
};

// The seams an export answers, installed before the window is built, and the window.
struct ExportScene {
    // Members are destroyed in reverse order, so as the first one the guard resets the globals
    // last, after the window is gone.
    GlobalsGuard globals;
    QTemporaryDir out;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    ScopedDataSourceWindows sources;
    ScopedExportJobs jobs;
    // Must stay below the doubles, since member initialisers run in declaration order, and above
    // `c`, which refers into the object this pointer owns.
    std::unique_ptr<BuiltWindow> w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // Calls operator-> by hand to get at the double behind the scoped holder and give it out as a
    // plain reference.
    RecordingDataSourceWindows& recount() { return *sources.operator->(); }
};

// Sorted by name, so the result can be compared with a literal list. A folder that does not exist
// gives an empty list, which lets a test poll a batch's folder before it has been made. Hidden
// files are not listed.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// Gives the program's trimmed output, or the text "<program failed>" when it cannot start, runs
// past 30 seconds, crashes or ends with a code other than 0. The caller's comparison then fails
// with a readable value.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The picture goes through onWhite first, as callers pass files with a clear background as well as
// opaque ones.
QString decodedFile(const QString& path) {
    return testdecode::decode(testdecode::onWhite(QImage(path), 40)).text;
}

// The design mode with one printed object: a square, or with `series` a text bound to a series
// of `records` values.
void designWithRecords(BuiltWindow& w, RecordingDataSourceWindows&, bool series, int records) {
    w.controller->Designing_Mode_Select();
    if (series) {
        // The window's own series folder is replaced by one that outlives the test's window.
        static QTemporaryDir folder;
        // A function-local static is built on the first call and kept until the process ends, so
        // the path set here still names a real folder after this test's window is gone.
        Data_Folder_Path = folder.path();
        writeSeries(QStringLiteral("Records"), records);
        addSeriesText(w, QStringLiteral("Records"));
        // The series design holds the bound text alone; the square below belongs to the design
        // without records.
        return;
    }
    auto square = std::make_shared<Shape_Control>();
    square->setBounds({10, 10, 40, 40});
    square->Set_Shape_Type(QStringLiteral("R"));
    w.document->addInGraphics(square);
}

// A sheet script: `fill` sets the choices, then the Export button is pressed. Other windows
// (the post-export box) are answered with Cancel.
ScriptedModalRunner::Script pressExport(const QString& folder, std::function<void(ExportWindow&)> fill = {}) {
    // The folder and `fill` are captured by value, because the script is stored in the runner and
    // called long after this function has returned.
    return [folder, fill](QDialog& dialog) {
        auto* sheet = dynamic_cast<ExportWindow*>(&dialog);
        if (!sheet)
            return 0;
        // The destination and type are set before `fill` runs, so a test can overwrite either of
        // them.
        sheet->Export_Dest_Path->setPlainText(folder);
        sheet->ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
        if (fill)
            fill(*sheet);
        sheet->findChild<QPushButton*>(QStringLiteral("export_btn_on_export_image"))->click();
        // The click runs the button's handler before it returns, so this is the result the sheet
        // itself ended with, handed back as the answer of the modal run.
        return sheet->result();
    };
}

TEST(ExportCommand, WithoutRecordsOneLabelFileAt600Dpi) {
    ExportScene scene;
    // The binding names the members of ExportScene in declaration order, so adding, removing or
    // moving a member means changing each of these lines. The reference keeps the scene from being
    // copied.
    auto& [globals, out, alerts, runner, sources, jobs, w, c] = scene;
    designWithRecords(*w, *sources.operator->(), false, 1);
    // A destination left from an earlier export is not offered again.
    c.exportCommands().exportSheet().Export_Dest_Path->setPlainText(QStringLiteral("/stale"));
    QString destinationAtOpening;
    QList<bool> namingRows;
    // Wraps the usual script in order to read the sheet as it opens. The reading has to come
    // first, since the inner script fills in the destination.
    runner->script = [&, inner = pressExport(out.path())](QDialog& dialog) {
        if (auto* sheet = dynamic_cast<ExportWindow*>(&dialog)) {
            destinationAtOpening = sheet->Export_Dest_Path->toPlainText();
            for (int row = 0; row < 6; ++row)
                namingRows << sheet->ex_bar_matrix_file_name->cellAtRow(row)->isEnabled();
        }
        return inner(dialog);
    };
    Export_Any_File = 0;
    c.Export_Button();

    EXPECT_TRUE(destinationAtOpening.isEmpty());
    // Without records only the first and the fifth naming row can be chosen; the other four stay
    // disabled.
    EXPECT_EQ(namingRows, (QList<bool>{true, false, false, false, true, false}));
    EXPECT_EQ(filesIn(out.path()), QStringList{QStringLiteral("Label.png")});
    EXPECT_TRUE(jobs->labelJobs.empty());
    EXPECT_TRUE(alerts->messages().isEmpty());
    // The post-export box followed the sheet.
    EXPECT_EQ(runner->ran, (std::vector<QString>{QStringLiteral("ExportWindow"), QStringLiteral("Open_Export_Files")}));
    const QString file = out.filePath(QStringLiteral("Label.png"));
    // Needs pngcheck on the path. execute returns the program's exit code, or a negative number
    // when it could not be started or crashed, so 0 means the file was read and found well formed.
    EXPECT_EQ(QProcess::execute(QStringLiteral("pngcheck"), {QStringLiteral("-q"), file}), 0);
    const tw::Size label = c.graphicView()->bounds().size;
    const QStringList size = run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%w %h"), file})
                                 .split(QLatin1Char(' '));
    // Guards the two indexes below. The text that run() gives for a failure also splits into two
    // words, but these convert to 0 and so fail the size comparisons.
    ASSERT_EQ(size.size(), 2);
    // Label sizes are in points, 72 to the inch, so 600 dpi multiplies them by 600/72: a width of
    // 144 points would give 1200 pixels. The tolerance of one pixel leaves room for rounding.
    EXPECT_NEAR(size[0].toDouble(), label.width * 600 / 72, 1);
    EXPECT_NEAR(size[1].toDouble(), label.height * 600 / 72, 1);
}

TEST(ExportCommand, BatchRangeIsFixedInTheJob) {
    const struct {
        const char* name;
        bool selected;
        const char* from;
        const char* to;
        // Print_Start is one less than the first number typed, while Print_End is the last number
        // itself. "5" to "9" gives 4 and 9, which spans five records, yet Total_Label is 9, the
        // end of the range and not the size of the selection. With the range left at all, twelve
        // records give 0, 12 and 12.
        int start, end, total;
    } cases[] = {
        {"all", false, "", "", 0, 12, 12},
        {"5 to 9", true, "5", "9", 4, 9, 9},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ExportScene scene;
        auto& [globals, out, alerts, runner, sources, jobs, w, c] = scene;
        designWithRecords(*w, *sources.operator->(), true, 12);
        // Holding `k` by reference is sound because the script runs inside Export_Button, within
        // the same pass of the loop. It is replaced before the second export below.
        runner->script = pressExport(out.path(), [&k](ExportWindow& sheet) {
            if (!k.selected)
                return;
            sheet.Sel_print_rd->click();
            sheet.from_Text->setText(QLatin1String(k.from));
            sheet.To_Text->setText(QLatin1String(k.to));
        });
        c.Export_Button();

        ASSERT_EQ(jobs->labelJobs.size(), 1u);
        // A copy, so the checks that follow do not depend on the recorder's vector. The last
        // checks of the loop go back to the vector, as they are about the recorded job staying
        // unchanged.
        const LabelExportJob job = jobs->labelJobs[0];
        EXPECT_EQ(job.options.range.Print_Start, k.start);
        EXPECT_EQ(job.options.range.Print_End, k.end);
        EXPECT_EQ(job.options.range.Total_Label, k.total);
        EXPECT_EQ(job.options.file_export_Path, out.path());
        EXPECT_EQ(job.options.file_path_ext, QStringLiteral("png"));
        EXPECT_TRUE(job.Use_Data_Sheet_Values);
        // One object, the series text that designWithRecords added. Another object is put into the
        // document further down, and this count has to stay at 1.
        EXPECT_EQ(job.design.size(), 1u); // the square, archived
        // Nothing is written by the command itself; the worker makes the records from the job.
        EXPECT_TRUE(filesIn(out.path()).isEmpty());
        ASSERT_TRUE(job.records);
        // One entry although the series has twelve records: the design is bound to a single
        // series.
        EXPECT_EQ(job.records->table.size(), 1);
        // The worker's copy does not follow the sheet or the design.
        c.exportCommands().exportSheet().from_Text->setText(QStringLiteral("1"));
        c.exportCommands().exportSheet().To_Text->setText(QStringLiteral("2"));
        runner->script = nullptr; // the next sheet is cancelled
        // Opens the sheet a second time after its range was changed to 1 and 2. If the job shared
        // its options with the sheet, the start or total checked below would move.
        c.Export_Button();
        w->document->addInGraphics(std::make_shared<Shape_Control>());
        EXPECT_EQ(jobs->labelJobs[0].options.range.Print_Start, k.start);
        EXPECT_EQ(jobs->labelJobs[0].options.range.Total_Label, k.total);
        EXPECT_EQ(jobs->labelJobs[0].design.size(), 1u);
    }
}

TEST(ExportCommand, BatchBoxOffWritesTheLabelAsItStandsAndCancelWritesNothing) {
    ExportScene scene;
    auto& [globals, out, alerts, runner, sources, jobs, w, c] = scene;
    designWithRecords(*w, *sources.operator->(), true, 5);

    // The design has records, so the batch box is on when the sheet opens, and one click turns it
    // off.
    runner->script = pressExport(out.path(), [](ExportWindow& sheet) { sheet.Export_with_batch_chk->click(); });
    c.Export_Button();
    EXPECT_TRUE(jobs->labelJobs.empty());
    EXPECT_EQ(filesIn(out.path()), QStringList{QStringLiteral("Label.png")});
    // Exactly one file was written, and both switches were off while it was. That is what makes
    // the label come out as it stands and not with a record's values.
    EXPECT_EQ(jobs->switchesAtSingleFile, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_TRUE(Use_Data_Sheet_Values.load()); // the closing recount set it again

    // Cancel: a recount, nothing written, nothing started.
    QDir(out.path()).removeRecursively();
    // The folder is made again under the same path, because the QTemporaryDir still names it and
    // the listing below should be empty for the right reason.
    QDir().mkpath(out.path());
    runner->script = [](QDialog& dialog) {
        if (auto* sheet = dynamic_cast<ExportWindow*>(&dialog)) {
            // A usable destination is filled in first, so that Cancel alone is the reason why
            // nothing is written.
            sheet->Export_Dest_Path->setPlainText(QStringLiteral("/tmp"));
            sheet->findChild<QPushButton*>(QStringLiteral("cancel_btn_on_export_image"))->click();
            return sheet->result();
        }
        return 1;
    };
    c.Export_Button();
    EXPECT_TRUE(jobs->labelJobs.empty());
    EXPECT_TRUE(filesIn(out.path()).isEmpty());
    // Still the one entry from the first half, so the cancelled run did not reach the single-file
    // export at all.
    EXPECT_EQ(jobs->switchesAtSingleFile.size(), 1u);
    EXPECT_TRUE(Use_Data_Sheet_Values.load());
}

TEST(ExportCommand, SheetRefusesMissingChoicesAndStaysOpen) {
    const struct {
        const char* name;
        std::function<void(ExportWindow&)> fill;
        const char* message;
    } cases[] = {
        {"no destination", [](ExportWindow& s) { s.Export_Dest_Path->clear(); }, "Please select destination path."},
        {"blank affixes",
         [](ExportWindow& s) {
             s.prefix_suffix_chk_box->setChecked(true);
             s.ex_bar_prefix->setText(QStringLiteral("  "));
         },
         "Please enter prefix or suffix value."},
        {"custom name of reserved characters",
         [](ExportWindow& s) {
             s.exp_rad_cus->click();
             s.ex_bar_cus_name->setText(QStringLiteral(" ?* "));
         },
         "Please enter valid file name."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ExportScene scene;
        auto& [globals, out, alerts, runner, sources, jobs, w, c] = scene;
        designWithRecords(*w, *sources.operator->(), false, 1);
        // -2 is neither Accepted (1) nor Rejected (0). It is also set on the sheet before the
        // check, so finding it again afterwards shows that the refusal did not end the dialog.
        int result = -2;
        runner->script = [&](QDialog& dialog) {
            auto* sheet = dynamic_cast<ExportWindow*>(&dialog);
            if (!sheet)
                return 0;
            // A path is filled in so that the two later cases get past the destination check and
            // reach their own refusal. The first case clears it again in its `fill`.
            sheet->Export_Dest_Path->setPlainText(QStringLiteral("/nonexistent-folder"));
            sheet->setResult(-2);
            k.fill(*sheet);
            // Called directly and not through the button, so that the returned refusal can be
            // checked together with the unchanged result.
            EXPECT_FALSE(sheet->exportOkay());
            result = sheet->result();
            return 0;
        };
        w->controller->Export_Button();
        EXPECT_EQ(result, -2); // not ended
        // The whole list is compared, so a second message after the first refusal would fail the
        // test too.
        EXPECT_EQ(alerts->messages(), QStringList{QLatin1String(k.message)});
    }
}

// A label exported under a custom name of 300 characters to a USB stick's FAT or exFAT, which
// reports names of 1,530 bytes and takes 255: the name is cut to fit, and the file written.
TEST(ExportCommand, ALongCustomNameIsCutToWhatAUsbStickTakes) {
    ExportScene scene;
    auto& [globals, out, alerts, runner, sources, jobs, w, c] = scene;
    designWithRecords(*w, *sources.operator->(), false, 1);
    // The typed name with ".png" takes 304 bytes, well below the 1,530 reported. A cut that relied
    // on the reported number would leave the name whole, so only the 255 limit can shorten it.
    const ScopedReportedNameLimit reported(1530);
    const QString typed(300, QLatin1Char('A'));
    runner->script = pressExport(out.path(), [&](ExportWindow& sheet) {
        sheet.exp_rad_cus->click();
        sheet.ex_bar_cus_name->setText(typed);
    });
    c.Export_Button();
    EXPECT_EQ(alerts->messages(), QStringList());
    const QStringList files = filesIn(out.path());
    ASSERT_EQ(files.size(), 1);
    // Measured in encoded bytes, because the limit counts those and not characters.
    EXPECT_LE(QFile::encodeName(files.front()).size(), 255);
    // The cut has to come off the end of the typed part and spare the extension: 255 bytes less
    // the four of ".png" leave room for 251 letters, so the first 200 must survive.
    EXPECT_TRUE(files.front().startsWith(typed.left(200))) << files.front().toStdString();
    EXPECT_TRUE(files.front().endsWith(QStringLiteral(".png")));
}

// The barcode setting mode with one EAN-13 record in the value list.
void barcodeWithValue(SKTWindowController& c, const QString& value) {
    c.Barcode_Mode_Select();
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("EAN-13"));
    // An empty value stands for no record at all, so it becomes an empty list and not a list
    // holding one empty string.
    setValueListValues(c, value.isEmpty() ? QStringList{} : QStringList{value});
    c.barcode.dataText->setText(value);
    // Comes last, so that it works with the type, the list and the text already in place.
    c.barcodeSetting().goButtonActionPerformed();
}

// Compared as one whole message, since contains() on a string list matches complete entries. A
// change of wording in the program has to be made here as well.
const QString kTransparencyQuestion = QStringLiteral(
    "Barcode Label having Transparent Background can be saved only in .PNG File format.\n\nTransparent Background "
    "will be replaced with White fill when saved to Image format other than .PNG file.\n\nAre you sure, you want to "
    "continue with White Background for Transparent Label?");

TEST(ExportBarcode, NothingOpensWithoutARecordOrWithAnInvalidValue) {
    ExportScene scene;
    auto& [globals, out, alerts, runner, sources, jobs, w, c] = scene;
    barcodeWithValue(c, QString());
    // Batch on from the value list, then every row gone.
    c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->click();
    c.valueListPanel().setListData_barcode({});
    // Through the toolbar item.
    c.window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("List is empty.")});
    // The refusal also moves the focus to the empty list, where the missing values have to be
    // entered.
    EXPECT_EQ(c.window()->focusWidget(), c.List());

    // A second click turns batch off again, so this half tests the single typed value and not the
    // list.
    c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->click();
    barcodeWithValue(c, QStringLiteral("ABC"));
    c.Export_Button();
    EXPECT_EQ(alerts->messages().size(), 2);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Invalid barcode value or value is too long.\nEAN-13 takes digits only"));
    // Covers both halves: neither the empty list nor the invalid value got as far as the options
    // dialog.
    EXPECT_TRUE(jobs->dialogProposals.empty());
}

TEST(ExportBarcode, TransparencyQuestionOnlyForTypesWithoutIt) {
    const QString value = QStringLiteral("5901234123457");
    // `answer` matters only in the rows that expect the question. "PNG" is in capitals while the
    // other types are not, so the first row also checks that the type is recognised in that
    // spelling.
    const struct {
        bool transparent;
        const char* type;
        int answer; // button pressed: 0 Yes, 1 No
        bool asked;
        bool written;
    } cases[] = {
        {true, "PNG", 0, false, true},
        {true, "jpg", 1, true, false},
        {true, "tiff", 0, true, true},
        {false, "jpg", 0, false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.transparent << " " << k.type << " " << k.answer);
        ExportScene scene;
        auto& [globals, out, alerts, runner, sources, jobs, w, c] = scene;
        (k.transparent ? c.settings().brcd_bk_clr_trnsp_rd : c.settings().brcd_bk_clr_rd)->setChecked(true);
        // The test sets the radio and this box itself. That a user's click on the radio keeps the
        // two in step is checked separately in TheBackgroundChoiceReachesThePictureAndTheFile.
        c.settings().transparent_bkgnd->setChecked(k.transparent); // what the drawing reads
        barcodeWithValue(c, value);
        ExportOptions chosen;
        chosen.file_export_Path = out.path();
        chosen.file_path_ext = QLatin1String(k.type);
        jobs->dialogAnswer = chosen;
        // Queued before the command runs, because the question is asked and answered inside
        // Export_Button.
        alerts->answer(k.answer);
        c.Export_Button();

        ASSERT_EQ(jobs->dialogProposals.size(), 1u);
        EXPECT_EQ(jobs->dialogProposals[0].range.Total_Label, 1);
        // A single barcode is not bounded by any records, so the range may run up to 999999. With
        // a list as the source the maximum is the number of its records, as SeriesValuesHandAJobOn
        // shows.
        EXPECT_EQ(jobs->dialogProposals[0].rangeMaximum, 999999);
        EXPECT_EQ(alerts->messages().contains(kTransparencyQuestion), k.asked);
        const QStringList files = filesIn(out.path());
        if (!k.written) {
            EXPECT_TRUE(files.isEmpty());
            // Goes on to the next row; there is no file to decode or to take a pixel from.
            continue;
        }
        // The extension is the type exactly as it was chosen, so the first row expects
        // "Barcode.PNG".
        const QString name = QStringLiteral("Barcode.") + QLatin1String(k.type);
        ASSERT_EQ(files, QStringList{name});
        EXPECT_EQ(decodedFile(out.filePath(name)), value);
        // Only PNG keeps the transparent background; every other type gets white.
        const QImage written(out.filePath(name));
        const bool keptTransparent = k.transparent && QLatin1String(k.type) == QLatin1String("PNG");
        // The corner pixel lies outside the bars, so its alpha is the background's: 0 when clear,
        // 255 when filled.
        EXPECT_EQ(qAlpha(written.pixel(0, 0)), keptTransparent ? 0 : 255);
        if (!keptTransparent)
            EXPECT_EQ(QColor(written.pixel(0, 0)), QColor(Qt::white));
        EXPECT_EQ(runner->ran, std::vector<QString>{QStringLiteral("Open_Export_Files")});
    }
}

// The user's background choice is what the picture and the written file show: the radios keep
// the box the drawing reads in step, and the advanced QR box reaches its code.
TEST(ExportBarcode, TheBackgroundChoiceReachesThePictureAndTheFile) {
    const QString value = QStringLiteral("5901234123457");
    // Draws the picture at its own size and returns the alpha of its corner, which is background:
    // 0 for clear, 255 for opaque.
    const auto cornerAlpha = [](const tw::Picture& picture) {
        const tw::Size size = picture.size();
        return qAlpha(picture.render(int(size.width), int(size.height)).pixel(0, 0));
    };
    // Exports as PNG; the file's decoded text, once its corner is found clear.
    const auto exportedClearPng = [](ExportScene& scene, const QString& name) {
        ExportOptions chosen;
        chosen.file_export_Path = scene.out.path();
        chosen.file_path_ext = QStringLiteral("png");
        scene.jobs->dialogAnswer = chosen;
        scene.c.Export_Button();
        const QImage written(scene.out.filePath(name));
        // A missing file gives a text no caller expects, so the caller's comparison fails and
        // shows which file was not there.
        if (written.isNull())
            return QStringLiteral("<no %1>").arg(name);
        EXPECT_EQ(qAlpha(written.pixel(0, 0)), 0);
        return decodedFile(scene.out.filePath(name));
    };
    {
        ExportScene scene;
        auto& [globals, out, alerts, runner, sources, jobs, w, c] = scene;
        barcodeWithValue(c, value);
        // The starting state must be opaque, otherwise a clear corner after the click would prove
        // nothing.
        ASSERT_EQ(cornerAlpha(c.barcodeSetting().barcodePreviewPicture), 255);

        // click() and not setChecked(), because only a click also sends the clicked signal, as a
        // user's press does.
        c.settings().brcd_bk_clr_trnsp_rd->click();
        EXPECT_TRUE(c.settings().transparent_bkgnd->isChecked());
        EXPECT_FALSE(c.settings().brcd_bk_clr_rd->isChecked());
        EXPECT_FALSE(c.settings().bar_back_clr->isEnabled());
        EXPECT_FALSE(c.settings().bar_bk_clr_label->isEnabled());
        EXPECT_EQ(cornerAlpha(c.barcodeSetting().barcodePreviewPicture), 0);
        EXPECT_EQ(exportedClearPng(scene, QStringLiteral("Barcode.png")), value);

        // The way back is tested too: the box, the other radio, the colour well and the preview
        // all have to return, with white as the fill.
        c.settings().brcd_bk_clr_rd->click();
        EXPECT_FALSE(c.settings().transparent_bkgnd->isChecked());
        EXPECT_FALSE(c.settings().brcd_bk_clr_trnsp_rd->isChecked());
        EXPECT_TRUE(c.settings().bar_back_clr->isEnabled());
        EXPECT_EQ(c.settings().bar_back_clr->color(), QColor(Qt::white));
        EXPECT_EQ(cornerAlpha(c.barcodeSetting().barcodePreviewPicture), 255);
    }
    {
        ExportScene scene;
        auto& [globals, out, alerts, runner, sources, jobs, w, c] = scene;
        // A new scene, built after the first block has destroyed its own window. This mode has its
        // own transparency box and its own preview picture.
        c.Advance_QR_Mode_Select();
        c.advancedQr().qrForms().text->Text_Field->setPlainText(QStringLiteral("Clear QR"));
        ASSERT_EQ(cornerAlpha(c.advancedQrPreviewPicture), 255);
        c.advQr.ADV_QR_transp_bg_chk->click();
        EXPECT_EQ(cornerAlpha(c.advancedQrPreviewPicture), 0);
        EXPECT_EQ(exportedClearPng(scene, QStringLiteral("QR Code for Text.png")), QStringLiteral("Clear QR"));
        c.advQr.ADV_QR_transp_bg_chk->click();
        EXPECT_EQ(cornerAlpha(c.advancedQrPreviewPicture), 255);
    }
}

TEST(ExportBarcode, SeriesValuesHandAJobOn) {
    ExportScene scene;
    auto& [globals, out, alerts, runner, sources, jobs, w, c] = scene;
    barcodeWithValue(c, QStringLiteral("5901234123457"));
    c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->setChecked(true);
    c.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"))->setChecked(true);
    c.settings().Custom_Sheet_RD->setChecked(true);
    // The first value is not a valid EAN-13. It still counts towards the maximum of 3 offered in
    // the dialog, but the job holds just the second and third values, and no message is shown
    // about it.
    const QStringList values = {"ABC", "5901234123457", "4006381333931"};
    setValueListValues(c, values);
    ExportOptions chosen;
    chosen.file_export_Path = out.path();
    chosen.file_path_ext = QStringLiteral("png");
    // A start of 1 and an end of 3. Going by the numbers in BatchRangeIsFixedInTheJob, where a
    // start of 4 stands for record 5, this covers the second and third records.
    chosen.range = ExportRange{1, 3, 3};
    jobs->dialogAnswer = chosen;
    c.Export_Button();

    ASSERT_EQ(jobs->dialogProposals.size(), 1u);
    EXPECT_EQ(jobs->dialogProposals[0].rangeMaximum, 3); // bounded by the records
    ASSERT_EQ(jobs->barcodeJobs.size(), 1u);
    const BarcodeExportJob& job = jobs->barcodeJobs[0];
    ASSERT_EQ(job.records.size(), 2u);
    EXPECT_EQ(job.records[0].value, values[1]);
    EXPECT_EQ(job.records[1].value, values[2]);
    EXPECT_EQ(job.settings.title, QStringLiteral("EAN-13"));
    EXPECT_TRUE(filesIn(out.path()).isEmpty());
    EXPECT_TRUE(alerts->messages().isEmpty());
}

TEST(ExportBarcode, AdvancedQrWritesQrCodeFileReadingItsOwnTransparency) {
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        ExportScene scene;
        auto& [globals, out, alerts, runner, sources, jobs, w, c] = scene;
        c.Advance_QR_Mode_Select();
        c.advancedQr().qrForms().text->Text_Field->setPlainText(QStringLiteral("Exported QR"));
        // The barcode setting's radio button is not the advanced QR mode's.
        c.settings().brcd_bk_clr_trnsp_rd->setChecked(!transparent);
        // The two controls are set to opposite values, so a command that read the barcode mode's
        // radio would ask the question in the wrong pass and fail in both.
        c.advQr.ADV_QR_transp_bg_chk->setChecked(transparent);
        ExportOptions chosen;
        chosen.file_export_Path = out.path();
        // A type without transparency is needed here, since PNG would not raise the question in
        // either pass.
        chosen.file_path_ext = QStringLiteral("jpg");
        jobs->dialogAnswer = chosen;
        c.Export_Button();

        EXPECT_EQ(alerts->messages().contains(kTransparencyQuestion), transparent);
        const QStringList files = filesIn(out.path());
        ASSERT_EQ(files, QStringList{QStringLiteral("QR Code for Text.jpg")});
        EXPECT_EQ(decodedFile(out.filePath(files[0])), QStringLiteral("Exported QR"));
    }
}

TEST(ExportBarcode, ThroughTheOptionsDialogOneFileThatDecodes) {
    // The doubles are declared one by one, without RecordingExportJobs, so that the real options
    // dialog opens and is answered by the modal script. The guard still comes first and the window
    // last, as in ExportScene.
    GlobalsGuard globals;
    QTemporaryDir out;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    ScopedDataSourceWindows sources;
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    const QString value = QStringLiteral("5901234123457");
    barcodeWithValue(c, value);
    runner->script = exportBarcodesAsPngInto(out.path());
    c.Export_Button();

    const std::vector<QString> ran = {QStringLiteral("Export_Barcode"), QStringLiteral("Open_Export_Files")};
    EXPECT_EQ(runner->ran, ran);
    EXPECT_TRUE(alerts->messages().isEmpty());
    ASSERT_EQ(filesIn(out.path()), QStringList{QStringLiteral("Barcode.png")});
    const QString file = out.filePath(QStringLiteral("Barcode.png"));
    EXPECT_EQ(decodedFile(file), value);
    // Painted at 600 dpi on whole pixels, not the preview scaled up: two colours in the bars.
    EXPECT_EQ(exportedpixels::pngColourType(file), 3);
    const QImage written(file);
    // 600 dots per inch divided by 0.0254 metres per inch is 23622.05, stored as a whole number.
    EXPECT_EQ(written.dotsPerMeterX(), 23622);
    EXPECT_LE(exportedpixels::coloursUsed(written), 16);
    // The row at half height crosses only bars and gaps. A picture scaled up from the preview
    // would have blended shades at the edges, and so more than two colours.
    EXPECT_EQ(exportedpixels::coloursUsed(written, written.height() / 2), 2);
}

// The barcode mode with batch on: a Code 128 of each of `records` shelf values of the value
// list, as PNG pictures on a custom sheet.
void setUpShelfBatch(SKTWindowController& c, int records) {
    // Starts from a valid EAN-13, then changes the type: values such as "SHELF-1" hold letters,
    // which EAN-13 refuses and Code 128 takes.
    barcodeWithValue(c, QStringLiteral("5901234123457"));
    c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->setChecked(true);
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("Code 128"));
    c.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"))->setChecked(true);
    c.settings().Custom_Sheet_RD->setChecked(true);
    QStringList shelves;
    for (int i = 0; i < records; ++i)
        shelves.append(QStringLiteral("SHELF-%1").arg(i + 1));
    setValueListValues(c, shelves);
}

TEST(ExportBarcode, TheBatchCountsInTheProgressPanelAndEscapeOrCloseAskAsStopDoes) {
    GlobalsGuard globals;
    QTemporaryDir out;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    // Time moves for the code under test only when the test advances this clock, so what the panel
    // shows does not hang on the speed of the machine.
    ScopedManualClock clock;
    ScopedDataSourceWindows sources;
    // The rest every hundred records is not waited for.
    const auto pause = setBarcodeBatchPause([](double) {});
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // Long enough that the batch is still running when Stop is answered.
    constexpr int records = 300;
    setUpShelfBatch(c, records);
    runner->script = exportBarcodesAsPngInto(out.path());
    c.window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();

    // Bounds the wait, so that a batch that does not start fails the checks below after a minute
    // instead of hanging the run.
    const QDeadlineTimer deadline(60000);
    // Events have to be served while waiting, because this thread is the one that runs the window
    // and its panel.
    while (sharedProgressCounters().curr_card_count.load() < 3 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    auto* panel = c.window()->findChild<Send_Modeless*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowModality(), Qt::WindowModal);
    EXPECT_EQ(panel->_tot_msg_cnt->text(), QString::number(records));
    EXPECT_EQ(panel->_Curr_Progress->maximum(), records);
    clock->advance(0.5);
    // At least 3 and not exactly 3, because the workers go on while the panel is being read.
    EXPECT_GE(panel->_Curr_Progress->value(), 3);
    EXPECT_TRUE(panel->_curr_msg_cnt->text().endsWith(QStringLiteral(" / %1 ").arg(records)));
    // Escape and the window's close button are Stop too: the same question, and "No" leaves the
    // panel up and the batch running rather than hiding the panel over a job that runs on.
    alerts->answer(1); // "No"
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent returns only after the panel has handled the key, so the question has been asked
    // and answered by the next line.
    QApplication::sendEvent(panel, &escape);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(Stop_Processing_Now.load(), 0);
    alerts->answer(1); // "No"
    // close() returns false when the close event was refused, which is how "No" keeps the panel
    // open.
    EXPECT_FALSE(panel->close());
    EXPECT_TRUE(panel->isVisible());
    alerts->answer(0); // "Yes"
    panel->_stop_btn->click();
    // Has to come before the folder is read and before the doubles go out of scope, since a
    // running worker could still write files or use them.
    ASSERT_TRUE(Wait_For_Progress_Jobs(60000)); // no worker left running

    EXPECT_FALSE(panel->isVisible());
    const QString question = QStringLiteral("Are you sure you want to stop?");
    EXPECT_EQ(alerts->messages(), (QStringList{question, question, question}));
    const QDir folder(out.filePath(QStringLiteral("Zelk Barcode")));
    const QStringList files = filesIn(folder.path());
    // Three records were counted before Stop, so at least that many files must exist. Fewer than
    // 300 shows that the batch really ended early.
    EXPECT_GE(files.size(), 3);
    EXPECT_LT(files.size(), records);
    for (const QString& file : files) // none half-written
        EXPECT_NE(run(QStringLiteral("pngcheck"), {QStringLiteral("-q"), folder.filePath(file)}),
                  QStringLiteral("<pngcheck failed>"))
            << qPrintable(file);
    const std::vector<QString> ran = {QStringLiteral("Export_Barcode"), QStringLiteral("Open_Export_Files")};
    EXPECT_EQ(runner->ran, ran);
    setBarcodeBatchPause(pause);
}

// Stop pressed while a long batch runs on every core: while the question is open no further file
// is named (those named before it may still be put in place), and Yes ends the batch with a box
// that says it was stopped and how many files there are, not that it succeeded.
TEST(ExportBarcode, NoFileIsNamedWhileStopIsAskedAndAStoppedBatchIsNoSuccess) {
    GlobalsGuard globals;
    QTemporaryDir out;
    auto acting = std::make_shared<ActingAlerts>();
    // Installed by hand in place of a scoped double. The presenter that was there before is kept
    // and put back once the batch has ended.
    const auto scripted = tw::setAlertPresenter(acting);
    ScopedScriptedModalRunner runner;
    ScopedManualClock clock;
    ScopedDataSourceWindows sources;
    const auto pause = setBarcodeBatchPause([](double) {});
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    constexpr int records = 600;
    setUpShelfBatch(c, records);
    QString boxMessage;
    const auto exportScript = exportBarcodesAsPngInto(out.path());
    // Wraps the usual script to pick up the message of the closing box on the way. Dialogs without
    // that label leave the text as it was.
    runner->script = [&](QDialog& dialog) {
        if (auto* message = dialog.findChild<QLabel*>(QStringLiteral("_open_log_message")))
            boxMessage = message->text();
        return exportScript(dialog);
    };
    const QString folder = out.filePath(QStringLiteral("Zelk Barcode"));
    // Serves events for the given time. Sleeping instead would block the window's thread, and
    // files waiting on it would stand still for the wrong reason.
    const auto serveFor = [](int ms) {
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    // The files there once the question has been open a while, and again later.
    int settled = -1, later = -1;
    // Runs while the question is on screen. The first half second lets files already named reach
    // their place, and the second must add none. Only then is "Yes" given, so the batch cannot end
    // before both counts are taken.
    acting->whileShown = [&](const tw::AlertRequest&) {
        serveFor(500);
        settled = int(filesIn(folder).size());
        serveFor(500);
        later = int(filesIn(folder).size());
        acting->answer(0); // "Yes"
    };
    c.window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
    const QDeadlineTimer deadline(60000);
    // Polls the folder itself, so Stop is pressed only once files are really there. Until the
    // folder exists the count is 0.
    while (filesIn(folder).size() < 3 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The click does not return until the question is answered, so both counts are set by the next
    // line.
    c.progressOwner().send_modls_wnd()->_stop_btn->click();
    ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
    tw::setAlertPresenter(scripted);

    EXPECT_EQ(later, settled) << "files were still being named while Stop was asked";
    EXPECT_LT(settled, records);
    // Counted again after the workers have ended, because the message must agree with the files
    // finally there and not with the number seen while the question was open.
    const int files = int(filesIn(folder).size());
    EXPECT_EQ(boxMessage, QStringLiteral("The export was stopped: %1 files have been exported.").arg(files));
    setBarcodeBatchPause(pause);
}

// A single picture over an existing file on a full disk, answered Replace, in each mode that
// writes one: the user is told the file could not be written and why, no success box follows,
// and the old file stays as it was.
TEST(ExportSingleFile, AFailedWriteIsSaidWithItsReasonAndKeepsTheOldFile) {
    const struct {
        const char* mode;
        const char* file;
    } cases[] = {{"design", "Label.png"}, {"barcode setting", "Barcode.png"}, {"advanced QR", "QR Code for Text.png"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.mode);
        ExportScene scene;
        SKTWindowController& c = scene.c;
        const QString file = scene.out.filePath(QLatin1String(k.file));
        {
            // The inner block closes the file before the export starts, so "old" is on disk and no
            // handle is left open on it.
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // Used by the two modes that go through the options dialog. The design mode gets the same
        // folder and type from pressExport instead.
        ExportOptions chosen;
        chosen.file_export_Path = scene.out.path();
        chosen.file_path_ext = QStringLiteral("png");
        if (QLatin1String(k.mode) == QLatin1String("design")) {
            designWithRecords(*scene.w, scene.recount(), false, 1);
            scene.runner->script = pressExport(scene.out.path());
        } else if (QLatin1String(k.mode) == QLatin1String("barcode setting")) {
            barcodeWithValue(c, QStringLiteral("5901234123457"));
            scene.jobs->dialogAnswer = chosen;
        } else {
            c.Advance_QR_Mode_Select();
            c.advancedQr().qrForms().text->Text_Field->setPlainText(QStringLiteral("Exported QR"));
            scene.jobs->dialogAnswer = chosen;
        }
        scene.alerts->answer(1); // Replace
        {
            // Drawn at 600 dpi, the picture is scaled on Qt's threads: the limit is this process's.
            const Scoped_File_Size_Limit fullDisk(64);
            ASSERT_TRUE(fullDisk.applied());
            // The limit covers this call alone: the block ends right after it, so the checks below
            // run without the limit.
            c.window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
        }
        // Two messages in this order: the question about the existing file, then the failure.
        // "File too large" is the system's own text for a write beyond the file size limit.
        EXPECT_EQ(scene.alerts->messages(),
                  (QStringList{QStringLiteral("File already exists :"),
                               QStringLiteral("The file \"%1\" could not be written.\nFile too large").arg(file)}));
        const auto& ran = scene.runner->ran;
        // Searches for the box instead of comparing the whole list, because the design mode has
        // run its export sheet as well and the other modes have not.
        EXPECT_EQ(std::find(ran.begin(), ran.end(), QStringLiteral("Open_Export_Files")), ran.end());
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old"));
        // Hidden files are listed too, so a partly written temporary file left beside the old one
        // would fail the test.
        EXPECT_EQ(QDir(scene.out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QLatin1String(k.file)});
    }
}

TEST(CopyCommand, ToolbarItemRunsTheCommand) {
    ScopedScriptedAlerts alerts;
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // "ABC" is no EAN-13, so the copy is refused. The refusal message is the sign that the toolbar
    // item reached the command, and the clipboard need not be read.
    barcodeWithValue(c, QStringLiteral("ABC"));
    c.window()->findChild<QAction*>(QStringLiteral("Copy_Toolbar_Item"))->trigger();
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Invalid barcode value or value is too long.\nEAN-13 takes digits only"));
}

} // namespace
