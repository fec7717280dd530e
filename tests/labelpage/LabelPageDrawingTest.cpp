/*
 * Draws label pages into images and compares pixels at chosen label points with the colours that
 * fill, border and watermark should leave there. Builder functions prepare a Card_Property for one
 * feature, a Drawing says how the label is shaped and placed, and render turns the two into an
 * image to probe. Fills are checked from a table of cases, borders by points along and across the
 * outline, and watermarks by the box around their ink. Hatches are read from the resource folder,
 * so the path override has to be alive while such a page is rendered.
 */
#include "LabelPageTestSupport.h"

#include "platform/DrawingProbe.h"
#include "support/ResourcePathOverride.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace labelpage_test;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kBlack = qRgb(0, 0, 0);

// A point in label coordinates and the colour expected there. Rows set their own tolerance where
// 12 does not fit: 0 where the colour must be exact, up to 30 where a scaled picture blends its
// pixels.
struct Probe {
    double x, y;
    QRgb expected;
    int tolerance = 12;
};

// The fill colour is red for every style, so red showing up under another style would point to the
// solid fill being drawn.
Card_Property filled(const char* style, double alpha = 1) {
    Card_Property page = plainPage();
    page.setCard_fill_chk(true);
    page.setCard_fill_style(QString::fromLatin1(style));
    page.setCard_fill_clr(tw::Color::rgb(1, 0, 0));
    page.setCard_alpha_Stepper(float(alpha));
    return page;
}

Card_Property gradient(double angle, double alpha, tw::Color start, tw::Color end) {
    Card_Property page = filled("G", alpha);
    page.setCard_fill_Grd_1_clr(start);
    page.setCard_fill_Grd_2_clr(end);
    page.setCard_grad_Stepper(int(angle));
    return page;
}

// Two pixels wide, one high: red then blue.
tw::Picture redBlue() {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, kRed);
    image.setPixel(1, 0, kBlue);
    return tw::Picture::fromImage(image, tw::Size{2, 1});
}

// A 10 x 10 point tile of four quadrants: red, blue over green, yellow.
tw::Picture quadrants() {
    // Two pixels over 10 points make each quadrant 5 points wide, which is why the probes sit at
    // 2.5 and 7.5, the middles.
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, kRed);
    image.setPixel(1, 0, kBlue);
    image.setPixel(0, 1, kGreen);
    image.setPixel(1, 1, qRgb(255, 255, 0));
    return tw::Picture::fromImage(image, tw::Size{10, 10});
}

// The opacity is the page's fill opacity. A stretched picture is drawn with it, while a tiled one
// ignores it, so the tiled row passes 0.2 and still expects full colours.
Card_Property picture(const tw::Picture& p, const char* layout, double alpha) {
    Card_Property page = filled("I", alpha);
    page.setCard_BG_Image(p);
    page.setCard_BG_Image_Layout(QString::fromLatin1(layout));
    return page;
}

// The green behind the hatch differs from both the red fill colour and the white base, so each can
// be told apart.
Card_Property hatch(const char* name, double alpha) {
    Card_Property page = filled("H", alpha);
    page.setCard_hatch_style(QString::fromLatin1(name));
    page.setCard_hatch_bk_clr(tw::Color::rgb(0, 1, 0));
    return page;
}

// A fill-style folder with one 4 x 4 point tile: black in its top half, transparent below.
class LabelPageFills : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        const QDir root(folder_.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("Fill_Style_Image")));
        QImage tile(4, 4, QImage::Format_ARGB32);
        tile.fill(Qt::transparent);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                tile.setPixel(x, y, kBlack);
        // The file's base name is what a page gives as its hatch style: "rows" finds this tile,
        // and "missing" has no file.
        ASSERT_TRUE(tile.save(root.filePath(QStringLiteral("Fill_Style_Image/rows.png"))));
    }
    QTemporaryDir folder_;
};

