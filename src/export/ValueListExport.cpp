#include "export/ValueListExport.h"

#include "datasources/SpreadsheetWriter.h"
#include "model/FileHelpers.h"
#include "model/SavePanelFile.h"

#include <QFileInfo>

QByteArray Value_List_Text(const QList<BarcodeValueRow>& rows) {
    QString text;
    for (const BarcodeValueRow& row : rows)
        text += row.value + QLatin1Char('\t') + row.header + QLatin1Char('\t') + row.footer + QLatin1Char('\t') +
                row.printQuantity + QLatin1Char('\n');
    return text.toUtf8();
}

QList<QStringList> Value_List_Table(const QList<BarcodeValueRow>& rows) {
    QList<QStringList> table;
    table.reserve(rows.size() + 1);
    table.append({QStringLiteral("Barcode Value"), QStringLiteral("Barcode Header"), QStringLiteral("Barcode Footer"),
                  QStringLiteral("Print Quantity")});
    for (const BarcodeValueRow& row : rows)
        table.append({row.value, row.header, row.footer, row.printQuantity});
    return table;
}

QString Value_List_Export_Path(const QString& chosen) {
    return Save_Path_With_Extension(chosen, {QStringLiteral("xlsx"), QStringLiteral("txt")}, QStringLiteral("txt"));
}

bool Write_Value_List(const QString& path, const QList<BarcodeValueRow>& rows, QString* error) {
    if (QFileInfo(path).suffix().toLower() == QLatin1String("xlsx"))
        return SpreadsheetWriter::WriteWorkbook(path, Value_List_Table(rows), false, error);
    return Write_File_Atomically(path, Value_List_Text(rows), error);
}
