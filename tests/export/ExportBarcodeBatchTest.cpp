// The barcode setting mode's batch on a scratch folder: the files it writes into "Zelk Barcode",
// their names, the Keep/Replace questions, invalid records, the rests, Stop and the end message.
#include "ExportTestSupport.h"
#include "barcodegen/EngineTestSupport.h"
#include "export/BatchPause.h"
#include "export/ExportBarcodeBatch.h"
#include "export/ExportGlobals.h"
#include "export/ExportJobs.h"
#include "export/ExportMessages.h"
#include "export/Replcae_Confirm_Box.h"
#include "model/Globals.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"
#include "support/Decode.h"
#include "support/ExportedPixels.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

using namespace exporttest;

namespace {

enum Button { Keep = 0, Replace = 1, Cancel = 2 };

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString decodedFile(const QString& path) {
    return testdecode::decode(testdecode::onWhite(QImage(path), 40)).text;
}

// The process-wide state a batch reads and writes, fresh for each case.
struct GlobalsGuard {
    GlobalsGuard() { reset(); }
    ~GlobalsGuard() { reset(); }
    static void reset() {
        export_card_counter = 0;
        Stop_Processing_Now = 0;
        Export_Any_File = 0;
        Export_File_Path.clear();
        Export_File_Message.clear();
        invalid_barcode_image_flag = 0;
        Reset_Keep_Replace_Answer();
    }
};

// The rests of the batch, counted rather than slept: the records begun when each was asked.
class CountedPauses {
  public:
    CountedPauses() {
        previous_ = setBarcodeBatchPause([this](double seconds) {
            const std::lock_guard<std::mutex> lock(mutex_);
            asked_.push_back({seconds, begun ? begun->load() : 0.0});
        });
    }
    ~CountedPauses() { setBarcodeBatchPause(previous_); }
    std::vector<std::pair<double, double>> asked() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return asked_;
    }
    const std::atomic<double>* begun = nullptr;

  private:
    mutable std::mutex mutex_;
    std::vector<std::pair<double, double>> asked_;
    std::function<void(double)> previous_;
};

