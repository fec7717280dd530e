// The Keep/Replace answer, asked from a worker thread through the scripted alert presenter.
#include "ExportTestSupport.h"
#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/KeepReplace.h"
#include "export/Replcae_Confirm_Box.h"
#include "model/Globals.h"
#include "support/OnWorker.h"
#include "support/ScriptedAlerts.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

// Drives the question shown when an export target already exists, and the export itself, from a
// worker thread while a scripted presenter supplies the button and tick. A test queues its answer
// first, runs the call through onWorker, then checks the returned path or result, the boxes shown,
// the global flags and the files in a temporary folder. The answer, stop and export flags are
// globals that outlive a test, so the fixture resets them. The button numbers follow the order of
// the box's button list: Keep, Replace, Cancel.
enum Button { Keep = 0, Replace = 1, Cancel = 2 };

class KeepReplace : public ::testing::Test {
  protected:
    void SetUp() override {
        // An apply-to-all answer left by an earlier test would settle the next question without a
        // box, so every test starts from a cleared one.
        Reset_Keep_Replace_Answer();
        Stop_Processing_Now = 0;
        Export_Any_File = 0;
        Export_File_Path.clear();
        existing = dir.filePath(QStringLiteral("Name.png"));
        writeAll(existing, "old contents");
    }
    void TearDown() override {
        Reset_Keep_Replace_Answer();
        Stop_Processing_Now = 0;
    }
    QString askFromWorker(const QString& path, bool showApplyAll) {
        QString answer;
        // The lambda writes to a local by reference and the next line reads it, so this relies on
        // onWorker returning only once the lambda has finished.
        onWorker([&] { answer = Check_And_Show_Keep_Replace_File_Msg(path, showApplyAll); });
        return answer;
    }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    QString existing;
    ScopedScriptedAlerts alerts;
};

TEST_F(KeepReplace, EachAnswerWithAndWithoutApplyToAll) {
    struct Case {
        Button button;
        bool tick;
        // Replace, Keep and Cancel give 0, 1 and 4 for one file; with the box ticked they give 2,
        // 3 and 5. Only the ticked Cancel also raises the stop flag.
        int flag;
        int applyAll;
        int stop;
        const char* path; // "" skip, "=" the existing file, else the new name
    } cases[] = {
        {Replace, false, 0, 0, 0, "="},          {Keep, false, 1, 0, 0, "Name (1).PNG"},
        {Replace, true, 2, 1, 0, "="},           {Keep, true, 3, 1, 0, "Name (1).PNG"},
        {Cancel, false, 4, 0, 0, ""},            {Cancel, true, 5, 1, 1, ""},
    };
    for (const Case& c : cases) {
        // Without this reset the ticked Replace of the third row would still be in force, and the
        // fourth row would get no box.
        Reset_Keep_Replace_Answer();
        Stop_Processing_Now = 0;
        // The list of shown boxes grows over the whole test, so each row checks for exactly one
        // more than before.
        const size_t before = alerts->shown().size();
        alerts->answer(c.button, c.tick);
        const QString answer = askFromWorker(existing, true);
        // An empty path expects an empty QString, which is how a skipped file is reported; "Name
        // (1).PNG" becomes a path inside the temporary folder.
        const QString expected = QLatin1String(c.path) == QLatin1String("=") ? existing
                                 : *c.path                                   ? dir.filePath(QLatin1String(c.path))
                                                                             : QString();
        EXPECT_EQ(answer, expected) << c.button << c.tick;
        EXPECT_EQ(replace_keep_file_flag.load(), c.flag);
        EXPECT_EQ(Msg_Apply_All_Chk.load(), c.applyAll);
        EXPECT_EQ(Stop_Processing_Now.load(), c.stop);
        const auto shown = alerts->shown();
        // This has to be an ASSERT, because back() below needs at least one box.
        ASSERT_EQ(shown.size(), before + 1);
        const auto& box = shown.back();
        // The question is asked on the worker but must be presented on the GUI thread.
        EXPECT_TRUE(box.onGuiThread);
        EXPECT_EQ(box.request.message, QStringLiteral("File already exists :"));
        EXPECT_EQ(box.request.informativeText,
                  QStringLiteral("Name.png\n\nFile already exists in this location.\n\nDo you want to Keep or Replace it?"));
        EXPECT_EQ(box.request.buttons, (QStringList{"Keep", "Replace", "Cancel"}));
        EXPECT_TRUE(box.request.checkBox.shown);
        EXPECT_FALSE(box.request.checkBox.checked) << "a reset job opens with the box clear";
    }
    EXPECT_EQ(readAll(existing), "old contents") << "asking never touches the file";
}

