// Crop selectors on a 400 x 300 canvas, driven through their own operations as the canvas
// controller drives them.
#include "imagetools/MSSSelector.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Canvas and delegate in one object, so a selector can be driven without a widget or a controller.
// Nothing is added to the list automatically: a test that needs selectors to know of each other
// has to put them there.
class FixedCanvas : public MSSSelectorCanvas, public MSSCanvasDelegate {
  public:
    tw::Size size{400, 300};
    bool allow = true;
    std::vector<std::shared_ptr<MSSSelector>> list;

    tw::Size canvasSize() const override { return size; }
    bool allowIntersections() const override { return allow; }
    // The interface asks for a mutable delegate from a const method, hence the cast; the object
    // handed out is this canvas itself.
    MSSCanvasDelegate* delegate() const override { return const_cast<FixedCanvas*>(this); }
    void addTrackingArea(const void*, const tw::Rect&, const QString&) override {}
    void removeTrackingArea(const void*) override {}

    tw::Rect defaultRectForFrame(const tw::Rect& frame) const override { return MSSStandardizedRect(frame); }
    const std::vector<std::shared_ptr<MSSSelector>>& selectors() const override { return list; }
    MSSSelector* currentSelector() const override { return nullptr; }
    // No style is supplied here, yet selectors still have one: the 20-point minimum and the
    // 8.5-point handles below come from the defaults.
    std::shared_ptr<MSSSelectorStyle> selectorStyle() const override { return nullptr; }
    std::shared_ptr<MSSHandleStyle> handleStyle() const override { return nullptr; }
};

// Draws the selector once, as the canvas does, so its handle squares are where hits find them.
void draw(MSSSelector& s) {
    // The pixels are never read, so the image is left unfilled; drawing matters here only because
    // it places the handle squares.
    QImage target(400, 300, QImage::Format_ARGB32);
    QPainter painter(&target);
    s.drawPath(painter);
}

// A drag as the controller runs it: the step, then the pull back inside the canvas.
void dragTo(MSSSelector& s, tw::Point p) {
    // Creating and resizing share one path, since both pull a corner to the pointer while the
    // opposite one stays put. A move shifts the whole frame instead.
    if (s.action() == MSSSelector::Move)
        s.moveSelectorToPoint(p);
    else
        s.resizeToPoint(p);
    // Must follow the step: it corrects a frame that has already gone past the edge.
    s.touchedBoundaries();
}

TEST(CropSelector, StylesStartWithTheirLook) {
    const MSSHandleStyle handle;
    EXPECT_EQ(handle.size(), (tw::Size{8.5, 8.5}));
    EXPECT_EQ(handle.strokeColor(), tw::Color::white());
    EXPECT_FLOAT_EQ(float(handle.fillColor().green), 0.4531f);
    const MSSSelectorStyle style;
    EXPECT_EQ(style.minWidth(), 20.0);
    EXPECT_EQ(style.minHeight(), 20.0);
    EXPECT_TRUE(style.lineDashedSelected());
    EXPECT_TRUE(style.lineDashedUnselected());
    // Zero alpha: an unselected selector has an outline but no visible fill.
    EXPECT_EQ(style.fillColorUnselected().alpha, 0.0);
    EXPECT_EQ(style.strokeColorPicker(), style.strokeColorSelected());
    EXPECT_EQ(style.fillColorPicker(), style.fillColorSelected());
}

TEST(CropSelector, CreationStartsSelectedGrowingFromItsOrigin) {
    FixedCanvas canvas;
    // A frame of zero size marks a selector about to be drawn out; its origin is where the mouse
    // went down. The last argument tells a picker from an ordinary selector.
    auto s = MSSSelector::selectorWithFrame(tw::Rect(50, 80, 0, 0), &canvas, false);
    EXPECT_TRUE(s->isSelected());
    EXPECT_TRUE(s->draw_selector_or_not());
    EXPECT_EQ(s->action(), MSSSelector::Create);
    EXPECT_EQ(s->currentHandle(), nullptr);
    // Types count from 1 while the array counts from 0, so handle 1 is handles()[0].
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s->handles()[i]->type(), i + 1);
    // Each bound pairs the side's position with the signed distance from there to the canvas edge:
    // the top at 80 has 300 - 80 = 220 to go, the left at 50 has 0 - 50 = -50.
    const MSSSelector::Boundaries b = s->boundaries();
    EXPECT_EQ(b.top, (MSSSelector::Bound{80, 220}));
    EXPECT_EQ(b.bottom, (MSSSelector::Bound{80, -80}));
    EXPECT_EQ(b.left, (MSSSelector::Bound{50, -50}));
    EXPECT_EQ(b.right, (MSSSelector::Bound{50, 350}));
    EXPECT_EQ(s->canvasBoundaries().top.position, 300);
    EXPECT_EQ(s->canvasBoundaries().right.position, 400);
    // A click without a drag: refused on release.
    EXPECT_FALSE(s->canDropOnCanvas());
}

