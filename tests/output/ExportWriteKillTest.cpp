// The export writers that put one file in a folder the user chose: the label picture, the PDF
// and the value list workbook. Each is killed part-way through its file (the first write that
// crosses a file size limit ends the process), and the user's folder must then hold only what
// was there before: the start cannot clear a user's folder. Where the file system refuses a file
// without a name, each still writes its file whole and leaves nothing beside it.
#include "support/FileSizeLimit.h"
#include "support/ScriptedAlerts.h"

#include "export/ExportFile.h"
#include "export/Replcae_Confirm_Box.h"
#include "export/ValueListExport.h"
#include "model/FileHelpers.h"
#include "output/PdfWriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Noise, so that the encoded picture is larger than the limits below.
tw::Picture noisePicture() {
    QImage noise(160, 160, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * 31 + y * 17) % 253, (x * y) % 241));
    return tw::Picture::fromImage(noise, tw::Size{120, 120});
}

// One page of the job's own picture in a single file named `Labels`; no records, so the writer
// draws on the calling thread alone.
PdfJob pdfJob(const QString& folder) {
    PdfJob job;
    job.option = 0;
    job.folder = folder;
    job.fileName = QStringLiteral("Labels");
    job.sheet.paper.paperWidth = 200;
    job.sheet.paper.paperHeight = 200;
    job.sheet.layout.Print_Row = job.sheet.layout.Print_Col = 1;
    job.sheet.layout.label_width = job.sheet.layout.label_hight = 120;
    job.sheet.Total_Label = job.sheet.Total_Label_Real = 1;
    job.sheet.Barcode_Image = noisePicture();
    return job;
}

struct Writer {
    const char* name;
    const char* file;
    const char* magic; // how the whole file begins
    rlim_t limit;      // past the first write, short of the whole file
    std::function<bool(const QString& folder)> write;
};

const QList<BarcodeValueRow> kRows = {{"12", "H", "F", "2"}, {"007", "", "F", "1"}};

const Writer kWriters[] = {
    {"label picture", "Label.png", "\x89PNG", 1024,
     [](const QString& folder) {
         return Export_File_Function(folder + QStringLiteral("/Label.png"), noisePicture(), false, true, false);
     }},
    {"PDF", "Labels.PDF", "%PDF", 1024,
     [](const QString& folder) {
         const PdfOutcome outcome = Write_Pdf_Files(pdfJob(folder), nullptr);
         return outcome.filesWritten == 1 && outcome.failure.isEmpty();
     }},
    // Every file of the work folder the workbook is packed from stays under this limit.
    {"value list workbook", "list.xlsx", "PK", 2048,
     [](const QString& folder) { return Write_Value_List(folder + QStringLiteral("/list.xlsx"), kRows); }},
};

QStringList everythingIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ExportWriteKill : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Keep_Replace_Answer(); }
    void TearDown() override { Reset_Keep_Replace_Answer(); }
    ScopedScriptedAlerts alerts;
};

} // namespace

TEST_F(ExportWriteKill, AWriteKilledPartWayLeavesOnlyTheOldFile) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        QTemporaryDir dir;
        const QString target = dir.filePath(QLatin1String(w.file));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        alerts->answer(1); // Replace, where the writer asks
        EXPECT_TRUE(Run_Killed_Past_File_Size(w.limit, [&] { w.write(dir.path()); }));
        EXPECT_EQ(everythingIn(dir.path()).join(QLatin1Char('|')).toStdString(), w.file);
        EXPECT_EQ(contentsOf(target), QByteArray("old"));
    }
}

// With unnamed files and without them, each writer puts its whole file in place with the
// permissions any new file gets, and nothing beside it.
TEST_F(ExportWriteKill, EachWriterPutsItsWholeFileInPlaceWithOrWithoutUnnamedFiles) {
    const mode_t umask = ::umask(022);
    ::umask(umask);
    for (const bool refused : {false, true}) {
        setUnnamedFilesRefusedForTests(refused);
        for (const Writer& w : kWriters) {
            SCOPED_TRACE(std::string(w.name) + (refused ? ", unnamed files refused" : ""));
            QTemporaryDir dir;
            const QString target = dir.filePath(QLatin1String(w.file));
            EXPECT_TRUE(w.write(dir.path()));
            EXPECT_EQ(everythingIn(dir.path()).join(QLatin1Char('|')).toStdString(), w.file);
            EXPECT_TRUE(contentsOf(target).startsWith(w.magic));
            struct stat written {};
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &written), 0);
            EXPECT_EQ(written.st_mode & 0777, 0666 & ~umask);
        }
    }
    setUnnamedFilesRefusedForTests(false);
}
