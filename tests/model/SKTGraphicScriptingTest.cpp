/*
 * Checks the scripting side of a graphic: writing fill colour, stroke colour and stroke width,
 * reading them back, and naming the graphic through its container. Writing a value switches the
 * matching part on, writing no value switches it off, and a kind that does not allow the change
 * answers with a ScriptError and keeps its state. The table of writes makes a fresh graphic for
 * each row, writes once and compares the whole fill and stroke state, so a side effect on another
 * property shows up as well.
 */
#include "GraphicTestDoubles.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A graphic that is filled but may not lose its fill (no built-in kind is).
class FixedFill : public SKTGraphic {
  public:
    // Only the permission is overridden. The fill stays on from the base defaults, so a removal
    // meets a fill that it may not take away.
    bool canSetDrawingFill() const override { return false; }
};

const tw::Color kRed = tw::Color::rgb(1, 0, 0);

// Sets both switches explicitly, so a row does not rest on the defaults of the kind. Colours and
// width keep their starting values: white, black and 1.
std::unique_ptr<SKTGraphic> shape(bool fill, bool stroke) {
    auto g = std::make_unique<Shape_Control>();
    g->setDrawingFill(fill);
    g->setDrawingStroke(stroke);
    return g;
}

} // namespace

TEST(SKTGraphicScripting, WritesAndTheirErrors) {
    using Write = std::function<std::optional<ScriptError>(SKTGraphic&)>;
    // Each write is a function on the base class, so one table can apply it to any kind. An empty
    // optional is how a script says "no value".
    const Write fillRed = [](SKTGraphic& g) { return g.setScriptingFillColor(kRed); };
    const Write noFill = [](SKTGraphic& g) { return g.setScriptingFillColor(std::nullopt); };
    const Write strokeRed = [](SKTGraphic& g) { return g.setScriptingStrokeColor(kRed); };
    const Write noStroke = [](SKTGraphic& g) { return g.setScriptingStrokeColor(std::nullopt); };
    const Write width3 = [](SKTGraphic& g) { return g.setScriptingStrokeWidth(3.0); };
    const Write noWidth = [](SKTGraphic& g) { return g.setScriptingStrokeWidth(std::nullopt); };

    struct Case {
        const char* what;
        // A factory instead of a ready object: the row is made inside the loop, owned there, and
        // starts untouched.
        std::function<std::unique_ptr<SKTGraphic>()> make;
        Write write;
        const char* error; // null: success
        bool fill, stroke;
        tw::Color fillColor, strokeColor;
        double strokeWidth;
    };
    const tw::Color white = tw::Color::white(), black = tw::Color::black();
    // Writing no width counts as removing the stroke. The shape's row therefore expects the stroke
    // off with the width still 1, and the line's row expects the stroke's error text and not the
    // one about thickness. Removing a fill that is already off is a success.
    const Case cases[] = {
        {"fill colour, fill on", [] { return shape(true, true); }, fillRed, nullptr, true, true, kRed, black,
         1},
        {"fill colour, fill off", [] { return shape(false, true); }, fillRed, nullptr, true, true, kRed,
         black, 1},
        {"fill colour, a line", [] { return std::make_unique<SKTLine>(); }, fillRed,
         "You can't set the fill color of this kind of graphic.", false, true, white, black, 1},
        {"no fill, fill on", [] { return shape(true, true); }, noFill, nullptr, false, true, white, black, 1},
        {"no fill, fixed fill", [] { return std::make_unique<FixedFill>(); }, noFill,
         "You can't remove the fill from this kind of graphic.", true, true, white, black, 1},
        {"no fill, fill off", [] { return shape(false, true); }, noFill, nullptr, false, true, white, black,
         1},
        {"stroke colour, stroke on", [] { return shape(true, true); }, strokeRed, nullptr, true, true, white,
         kRed, 1},
        {"stroke colour, stroke off", [] { return shape(true, false); }, strokeRed, nullptr, true, true,
         white, kRed, 1},
        {"stroke colour, a text", [] { return std::make_unique<SKTText>(); }, strokeRed,
         "You can't set the stroke color of this kind of graphic.", false, false, white, black, 1},
        // The colour stays for when the stroke is turned on again.
        {"no stroke, stroke on", [] { return shape(true, true); }, noStroke, nullptr, true, false, white,
         black, 1},
        {"no stroke, a line", [] { return std::make_unique<SKTLine>(); }, noStroke,
         "You can't remove the stroke from this kind of graphic.", false, true, white, black, 1},
        {"width, stroke on", [] { return shape(true, true); }, width3, nullptr, true, true, white, black, 3},
        {"width, stroke off", [] { return shape(true, false); }, width3, nullptr, true, true, white, black,
         3},
        {"width, a picture", [] { return std::make_unique<SKTImage>(); }, width3,
         "You can't set the stroke thickness of this kind of graphic.", false, false, white, black, 1},
        {"no width, stroke on", [] { return shape(true, true); }, noWidth, nullptr, true, false, white, black,
         1},
        {"no width, a line", [] { return std::make_unique<SKTLine>(); }, noWidth,
         "You can't remove the stroke from this kind of graphic.", false, true, white, black, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto g = c.make();
        const auto error = c.write(*g);
        if (c.error) {
            // ASSERT and not EXPECT, since the two lines below dereference the optional.
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->number, -10000);
            EXPECT_EQ(error->message, QString::fromUtf8(c.error));
        } else {
            EXPECT_FALSE(error.has_value());
        }
        // Compared after a refusal too, where the values must be those the graphic was made with.
        EXPECT_EQ(g->isDrawingFill(), c.fill);
        EXPECT_EQ(g->isDrawingStroke(), c.stroke);
        EXPECT_EQ(g->fillColor(), c.fillColor);
        EXPECT_EQ(g->strokeColor(), c.strokeColor);
        EXPECT_EQ(g->strokeWidth(), c.strokeWidth);
    }
}

