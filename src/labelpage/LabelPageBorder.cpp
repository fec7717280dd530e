// Over the label's objects: the watermark text, then the border along the outline.
#include "labelpage/LabelPageDrawing.h"

#include "model/CardOutline.h"
#include "model/Log.h"
#include "platform/StrokeStyle.h"
#include "platform/TextLayout.h"

#include <QPolygonF>
#include <QTransform>
#include <exception>

namespace {

void drawWatermark(tw::DrawingContext& context, const Card_Property& page, const tw::Rect& label) {
    tw::TextStyle style;
    style.font = page.Watermark_Font();
    style.color = page.Watermark_Color();
    style.color.alpha = page.Watermark_Transp();
    style.alignment = Qt::AlignHCenter;
    style.kerning = 0;
    const QString& text = page.Watermark_Text();
    // Placed by its unwrapped height, as it always was: a text that wraps may run past the
    // bottom, where the lines that do not fit are left out.
    const double h = tw::measureText(text, style).height;
    double top = label.minY();
    switch (page.Watermark_Alignment()) {
    case 1:
        top += (label.height() - h) / 2;
        break;
    case 2:
        top += label.height() - h;
        break;
    default:
        break;
    }
    tw::drawText(context, text, style, tw::Rect(label.minX(), top, label.width(), label.height()));
}

// The outline as straight segments, fine enough for the device it is drawn on (a flattening
// in points would show facets on a zoomed canvas or a 600 dpi print).
tw::Path flattened(const tw::Path& outline, const QTransform& toDevice) {
    bool invertible = false;
    const QTransform back = toDevice.inverted(&invertible);
    const QTransform there = invertible ? toDevice : QTransform();
    const QTransform home = invertible ? back : QTransform();
    QPainterPath lines;
    for (const QPolygonF& polygon : outline.qt().toSubpathPolygons(there)) {
        lines.addPolygon(home.map(polygon));
        // Closed, so that the first corner is mitred like the others rather than capped.
        if (polygon.isClosed())
            lines.closeSubpath();
    }
    return tw::Path(lines);
}

void drawBorder(tw::DrawingContext& context, const Card_Property& page, const tw::Path& outline) {
    const tw::Path path = flattened(outline, context.deviceTransform());
    context.stroke(path, page.Card_bordr_clr(),
                   tw::StrokeStyle::forBorder(page.Card_bor_Stepper(), page.Card_border_style()));
}

} // namespace

void drawLabelPageWatermarkAndBorder(tw::DrawingContext& context, const Card_Property& page, int cardShape,
                                     const tw::Rect& label) {
    try {
        const tw::Path outline = Card_Outline_Path(label, cardShape);
        if (page.Watermark_Used())
            drawWatermark(context, page, label);
        if (page.Card_border_chk())
            drawBorder(context, page, outline);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
