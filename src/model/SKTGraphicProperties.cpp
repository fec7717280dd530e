// The property dictionary of a graphic, and the line's and the text's additions to it.
#include "model/SKTGraphic.h"
#include "model/LayoutBounds.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "model/TextStorageArchive.h"
#include "platform/SequentialArchive.h"

namespace {

// Written by colorData and demanded by colorFromData: with another name here, colors stored before
// would no longer be read.
const QString kColorClassName = QStringLiteral("Color");

tw::PlistValue colorData(const tw::Color& color) {
    tw::SequentialArchiver archive(kColorClassName);
    archive.encodeColor(color);
    return tw::PlistValue(archive.archivedData());
}

std::optional<tw::Color> colorFromData(const tw::PlistValue& value) {
    if (!value.isData())
        return std::nullopt;
    auto archive = tw::SequentialUnarchiver::fromData(value.toData());
    if (!archive || archive->className() != kColorClassName)
        return std::nullopt;
    const auto color = archive->decodeColor();
    // Asked only after decoding, because the decoding itself can fail; a color from a damaged
    // archive must not reach the caller.
    if (archive->failed())
        return std::nullopt;
    return color;
}

// A number of any of the property list's kinds.
std::optional<double> numberFrom(const tw::PlistValue& value) {
    // Taking each numeric form lets a switch stored as integer 1 or real 1.0 read like true. A
    // string such as "1" gives none.
    if (value.isBoolean())
        return value.toBool() ? 1.0 : 0.0;
    if (value.isInteger())
        return double(value.toInteger());
    if (value.isReal())
        return value.toReal();
    return std::nullopt;
}

QString quoted(const QString& s) {
    QString escaped = s;
    // Backslashes are doubled before quotes are escaped. In the other order, the backslash just
    // put before a quote would itself be doubled, and the quote would end the string early.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString describe(const tw::PlistValue& value) {
    switch (value.type()) {
    case tw::PlistType::String:
        return quoted(value.toString());
    case tw::PlistType::Boolean:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case tw::PlistType::Integer:
        return QString::number(value.toInteger());
    case tw::PlistType::Real:
        // 17 significant digits tell any two doubles apart, at the price of 0.1 showing as
        // 0.10000000000000001.
        return QString::number(value.toReal(), 'g', 17);
    case tw::PlistType::Data:
        return QLatin1Char('<') + QString::fromLatin1(value.toData().toHex(' ')) + QLatin1Char('>');
    default:
        return QStringLiteral("?");
    }
}

} // namespace

tw::PlistDict SKTGraphic::properties() {
    tw::PlistDict p;
    p.insert(SKTGraphicBoundsKey, tw::PlistValue(tw::toString(bounds())));
    p.insert(SKTGraphicIsDrawingFillKey, tw::PlistValue::boolean(isDrawingFill()));
    p.insert(SKTGraphicFillColorKey, colorData(fillColor()));
    p.insert(SKTGraphicIsDrawingStrokeKey, tw::PlistValue::boolean(isDrawingStroke()));
    p.insert(SKTGraphicStrokeColorKey, colorData(strokeColor()));
    p.insert(SKTGraphicStrokeWidthKey, tw::PlistValue::real(strokeWidth()));
    return p;
}

// Each key is read by itself: one that is missing or of the wrong type leaves its field as it was,
// so a partial dictionary changes only what it holds. The fields are written directly, without the
// setters. Any number but 0 turns a switch on.
void SKTGraphic::initWithProperties(const tw::PlistDict& properties) {
    const tw::PlistValue bounds = properties.value(SKTGraphicBoundsKey);
    if (bounds.isString())
        _bounds = Layout_Bounded_Rect(tw::rectFromString(bounds.toString()));
    if (const auto on = numberFrom(properties.value(SKTGraphicIsDrawingFillKey)))
        _isDrawingFill = *on != 0;
    if (const auto color = colorFromData(properties.value(SKTGraphicFillColorKey)))
        _fillColor = *color;
    if (const auto on = numberFrom(properties.value(SKTGraphicIsDrawingStrokeKey)))
        _isDrawingStroke = *on != 0;
    if (const auto color = colorFromData(properties.value(SKTGraphicStrokeColorKey)))
        _strokeColor = *color;
    if (const auto width = numberFrom(properties.value(SKTGraphicStrokeWidthKey)))
        _strokeWidth = *width;
}

QString SKTGraphic::description() {
    const tw::PlistDict p = properties();
    QString text = QStringLiteral("{\n");
    for (auto it = p.constBegin(); it != p.constEnd(); ++it)
        text += QStringLiteral("    %1 = %2;\n").arg(it.key(), describe(it.value()));
    return text + QLatin1Char('}');
}

// --- Line: its two ends in place of the bounds -----------------------------------------------

tw::PlistDict SKTLine::properties() {
    tw::PlistDict p = SKTGraphic::properties();
    // A rectangle alone can't tell which of its diagonals the line follows, nor from which end;
    // the two points can.
    p.remove(SKTGraphicBoundsKey);
    p.insert(SKTLineBeginPointKey, tw::PlistValue(tw::toString(beginPoint())));
    p.insert(SKTLineEndPointKey, tw::PlistValue(tw::toString(endPoint())));
    return p;
}

// The base class reads the fill and stroke first. Bounds it may find don't last, since they are
// always replaced by those made from the two ends. An end that is missing or no string counts as
// an empty point, so here, unlike in the base class, a missing key doesn't keep the old value.
void SKTLine::initWithProperties(const tw::PlistDict& properties) {
    SKTGraphic::initWithProperties(properties);
    const auto point = [&](const QString& key) {
        const tw::PlistValue v = properties.value(key);
        return v.isString() ? tw::pointFromString(v.toString()) : tw::Point{};
    };
    // The direction flags are filled in through the pointers from the same two points as the
    // rectangle, before Layout_Bounded_Rect limits it, so limiting has no part in choosing them.
    _bounds = Layout_Bounded_Rect(boundsWithBeginPoint(point(SKTLineBeginPointKey), point(SKTLineEndPointKey),
                                                       &_pointsRight, &_pointsDown));
}

// --- Text: its contents ----------------------------------------------------------------------

tw::PlistDict SKTText::properties() {
    tw::PlistDict p = SKTGraphic::properties();
    p.insert(SKTTextContentsKey, tw::PlistValue(Sequential_Archive_Data_Of_Text(Text_contents())));
    return p;
}

void SKTText::initWithProperties(const tw::PlistDict& properties) {
    SKTGraphic::initWithProperties(properties);
    const tw::PlistValue contents = properties.value(SKTTextContentsKey);
    if (!contents.isData())
        return;
    // Text that can't be read leaves the present contents in place, while the base settings read
    // above still apply.
    if (const auto storage = Text_From_Sequential_Archive_Data(contents.toData()))
        adoptContents(*storage);
}
