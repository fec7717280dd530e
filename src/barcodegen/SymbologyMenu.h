#pragma once
// The symbology popup: its items (a graphic stores the item index as `barcode_font_index`), the
// title → class table of the linear path and the titles the two-dimensional path accepts.
#include <QString>
#include <QStringList>
#include <memory>

class NKDBarcode;

// The items in menu order. Item 0 is "Code 128" (a new graphic's "0123" is valid there) and
// item 16 is "QR Code".
const QStringList& Barcode_Symbology_Menu();
// The title of an item; empty for an index outside the menu.
QString Barcode_Symbology_Title(int barcode_font_index);
// 1 for the two-dimensional titles of the menu ("QR Code", "PDF417", "DataMatrix"), else 0.
int Barcode_Symbology_Is_2D(const QString& title);

// A new, uninitialised object of the title's class, its Code 128 code set already sent; null
// for a title not in the table.
std::unique_ptr<NKDBarcode> New_Linear_Barcode_For_Title(const QString& title);

// The nine titles the two-dimensional path accepts, in their order of comparison.
const QStringList& Two_D_Barcode_Titles();
