#pragma once
// Keyed archives built by hand the way the original platform lays them out, so that readers
// are checked against more than our own writers.
#include "platform/PlistIO.h"
#include "platform/PlistValue.h"

#include <QByteArray>
#include <QStringList>

namespace tw::test::archives {

using tw::PlistArray;
using tw::PlistDict;
using tw::PlistValue;

inline PlistValue uid(quint64 n) {
    return PlistValue::uid(n);
}
inline PlistValue str(const char* s) {
    return PlistValue(QString::fromLatin1(s));
}
inline PlistValue integer(qint64 n) {
    return PlistValue::integer(n);
}
// Component strings are stored as bytes with a closing NUL.
inline PlistValue components(const char* text) {
    return PlistValue(QByteArray(text) + '\0');
}

inline PlistValue classEntry(const QStringList& chain) {
    PlistArray classes;
    for (const QString& c : chain)
        classes.append(PlistValue(c));
    return PlistValue(
        PlistDict{{"$classname", PlistValue(chain.first())}, {"$classes", PlistValue(classes)}});
}

// An archive whose "$objects" are "$null" followed by `objects`; the root is object 1.
inline QByteArray archiveOf(const PlistArray& objects, PlistValue root = PlistValue::uid(1),
                     const char* archiver = "NSKeyedArchiver") {
    const PlistValue plist(PlistDict{
        {"$archiver", str(archiver)},
        {"$version", integer(100000)},
        {"$top", PlistValue(PlistDict{{"root", root}})},
        {"$objects", PlistValue(PlistArray{str("$null")} + objects)},
    });
    return tw::plistToData(plist, tw::PlistFormat::Binary);
}

// A colour object (index 1) of the given space, with its class at index 2.
inline QByteArray colorArchive(qint64 space, PlistDict members) {
    members.insert("$class", uid(2));
    members.insert("NSColorSpace", integer(space));
    return archiveOf({PlistValue(members), classEntry({"NSColor", "NSObject"})});
}

} // namespace tw::test::archives
