#include "model/SKTBarcode.h"
#include "ObjectTestSupport.h"

using namespace objects_test;

namespace {

// 40 x 20 points from 4 x 2 pixels: a black top row over a red bottom row.
tw::Picture twoRows() {
    QImage pixels(4, 2, QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x) {
        pixels.setPixel(x, 0, qRgb(0, 0, 0));
        pixels.setPixel(x, 1, qRgb(255, 0, 0));
    }
    return tw::Picture::fromImage(pixels, tw::Size{40, 20});
}

} // namespace

TEST(SKTBarcode, NewBarcodeHasNoSizeUntilItsFirstPicture) {
    ScopedObjectsWindow window;
    const auto b = SKTBarcode::initWithPosition(tw::Point{60, 40}, twoRows());
    EXPECT_EQ(b->bounds(), tw::Rect(60, 40, 0, 0));
    EXPECT_EQ(countNear(render(*b, 100, 100), Qt::white, 0), 100 * 100);
    b->Set_Barcode_image(twoRows());
    EXPECT_EQ(b->bounds(), tw::Rect(60, 40, 40, 20));
    b->Set_Barcode_image(tw::Picture());
    EXPECT_EQ(b->bounds(), tw::Rect(60, 40, 40, 20));
    EXPECT_EQ(countNear(render(*b, 100, 100), Qt::white, 0), 100 * 100);
}

TEST(SKTBarcode, DrawnUprightAtItsOwnSizeWithSharpModulesInBothSpaces) {
    ScopedObjectsWindow window;
    SKTBarcode b;
    b.Set_Barcode_image(twoRows());
    b.setBounds(tw::Rect(10, 10, 90, 90)); // larger than the picture: no stretching
    b.setDrawingFill(true);                // neither switch fills or outlines a barcode
    b.setDrawingStroke(true);
    for (bool flipped : {true, false}) {
        SCOPED_TRACE(flipped ? "flipped" : "unflipped");
        const QImage drawn = render(b, 120, 120, flipped);
        // The picture's corner sits on the bounds' origin: the top-left corner on a flipped
        // canvas, the bottom-left one in the y-up space (image rows 90 to 110).
        const int top = flipped ? 10 : 120 - 10 - 20;
        EXPECT_TRUE(near(drawn.pixel(30, top), Qt::black, 0));
        EXPECT_TRUE(near(drawn.pixel(30, top + 9), Qt::black, 0)); // no blend at the module edge
        EXPECT_TRUE(near(drawn.pixel(30, top + 10), Qt::red, 0));
        EXPECT_TRUE(near(drawn.pixel(30, top + 19), Qt::red, 0));
        EXPECT_EQ(countNear(drawn, Qt::white, 0), 120 * 120 - 40 * 20);
    }
    EXPECT_EQ(window->refreshes, 0); // a drawing never asks for the next one
    EXPECT_TRUE(b._contents.isValid()); // the drawn picture is the barcode picture
}

TEST(SKTBarcode, BatchRecordIsCentredWhereTheBarcodeWasLaidOut) {
    ScopedObjectsWindow window;
    struct Case {
        tw::Rect laidOut;
        tw::Size picture;
        tw::Point expected;
    };
    const Case cases[] = {
        {{100, 50, 80, 40}, {60, 30}, {110, 55}},
        {{100, 50, 80, 40}, {120, 50}, {80, 45}},
        // Results are single precision: how the last bit rounds depends on the optimiser.
        {{0.1, 0.2, 10, 10}, {3, 3}, {0.1 + 5 - 1.5, 0.2 + 5 - 1.5}},
    };
    for (const Case& c : cases) {
        SKTBarcode b;
        b.Set_Barcode_image(tw::Picture::fromImage(bands(8, 4, {Qt::black}), c.laidOut.size));
        b.setBounds(c.laidOut);
        b.Set_Barcode_image_control_bounds();
        b.Set_Batch_Record_Image(tw::Picture::fromImage(bands(8, 4, {Qt::black}), c.picture));
        EXPECT_NEAR(b.bounds().x(), c.expected.x, 1e-5);
        EXPECT_NEAR(b.bounds().y(), c.expected.y, 1e-5);
        EXPECT_EQ(b.bounds().size, c.picture);
        EXPECT_EQ(b.bar_image_ctrl_bounds, c.laidOut);
    }

    // A record without a value leaves the barcode without a picture, its size alone.
    SKTBarcode b;
    b.Set_Barcode_image(twoRows());
    b.setBounds(tw::Rect(20, 20, 40, 20));
    b.Set_Barcode_image_control_bounds();
    b.Set_Batch_Record_Image(tw::Picture());
    EXPECT_TRUE(b._barcode_image.isNull());
    EXPECT_EQ(b.bounds(), tw::Rect(20, 20, 40, 20));

    // A barcode whose layout was never recorded keeps its own centre.
    SKTBarcode fresh;
    fresh.Set_Barcode_image(twoRows());
    fresh.setBounds(tw::Rect(100, 100, 40, 20));
    fresh.Set_Batch_Record_Image(tw::Picture::fromImage(bands(8, 4, {Qt::black}), tw::Size{20, 10}));
    EXPECT_EQ(fresh.bounds(), tw::Rect(110, 105, 20, 10));
}

TEST(SKTBarcode, LaidOutBoundsCanBeReadSetAndCopied) {
    ScopedObjectsWindow window;
    SKTBarcode b;
    b.setBounds(tw::Rect(5, 6, 7, 8));
    b.Set_Barcode_image_control_bounds();
    EXPECT_EQ(b.valueForKey(SKTBarcodeImageControlBoundsKey).value<tw::Rect>(), tw::Rect(5, 6, 7, 8));
    ChangeRecorder recorder;
    recorder.observe(b, {SKTBarcodeImageControlBoundsKey});
    EXPECT_TRUE(b.setValueForKey(SKTBarcodeImageControlBoundsKey, QVariant::fromValue(tw::Rect(1, 2, 3, 4))));
    EXPECT_EQ(b.bar_image_ctrl_bounds, tw::Rect(1, 2, 3, 4));
    EXPECT_EQ(recorder.heard.size(), 1u);
    EXPECT_FALSE(b.setValueForKey(SKTBarcodeImageControlBoundsKey, 3));

    SKTBarcode copy{SKTGraphicZeroValues{}};
    copySettings(b, copy);
    EXPECT_EQ(copy.bar_image_ctrl_bounds, tw::Rect(1, 2, 3, 4));
}
