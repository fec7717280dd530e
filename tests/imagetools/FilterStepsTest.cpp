// Each step alone, the others neutral, probed on small pictures; then the order of the steps.
#include "FilterTestSupport.h"

#include "model/SKTImage.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace filter_test;

// Sends small made-up pictures through the filter chain and probes single pixels, or the largest
// difference between two pictures, against values worked out beforehand. The settings start
// neutral and a test changes only what it is about, so a wrong pixel points to one step. The later
// tests combine steps and compare one joint run with single runs chained by hand. Flat colours and
// flips are checked closely or exactly, while blur, sharpening and turning are checked by
// direction, symmetry or a small tolerance.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kYellow = qRgb(255, 255, 0);

QRgb grey(int v) {
    return qRgb(v, v, v);
}

TEST(FilterSteps, NeutralSettingsGiveTheSourceBack) {
    QImage source = photoLike(64, 48);
    source.setPixel(3, 3, qRgba(10, 200, 30, 128)); // a translucent pixel keeps its colour too
    // Half as many points as pixels, so a chain that confused the two would change the size or the
    // pixel count.
    const tw::Picture picture = tw::Picture::fromImage(source, tw::Size{32, 24});
    const tw::Picture result = run(picture, ImageFilterSettings{});
    EXPECT_EQ(result.size(), picture.size());
    ASSERT_EQ(result.pixelsWide(), 64);
    ASSERT_EQ(result.pixelsHigh(), 48);
    EXPECT_EQ(largestDifference(result.image(), source), 0);
}

