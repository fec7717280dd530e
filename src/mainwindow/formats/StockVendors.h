#pragma once
// The label-stock vendors: "Custom" (a size the user types) and one catalogue per vendor in
// the resource folder's "Formats/pages".
#include <QString>
#include <QStringList>

extern const QString kCustomStockVendor;

// The folder of the shipped catalogues.
QString Label_Stock_Catalogue_Folder();

// "Custom", then the name without extension of every file whose extension is "xml" in any
// letter case, sorted; "Custom" alone when the folder is missing or unreadable.
QStringList Label_Stock_Vendors();

// The catalogue of a vendor, found by name ignoring case among the folder's real entries
// (so "Labels.XML" opens as well as lists); empty when there is none.
QString Label_Stock_Catalogue_Path(const QString& vendor);
