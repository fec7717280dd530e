#include "symbology/BarcodeText.h"

#include "platform/Path.h"
#include "platform/PdfRecording.h"
#include "symbology/BarcodeTextCache.h"
#include "symbology/DigitGlyphs.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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

LaidOutText layOutAfresh(const QString& text, const QFont& qfont) {
    LaidOutText lines;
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
        if (line.isValid()) {
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QRawFont raw = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                LaidOutRun drawn;
                drawn.family = Raw_Font_Family(raw);
                drawn.styleName = raw.styleName();
                drawn.weight = raw.weight();
                drawn.italic = raw.style() != QFont::StyleNormal;
                // The boxes of characters no installed font has come at the layout's size.
                drawn.pointSize = (drawn.family.isEmpty() ? qfont.pixelSize() : raw.pixelSize()) / kLayoutScale;
                for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
                    drawn.glyphs.append(glyphs[i]);
                    drawn.baselines.append(positions[i] / kLayoutScale);
                }
                drawn.raw = raw;
                out.runs.push_back(std::move(drawn));
            }
        }
        lines.push_back(std::move(out));
    }
    return lines;
}

// The font engine's box for a character no installed font has, with a frame that stays in
// sight once the layout's size is scaled back to points (the engine's is one layout pixel), and
// a gap to the next box.
QPainterPath visibleBox(const QPainterPath& box) {
    const double frame = box.boundingRect().height() / 12;
    const QRectF outer = box.boundingRect().adjusted(frame, 0, -frame, 0);
    const QRectF inner = outer.adjusted(frame, frame, -frame, -frame);
    if (inner.isEmpty())
        return box;
    QPainterPath framed;
    framed.addRect(outer);
    // Wound against the outer edge: the box stays open whatever the fill rule.
    framed.moveTo(inner.topLeft());
    framed.lineTo(inner.bottomLeft());
    framed.lineTo(inner.bottomRight());
    framed.lineTo(inner.topRight());
    framed.closeSubpath();
    return framed;
}

// The outlines of a line's glyphs, in points (made once per line).
const QPainterPath& outlinesOf(const LaidOutLine& line) {
    if (!line.outlines) {
        QPainterPath all;
        for (const LaidOutRun& run : line.runs) {
            const QString fontKey = Glyph_Outline_Font_Key(run.raw);
            for (qsizetype i = 0; i < run.glyphs.size() && i < run.baselines.size(); ++i) {
                QPainterPath glyph = Cached_Glyph_Outline(run.raw, fontKey, run.glyphs[i]);
                if (run.family.isEmpty())
                    glyph = visibleBox(glyph);
                all.addPath(glyph.translated(run.baselines[i] * kLayoutScale));
            }
        }
        line.outlines = QTransform::fromScale(1 / kLayoutScale, 1 / kLayoutScale).map(all);
    }
    return *line.outlines;
}

// What laying out texts with one font, size and kerning needs, made once per thread.
struct LayoutFont {
    tw::Font font;
    double kerning = 0;
    QFont qfont;
    QString key; // the start of the text cache's keys
    std::optional<DigitGlyphs> digits;
    // Characters checked beside the digits (DigitGlyphs::fitsBeside), with the answer.
    QHash<QChar, bool> besideDigits;
};

