/*
 * Checks which parts of the canvas view are marked for redrawing, and how the view follows its
 * bound graphics, selection, grid and zoom. The spy view in CanvasFixture appends the rectangles
 * it is told to redraw to `marked`. A test clears that list, makes a change, then asks covers() or
 * wholeViewMarked() what arrived, so a forgotten clear would let older marks answer for the new
 * change. Objects are measured in label points and marks in widget pixels, and scaled() converts
 * between them at the zoom in force.
 */
#include "CanvasFixture.h"

#include "canvas/SWCenteringClipView.h"

#include <QComboBox>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// Whether the marked areas cover the label rectangle as drawn at the view's zoom.
bool covers(const std::vector<QRect>& marked, const QRect& widgetRect) {
    // The rectangles are joined before comparing, so several marks may cover the area between
    // them. With nothing marked the region is empty, and a rectangle that is not empty counts as
    // uncovered.
    QRegion region;
    for (const QRect& r : marked)
        region += r;
    return (QRegion(widgetRect) - region).isEmpty();
}

// Rounds outwards to whole pixels, so a partly touched pixel has to be marked too. At factor 2, x
// 10.25 with width 20 spans 20.5 to 60.5 and becomes 20 to 61.
QRect scaled(const tw::Rect& r, double f) {
    return QRectF(r.x() * f, r.y() * f, r.width() * f, r.height() * f).toAlignedRect();
}

TEST(CanvasRedisplay, ChangesMarkExactlyTheAreasConcernedAtTheZoom) {
    CanvasFixture canvas;
    canvas.scrollView->setFactor(2.0);
    // Each added shape goes behind the others, so `a` has index 0 and `b` index 1 in the
    // selections below.
    auto a = canvas.addShape({10, 10, 20, 20}, Qt::red);
    auto b = canvas.addShape({100, 50, 20, 20}, Qt::blue);
    auto& marked = canvas.view->marked;

    // A move: old and new drawing bounds, nothing else.
    marked.clear();
    // Copied before the move, because afterwards the object only reports its new drawing bounds.
    const tw::Rect before = a->drawingBounds();
    a->setBounds({40, 40, 20, 20});
    EXPECT_TRUE(covers(marked, scaled(before, 2)));
    EXPECT_TRUE(covers(marked, scaled(a->drawingBounds(), 2)));
    EXPECT_FALSE(canvas.view->wholeViewMarked());
    EXPECT_FALSE(covers(marked, scaled(b->drawingBounds(), 2)));

    // A changed look: its drawing bounds.
    marked.clear();
    a->setFillColor(tw::Color::rgb(0, 1, 0));
    ASSERT_FALSE(marked.empty());
    EXPECT_TRUE(covers(marked, scaled(a->drawingBounds(), 2)));
    EXPECT_FALSE(canvas.view->wholeViewMarked());

    // One more selected object: only its area.
    canvas.view->changeSelectionIndexes({0});
    // Cleared after the first selection, so that only the step from {0} to {0, 1} is recorded.
    // Index 0 is in both sets, which is why the area of `a` must stay unmarked.
    marked.clear();
    canvas.view->changeSelectionIndexes({0, 1});
    EXPECT_TRUE(covers(marked, scaled(b->drawingBounds(), 2)));
    EXPECT_FALSE(covers(marked, scaled(a->drawingBounds(), 2)));

    // Insertion and removal: the objects concerned.
    marked.clear();
    auto c = std::make_shared<Shape_Control>();
    c->setBounds({150, 10, 30, 30});
    // Index 0 puts `c` in front and moves `a` and `b` to 1 and 2, so removing index 0 afterwards
    // takes out `c` again.
    canvas.view->insertGraphics({c}, {0});
    EXPECT_TRUE(covers(marked, scaled(c->drawingBounds(), 2)));
    EXPECT_FALSE(canvas.view->wholeViewMarked());
    marked.clear();
    canvas.view->removeGraphicsAtIndexes({0});
    EXPECT_TRUE(covers(marked, scaled(c->drawingBounds(), 2)));
    EXPECT_FALSE(canvas.view->wholeViewMarked());
    // The removed object is no longer watched.
    marked.clear();
    // The test's own shared pointer keeps `c` alive after its removal, so it can still be changed
    // to see whether the view reacts.
    c->setBounds({0, 0, 5, 5});
    EXPECT_TRUE(marked.empty());

    // The whole view: a missing selection value, a grid change, binding and unbinding.
    marked.clear();
    // The announcement is made with no write in between, so the old and the new selection are
    // equal.
    canvas.selection.willChangeValueForKey(SKTSelectionIndexesKey);
    canvas.selection.didChangeValueForKey(SKTSelectionIndexesKey);
    EXPECT_FALSE(canvas.view->wholeViewMarked()); // both values present: nothing changed
    marked.clear();
    canvas.grid.setColor(tw::Color::rgb(1, 0, 0));
    EXPECT_TRUE(canvas.view->wholeViewMarked());
    marked.clear();
    canvas.view->unbind(SKTGraphicViewGraphicsBindingName);
    EXPECT_TRUE(canvas.view->wholeViewMarked());
    marked.clear();
    canvas.view->bind(SKTGraphicViewGraphicsBindingName, &canvas.document, SKTDocumentGraphicsKey);
    EXPECT_TRUE(canvas.view->wholeViewMarked());
}