// The invalid-value picture: 120 x 40 points at 72 dpi, red with a clear top-left corner, so
// the file shows whether it was scaled or laid on white.
tw::Picture invalidPicture() {
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(QColor(200, 0, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, 0);
    return tw::Picture::fromImage(image, tw::Size{120, 40});
}

// A batch and all it talks to: its panel over no window, scripted alerts and modal runs, the
// rests counted.
struct BatchScene {
    GlobalsGuard globals;
    QTemporaryDir out;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    ProgressCounters counters;
    ProgressOwner owner{nullptr, counters, progressTextOfBegun};
    CountedPauses pauses;
    int firstRecordShown = 0;
    bool firstRecordShownOnGuiThread = false;
    QString boxPath, boxMessage;

    BatchScene() {
        pauses.begun = &counters.curr_card_count;
        runner->script = [this](QDialog&) {
            boxPath = Export_File_Path.get();
            boxMessage = Export_File_Message.get();
            return 0;
        };
    }
    QString folder() const { return out.filePath(QStringLiteral("Zelk Barcode")); }
    QString file(const QString& name) const { return QDir(folder()).filePath(name); }

    // Code 128 records with header and footer, type png, no affixes.
    BarcodeExportJob job(const QStringList& values, const QString& token) {
        BarcodeExportJob j;
        j.settings = enginetest::settingsFor(QStringLiteral("Code 128"));
        j.options.file_export_Path = out.path();
        j.options.file_path_ext = QStringLiteral("png");
        j.options.naming.file_name_exported = token;
        j.options.range = ExportRange{0, int(values.size()), int(values.size())};
        for (const QString& v : values)
            j.records.push_back({v, QStringLiteral("H"), QStringLiteral("F")});
        j.invalidPicture = invalidPicture();
        j.selectFirstRecord = [this] {
            ++firstRecordShown;
            firstRecordShownOnGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        };
        return j;
    }
    int write(const BarcodeExportJob& j) { return Write_Barcode_Batch(j, exportJobs(), owner); }
    int write(const BarcodeExportJob& j, ExportJobs& naming) { return Write_Barcode_Batch(j, naming, owner); }
    std::vector<QString> modalRuns() { return runner->ran; }
};

const QStringList kA1EmptyA1 = {"A1", "", "A1"};

TEST(BarcodeBatch, SchemesThatNeverAskOnAListWithAnEmptyValue) {
    const struct {
        const char* token;
        const char* series;
        const char* existing; // a file already in the folder, "" for none
        QStringList expected;
        const char* first;   // record 1's file
        const char* invalid; // record 2's
    } cases[] = {
        {"<DEF>", "", "", {"Barcode (1).PNG", "Barcode (2).PNG", "Barcode.PNG"}, "Barcode.PNG", "Barcode (1).PNG"},
        {"<BS>", "S", "", {"S (1).PNG", "S (2).PNG", "S.PNG"}, "S.PNG", "S (1).PNG"},
        // Names already present are passed over, whatever their case.
        {"<BS>", "S", "s.png", {"S (1).PNG", "S (2).PNG", "S (3).PNG", "s.png"}, "S (1).PNG", "S (2).PNG"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.token);
        BatchScene scene;
        if (*k.existing) {
            ASSERT_TRUE(QDir(scene.out.path()).mkdir(QStringLiteral("Zelk Barcode")));
            writeAll(scene.file(QLatin1String(k.existing)), "keep me");
        }
        BarcodeExportJob job = scene.job(kA1EmptyA1, QLatin1String(k.token));
        job.series = QLatin1String(k.series);
        EXPECT_EQ(scene.write(job), 3);
        EXPECT_EQ(filesIn(scene.folder()), k.expected);
        EXPECT_TRUE(scene.alerts->shown().empty()); // nothing asked
        EXPECT_EQ(export_card_counter.load(), 3);
        if (*k.existing)
            EXPECT_EQ(readAll(scene.file(QLatin1String(k.existing))), QByteArray("keep me"));
        // Record 2 has no value: the invalid picture as it is, at its own size and with its
        // clear corner, although the job lays barcodes on white.
        const QImage invalid(scene.file(QLatin1String(k.invalid)));
        EXPECT_EQ(invalid.size(), QSize(120, 40));
        EXPECT_EQ(qAlpha(invalid.pixel(2, 2)), 0);
        EXPECT_EQ(decodedFile(scene.file(QLatin1String(k.first))), QStringLiteral("A1"));
        // The end: the first record shown again, the box on the folder with the Part's text.
        EXPECT_EQ(scene.firstRecordShown, 1);
        EXPECT_TRUE(scene.firstRecordShownOnGuiThread);
        EXPECT_EQ(scene.modalRuns(), std::vector<QString>{QStringLiteral("Open_Export_Files")});
        EXPECT_EQ(scene.boxPath, scene.folder());
        // Not a plain success: one of the files is the invalid picture.
        EXPECT_EQ(scene.boxMessage, QStringLiteral("Barcodes have been exported; 1 record cannot be encoded in its barcode "
                                                   "and has the \u201CInvalid Data\u201D picture.\n\n"
                                                   "3 files have been written."));
        EXPECT_FALSE(scene.owner.send_modls_wnd()->isVisible());
    }
}

TEST(BarcodeBatch, ByValueAsksOnlyAboutAFileThatWasThereBefore) {
    // A1, "", B2, then A1 again: B2.PNG is the user's, there before the batch, and asked about;
    // the fourth record meets the first one's file, which this batch wrote: never asked about nor
    // replaced, whatever the answer, it takes the next free name.
    const QStringList values = {"A1", "", "B2", "A1"};
    const struct {
        const char* what;
        Button button;
        bool forAll;
        QStringList expected;
        int written;
        bool userFileKept;
    } cases[] = {
        {"replace", Replace, false, {"A1 (1).PNG", "A1.PNG", "B2.PNG", "Value (2).PNG"}, 4, false},
        {"keep", Keep, false, {"A1 (1).PNG", "A1.PNG", "B2 (1).PNG", "B2.PNG", "Value (2).PNG"}, 4, true},
        {"skip", Cancel, false, {"A1 (1).PNG", "A1.PNG", "B2.PNG", "Value (2).PNG"}, 3, true},
        {"skip all", Cancel, true, {"A1.PNG", "B2.PNG", "Value (2).PNG"}, 2, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        BatchScene scene;
        QDir().mkpath(scene.folder());
        {
            QFile mine(scene.file(QStringLiteral("B2.PNG")));
            ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
            mine.write("mine");
        }
        scene.alerts->answer(k.button, k.forAll);
        EXPECT_EQ(scene.write(scene.job(values, QStringLiteral("<BV>"))), k.written);
        EXPECT_EQ(filesIn(scene.folder()), k.expected);
        const auto shown = scene.alerts->shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].request.informativeText.startsWith(QStringLiteral("B2.PNG\n\n")));
        EXPECT_TRUE(shown[0].request.checkBox.shown); // apply to all offered
        // A skipped record still counts; after skip-all no record is taken up.
        EXPECT_EQ(export_card_counter.load(), k.forAll ? 3 : 4);
        EXPECT_EQ(decodedFile(scene.file(QStringLiteral("A1.PNG"))), QStringLiteral("A1"));
        if (k.expected.contains(QStringLiteral("A1 (1).PNG")))
            EXPECT_EQ(decodedFile(scene.file(QStringLiteral("A1 (1).PNG"))), QStringLiteral("A1"));
        QFile user(scene.file(QStringLiteral("B2.PNG")));
        ASSERT_TRUE(user.open(QIODevice::ReadOnly));
        EXPECT_EQ(user.readAll() == "mine", k.userFileKept);
    }
}

