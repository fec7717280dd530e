#include "mainwindow/formats/StockVendors.h"

#include "model/FileHelpers.h"
#include "platform/Places.h"

#include <QFileInfo>

const QString kCustomStockVendor = QStringLiteral("Custom");

QString Label_Stock_Catalogue_Folder() { return tw::resourceFolder() + QStringLiteral("/Formats/pages"); }

QStringList Label_Stock_Vendors() {
    QStringList vendors{kCustomStockVendor};
    // The listing comes sorted, so the list reads the same on every machine.
    for (const QString& name : Get_Files_Array_At_Path(Label_Stock_Catalogue_Folder(), false)) {
        const QFileInfo info(name);
        if (info.suffix().toLower() == QLatin1String("xml") && !info.completeBaseName().isEmpty())
            vendors.append(info.completeBaseName());
    }
    return vendors;
}

QString Label_Stock_Catalogue_Path(const QString& vendor) {
    if (vendor.isEmpty() || vendor == kCustomStockVendor)
        return QString();
    return Find_File_Ignoring_Case(Label_Stock_Catalogue_Folder(), vendor + QStringLiteral(".xml"));
}