bool sameKerning(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Whether the font's digits may be swapped in a laid-out form, checked once per process: the
// check shapes every pair of digits, and the answer is the font's, not the thread's. The
// workers of a batch all start by asking for the same font: one checks while the others wait.
std::optional<DigitGlyphs> sharedDigitGlyphs(const LayoutFont& laid) {
    struct Checked {
        tw::Font font;
        double kerning = 0;
        std::optional<DigitGlyphs> digits;
    };
    static std::mutex mutex;
    static std::vector<Checked> checked;
    const std::lock_guard<std::mutex> lock(mutex);
    for (const Checked& c : checked)
        if (c.font == laid.font && sameKerning(c.kerning, laid.kerning))
            return c.digits;
    std::optional<DigitGlyphs> digits =
        DigitGlyphs::of([&](const QString& text) { return layOutAfresh(text, laid.qfont); });
    // Bounded: a program that lays out texts in ever new sizes keeps only the latest.
    if (checked.size() == 64)
        checked.erase(checked.begin());
    checked.push_back({laid.font, laid.kerning, digits});
    return digits;
}

LayoutFont& layoutFontOf(const tw::Font& font, double kerning) {
    // A few fonts at a time: a batch draws its header, value line and footer over and over.
    constexpr size_t kKept = 16;
    thread_local std::vector<std::unique_ptr<LayoutFont>> kept;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i]->font == font && sameKerning(kept[i]->kerning, kerning)) {
            std::rotate(kept.begin(), kept.begin() + qsizetype(i), kept.begin() + qsizetype(i) + 1);
            return *kept.front();
        }
    }
    auto made = std::make_unique<LayoutFont>();
    made->font = font;
    made->kerning = kerning;
    made->qfont = layoutFont(font, kerning);
    made->key = made->qfont.key() + QLatin1Char('\x1f') + QString::number(kerning, 'g', 17) + QLatin1Char('\x1f');
    made->digits = sharedDigitGlyphs(*made);
    if (kept.size() == kKept)
        kept.pop_back();
    kept.insert(kept.begin(), std::move(made));
    return *kept.front();
}

// Whether a run of the lines comes from a font without a face (boxes).
bool hasFacelessRuns(const LaidOutText& lines) {
    for (const LaidOutLine& line : lines)
        for (const LaidOutRun& run : line.runs)
            if (!run.glyphs.isEmpty() && run.family.isEmpty())
                return true;
    return false;
}

// Whether laid-out lines must carry the laying thread's fonts, for their glyph outlines. Measuring
// and drawing glyph images need only the glyphs and their places.
enum class Outlines { Needed, NotNeeded };

bool hasOutlineFonts(const LaidOutText& lines) {
    for (const LaidOutLine& line : lines)
        for (const LaidOutRun& run : line.runs)
            if (!run.glyphs.isEmpty() && !run.raw.isValid())
                return false;
    return true;
}

// The text's lines with their glyph outlines, laid out once per font, size, kerning and text; a
// value line of digits once per form (DigitGlyphs) where the font allows. Without outlines, a
// form's lines come from those laid out once per process.
std::shared_ptr<const LaidOutText> layOut(const QString& text, const tw::Font& font, double kerning,
                                          Outlines outlines = Outlines::Needed) {
    if (text.isEmpty())
        return std::make_shared<const LaidOutText>();
    LayoutFont& laid = layoutFontOf(font, kerning);
    if (laid.digits) {
        QString form = DigitGlyphs::formOf(text);
        // A value with letters or signs around its digits ("ITEM-000123") takes its form's layout
        // too where each of them fits beside every digit.
        if (form.isNull() && !(form = DigitGlyphs::mixedFormOf(text)).isNull()) {
            for (const QChar c : DigitGlyphs::neighboursOfDigits(text)) {
                auto known = laid.besideDigits.constFind(c);
                if (known == laid.besideDigits.cend())
                    known = laid.besideDigits.insert(c, laid.digits->fitsBeside(c, [&](const QString& t) {
                        return layOutAfresh(t, laid.qfont);
                    }));
                if (!known.value()) {
                    form = QString();
                    break;
                }
            }
        }
        if (!form.isNull()) {
            const auto layOutForm = [&] { return layOutAfresh(form, laid.qfont); };
            // Laid out anew on every thread, a form would load the font engine's fonts on each of
            // a batch's workers for its first picture, which threads do one at a time under the
            // font database's process-wide lock while the others wait.
            const auto formLines = outlines == Outlines::Needed
                                       ? Cached_Barcode_Text(laid.key + form, layOutForm)
                                       : Shared_Barcode_Text(laid.key + form, layOutForm);
            if (std::optional<LaidOutText> lines = laid.digits->withDigits(*formLines, text))
                return std::make_shared<const LaidOutText>(std::move(*lines));
        }
    }
    return Cached_Barcode_Text(laid.key + text, [&] { return layOutAfresh(text, laid.qfont); });
}

