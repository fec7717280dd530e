/*
 * Supplies the drawing tests with text, picture, signature, fingerprint and barcode objects.
 * objectSamples() returns factories, so each call of make or blank hands the caller a new graphic
 * of its own and no test can disturb another's object. The barcode picture is painted in memory
 * and handed over directly, while the photo is loaded by path, so the caller must write the file
 * before calling make. All values are fixed, so repeated calls build equal objects.
 */
#pragma once
// One richly set object of each kind, and a blank object of the same kind as an unarchived
// one starts (every setting zero). Drawing a sample, and a blank object given the sample's
// stored settings, must give the same pixels: the check an archive round trip must pass too.
#include "ObjectTestSupport.h"
#include "model/SKTBarcode.h"
#include "model/SKTImage.h"
#include "model/SKTSignature.h"
#include "model/SKTText.h"

#include <functional>

namespace objects_test {

struct ObjectSample {
    const char* name;
    std::function<std::unique_ptr<SKTGraphic>()> make;
    // Built with SKTGraphicZeroValues instead of the ordinary defaults, so a setting missing from
    // the stored ones stays zero and shows up in the drawing.
    std::function<std::unique_ptr<SKTGraphic>()> blank;
};

// A picture of colour bands with a diagonal, whose flips and stretching are easy to see.
inline QImage samplePhoto() {
    QImage image = bands(
        160, 100, {QColor(230, 80, 60), QColor(250, 200, 60), QColor(60, 160, 90), QColor(60, 110, 200)});
    // The line moves 1.6 pixels right per row and is 4 wide, so it has no breaks. In the last row
    // 99 * 160 / 100 = 158, and 158 + 3 would pass the edge, hence the limit of 159.
    for (int i = 0; i < 100; ++i)
        for (int t = 0; t < 4; ++t)
            image.setPixel(std::min(159, i * 160 / 100 + t), i, qRgb(20, 20, 20));
    return image;
}

// Bars of varying width, their tops marked by a black band, as a barcode picture.
inline tw::Picture sampleBarcodePicture() {
    QImage pixels(95, 40, QImage::Format_ARGB32);
    pixels.fill(Qt::white);
    // A fixed formula gives uneven bars. For x 5, (35 + 1) % 5 = 1 makes a bar; for x 6, (42 + 2)
    // % 5 = 4 leaves a gap.
    for (int x = 5; x < 90; ++x)
        if ((x * 7 + x / 3) % 5 < 2)
            for (int y = 8; y < 36; ++y)
                pixels.setPixel(x, y, qRgb(0, 0, 0));
    for (int x = 5; x < 90; ++x)
        for (int y = 1; y < 5; ++y)
            pixels.setPixel(x, y, qRgb(0, 0, 0));
    // The size in points equals the size in pixels, so the picture is not scaled when its bounds
    // are 95 x 40.
    return tw::Picture::fromImage(pixels, tw::Size{95, 40});
}

inline std::vector<ObjectSample> objectSamples(const QString& photoPath) {
    return {
        {"text",
         [] {
             auto t = std::make_unique<SKTText>();
             t->text_ctrl_font = tw::Font{QStringLiteral("Liberation Serif"), 22};
             t->txt_clr = tw::Color::rgb(0.55, 0.05, 0.1);
             t->text_alignmnet = TextAlignmentCenter;
             t->text_alignmnet_Vert = 1;
             t->text_transfrom_case = 3;
             t->text_kerning = 1.5f;
             t->Drawing_Shadow = true;
             t->Shadow_Color = tw::Color::rgb(0.2, 0.2, 0.6);
             t->Shadow_transparency = 0.5f;
             t->Shadow_offset_X = 2;
             t->Shadow_offset_Y = -2;
             t->Shadow_blur = 1.5f;
             t->setDrawingFill(true);
             t->_fill_type = QStringLiteral("G");
             t->_fill_Grad_clr1 = tw::Color::rgb(1, 0.95, 0.8);
             t->_fill_Grad_clr2 = tw::Color::rgb(0.8, 0.9, 1);
             t->_fill_grad_angle = 30;
             t->setDrawingStroke(true);
             t->setStrokeWidth(2);
             t->_stroke_border_type = QStringLiteral("DA");
             t->setBounds(tw::Rect(10, 10, 200, 90));
             // The spaces at both ends, the mixed case and the line break give the alignment,
             // kerning and case settings something to act on.
             t->Set_text_value(QStringLiteral("  fresh LEMONS\nper kilo "));
             return std::unique_ptr<SKTGraphic>(std::move(t));
         },
         [] { return std::make_unique<SKTText>(SKTGraphicZeroValues{}); }},
        {"picture",
         [photoPath] {
             // The path is captured by value because the factory is called after objectSamples()
             // has returned. The point is the centre of the bounds set next, whose 200 x 90
             // stretches a 160 x 100 picture.
             auto image = SKTImage::initWithPath(tw::Point{110, 55}, photoPath, false);
             image->setBounds(tw::Rect(10, 10, 200, 90));
             image->img_trnsp_val = 70;
             image->setDrawingStroke(true);
             image->setStrokeWidth(3);
             image->setStrokeColor(tw::Color::rgb(0.1, 0.3, 0.6));
             image->_stroke_border_type = QStringLiteral("DD");
             return std::unique_ptr<SKTGraphic>(std::move(image));
         },
         [] { return std::make_unique<SKTImage>(SKTGraphicZeroValues{}); }},
        {"signature",
         [] {
             auto s = std::make_unique<SKTSignature>();
             s->setFilePath(QStringLiteral("Default"));
             s->setBounds(tw::Rect(10, 10, 200, 75));
             s->_stroke_border_type = QStringLiteral("DO");
             return std::unique_ptr<SKTGraphic>(std::move(s));
         },
         [] { return std::make_unique<SKTSignature>(SKTGraphicZeroValues{}); }},
        {"fingerprint",
         [] {
             auto s = std::make_unique<SKTSignature>();
             // The same class as the signature, told apart only by this code. Its blank is
             // identical to the signature's, so the code must come from the stored settings.
             s->Set_Sign_Or_FP(QStringLiteral("F"));
             s->setFilePath(QStringLiteral("Default"));
             s->setBounds(tw::Rect(70, 5, 80, 100));
             s->setStrokeWidth(2);
             return std::unique_ptr<SKTGraphic>(std::move(s));
         },
         [] { return std::make_unique<SKTSignature>(SKTGraphicZeroValues{}); }},
        {"barcode",
         [] {
             auto b = std::make_unique<SKTBarcode>();
             b->Set_Barcode_image(sampleBarcodePicture());
             // Matches the picture's 95 x 40, and is set before the call below that works with the
             // control's bounds.
             b->setBounds(tw::Rect(60, 30, 95, 40));
             b->Set_Barcode_image_control_bounds();
             return std::unique_ptr<SKTGraphic>(std::move(b));
         },
         [] { return std::make_unique<SKTBarcode>(SKTGraphicZeroValues{}); }},
    };
}

} // namespace objects_test