TEST(BarcodeBatch, InvalidRecordsSkippedWriteNothingAndSayNothing) {
    BatchScene scene;
    BarcodeExportJob job = scene.job({"", QString::fromUtf8("caf\xc3\xa9"), ""}, QStringLiteral("<BV>"));
    job.skipInvalid = true;
    EXPECT_EQ(scene.write(job), 0);
    EXPECT_TRUE(filesIn(scene.folder()).isEmpty());
    EXPECT_TRUE(scene.alerts->shown().empty());
    EXPECT_TRUE(scene.modalRuns().empty());
    EXPECT_EQ(export_card_counter.load(), 0);
    EXPECT_EQ(scene.counters.curr_card_count.load(), 3.0); // taken up all the same
    EXPECT_FALSE(scene.owner.send_modls_wnd()->isVisible());
    EXPECT_EQ(scene.firstRecordShown, 1);

    // Among valid ones, a skipped record leaves no gap in the default names.
    BatchScene mixed;
    BarcodeExportJob some = mixed.job({"R1", "", "R3"}, QStringLiteral("<DEF>"));
    some.skipInvalid = true;
    EXPECT_EQ(mixed.write(some), 2);
    EXPECT_EQ(filesIn(mixed.folder()), (QStringList{"Barcode (1).PNG", "Barcode.PNG"}));
    EXPECT_EQ(decodedFile(mixed.file(QStringLiteral("Barcode (1).PNG"))), QStringLiteral("R3"));
    // The end names what was skipped rather than calling the job a success.
    EXPECT_EQ(mixed.boxMessage, QStringLiteral("Barcodes have been exported without 1 record: its barcode cannot "
                                               "encode its value.\n\n2 files have been written."));
}