tw::Size sizeOf(const LaidOutText& lines) {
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

// The font engine's font of a run at `pixels` pixels, kept per thread for the few runs a
// batch draws over and over: made anew for every picture, it is looked up in the font database
// under the database's process-wide lock, which every other worker of a batch holds for
// milliseconds while it loads its own fonts for its first picture.
QRawFont glyphImageFont(const LaidOutRun& run, int pixels) {
    struct Kept {
        QString family;
        QString styleName;
        int weight = 0;
        bool italic = false;
        int pixels = 0;
        QRawFont raw;
    };
    constexpr size_t kKept = 8;
    thread_local std::vector<Kept> kept;
    for (size_t i = 0; i < kept.size(); ++i) {
        const Kept& k = kept[i];
        if (k.pixels == pixels && k.weight == run.weight && k.italic == run.italic &&
            k.family == run.family && k.styleName == run.styleName) {
            std::rotate(kept.begin(), kept.begin() + qsizetype(i), kept.begin() + qsizetype(i) + 1);
            return kept.front().raw;
        }
    }
    QFont font(run.family);
    if (!run.styleName.isEmpty())
        font.setStyleName(run.styleName);
    font.setWeight(QFont::Weight(run.weight));
    font.setItalic(run.italic);
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    if (kept.size() == kKept)
        kept.pop_back();
    kept.insert(kept.begin(),
                Kept{run.family, run.styleName, run.weight, run.italic, pixels, QRawFont::fromFont(font)});
    return kept.front().raw;
}

// The font engine's glyph images of the lines, stacked from the top of `box`: the same glyphs
// at the same places and size as the outlines, drawn from the engine's cache. False, with
// nothing drawn, when the context's units are rotated, sheared or mirrored on the device.
bool drawLinesAsGlyphImages(tw::DrawingContext& context, const LaidOutText& lines, const tw::Rect& box,
                            const BarcodeTextAttributes& attributes) {
    QPainter& painter = context.painter();
    const QTransform toDevice = context.uprightTransform(box) * painter.worldTransform();
    if (toDevice.type() > QTransform::TxScale || !(toDevice.m11() > 0) || !(toDevice.m22() > 0))
        return false;
    // Boxes for characters no installed font has cannot be made again by a family: they are
    // drawn as outlines.
    if (hasFacelessRuns(lines))
        return false;
    painter.save();
    painter.resetTransform();
    painter.setPen(attributes.color.toQColor());
    double top = 0;
    for (const LaidOutLine& line : lines) {
        const double dx = alignedOffset(attributes.alignment, box.width(), line.width);
        for (const LaidOutRun& run : line.runs) {
            QList<QPointF> positions;
            positions.reserve(run.baselines.size());
            for (const QPointF& p : run.baselines)
                positions.append(toDevice.map(p + QPointF(dx, top)));
            QGlyphRun glyphs;
            glyphs.setRawFont(
                glyphImageFont(run, std::max(1, int(std::lround(run.pointSize * toDevice.m22())))));
            glyphs.setGlyphIndexes(run.glyphs);
            glyphs.setPositions(positions);
            painter.drawGlyphRun(QPointF(0, 0), glyphs);
        }
        top += line.height;
    }
    painter.restore();
    return true;
}

// The face of a run at the layout's size, as a font a recording keeps and a replay resolves.
QFont runFont(const LaidOutRun& run) {
    QFont font(run.family);
    if (!run.styleName.isEmpty())
        font.setStyleName(run.styleName);
    font.setWeight(QFont::Weight(run.weight));
    font.setItalic(run.italic);
    font.setPixelSize(std::max(1, int(std::lround(run.pointSize * kLayoutScale))));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Whether text drawn on `painter` reaches a PDF as text: a recording, a PDF page, or the page
// writer's relay in front of one. A bitmap gets the outlines, whoever draws it.
bool keepsTextAsText(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine)
        return false;
    const QPaintEngine::Type type = engine->type();
    return type == QPaintEngine::Picture || type == QPaintEngine::Pdf || type == QPaintEngine::User;
}

// On a recording for a PDF (or a PDF page): each glyph as its character in the run's font at the
// glyph's place (in layout units, so a replay is exact to 1/64 point). `texts` are the laid-out
// lines' own texts. False, with nothing drawn, unless every glyph of every line is its character's
// glyph in that font. A page takes each run's glyphs in one text object; a recording keeps the
// characters themselves, which it needs to keep text as text.
bool drawLinesAsText(tw::DrawingContext& context, const LaidOutText& lines, const QStringList& texts,
                     const tw::Rect& box, const BarcodeTextAttributes& attributes) {
    QPainter& painter = context.painter();
    if (!keepsTextAsText(painter) || size_t(texts.size()) != lines.size())
        return false;
    struct Placed {
        QFont font;
        QRawFont raw;
        QString chars; // blanks left out: they draw nothing
        QList<quint32> glyphs;
        QList<QPointF> places;
    };
    std::vector<Placed> placed;
    double top = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        const LaidOutLine& line = lines[l];
        const QString& text = texts[qsizetype(l)];
        const double dx = alignedOffset(attributes.alignment, box.width(), line.width);
        qsizetype from = 0;
        for (const LaidOutRun& run : line.runs) {
            const qsizetype n = run.glyphs.size();
            if (run.baselines.size() != n || from + n > text.size())
                return false;
            const QString chars = text.mid(from, n);
            from += n;
            for (const QChar c : chars)
                if (c.isSurrogate() || c.category() == QChar::Other_Control)
                    return false;
            if (run.family.isEmpty())
                return false;
            Placed one{runFont(run), {}, {}, {}, {}};
            one.raw = QRawFont::fromFont(one.font);
            if (one.raw.glyphIndexesForString(chars) != run.glyphs)
                return false;
            for (qsizetype i = 0; i < n; ++i) {
                if (chars[i].isSpace())
                    continue;
                one.chars.append(chars[i]);
                one.glyphs.append(run.glyphs[i]);
                one.places.append((run.baselines[i] + QPointF(dx, top)) * kLayoutScale);
            }
            placed.push_back(std::move(one));
        }
        if (from != text.size())
            return false;
        top += line.height;
    }
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / kLayoutScale, 1 / kLayoutScale) *
                              context.uprightTransform(box) * painter.worldTransform());
    painter.setPen(attributes.color.toQColor());
    const bool recording = painter.paintEngine()->type() == QPaintEngine::Picture;
    for (const Placed& one : placed) {
        if (one.glyphs.isEmpty())
            continue;
        if (recording) {
            painter.setFont(one.font);
            for (qsizetype i = 0; i < one.chars.size(); ++i)
                painter.drawText(one.places[i], QString(one.chars[i]));
            continue;
        }
        QGlyphRun run;
        run.setRawFont(one.raw);
        run.setGlyphIndexes(one.glyphs);
        run.setPositions(one.places);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    painter.restore();
    return true;
}

