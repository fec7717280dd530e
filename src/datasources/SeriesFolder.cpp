#include "datasources/SeriesFolder.h"

#include "model/Globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList Get_datasheet_File_Name_Array(const QString& folder) {
    QStringList names;
    const QDir dir(folder);
    const QString suffix = batch_file_EXT.toLower();
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name))
        if (file.suffix().toLower() == suffix)
            names << file.completeBaseName();
    return names;
}

int Get_Data_SetIndex_According_Name(const QString& folder, const QString& name) {
    return int(Get_datasheet_File_Name_Array(folder).indexOf(name));
}

QStringList Series_Values(const QString& folder, const QString& name) {
    QFile file(QDir(folder).filePath(name + QLatin1Char('.') + batch_file_EXT));
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QStringList values;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString value = line.trimmed();
        if (!value.isEmpty())
            values << value;
    }
    return values;
}

QString Get_First_Value_Of_Dataset(const QString& folder, const QString& name) {
    const QStringList values = Series_Values(folder, name);
    return values.isEmpty() ? QString() : values.front();
}

bool Add_Excel_Col_Name_In_List(QStringList& entries) {
    if (entries.size() != 2)
        return false;
    entries << QStringLiteral("Excel");
    return true;
}

bool Remove_Excel_Col_Name_In_List(QStringList& entries) {
    if (entries.size() != 3)
        return false;
    return entries.removeOne(QStringLiteral("Excel"));
}
