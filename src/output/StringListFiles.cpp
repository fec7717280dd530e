/*
 * Keeps named lists of strings as property-list files in a folder, one file per name. Reading and
 * deleting first look up the file as it is spelled on disk, while writing goes to the path built
 * with the lower-case extension. An unset folder lists nothing and finds nothing.
 */
#include "output/StringListFiles.h"

#include "model/FileHelpers.h"
#include "platform/PlistIO.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// The entry's file as listed: "Name.ZLK" is the entry "Name" too.
QString existingFile(const QString& folder, const QString& name) {
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    return Find_File_Ignoring_Case(folder, name + QStringLiteral(".zlk"));
}

} // namespace

QStringList Zlk_Names_In(const QString& folder) {
    QStringList names;
    if (folder.isEmpty()) // no per-user folder set up: never the working folder
        return names;
    // Hidden files are asked for as well, so a name with a leading dot is listed. "a.b.zlk" gives
    // "a.b", and a file called just ".zlk" is left out.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        if (entry.suffix().compare(QLatin1String("zlk"), Qt::CaseInsensitive) == 0 &&
            !entry.completeBaseName().isEmpty())
            names << entry.completeBaseName();
    std::sort(names.begin(), names.end());
    return names;
}

// The name itself must match in case; only the extension may differ.
bool Zlk_Listed(const QString& folder, const QString& name) {
    return !name.isEmpty() && Zlk_Names_In(folder).contains(name);
}

QString Zlk_Path(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name + QStringLiteral(".zlk");
}

std::optional<QStringList> Read_Zlk_Strings(const QString& folder, const QString& name, int count) {
    const QString path = existingFile(folder, name);
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<tw::PlistValue> root = tw::plistFromFile(path);
    // Extra elements after the first `count` are accepted and ignored.
    if (!root || !root->isArray() || root->toArray().size() < count)
        return std::nullopt;
    QStringList strings;
    for (int i = 0; i < count; ++i) {
        const tw::PlistValue& element = root->toArray().at(i);
        // One element of another type refuses the whole entry, so a caller never gets a partly
        // filled list.
        if (!element.isString())
            return std::nullopt;
        strings << element.toString();
    }
    return strings;
}

bool Write_Zlk_Strings(const QString& folder, const QString& name, const QStringList& strings, QString* error) {
    tw::PlistArray array;
    for (const QString& s : strings)
        array << tw::PlistValue(s);
    const QByteArray data = tw::plistToData(tw::PlistValue(array), tw::PlistFormat::Xml, error);
    // No data means the list could not be encoded, and the entry's file is not touched.
    if (data.isEmpty())
        return false;
    return Write_File_Atomically(Zlk_Path(folder, name), data, error);
}

void Delete_Zlk(const QString& folder, const QString& name) {
    const QString path = existingFile(folder, name);
    if (!path.isEmpty())
        Delete_File(path);
}
