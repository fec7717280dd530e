#include "symbology/BarcodeLayout.h"

#include "symbology/BarcodeLayoutBands.h"
#include "symbology/BarcodePixels.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {

// Measurements are taken to 1/64 point; a text this close to its box fits it.
constexpr double kFitTolerance = 0.02;

// The grid of the device the context paints on: a raster's own pixels; otherwise its units to the
// inch (a recording's units are the points it is later drawn at; a PDF page or a printer says).
struct DeviceGrid {
    bool known = false;
    bool raster = false;
    double unitsPerInch = 0;
};

DeviceGrid deviceGrid(tw::DrawingContext& context) {
    const QPaintDevice* device = context.painter().device();
    if (!device)
        return {};
    const int type = device->devType();
    const bool raster = type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
    return {true, raster, type == QInternal::Picture ? 72.0 : double(device->logicalDpiX())};
}

// The layout's bars on that grid (see Snap_Barcode_Layout_To_Device).
BarcodeLayout barsOnDeviceGrid(tw::DrawingContext& context, const BarcodeLayout& layout, tw::Point& shift) {
    const DeviceGrid grid = deviceGrid(context);
    if (!grid.known)
        return layout;
    return Snap_Barcode_Layout_To_Device(layout, context.deviceTransform(), grid.raster, grid.unitsPerInch,
                                         &shift);
}

// The move that puts a raster symbol's top-left corner on a whole pixel of a raster device, or
// elsewhere on a whole pixel of the symbol's own resolution: a rasteriser at that resolution then
// maps each of its pixels onto one, never dropping or doubling a column of one-pixel modules.
tw::Point symbolShift(tw::DrawingContext& context, const BarcodeLayout& layout) {
    const DeviceGrid grid = deviceGrid(context);
    const tw::Rect& r = layout.pictureRect;
    if (!grid.known || layout.picture.isVector() || layout.picture.pixelsWide() <= 0 || !(r.width() > 0))
        return tw::Point{};
    const double step =
        grid.raster ? 1.0 : grid.unitsPerInch * r.width() / layout.picture.pixelsWide() / 72.0;
    return Shift_Onto_Device_Grid(context.deviceTransform(), QPointF(r.minX(), r.maxY()), step);
}

} // namespace

QString Localized_QR_Code_Title() {
    return QCoreApplication::translate("Barcode", "QR Code");
}

bool Barcode_Logo_Wanted(const BarcodeRenderSettings& settings) {
    if (!settings.use_qr_logo || settings.qr_logo.isNull())
        return false;
    return settings.mode == 2 || settings.barcodeTypeTitle == Localized_QR_Code_Title();
}

double Barcode_Kerning_That_Fits(const QString& text, const tw::Font& font, double kerning, double boxWidth) {
    if (!(kerning > 0))
        return kerning;
    const double kerned = Measure_Barcode_Text(text, font, kerning).width;
    if (kerned <= boxWidth + kFitTolerance)
        return kerning;
    const double plain = Measure_Barcode_Text(text, font, 0).width;
    // The kerned width grows with the kerning by the character count of the widest line.
    const double growth = (kerned - plain) / kerning;
    double fitting = growth > 0 ? std::clamp((boxWidth - plain) / growth, 0.0, kerning) : 0.0;
    // Tab stops make the growth uneven; what still does not fit goes without kerning.
    if (fitting > 0 && Measure_Barcode_Text(text, font, fitting).width > boxWidth + kFitTolerance)
        fitting = 0;
    return fitting;
}

BarcodeLayoutText Barcode_Text_Band(const QString& text, const tw::Font& font, const tw::Color& color,
                                    const QString& alignment, double x, double y, double width) {
    BarcodeLayoutText band;
    band.text = text;
    band.attributes.font = font;
    band.attributes.color = color;
    band.attributes.alignment = Barcode_Text_Alignment(alignment);
    band.attributes.kerning = Barcode_Kerning_That_Fits(text, font, kBarcodeTextKerning, width);
    // Measured as drawn (kerning moves glyphs along the line only): the text is laid out once.
    band.rect = tw::Rect(x, y, width, Measure_Barcode_Text(text, font, band.attributes.kerning).height);
    return band;
}

void Paint_Barcode_Layout_Text(tw::DrawingContext& context, const std::optional<BarcodeLayoutText>& item,
                               bool glyphImages) {
    if (!item)
        return;
    BarcodeTextAttributes attributes = item->attributes;
    attributes.glyphImages = glyphImages;
    if (item->atPoint)
        Draw_Barcode_Text_At_Point(context, item->text, item->rect.origin, attributes);
    else
        Draw_Barcode_Text_In_Rect(context, item->text, item->rect, attributes);
}

void Paint_Barcode_Layout(tw::DrawingContext& context, const BarcodeLayout& layout) {
    if (layout.background.alpha > 0)
        context.fillRect(layout.bounds, layout.background);
    if (layout.picture.isNull()) {
        tw::Point shift;
        const BarcodeLayout snapped = barsOnDeviceGrid(context, layout, shift);
        {
            // Bars of whole grid steps with their edges on it: sharp without antialiasing, and
            // never a grey sliver where an edge falls a hair off a pixel.
            tw::DrawingContext::SavedState saved(context);
            context.translate(shift.x, shift.y);
            context.painter().setRenderHint(QPainter::Antialiasing, false);
            context.fillRects(snapped.bars, snapped.barColor);
        }
        Paint_Barcode_Layout_Text(context, snapped.leftCaption);
        Paint_Barcode_Layout_Text(context, layout.centreText);
        Paint_Barcode_Layout_Text(context, snapped.rightCaption);
        Paint_Barcode_Layout_Text(context, layout.header);
        Paint_Barcode_Layout_Text(context, layout.footer);
        return;
    }
    Paint_Barcode_Layout_Text(context, layout.header);
    const tw::Point shift = symbolShift(context, layout);
    context.save();
    context.translate(shift.x, shift.y);
    // A PDF keeps the symbol's pixels as they are, never as a JPEG whose artefacts blur a module of
    // one pixel.
    context.painter().setRenderHint(QPainter::LosslessImageRendering, true);
    // Modules stay sharp blocks however the picture is scaled on its way to the device.
    tw::PictureDrawing symbol;
    symbol.interpolate = false;
    if (layout.logoBacking.isEmpty()) {
        context.drawPicture(layout.picture, layout.pictureRect, symbol);
    } else {
        // The symbol is left out of the logo's light square, so that the background shows there
        // whether it is a colour or clear. The square turns the other way round from the symbol's
        // rectangle: inside it the winding comes to nought.
        const tw::Rect& r = layout.pictureRect;
        const tw::Rect& b = layout.logoBacking;
        tw::Path outside = tw::Path::polygon({{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()},
                                              {r.minX(), r.maxY()}});
        outside.append(tw::Path::polygon({{b.minX(), b.minY()}, {b.minX(), b.maxY()}, {b.maxX(), b.maxY()},
                                          {b.maxX(), b.minY()}}));
        context.save();
        context.clip(outside);
        context.drawPicture(layout.picture, layout.pictureRect, symbol);
        context.restore();
    }
    if (!layout.logo.isNull())
        context.drawPicture(layout.logo, layout.logoRect);
    context.restore();
    Paint_Barcode_Layout_Text(context, layout.footer);
}
