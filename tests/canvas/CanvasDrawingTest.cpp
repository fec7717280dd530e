/*
 * Builds small canvases with CanvasFixture, paints them into images and checks single pixels,
 * whole images or counts of dark pixels. Most tests add objects, change one piece of view, grid or
 * object state, call renderCanvas() and look up colours through the fixture's at(). The fixture's
 * window counts base drawings, border drawings and refresh requests, which shows how often the
 * canvas painted and whether painting asked for more. An image shows the state at the time of its
 * render, so each change needs a new render before it can be checked.
 */
#include "CanvasFixture.h"
#include "model/SKTBarcode.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTSignature.h"
#include "model/SKTText.h"
#include "platform/Handles.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The tolerance holds for each channel separately and leaves room for blended edges. Alpha is not
// compared, so a fully transparent pixel can pass as black; checks for unpainted places must read
// alpha themselves.
bool near(QColor a, QColor b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Handles sit on the corners of the bounds: the upper left one at the bounds' origin.
QColor handleFace(CanvasFixture& canvas, const QImage& image, const tw::Rect& bounds) {
    // The probe lies one unit outside the bounds on both axes, (39, 29) for an object at (40, 30).
    // The object's fill does not reach it, so it shows either the handle or the white label.
    return canvas.at(image, bounds.x() - 1, bounds.y() - 1);
}

TEST(CanvasDrawing, FrontObjectCoversTheOneBehind) {
    CanvasFixture canvas;
    // The two shapes overlap from x 40 to 80 and y 30 to 60. The probe at (60, 45) is inside that
    // overlap, so red there proves the order; (90, 60) lies in the blue shape alone.
    canvas.addShape({20, 20, 60, 40}, Qt::red);  // index 0, front
    canvas.addShape({40, 30, 60, 40}, Qt::blue); // index 1
    const QImage image = canvas.renderCanvas();
    EXPECT_TRUE(near(canvas.at(image, 60, 45), Qt::red));
    EXPECT_TRUE(near(canvas.at(image, 90, 60), Qt::blue));
    EXPECT_TRUE(near(canvas.at(image, 150, 80), Qt::white)); // the label base
    EXPECT_EQ(canvas.window->baseDrawings, 1);
    EXPECT_EQ(canvas.window->borderDrawings, 1);
}

// Each switch is put back before the next one is tried, so each image differs from the plain
// selected state by one condition. Leaving one set would hide the handles in the later steps too
// and make their checks meaningless.
TEST(CanvasDrawing, HandlesFollowSelectionLockCreationAndHiding) {
    CanvasFixture canvas;
    auto shape = canvas.addShape({40, 30, 60, 40}, Qt::blue);
    const tw::Rect b = shape->bounds();
    const QColor knob = tw::knobColor().toQColor();
    const QColor red = tw::lockedHandleColor().toQColor();

    QImage image = canvas.renderCanvas();
    EXPECT_TRUE(near(handleFace(canvas, image, b), Qt::white)) << "not selected: no handles";

    canvas.view->changeSelectionIndexes({0});
    image = canvas.renderCanvas();
    EXPECT_TRUE(near(handleFace(canvas, image, b), knob));

    shape->ctrl_is_locked = true;
    image = canvas.renderCanvas();
    EXPECT_TRUE(near(handleFace(canvas, image, b), red));
    shape->ctrl_is_locked = false;

    // The view holds a plain pointer to the object being created, so it is reset to null as soon
    // as the image is taken.
    canvas.view->_creatingGraphic = shape.get();
    image = canvas.renderCanvas();
    EXPECT_TRUE(near(handleFace(canvas, image, b), Qt::white)) << "being created: no handles";
    canvas.view->_creatingGraphic = nullptr;

    canvas.view->_isHidingHandles = true;
    image = canvas.renderCanvas();
    EXPECT_TRUE(near(handleFace(canvas, image, b), Qt::white)) << "hiding handles";
    canvas.view->_isHidingHandles = false;

    // Hidden and selected: the handles and nothing else.
    shape->Set_Ctrl_Is_Visible(false);
    image = canvas.renderCanvas();
    EXPECT_TRUE(near(handleFace(canvas, image, b), knob));
    EXPECT_TRUE(near(canvas.at(image, 70, 50), Qt::white));
}

// The current object is found while drawing, so a render has to come between the selection change
// and the check. With indexes 1 and 2 selected the lower one is in front, which makes it the
// middle shape.
TEST(CanvasDrawing, SelectedGraphicIsTheFrontMostSelectedOne) {
    CanvasFixture canvas;
    auto front = canvas.addShape({10, 10, 30, 30}, Qt::red);
    auto middle = canvas.addShape({60, 10, 30, 30}, Qt::green);
    auto back = canvas.addShape({110, 10, 30, 30}, Qt::blue);
    canvas.view->changeSelectionIndexes({1, 2});
    canvas.renderCanvas();
    EXPECT_EQ(canvas.view->_Selected_Graphic, middle.get());

    // Removing the current object forgets it (it is never left pointing at an object that
    // is gone); an empty array draws base, border and grid and leaves it as it was.
    canvas.view->removeGraphicsAtIndexes({0, 1, 2});
    // The local pointer still keeps the middle shape alive here, so a null value shows that the
    // removal itself cleared the view's pointer. It is checked before the next render, which
    // therefore cannot be what cleared it.
    EXPECT_EQ(canvas.view->_Selected_Graphic, nullptr);
    canvas.grid.setAlwaysShown(true);
    const QImage image = canvas.renderCanvas();
    EXPECT_EQ(canvas.view->_Selected_Graphic, nullptr);
    EXPECT_EQ(canvas.window->borderDrawings, 2);
    EXPECT_TRUE(near(canvas.at(image, 9, 50), canvas.grid.color().toQColor(), 60));
    (void)front;
    (void)back;
}

// The object and the marquee both cover the full 200 by 100 rectangle, so whatever is missing at
// the corners was cut by the label's outline. For the oval inscribed in it, (2, 2) gives 0.98² +
// 0.96², about 1.88, which is above 1 and so outside.
TEST(CanvasDrawing, OvalLabelClipsObjectsMarqueeAndGrid) {
    CanvasFixture canvas;
    Card_Shape = 2;
    canvas.addShape({0, 0, 200, 100}, Qt::red);
    canvas.view->_marqueeSelectionBounds = {0, 0, 200, 100};
    canvas.grid.setAlwaysShown(true);
    const QImage image = canvas.renderCanvas();
    EXPECT_EQ(canvas.at(image, 2, 2).alpha(), 0);         // outside the oval: nothing painted
    EXPECT_EQ(canvas.at(image, 198, 98).alpha(), 0);
    EXPECT_EQ(canvas.at(image, 0.5, 0.5).alpha(), 0);     // the marquee's corner is cut too
    EXPECT_TRUE(near(canvas.at(image, 100, 50), Qt::red)); // inside it the object
}

TEST(CanvasDrawing, GridLinesWhereTheGeometryCoreListsThem) {
    CanvasFixture canvas({200, 100});
    canvas.grid.setSpacing(20);
    QImage image = canvas.renderCanvas();
    EXPECT_TRUE(near(canvas.at(image, 40, 50), Qt::white)) << "hidden, even right after a spacing change";
    canvas.grid.setAlwaysShown(true);
    image = canvas.renderCanvas();
    const QColor line = canvas.grid.color().toQColor();
    int probed = 0;
    for (const QLineF& l : canvas.grid.linesInRect(canvas.view->bounds())) {
        const bool vertical = l.x1() == l.x2();
        // A vertical line is probed at y 50, between the horizontal lines at 40 and 60, and a
        // horizontal one at x 110, between the vertical lines at 100 and 120. A crossing line
        // therefore cannot supply the colour in place of a missing one.
        const double position = vertical ? l.x1() : l.y1();
        if (position <= 0 || position >= (vertical ? 200 : 100))
            continue; // the edges lie half outside the label
        // Between two crossing lines, on this one.
        const QPointF probe = vertical ? QPointF(position, 50) : QPointF(110, position);
        EXPECT_TRUE(near(image.pixelColor(int(probe.x()), int(probe.y())), line, 60)) << probe.x() << "," << probe.y();
        ++probed;
    }
    // With a spacing of 20, the lines strictly inside are 20 to 180 across, nine of them, and 20
    // to 80 down, four. The count also keeps the loop from passing with an empty list.
    EXPECT_EQ(probed, 9 + 4);
    EXPECT_TRUE(near(canvas.at(image, 30, 50), Qt::white));
}

TEST(CanvasDrawing, DrawingAsksForNoRedrawAndAnIdleCanvasRests) {
    CanvasFixture canvas({300, 150});
    // One object of every kind: none may ask the window for a redraw while it draws.
    canvas.addShape({10, 10, 30, 30}, Qt::red);
    auto line = std::make_shared<SKTLine>();
    line->setBounds({50, 10, 40, 30});
    canvas.document.addInGraphics(line);
    auto text = std::make_shared<SKTText>();
    text->setBounds({100, 10, 80, 30});
    text->Set_text_value(QStringLiteral("Text"));
    canvas.document.addInGraphics(text);
    QImage photo(20, 20, QImage::Format_ARGB32);
    photo.fill(Qt::blue);
    canvas.document.addInGraphics(
        std::shared_ptr<SKTGraphic>(SKTImage::initWithPosition({210, 30}, tw::Picture::fromImage(photo, {20, 20}))));
    canvas.document.addInGraphics(std::shared_ptr<SKTGraphic>(
        SKTSignature::initWithPosition({250, 30}, tw::Picture::fromImage(photo, {20, 20}), QStringLiteral("S"))));
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->Set_Barcode_image(tw::Picture::fromImage(photo, {20, 20}));
    barcode->setBounds({10, 80, 20, 20});
    canvas.document.addInGraphics(barcode);

    // Adding the objects may itself ask for refreshes, so the count is taken afterwards. Only
    // requests made while the events, and with them the paints, are processed can raise it.
    const int asked = canvas.window->refreshes;
    QApplication::processEvents();
    const int before = canvas.window->baseDrawings;
    // Without at least one paint the two comparisons below would hold for a canvas that never drew
    // anything.
    ASSERT_GT(before, 0);
    EXPECT_EQ(canvas.window->refreshes, asked);
    // Two more rounds give a repaint that was queued during the last paint the chance to run and
    // be counted.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(canvas.window->baseDrawings, before) << "an idle canvas paints no more";
}

// The canvas keeps its texts' layouts from paint to paint: a text changed in any way it is laid
// out by shows as a canvas that never drew it before shows it.
TEST(CanvasDrawing, AChangedTextShowsItsNewLayout) {
    const auto setUp = [](SKTText& text) {
        text.setBounds({20, 20, 120, 60});
        text.text_ctrl_font = tw::Font{QStringLiteral("Liberation Sans"), 14};
        text.Set_text_value(QStringLiteral("A text the canvas lays out once"));
    };
    const struct {
        const char* change;
        std::function<void(SKTText&)> apply;
    } changes[] = {
        {"text", [](SKTText& t) { t.Set_text_value(QStringLiteral("Quite another text")); }},
        {"font", [](SKTText& t) { t.text_ctrl_font = tw::Font{QStringLiteral("Liberation Serif"), 14}; }},
        {"size", [](SKTText& t) { t.text_ctrl_font.pointSize = 20; }},
        {"box", [](SKTText& t) { t.setBounds({20, 20, 60, 60}); }},
        {"alignment", [](SKTText& t) { t.text_alignmnet = 1; }},
        {"case", [](SKTText& t) { t.text_transfrom_case = 1; }},
    };
    // Each change is shown in two ways: on a text the canvas has already painted, and on a text
    // changed before its canvas first sees it. If a kept layout ignored one of the listed
    // properties, the first image would still show the old layout and differ from the second.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        QImage changed, before;
        {
            CanvasFixture canvas({200, 100});
            auto text = std::make_shared<SKTText>();
            setUp(*text);
            canvas.view->appendGraphic(text);
            // This render is needed even apart from its image: it makes the canvas lay out the
            // text, so that there is an old layout to outlive the change.
            before = canvas.renderCanvas();
            c.apply(*text);
            changed = canvas.renderCanvas();
        }
        CanvasFixture fresh({200, 100});
        auto text = std::make_shared<SKTText>();
        setUp(*text);
        c.apply(*text);
        fresh.view->appendGraphic(text);
        const QImage expected = fresh.renderCanvas();
        // The change must be visible at all; otherwise an outdated layout would match the expected
        // image and the last check would prove nothing.
        ASSERT_NE(expected, before);
        EXPECT_EQ(changed, expected);
    }
}

