/*
 * Applies the shared Zlk file functions to the folder of custom label stocks. The folder is read
 * from custom_label_path at each call, so it must be set before the first one.
 */
#include "output/CustomStocks.h"

#include "model/Globals.h"
#include "output/StringListFiles.h"

QStringList Custom_Stock_Names() {
    return Zlk_Names_In(custom_label_path);
}

bool Custom_Stock_Exists(const QString& name) {
    return Zlk_Listed(custom_label_path, name);
}

QString Custom_Stock_Path(const QString& name) {
    return Zlk_Path(custom_label_path, name);
}

std::optional<QStringList> Read_Custom_Stock(const QString& name) {
    return Read_Zlk_Strings(custom_label_path, name, kCustomStockFields);
}

// `fields` is passed on as given; it needs kCustomStockFields strings in file order, because
// Read_Custom_Stock asks for that count.
bool Write_Custom_Stock(const QString& name, const QStringList& fields, QString* error) {
    return Write_Zlk_Strings(custom_label_path, name, fields, error);
}

void Delete_Custom_Stock(const QString& name) {
    Delete_Zlk(custom_label_path, name);
}
