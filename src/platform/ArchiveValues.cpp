#include "platform/ArchiveValues.h"

#include "platform/Picture.h"
#include "platform/PlistIO.h"

#include <QBuffer>
#include <QImageReader>
#include <QPicture>
#include <cmath>

namespace tw::archive {

namespace {

const QString kType = QStringLiteral("$type");

PlistValue tagged(const QString& type, PlistDict parts) {
    parts.insert(kType, PlistValue(type));
    return PlistValue(parts);
}

bool hasType(const PlistValue& v, const QString& type) {
    return v.value(kType).toString() == type;
}

// A real part of a tagged value; nothing when it is missing or not a real.
std::optional<double> realPart(const PlistValue& v, const QString& key) {
    const PlistValue part = v.value(key);
    if (!part.isReal())
        return std::nullopt;
    return part.toReal();
}

PlistValue real(double d) {
    return PlistValue::real(d);
}

// A recorded drawing from our own bytes; nothing unless the bytes carry a readable header.
std::optional<QPicture> drawingFrom(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return std::nullopt;
    QPicture drawing;
    drawing.setData(bytes.constData(), uint(bytes.size()));
    // The header is checked when the bounds are first asked for; bad bytes give no bounds.
    if (!drawing.boundingRect().isValid())
        return std::nullopt;
    return drawing;
}

} // namespace

PlistValue objectValue(const QString& type, const ArchivedObject& object) {
    return tagged(type, {{QStringLiteral("$class"), PlistValue(object.className)},
                         {QStringLiteral("$values"), object.values}});
}

std::optional<ArchivedObject> objectFrom(const PlistValue& v, const QString& type, PlistType valuesType) {
    const PlistValue className = v.value(QStringLiteral("$class"));
    const PlistValue values = v.value(QStringLiteral("$values"));
    if (!hasType(v, type) || !className.isString() || values.type() != valuesType)
        return std::nullopt;
    return ArchivedObject{className.toString(), values};
}

QByteArray archiveData(const QString& archiver, const PlistValue& top, QString* error) {
    const PlistValue root(PlistDict{{QStringLiteral("$archiver"), PlistValue(archiver)},
                                    {QStringLiteral("$version"), PlistValue::integer(1)},
                                    {QStringLiteral("$top"), top}});
    return plistToData(root, PlistFormat::Binary, error);
}

std::optional<PlistValue> archiveTop(const QByteArray& data, const QString& archiver, QString* error) {
    const auto root = plistFromData(data, error);
    if (!root)
        return std::nullopt;
    if (root->value(QStringLiteral("$archiver")).toString() != archiver ||
        !root->value(QStringLiteral("$version")).isInteger()) {
        if (error)
            *error = QStringLiteral("not an archive of this kind");
        return std::nullopt;
    }
    return root->value(QStringLiteral("$top"));
}

PlistValue nullValue() {
    return tagged(QStringLiteral("null"), {});
}

bool isNullValue(const PlistValue& v) {
    return v.isDict() && hasType(v, QStringLiteral("null"));
}

PlistValue stringValue(const QString& s) {
    if (!s.contains(QChar(0)))
        return PlistValue(s);
    return tagged(QStringLiteral("string"), {{QStringLiteral("utf8"), PlistValue(s.toUtf8())}});
}

std::optional<QString> stringFrom(const PlistValue& v) {
    if (v.isString())
        return v.toString();
    if (!hasType(v, QStringLiteral("string")) || !v.value(QStringLiteral("utf8")).isData())
        return std::nullopt;
    return QString::fromUtf8(v.value(QStringLiteral("utf8")).toData());
}

PlistValue pointValue(const Point& p) {
    return tagged(QStringLiteral("point"),
                  {{QStringLiteral("x"), real(p.x)}, {QStringLiteral("y"), real(p.y)}});
}

std::optional<Point> pointFrom(const PlistValue& v) {
    if (!hasType(v, QStringLiteral("point")))
        return std::nullopt;
    const auto x = realPart(v, QStringLiteral("x"));
    const auto y = realPart(v, QStringLiteral("y"));
    if (!x || !y)
        return std::nullopt;
    return Point{*x, *y};
}

PlistValue sizeValue(const Size& s) {
    return tagged(QStringLiteral("size"),
                  {{QStringLiteral("width"), real(s.width)}, {QStringLiteral("height"), real(s.height)}});
}

std::optional<Size> sizeFrom(const PlistValue& v) {
    if (!hasType(v, QStringLiteral("size")))
        return std::nullopt;
    const auto w = realPart(v, QStringLiteral("width"));
    const auto h = realPart(v, QStringLiteral("height"));
    if (!w || !h)
        return std::nullopt;
    return Size{*w, *h};
}

PlistValue rectValue(const Rect& r) {
    return tagged(QStringLiteral("rect"), {{QStringLiteral("x"), real(r.x())},
                                           {QStringLiteral("y"), real(r.y())},
                                           {QStringLiteral("width"), real(r.width())},
                                           {QStringLiteral("height"), real(r.height())}});
}

std::optional<Rect> rectFrom(const PlistValue& v) {
    if (!hasType(v, QStringLiteral("rect")))
        return std::nullopt;
    const auto x = realPart(v, QStringLiteral("x"));
    const auto y = realPart(v, QStringLiteral("y"));
    const auto w = realPart(v, QStringLiteral("width"));
    const auto h = realPart(v, QStringLiteral("height"));
    if (!x || !y || !w || !h)
        return std::nullopt;
    return Rect(*x, *y, *w, *h);
}

PlistValue colorValue(const Color& c) {
    return tagged(QStringLiteral("color"), {{QStringLiteral("red"), real(c.red)},
                                            {QStringLiteral("green"), real(c.green)},
                                            {QStringLiteral("blue"), real(c.blue)},
                                            {QStringLiteral("alpha"), real(c.alpha)}});
}

std::optional<Color> colorFrom(const PlistValue& v) {
    if (!hasType(v, QStringLiteral("color")))
        return std::nullopt;
    const auto r = realPart(v, QStringLiteral("red"));
    const auto g = realPart(v, QStringLiteral("green"));
    const auto b = realPart(v, QStringLiteral("blue"));
    const auto a = realPart(v, QStringLiteral("alpha"));
    if (!r || !g || !b || !a)
        return std::nullopt;
    return Color{*r, *g, *b, *a};
}

PlistValue fontValue(const Font& f) {
    if (f.isNull())
        return nullValue();
    return tagged(QStringLiteral("font"), {{QStringLiteral("name"), stringValue(f.name)},
                                           {QStringLiteral("size"), real(f.pointSize)}});
}

std::optional<Font> fontFrom(const PlistValue& v) {
    if (isNullValue(v))
        return Font{};
    if (!hasType(v, QStringLiteral("font")))
        return std::nullopt;
    const auto name = stringFrom(v.value(QStringLiteral("name")));
    const auto size = realPart(v, QStringLiteral("size"));
    if (!name || !size)
        return std::nullopt;
    return Font{*name, *size};
}

PlistValue pictureValue(const Picture& p) {
    if (p.isNull())
        return nullValue();
    PlistDict parts{{QStringLiteral("width"), real(p.size().width)},
                    {QStringLiteral("height"), real(p.size().height)}};
    const QByteArray stored = p.storedPNG();
    if (!stored.isEmpty()) {
        // A stored picture shown as a drawing made on first use goes as its stored bytes, as any
        // image does; read back in this process it is that same picture again, drawn or not.
        parts.insert(QStringLiteral("format"), PlistValue(QStringLiteral("image")));
        parts.insert(QStringLiteral("bytes"), PlistValue(stored));
        parts.insert(QStringLiteral("live"), PlistValue(p.liveToken()));
    } else if (p.isVector()) {
        const QPicture drawing = p.drawing();
        parts.insert(QStringLiteral("format"), PlistValue(QStringLiteral("drawing")));
        parts.insert(QStringLiteral("bytes"),
                     PlistValue(QByteArray(drawing.data(), qsizetype(drawing.size()))));
    } else {
        parts.insert(QStringLiteral("format"), PlistValue(QStringLiteral("image")));
        parts.insert(QStringLiteral("bytes"), PlistValue(p.toPNG()));
    }
    return tagged(QStringLiteral("picture"), parts);
}

std::optional<Picture> pictureFrom(const PlistValue& v) {
    if (isNullValue(v))
        return Picture();
    if (!hasType(v, QStringLiteral("picture")))
        return std::nullopt;
    const auto w = realPart(v, QStringLiteral("width"));
    const auto h = realPart(v, QStringLiteral("height"));
    const PlistValue bytes = v.value(QStringLiteral("bytes"));
    if (!w || !h || !bytes.isData() || !std::isfinite(*w) || !std::isfinite(*h))
        return std::nullopt;
    const QString format = v.value(QStringLiteral("format")).toString();
    if (format == QLatin1String("drawing")) {
        const auto drawing = drawingFrom(bytes.toData());
        if (!drawing)
            return std::nullopt;
        return Picture::fromDrawing(*drawing, Size{*w, *h});
    }
    if (format != QLatin1String("image"))
        return std::nullopt;
    const PlistValue live = v.value(QStringLiteral("live"));
    if (live.isData())
        if (const Picture same = Picture::fromLiveToken(live.toData(), Size{*w, *h}); !same.isNull())
            return same;
    // Kept as read: an undo step or a paste decodes only what is drawn, and archives again
    // without encoding.
    const Picture picture = Picture::fromEncodedData(bytes.toData(), Size{*w, *h});
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

std::optional<qint64> picturePixelCount(const PlistValue& v) {
    if (isNullValue(v))
        return 0;
    if (!hasType(v, QStringLiteral("picture")) || !v.value(QStringLiteral("bytes")).isData())
        return std::nullopt;
    const QString format = v.value(QStringLiteral("format")).toString();
    if (format == QLatin1String("drawing"))
        return 0;
    if (format != QLatin1String("image"))
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(v.value(QStringLiteral("bytes")).toData());
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = pictureFormatReadable(reader) ? reader.size() : QSize();
    if (!size.isValid())
        return std::nullopt;
    return qint64(size.width()) * qint64(size.height());
}

} // namespace tw::archive
