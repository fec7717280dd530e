#pragma once
// The keyed archive of one object: its kind (class name) and its values under string
// keys, stored as a binary property list. Graphics, label pages and the objects nested
// in them (text storage and the like) archive themselves with it.
//
// Reading is forgiving in the one way the archive's users rely on: a key that is
// missing, or that holds a value of another type, reads as zero, no or empty (a null
// string, a null font, no colour). Integers and reals do not stand in for each other;
// a float and a double are both reals.
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"
#include "platform/PlistValue.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tw {

class KeyedArchiver {
  public:
    explicit KeyedArchiver(const QString& className);

    void encodeBool(const QString& key, bool value);
    void encodeInt32(const QString& key, qint32 value);
    void encodeFloat(const QString& key, float value);
    void encodeDouble(const QString& key, double value);
    void encodePoint(const QString& key, const Point& value);
    void encodeSize(const QString& key, const Size& value);
    void encodeRect(const QString& key, const Rect& value);
    // Empty objects are left out, so that they read back as empty: a null string or data,
    // no colour, a null font or picture writes nothing.
    void encodeString(const QString& key, const QString& value);
    void encodeData(const QString& key, const QByteArray& value);
    void encodeColor(const QString& key, const Color& value);
    void encodeColor(const QString& key, const std::optional<Color>& value);
    void encodeFont(const QString& key, const Font& value);
    void encodePicture(const QString& key, const Picture& value);
    // An array of property-list values; elements may be made with the functions of
    // ArchiveValues.h or be nested objects (KeyedArchiver::toPlist).
    void encodeArray(const QString& key, const PlistArray& value);
    void encodeObject(const QString& key, const KeyedArchiver& object);

    const QString& className() const { return className_; }
    // The object as a value that can sit inside another archive or an array.
    PlistValue toPlist() const;
    // The whole archive, with this object at its root; empty if it cannot be written.
    QByteArray archivedData(QString* error = nullptr) const;

  private:
    QString className_;
    PlistDict values_;
};

class KeyedUnarchiver {
  public:
    // The root object of an archive; nothing when the data is not a keyed archive of ours.
    static std::optional<KeyedUnarchiver> fromData(const QByteArray& data, QString* error = nullptr);
    // An object made by KeyedArchiver::toPlist; nothing for any other value.
    static std::optional<KeyedUnarchiver> fromPlist(const PlistValue& object);

    const QString& className() const { return className_; }
    bool containsKey(const QString& key) const { return values_.contains(key); }
    // The stored keys, and a stored value as it is: for checking an archive that came from
    // elsewhere before trusting it.
    QStringList keys() const { return values_.keys(); }
    PlistValue value(const QString& key) const { return values_.value(key); }

    bool decodeBool(const QString& key) const;
    qint32 decodeInt32(const QString& key) const;
    float decodeFloat(const QString& key) const;
    double decodeDouble(const QString& key) const;
    Point decodePoint(const QString& key) const;
    Size decodeSize(const QString& key) const;
    Rect decodeRect(const QString& key) const;
    QString decodeString(const QString& key) const;
    QByteArray decodeData(const QString& key) const;
    std::optional<Color> decodeColor(const QString& key) const;
    Font decodeFont(const QString& key) const;
    Picture decodePicture(const QString& key) const;
    PlistArray decodeArray(const QString& key) const;
    std::optional<KeyedUnarchiver> decodeObject(const QString& key) const;

  private:
    KeyedUnarchiver() = default;
    QString className_;
    PlistDict values_;
};

} // namespace tw
