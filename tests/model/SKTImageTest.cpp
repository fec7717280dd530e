/*
 * Checks how a picture object loads, filters, draws, flips and undoes. It holds two pictures:
 * _contents, as read or handed in, and _contents_with_settings, the result of the filter chain and
 * the one that is drawn. Setting a path or putting old contents back by key renews the first and
 * runs the chain for the second, while changed settings and flips wait for the next run. Drawing
 * is checked by sampling pixels of a rendered QImage; a RecordingProcesser put in place of the
 * chain shows what it was asked.
 */
#include "model/SKTImage.h"
#include "ObjectTestSupport.h"
#include "model/ImageProcesser.h"

using namespace objects_test;

namespace {

// Records what the filter chain was asked and answers a picture of its choice.
class RecordingProcesser : public ImageProcesser {
  public:
    // One entry for each run of the chain, so the size doubles as a run count.
    std::vector<ImageFilterSettings> asked;
    // While empty, the picture goes through unchanged, so a test can count runs without affecting
    // what is drawn.
    std::optional<tw::Picture> answer;
    tw::Picture Get_Processed_Image_Full_Combined(const tw::Picture& picture,
                                                  const ImageFilterSettings& settings) override {
        asked.push_back(settings);
        return answer ? *answer : picture;
    }
};

// Puts the recorder in as the chain for the length of a test. The destructor's body runs before
// the member is destroyed, so the recorder is taken out while it still exists.
class ScopedProcesser {
  public:
    RecordingProcesser processer;
    ScopedProcesser() { Set_Image_Processer(&processer); }
    ~ScopedProcesser() { Set_Image_Processer(nullptr); }
};

struct SKTImageTest : ::testing::Test {
    ScopedObjectsWindow window;
    // Members are set up in the order they are declared, so the folder has to stand before the
    // paths that are written into it.
    QTemporaryDir folder;
    // 400 x 100: a red left half, a blue right half.
    QString redBlue =
        writePicture(folder, QStringLiteral("redblue.png"), bands(400, 100, {Qt::red, Qt::blue}));
    QString green = writePicture(folder, QStringLiteral("green.png"), bands(60, 30, {Qt::green}));
};

} // namespace

TEST_F(SKTImageTest, MadeFromAFileCentredOnThePoint) {
    const auto image = SKTImage::initWithPath(tw::Point{300, 200}, redBlue, true);
    EXPECT_EQ(image->FilePath(), redBlue);
    // The point is the centre: half of 400 x 100 taken from (300, 200) gives the corner (100,
    // 150).
    EXPECT_EQ(image->bounds(), tw::Rect(100, 150, 400, 100));
    EXPECT_EQ(image->_contents.size(), (tw::Size{400, 100}));
    EXPECT_TRUE(image->_contents_with_settings.isValid());
    EXPECT_EQ(window->panelResets, 1);

    const auto named = SKTImage::initWithPath_With_ID(tw::Point{30, 15}, green, QStringLiteral("IMG_1"));
    EXPECT_EQ(named->control_ID, QStringLiteral("IMG_1"));
    EXPECT_EQ(named->bounds(), tw::Rect(0, 0, 60, 30));

    // A missing file leaves no picture: zero size at the point, only the border drawn.
    const auto missing =
        SKTImage::initWithPath(tw::Point{50, 50}, folder.filePath(QStringLiteral("gone.png")), false);
    EXPECT_TRUE(missing->_contents.isNull());
    EXPECT_EQ(missing->bounds(), tw::Rect(50, 50, 0, 0));
}

TEST_F(SKTImageTest, PictureAloneDrawsOnlyItsBorderUntilTheFiltersRun) {
    // An object made from a picture alone is given no path and takes this global instead. It is
    // cleared at the end so that later tests do not pick it up.
    Library_Selected_Image = QStringLiteral("/library/pick.png");
    const auto image =
        SKTImage::initWithPosition(tw::Point{50, 50}, tw::Picture::fromImage(bands(40, 40, {Qt::red})));
    EXPECT_EQ(image->FilePath(), QStringLiteral("/library/pick.png"));
    EXPECT_EQ(image->bounds(), tw::Rect(30, 30, 40, 40));
    image->setDrawingStroke(true);
    image->setStrokeWidth(2);
    QImage drawn = render(*image, 100, 100);
    EXPECT_EQ(countNear(drawn, Qt::red), 0);
    EXPECT_TRUE(near(drawn.pixel(30, 50), Qt::black));
    // Hands over the filtered picture directly. Until then only _contents is filled, and drawing
    // does not fall back on it.
    image->setFileNSImage_Variable(image->_contents);
    EXPECT_TRUE(near(render(*image, 100, 100).pixel(50, 50), Qt::red));
    Library_Selected_Image.clear();
}

