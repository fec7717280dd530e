/*
 * Stores a series of typed values as a property list array and reads them back by position. Each
 * encode call appends one element to values_; toPlist wraps the array and the class name in a
 * "sequence" object, and archivedData turns that into bytes. Reading goes the other way, from
 * fromData through fromPlist to decode calls that each take one element and check its type.
 * Elements carry no field names, so decode calls must follow the order and types of the encode
 * calls.
 */
#include "platform/SequentialArchive.h"

#include "platform/ArchiveValues.h"

#include <limits>

namespace tw {

namespace {

// Both names are passed to the archive helpers on writing and again on reading, so they belong to
// the stored format.
const QString kArchiverName = QStringLiteral("TagwrightSequentialArchiver");
const QString kSequenceType = QStringLiteral("sequence");

} // namespace

// ---- writing ----

SequentialArchiver::SequentialArchiver(const QString& className) : className_(className) {}

void SequentialArchiver::encodeBool(bool value) {
    values_.append(PlistValue::boolean(value));
}
// Both integer widths are stored as the same kind of value; the width matters again only in
// decodeInt32, which checks the range.
void SequentialArchiver::encodeInt32(qint32 value) {
    values_.append(PlistValue::integer(value));
}
void SequentialArchiver::encodeInt64(qint64 value) {
    values_.append(PlistValue::integer(value));
}
// Widening to double is exact, so the narrowing in decodeFloat can give the same float back.
void SequentialArchiver::encodeFloat(float value) {
    values_.append(PlistValue::real(double(value)));
}
void SequentialArchiver::encodeDouble(double value) {
    values_.append(PlistValue::real(value));
}
void SequentialArchiver::encodePoint(const Point& value) {
    values_.append(archive::pointValue(value));
}
void SequentialArchiver::encodeSize(const Size& value) {
    values_.append(archive::sizeValue(value));
}
void SequentialArchiver::encodeRect(const Rect& value) {
    values_.append(archive::rectValue(value));
}

// Only a null string becomes the null value; an empty string that is not null is stored as a
// string.
void SequentialArchiver::encodeString(const QString& value) {
    values_.append(value.isNull() ? archive::nullValue() : archive::stringValue(value));
}

void SequentialArchiver::encodeData(const QByteArray& value) {
    values_.append(value.isNull() ? archive::nullValue() : PlistValue(value));
}

// A missing colour still appends an element, otherwise every later value would be read one place
// too early.
void SequentialArchiver::encodeColor(const std::optional<Color>& value) {
    values_.append(value ? archive::colorValue(*value) : archive::nullValue());
}

void SequentialArchiver::encodeFont(const Font& value) {
    values_.append(archive::fontValue(value));
}
void SequentialArchiver::encodePicture(const Picture& value) {
    values_.append(archive::pictureValue(value));
}
void SequentialArchiver::encodeArray(const PlistArray& value) {
    values_.append(PlistValue(value));
}
// The nested archive takes one place here however many values it holds, and keeps its own class
// name.
void SequentialArchiver::encodeObject(const SequentialArchiver& object) {
    values_.append(object.toPlist());
}

PlistValue SequentialArchiver::toPlist() const {
    return archive::objectValue(kSequenceType, {className_, PlistValue(values_)});
}

QByteArray SequentialArchiver::archivedData(QString* error) const {
    return archive::archiveData(kArchiverName, toPlist(), error);
}

// ---- reading ----

std::optional<SequentialUnarchiver> SequentialUnarchiver::fromData(const QByteArray& data, QString* error) {
    const auto top = archive::archiveTop(data, kArchiverName, error);
    if (!top)
        return std::nullopt;
    auto object = fromPlist(*top);
    // fromPlist reports no reason of its own, so the message is set here; archiveTop was given the
    // error pointer for its own failures.
    if (!object && error)
        *error = QStringLiteral("sequential archive without a root object");
    return object;
}

std::optional<SequentialUnarchiver> SequentialUnarchiver::fromPlist(const PlistValue& object) {
    const auto parts = archive::objectFrom(object, kSequenceType, PlistType::Array);
    if (!parts)
        return std::nullopt;
    SequentialUnarchiver u;
    u.className_ = parts->className;
    u.values_ = parts->values.toArray();
    return u;
}

// The position moves on before the caller checks the type, so a value of the wrong type is used
// up. Once failed_ is set nothing more is taken, even if values remain.
std::optional<PlistValue> SequentialUnarchiver::take() {
    if (failed_ || atEnd()) {
        failed_ = true;
        return std::nullopt;
    }
    return values_.at(next_++);
}

bool SequentialUnarchiver::decodeBool() {
    const auto v = take();
    return v && v->isBoolean() ? v->toBool() : failWith(false);
}

qint32 SequentialUnarchiver::decodeInt32() {
    const auto v = take();
    // A value outside 32 bits fails instead of wrapping: 3000000000 written by encodeInt64 reads
    // here as 0 with failed_ set.
    if (!v || !v->isInteger() || v->toInteger() < std::numeric_limits<qint32>::min() ||
        v->toInteger() > std::numeric_limits<qint32>::max())
        return failWith<qint32>(0);
    return qint32(v->toInteger());
}

qint64 SequentialUnarchiver::decodeInt64() {
    const auto v = take();
    return v && v->isInteger() ? v->toInteger() : failWith<qint64>(0);
}

// A value written by encodeDouble is accepted too, but may lose precision.
float SequentialUnarchiver::decodeFloat() {
    const auto v = take();
    return v && v->isReal() ? float(v->toReal()) : failWith(0.0f);
}

double SequentialUnarchiver::decodeDouble() {
    const auto v = take();
    return v && v->isReal() ? v->toReal() : failWith(0.0);
}

Point SequentialUnarchiver::decodePoint() {
    const auto v = take();
    // A missing value and one that is not a point both end as an empty optional, so one failWith
    // covers both.
    const auto p = v ? archive::pointFrom(*v) : std::nullopt;
    return p ? *p : failWith(Point{});
}

Size SequentialUnarchiver::decodeSize() {
    const auto v = take();
    const auto s = v ? archive::sizeFrom(*v) : std::nullopt;
    return s ? *s : failWith(Size{});
}

Rect SequentialUnarchiver::decodeRect() {
    const auto v = take();
    const auto r = v ? archive::rectFrom(*v) : std::nullopt;
    return r ? *r : failWith(Rect{});
}

QString SequentialUnarchiver::decodeString() {
    const auto v = take();
    // Null is a valid stored value here, so it is answered before the path that marks the reader
    // failed.
    if (v && archive::isNullValue(*v))
        return QString();
    const auto s = v ? archive::stringFrom(*v) : std::nullopt;
    return s ? *s : failWith(QString());
}

QByteArray SequentialUnarchiver::decodeData() {
    const auto v = take();
    if (v && archive::isNullValue(*v))
        return QByteArray();
    return v && v->isData() ? v->toData() : failWith(QByteArray());
}

std::optional<Color> SequentialUnarchiver::decodeColor() {
    const auto v = take();
    if (v && archive::isNullValue(*v))
        return std::nullopt;
    const auto c = v ? archive::colorFrom(*v) : std::nullopt;
    // An empty result means either no colour or a failed read; only failed() tells them apart.
    return c ? c : failWith(std::optional<Color>());
}

Font SequentialUnarchiver::decodeFont() {
    const auto v = take();
    const auto f = v ? archive::fontFrom(*v) : std::nullopt;
    return f ? *f : failWith(Font{});
}

Picture SequentialUnarchiver::decodePicture() {
    const auto v = take();
    const auto p = v ? archive::pictureFrom(*v) : std::nullopt;
    return p ? *p : failWith(Picture());
}

PlistArray SequentialUnarchiver::decodeArray() {
    const auto v = take();
    return v && v->isArray() ? v->toArray() : failWith(PlistArray());
}

// The nested reader has its own position and failure flag. A failure while reading from it does
// not reach this reader, so callers must check both.
std::optional<SequentialUnarchiver> SequentialUnarchiver::decodeObject() {
    const auto v = take();
    auto object = v ? fromPlist(*v) : std::nullopt;
    return object ? object : failWith(std::optional<SequentialUnarchiver>());
}

} // namespace tw