// Publishes a selection value that may be missing.
class NullableSelection : public tw::Observable {
  public:
    // An invalid QVariant stands for the missing value, which is different from a valid variant
    // holding an empty IndexSet.
    QVariant value;
    QVariant valueForKey(const QString&) const override { return value; }
    bool setValueForKey(const QString&, const QVariant& v) override {
        // The write sits between the two announcements, so the old value is still readable at the
        // first and the new one at the second. The key passed in is ignored: the selection key is
        // announced whatever the caller names.
        willChangeValueForKey(SKTSelectionIndexesKey);
        value = v;
        didChangeValueForKey(SKTSelectionIndexesKey);
        return true;
    }
};

TEST(CanvasRedisplay, MissingSelectionValueMarksTheWholeView) {
    CanvasFixture canvas;
    NullableSelection selection;
    selection.value = QVariant::fromValue(tw::IndexSet{});
    // The fixture has already bound this name to its own controller. Binding it again points the
    // view at the nullable holder with no unbind first.
    canvas.view->bind(SKTGraphicViewSelectionIndexesBindingName, &selection, SKTSelectionIndexesKey);
    // Cleared after the bind, so that marks made by binding cannot satisfy the check.
    canvas.view->marked.clear();
    selection.setValueForKey(SKTSelectionIndexesKey, QVariant());
    EXPECT_TRUE(canvas.view->wholeViewMarked());
    EXPECT_TRUE(canvas.view->selectionIndexes().isEmpty());
    // `selection` is declared after `canvas` and so is destroyed first. The view has to let go of
    // it here, before the fixture's destructor does its own unbinding.
    canvas.view->unbind(SKTGraphicViewSelectionIndexesBindingName);
}

TEST(CanvasRedisplay, SameSizeButtonsFollowTheSelectionCount) {
    CanvasFixture canvas;
    canvas.addShape({10, 10, 20, 20}, Qt::red);
    canvas.addShape({40, 10, 20, 20}, Qt::red);
    canvas.view->changeSelectionIndexes({0});
    canvas.view->changeSelectionIndexes({0, 1});
    canvas.view->changeSelectionIndexes({});
    // One entry is recorded per selection change: one object gives false, two give true, none
    // gives false.
    EXPECT_EQ(canvas.window->sameSizeButtons, (std::vector<bool>{false, true, false}));
}

TEST(CanvasRedisplay, SelectionFollowsInsertionsAndRemovals) {
    CanvasFixture canvas;
    auto a = canvas.addShape({10, 10, 20, 20}, Qt::red);
    auto b = canvas.addShape({40, 10, 20, 20}, Qt::red);
    auto c = canvas.addShape({70, 10, 20, 20}, Qt::red);
    canvas.view->changeSelectionIndexes({1, 2});
    canvas.view->insertGraphics({std::make_shared<Shape_Control>()}, {0});
    EXPECT_EQ(canvas.view->selectedGraphics(), (SKTGraphicView::GraphicList{b, c}));
    // The insertion at 0 moved the selected `b` and `c` from indexes 1 and 2 to 2 and 3. Removing
    // index 2 therefore takes out `b`, and the selection must shrink to `c`, which slides down to
    // 2.
    canvas.view->removeGraphicsAtIndexes({2});
    EXPECT_EQ(canvas.view->selectedGraphics(), (SKTGraphicView::GraphicList{c}));
    (void)a;
}

