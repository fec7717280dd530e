/*
 * Supplies combo box choices: the date, time and Data Matrix lists are built from constants on
 * each call, while the hatch picture names are read from a folder.
 */
#include "mainwindow/FixedLists.h"

#include <QDir>
#include <QFileInfo>

QStringList dateStyles() {
    return {QStringLiteral("M-d-yyyy"), QStringLiteral("M-d-yy"),   QStringLiteral("MM-dd-yy"),
            QStringLiteral("MM-dd-yyyy"), QStringLiteral("yy-MM-dd"), QStringLiteral("yyyy-MM-dd"),
            QStringLiteral("dd-MMM-yy"), QStringLiteral("dd-MM-yyyy"), QStringLiteral("d-M-yy")};
}

QStringList timeStyles() {
    return {QStringLiteral("h:mm:ss a"), QStringLiteral("hh:mm:ss a"), QStringLiteral("H:mm:ss"),
            QStringLiteral("HH:mm:ss")};
}

QStringList dataMatrixSizes() {
    QStringList sizes{QStringLiteral("Auto")};
    // Both %1 marks take the same number, so 10 gives "C10X10". The rectangular sizes follow as
    // rows by columns.
    for (int side : {10, 12, 14, 16, 18, 20, 22, 24, 26, 32, 36, 40, 44, 48, 52, 64, 72, 80, 88, 96, 104, 120, 132, 144})
        sizes << QStringLiteral("C%1X%1").arg(side);
    for (const char* rect : {"C8X18", "C8X32", "C12X26", "C12X36", "C16X36", "C16X48"})
        sizes << QLatin1String(rect);
    return sizes;
}

QStringList dataMatrixEncodings() {
    return {QStringLiteral("Auto"), QStringLiteral("Ascii"), QStringLiteral("C40"), QStringLiteral("Text"),
            QStringLiteral("Base256")};
}

QStringList hatchPictureNames(const QString& folder) {
    QStringList names;
    // Only the last extension is dropped, so "a.b.png" becomes "a.b". A missing folder gives an
    // empty list.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Readable))
        names << entry.completeBaseName();
    // The comparison is case-sensitive: "Wave" comes before "brick".
    std::sort(names.begin(), names.end());
    return names;
}