Outlines outlinesFor(const BarcodeTextAttributes& attributes) {
    return attributes.glyphImages ? Outlines::NotNeeded : Outlines::Needed;
}

// The texts of the lines `text` is laid out in.
QStringList lineTextsOf(const QString& text) {
    QStringList lines;
    for (const QString& paragraph : paragraphsOf(text))
        lines.append(withoutTrailingBlanks(paragraph));
    return lines;
}

// Fills the lines, stacked from the top of `box`, upright in the context's space.
void drawLines(tw::DrawingContext& context, const QString& text, const LaidOutText& lines, const tw::Rect& box,
               const BarcodeTextAttributes& attributes) {
    if (attributes.glyphImages && drawLinesAsGlyphImages(context, lines, box, attributes))
        return;
    if (tw::RecordingForPdf::active() && drawLinesAsText(context, lines, lineTextsOf(text), box, attributes))
        return;
    // Lines laid out for glyph images, drawn where those could not be: laid out again with the
    // fonts their outlines come from (the same glyphs at the same places).
    std::shared_ptr<const LaidOutText> relaid;
    if (!hasOutlineFonts(lines))
        relaid = layOut(text, attributes.font, attributes.kerning);
    QPainterPath all;
    double top = 0;
    for (const LaidOutLine& line : relaid ? *relaid : lines) {
        const double dx = alignedOffset(attributes.alignment, box.width(), line.width);
        all.addPath(outlinesOf(line).translated(dx, top));
        top += line.height;
    }
    if (all.isEmpty())
        return;
    context.fill(tw::Path(all).transformed(context.uprightTransform(box)), attributes.color);
}

