#pragma once
// Reads a vendor's label-stock catalogue (an XML file) into its stock records and the texts
// its product combo box shows, item i standing for record i, both in document order.
#include "mainwindow/formats/Product_Details.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

struct Stock_Catalogue {
    QList<Product_Details> prod_list;
    QStringList display_items;
};

// Catalogues are small; anything larger than this is refused unread.
constexpr qint64 kMaxCatalogueBytes = 8 * 1024 * 1024;

// A missing, unreadable, oversized or ill-formed file gives an empty catalogue, without a
// message: the owner simply shows no products. Every owner reads with an empty vendor, so
// the label size always comes from the master panel or the sheet grid.
Stock_Catalogue Read_XML_File(const QString& path);
Stock_Catalogue Read_XML_Data(const QByteArray& data);
