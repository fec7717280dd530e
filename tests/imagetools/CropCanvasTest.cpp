// The crop canvas over the picture view, driven by real mouse and key events; the view's scale
// and drawn-picture rectangle; files dropped on the view.
#include "imagetools/MSSCanvas.h"
#include "imagetools/MSSCanvasController.h"
#include "imagetools/MSSScaledImage.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Only sizes matter to the tests here, so one flat colour does. The fill is still needed, because
// a QImage made from a size starts with undefined pixels.
QImage filled(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// A 400 x 300 picture in a 400 x 300 view: the canvas covers the whole view.
class CropCanvasTest : public ::testing::Test {
  protected:
    // The view gets its size before the picture, and both are 400 x 300, so the picture is drawn
    // at a ratio of 1 and a canvas point is one view pixel. Every coordinate in the tests that
    // keep this picture relies on that.
    void SetUp() override {
        view.resize(400, 300);
        view.setImage(tw::Picture::fromImage(filled(400, 300)));
        canvas = new MSSCanvas;
        canvas->setAllowIntersections(true);
        controller = MSSCanvasController::canvasControllerForCanvas(canvas, &view);
        view.show();
        // Mouse and key events need a window that is on screen. A failed ASSERT in SetUp also
        // keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Widget points of a y-up canvas point.
    QPoint at(tw::Point p) const { return QPoint(qRound(p.x), qRound(canvas->height() - p.y)); }
    // The flip uses the canvas's height at the time of the call. On the 300-high canvas (50, 80)
    // becomes widget point (50, 220); after a test has shrunk the canvas to 100, (20, 20) becomes
    // (20, 80).
    void press(tw::Point p, Qt::KeyboardModifiers keys = {}) { QTest::mousePress(canvas, Qt::LeftButton, keys, at(p)); }
    void move(tw::Point p) { QTest::mouseMove(canvas, at(p)); }
    void release(tw::Point p, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseRelease(canvas, Qt::LeftButton, keys, at(p));
    }
    // The stop halfway gives the canvas two move events, as a real drag would, instead of one
    // jump. The repaint comes last because handle squares get their places when the selector is
    // drawn; repaint() paints at once, where update() would only queue it, and the next press
    // could miss a handle.
    void drag(tw::Point from, tw::Point to, Qt::KeyboardModifiers keys = {}) {
        press(from, keys);
        move({(from.x + to.x) / 2, (from.y + to.y) / 2});
        move(to);
        release(to, keys);
        canvas->repaint(); // the handle squares of the drawing
    }
    void key(Qt::Key k, Qt::KeyboardModifiers keys = {}) { QTest::keyClick(canvas, k, keys); }

    // EXPECT is used because ASSERT cannot stand in a function that returns a value. Tests call
    // this again for each check instead of keeping the reference, since a Ctrl-drag or a delete
    // key takes the selector out of the controller.
    MSSSelector& only() {
        EXPECT_EQ(controller->selectors().size(), 1u);
        return *controller->selectors().front();
    }

    MSSScaledImage view;
    MSSCanvas* canvas = nullptr;
    // Declared after the view, so it is destroyed first, while the canvas, a child of the view,
    // still exists. The canvas itself needs no delete: its parent removes it.
    std::unique_ptr<MSSCanvasController> controller;
};

TEST_F(CropCanvasTest, TheCanvasLiesOverTheDrawnPicture) {
    EXPECT_EQ(canvas->parentWidget(), &view);
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 400, 300));
    EXPECT_FALSE(controller->hasSelectors());
}

TEST_F(CropCanvasTest, DragsCreateReselectAndReplace) {
    drag({50, 50}, {150, 130});
    // The frame runs from the press to the release: 150 - 50 = 100 wide and 130 - 50 = 80 high.
    EXPECT_EQ(only().frame(), (tw::Rect{50, 50, 100, 80}));
    EXPECT_TRUE(only().isSelected());

    // A click outside: unselected, handles gone, and Delete removes nothing.
    press({300, 250});
    release({300, 250});
    EXPECT_FALSE(only().isSelected());
    // The delete keys act on selected selectors only, so this one must survive the key.
    key(Qt::Key_Delete);
    EXPECT_EQ(controller->selectors().size(), 1u);

    // A rubber band touching it selects it again and leaves it where it is.
    drag({300, 250}, {140, 120});
    // The band spans x 140 to 300 and y 120 to 250, so it overlaps the frame only in the 10 x 10
    // points at its top-right corner. That is enough to select. At 160 x 130 the band is big
    // enough to be a selector itself, yet only() still finds one.
    EXPECT_TRUE(only().isSelected());
    EXPECT_EQ(only().frame(), (tw::Rect{50, 50, 100, 80}));
    EXPECT_EQ(controller->currentSelector(), nullptr) << "the band is gone";

    // A Ctrl-drag replaces it.
    drag({200, 200}, {260, 280}, Qt::ControlModifier);
    EXPECT_EQ(only().frame(), (tw::Rect{200, 200, 60, 80}));

    // A drag inside moves it, the centre following the pointer.
    drag({230, 240}, {100, 100});
    // The press was at the exact centre, clear of the handles. With the centre brought to (100,
    // 100), the origin is 100 - 30 = 70 and 100 - 40 = 60.
    EXPECT_EQ(only().frame(), (tw::Rect{70, 60, 60, 80}));
}

