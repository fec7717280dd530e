// Objects moved with the label when its size changes, and pictures loaded as bounded previews.
#include "model/PictureForPath.h"
#include "model/Shape_Control.h"
#include "model/SKTText.h"
#include "labelpage/ControlPlacement.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ControlPlacement, ObjectsMoveInProportionOrBackToAnEdge) {
    const tw::Size stored{200, 100};
    // Both axes grow by 1.5, so an object at (40, 20) moves to (60, 30), and a shape keeps its
    // size.
    const tw::Size grown{300, 150}; // +50 % on both axes
    // A shape that ran past the old width is set flush with the new right edge: 300 - 30 = 270.
    // Past the width alone its y becomes 0; past both edges it becomes 150 - 10 = 140. A negative
    // y or too great a height sends it to the origin. The small text grows to 50 x 20, more than
    // the factor's 45 x 15.
    struct Row {
        const char* what;
        bool text;
        tw::Rect before;
        tw::Rect after;
    } rows[] = {
        {"inside", false, {{40, 20}, {30, 10}}, {{60, 30}, {30, 10}}},
        {"at the origin", false, {{0, 0}, {30, 10}}, {{0, 0}, {30, 10}}},
        {"beyond the width", false, {{250, 20}, {30, 10}}, {{270, 0}, {30, 10}}},
        {"beyond both", false, {{250, 120}, {30, 10}}, {{270, 140}, {30, 10}}},
        {"at a negative y", false, {{40, -5}, {30, 10}}, {{0, 0}, {30, 10}}},
        {"taller than the label", false, {{40, 20}, {30, 120}}, {{0, 0}, {30, 120}}},
        {"a small text", true, {{40, 20}, {30, 10}}, {{60, 30}, {50, 20}}},
    };
    for (const Row& row : rows) {
        std::shared_ptr<SKTGraphic> graphic = row.text ? std::shared_ptr<SKTGraphic>(std::make_shared<SKTText>())
                                                       : std::shared_ptr<SKTGraphic>(std::make_shared<Shape_Control>());
        graphic->setBounds(row.before);
        Set_Control_Location_Size_IF_Card_Size_Change({graphic}, stored, grown);
        const tw::Rect got = graphic->bounds();
        EXPECT_DOUBLE_EQ(got.origin.x, row.after.origin.x) << row.what;
        EXPECT_DOUBLE_EQ(got.origin.y, row.after.origin.y) << row.what;
        EXPECT_DOUBLE_EQ(got.size.width, row.after.size.width) << row.what;
        EXPECT_DOUBLE_EQ(got.size.height, row.after.size.height) << row.what;
    }
}

TEST(ControlPlacement, AStoredLabelWithoutSizeMovesNothing) {
    auto graphic = std::make_shared<Shape_Control>();
    const tw::Rect bounds{{40, 20}, {30, 10}};
    // A stored side of zero or less gives no usable proportion, so both functions must leave the
    // object where it is. The bounds are set afresh each round, so one failure does not spill into
    // the next.
    for (const tw::Size stored : {tw::Size{0, 100}, tw::Size{200, 0}, tw::Size{-5, 100}}) {
        graphic->setBounds(bounds);
        Set_Control_Location_Size_IF_Card_Size_Change({graphic}, stored, tw::Size{300, 150});
        Chane_control_size_location_for_both_side({graphic}, 50, 50, stored, tw::Size{300, 150});
        EXPECT_DOUBLE_EQ(graphic->bounds().origin.x, 40);
        EXPECT_DOUBLE_EQ(graphic->bounds().origin.y, 20);
    }
}

TEST(PictureLoading, APhotographIsLoadedAsABoundedPreviewAndAGoneFileAsNothing) {
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("photo.jpg"));
    QImage image(6000, 4000, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QImageWriter writer(photo);
    writer.setQuality(30);
    ASSERT_TRUE(writer.write(image));
    const tw::Picture preview = Load_Image_For_Path(photo, false, false);
    ASSERT_TRUE(preview.isValid());
    // The longer side is brought down to 800 and the other follows: 4000 * 800 / 6000 = 533.3,
    // kept as 533.
    EXPECT_EQ(preview.pixelsWide(), 800);
    EXPECT_EQ(preview.pixelsHigh(), 533);

    // The same path was loaded a moment ago, so an invalid picture now shows that the earlier
    // preview is not handed out again.
    ASSERT_TRUE(QFile::remove(photo));
    EXPECT_FALSE(Load_Image_For_Path(photo, false, false).isValid());
}

} // namespace