TEST(SKTGraphicScripting, WritesAreAnnouncedByKey) {
    // Starting without a fill matters: the colour write has to turn the fill on first, which puts
    // drawingFill ahead of fillColor in the list. With the fill already on, drawingFill would have
    // nothing to announce.
    const auto g = shape(false, true);
    ChangeRecorder recorder;
    recorder.observe(*g, {"drawingFill", "fillColor", "drawingStroke"});
    EXPECT_FALSE(g->setScriptingFillColor(kRed));
    EXPECT_FALSE(g->setScriptingStrokeWidth(std::nullopt));
    EXPECT_EQ(recorder.keys(), (QStringList{"drawingFill", "fillColor", "drawingStroke"}));
}

TEST(SKTGraphicScripting, ReadsGiveNothingForWhatIsNotDrawn) {
    const auto unfilled = shape(false, true);
    // The shape still stores a fill colour, but a script reads an empty optional while the fill is
    // off. The stroke is on, so its colour and width come through.
    EXPECT_FALSE(unfilled->scriptingFillColor());
    EXPECT_EQ(unfilled->scriptingStrokeColor(), tw::Color::black());
    EXPECT_EQ(unfilled->scriptingStrokeWidth(), 1.0);
    SKTImage image; // no border
    EXPECT_FALSE(image.scriptingStrokeColor());
    EXPECT_FALSE(image.scriptingStrokeWidth());
    // A picture's stored fill switch starts on, yet the kind reports no fill, and the script's
    // read agrees with the kind.
    EXPECT_FALSE(image.scriptingFillColor());
}

namespace {
// Answers for one graphic, compared by address, so a test can act out a container that is set but
// does not hold the graphic. The pointer is not owned.
class Container : public GraphicScriptingContainer {
  public:
    const SKTGraphic* held = nullptr;
    std::optional<ScriptIndexSpecifier> objectSpecifierForGraphic(const SKTGraphic& graphic) const override {
        if (&graphic != held)
            return std::nullopt;
        return ScriptIndexSpecifier{QStringLiteral("graphics"), 2};
    }
};
} // namespace

TEST(SKTGraphicScripting, NamingNeedsAContainerThatHoldsTheGraphic) {
    Shape_Control g;
    const ScriptError expected{-10000,
                               QStringLiteral("A scriptable graphic has no scriptable container, or one that "
                                              "doesn't implement -objectSpecifierForGraphic: correctly.")};
    // std::get throws when the variant holds the other type, so this line also checks that the
    // answer is an error and not a specifier.
    EXPECT_EQ(std::get<ScriptError>(g.objectSpecifier()), expected);
    Container container;
    g.setScriptingContainer(&container);
    // A container that answers nullopt leads to the same error as having no container, which is
    // why the message names both cases.
    EXPECT_EQ(std::get<ScriptError>(g.objectSpecifier()), expected);
    container.held = &g;
    // The specifier is the container's own answer passed on: the graphic adds neither the name nor
    // the index 2.
    EXPECT_EQ(std::get<ScriptIndexSpecifier>(g.objectSpecifier()), (ScriptIndexSpecifier{"graphics", 2}));
}
