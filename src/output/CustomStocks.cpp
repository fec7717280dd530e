#include "output/CustomStocks.h"

#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "platform/PlistIO.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QStringList Custom_Stock_Names() {
    QStringList names;
    if (custom_label_path.isEmpty()) // no per-user folder set up: never the working folder
        return names;
    const QFileInfoList entries = QDir(custom_label_path).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries)
        if (entry.suffix().compare(QLatin1String("zlk"), Qt::CaseInsensitive) == 0 && !entry.completeBaseName().isEmpty())
            names << entry.completeBaseName();
    std::sort(names.begin(), names.end());
    return names;
}

QString Custom_Stock_Path(const QString& name) {
    return custom_label_path + QLatin1Char('/') + name + QStringLiteral(".zlk");
}

namespace {

// The stock's file as listed: "Stock.ZLK" is the stock "Stock" too.
QString existingFile(const QString& name) {
    if (custom_label_path.isEmpty() || name.isEmpty())
        return QString();
    return Find_File_Ignoring_Case(custom_label_path, name + QStringLiteral(".zlk"));
}

} // namespace

std::optional<QStringList> Read_Custom_Stock(const QString& name) {
    const QString path = existingFile(name);
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<tw::PlistValue> root = tw::plistFromFile(path);
    if (!root || !root->isArray() || root->toArray().size() < kCustomStockFields)
        return std::nullopt;
    QStringList fields;
    for (int i = 0; i < kCustomStockFields; ++i) {
        const tw::PlistValue& element = root->toArray().at(i);
        if (!element.isString())
            return std::nullopt;
        fields << element.toString();
    }
    return fields;
}

bool Write_Custom_Stock(const QString& name, const QStringList& fields, QString* error) {
    if (fields.size() != kCustomStockFields) {
        if (error)
            *error = QStringLiteral("a stock has %1 fields, not %2").arg(kCustomStockFields).arg(fields.size());
        return false;
    }
    tw::PlistArray array;
    for (const QString& field : fields)
        array << tw::PlistValue(field);
    const QByteArray data = tw::plistToData(tw::PlistValue(array), tw::PlistFormat::Xml, error);
    if (data.isEmpty())
        return false;
    return Write_File_Atomically(Custom_Stock_Path(name), data, error);
}

void Delete_Custom_Stock(const QString& name) {
    const QString path = existingFile(name);
    if (!path.isEmpty())
        Delete_File(path);
}