// A design's objects laid on the canvas together are one change of the list: each announcement
// hands every observer the whole list, so one per object would cost the square of their number.
TEST(CanvasRedisplay, AppendingManyObjectsIsOneChangeBehindTheOthers) {
    CanvasFixture canvas;
    auto front = canvas.addShape({10, 10, 20, 20}, Qt::red);
    SKTGraphicView::GraphicList added;
    for (int i = 0; i < 50; ++i) {
        added.push_back(std::make_shared<Shape_Control>());
        added.back()->setBounds({double(2 * i), 40, 5, 5});
    }
    // Created after the front shape was added, so it hears the append alone. It is also destroyed
    // before the canvas, while the document it must stop observing still exists.
    GraphicsChangeCounter changes(canvas.document);
    canvas.view->marked.clear();
    ASSERT_TRUE(canvas.view->appendGraphics(added));
    ASSERT_EQ(changes.heard.size(), 1u);
    EXPECT_EQ(changes.heard[0].kind, tw::KeyValueChangeKind::Insertion);
    EXPECT_EQ(changes.heard[0].count, added.size());
    SKTGraphicView::GraphicList expected{front};
    expected.insert(expected.end(), added.begin(), added.end());
    EXPECT_EQ(canvas.view->graphics(), expected);
    // The zoom was never changed here, so label points and widget pixels agree and the factor is
    // 1. The last object starts at x = 98.
    EXPECT_TRUE(covers(canvas.view->marked, scaled(added.back()->drawingBounds(), 1)));
    // Each appended object is watched: its change marks its area.
    canvas.view->marked.clear();
    // Object 7 was laid at x = 14, y = 40. The new place is clear of all the others, so a mark
    // there has to come from watching this object.
    added[7]->setBounds({150, 60, 5, 5});
    EXPECT_TRUE(covers(canvas.view->marked, scaled(added[7]->drawingBounds(), 1)));
    // Cleared together, and no longer watched.
    changes.heard.clear();
    canvas.view->delete_all_control();
    ASSERT_EQ(changes.heard.size(), 1u);
    EXPECT_EQ(changes.heard[0].kind, tw::KeyValueChangeKind::Removal);
    canvas.view->marked.clear();
    added[7]->setBounds({0, 0, 5, 5});
    EXPECT_TRUE(canvas.view->marked.empty());
}

TEST(CanvasRedisplay, BindingsRefuseOptionsAndWorkWhileUnbound) {
    CanvasFixture canvas;
    // The options map is not empty, and that alone makes the bind fail: the fixture bound the same
    // name, object and key without options.
    EXPECT_FALSE(canvas.view->bind(SKTGraphicViewGraphicsBindingName, &canvas.document, SKTDocumentGraphicsKey,
                                   {{QStringLiteral("x"), 1}}));
    canvas.view->unbind(SKTGraphicViewGraphicsBindingName);
    canvas.view->unbind(SKTGraphicViewSelectionIndexesBindingName);
    EXPECT_TRUE(canvas.view->graphics().empty());
    EXPECT_TRUE(canvas.view->selectionIndexes().isEmpty());
    // With no bound list or selection to write to, the edits report failure by returning false,
    // while the reads above give empty results.
    EXPECT_FALSE(canvas.view->insertGraphics({std::make_shared<Shape_Control>()}, {0}));
    EXPECT_FALSE(canvas.view->changeSelectionIndexes({0}));
    canvas.renderCanvas(); // base and border only
    EXPECT_EQ(canvas.window->baseDrawings, 1);
}

// The controller's "zoomFactor", as the main window publishes it.
class ZoomHolder : public tw::Observable {
  public:
    double zoomFactor = 1.0;
    QVariant valueForKey(const QString&) const override { return zoomFactor; }
    bool setValueForKey(const QString&, const QVariant& v) override {
        willChangeValueForKey(QStringLiteral("zoomFactor"));
        zoomFactor = v.toDouble();
        didChangeValueForKey(QStringLiteral("zoomFactor"));
        return true;
    }
};

