// The crop operations checked by independent readers: ImageMagick's own crop of the same
// picture, its identify for sizes, and the face search on a real photograph.
#include "imagetools/CropBatch.h"
#include "imagetools/CropOperations.h"
#include "datasources/SeriesStore.h"
#include "imagetools/FaceSearch.h"
#include "export/ExportGlobals.h"
#include "model/Globals.h"
#include "support/ImageMagick.h"
#include "support/ScriptedAlerts.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using magick::gradient;
using magick::run;

// Both programs cut the same saved source, and the two results are compared pixel by pixel, so a
// mistake in the scale or in the vertical flip shows up as a count of differing pixels.
TEST(CropOperations, TheSelectionIsImageMagicksCropOfThePicture) {
    QTemporaryDir dir;
    const QImage source = gradient(240, 160);
    const QString sourcePath = dir.filePath(QStringLiteral("source.png"));
    ASSERT_TRUE(source.save(sourcePath));
    // On a view at half size: the canvas selection (20, 15, 50, 40) is the pixels (40, 30, 100, 80)
    // up from the lower-left corner, rows 50 to 129 from the top.
    const QImage cropped = Crop_Image_By_Manual_Selection(source, tw::Rect(20, 15, 50, 40), 0.5, 0.5);
    // View points are divided by the scale: 50 / 0.5 = 100 wide and 40 / 0.5 = 80 high.
    ASSERT_EQ(cropped.size(), QSize(100, 80));
    const QString ours = dir.filePath(QStringLiteral("ours.png"));
    // RGB32 drops any alpha, so the comparison is between colours alone.
    ASSERT_TRUE(cropped.convertToFormat(QImage::Format_RGB32).save(ours));
    const QString theirs = dir.filePath(QStringLiteral("theirs.png"));
    // ImageMagick counts rows from the top: 160 - 30 - 80 = 50 gives the +50. Without +repage the
    // PNG would keep the crop's offset as page information.
    ASSERT_FALSE(run(QStringLiteral("convert"), {sourcePath, QStringLiteral("-crop"), QStringLiteral("100x80+40+50"),
                                                 QStringLiteral("+repage"), theirs})
                     .isNull());
    // The AE metric counts the pixels that differ, so "0" means the two crops are identical. The
    // null: target throws the difference image away.
    EXPECT_EQ(run(QStringLiteral("compare"), {QStringLiteral("-metric"), QStringLiteral("AE"), ours, theirs,
                                              QStringLiteral("null:")}),
              QStringLiteral("0"));
    // All four numbers are divided by the scale, and y stays measured from the bottom; no picture
    // height is passed in to turn it round.
    EXPECT_EQ(Crop_Region_Of_Selection(tw::Rect(100, 50, 100, 50), 0.5, 0.5), (tw::Rect{200, 100, 200, 100}));
}

