#include "symbology/BarcodeText.h"

#include "platform/Path.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Text is laid out with a font of this many pixels per point and scaled back: whole-pixel font
// sizes then stay exact to 1/64 point, and the layout never depends on a device's resolution.
constexpr double kLayoutScale = 64.0;
// The platform's default paragraph style has left tab stops every 28 points.
constexpr double kTabInterval = 28.0;
// Far beyond any label; keeps a damaged font size from asking for an absurd glyph size.
constexpr double kLargestPointSize = 2000.0;
// Lines are never wrapped; this only has to be a valid line width.
constexpr double kLineWidth = 1.0e6;

struct LaidOutLine {
    QPainterPath glyphs; // points, origin at the top-left of the line box, y down
    double width = 0;    // without trailing blanks
    double height = 0;
};

QFont layoutFont(const tw::Font& font, double kerning) {
    QFont qfont = font.toQFont();
    const double points = std::clamp(font.pointSize > 0 ? font.pointSize : 12.0, 0.1, kLargestPointSize);
    qfont.setPixelSize(std::max(1, int(std::lround(points * kLayoutScale))));
    if (kerning != 0 && std::isfinite(kerning))
        qfont.setLetterSpacing(QFont::AbsoluteSpacing, kerning * kLayoutScale);
    return qfont;
}

QStringList paragraphsOf(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("\r\n|\r|\n|\u2028|\u2029"));
    return text.split(separators);
}

// Trailing blanks draw nothing and do not push an aligned line aside.
QString withoutTrailingBlanks(QString line) {
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == QLatin1Char(' ') || line[end - 1] == QLatin1Char('\t')))
        --end;
    line.truncate(end);
    return line;
}

std::vector<LaidOutLine> layOut(const QString& text, const tw::Font& font, double kerning, bool withGlyphs) {
    std::vector<LaidOutLine> lines;
    if (text.isEmpty())
        return lines;
    const QFont qfont = layoutFont(font, kerning);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(kTabInterval * kLayoutScale);
    for (const QString& paragraph : paragraphsOf(text)) {
        QTextLayout layout(withoutTrailingBlanks(paragraph), qfont);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(kLineWidth);
        layout.endLayout();

        LaidOutLine out;
        if (line.isValid()) {
            out.width = line.naturalTextWidth() / kLayoutScale;
            out.height = (line.ascent() + line.descent()) / kLayoutScale;
        } else {
            const QFontMetricsF metrics(qfont);
            out.height = (metrics.ascent() + metrics.descent()) / kLayoutScale;
        }
        if (withGlyphs && line.isValid()) {
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QRawFont raw = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
                    out.glyphs.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i]));
            }
            out.glyphs = QTransform::fromScale(1 / kLayoutScale, 1 / kLayoutScale).map(out.glyphs);
        }
        lines.push_back(std::move(out));
    }
    return lines;
}

tw::Size sizeOf(const std::vector<LaidOutLine>& lines) {
    tw::Size size;
    for (const LaidOutLine& line : lines) {
        size.width = std::max(size.width, line.width);
        size.height += line.height;
    }
    return size;
}

double alignedOffset(BarcodeTextAlignment alignment, double boxWidth, double lineWidth) {
    switch (alignment) {
    case BarcodeTextAlignment::Center:
        return (boxWidth - lineWidth) / 2.0;
    case BarcodeTextAlignment::Right:
        return boxWidth - lineWidth;
    case BarcodeTextAlignment::Left:
    case BarcodeTextAlignment::Natural:
        break;
    }
    return 0;
}

// Fills the lines, stacked from the top of `box`, upright in the context's space.
void drawLines(tw::DrawingContext& context, const std::vector<LaidOutLine>& lines, const tw::Rect& box,
               const BarcodeTextAttributes& attributes) {
    QPainterPath all;
    double top = 0;
    for (const LaidOutLine& line : lines) {
        const double dx = alignedOffset(attributes.alignment, box.width(), line.width);
        all.addPath(line.glyphs.translated(dx, top));
        top += line.height;
    }
    if (all.isEmpty())
        return;
    context.fill(tw::Path(all).transformed(context.uprightTransform(box)), attributes.color);
}

} // namespace

BarcodeTextAlignment Barcode_Text_Alignment(const QString& word) {
    if (word == QLatin1String("Center"))
        return BarcodeTextAlignment::Center;
    if (word == QLatin1String("Left"))
        return BarcodeTextAlignment::Left;
    if (word == QLatin1String("Right"))
        return BarcodeTextAlignment::Right;
    return BarcodeTextAlignment::Natural;
}

tw::Size Measure_Barcode_Text(const QString& text, const tw::Font& font, double kerning) {
    return sizeOf(layOut(text, font, kerning, false));
}

void Draw_Barcode_Text_In_Rect(tw::DrawingContext& context, const QString& text, const tw::Rect& rect,
                               const BarcodeTextAttributes& attributes) {
    const std::vector<LaidOutLine> lines = layOut(text, attributes.font, attributes.kerning, true);
    // The lines hang from the rectangle's top edge, however high the rectangle is.
    const double height = sizeOf(lines).height;
    const double top = context.isFlipped() ? rect.minY() : rect.maxY() - height;
    const tw::Rect box(rect.minX(), top, rect.width(), height);
    drawLines(context, lines, box, attributes);
}

void Draw_Barcode_Text_At_Point(tw::DrawingContext& context, const QString& text, tw::Point point,
                                const BarcodeTextAttributes& attributes) {
    const std::vector<LaidOutLine> lines = layOut(text, attributes.font, attributes.kerning, true);
    const tw::Size size = sizeOf(lines);
    BarcodeTextAttributes fromTheLeft = attributes;
    fromTheLeft.alignment = BarcodeTextAlignment::Left;
    drawLines(context, lines, tw::Rect(point.x, point.y, size.width, size.height), fromTheLeft);
}