TEST(FilterSteps, EachColourStepAlone) {
    struct Case {
        const char* name;
        QRgb source;
        std::function<void(ImageFilterSettings&)> set;
        QRgb expected;
    };
    // Worked values: blue's luminance is 0.0722 * 255, about 18. Brightness adds 0.2 * 255 = 51 to
    // 128. Contrast 2 doubles the distance from the middle, so 32 falls below 0 and 224 rises
    // above 255, and both are held at the ends. Exposure works on linear light: doubling the
    // stored 128 would saturate, while doubling its light under the sRGB curve gives 176.
    const Case cases[] = {
        {"monochrome of blue is grey 18", kBlue, [](auto& s) { s.grayScale = true; }, grey(18)},
        {"monochrome of grey stays", grey(128), [](auto& s) { s.grayScale = true; }, grey(128)},
        {"sepia of white", qRgb(255, 255, 255), [](auto& s) { s.sepia = true; }, qRgb(255, 255, 239)},
        {"hue 2pi/3 turns red into green", kRed, [](auto& s) { s.hue = 2 * M_PI / 3; }, kGreen},
        {"hue leaves grey alone", grey(128), [](auto& s) { s.hue = 2 * M_PI / 3; }, grey(128)},
        {"saturation 0 turns red into grey 54", kRed, [](auto& s) { s.saturation = 0; }, grey(54)},
        {"brightness +0.2 on grey 128", grey(128), [](auto& s) { s.brightness = 0.2; }, grey(179)},
        {"contrast 2 on 32", grey(32), [](auto& s) { s.contrast = 2; }, grey(0)},
        {"contrast 2 on 224", grey(224), [](auto& s) { s.contrast = 2; }, grey(255)},
        {"exposure +1 on grey 128", grey(128), [](auto& s) { s.exposure = 1; }, grey(176)},
        {"exposure -1 on grey 128", grey(128), [](auto& s) { s.exposure = -1; }, grey(92)},
        {"invert is not applied", kRed, [](auto& s) { s.invert = true; }, kRed},
        {"transparency is not applied", kRed, [](auto& s) { s.transparency = 10; }, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageFilterSettings s;
        c.set(s);
        // The picture is one flat colour, so a single pixel away from the border speaks for the
        // whole.
        const QRgb got = at(run(solid(4, 4, c.source), s), 2, 2);
        EXPECT_TRUE(near(got, c.expected))
            << qRed(got) << "," << qGreen(got) << "," << qBlue(got) << "," << qAlpha(got);
    }
}

TEST(FilterSteps, SharpenOvershootsAtAnEdgeAndLeavesFlatAreas) {
    ImageFilterSettings s;
    s.sharpness = 1;
    // Two bands of 20 pixels, so the edge lies between columns 19 and 20.
    const tw::Picture result = run(bands(40, 8, {grey(64), grey(192)}), s);
    // The margin of 5 asks for a real overshoot, not a rounding difference.
    EXPECT_LT(qRed(at(result, 19, 4)), 64 - 5);   // darker just before the edge
    EXPECT_GT(qRed(at(result, 20, 4)), 192 + 5);  // lighter just after it
    EXPECT_EQ(at(result, 2, 4), grey(64));        // flat far from it
    EXPECT_EQ(at(result, 37, 4), grey(192));
    EXPECT_EQ(at(result, 2, 0), grey(64));        // and along the picture's own edge
    // The colour moves with the luminance: a coloured edge stays its hue.
    const tw::Picture coloured = run(bands(40, 8, {qRgb(64, 32, 32), qRgb(192, 96, 96)}), s);
    const QRgb p = at(coloured, 20, 4);
    // Red and green have to rise together. If only one channel were sharpened the hue would shift
    // at the edge.
    EXPECT_GT(qRed(p), 192 + 5);
    EXPECT_GT(qGreen(p), 96 + 5);
}

TEST(FilterSteps, BlurSpreadsADotSymmetricallyAndFadesTheEdges) {
    QImage dot(21, 21, QImage::Format_ARGB32);
    dot.fill(qRgb(255, 255, 255));
    dot.setPixel(10, 10, qRgb(0, 0, 0));
    ImageFilterSettings s;
    s.blur = 20; // sigma 2 pixels
    // One pixel to a point, so the sigma given for the blur is the same in both units.
    const tw::Picture result = run(tw::Picture::fromImage(dot, tw::Size{21, 21}), s);
    ASSERT_EQ(result.pixelsWide(), 21);
    ASSERT_EQ(result.pixelsHigh(), 21);
    const QRgb centre = at(result, 10, 10);
    EXPECT_GT(qRed(centre), 0);
    // At sigma 2 the middle of the blur weighs about 0.04, so the black dot is lightened to about
    // 245. A limit of 250 still tells it from plain white.
    EXPECT_LT(qRed(centre), 250);
    for (int d : {1, 2, 3}) {
        SCOPED_TRACE(d);
        const QRgb left = at(result, 10 - d, 10);
        EXPECT_LT(qRed(left), 255);
        // The dot is in the exact middle of an odd-sized picture, so the four directions must
        // agree to the last bit.
        EXPECT_EQ(left, at(result, 10 + d, 10));
        EXPECT_EQ(left, at(result, 10, 10 - d));
        EXPECT_EQ(left, at(result, 10, 10 + d));
    }
    EXPECT_EQ(qAlpha(centre), 255);
    EXPECT_LT(qAlpha(at(result, 0, 10)), 200); // transparency beyond the edge comes in
    // An edge pixel loses colour to one side, a corner pixel to two, so the corner is the more
    // transparent.
    EXPECT_LT(qAlpha(at(result, 0, 0)), qAlpha(at(result, 0, 10)));
    EXPECT_EQ(result.size(), (tw::Size{21, 21}));
}

TEST(FilterSteps, FlipsByCornerProbes) {
    const tw::Picture source = quadrants(20, 10, kRed, kGreen, kBlue, kYellow);
    struct Case {
        bool h, v;
        QRgb tl, tr, bl, br;
    };
    // The expected colours are listed as top left, top right, bottom left, bottom right, the same
    // order in which the source is built.
    const Case cases[] = {
        {false, false, kRed, kGreen, kBlue, kYellow},
        {true, false, kGreen, kRed, kYellow, kBlue},
        {false, true, kBlue, kYellow, kRed, kGreen},
        {true, true, kYellow, kBlue, kGreen, kRed}, // a half turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << c.v);
        ImageFilterSettings s;
        s.flipHorizontally = c.h;
        s.flipVertically = c.v;
        const tw::Picture r = run(source, s);
        // The probes are the outermost pixels, so a flip that is off by one column or row, or
        // blends at the border, fails here.
        EXPECT_EQ(at(r, 0, 0), c.tl);
        EXPECT_EQ(at(r, 19, 0), c.tr);
        EXPECT_EQ(at(r, 0, 9), c.bl);
        EXPECT_EQ(at(r, 19, 9), c.br);
    }
}

TEST(FilterSteps, RotationTurnsWithinTheBox) {
    // Red left half, blue right half; turned a quarter clockwise, red is on top.
    const tw::Picture source = bands(200, 100, {kRed, kBlue});
    ImageFilterSettings s;
    s.rotation = 90;
    const tw::Picture r = run(source, s);
    EXPECT_EQ(r.size(), (tw::Size{200, 100}));
    ASSERT_EQ(r.pixelsWide(), 200);
    ASSERT_EQ(r.pixelsHigh(), 100);
    // Turned a quarter, the picture would be 100 wide and 200 high. Colour at columns 5 and 194
    // shows that it is stretched to fill the 200 by 100 box, not fitted in with empty sides.
    for (int x : {5, 100, 194}) {
        EXPECT_TRUE(near(at(r, x, 20), kRed, 3)) << x;
        EXPECT_TRUE(near(at(r, x, 80), kBlue, 3)) << x;
    }
    s.rotation = -90; // the other way: blue on top
    const tw::Picture back = run(source, s);
    EXPECT_TRUE(near(at(back, 100, 20), kBlue, 3));
    // 45 degrees leaves the corners of the box empty: the picture shrank, nothing was cut.
    s.rotation = 45;
    const tw::Picture diagonal = run(source, s);
    // A corner of the box is fully transparent and not filled with a colour, while the middle
    // stays opaque.
    EXPECT_EQ(qAlpha(at(diagonal, 1, 1)), 0);
    EXPECT_EQ(qAlpha(at(diagonal, 100, 50)), 255);
}

TEST(FilterSteps, StoredRotationIsCutToWholeDegrees) {
    const tw::Picture source = bands(60, 40, {kRed, kGreen, kBlue});
    // The cut goes towards zero on both sides: 45.9 becomes 45 and -45.9 becomes -45, not -46.
    for (auto [stored, whole] : {std::pair{45.9f, 45}, {-45.9f, -45}}) {
        SCOPED_TRACE(stored);
        SKTImage object;
        object.rotate_image = stored;
        const ImageFilterSettings s = Image_Filter_Settings_Of(object);
        EXPECT_EQ(s.rotation, whole);
        const tw::Picture turned = run(source, s);
        // The direct call counts its angle the other way round from the setting, hence the minus
        // sign. The rectangle is the source's own box of 60 by 40.
        const tw::Picture expected =
            FilterChainProcesser::imageRotatedByDegrees_On_Ctrl_Bound(source, -whole, {0, 0, 60, 40});
        EXPECT_EQ(largestDifference(turned.image(), expected.image()), 0);
        // Guards the comparison above, which two unturned pictures would pass as well.
        EXPECT_GT(largestDifference(turned.image(), source.image()), 100);
    }
}

// One run with several steps against runs of one step each, chained by hand in the order the
// chain promises, and in an order that would differ.
TEST(FilterOrder, StepsRunInTheirFixedOrder) {
    struct Case {
        const char* name;
        tw::Picture source;
        std::vector<std::function<void(ImageFilterSettings&)>> steps; // in the chain's order
    };
    auto greyScale = [](ImageFilterSettings& s) { s.grayScale = true; };
    auto sepia = [](ImageFilterSettings& s) { s.sepia = true; };
    auto hue = [](ImageFilterSettings& s) { s.hue = 2 * M_PI / 3; };
    // Four stops multiply the light by 16, enough to drive 200 to full white.
    auto exposure = [](ImageFilterSettings& s) { s.exposure = 4; };
    auto blur = [](ImageFilterSettings& s) { s.blur = 30; };
    auto flip = [](ImageFilterSettings& s) { s.flipHorizontally = true; };
    auto turn = [](ImageFilterSettings& s) { s.rotation = 90; };
    const Case cases[] = {
        {"sepia of the monochrome", solid(6, 6, kBlue), {greyScale, sepia}},
        {"hue after sepia", solid(6, 6, qRgb(200, 60, 40)), {sepia, hue}},
        {"monochrome, sepia, hue", solid(6, 6, kBlue), {greyScale, sepia, hue}},
        // 200 saturates at +4 stops: blurred first, the edge's middle would saturate too.
        {"exposure before blur", bands(24, 6, {qRgb(0, 0, 0), qRgb(200, 200, 200)}), {exposure, blur}},
        {"flip before the turn", quadrants(40, 20, kRed, kGreen, kBlue, kYellow), {flip, turn}},
        {"blur, flip, turn", quadrants(40, 20, kRed, kGreen, kBlue, kYellow), {blur, flip, turn}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gathers the steps of the case in one settings object. It holds no order, so the order of
        // the result is the chain's own.
        ImageFilterSettings all;
        for (const auto& step : c.steps)
            step(all);
        const tw::Picture together = run(c.source, all);
        // Takes any pair of iterators, so the same code runs the steps forwards and backwards.
        auto oneByOne = [&](auto first, auto last) {
            tw::Picture p = c.source;
            for (auto it = first; it != last; ++it) {
                // Fresh settings for each run, so the steps already done are not applied a second
                // time.
                ImageFilterSettings one;
                (*it)(one);
                p = run(p, one);
            }
            return p;
        };
        const tw::Picture inOrder = oneByOne(c.steps.begin(), c.steps.end());
        const tw::Picture reversed = oneByOne(c.steps.rbegin(), c.steps.rend());
        // The single runs round to whole colour values in between and the joint run may not, so a
        // difference of 2 is allowed.
        EXPECT_LE(largestDifference(together.image(), inOrder.image()), 2);
        // Without a clear difference in reverse the case would prove nothing, since steps that can
        // be swapped pass in either order.
        EXPECT_GT(largestDifference(together.image(), reversed.image()), 10);
    }
}

TEST(FilterOrder, MonochromeThenSepiaThenHueByValue) {
    ImageFilterSettings s;
    s.grayScale = true;
    s.sepia = true;
    // Blue: grey 18, whose sepia is (24, 22, 17); the sepia of blue would be grey 43 after it.
    EXPECT_TRUE(near(at(run(solid(2, 2, kBlue), s), 1, 1), qRgb(24, 22, 17)));
    s.hue = 2 * M_PI / 3; // and the hue turns that warm tone
    // A third of the colour circle moves the channels on by one place: red's 24 goes to green,
    // green's 22 to blue and blue's 17 to red.
    EXPECT_TRUE(near(at(run(solid(2, 2, kBlue), s), 1, 1), qRgb(17, 24, 22)));
}

} // namespace
