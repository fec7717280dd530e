#pragma once
// One value of a property list: a string, integer, real, boolean, data, date, array,
// dictionary or keyed-archive reference (UID), or nothing. Values are immutable and
// cheap to copy (containers are shared). Build a container first, then wrap it.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <memory>

namespace tw {

class PlistValue;
using PlistArray = QList<PlistValue>;
// Keys are kept sorted, the order in which property-list writers list them.
using PlistDict = QMap<QString, PlistValue>;

enum class PlistType { None, String, Integer, Real, Boolean, Data, Date, Array, Dictionary, Uid };

class PlistValue {
  public:
    PlistValue() = default;
    // Stored strings and data are never null, even when made from a null one.
    explicit PlistValue(const QString& string);
    explicit PlistValue(const QByteArray& data);
    explicit PlistValue(const PlistArray& array);
    explicit PlistValue(const PlistDict& dict);

    static PlistValue integer(qint64 value);
    static PlistValue real(double value);
    static PlistValue boolean(bool value);
    // Dates are kept to the second (the precision of the XML form), in UTC.
    static PlistValue date(const QDateTime& value);
    static PlistValue uid(quint64 value);

    PlistType type() const { return type_; }
    bool isNone() const { return type_ == PlistType::None; }
    bool isString() const { return type_ == PlistType::String; }
    bool isInteger() const { return type_ == PlistType::Integer; }
    bool isReal() const { return type_ == PlistType::Real; }
    bool isBoolean() const { return type_ == PlistType::Boolean; }
    bool isData() const { return type_ == PlistType::Data; }
    bool isDate() const { return type_ == PlistType::Date; }
    bool isArray() const { return type_ == PlistType::Array; }
    bool isDict() const { return type_ == PlistType::Dictionary; }
    bool isUid() const { return type_ == PlistType::Uid; }

    // Each accessor answers the zero value (empty string, 0, false, empty container)
    // when the value is of another type; nothing converts between types.
    QString toString() const;
    qint64 toInteger() const;
    double toReal() const;
    bool toBool() const;
    QByteArray toData() const;
    QDateTime toDate() const;
    quint64 toUid() const;
    const PlistArray& toArray() const;
    const PlistDict& toDict() const;

    // Dictionary lookup; a none value when this is not a dictionary or has no such key.
    PlistValue value(const QString& key) const;
    // Array element; a none value when this is not an array or the index is out of range.
    PlistValue at(qsizetype index) const;

    friend bool operator==(const PlistValue& a, const PlistValue& b);

  private:
    PlistType type_ = PlistType::None;
    QString string_;
    QByteArray data_;
    QDateTime date_;
    qint64 integer_ = 0; // also the UID
    double real_ = 0;
    bool boolean_ = false;
    std::shared_ptr<const PlistArray> array_;
    std::shared_ptr<const PlistDict> dict_;
};

} // namespace tw