TEST(CanvasZoom, PopUpHoldsTheEightStepsHiddenAndFollowsTheBinding) {
    CanvasFixture canvas;
    ZoomHolder holder;
    ASSERT_TRUE(canvas.scrollView->bind(SKTZoomingScrollViewFactor, &holder, QStringLiteral("zoomFactor")));
    QComboBox* popUp = canvas.scrollView->factorPopUpButton();
    canvas.scrollView->show();
    EXPECT_FALSE(popUp->isVisible());
    ASSERT_EQ(popUp->count(), 8);
    const char* labels[] = {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "400%"};
    // These factors are all exact in binary, so they can be compared for equality without a
    // tolerance.
    const double factors[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 4.0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(popUp->itemText(i), QLatin1String(labels[i]));
        EXPECT_EQ(popUp->itemData(i).toDouble(), factors[i]);
    }
    EXPECT_EQ(popUp->currentIndex(), 3);

    // Choosing an item writes its factor back; a new bound value selects its item.
    popUp->setCurrentIndex(6);
    // Setting the index from code does not make a QComboBox emit activated, which is kept for
    // choices by the user, so the signal is sent by hand.
    emit popUp->activated(6);
    EXPECT_EQ(holder.zoomFactor, 2.0);
    EXPECT_EQ(canvas.scrollView->factor(), 2.0);
    // The opposite direction: the holder announces 0.5, and the scroll view selects the second
    // item and passes the zoom on to the view.
    holder.setValueForKey(QStringLiteral("zoomFactor"), 0.5);
    EXPECT_EQ(popUp->currentIndex(), 1);
    EXPECT_EQ(canvas.view->zoomFactor(), 0.5);
    // The horizontal scroll bar keeps its full width.
    EXPECT_GE(canvas.scrollView->horizontalScrollBar()->width(), canvas.scrollView->viewport()->width());
    // The holder is destroyed before the canvas, so the binding must end while it is still alive.
    canvas.scrollView->unbind(SKTZoomingScrollViewFactor);
}

TEST(CanvasZoom, LabelDrawnAtTheFactorAndPointsMapBack) {
    for (double factor : {0.25, 1.0, 4.0}) {
        CanvasFixture canvas({200, 100});
        canvas.addShape({50, 20, 40, 40}, Qt::red);
        canvas.scrollView->setFactor(factor);
        SCOPED_TRACE(factor);
        // The widget grows with the zoom, from 50 by 25 pixels at 0.25 to 800 by 400 at 4, while
        // bounds() stays in label points.
        EXPECT_EQ(canvas.view->size(), QSize(int(200 * factor), int(100 * factor)));
        EXPECT_EQ(canvas.view->bounds(), tw::Rect(0, 0, 200, 100));
        const QImage image = canvas.renderCanvas();
        // (70, 40) is the centre of the red shape. At 0.25 it falls on pixel (17, 10), cut down
        // from 17.5.
        EXPECT_EQ(image.pixelColor(int(70 * factor), int(40 * factor)), QColor(Qt::red));
        // x = 120 lies to the right of the shape, which ends at 90. The image starts out
        // transparent, so white shows that the label's base was drawn there.
        EXPECT_EQ(image.pixelColor(int(120 * factor), int(40 * factor)), QColor(Qt::white));
        EXPECT_EQ(canvas.view->labelPointFromWidget(QPointF(70 * factor, 40 * factor)), (tw::Point{70, 40}));
    }
}

TEST(CanvasZoom, SmallLabelCentredAndLargeOneScrollsToItsEdges) {
    CanvasFixture canvas({284, 284}, {800, 600});
    canvas.scrollView->setFactor(0.25);
    const QRect viewport = canvas.scrollView->viewport()->rect();
    const QRect label = canvas.view->geometry();
    // At 0.25 the label is 71 pixels wide, well inside the viewport. The margins may differ by a
    // pixel or two, because halves are rounded and QRect::right() is left + width - 1.
    EXPECT_NEAR(label.left() - viewport.left(), viewport.right() - label.right(), 2);
    EXPECT_NEAR(label.top() - viewport.top(), viewport.bottom() - label.bottom(), 2);
    EXPECT_EQ(canvas.scrollView->horizontalScrollBar()->maximum(), 0);

    canvas.scrollView->setFactor(4.0);
    // Measured in label points, not pixels. At factor 4 the label is 1136 pixels wide and a
    // viewport of at most 800 shows no more than 200 points of it, so the origin can travel about
    // 84 points or more.
    const tw::Size visible = canvas.scrollView->clipView()->visibleExtent();
    QScrollBar* bar = canvas.scrollView->horizontalScrollBar();
    bar->setValue(bar->minimum());
    EXPECT_EQ(canvas.scrollView->clipView()->origin().x, 0);
    bar->setValue(bar->maximum());
    EXPECT_NEAR(canvas.scrollView->clipView()->origin().x, 284 - visible.width, 1);
    // Two outcomes are accepted for a point far outside: the scroll is refused, or it is carried
    // out but stops at the right edge. The origin is read after the call, since && evaluates its
    // left side first.
    EXPECT_FALSE(canvas.scrollView->clipView()->scrollToPoint({1e6, 1e6}) &&
                 canvas.scrollView->clipView()->origin().x > 284 - visible.width + 1);
}

} // namespace