TEST_F(CropCanvasTest, KeysMarkAndRemove) {
    drag({50, 50}, {150, 130});
    // Escape clears the selection without removing anything, which sets up the Delete that must do
    // nothing. Ctrl+A then selects again, so that Backspace has something to remove.
    key(Qt::Key_Escape);
    EXPECT_FALSE(only().isSelected());
    key(Qt::Key_Delete);
    EXPECT_EQ(controller->selectors().size(), 1u);
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(only().isSelected());
    key(Qt::Key_Backspace);
    EXPECT_FALSE(controller->hasSelectors());
    EXPECT_FALSE(controller->hasSelector());
}

TEST_F(CropCanvasTest, TooSmallASelectionIsRefusedOnRelease) {
    press({50, 50});
    release({50, 50});
    EXPECT_FALSE(controller->hasSelectors());
    // 19 points wide but 100 high: one side under the minimum of 20 is enough for a refusal.
    drag({50, 50}, {69, 150});
    EXPECT_FALSE(controller->hasSelectors());
}

// Mended: a band that touches only a handle square used to leave the frame turned round that
// corner, a negative size that a crop would read.
TEST_F(CropCanvasTest, ABandOverAHandleSquareLeavesAStandardizedFrame) {
    drag({100, 100}, {200, 200});
    // A click on empty canvas unselects the selector first, so the selection checked below can
    // only come from the band.
    press({300, 280});
    release({300, 280});
    canvas->repaint();
    // Up to the top-right handle's square, not the frame.
    drag({215, 215}, {203, 203});
    EXPECT_TRUE(only().isSelected());
    // Hitting a handle moves the frame's origin to that corner, here (200, 200) with a size of
    // (-100, -100). The release has to turn it back to a positive size. The square reaches 4.25
    // points past the corner, to 204.25, so the band's end at 203 touches it and misses the frame.
    EXPECT_EQ(only().frame(), (tw::Rect{100, 100, 100, 100}));
    // A Resize left over from the touched handle would still be in force after the band has ended.
    EXPECT_EQ(only().action(), MSSSelector::NoAction);
}

TEST_F(CropCanvasTest, CursorsFollowTheAreasAndStayDuringADrag) {
    drag({100, 100}, {200, 200});
    canvas->repaint();
    move({350, 50});
    EXPECT_EQ(canvas->shownCursor(), QStringLiteral("Arrow"));
    move({100, 200}); // handle 1, the top-left corner
    EXPECT_EQ(canvas->shownCursor(), QStringLiteral("TopBottom"));
    move({200, 200}); // handle 2
    EXPECT_EQ(canvas->shownCursor(), QStringLiteral("BottomTop"));
    move({150, 150});
    EXPECT_EQ(canvas->shownCursor(), QStringLiteral("OpenHand"));
    move({350, 50});
    EXPECT_EQ(canvas->shownCursor(), QStringLiteral("Arrow"));
    // The pointer goes back inside before the press, so the open hand is already showing when the
    // drag starts.
    move({150, 150});
    press({150, 150});
    move({300, 260});
    move({390, 290});
    EXPECT_EQ(canvas->shownCursor(), QStringLiteral("OpenHand")) << "unchanged while the button is down";
    release({390, 290});
}

TEST_F(CropCanvasTest, ChangingTheAlignmentMovesTheCanvasNotTheSelector) {
    view.setImage(tw::Picture::fromImage(filled(200, 100)));
    // Centred to begin with: (400 - 200) / 2 = 100 from the left and (300 - 100) / 2 = 100 from
    // the top.
    EXPECT_EQ(canvas->geometry(), QRect(100, 100, 200, 100));
    drag({20, 20}, {120, 80});
    // Held by value, so the later comparison is with the frame as it was before the canvas moved.
    // Frames are in canvas points, and moving the canvas does not touch them.
    const tw::Rect frame = only().frame();
    view.setImageAlignment(6); // bottom left
    // Widget y runs downwards, so the bottom position is 300 - 100 = 200.
    EXPECT_EQ(canvas->geometry(), QRect(0, 200, 200, 100));
    EXPECT_EQ(only().frame(), frame);
    view.resize(300, 300);
    // At the bottom left the position depends on the view's height alone, and that is still 300. A
    // centred canvas would have gone to x = 50.
    EXPECT_EQ(canvas->geometry(), QRect(0, 200, 200, 100)) << "the view's frame rearranges it too";
}

