/*
 * Checks the view that draws a PDF417 symbol into a frame. drawWithText encodes the value and
 * returns the new state, which getImageState repeats: 0 for a drawn symbol, 1 for an empty value,
 * 2 for a failure. The tests then look at the two results apart: getImage gives the stored
 * picture, while drawRect paints the symbol, a grey area or a message depending on the state. A
 * resolution of 0 yields the small picture used while typing, and a positive one a picture scaled
 * for output.
 */
#include "symbology/Pdf417View.h"

#include "Pdf417TestHelpers.h"
#include "support/Decode.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Paints the view into an image of one pixel per unit. The magenta ground is a colour no test
// expects, so a sampled pixel the view left unpainted fails its comparison.
QImage paintView(const pdf417View& view) {
    QImage out(int(view.bounds().width()), int(view.bounds().height()), QImage::Format_ARGB32);
    out.fill(Qt::magenta);
    QPainter painter(&out);
    view.drawRect(painter, view.bounds());
    painter.end();
    return out;
}

// Reads the bytes as Latin-1, where each byte is the code point of the same number, so characters
// such as ü survive the round trip.
QString decodePicture(const tw::Picture& picture) {
    testdecode::Options options;
    options.formats = "PDF417";
    const auto d = testdecode::decode(testdecode::onWhite(picture.image(), 20), options);
    return d.ok ? QString::fromLatin1(d.bytes) : QStringLiteral("<not decoded>");
}

