#include "mainwindow/formats/Product_Details.h"

QString Stock_Text_Or(const StockText& field, const QString& fallback) {
    return field && !field->isEmpty() ? *field : fallback;
}