TEST(BarcodeBatch, ARangeInTheMiddleCountsFromItsFirstRecord) {
    BatchScene scene;
    // Records 5 to 7 of the list: the job holds those three.
    BarcodeExportJob job = scene.job({"R5", "R6", "R7"}, QStringLiteral("<DEF>"));
    job.options.range = ExportRange{4, 7, 7};
    EXPECT_EQ(scene.write(job), 3);
    EXPECT_EQ(filesIn(scene.folder()), (QStringList{"Barcode (1).PNG", "Barcode (2).PNG", "Barcode.PNG"}));
    EXPECT_EQ(decodedFile(scene.file(QStringLiteral("Barcode.PNG"))), QStringLiteral("R5"));
    EXPECT_EQ(decodedFile(scene.file(QStringLiteral("Barcode (1).PNG"))), QStringLiteral("R6"));
    EXPECT_EQ(scene.counters.show_count.load(), 3);
    EXPECT_EQ(scene.owner.send_modls_wnd()->_curr_msg_cnt->text(), QStringLiteral("0 / 3 Barcode"));
    EXPECT_EQ(scene.counters.list_count.load(), 7);

    // By value, an empty value is numbered by its record, not by its place in the range.
    BatchScene byValue;
    BarcodeExportJob values = byValue.job({"R5", "", "R7"}, QStringLiteral("<BV>"));
    values.options.range = ExportRange{4, 7, 7};
    EXPECT_EQ(byValue.write(values), 3);
    EXPECT_EQ(filesIn(byValue.folder()), (QStringList{"R5.PNG", "R7.PNG", "Value (6).PNG"}));
}

TEST(BarcodeBatch, TransparencyByType) {
    const struct {
        const char* type;
        bool onWhite; // as the export command decides: transparent and not png
        int cornerAlpha;
    } cases[] = {{"png", false, 0}, {"jpg", true, 255}, {"eps", true, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        BatchScene scene;
        BarcodeExportJob job = scene.job({"T1"}, QStringLiteral("<BV>"));
        job.settings.transparent_bkgnd = 1;
        job.options.file_path_ext = QLatin1String(k.type);
        job.whiteBackground = k.onWhite;
        ASSERT_EQ(scene.write(job), 1);
        const QString file = scene.file(QStringLiteral("T1.") + QString::fromLatin1(k.type).toUpper());
        QImage written;
        if (QLatin1String(k.type) == QLatin1String("eps")) {
            // Drawn by an independent reader: the corner stays unpainted.
            const QString png = scene.out.filePath(QStringLiteral("eps.png"));
            const ToolResult r = runTool("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop",
                                                "-sDEVICE=pngalpha", "-r72", "-o", png, file});
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            written = QImage(png);
        } else {
            written = QImage(file);
        }
        ASSERT_FALSE(written.isNull());
        const QRgb corner = written.convertToFormat(QImage::Format_ARGB32).pixel(0, 0);
        EXPECT_EQ(qAlpha(corner), k.cornerAlpha);
        if (k.cornerAlpha == 255)
            EXPECT_GT(qGray(corner), 240); // white, not black
    }
}

// Names by the present scheme, and does `action` when naming record `at` (from 1).
class NamingWithAnAction : public ExportJobs {
  public:
    int at = 0;
    std::function<void()> action;
    std::function<QString(const QString&)> pathFor; // replaces the named path when set
    int named = 0;
    int Open_Export_Dialog(ExportOptions&) override { return 0; }
    void Export_Batch_File(const LabelExportJob&, ProgressOwner&) override {}
    void Export_Batch_File_Barcode(const BarcodeExportJob&, ProgressOwner&) override {}
    QString Export_Barcode_Name_With_Options(const ExportOptions& options, const QString& defaultName,
                                             const QString& value, const QString& header, const QString& footer,
                                             const QString& series, int counter) override {
        if (++named == at && action)
            action();
        const QString path = ExportJobs::Export_Barcode_Name_With_Options(options, defaultName, value, header, footer,
                                                                          series, counter);
        return pathFor ? pathFor(path) : path;
    }
};