TEST_F(SKTImageTest, StretchedToItsBoundsAtItsOpacityUnderItsBorder) {
    const auto image = SKTImage::initWithPath(tw::Point{50, 50}, redBlue, false);
    image->setBounds(tw::Rect(0, 0, 100, 100)); // squeezed from 400 x 100
    QImage drawn = render(*image, 120, 120);
    // The halves meet at x 50 after the squeeze. Samples at 25 and 75 lie far from that seam,
    // where scaling blends the colours.
    EXPECT_TRUE(near(drawn.pixel(25, 90), Qt::red));
    EXPECT_TRUE(near(drawn.pixel(75, 10), Qt::blue));
    EXPECT_TRUE(near(drawn.pixel(110, 50), Qt::white, 0));
    EXPECT_EQ(window->refreshes, 0); // a drawing never asks for the next one

    // Half opacity; the border stays at full strength over the picture.
    image->img_trnsp_val = 50;
    image->setDrawingStroke(true);
    // The stroke is centred on the edge, 3 units inside and 3 outside, so x 1 and x 99 both fall
    // on its inner half.
    image->setStrokeWidth(6);
    image->setStrokeColor(tw::Color::rgb(0, 0.5, 0));
    drawn = render(*image, 120, 120);
    EXPECT_TRUE(near(drawn.pixel(25, 50), QColor(255, 127, 127), 3));
    EXPECT_TRUE(near(drawn.pixel(1, 50), QColor(0, 128, 0), 3));  // inner half, over the picture
    EXPECT_TRUE(near(drawn.pixel(99, 50), QColor(0, 128, 0), 3)); // inner half on the right

    // A border code outside the table strokes solid.
    image->_stroke_border_type = QStringLiteral("zigzag");
    drawn = render(*image, 120, 120);
    // Walks down the left border in steps of 3, so that a gap of a dashed pattern would be met.
    for (int y = 5; y < 95; y += 3)
        EXPECT_TRUE(near(drawn.pixel(1, y), QColor(0, 128, 0), 3)) << y;
}

TEST_F(SKTImageTest, EmptyPathOrNoPictureDrawsOnlyTheBorder) {
    const auto image = SKTImage::initWithPath(tw::Point{50, 50}, green, false);
    image->setBounds(tw::Rect(10, 10, 80, 80));
    image->setDrawingStroke(true);
    image->setStrokeWidth(2);
    image->Set_Control_File_path(QStringLiteral(""));
    const QImage drawn = render(*image, 100, 100);
    EXPECT_EQ(countNear(drawn, Qt::green), 0);
    EXPECT_TRUE(near(drawn.pixel(10, 50), Qt::black, 60));
    EXPECT_EQ(window->refreshes, 0);

    // A picture with no size is skipped, never scaled without bound.
    image->Set_Control_File_path(green);
    image->setFileNSImage_Variable(tw::Picture::fromImage(bands(4, 4, {Qt::green}), tw::Size{0, 0}));
    EXPECT_EQ(countNear(render(*image, 100, 100), Qt::green), 0);
}

TEST_F(SKTImageTest, FiltersRunWithTheObjectsSettings) {
    // Installed before the image is made, because loading the file already runs the chain once.
    ScopedProcesser chain;
    const auto image = SKTImage::initWithPath(tw::Point{50, 50}, redBlue, false);
    ASSERT_EQ(chain.processer.asked.size(), 1u);
    // These assignments do not run the chain. The run started by setFilePath picks them all up
    // together, which is why the count below is 2 and not higher.
    image->rotate_image = 12.7f;
    image->gray_Scale = true;
    image->hue_val = 30;
    image->img_trnsp_val = 40;
    image->setFlippedHorizontally(true);
    chain.processer.answer = tw::Picture::fromImage(bands(10, 10, {Qt::green}));
    image->setFilePath(green);
    ASSERT_EQ(chain.processer.asked.size(), 2u);
    const ImageFilterSettings& s = chain.processer.asked.back();
    // The fraction is cut off toward zero: 12.7 gives 12 and, further down, -12.7 gives -12 and
    // not -13.
    EXPECT_EQ(s.rotation, 12);
    EXPECT_TRUE(s.grayScale);
    EXPECT_EQ(s.hue, 30);
    EXPECT_EQ(s.transparency, 40);
    EXPECT_TRUE(s.flipHorizontally);
    EXPECT_FALSE(s.flipVertically);
    EXPECT_TRUE(s.rotateOnBox);
    EXPECT_FALSE(s.useImageRectangle);
    EXPECT_EQ(s.bounds, image->bounds());
    EXPECT_EQ(Image_Filter_Settings_Of(*image).rotation, 12);
    image->rotate_image = -12.7f;
    EXPECT_EQ(Image_Filter_Settings_Of(*image).rotation, -12);
    // Infinity has no integer value and converting it directly is undefined in C++, so the
    // settings carry 0 instead.
    image->rotate_image = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Image_Filter_Settings_Of(*image).rotation, 0);

    // The chain's answer is what is drawn; the loaded picture stays as read.
    image->img_trnsp_val = 100;
    image->setBounds(tw::Rect(0, 0, 50, 50));
    EXPECT_TRUE(near(render(*image, 60, 60).pixel(25, 25), Qt::green));
    EXPECT_EQ(image->_contents.size(), (tw::Size{60, 30}));
}

