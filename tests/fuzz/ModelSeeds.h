/*
 * Builds one graphic of each sampled kind in memory and draws graphics onto a throwaway page, so
 * that a fuzz target can link these helpers without any files of its own. The targets archive the
 * samples as seeds, then pass whatever they read from changed bytes to drawSmall.
 */
#pragma once
// Label objects of every kind, richly set, whose archives seed the model's fuzz targets, and the
// drawing each target does with what it read.
#include "model/SKTBarcode.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTSignature.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"
#include "platform/DrawingContext.h"

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

namespace fuzz {

// Five black bars, one pixel wide and six high, stand at x = 1, 3, 5, 7 and 9 inside a white
// margin. The stated size of 24 x 16 is twice the 12 x 8 pixels, so code that confuses pixels with
// size gets a different answer.
inline tw::Picture smallPicture() {
    QImage pixels(12, 8, QImage::Format_ARGB32);
    pixels.fill(Qt::white);
    for (int x = 1; x < 11; x += 2)
        for (int y = 1; y < 7; ++y)
            pixels.setPixel(x, y, qRgb(0, 0, 0));
    return tw::Picture::fromImage(pixels, tw::Size{24, 16});
}

// The caller owns the graphics. Their order matters to the targets, which number their seed files
// by it.
inline std::vector<std::unique_ptr<SKTGraphic>> sampleGraphics() {
    std::vector<std::unique_ptr<SKTGraphic>> graphics;
    auto line = std::make_unique<SKTLine>();
    line->setBounds(tw::Rect(2, 3, 40, 20));
    line->setStrokeWidth(2.5);
    line->_stroke_border_type = QStringLiteral("DD");
    graphics.push_back(std::move(line));

    auto text = std::make_unique<SKTText>();
    text->setBounds(tw::Rect(5, 5, 60, 30));
    text->Set_text_value(QStringLiteral("Fresh LEMONS\nper kilo"));
    text->text_kerning = 1.5f;
    text->Drawing_Shadow = true;
    text->setDrawingFill(true);
    text->_fill_type = QStringLiteral("G");
    graphics.push_back(std::move(text));

    auto shape = std::make_unique<Shape_Control>();
    shape->setBounds(tw::Rect(0, 0, 30, 30));
    shape->_shape_type = QStringLiteral("DS");
    shape->_fill_type = QStringLiteral("H");
    shape->_fill_hatch_type = QStringLiteral("Hatch_1");
    graphics.push_back(std::move(shape));

    auto image = SKTImage::initWithPosition(tw::Point{20, 20}, smallPicture());
    image->setFileNSImage_Variable(smallPicture());
    image->rotate_image = 12.7f;
    graphics.push_back(std::move(image));

    auto signature = std::make_unique<SKTSignature>();
    signature->setBounds(tw::Rect(1, 1, 30, 12));
    graphics.push_back(std::move(signature));

    auto barcode = std::make_unique<SKTBarcode>();
    barcode->Set_Barcode_image(smallPicture());
    barcode->setBounds(tw::Rect(4, 4, 24, 16));
    barcode->two_d_font_val = QStringLiteral("https://example.com");
    graphics.push_back(std::move(barcode));
    return graphics;
}

// Draws the graphic as the canvas would, onto a small page.
inline void drawSmall(SKTGraphic& graphic) {
    // The 48 x 48 page keeps each run cheap, and whatever falls outside it is clipped. The pixels
    // are thrown away: the drawing is done for its side effects alone.
    QImage page(48, 48, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter painter(&page);
    tw::DrawingContext context = tw::DrawingContext::flipped(painter);
    graphic.drawContentsInView(context, false);
    painter.end();
}

} // namespace fuzz