TEST_F(KeepReplace, AHiddenCheckBoxAnswersOnlyForThisFile) {
    const struct {
        Button button;
        int flag;
    } cases[] = {{Replace, 0}, {Keep, 1}, {Cancel, 4}};
    for (const auto& c : cases) {
        Reset_Keep_Replace_Answer();
        alerts->answer(c.button, true); // the tick cannot reach a hidden check box
        askFromWorker(existing, false);
        EXPECT_EQ(replace_keep_file_flag.load(), c.flag);
        EXPECT_EQ(Msg_Apply_All_Chk.load(), 0);
        EXPECT_FALSE(alerts->shown().back().request.checkBox.shown);
    }
    EXPECT_EQ(Stop_Processing_Now.load(), 0);
}

TEST_F(KeepReplace, NoExistingFileIsNotAskedAbout) {
    const QString free = dir.filePath(QStringLiteral("Other.png"));
    EXPECT_EQ(askFromWorker(free, true), free);
    EXPECT_TRUE(alerts->shown().empty());
}

TEST_F(KeepReplace, KeepAllAsksOnceAndKeepsEveryFileOfTheJob) {
    const QStringList names = {"A.png", "B.png", "C.png"};
    for (const QString& n : names)
        writeAll(dir.filePath(n), "old " + n.toUtf8());
    // One answer is queued for three existing files: the tick has to carry Keep over to B.png and
    // C.png.
    alerts->answer(Keep, true);
    const tw::Picture picture = tw::Increase_DPI(testPicture(), 72);
    onWorker([&] {
        for (const QString& n : names)
            EXPECT_TRUE(Export_File_Function(dir.filePath(n), picture, false, false, false));
    });
    EXPECT_EQ(alerts->shown().size(), 1u);
    // The numbered copies sort before their originals because a space comes before a dot.
    EXPECT_EQ(entries(), (QStringList{"A (1).PNG", "A.png", "B (1).PNG", "B.png", "C (1).PNG", "C.png", "Name.png"}));
    for (const QString& n : names)
        EXPECT_EQ(readAll(dir.filePath(n)), "old " + n.toUtf8());
    // The path global holds the last file written, while the flag below is 1 after three exports,
    // so it is not a count.
    EXPECT_EQ(Export_File_Path.get(), dir.filePath("C (1).PNG"));
    EXPECT_EQ(Export_Any_File.load(), 1);
}

TEST_F(KeepReplace, ReplaceAllWritesOverTheSameFileWithoutAsking) {
    // Sets the value a ticked Replace leaves behind, so neither export needs a queued answer.
    replace_keep_file_flag = 2;
    const tw::Picture picture = tw::Increase_DPI(testPicture(), 72);
    onWorker([&] {
        EXPECT_TRUE(Export_File_Function(existing, picture, false, false, false));
        EXPECT_TRUE(Export_File_Function(existing, picture, false, false, false));
    });
    EXPECT_TRUE(alerts->shown().empty());
    EXPECT_TRUE(readAll(existing).startsWith("\x89PNG"));
    EXPECT_EQ(entries(), QStringList{"Name.png"});
}

