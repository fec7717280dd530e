/*
 * Checks loading a picture by path in its three modes: a bounded preview, the file's icon, and the
 * whole picture. Files are written into a temporary folder and loaded back, then compared by size
 * and pixels. In preview mode an existing file with no readable picture falls back to the generic
 * icon, while the full mode gives a null picture; a missing file has no preview at all.
 */
#include "model/PictureForPath.h"
#include "ObjectTestSupport.h"
#include "platform/PicturePreview.h"

#include <QFile>
#include <sys/stat.h>

using namespace objects_test;

namespace {

struct PictureFiles : ::testing::Test {
    QTemporaryDir folder;
};

} // namespace

TEST_F(PictureFiles, PreviewIsBoundedUprightAndOnePointPerPixel) {
    const QImage wide = bands(1000, 500, {Qt::red, Qt::blue});
    struct Case {
        const char* name;
        QImage image;
        QImageIOHandler::Transformations orientation;
        tw::Size expected;
    };
    // The longer side is held to 800: 1000 x 500 shrinks by 0.8 to 800 x 400, while 100 x 50 is
    // not enlarged. The turned one is 500 x 1000 upright, hence 400 x 800.
    const Case cases[] = {
        {"large.png", wide, QImageIOHandler::TransformationNone, {800, 400}},
        {"small.png", bands(100, 50, {Qt::red}), QImageIOHandler::TransformationNone, {100, 50}},
        // Stored on its side, with the orientation that stands it up.
        {"turned.jpg", wide, QImageIOHandler::TransformationRotate90, {400, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writePicture(folder, QString::fromLatin1(c.name), c.image, c.orientation);
        ASSERT_FALSE(path.isEmpty());
        const tw::Picture preview = Load_Image_For_Path(path, false, false);
        ASSERT_TRUE(preview.isValid());
        EXPECT_EQ(preview.size(), c.expected);
        EXPECT_EQ(preview.pixelsWide(), int(c.expected.width));
        EXPECT_EQ(preview.pixelsHigh(), int(c.expected.height));
    }
    // Turned a quarter clockwise: the red left band is now on top.
    const tw::Picture turned =
        Load_Image_For_Path(folder.filePath(QStringLiteral("turned.jpg")), false, false);
    // Both points lie well inside a band, since the colours meet at row 400 of 800; the tolerance
    // of 40 allows for JPEG loss.
    EXPECT_TRUE(near(turned.image().pixel(200, 100), Qt::red, 40));
    EXPECT_TRUE(near(turned.image().pixel(200, 700), Qt::blue, 40));

    // The full-picture mode reads the whole picture.
    EXPECT_EQ(Load_Image_For_Path(folder.filePath(QStringLiteral("large.png")), false, true).pixelsWide(),
              1000);
}

TEST_F(PictureFiles, NoFileGivesNoneAndAFileWithoutAPictureItsIcon) {
    EXPECT_TRUE(Load_Image_For_Path(folder.filePath(QStringLiteral("missing.png")), false, false).isNull());
    EXPECT_TRUE(Load_Image_For_Path(QString(), false, false).isNull());

    // The name says PNG but the bytes do not, so the content decides and not the extension.
    const QString notes = folder.filePath(QStringLiteral("notes.png"));
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    // Closing flushes the text to disk before the loader opens the file.
    file.close();
    const tw::Picture icon = Load_Image_For_Path(notes, false, false);
    ASSERT_TRUE(icon.isValid());
    EXPECT_EQ(icon.size(), (tw::Size{800, 800}));
    EXPECT_TRUE(Load_Image_For_Path(notes, false, true).isNull()); // no whole picture in it

    // Asked for the icon, a picture file gives its icon too.
    const QString picture = writePicture(folder, QStringLiteral("p.png"), bands(10, 10, {Qt::red}));
    const tw::Picture asIcon = Load_Image_For_Path(picture, true, false);
    EXPECT_EQ(asIcon.size(), (tw::Size{800, 800}));
    EXPECT_EQ(asIcon.image(), tw::genericFileIcon(800).image());
}

TEST_F(PictureFiles, APipeIsNeverRead) {
    // Opening a pipe with no writer would block the drawing that asked for the picture.
    const QString pipe = folder.filePath(QStringLiteral("signature.png"));
    // The pipe carries a picture's name, so the loader has to look at the file's type before
    // opening it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const tw::Picture preview = Load_Image_For_Path(pipe, false, false);
    EXPECT_EQ(preview.image(), tw::genericFileIcon(800).image());
    EXPECT_TRUE(Load_Image_For_Path(pipe, false, true).isNull());
    EXPECT_TRUE(Load_Image_For_Path(folder.path(), false, true).isNull());
}
