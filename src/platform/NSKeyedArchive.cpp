/*
 * Reads and writes property lists whose objects sit in one flat table, "$objects", and refer to
 * each other by uid, an index into it. Reading checks the archiver name and the root, then looks
 * uids up one at a time as callers ask for members. Writing runs from the leaves up: add gives the
 * uid that a containing object needs, and finish wraps the table around the root's uid.
 */
#include "platform/NSKeyedArchive.h"

#include "platform/PlistIO.h"

namespace tw {

namespace {

const QString kNull = QStringLiteral("$null");
constexpr qint64 kArchiveVersion = 100000;

} // namespace

std::optional<NSKeyedArchive> NSKeyedArchive::fromData(const QByteArray& data, QString* error) {
    const auto plist = plistFromData(data, error);
    if (!plist)
        return std::nullopt;
    NSKeyedArchive archive;
    archive.objects_ = plist->value(QStringLiteral("$objects")).toArray();
    const PlistValue top = plist->value(QStringLiteral("$top")).value(QStringLiteral("root"));
    if (plist->value(QStringLiteral("$archiver")).toString() != QLatin1String("NSKeyedArchiver") ||
        !top.isUid()) {
        if (error)
            *error = QStringLiteral("not a keyed archive of the original platform");
        return std::nullopt;
    }
    archive.root_ = archive.resolve(top);
    // A root uid past the table's end, or one that leads to "$null", ends here.
    if (archive.root_.isNone()) {
        if (error)
            *error = QStringLiteral("keyed archive without a root object");
        return std::nullopt;
    }
    return archive;
}

// Follows one step only: a table entry that is itself a uid comes back unresolved.
PlistValue NSKeyedArchive::resolve(const PlistValue& value) const {
    if (!value.isUid())
        return value;
    // Compared unsigned, before the cast, so a huge uid cannot turn into a negative index; with 3
    // objects, uid 3 is already out.
    if (value.toUid() >= quint64(objects_.size()))
        return PlistValue();
    const PlistValue& object = objects_.at(qsizetype(value.toUid()));
    if (object.isString() && object.toString() == kNull)
        return PlistValue();
    return object;
}

PlistValue NSKeyedArchive::member(const PlistValue& object, const QString& key) const {
    return resolve(object.value(key));
}

QString NSKeyedArchive::className(const PlistValue& object) const {
    return member(object, QStringLiteral("$class")).value(QStringLiteral("$classname")).toString();
}

NSKeyedArchiveBuilder::NSKeyedArchiveBuilder() {
    // Takes index 0, so the first object added gets uid 1.
    objects_.append(PlistValue(kNull));
}

PlistValue NSKeyedArchiveBuilder::add(const PlistValue& object) {
    objects_.append(object);
    return PlistValue::uid(quint64(objects_.size() - 1));
}

PlistValue NSKeyedArchiveBuilder::classReference(const QStringList& classes) {
    // The same names in the same order share one class entry, however often they are asked for.
    const QString key = classes.join(QLatin1Char(' '));
    if (!classes_.contains(key)) {
        PlistArray chain;
        for (const QString& c : classes)
            chain.append(PlistValue(c));
        classes_.insert(key,
                        add(PlistValue(PlistDict{{QStringLiteral("$classname"), PlistValue(classes.value(0))},
                                                 {QStringLiteral("$classes"), PlistValue(chain)}})));
    }
    return classes_.value(key);
}

// The root must be a uid from add, since fromData refuses any other kind of "root".
QByteArray NSKeyedArchiveBuilder::finish(const PlistValue& rootReference) const {
    const PlistValue archive(PlistDict{
        {QStringLiteral("$archiver"), PlistValue(QStringLiteral("NSKeyedArchiver"))},
        {QStringLiteral("$version"), PlistValue::integer(kArchiveVersion)},
        {QStringLiteral("$top"), PlistValue(PlistDict{{QStringLiteral("root"), rootReference}})},
        {QStringLiteral("$objects"), PlistValue(objects_)},
    });
    return plistToData(archive, PlistFormat::Binary);
}

} // namespace tw