TEST_F(LabelPageFills, FillsAndOutlines) {
    // Held in a local for the whole test, since the tiles are looked up while the pages are
    // rendered further down.
    const tw::test::ResourcePathOverride resources(folder_.path());
    struct Case {
        const char* name;
        Card_Property page;
        // Shape 1 has corners of radius 10, shape 2 is an oval, and 0 and 5 are plain rectangles.
        int cardShape;
        tw::Rect label;
        // Points are chosen by their distance from the outline. In the 20 x 20 circle (4.5, 4.5)
        // lies 7.8 from the centre and is inside, (1.5, 1.5) lies 12 away and is outside. In the
        // 60 x 30 oval (5, 3) gives 0.69 + 0.64, more than 1, so it is outside.
        std::vector<Probe> probes;
    };
    // Half-opaque red over white gives 128 in green and blue. The gradient painted twice at 0.5
    // halves white two times, 255 to 128 to 64. Tiles repeat from the label's corner: in the hatch
    // row (21, 4.5) falls on (1, 0.5) of a 4-point tile, its black half, and in the picture row
    // (32.5, 22.5) falls on (2.5, 2.5) of a 10-point tile, its red quadrant.
    const Case cases[] = {
        {"no fill is white whatever the style", [] { auto p = filled("G"); p.setCard_fill_chk(false); return p; }(),
         0, {0, 0, 40, 40}, {{20, 20, kWhite, 0}, {0.5, 0.5, kWhite, 0}}},
        {"solid at full opacity", filled("S"), 0, {0, 0, 40, 40}, {{20, 20, kRed}, {0.2, 39.8, kRed}}},
        {"solid at half opacity over white", filled("S", 0.5), 0, {0, 0, 40, 40}, {{20, 20, qRgb(255, 128, 128)}}},
        {"an unknown style is solid", filled("Q"), 0, {0, 0, 40, 40}, {{20, 20, kRed}}},
        {"shape 1 on 20 x 20 is a circle", filled("S"), 1, {0, 0, 20, 20},
         {{10, 10, kRed}, {0.7, 10, kRed}, {10, 0.7, kRed}, {4.5, 4.5, kRed}, {1.5, 1.5, kOutside}, {18.5, 18.5, kOutside}}},
        {"shape 1 on a larger label keeps radius 10", filled("S"), 1, {0, 0, 60, 40},
         {{0.7, 20, kRed}, {30, 0.7, kRed}, {1, 1, kOutside}, {4.5, 4.5, kRed}}},
        {"shape 2 is the inscribed oval", filled("S"), 2, {0, 0, 60, 30},
         {{30, 15, kRed}, {0.7, 15, kRed}, {5, 3, kOutside}, {59, 29, kOutside}}},
        {"shape 5 is a rectangle", filled("S"), 5, {0, 0, 20, 20}, {{0.2, 0.2, kRed}, {19.8, 19.8, kRed}}},
        {"gradient at 0.5 is painted twice", gradient(0, 0.5, tw::Color::black(), tw::Color::black()), 0,
         {0, 0, 40, 40}, {{20, 20, qRgb(64, 64, 64), 4}}},
        {"gradient at 0 degrees runs left to right", gradient(0, 1, tw::Color::black(), tw::Color::rgb(0, 0, 1)), 0,
         {0, 0, 40, 40}, {{0.5, 20, kBlack, 16}, {39.5, 20, kBlue, 16}, {20, 1, qRgb(0, 0, 128), 16}}},
        {"gradient at 90 degrees runs top to bottom", gradient(90, 1, tw::Color::black(), tw::Color::rgb(0, 0, 1)),
         0, {0, 0, 40, 40}, {{20, 0.5, kBlack, 16}, {20, 39.5, kBlue, 16}}},
        {"gradient stays in the oval", gradient(0, 1, tw::Color::black(), tw::Color::black()), 2, {0, 0, 40, 40},
         {{20, 20, kBlack, 2}, {2, 2, kOutside, 0}}},
        {"hatch over its background, the fill opacity only on the background", hatch("rows", 0.5), 0,
         {0, 0, 40, 40}, {{1, 0.5, kBlack, 2}, {1, 2.5, qRgb(128, 255, 128)}, {21, 4.5, kBlack, 2}}},
        {"a missing hatch leaves the background colour", hatch("missing", 1), 0, {0, 0, 40, 40},
         {{1, 0.5, kGreen, 0}, {20, 20, kGreen, 0}}},
        {"a picture is stretched to the label", picture(redBlue(), "Stretch", 1), 0, {0, 0, 40, 20},
         {{4, 1, kRed, 30}, {4, 19, kRed, 30}, {36, 1, kBlue, 30}, {36, 19, kBlue, 30}}},
        {"a stretched picture takes the fill opacity", picture(redBlue(), "", 0.5), 0, {0, 0, 40, 20},
         {{4, 10, qRgb(255, 128, 128), 30}}},
        {"a tiled picture repeats at its own opacity", picture(quadrants(), "Tile", 0.2), 0, {0, 0, 40, 40},
         {{2.5, 2.5, kRed, 30}, {7.5, 2.5, kBlue, 30}, {12.5, 2.5, kRed, 30}, {32.5, 22.5, kRed, 30},
          {2.5, 7.5, kGreen, 30}, {17.5, 37.5, qRgb(255, 255, 0), 30}}},
        {"no picture leaves the label white", picture(tw::Picture(), "Tile", 1), 0, {0, 0, 40, 40},
         {{20, 20, kWhite, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        d.cardShape = c.cardShape;
        d.label = c.label;
        const Rendered r = render(c.page, d);
        for (const Probe& p : c.probes) {
            // Probes are given in label points, so the table does not depend on the scale of the
            // image.
            const QRgb got = r.at(p.x, p.y);
            EXPECT_TRUE(near(got, p.expected, p.tolerance))
                << "at (" << p.x << ", " << p.y << "): " << qRed(got) << "," << qGreen(got) << "," << qBlue(got)
                << " expected " << qRed(p.expected) << "," << qGreen(p.expected) << "," << qBlue(p.expected);
        }
    }
}

TEST_F(LabelPageFills, NoFillIsWhiteForEveryStyle) {
    const tw::test::ResourcePathOverride resources(folder_.path());
    // Taken by value, because the pages in a braced list are constant and the loop changes each
    // one.
    for (Card_Property page : {filled("S"), filled("H"), gradient(0, 1, tw::Color::black(), tw::Color::black()),
                               picture(quadrants(), "Tile", 1)}) {
        SCOPED_TRACE(page.Card_fill_style().toStdString());
        // Names a tile that exists, so the hatch page would show black at (0.5, 0.5) if the
        // switched-off fill were still drawn.
        page.setCard_hatch_style(QStringLiteral("rows"));
        page.setCard_fill_chk(false);
        const Rendered r = render(page);
        for (double x : {0.5, 1.0, 20.0, 39.5})
            EXPECT_EQ(r.at(x, x), kWhite);
    }
}

// The tests above probe the base; these the border and what the base's clip does to it.
Card_Property bordered(const char* style, int width, double alpha = 1) {
    Card_Property page = plainPage();
    page.setCard_border_chk(true);
    page.setCard_bordr_clr(tw::Color::rgb(0, 0, 0, alpha));
    page.setCard_bor_Stepper(width);
    page.setCard_border_style(QString::fromLatin1(style));
    return page;
}

TEST(LabelPageBorder, DashGapsOfEveryCodeAreEmpty) {
    // Along the top edge of a rectangle, which its outline runs from the left corner rightwards.
    struct Case {
        const char* code;
        std::vector<double> inked;
        std::vector<double> blank;
    };
    // Later positions repeat the pattern. DD has a period of 50, so 62 falls on 12, in the long
    // dash, and 79 on 29, in the first gap. DDD has a period of 64, so 76 falls on 12 and 92 on
    // 28. An unknown or empty code gives an unbroken line.
    const Case cases[] = {
        {"S", {1, 9, 29, 45, 60, 90}, {}},
        {"XYZ", {1, 9, 29, 45, 60, 90}, {}},
        {"", {1, 9, 29, 45, 60, 90}, {}},
        {"DA", {4, 14}, {9, 19}},                       // 8 on, 2 off
        {"DO", {2, 12}, {7, 17}},                       // 4 on, 6 off
        {"DD", {12, 37, 62}, {29, 45, 79}},             // 24, 10, 6, 10
        {"DDD", {12, 36, 52, 76}, {28, 44, 60, 92}},    // 24, 8, 8, 8, 8, 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Drawing d;
        d.label = {0, 0, 120, 30};
        const Rendered r = render(bordered(c.code, 4), d);
        for (double x : c.inked)
            EXPECT_TRUE(tw::test::isInk(r.at(x, 1))) << "ink expected at " << x;
        for (double x : c.blank)
            EXPECT_EQ(r.at(x, 1), kWhite) << "gap expected at " << x;
    }
}

TEST(LabelPageBorder, OnlyTheInnerHalfShowsAndTheOvalCutsEverything) {
    Drawing d;
    d.cardShape = 2;
    d.label = {0, 0, 100, 60};
    const Rendered r = render(bordered("S", 4), d);
    // 2 points of the 4-point line lie inside the oval, at its sides and at its top.
    EXPECT_TRUE(tw::test::isInk(r.at(0.5, 30)));
    EXPECT_TRUE(tw::test::isInk(r.at(1.5, 30)));
    // Just past the 2 visible points, so a line drawn at its full width inside the oval would fail
    // here.
    EXPECT_EQ(r.at(2.6, 30), kWhite);
    EXPECT_TRUE(tw::test::isInk(r.at(50, 1.5)));
    EXPECT_EQ(r.at(50, 2.6), kWhite);
    EXPECT_EQ(r.at(99.6, 3), kOutside); // the outer half is cut away

    // Objects drawn between the base and the border are cut at the oval too.
    d.objects = [](tw::DrawingContext& context) {
        context.fill(tw::Path::rect({-10, -10, 120, 80}), tw::Color::rgb(0, 0, 1));
    };
    // Uses a page without a border, so whatever is seen comes from the objects alone.
    const Rendered covered = render(plainPage(), d);
    EXPECT_EQ(covered.at(50, 30), kBlue);
    for (auto [x, y] : {std::pair{1.0, 1.0}, {99.0, 1.0}, {1.0, 59.0}, {99.0, 59.0}})
        EXPECT_EQ(covered.at(x, y), kOutside);
}

TEST(LabelPageBorder, ColourWidthAndRoundedOutline) {
    Drawing d;
    d.cardShape = 1;
    d.label = {0, 0, 80, 40};
    Card_Property page = bordered("S", 6, 1);
    page.setCard_bordr_clr(tw::Color::rgb(0, 0, 1));
    const Rendered r = render(page, d);
    EXPECT_TRUE(near(r.at(40, 2), kBlue, 8));  // 3 points show along the straight sides
    EXPECT_EQ(r.at(40, 3.5), kWhite);
    // With a radius of 10 the corner's centre is (10, 10). This point lies 13.4 from it, outside
    // the curve; the next lies 9.2 from it, between 7 and 10, where the visible 3 points of the
    // line run.
    EXPECT_EQ(r.at(0.5, 0.5), kOutside);       // the corner is round
    EXPECT_TRUE(near(r.at(3.5, 3.5), kBlue, 8)); // and the line follows it
}

TEST(LabelPageBorder, OffDrawsNoBorder) {
    Card_Property page = bordered("S", 4);
    page.setCard_border_chk(false);
    const Rendered r = render(page);
    // The point (1, 1) would lie under the 4-point line if the border were still drawn.
    EXPECT_EQ(r.at(1, 1), kWhite);
}

// The watermark on a 100 x 50 label standing 60 points down a taller image, drawn without
// the base so that what lies above the label shows.
Card_Property watermarked(const QString& text, int alignment, double size = 12) {
    Card_Property page = plainPage();
    page.setWatermark_Used(true);
    page.setWatermark_Text(text);
    page.setWatermark_Font(tw::Font{QStringLiteral("DejaVu Sans"), size});
    page.setWatermark_Color(tw::Color::rgb(0, 0, 0, 0.2)); // its alpha is replaced
    // Fully opaque, so the letters come out dark enough to be measured as ink.
    page.setWatermark_Transp(1);
    page.setWatermark_Alignment(alignment);
    return page;
}

QRect watermarkInk(const Card_Property& page, double labelWidth = 100) {
    Drawing d;
    d.label = {0, 0, labelWidth, 50};
    // The canvas is 60 + 50 + 60 = 170 high, leaving as much room above the label as below it for
    // text that spills over.
    d.offset = {0, 60};
    d.canvas = {labelWidth, 170};
    // At scale 1 a pixel is a point, so the ink box needs no conversion, only the shift by 60
    // below.
    d.scale = 1;
    d.base = false;
    d.background = kWhite;
    const Rendered r = render(page, d);
    QRect box = tw::test::inkBox(r.image, 128);
    // Negative rows therefore lie above the label. An empty box stays empty, since shifting does
    // not change its size.
    return box.translated(0, -60); // in label points
}

TEST(LabelPageWatermark, PlacedByAlignment) {
    const QString text = QStringLiteral("WATER");
    const QRect top = watermarkInk(watermarked(text, 0));
    const QRect middle = watermarkInk(watermarked(text, 1));
    const QRect bottom = watermarkInk(watermarked(text, 2));
    ASSERT_FALSE(top.isEmpty());
    EXPECT_GE(top.top(), 0);
    EXPECT_LE(top.top(), 6);
    EXPECT_NEAR(middle.center().y(), 25, 3);
    // Row 49 is the last one of the 50-point label. The lower bound of 42 leaves room for the
    // space a font keeps below its capitals.
    EXPECT_LE(bottom.bottom(), 49);
    EXPECT_GE(bottom.bottom(), 42);
    // Centred across the label.
    EXPECT_NEAR(top.center().x(), 50, 2);
    // Any other alignment is the top.
    EXPECT_EQ(watermarkInk(watermarked(text, 7)), top);
    EXPECT_EQ(watermarkInk(watermarked(text, -1)), top);
}

TEST(LabelPageWatermark, TallTextAtTheBottomStartsAboveTheLabel) {
    // Three lines of 30 points stand far taller than the 50-point label.
    const QRect box = watermarkInk(watermarked(QStringLiteral("A\nB\nC"), 2, 30));
    ASSERT_FALSE(box.isEmpty());
    // Three lines of at least 30 points take 90 or more, so with the bottom at 50 the text begins
    // near -40. The bound of -30 allows for the space above the first letter.
    EXPECT_LT(box.top(), -30);
}

TEST(LabelPageWatermark, WrapsAtTheLabelWidth) {
    const QRect box = watermarkInk(watermarked(QStringLiteral("one two three four five six"), 0), 60);
    ASSERT_FALSE(box.isEmpty());
    // Column 59 is the last one of the 60-point label, and a height above 20 cannot come from a
    // single line of 12-point text.
    EXPECT_LE(box.right(), 59);
    EXPECT_GT(box.height(), 20); // more than one line
}

TEST(LabelPageWatermark, TransparencyIsTheTextOpacity) {
    Card_Property page = watermarked(QStringLiteral("WWW"), 1, 30);
    page.setWatermark_Transp(0.5f);
    Drawing d;
    d.label = {0, 0, 100, 50};
    const Rendered r = render(page, d);
    // The edges of letters are blended with the white behind them, so the darkest pixel is the one
    // that shows the text's real opacity.
    int darkest = 255;
    for (int y = 0; y < r.image.height(); ++y)
        for (int x = 0; x < r.image.width(); ++x)
            darkest = std::min(darkest, qGray(r.image.pixel(x, y)));
    // Black at 0.5 over white gives 128. If the colour's own alpha of 0.2 still counted, the text
    // would be no darker than 204.
    EXPECT_NEAR(darkest, 128, 6);
}

TEST(LabelPageWatermark, OffDrawsNoText) {
    Card_Property page = watermarked(QStringLiteral("WATER"), 0);
    page.setWatermark_Used(false);
    // The same page with the watermark on gives a non-empty box in PlacedByAlignment, so the
    // switch alone makes the difference.
    EXPECT_TRUE(watermarkInk(page).isEmpty());
}

} // namespace
