#pragma once
// The user's own label stocks: one small property-list file per product number in the per-user
// folder `custom_label_path`, holding the print window's fifteen stock fields as shown.
#include <QString>
#include <QStringList>
#include <optional>

// The fields of a stock in file order: columns, rows, left and top margin, horizontal and
// vertical gap, label width and height, paper name, orientation, page size text, page width,
// page height, layout group, description.
constexpr int kCustomStockFields = 15;

// The product numbers of the stocks in the folder, sorted.
QStringList Custom_Stock_Names();
bool Custom_Stock_Exists(const QString& name);
QString Custom_Stock_Path(const QString& name);
// The fifteen fields of a stock; nothing when its file cannot be read as fifteen strings.
std::optional<QStringList> Read_Custom_Stock(const QString& name);
// Written beside the old file and renamed over it (see Write_Zlk_Strings).
bool Write_Custom_Stock(const QString& name, const QStringList& fields, QString* error = nullptr);
void Delete_Custom_Stock(const QString& name);