TEST(CropSelector, DragsStayInsideTheCanvas) {
    struct Case {
        const char* what;
        tw::Rect start;
        bool create;         // a new selector at the start's origin, else a move or a handle
        tw::Point grab;      // where the drag begins (moves and handles)
        tw::Point to;
        // The frame while the button is still down, when sizes may be negative. Creation to (-20,
        // 500) from (50, 80) would be (-70, 420); stopping at x = 0 and y = 300 leaves (-50, 220).
        tw::Rect dragged;
        // The frame after the drop has the same area with positive sizes: (50, 80, -50, 220)
        // becomes (0, 80, 50, 220).
        tw::Rect dropped;
    } cases[] = {
        {"creation past the left and the top", {50, 80, 0, 0}, true, {}, {-20, 500}, {50, 80, -50, 220}, {0, 80, 50, 220}},
        {"move to the lower-left corner", {150, 150, 100, 60}, false, {200, 180}, {10, 10}, {0, 0, 100, 60}, {0, 0, 100, 60}},
        {"move past the right side", {150, 150, 100, 60}, false, {200, 180}, {395, 150}, {300, 120, 100, 60}, {300, 120, 100, 60}},
        {"handle 4 past the right side", {100, 100, 200, 100}, false, {300, 100}, {450, 50}, {400, 50, -300, 150}, {100, 50, 300, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedCanvas canvas;
        auto s = MSSSelector::selectorWithFrame(c.start, &canvas, false);
        canvas.list.push_back(s);
        if (!c.create) {
            // Handle squares have no usable place until the selector has been drawn, so the hit
            // test for handle 4 depends on this.
            draw(*s);
            // More than a question: a hit also sets the action and the current handle, which
            // dragTo then goes by.
            ASSERT_TRUE(s->intersectsFrame(tw::Rect(c.grab, {})));
            s->touchedHandle(tw::Rect(c.grab, {}));
        }
        dragTo(*s, c.to);
        // For a move the pointer becomes the centre: (395, 150) would put the origin at (345,
        // 120), and 400 - 100 holds x at 300. For handle 4 the opposite corner (100, 200) stays
        // fixed while the dragged one stops at x = 400.
        EXPECT_EQ(s->frame(), c.dragged);
        // This call also standardizes the frame, so the dragged frame has to be read before it and
        // the dropped one after.
        EXPECT_TRUE(s->canDropOnCanvas());
        EXPECT_EQ(s->frame(), c.dropped);
    }
}

TEST(CropSelector, TheMinimumSizeDecidesTheDrop) {
    // The limit is inclusive and ignores the direction of the drag: 20.0 and -20.0 both pass, 19.9
    // does not. The height is 50 throughout, so the width alone decides.
    for (const auto& [width, kept] : {std::pair{19.9, false}, std::pair{20.0, true}, std::pair{-20.0, true}}) {
        FixedCanvas canvas;
        auto s = MSSSelector::selectorWithFrame(tw::Rect(100, 10, 0, 0), &canvas, false);
        dragTo(*s, {100 + width, 60});
        EXPECT_EQ(s->isBigEnough(), kept) << width;
        EXPECT_EQ(s->canDropOnCanvas(), kept) << width;
    }
}

TEST(CropSelector, AHandleSquareReachesBeyondItsCorner) {
    FixedCanvas canvas;
    auto s = MSSSelector::selectorWithFrame(tw::Rect(100, 100, 200, 100), &canvas, false);
    draw(*s);
    // 4.25 points to the left of and above the top-left corner: inside handle 1's square.
    const tw::Rect click(tw::Point{95.75, 204.25}, {});
    // The square is 8.5 wide and centred on the corner, so it ends 4.25 points out, at 95.75 and
    // 204.25. The click lies exactly on that edge and still counts.
    EXPECT_TRUE(s->intersectsFrame(click));
    EXPECT_EQ(s->action(), MSSSelector::Resize);
    ASSERT_NE(s->currentHandle(), nullptr);
    EXPECT_EQ(s->currentHandle()->type(), 1);
    // The height turns negative so that the opposite corner stays at (300, 100); resizing then
    // only has to move the origin.
    EXPECT_EQ(s->frame(), (tw::Rect{100, 200, 200, -100})) << "the origin is the dragged corner";
    // Just beyond the square: no hit.
    EXPECT_FALSE(s->intersectsFrame(tw::Rect(tw::Point{95.7, 204.3}, {})));
    // The miss also clears the Resize left by the hit before it.
    EXPECT_EQ(s->action(), MSSSelector::Move);
}

TEST(CropSelector, AHiddenSelectorIsNotDrawnButIsHit) {
    FixedCanvas canvas;
    auto s = MSSSelector::selectorWithFrame(tw::Rect(100, 100, 100, 100), &canvas, false);
    s->Set_selector_show_or_not(false);
    QImage target(400, 300, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be cleared before the comparison can mean
    // anything.
    target.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&target);
        s->drawPath(painter);
    }
    EXPECT_EQ(target, [] {
        QImage clear(400, 300, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        return clear;
    }());
    // Unselected first, since a new selector starts selected and the check below would otherwise
    // prove nothing about the hit.
    s->setUnselected();
    EXPECT_TRUE(s->intersectsFrame(tw::Rect(tw::Point{150, 150}, {})));
    EXPECT_TRUE(s->isSelected());
}

TEST(CropSelector, OverlapsAreRefusedOnlyWhereNotAllowed) {
    for (const bool allow : {true, false}) {
        FixedCanvas canvas;
        canvas.allow = allow;
        auto first = MSSSelector::selectorWithFrame(tw::Rect(0, 0, 100, 100), &canvas, false);
        auto second = MSSSelector::selectorWithFrame(tw::Rect(50, 50, 100, 100), &canvas, false);
        auto same = MSSSelector::selectorWithFrame(tw::Rect(0, 0, 100, 100), &canvas, false);
        canvas.list = {first, second};
        // The frames share the 50 x 50 points from (50, 50) to (100, 100).
        EXPECT_EQ(second->canDropOnCanvas(), allow);
        canvas.list = {first, same};
        // Each selector is in the list it is checked against, so its own frame must not refuse it;
        // the rule for equal frames has the same effect.
        EXPECT_TRUE(same->canDropOnCanvas()) << "an identical frame does not count as overlapping";
    }
}

TEST(CropSelector, PickersAreNeverPulledBackAndShowNoHandles) {
    FixedCanvas canvas;
    auto picker = MSSSelector::selectorWithFrame(tw::Rect(10, 10, 0, 0), &canvas, true);
    picker->resizeToPoint({-50, 900});
    EXPECT_FALSE(picker->touchedBoundaries());
    // Left where the pointer went: -50 - 10 = -60 and 900 - 10 = 890, both outside the canvas.
    EXPECT_EQ(picker->frame(), (tw::Rect{10, 10, -60, 890}));
    picker->setUnselected();
    // Even unselected, a picker keeps its own fill instead of the transparent one.
    EXPECT_EQ(picker->fillColor(), picker->selectorStyle().fillColorPicker());
    const MSSSelector::Outline outline = picker->pickerBezierPath();
    EXPECT_TRUE(outline.dashed);
    EXPECT_EQ(outline.dash, 5.0);
    EXPECT_EQ(outline.phase, 0.0);
}

TEST(CropSelector, HandleSquaresSitOnTheStoredCorners) {
    FixedCanvas canvas;
    auto s = MSSSelector::selectorWithFrame(tw::Rect(100, 100, -50, 40), &canvas, false);
    draw(*s);
    // With a width of -50 the origin is on the right, so handle 1 sits at (100, 140) and handle 2
    // to its left at (50, 140). Squares follow the frame as stored, without standardizing it
    // first; each starts 4.25 below and left of its corner.
    const tw::Rect expected[] = {{95.75, 135.75, 8.5, 8.5}, {45.75, 135.75, 8.5, 8.5}, {95.75, 95.75, 8.5, 8.5},
                                 {45.75, 95.75, 8.5, 8.5}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s->handles()[i]->bounds(), expected[i]) << i + 1;
    // Types run from 1 to 4. Any other has no corner to sit on and ends up with an empty frame.
    MSSHandle odd(7, s.get());
    odd.makeHandleFrameWithSelectorFrame();
    EXPECT_EQ(odd.frame(), tw::Rect());
    EXPECT_FALSE(odd.shadow());
}

} // namespace