TEST(Pdf417View, EmptyValueShowsLightGrey) {
    pdf417View view(tw::Rect(0, 0, 100, 20));
    EXPECT_EQ(view.getImageState(), 1);
    EXPECT_EQ(view.getErrorLevel(), 2);
    int redraws = 0;
    view.setRedrawRequest([&] { ++redraws; });
    // An empty value is a state of its own and not a failure, yet it still asks for one redraw so
    // that an earlier symbol would leave the screen.
    EXPECT_EQ(view.drawWithText(QString(), 0), 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(paintView(view).pixelColor(50, 10), QColor(170, 170, 170));
}

TEST(Pdf417View, MatrixIsStretchedToTheFrame) {
    pdf417View view(tw::Rect(0, 0, 100, 20));
    int redraws = 0;
    view.setRedrawRequest([&] { ++redraws; });
    ASSERT_EQ(view.drawWithText(QStringLiteral("abc"), 0), 0);
    EXPECT_EQ(redraws, 1);
    const tw::Picture picture = view.getImage();
    EXPECT_EQ(picture.size(), (tw::Size{100, 20}));
    // While typing the picture keeps one pixel per module and per row: 86 x 11.
    ASSERT_EQ(picture.pixelsWide(), 86);
    ASSERT_EQ(picture.pixelsHigh(), 11);
    const QImage pixels = picture.image();
    EXPECT_EQ(qGray(pixels.pixel(0, 0)), 0);   // the start pattern's first bar
    // The first bar is eight modules wide, columns 0 to 7, so column 8 is the first light one.
    EXPECT_EQ(qGray(pixels.pixel(8, 0)), 255); // its first space
    EXPECT_EQ(qGray(pixels.pixel(85, 10)), 0); // the stop pattern's last bar
    // 344 x 66 is four times the width and six times the height, so every module keeps the same
    // size and the symbol stays readable.
    EXPECT_EQ(decodePicture(tw::Picture::fromImage(picture.render(344, 66, false))), QStringLiteral("abc"));

    // Painted: black bars on white, filling the view.
    const QImage painted = paintView(view);
    // A symbol starts and ends with a bar, so opposite corners are black only if it reaches both
    // edges of the frame.
    EXPECT_EQ(painted.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(painted.pixelColor(99, 19), QColor(Qt::black));
}

TEST(Pdf417View, FinishedPictureTakesTheOutputResolution) {
    pdf417View view(tw::Rect(0, 0, 300, 60));
    // Mixes letters, bytes above 126 that ISO 8859-1 can hold, and 13 digits, enough for numeric
    // compaction inside text.
    const QString value = QStringLiteral("Grüße, 1234567890123 ¿Qué?");
    ASSERT_EQ(view.drawWithText(value, 144), 0);
    const tw::Picture picture = view.getImage();
    EXPECT_EQ(picture.size(), (tw::Size{300, 60}));
    // The frame is measured in units of 1/72 inch: 300 * 144 / 72 = 600 pixels, and 60 gives 120.
    // The picture's own size stays that of the frame.
    EXPECT_EQ(picture.pixelsWide(), 600);
    EXPECT_EQ(picture.pixelsHigh(), 120);
    EXPECT_EQ(decodePicture(picture), value);
}

TEST(Pdf417View, ErrorLevelIsLoggedAndUsed) {
    CapturedLog log;
    pdf417View view(tw::Rect(0, 0, 100, 20));
    ASSERT_EQ(view.drawWithText(QStringLiteral("abc"), 0), 0);
    const int rowsAtLevel2 = view.getImage().pixelsHigh();
    view.setErrorLevel(5);
    EXPECT_TRUE(log.contains(QStringLiteral("ErrorLevel set to 5")));
    EXPECT_EQ(view.getErrorLevel(), 5);
    ASSERT_EQ(view.drawWithText(QStringLiteral("abc"), 0), 0);
    // At resolution 0 the height in pixels is the number of rows. Level 5 adds 64 correction
    // codewords where level 2 adds 8, so the symbol needs more rows.
    EXPECT_GT(view.getImage().pixelsHigh(), rowsAtLevel2);
}

TEST(Pdf417View, FailuresKeepTheLastPictureAndSaySo) {
    pdf417View view(tw::Rect(0, 0, 300, 40));
    ASSERT_EQ(view.drawWithText(QStringLiteral("abc"), 0), 0);
    const tw::Picture good = view.getImage();

    struct Case {
        QString value;
        QString logged;
    };
    // The first value is longer than the encoder takes and reports its error 1; the second cannot
    // be turned into ISO 8859-1 bytes.
    const Case cases[] = {
        {QString(6000, QLatin1Char('x')),
         QStringLiteral("Error encountered while drawing barcode, error 1.")},
        // Characters beyond ISO 8859-1 cannot be carried: a failure state, not an exception.
        {QStringLiteral("日本"),
         QStringLiteral("The value cannot be drawn as PDF417: it holds characters outside "
                        "ISO 8859-1.")},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so a message logged by the first cannot satisfy the check of
        // the second.
        CapturedLog log;
        EXPECT_EQ(view.drawWithText(c.value, 0), 2);
        EXPECT_EQ(view.getImageState(), 2);
        EXPECT_TRUE(log.contains(c.logged)) << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(view.getImage().image(), good.image());

        // The failure state: white with the message in black.
        const QImage painted = paintView(view);
        EXPECT_EQ(painted.pixelColor(299, 39), QColor(Qt::white));
        bool hasText = false;
        // Looks for a dark pixel by threshold and not for pure black, since text edges may be
        // smoothed.
        for (int y = 0; y < painted.height() && !hasText; ++y)
            for (int x = 0; x < painted.width() && !hasText; ++x)
                hasText = qGray(painted.pixel(x, y)) < 128;
        EXPECT_TRUE(hasText);
    }
}

TEST(Pdf417View, AFrameWithoutAreaGivesNoPicture) {
    // Both resolutions are tried because the typing and the output picture are sized differently.
    // The value itself is valid, so only the zero width can cause the failure, and as the view is
    // new there is no earlier picture to keep.
    for (const double resolution : {0.0, 600.0}) {
        CapturedLog log;
        pdf417View view(tw::Rect(0, 0, 0, 20));
        EXPECT_EQ(view.drawWithText(QStringLiteral("abc"), resolution), 2);
        EXPECT_TRUE(view.getImage().isNull());
    }
}

} // namespace
