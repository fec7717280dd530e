/*
 * Builds typed property-list values and reads them back. Each constructor or factory sets the type
 * tag and the one field that goes with it, and the accessors test that tag before touching the
 * field. Arrays and dictionaries sit behind shared pointers to const, so copying a value shares
 * its container. Equality compares tags first, then only the field the tag selects.
 */
#include "platform/PlistValue.h"

#include <QTimeZone>

namespace tw {

namespace {

// toArray() returns a reference, so a value of another type needs an empty list that outlives the
// call.
const PlistArray& emptyArray() {
    static const PlistArray empty;
    return empty;
}

const PlistDict& emptyDict() {
    static const PlistDict empty;
    return empty;
}

} // namespace

// Strings and data are never null, so that an empty one read back stays apart from an absent one.
PlistValue::PlistValue(const QString& string)
    : type_(PlistType::String), string_(string.isNull() ? QString(u""_qs) : string) {}

PlistValue::PlistValue(const QByteArray& data)
    : type_(PlistType::Data), data_(data.isNull() ? QByteArray("") : data) {}

PlistValue::PlistValue(const PlistArray& array)
    : type_(PlistType::Array), array_(std::make_shared<const PlistArray>(array)) {}

PlistValue::PlistValue(const PlistDict& dict)
    : type_(PlistType::Dictionary), dict_(std::make_shared<const PlistDict>(dict)) {}

PlistValue PlistValue::integer(qint64 value) {
    PlistValue v;
    v.type_ = PlistType::Integer;
    v.integer_ = value;
    return v;
}

PlistValue PlistValue::real(double value) {
    PlistValue v;
    v.type_ = PlistType::Real;
    v.real_ = value;
    return v;
}

PlistValue PlistValue::boolean(bool value) {
    PlistValue v;
    v.type_ = PlistType::Boolean;
    v.boolean_ = value;
    return v;
}

PlistValue PlistValue::date(const QDateTime& value) {
    PlistValue v;
    v.type_ = PlistType::Date;
    const qint64 ms = value.toMSecsSinceEpoch();
    // Rounds down to the whole second on both sides of 1970, as plain division would round
    // negative times up towards zero: 1500 ms gives 1, -1500 ms gives -(2499 / 1000) = -2, and
    // -1000 ms stays -1.
    const qint64 seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    v.date_ = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    return v;
}

PlistValue PlistValue::uid(quint64 value) {
    PlistValue v;
    v.type_ = PlistType::Uid;
    // The UID shares the signed integer field; toUid() casts it back, so values above the signed
    // maximum survive the round trip.
    v.integer_ = qint64(value);
    return v;
}

QString PlistValue::toString() const {
    return isString() ? string_ : QString();
}
qint64 PlistValue::toInteger() const {
    return isInteger() ? integer_ : 0;
}
double PlistValue::toReal() const {
    return isReal() ? real_ : 0.0;
}
bool PlistValue::toBool() const {
    return isBoolean() && boolean_;
}
QByteArray PlistValue::toData() const {
    return isData() ? data_ : QByteArray();
}
QDateTime PlistValue::toDate() const {
    return isDate() ? date_ : QDateTime();
}
quint64 PlistValue::toUid() const {
    return isUid() ? quint64(integer_) : 0;
}
const PlistArray& PlistValue::toArray() const {
    return isArray() ? *array_ : emptyArray();
}
const PlistDict& PlistValue::toDict() const {
    return isDict() ? *dict_ : emptyDict();
}

PlistValue PlistValue::value(const QString& key) const {
    if (!isDict())
        return PlistValue();
    return dict_->value(key);
}

PlistValue PlistValue::at(qsizetype index) const {
    if (!isArray() || index < 0 || index >= array_->size())
        return PlistValue();
    return array_->at(index);
}

bool operator==(const PlistValue& a, const PlistValue& b) {
    if (a.type_ != b.type_)
        return false;
    switch (a.type_) {
    case PlistType::None:
        return true;
    case PlistType::String:
        return a.string_ == b.string_;
    case PlistType::Integer:
    // An integer and a UID with the same number never reach here together, since their tags
    // differ.
    case PlistType::Uid:
        return a.integer_ == b.integer_;
    case PlistType::Real:
        // NaN is unequal even to itself, so the second half makes two NaN values match; otherwise
        // a list holding one would differ from its own copy.
        return a.real_ == b.real_ || (a.real_ != a.real_ && b.real_ != b.real_);
    case PlistType::Boolean:
        return a.boolean_ == b.boolean_;
    case PlistType::Data:
        return a.data_ == b.data_;
    case PlistType::Date:
        return a.date_ == b.date_;
    case PlistType::Array:
        // Compares the items, not the pointers, and so recurses through nested containers.
        return *a.array_ == *b.array_;
    case PlistType::Dictionary:
        return *a.dict_ == *b.dict_;
    }
    return false;
}

} // namespace tw