TEST_F(KeepReplace, ReplaceOfANameDifferingInCaseReplacesTheExistingFile) {
    alerts->answer(Replace);
    const tw::Picture picture = tw::Increase_DPI(testPicture(), 72);
    bool written = false;
    onWorker([&] { written = Export_File_Function(dir.filePath("Name.PNG"), picture, false, false, false); });
    EXPECT_TRUE(written);
    // On a case-sensitive file system, writing to the requested spelling would leave both Name.PNG
    // and Name.png here.
    EXPECT_EQ(entries(), QStringList{"Name.png"});
    EXPECT_TRUE(readAll(existing).startsWith("\x89PNG"));
}

TEST_F(KeepReplace, CancelAllStopsTheJob) {
    const QStringList names = {"A.png", "B.png", "C.png"};
    for (const QString& n : names)
        writeAll(dir.filePath(n), "old");
    alerts->answer(Cancel, true);
    const tw::Picture picture = tw::Increase_DPI(testPicture(), 72);
    int records = 0;
    onWorker([&] {
        for (const QString& n : names) {
            // The loop itself must look at the stop flag before each file. Cancelling A.png raises
            // it, so B.png ends the loop and records stays at 1.
            if (Stop_Processing_Now)
                break;
            ++records;
            EXPECT_FALSE(Export_File_Function(dir.filePath(n), picture, false, false, false));
        }
    });
    EXPECT_EQ(records, 1);
    EXPECT_EQ(Stop_Processing_Now.load(), 1);
    EXPECT_EQ(alerts->shown().size(), 1u);
    EXPECT_EQ(entries(), (QStringList{"A.png", "B.png", "C.png", "Name.png"}));
    EXPECT_EQ(Export_Any_File.load(), 0);
}

TEST_F(KeepReplace, TheExistingFileStaysByteForByteWhenNothingIsWritten) {
    // A picture GIF cannot hold (its sides are 16-bit): encoding fails after Replace was chosen.
    QImage wide(70000, 1, QImage::Format_ARGB32);
    wide.fill(Qt::black);
    // 70000 is above 65535, the largest side a 16-bit field can hold.
    const tw::Picture tooWide = tw::Picture::fromImage(wide, tw::Size{70000, 1});
    writeAll(dir.filePath("Name.gif"), "old gif");
    const struct {
        const char* what;
        QString path;
        tw::Picture picture;
        int answer;
        // Serves as both the number of boxes expected and the switch for queueing an answer. An
        // empty picture is turned down before the question, so its Replace is never used.
        size_t asked;
    } cases[] = {
        {"skipped", existing, tw::Increase_DPI(testPicture(), 72), Cancel, 1},
        {"failed write", dir.filePath("Name.gif"), tooWide, Replace, 1},
        {"no picture", existing, tw::Picture(), Replace, 0},
    };
    for (const auto& c : cases) {
        Reset_Keep_Replace_Answer();
        const QByteArray before = readAll(c.path);
        const size_t shownBefore = alerts->shown().size();
        if (c.asked)
            alerts->answer(c.answer);
        // Starts as true so that the false checked below can only come from the export call.
        bool written = true;
        onWorker([&] { written = Export_File_Function(c.path, c.picture, false, false, false); });
        EXPECT_FALSE(written) << c.what;
        EXPECT_EQ(readAll(c.path), before) << c.what;
        EXPECT_EQ(alerts->shown().size() - shownBefore, c.asked) << c.what;
        // This flag and the path are not reset between the cases, so a value set by any of them
        // would still show up here.
        EXPECT_EQ(Export_Any_File.load(), 0) << c.what;
        EXPECT_TRUE(Export_File_Path.get().isEmpty()) << c.what;
    }
    // An exact listing also proves that the failed GIF write left no partial or temporary file
    // behind.
    EXPECT_EQ(entries(), (QStringList{"Name.gif", "Name.png"}));
}

} // namespace