// Counts the pixels of the outline colour (black) in an image.
int darkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 or 0. The alpha limit matters because transparent pixels read
            // as black, and the limit of 60 leaves out the lighter blended pixels along the
            // outline.
            count += c.alpha() > 200 && c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
    return count;
}

TEST(CanvasDrawing, MitredAndTurnedStarsAreNotCutByTheirClip) {
    struct Case {
        const char* name;
        tw::Rect bounds;
        int rotation;
        double stroke;
    };
    // The first star's mitred points reach further out than half the stroke width of 12, so
    // growing the bounds by 6 would not be enough. The second is 20 by 120; turned by 90 degrees
    // about its centre (120, 90) it spans x 60 to 180, far beyond its upright bounds.
    const Case cases[] = {{"thick mitred star", {90, 60, 60, 60}, 0, 12}, {"tall narrow star turned", {110, 30, 20, 120}, 90, 3}};
    for (const Case& c : cases) {
        CanvasFixture canvas({240, 180});
        auto star = canvas.addShape(c.bounds, Qt::yellow, "S");
        star->text_rotation = c.rotation;
        star->setStrokeWidth(c.stroke);
        const QImage clipped = canvas.renderCanvas();

        // The same star drawn without any clip.
        QImage free(clipped.size(), QImage::Format_ARGB32_Premultiplied);
        // White matches the label base of the canvas image, so only the star's outline adds dark
        // pixels to either count.
        free.fill(Qt::white);
        QPainter painter(&free);
        painter.setRenderHint(QPainter::Antialiasing);
        {
            // The inner block ends the drawing context before the painter it draws through is
            // ended.
            tw::DrawingContext context = tw::DrawingContext::flipped(painter);
            star->drawContentsInView(context, false);
        }
        painter.end();
        // Counts are compared instead of images, with four pixels allowed for differences at the
        // edges. A tip cut off by the clip would lower the first count only.
        EXPECT_NEAR(darkPixels(clipped), darkPixels(free), 4) << c.name;
    }
}

} // namespace