TEST(BarcodeBatch, StopDuringARecordEndsTheBatchAfterIt) {
    // With workers, pictures made ahead of the stop are not left behind, not even hidden.
    for (const int workers : {1, 0}) {
        SCOPED_TRACE(workers);
        BatchScene scene;
        NamingWithAnAction naming;
        naming.at = 40;
        naming.action = [] { Stop_Processing_Now = 1; };
        QStringList values, expected;
        for (int i = 1; i <= 120; ++i)
            values << QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
        for (int i = 1; i <= 40; ++i)
            expected << QStringLiteral("R%1.PNG").arg(i, 3, 10, QLatin1Char('0'));
        BarcodeExportJob job = scene.job(values, QStringLiteral("<BV>"));
        job.workers = workers;
        EXPECT_EQ(scene.write(job, naming), 40);
        EXPECT_EQ(filesIn(scene.folder()), expected);
        // The files written are told about as usual.
        EXPECT_EQ(scene.modalRuns(), std::vector<QString>{QStringLiteral("Open_Export_Files")});
    }
}

// A file put in place never writes over one it did not ask about: a name there before the
// batch in another case, and one made on disk by someone else while the batch runs, are both
// asked about, and the other file stays as it was.
TEST(BarcodeBatch, NamesTakenOutsideTheBatchAreAskedAbout) {
    const struct {
        const char* what;
        const char* theirs;
        bool beforeTheBatch;
    } cases[] = {
        {"another case, before", "r2.png", true},
        {"the same name, meanwhile", "R2.PNG", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        BatchScene scene;
        const QString theirs = scene.file(QString::fromLatin1(k.theirs));
        NamingWithAnAction naming;
        if (k.beforeTheBatch) {
            QDir().mkpath(scene.folder());
            writeAll(theirs, "theirs");
        } else {
            naming.at = 2;
            naming.action = [&] { writeAll(theirs, "theirs"); };
        }
        scene.alerts->answer(Keep, false);
        EXPECT_EQ(scene.write(scene.job({"R1", "R2", "R3"}, QStringLiteral("<BV>")), naming), 3);
        QStringList expected = {"R1.PNG", "R2 (1).PNG", "R3.PNG", QString::fromLatin1(k.theirs)};
        expected.sort();
        EXPECT_EQ(filesIn(scene.folder()), expected);
        EXPECT_EQ(readAll(theirs), QByteArray("theirs"));
        EXPECT_EQ(decodedFile(scene.file(QStringLiteral("R2 (1).PNG"))), QStringLiteral("R2"));
        const auto shown = scene.alerts->shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].request.informativeText.startsWith(QString::fromLatin1(k.theirs) + QStringLiteral("\n\n")));
    }
}

// On every core the files get the names one worker gives them, and each name holds the same
// record's picture, whatever a name hangs on among the records before it: records without a
// barcode skipped, values met again (kept under new names), names the folder already holds.
TEST(BarcodeBatch, EveryCoreNamesTheFilesAsOneWorkerDoes) {
    QStringList values;
    for (int i = 0; i < 90; ++i)
        values << (i % 11 == 5 ? QString() : QStringLiteral("R%1").arg(i % 37));
    const struct {
        const char* token;
        bool skipInvalid;
    } cases[] = {{"<DEF>", true}, {"<BV>", false}, {"<BS>", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.token);
        std::map<QString, QByteArray> written[2];
        for (const int workers : {1, 0}) {
            BatchScene scene;
            QDir().mkpath(scene.folder());
            for (const char* theirs : {"r3.png", "S (2).PNG", "Barcode (4).PNG"})
                writeAll(scene.file(QLatin1String(theirs)), "theirs");
            scene.alerts->answer(Keep, true);
            BarcodeExportJob job = scene.job(values, QLatin1String(k.token));
            job.series = QStringLiteral("S");
            job.skipInvalid = k.skipInvalid;
            job.workers = workers;
            scene.write(job);
            EXPECT_LE(scene.alerts->shown().size(), 1u);
            for (const QString& file : filesIn(scene.folder()))
                written[workers == 1 ? 0 : 1][file] = readAll(scene.file(file));
        }
        // Every record due a file has one, beside the three there before.
        EXPECT_EQ(written[0].size(), size_t(k.skipInvalid ? 82 + 3 : 90 + 3));
        QStringList names[2];
        for (int i : {0, 1})
            for (const auto& entry : written[i])
                names[i] << entry.first;
        ASSERT_EQ(names[1], names[0]);
        for (const auto& [name, bytes] : written[0])
            EXPECT_TRUE(written[1].at(name) == bytes) << "differs on every core: " << name.toStdString();
    }
}

