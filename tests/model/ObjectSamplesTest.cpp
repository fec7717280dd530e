/*
 * Checks that stored settings are enough to reproduce an object's drawing: each sample is drawn,
 * its settings are copied into a blank object of that sample, and the two pictures must match
 * pixel for pixel. A second test saves enlarged pictures next to the test program for viewing by
 * eye. Single objects are drawn through renderAt, and the fixture keeps the window and the photo
 * file in place while a test runs.
 */
#include "ObjectSamples.h"

#include <QCoreApplication>
#include <QDir>

using namespace objects_test;

namespace {

struct ObjectSamplesTest : ::testing::Test {
    ScopedObjectsWindow window;
    QTemporaryDir folder;
    // Must stay below folder: members are built in declaration order, and the path points into
    // that temporary folder.
    QString photo = writePicture(folder, QStringLiteral("photo.png"), samplePhoto());
};

QImage renderAt(SKTGraphic& graphic, int wide, int high, double scale, bool flipped = true) {
    // The pixel size grows with the scale while the drawing space stays in points: 220 x 110 at
    // scale 2 give 440 x 220 pixels.
    return tw::test::renderProbe(
        int(wide * scale), int(high * scale), flipped,
        [&](tw::DrawingContext& context) { graphic.drawContentsInView(context, false); }, scale);
}

} // namespace

TEST_F(ObjectSamplesTest, EachKindDrawsTheSameAfterItsSettingsAreCopied) {
    for (const ObjectSample& sample : objectSamples(photo)) {
        SCOPED_TRACE(sample.name);
        const auto original = sample.make();
        const auto copy = sample.blank();
        copySettings(*original, *copy);
        const QImage expected = renderAt(*original, 220, 110, 2);
        // A blank render would count 440 x 220 = 96800 white pixels and fail here, so two equally
        // empty pictures cannot pass the comparison below.
        EXPECT_LT(countNear(expected, Qt::white, 0),
                  expected.width() * expected.height()); // it drew something
        EXPECT_EQ(renderAt(*copy, 220, 110, 2), expected);
    }
}

// One picture per kind, and the barcode in the y-up space too, for the eye.
TEST_F(ObjectSamplesTest, WritesSamplePictures) {
    const QDir out(QCoreApplication::applicationDirPath());
    for (const ObjectSample& sample : objectSamples(photo)) {
        const auto graphic = sample.make();
        const QString path =
            out.filePath(QStringLiteral("object-%1.png").arg(QString::fromLatin1(sample.name)));
        ASSERT_TRUE(renderAt(*graphic, 220, 110, 3).save(path));
        if (graphic->kind() == GraphicKind::Barcode) {
            ASSERT_TRUE(renderAt(*graphic, 220, 110, 3, false)
                            .save(out.filePath(QStringLiteral("object-barcode-y-up.png"))));
        }
    }

    // The text placements and case changes side by side.
    const QImage sheet = tw::test::renderProbe(
        3 * 460, 3 * 250, true,
        [&](tw::DrawingContext& context) {
            for (int vertical = 0; vertical < 3; ++vertical)
                for (int row = 0; row < 3; ++row) {
                    SKTText t;
                    t.text_ctrl_font = tw::Font{QStringLiteral("Liberation Sans"), 14};
                    t.text_alignmnet = row == 0   ? TextAlignmentLeft
                                       : row == 1 ? TextAlignmentCenter
                                                  : TextAlignmentRight;
                    t.text_alignmnet_Vert = vertical;
                    t.text_transfrom_case = row + 1;
                    t.text_kerning = float(row * 2);
                    t.Drawing_Shadow = row == 2;
                    t.setDrawingStroke(true);
                    t.setDrawingFill(true);
                    t.setFillColor(tw::Color::rgb(0.93, 0.96, 1));
                    // Cells step by 150 x 80 points, so the last one ends at 310 + 140 = 450 and
                    // 170 + 70 = 240, inside the 460 x 250 sheet.
                    t.setBounds(tw::Rect(10 + vertical * 150, 10 + row * 80, 140, 70));
                    t.Set_text_value(QStringLiteral("Vertical %1\ncase %2").arg(vertical).arg(row + 1));
                    t.drawContentsInView(context, false);
                }
        },
        3);
    ASSERT_TRUE(sheet.save(out.filePath(QStringLiteral("object-text-sheet.png"))));
}