TEST_F(SKTImageTest, FlipsChangeOnlyTheFlagsAndNaturalSizeResetsThem) {
    ScopedProcesser chain;
    const auto image = SKTImage::initWithPath(tw::Point{50, 50}, redBlue, false);
    image->setBounds(tw::Rect(10, 10, 100, 40));
    const QImage before = render(*image, 120, 60);
    const size_t filterRuns = chain.processer.asked.size();

    // Dragging the left handle past the right edge mirrors the object: the flag only.
    EXPECT_EQ(image->resizeByMovingHandle(SKTGraphicMiddleLeftHandle, tw::Point{150, 20}),
              SKTGraphicMiddleRightHandle);
    EXPECT_TRUE(image->isFlippedHorizontally());
    image->flipVertically();
    EXPECT_TRUE(image->isFlippedVertically());
    EXPECT_EQ(chain.processer.asked.size(), filterRuns);
    // The drag can move the edges, so the bounds are put back first. Then only the flags could
    // make the two drawings differ.
    image->setBounds(tw::Rect(10, 10, 100, 40));
    EXPECT_EQ(render(*image, 120, 60), before);

    image->ctrl_is_locked = true;
    // The lock stops the whole command, so the flag stays set along with the bounds.
    image->makeNaturalSize();
    EXPECT_EQ(image->bounds(), tw::Rect(10, 10, 100, 40));
    EXPECT_TRUE(image->isFlippedHorizontally());
    image->ctrl_is_locked = false;
    image->makeNaturalSize();
    // The natural size is that of the loaded picture, 400 x 100, with the corner kept at (10, 10).
    EXPECT_EQ(image->bounds(), tw::Rect(10, 10, 400, 100));
    EXPECT_FALSE(image->isFlippedHorizontally());
    EXPECT_FALSE(image->isFlippedVertically());
}

TEST_F(SKTImageTest, ReloadIsObservedAndUndoable) {
    const auto image = SKTImage::initWithPath(tw::Point{50, 50}, redBlue, false);
    const QSet<QString> keys = image->keysForValuesToObserveForUndo();
    for (const QString& key : {SKTImageContentsKey, SKTGraphicFlippedHorizontallyKey,
                               SKTGraphicFlippedVerticallyKey, SKTGraphicBoundsKey})
        EXPECT_TRUE(keys.contains(key)) << key.toStdString();
    EXPECT_TRUE(image->keyPathsForValuesAffectingDrawingContents().contains(SKTImageContentsKey));
    // The picture names its two flips and leaves other keys, such as the bounds, with an empty
    // name.
    EXPECT_EQ(image->presentablePropertyNameForKey(SKTGraphicFlippedHorizontallyKey),
              QStringLiteral("Horizontal Flipping"));
    EXPECT_EQ(image->presentablePropertyNameForKey(SKTGraphicFlippedVerticallyKey),
              QStringLiteral("Vertical Flipping"));
    EXPECT_EQ(image->presentablePropertyNameForKey(SKTGraphicBoundsKey), QStringLiteral(""));

    ChangeRecorder recorder;
    recorder.observe(*image, {SKTImageContentsKey, SKTGraphicDrawingContentsKey});
    image->setFilePath(green);
    const auto* heard = recorder.find(SKTImageContentsKey);
    // ASSERT, because the pointer is dereferenced from here on.
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->change.oldValue.value<tw::Picture>().size(), (tw::Size{400, 100}));
    EXPECT_EQ(heard->change.newValue.value<tw::Picture>().size(), (tw::Size{60, 30}));
    EXPECT_TRUE(recorder.find(SKTGraphicDrawingContentsKey));

    // Undo puts the old picture back and filters it again.
    EXPECT_TRUE(image->setValueForKey(SKTImageContentsKey, heard->change.oldValue));
    EXPECT_EQ(image->_contents.size(), (tw::Size{400, 100}));
    EXPECT_EQ(image->_contents_with_settings.size(), (tw::Size{400, 100}));
    EXPECT_FALSE(image->setValueForKey(SKTImageContentsKey, QStringLiteral("not a picture")));
}

TEST(SKTImageWithoutWindow, LoadsAndDrawsThroughTheDefaultServices) {
    // A plain TEST without the fixture, which would put up a window. No processer is set here
    // either, so loading and drawing have to manage with the defaults.
    ASSERT_EQ(Main_App_wnd, nullptr);
    QTemporaryDir folder;
    const QString path = writePicture(folder, QStringLiteral("red.png"), bands(30, 20, {Qt::red}));
    const auto image = SKTImage::initWithPath(tw::Point{15, 10}, path, false);
    EXPECT_EQ(image->bounds(), tw::Rect(0, 0, 30, 20));
    EXPECT_TRUE(near(render(*image, 40, 30).pixel(15, 10), Qt::red));
}