TEST(BarcodeBatch, RestsBeforeEveryHundredthRecord) {
    BatchScene scene;
    // Records without a barcode, skipped: the loop alone is measured.
    BarcodeExportJob job = scene.job(QStringList(250, QString()), QStringLiteral("<BV>"));
    job.skipInvalid = true;
    scene.write(job);
    const std::vector<std::pair<double, double>> expected = {{2.0, 100.0}, {2.0, 200.0}};
    EXPECT_EQ(scene.pauses.asked(), expected);
}

TEST(BarcodeBatch, AFolderThatCannotBeMadeIsSaidAndNothingRuns) {
    BatchScene scene;
    writeAll(scene.folder(), "a plain file where the folder goes");
    EXPECT_EQ(scene.write(scene.job({"A1"}, QStringLiteral("<DEF>"))), 0);
    EXPECT_EQ(scene.alerts->messages(), QStringList{unable_saving_Msg.trimmed()});
    EXPECT_FALSE(scene.owner.send_modls_wnd()->isVisible());
    EXPECT_EQ(scene.counters.curr_card_count.load(), 0.0);
    EXPECT_EQ(scene.firstRecordShown, 0);
    EXPECT_TRUE(scene.modalRuns().empty());
}

TEST(BarcodeBatch, AFolderRemovedDuringTheRunIsMadeAgain) {
    BatchScene scene;
    NamingWithAnAction naming;
    naming.at = 2;
    // Everything made ahead goes with it, the first file too.
    naming.action = [&] { QDir(scene.folder()).removeRecursively(); };
    EXPECT_EQ(scene.write(scene.job({"R1", "R2", "R3"}, QStringLiteral("<BV>")), naming), 3);
    EXPECT_EQ(filesIn(scene.folder()), (QStringList{"R2.PNG", "R3.PNG"}));
    EXPECT_EQ(decodedFile(scene.file(QStringLiteral("R3.PNG"))), QStringLiteral("R3"));
    EXPECT_TRUE(scene.alerts->shown().empty());
}

TEST(BarcodeBatch, AWriteThatFailsEndsTheBatchWithTheMessage) {
    BatchScene scene;
    NamingWithAnAction naming;
    // A folder that is not there: the rename fails as on a disk gone away.
    naming.pathFor = [&](const QString& path) {
        return scene.out.filePath(QStringLiteral("gone/") + QFileInfo(path).fileName());
    };
    EXPECT_EQ(scene.write(scene.job({"R1", "R2", "R3"}, QStringLiteral("<BV>")), naming), 0);
    EXPECT_TRUE(filesIn(scene.folder()).isEmpty()); // nothing staged left behind
    EXPECT_EQ(Export_Any_File.load(), 0);
    EXPECT_EQ(scene.alerts->messages(), QStringList{unable_saving_Msg.trimmed()});
    EXPECT_TRUE(scene.modalRuns().empty()); // no "exported successfully"
    EXPECT_EQ(naming.named, 1);             // the first failure ends it
    EXPECT_EQ(scene.firstRecordShown, 1);
}