// The lines drawn as text from a prepared layout, stacked from the top of `rect` (or from the
// bottom-left `point`); false, with nothing drawn, where they must be laid out on this thread.
bool drawPreparedAsText(tw::DrawingContext& context, const QString& text,
                        const BarcodeTextAttributes& attributes,
                        const std::function<tw::Rect(const LaidOutText&)>& boxOf,
                        BarcodeTextAlignment alignment);

} // namespace

// Lines laid out on another thread: plain values only (the font engine's fonts are the laying
// thread's and stay there), enough to put the glyphs on a page as text.
class PreparedBarcodeText {
  public:
    QString text;
    tw::Font font;
    double kerning = 0;
    LaidOutText lines;
};

std::shared_ptr<const PreparedBarcodeText> Prepare_Barcode_Text(const QString& text, const tw::Font& font,
                                                                double kerning) {
    auto prepared = std::make_shared<PreparedBarcodeText>();
    prepared->text = text;
    prepared->font = font;
    prepared->kerning = kerning;
    prepared->lines = *layOut(text, font, kerning);
    for (LaidOutLine& line : prepared->lines) {
        line.outlines.reset();
        for (LaidOutRun& run : line.runs)
            run.raw = QRawFont();
    }
    return prepared;
}

namespace {

bool drawPreparedAsText(tw::DrawingContext& context, const QString& text,
                        const BarcodeTextAttributes& attributes,
                        const std::function<tw::Rect(const LaidOutText&)>& boxOf,
                        BarcodeTextAlignment alignment) {
    const PreparedBarcodeText* prepared = attributes.prepared.get();
    if (!prepared || attributes.glyphImages || !tw::RecordingForPdf::active() || prepared->text != text ||
        !(prepared->font == attributes.font) || !sameKerning(prepared->kerning, attributes.kerning))
        return false;
    BarcodeTextAttributes aligned = attributes;
    aligned.alignment = alignment;
    return drawLinesAsText(context, prepared->lines, lineTextsOf(text), boxOf(prepared->lines), aligned);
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
    return sizeOf(*layOut(text, font, kerning, Outlines::NotNeeded));
}

void Draw_Barcode_Text_In_Rect(tw::DrawingContext& context, const QString& text, const tw::Rect& rect,
                               const BarcodeTextAttributes& attributes) {
    // The lines hang from the rectangle's top edge, however high the rectangle is.
    const auto boxOf = [&](const LaidOutText& lines) {
        const double height = sizeOf(lines).height;
        const double top = context.isFlipped() ? rect.minY() : rect.maxY() - height;
        return tw::Rect(rect.minX(), top, rect.width(), height);
    };
    if (drawPreparedAsText(context, text, attributes, boxOf, attributes.alignment))
        return;
    const auto laidOut = layOut(text, attributes.font, attributes.kerning, outlinesFor(attributes));
    drawLines(context, text, *laidOut, boxOf(*laidOut), attributes);
}

void Draw_Barcode_Text_At_Point(tw::DrawingContext& context, const QString& text, tw::Point point,
                                const BarcodeTextAttributes& attributes) {
    const auto boxOf = [&](const LaidOutText& lines) {
        const tw::Size size = sizeOf(lines);
        return tw::Rect(point.x, point.y, size.width, size.height);
    };
    if (drawPreparedAsText(context, text, attributes, boxOf, BarcodeTextAlignment::Left))
        return;
    const auto laidOut = layOut(text, attributes.font, attributes.kerning, outlinesFor(attributes));
    const LaidOutText& lines = *laidOut;
    const tw::Size size = sizeOf(lines);
    BarcodeTextAttributes fromTheLeft = attributes;
    fromTheLeft.alignment = BarcodeTextAlignment::Left;
    drawLines(context, text, lines, tw::Rect(point.x, point.y, size.width, size.height), fromTheLeft);
}
