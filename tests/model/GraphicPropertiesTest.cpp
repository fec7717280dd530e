/*
 * Checks the dictionary that a graphic writes with properties() and reads with
 * initWithProperties(). The tests set up a graphic, look at the dictionary's keys and values, then
 * feed a dictionary to another object and compare the two through their getters. Reading is
 * tolerant entry by entry: a value of an unusable kind leaves that setting as the receiver had it,
 * while the other entries still apply.
 */
#include "ArchiveTestSupport.h"
#include "platform/SequentialArchive.h"

using namespace archive_test;

namespace {

// The window is a fixture member, so it exists before a test body creates its graphics and
// outlives them.
struct GraphicPropertiesTest : ::testing::Test {
    ScopedObjectsWindow window;
};

// Serves both as a valid colour entry and, in the text test, as a well-formed archive that holds
// the wrong kind of object.
tw::PlistValue colourData(const tw::Color& c) {
    tw::SequentialArchiver archive(QStringLiteral("Color"));
    archive.encodeColor(c);
    return tw::PlistValue(archive.archivedData());
}

} // namespace

TEST_F(GraphicPropertiesTest, TheBaseDictionaryReadsBackIntoANewGraphic) {
    Shape_Control shape;
    // The fractional width shows that the string keeps 30.5 while whole numbers are written
    // without a decimal point.
    shape.setBounds(tw::Rect(10, 20, 30.5, 40));
    shape.setDrawingFill(false);
    shape.setFillColor(tw::Color::rgb(0.25, 0.5, 0.75, 0.5));
    shape.setStrokeColor(tw::Color::rgb(1, 0, 0));
    shape.setStrokeWidth(3.25);
    const tw::PlistDict p = shape.properties();
    // List comparison is order-sensitive, so the keys must come out in exactly this order.
    // drawingStroke appears although the test never set it.
    EXPECT_EQ(p.keys(), (QStringList{"bounds", "drawingFill", "drawingStroke", "fillColor", "strokeColor",
                                     "strokeWidth"}));
    EXPECT_EQ(p.value("bounds").toString(), QStringLiteral("{{10, 20}, {30.5, 40}}"));
    EXPECT_TRUE(p.value("fillColor").isData());

    Shape_Control fresh;
    fresh.initWithProperties(p);
    EXPECT_EQ(fresh.bounds(), shape.bounds());
    EXPECT_FALSE(fresh.drawingFillSetting());
    EXPECT_TRUE(fresh.drawingStrokeSetting());
    EXPECT_EQ(fresh.fillColor(), shape.fillColor());
    EXPECT_EQ(fresh.strokeColor(), shape.strokeColor());
    EXPECT_EQ(fresh.strokeWidth(), 3.25);
    EXPECT_TRUE(fresh.description().contains(QStringLiteral("bounds = \"{{10, 20}, {30.5, 40}}\";")));

    // The switches are what the kind answers, not what it stores.
    SKTBarcode barcode;
    barcode.setDrawingFill(true);
    EXPECT_FALSE(barcode.properties().value("drawingFill").toBool());
}

TEST_F(GraphicPropertiesTest, ValuesOfAnotherTypeLeaveTheDefaults) {
    // Five entries have the wrong kind for their key. strokeColor is of the right kind, data, but
    // its bytes cannot be decoded as a colour.
    const tw::PlistDict p = {
        {"bounds", tw::PlistValue::integer(5)},
        {"drawingFill", tw::PlistValue(QStringLiteral("no"))},
        {"fillColor", tw::PlistValue(QStringLiteral("red"))},
        {"drawingStroke", tw::PlistValue(QByteArray("0"))},
        {"strokeColor", tw::PlistValue(QByteArray("not an archive"))},
        {"strokeWidth", tw::PlistValue(QStringLiteral("7"))},
    };
    Shape_Control shape;
    shape.initWithProperties(p);
    const Shape_Control fresh;
    EXPECT_EQ(shape.bounds(), fresh.bounds());
    EXPECT_TRUE(shape.drawingFillSetting());
    EXPECT_EQ(shape.fillColor(), fresh.fillColor());
    EXPECT_TRUE(shape.drawingStrokeSetting());
    EXPECT_EQ(shape.strokeColor(), fresh.strokeColor());
    // The text "7" is not parsed as a number, so the width stays at its default.
    EXPECT_EQ(shape.strokeWidth(), 1.0);

    // Numbers of any kind serve as switches and widths.
    shape.initWithProperties({{"drawingFill", tw::PlistValue::integer(0)},
                              {"strokeWidth", tw::PlistValue::integer(4)},
                              {"strokeColor", colourData(tw::Color::rgb(0, 1, 0))}});
    EXPECT_FALSE(shape.drawingFillSetting());
    EXPECT_EQ(shape.strokeWidth(), 4.0);
    EXPECT_EQ(shape.strokeColor(), tw::Color::rgb(0, 1, 0));
}

TEST_F(GraphicPropertiesTest, ALineCarriesItsEndsInPlaceOfItsBounds) {
    SKTLine line;
    // The begin point lies to the right of the end point. Bounds of {{10, 10}, {40, 20}} would not
    // tell which end is which, so the two points must be stored themselves.
    line.setBeginPoint(tw::Point{50, 10});
    line.setEndPoint(tw::Point{10, 30});
    const tw::PlistDict p = line.properties();
    EXPECT_FALSE(p.contains("bounds"));
    EXPECT_EQ(p.value("beginPoint").toString(), QStringLiteral("{50, 10}"));
    EXPECT_EQ(p.value("endPoint").toString(), QStringLiteral("{10, 30}"));

    SKTLine fresh;
    fresh.initWithProperties(p);
    EXPECT_EQ(fresh.beginPoint(), (tw::Point{50, 10}));
    EXPECT_EQ(fresh.endPoint(), (tw::Point{10, 30}));

    SKTLine partial;
    // The number 3 cannot be a point, so the begin point stays at the origin of a new line, yet
    // the valid end point beside it is taken.
    partial.initWithProperties(
        {{"beginPoint", tw::PlistValue::integer(3)}, {"endPoint", p.value("endPoint")}});
    EXPECT_EQ(partial.beginPoint(), (tw::Point{0, 0}));
    EXPECT_EQ(partial.endPoint(), (tw::Point{10, 30}));
}

TEST_F(GraphicPropertiesTest, ATextCarriesItsContents) {
    SKTText text;
    text.contents().setAttributedString(
        QStringLiteral("Contents"),
        TextAttributes{tw::Font{QStringLiteral("Liberation Sans"), 19}, tw::Color::rgb(1, 0, 0), 1, 2.5});
    const tw::PlistDict p = text.properties();
    ASSERT_TRUE(p.value("contents").isData());

    SKTText fresh;
    fresh.initWithProperties(p);
    EXPECT_EQ(fresh.Text_contents(), text.Text_contents());

    // Contents that are no data, or data without a text storage, leave the contents alone.
    for (const tw::PlistValue& bad : {tw::PlistValue(QStringLiteral("Contents")),
                                      tw::PlistValue(colourData(tw::Color::black()).toData())}) {
        // A new object for each bad value, so that one round cannot hide the effect of the other.
        SKTText other;
        other.Set_text_value(QStringLiteral("kept"));
        other.initWithProperties({{"contents", bad}});
        EXPECT_EQ(other.Text_contents().string(), QStringLiteral("kept"));
    }
}
