#include "platform/TextLayout.h"

#include "platform/TextLayoutCache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <limits>

namespace tw {

namespace {

// A line as wide as anything a label can hold, for laying out without wrapping.
constexpr double kUnboundedWidth = 1.0e7;
// Glyph advances are kept in 1/64 points; a line exactly as wide as its text still fits.
constexpr double kFitTolerance = 1.0 / 64.0;

// The font sized so that one layout unit is one point. The layout runs at the font's own
// resolution, not on a 72 dpi device: the text engine scales absolute letter spacing by the
// ratio of the two resolutions in whole numbers, which drops it below the default resolution.
QFont styledFont(const TextStyle& style) {
    QFont font = style.font.toQFont();
    const double dpi = QFontMetricsF(font).fontDpi();
    if (dpi > 0)
        font.setPointSizeF(font.pointSizeF() * 72.0 / dpi);
    const double kerning = std::isfinite(style.kerning) ? std::clamp(style.kerning, -1000.0, 1000.0) : 0.0;
    font.setLetterSpacing(QFont::AbsoluteSpacing, kerning);
    return font;
}

// Every kind of line end as the line separator, which the layout breaks at.
QString withLineSeparators(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    out.replace(QLatin1Char('\r'), QChar::LineSeparator);
    out.replace(QLatin1Char('\n'), QChar::LineSeparator);
    out.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
    return out;
}

Qt::Alignment horizontalAlignment(const QString& text, Qt::Alignment alignment) {
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal == 0)
        return text.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
    return horizontal;
}

struct Laidout {
    double width = 0;  // widest line
    double height = 0; // sum of the line heights
};

// Lays the text out in lines of `lineWidth`, wrapping when asked.
Laidout layOut(QTextLayout& layout, const QString& text, const TextStyle& style, double lineWidth,
               bool wrap) {
    QTextOption option;
    option.setAlignment(horizontalAlignment(text, style.alignment));
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    Laidout result;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, result.height));
        result.height += line.height();
        result.width = std::max(result.width, line.naturalTextWidth());
    }
    layout.endLayout();
    return result;
}

// The text laid out in lines of `lineWidth`, with the layout itself kept when `drawn`; taken from
// the thread's cache where it holds it, else made (and kept there). Valid until the next call.
const TextLayoutCache::Entry& laidOut(const QString& text, const TextStyle& style, double lineWidth, bool wrap,
                                      bool drawn, std::unique_ptr<TextLayoutCache::Entry>& scratch) {
    TextLayoutCache* cache = TextLayoutCache::current();
    TextLayoutCache::Key key;
    if (cache) {
        key = {text,      style.font.name,
               style.font.pointSize, style.kerning,
               int(horizontalAlignment(text, style.alignment)), lineWidth,
               wrap};
        if (TextLayoutCache::Entry* kept = cache->find(key); kept && (kept->layout || !drawn))
            return *kept;
    }
    const QString laid = withLineSeparators(text);
    auto layout = std::make_unique<QTextLayout>(laid, styledFont(style));
    const Laidout result = layOut(*layout, laid, style, lineWidth, wrap);
    scratch = std::make_unique<TextLayoutCache::Entry>();
    scratch->size = Size{result.width, result.height};
    if (drawn)
        scratch->layout = std::move(layout);
    if (cache)
        if (TextLayoutCache::Entry* kept = cache->insert(key, scratch))
            return *kept;
    return *scratch;
}

Size measure(const QString& text, const TextStyle& style, double width, bool wrap) {
    std::unique_ptr<TextLayoutCache::Entry> scratch;
    return laidOut(text, style, wrap ? width + kFitTolerance : kUnboundedWidth, wrap, false, scratch).size;
}

} // namespace

Size measureText(const QString& text, const TextStyle& style) {
    return measure(text, style, kUnboundedWidth, false);
}

Size measureWrappedText(const QString& text, const TextStyle& style, double width) {
    if (!std::isfinite(width) || !(width > 0))
        return measureText(text, style);
    return measure(text, style, std::min(width, kUnboundedWidth), true);
}

void drawText(DrawingContext& context, const QString& text, const TextStyle& style, const Rect& rect) {
    if (text.isEmpty() || rect.isEmpty() || !std::isfinite(rect.width()) || !std::isfinite(rect.height()) ||
        !std::isfinite(rect.x()) || !std::isfinite(rect.y()))
        return;
    const double width = std::min(rect.width(), kUnboundedWidth);
    std::unique_ptr<TextLayoutCache::Entry> scratch;
    const QTextLayout& layout = *laidOut(text, style, width + kFitTolerance, true, true, scratch).layout;

    // The lines that fit, and the area they cover in the rectangle's own frame.
    int fitting = 0;
    for (; fitting < layout.lineCount(); ++fitting) {
        const QTextLine line = layout.lineAt(fitting);
        if (line.y() + line.height() > rect.height() + kFitTolerance)
            break;
    }
    if (fitting == 0)
        return;

    const auto drawLines = [&](DrawingContext& into) {
        into.save();
        QPainter& painter = into.painter();
        painter.setWorldTransform(into.uprightTransform(rect), true);
        painter.setPen(style.color.toQColor());
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < fitting; ++i)
            layout.lineAt(i).draw(&painter, QPointF(0, 0));
        into.restore();
    };
    if (style.shadow) {
        // Glyphs may reach a little beyond their line boxes (italics, accents).
        const double reach = std::max(2.0, style.font.pointSize);
        context.drawWithShadow(*style.shadow, insetRect(rect, -reach, -reach), drawLines);
    } else {
        drawLines(context);
    }
}

bool textDrawnWhole(const QString& text, const TextStyle& style, Size size) {
    if (text.isEmpty())
        return true;
    if (!(size.width > 0) || !(size.height > 0) || !std::isfinite(size.width) || !std::isfinite(size.height))
        return false;
    // The lines lie one below the other from the top, so the last one reaches down by the sum of
    // their heights: drawText's test for its last line.
    return measureWrappedText(text, style, size.width).height <= size.height + kFitTolerance;
}

} // namespace tw
