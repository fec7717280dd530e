/*
 * Stores one object's class name and keyed values as a property list, and reads them back.
 * KeyedArchiver gathers values in a dictionary; toPlist() wraps it with the class name, and
 * archivedData() makes that the root of an archive. KeyedUnarchiver reverses the path: fromData()
 * finds the root and fromPlist() unwraps it. Nested objects use the same wrapping, so toPlist()
 * and fromPlist() must stay a matching pair. The functions in `archive` convert the compound
 * values.
 */
#include "platform/KeyedArchive.h"

#include "platform/ArchiveValues.h"

#include <limits>

namespace tw {

namespace {

// Passed both when writing and when reading, so changing it affects archives already stored.
const QString kArchiverName = QStringLiteral("TagwrightKeyedArchiver");
// Marks a value as a wrapped object; toPlist() and fromPlist() must use the same kind.
const QString kObjectType = QStringLiteral("object");

} // namespace

// ---- writing ----

KeyedArchiver::KeyedArchiver(const QString& className) : className_(className) {}

void KeyedArchiver::encodeBool(const QString& key, bool value) {
    values_.insert(key, PlistValue::boolean(value));
}

void KeyedArchiver::encodeInt32(const QString& key, qint32 value) {
    values_.insert(key, PlistValue::integer(value));
}

void KeyedArchiver::encodeFloat(const QString& key, float value) {
    // Widening to double is exact, so the value narrows back to the same float in decodeFloat().
    values_.insert(key, PlistValue::real(double(value)));
}

void KeyedArchiver::encodeDouble(const QString& key, double value) {
    values_.insert(key, PlistValue::real(value));
}

void KeyedArchiver::encodePoint(const QString& key, const Point& value) {
    values_.insert(key, archive::pointValue(value));
}

void KeyedArchiver::encodeSize(const QString& key, const Size& value) {
    values_.insert(key, archive::sizeValue(value));
}

void KeyedArchiver::encodeRect(const QString& key, const Rect& value) {
    values_.insert(key, archive::rectValue(value));
}

void KeyedArchiver::encodeString(const QString& key, const QString& value) {
    // Tests for null, not for empty: an empty string that is not null is still written.
    if (!value.isNull())
        values_.insert(key, archive::stringValue(value));
}

void KeyedArchiver::encodeData(const QString& key, const QByteArray& value) {
    if (!value.isNull())
        values_.insert(key, PlistValue(value));
}

void KeyedArchiver::encodeColor(const QString& key, const Color& value) {
    values_.insert(key, archive::colorValue(value));
}

void KeyedArchiver::encodeColor(const QString& key, const std::optional<Color>& value) {
    // Without a colour the key stays absent, and decodeColor() then returns nothing.
    if (value)
        encodeColor(key, *value);
}

void KeyedArchiver::encodeFont(const QString& key, const Font& value) {
    if (!value.isNull())
        values_.insert(key, archive::fontValue(value));
}

void KeyedArchiver::encodePicture(const QString& key, const Picture& value) {
    if (!value.isNull())
        values_.insert(key, archive::pictureValue(value));
}

void KeyedArchiver::encodeArray(const QString& key, const PlistArray& value) {
    values_.insert(key, PlistValue(value));
}

void KeyedArchiver::encodeObject(const QString& key, const KeyedArchiver& object) {
    // The nested object is converted during this call, so fill it in first.
    values_.insert(key, object.toPlist());
}

PlistValue KeyedArchiver::toPlist() const {
    return archive::objectValue(kObjectType, {className_, PlistValue(values_)});
}

QByteArray KeyedArchiver::archivedData(QString* error) const {
    return archive::archiveData(kArchiverName, toPlist(), error);
}

// ---- reading ----

std::optional<KeyedUnarchiver> KeyedUnarchiver::fromData(const QByteArray& data, QString* error) {
    const auto top = archive::archiveTop(data, kArchiverName, error);
    if (!top)
        return std::nullopt;
    auto object = fromPlist(*top);
    // Reached when the archive opened but its root is not a wrapped object. The earlier return
    // leaves `error` to archiveTop(), which was given the pointer.
    if (!object && error)
        *error = QStringLiteral("keyed archive without a root object");
    return object;
}

std::optional<KeyedUnarchiver> KeyedUnarchiver::fromPlist(const PlistValue& object) {
    // Requires both the object kind and a dictionary inside, so toDict() below gets the type it
    // expects.
    const auto parts = archive::objectFrom(object, kObjectType, PlistType::Dictionary);
    if (!parts)
        return std::nullopt;
    KeyedUnarchiver u;
    u.className_ = parts->className;
    u.values_ = parts->values.toDict();
    return u;
}

bool KeyedUnarchiver::decodeBool(const QString& key) const {
    return values_.value(key).toBool();
}

qint32 KeyedUnarchiver::decodeInt32(const QString& key) const {
    const qint64 v = values_.value(key).toInteger();
    // Out-of-range values read as 0 instead of wrapping: 2147483648 gives 0, where a plain cast
    // would give -2147483648.
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(v);
}

float KeyedUnarchiver::decodeFloat(const QString& key) const {
    return float(values_.value(key).toReal());
}

double KeyedUnarchiver::decodeDouble(const QString& key) const {
    return values_.value(key).toReal();
}

Point KeyedUnarchiver::decodePoint(const QString& key) const {
    // The conversion yields nothing for an unsuitable value, and the default then stands in. A
    // caller that must tell a stored zero point from a missing one needs containsKey().
    return archive::pointFrom(values_.value(key)).value_or(Point{});
}

Size KeyedUnarchiver::decodeSize(const QString& key) const {
    return archive::sizeFrom(values_.value(key)).value_or(Size{});
}

Rect KeyedUnarchiver::decodeRect(const QString& key) const {
    return archive::rectFrom(values_.value(key)).value_or(Rect{});
}

QString KeyedUnarchiver::decodeString(const QString& key) const {
    return archive::stringFrom(values_.value(key)).value_or(QString());
}

QByteArray KeyedUnarchiver::decodeData(const QString& key) const {
    return values_.value(key).toData();
}

std::optional<Color> KeyedUnarchiver::decodeColor(const QString& key) const {
    // Passes the optional through, unlike the other value decoders, because no colour is a
    // meaningful result.
    return archive::colorFrom(values_.value(key));
}

Font KeyedUnarchiver::decodeFont(const QString& key) const {
    return archive::fontFrom(values_.value(key)).value_or(Font{});
}

Picture KeyedUnarchiver::decodePicture(const QString& key) const {
    return archive::pictureFrom(values_.value(key)).value_or(Picture());
}

PlistArray KeyedUnarchiver::decodeArray(const QString& key) const {
    // Elements come back unconverted; nested objects among them are read with fromPlist().
    return values_.value(key).toArray();
}

std::optional<KeyedUnarchiver> KeyedUnarchiver::decodeObject(const QString& key) const {
    // A missing key and a value that is not a wrapped object both give nothing.
    return fromPlist(values_.value(key));
}

} // namespace tw
