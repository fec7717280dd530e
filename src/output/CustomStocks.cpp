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

std::optional<QStringList> Read_Custom_Stock(const QString& name) {
    if (custom_label_path.isEmpty() || name.isEmpty())
        return std::nullopt;
    QString path = Custom_Stock_Path(name);
    if (!QFileInfo::exists(path)) {
        // Listed ignoring the case of the extension: "Stock.ZLK" is read under its own name.
        const QString found = Find_File_Ignoring_Case(custom_label_path, name + QStringLiteral(".zlk"));
        if (found.isEmpty())
            return std::nullopt;
        path = found;
    }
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
