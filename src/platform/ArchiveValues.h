#pragma once
// How the keyed and the sequential archive store the values that a property list has no
// kind for. Each is a dictionary with a "$type" entry ("rect", "color", "font", ...) and
// plain entries for its parts. Strings are plain strings (or a "string" dictionary of
// UTF-8 bytes when they hold a NUL character, which a property-list string cannot).
// The readers answer nothing for a value of another type or a malformed one.
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"
#include "platform/PlistValue.h"

#include <optional>

namespace tw::archive {

// An archived object: its kind and its values (a dictionary for the keyed archive, an
// array for the sequential one), stored as a "$type" dictionary of the archive's own type.
struct ArchivedObject {
    QString className;
    PlistValue values;
};
PlistValue objectValue(const QString& type, const ArchivedObject& object);
// Nothing unless `v` is an object of that type whose values are of `valuesType`.
std::optional<ArchivedObject> objectFrom(const PlistValue& v, const QString& type, PlistType valuesType);

// A whole archive: the name of the archiver that wrote it, its version and the top object,
// as a binary property list. Empty if it cannot be written.
QByteArray archiveData(const QString& archiver, const PlistValue& top, QString* error);
// The top object of an archive written by `archiver`; nothing (and `error` says why) for
// data that is not one.
std::optional<PlistValue> archiveTop(const QByteArray& data, const QString& archiver, QString* error);

// The placeholder a sequential archive stores for an absent object.
PlistValue nullValue();
bool isNullValue(const PlistValue& v);

PlistValue stringValue(const QString& s);
std::optional<QString> stringFrom(const PlistValue& v);

PlistValue pointValue(const Point& p);
std::optional<Point> pointFrom(const PlistValue& v);
PlistValue sizeValue(const Size& s);
std::optional<Size> sizeFrom(const PlistValue& v);
PlistValue rectValue(const Rect& r);
std::optional<Rect> rectFrom(const PlistValue& v);

PlistValue colorValue(const Color& c);
std::optional<Color> colorFrom(const PlistValue& v);

// A null font is stored as nullValue().
PlistValue fontValue(const Font& f);
std::optional<Font> fontFrom(const PlistValue& v);

// The encoded bytes (PNG for a raster picture, the recorded drawing for a vector one) and
// the size in points. A null picture is stored as nullValue(); bytes that do not decode
// read as nothing.
PlistValue pictureValue(const Picture& p);
std::optional<Picture> pictureFrom(const PlistValue& v);
// The pixels a stored raster picture decodes to, read from its header alone, so that a
// caller can refuse a picture too large before decoding it; 0 for a drawing or the null
// picture; nothing for a value that is no stored picture or whose header cannot be read.
std::optional<qint64> picturePixelCount(const PlistValue& v);

} // namespace tw::archive