TEST(CropPictureView, RatiosAndDrawnRectangles) {
    // In a 400 x 400 view, scaling 1 stretches each axis by itself (400 / 200 = 2, 400 / 100 = 4),
    // 3 enlarges both by the smaller factor, and 2 leaves this picture at its own size. 0 shrinks
    // the larger picture to fit but does not enlarge the smaller one.
    struct Case {
        int pictureWidth, pictureHeight, scaling;
        MSSScaledImage::Ratio ratio;
        // The drawn picture is centred in what is left over: at 200 x 100 it starts at x = (400 -
        // 200) / 2 = 100 and y = (400 - 100) / 2 = 150.
        tw::Rect drawn;
    } cases[] = {
        {200, 100, 0, {1, 1}, {100, 150, 200, 100}},
        {200, 100, 3, {2, 2}, {0, 100, 400, 200}},
        {200, 100, 1, {2, 4}, {0, 0, 400, 400}},
        {200, 100, 2, {1, 1}, {100, 150, 200, 100}},
        {800, 400, 0, {0.5, 0.5}, {0, 100, 400, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pictureWidth << " x " << c.pictureHeight << " scaling " << c.scaling);
        MSSScaledImage view;
        view.resize(400, 400);
        view.setImage(tw::Picture::fromImage(filled(c.pictureWidth, c.pictureHeight)));
        view.setImageScaling(c.scaling);
        EXPECT_EQ(view.imageRatio(), c.ratio);
        // Both ratios agree because these originals have the picture's own size; the PDF test
        // below has an original larger than its picture.
        EXPECT_EQ(view.originalImageRatio(), c.ratio);
        EXPECT_EQ(view.scaledImageRect(), c.drawn);
    }
    MSSScaledImage tiny;
    tiny.resize(400, 400);
    // One pixel declared as half a point each way: at this size the view reports an empty
    // rectangle, the same as with no picture at all.
    tiny.setImage(tw::Picture::fromImage(filled(1, 1), tw::Size{0.5, 0.5}));
    EXPECT_EQ(tiny.scaledImageRect(), tw::Rect());
    MSSScaledImage empty;
    EXPECT_EQ(empty.scaledImageRect(), tw::Rect());
}

// The view's drag handlers, reachable from a test.
struct DropTarget : MSSScaledImage {
    using MSSScaledImage::dragEnterEvent;
    using MSSScaledImage::dropEvent;
};

TEST(CropPictureView, OnlyACompletedCopyDropTakesTheFile) {
    DropTarget view;
    const QUrl before = QUrl::fromLocalFile(QStringLiteral("/pictures/before.png"));
    view.setFileURL(before);
    // The events below keep a pointer to this object and do not own it, so it has to outlive them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/pictures/dropped.png"))});

    QDragEnterEvent moveOnly(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    view.dragEnterEvent(&moveOnly);
    EXPECT_FALSE(moveOnly.isAccepted()) << "a drag without the copy operation is refused";
    QDropEvent moveDrop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drop is sent although the drag was refused, so dropEvent must check the operation for
    // itself. The URL check that follows covers both handlers.
    view.dropEvent(&moveDrop);
    EXPECT_EQ(view.fileURL(), before);

    // Mended: entering alone used to take the URL, and leaving kept it.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    view.dragEnterEvent(&enter);
    EXPECT_TRUE(enter.isAccepted());
    // The source offers both copy and move; the handler has to settle on copy.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    EXPECT_EQ(view.fileURL(), before) << "a drag that leaves without a drop changes nothing";

    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    view.dropEvent(&drop);
    EXPECT_EQ(view.fileURL(), QUrl::fromLocalFile(QStringLiteral("/pictures/dropped.png")));
}

TEST(CropPictureView, APdfFileCountsTwoAndAHalfPixelsAPoint) {
    MSSScaledImage view;
    view.resize(400, 400);
    view.setImage(tw::Picture::fromImage(filled(200, 100)));
    view.setFileURL(QUrl::fromLocalFile(QStringLiteral("/pictures/sheet.pdf")));
    // 200 x 2.5 = 500 and 100 x 2.5 = 250. The ratio is then measured against this larger size:
    // 400 / 500 = 0.8.
    EXPECT_EQ(view.originalImage().size(), (tw::Size{500, 250}));
    // The smaller factor is taken in single precision.
    EXPECT_FLOAT_EQ(float(view.originalImageRatio().width), 0.8f);
    // The height alone would allow 400 / 250 = 1.6, but the smaller factor holds for both axes and
    // keeps the shape.
    EXPECT_FLOAT_EQ(float(view.originalImageRatio().height), 0.8f);
}

} // namespace
