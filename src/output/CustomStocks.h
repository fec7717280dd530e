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

// The product numbers of the stocks in the folder (".zlk" files, the extension matched ignoring
// case), sorted.
QStringList Custom_Stock_Names();
// The file of product number `name`.
QString Custom_Stock_Path(const QString& name);
// The fifteen fields of a stock; nothing when its file is missing or is not an array of at least
// fifteen strings.
std::optional<QStringList> Read_Custom_Stock(const QString& name);
// Writes the fields (exactly fifteen) beside the stock's file and renames the result over it: a
// failed write leaves the old file as it was and puts the reason into `error`.
bool Write_Custom_Stock(const QString& name, const QStringList& fields, QString* error = nullptr);
// Deletes the stock's file; one that cannot be deleted stays, without a message.
void Delete_Custom_Stock(const QString& name);