// A file that cannot be put in place ends the batch there, on every core as on one: whatever
// was named after it (and on every core may already be in place) is neither left nor counted.
TEST(BarcodeBatch, AFileThatCannotBePlacedEndsTheBatchThere) {
    for (const int workers : {1, 0}) {
        SCOPED_TRACE(workers);
        BatchScene scene;
        NamingWithAnAction naming;
        // A name longer than the file system takes, in the batch's own folder.
        naming.pathFor = [](const QString& path) {
            return QFileInfo(path).fileName() == QLatin1String("R2.PNG")
                       ? QFileInfo(path).path() + QLatin1Char('/') + QString(300, QLatin1Char('x')) +
                             QStringLiteral(".PNG")
                       : path;
        };
        QStringList values;
        for (int i = 1; i <= 12; ++i)
            values << QStringLiteral("R%1").arg(i);
        BarcodeExportJob job = scene.job(values, QStringLiteral("<BV>"));
        job.workers = workers;
        EXPECT_EQ(scene.write(job, naming), 1);
        EXPECT_EQ(filesIn(scene.folder()), QStringList{"R1.PNG"});
        EXPECT_EQ(export_card_counter.load(), 2);
        EXPECT_EQ(scene.alerts->messages(), QStringList{unable_saving_Msg.trimmed()});
    }
}

// Exported barcode pictures are painted at the export's resolution on whole pixels: sharp bars
// of two colours, at most 16 colours in the file (the digits' smoothed edges), a palette PNG,
// and the value reads back.
TEST(BarcodeBatch, FilesAreSharpPalettePicturesThatDecode) {
    const struct {
        const char* title;
        int twoD;
        const char* value;
        double barsRow; // a row through the bars, as a share of the height
    } cases[] = {
        {"EAN-13", 0, "5901234123457", 0.3},
        {"Code 128", 0, "SHELF-0042", 0.3},
        {"QR Code", 1, "https://example.com/item/42", 0.5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        BatchScene scene;
        BarcodeExportJob job = scene.job({QString::fromLatin1(k.value)}, QStringLiteral("<BV>"));
        job.settings = enginetest::settingsFor(QString::fromLatin1(k.title), k.twoD);
        job.settings.hideHeaderCheckbox = 1;
        job.settings.hideFooterCheckbox = 1;
        job.records[0].header.clear();
        job.records[0].footer.clear();
        ASSERT_EQ(scene.write(job), 1);
        const QStringList files = filesIn(scene.folder());
        ASSERT_EQ(files.size(), 1);
        const QString path = scene.file(files[0]);
        EXPECT_EQ(exportedpixels::pngColourType(path), 3);
        const QImage written(path);
        ASSERT_FALSE(written.isNull());
        EXPECT_EQ(written.dotsPerMeterX(), 23622); // 600 dpi
        EXPECT_LE(exportedpixels::coloursUsed(written), 16);
        EXPECT_EQ(exportedpixels::coloursUsed(written, int(written.height() * k.barsRow)), 2);
        EXPECT_EQ(decodedFile(path), QString::fromLatin1(k.value));
    }
}

TEST(BarcodeBatch, StartedFromTheCommandRunsOnAWorkerUnderThePanel) {
    BatchScene scene;
    // Left from an earlier export: cleared when the batch starts.
    Stop_Processing_Now = 1;
    exportJobs().Export_Batch_File_Barcode(scene.job({"SHELF-01", "SHELF-02"}, QStringLiteral("<DEF>")), scene.owner);
    const QDeadlineTimer deadline(60000);
    while (scene.modalRuns().empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
    EXPECT_EQ(filesIn(scene.folder()), (QStringList{"Barcode (1).PNG", "Barcode.PNG"}));
    EXPECT_EQ(scene.boxMessage, QStringLiteral("Label has been exported successfully.\n\n2 files have been written."));
    EXPECT_EQ(scene.firstRecordShown, 1);
    EXPECT_FALSE(scene.owner.send_modls_wnd()->isVisible());
}

} // namespace