TEST(CropOperations, AZeroWidthSelectionWritesNothing) {
    QTemporaryDir dir;
    EXPECT_TRUE(Crop_Image_By_Manual_Selection(gradient(50, 50), tw::Rect(10, 10, 0, 20), 1, 1).isNull());
    const QString path = dir.filePath(QStringLiteral("nothing.PNG"));
    // A null image, which is what the refused crop above returns, gives an empty path and leaves
    // no file behind. The result of a crop can therefore be passed on without a check in between.
    EXPECT_TRUE(Write_Cropped_Picture(QImage(), path, false).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(CropOperations, ResizedWithAndWithoutTheAspect) {
    QTemporaryDir dir;
    ScopedScriptedAlerts alerts;
    // A 400 x 400 picture into 200 x 100: keeping the aspect takes the smaller factor, 100 / 400 =
    // 0.25, for both sides and gives 100 x 100. Without it each side is stretched to the size
    // asked for.
    struct Case {
        bool aspect;
        const char* size;
    } cases[] = {{true, "100x100"}, {false, "200x100"}};
    for (const Case& c : cases) {
        const QImage resized = Crop_Image_By_Given_Size(gradient(400, 400), 200, 100, c.aspect);
        // The flag goes into the name so that the second case does not run into the first one's
        // file.
        const QString path = dir.filePath(QStringLiteral("resized_%1.PNG").arg(c.aspect));
        // This flag is global and outlives a call, so it is reset before each write to keep one
        // case from affecting the next.
        replace_keep_file_flag = 0;
        ASSERT_EQ(Write_Cropped_Picture(resized, path, true), path);
        EXPECT_EQ(run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%wx%h"), path}),
                  QString::fromLatin1(c.size));
    }
    // A zero side gives a null image, as a zero-width selection does.
    EXPECT_TRUE(Crop_Image_By_Given_Size(gradient(40, 40), 0, 100, false).isNull());
}

TEST(CropOperations, OutputNames) {
    QTemporaryDir dir;
    ScopedScriptedAlerts alerts;
    CropNaming naming;
    naming.inputPath = QStringLiteral("/pictures/a.png");
    naming.outputFolder = dir.path();
    // Passed by reference and advanced by each naming call. At 0 the name gets no number, so the
    // first file is plain "a" and the next two end in _1 and _2.
    int crop_num = 0;
    QStringList written;
    for (int i = 0; i < 3; ++i) {
        replace_keep_file_flag = 0;
        written << QFileInfo(Write_Cropped_Picture(gradient(30, 20), Cropped_File_Name(naming, crop_num), false))
                       .fileName();
    }
    EXPECT_EQ(written, (QStringList{"a.JPG", "a_1.JPG", "a_2.JPG"}));
    // Reads the file's content, since the extension alone would not prove that JPEG data was
    // written.
    EXPECT_EQ(run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %wx%h"),
                                               dir.filePath(QStringLiteral("a_1.JPG"))}),
              QStringLiteral("JPEG 30x20"));

    struct Case {
        const char* typed;
        int format;
        const char* name;
    } cases[] = {
        {"X", 3, "X.TIFF"},
        {"X", 1, "X.BMP"},
        {"X", 2, "X.PNG"},
        // Mended: a name with "/" used to write outside the output folder.
        {"../up/X", 2, "___up_X.PNG"},
    };
    for (const Case& c : cases) {
        // With option 1 the name comes from customName; the loop above, without it, took its name
        // from the input path.
        naming.outputOption = 1;
        naming.customName = QString::fromLatin1(c.typed);
        naming.formatIndex = c.format;
        // A fresh counter for each case, so that no number is added to the expected names.
        int first = 0;
        const QString path = Cropped_File_Name(naming, first);
        EXPECT_EQ(QFileInfo(path).fileName(), QString::fromLatin1(c.name)) << c.typed;
        // Each dot and slash in "../up/X" becomes an underscore, so the name cannot climb out of
        // the output folder.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(dir.path()).absolutePath()) << c.typed;
        EXPECT_EQ(first, 1);
    }
    EXPECT_EQ(Cropped_File_Extension(7), QString());

    // "%" marks in a typed name or a series name stay as typed beside the number added.
    naming.customName = QStringLiteral("Lot%1");
    naming.formatIndex = 2;
    int second = 2;
    // Chained QString::arg() calls would fail here: "%1_%2" filled with the name becomes
    // "Lot%1_%2", and the number would then replace the name's own %1, giving "Lot2_%2".
    EXPECT_EQ(QFileInfo(Cropped_File_Name(naming, second)).fileName(), QStringLiteral("Lot%1_2.PNG"));
    for (const char* name : {"P%1x", "P%%x", "P%2x%1"}) {
        const QString series = QString::fromLatin1(name);
        // The series is written first so that its name is taken; only then does the search for a
        // free name have to add " (1)".
        ASSERT_TRUE(Write_Series(dir.path(), series, {QStringLiteral("x")}, nullptr)) << name;
        EXPECT_EQ(Free_Series_Name(dir.path(), series), series + QStringLiteral(" (1)")) << name;
    }
}

TEST(CropOperations, TheFaceGrowsByItsMarginAboutItsCentre) {
    // The margin is a percentage of the size: 100 x 1.2 = 120 and 80 x 1.2 = 96. The centre stays
    // at (100, 100), so the origin is 100 - 60 = 40 and 100 - 48 = 52. The drawing function halves
    // this same grown rectangle.
    EXPECT_EQ(Face_Rect_With_Margin(tw::Rect(50, 60, 100, 80), 20), (tw::Rect{40, 52, 120, 96}));
    // A picture twice the view's size: everything halves.
    EXPECT_EQ(Face_Rect_Draw_Function(tw::Rect(50, 60, 100, 80), 20, tw::Size{800, 600}, tw::Size{400, 300}),
              (tw::Rect{20, 26, 60, 48}));
}

TEST(FaceSearch, ABlankPictureHasNoFace) {
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(Find_Faces_In_Picture(blank).empty());
}

TEST(FaceSearch, TheAstronautsFaceIsFound) {
    const QString path = QStringLiteral(TAGWRIGHT_TEST_DATA "/astronaut.png");
    QProcess fetch;
    fetch.start(QStringLiteral("sh"), {QStringLiteral(TAGWRIGHT_FETCH_ASTRONAUT), path});
    // The wait of up to six minutes must come before exitCode(), which means nothing until the
    // process has ended. The file is checked as well, and a failure on any count skips the test,
    // because a missing photograph says nothing about the search.
    const bool fetched = fetch.waitForFinished(360000) && fetch.exitCode() == 0 && QFileInfo::exists(path);
    if (!fetched)
        GTEST_SKIP() << "the astronaut photograph could not be had from python3-skimage: "
                     << fetch.readAllStandardError().trimmed().toStdString();
    const QImage photo(path);
    // The face's coordinates below hold only for the photograph at this size.
    ASSERT_EQ(photo.size(), QSize(512, 512));
    const std::vector<tw::Rect> faces = Find_Faces_In_Picture(photo);
    ASSERT_FALSE(faces.empty());
    // Her face lies about x 170 to 270 and, from the bottom, y 350 to 450: the largest face found
    // covers its middle.
    const tw::Rect face = faces.front();
    // The midpoints of the ranges above: (170 + 270) / 2 = 220 and (350 + 450) / 2 = 400.
    const tw::Point middle{220, 400};
    EXPECT_LE(face.minX(), middle.x);
    EXPECT_GE(face.maxX(), middle.x);
    EXPECT_LE(face.minY(), middle.y);
    EXPECT_GE(face.maxY(), middle.y);
    // Without an upper limit, a rectangle around the whole 512-pixel picture would pass the four
    // checks above.
    EXPECT_LT(face.width(), 250);
}

} // namespace
