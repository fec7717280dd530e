#pragma once
// The original platform's keyed archive ("NSKeyedArchiver"), as design files written by
// the original program carry it for colours and pictures: a binary property list with
// "$archiver", "$version", "$top" and "$objects", in which every object is an entry of
// "$objects" and objects refer to one another by UID. Strings, numbers and data sit
// there as plain values; other objects are dictionaries whose "$class" refers to a
// class entry with "$classname" and "$classes".
#include "platform/PlistValue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tw {

class NSKeyedArchive {
  public:
    // Nothing when the data is not such an archive (or its root reference is broken).
    static std::optional<NSKeyedArchive> fromData(const QByteArray& data, QString* error = nullptr);

    // The root object (the "root" entry of "$top").
    PlistValue root() const { return root_; }
    // The object a UID refers to; other values unchanged. A reference out of range, or to
    // the "$null" entry, gives a none value.
    PlistValue resolve(const PlistValue& value) const;
    // An object's value for a key, with its reference resolved.
    PlistValue member(const PlistValue& object, const QString& key) const;
    // "$classname" of the object's class; empty when it has none.
    QString className(const PlistValue& object) const;

  private:
    PlistArray objects_;
    PlistValue root_;
};

// Builds such an archive: add the objects, let them refer to one another by the UIDs
// that add() answers, then finish with the root.
class NSKeyedArchiveBuilder {
  public:
    NSKeyedArchiveBuilder();
    PlistValue add(const PlistValue& object);
    // The reference to a class entry; each class chain is stored once.
    PlistValue classReference(const QStringList& classes);
    // The binary property list of the archive; empty if it cannot be written.
    QByteArray finish(const PlistValue& rootReference) const;

  private:
    PlistArray objects_;
    QMap<QString, PlistValue> classes_;
};

} // namespace tw
