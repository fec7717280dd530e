/*
 * Helpers for the catalogue tests that build fixture paths from an environment variable, look up a
 * product and print strings readably.
 */
#pragma once
#include "mainwindow/formats/CatalogueReader.h"

#include <QString>
#include <ostream>
#include <gtest/gtest.h>

inline QString catalogueFixture(const char* name) {
    return qEnvironmentVariable("TAGWRIGHT_TEST_DATA") + QStringLiteral("/catalogue/") + QLatin1String(name);
}

// The first match wins. The pointer leads into the catalogue's own list, so the catalogue must
// outlive it.
inline const Product_Details* productById(const Stock_Catalogue& catalogue, const QString& id) {
    for (const Product_Details& p : catalogue.prod_list) {
        if (p.productID() == id)
            return &p;
    }
    return nullptr;
}

// Failure messages show the text itself.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
