/*
 * Checks the vendor list built from the Formats/pages folder and the way a listed name leads back
 * to its catalogue file. Each test points the resource folder at a temporary directory through a
 * guard that clears the override at the end of the scope.
 */
#include "mainwindow/formats/StockVendors.h"

#include "platform/Places.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A failed ASSERT here returns from this helper only; the test goes on.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

struct ResourceFolder {
    explicit ResourceFolder(const QString& path) { tw::setResourceFolderOverride(path); }
    ~ResourceFolder() { tw::setResourceFolderOverride(QString()); }
};

} // namespace

TEST(StockVendors, ListsXmlFilesInAnyCaseSortedAfterCustom) {
    QTemporaryDir tmp;
    // Declared after tmp, so the override is cleared before the directory is removed.
    const ResourceFolder resources(tmp.path());
    const QString pages = tmp.filePath(QStringLiteral("Formats/pages"));
    // A directory with a catalogue's suffix must be neither listed nor resolved.
    ASSERT_TRUE(QDir().mkpath(pages + QStringLiteral("/e.xml")));
    for (const char* name : {"b.xml", "A.XML", "c.txt", "d.xml.bak"})
        touch(pages + QLatin1Char('/') + QLatin1String(name));

    EXPECT_EQ(Label_Stock_Vendors(), (QStringList{"Custom", "A", "b"}));
    EXPECT_EQ(Label_Stock_Catalogue_Path(QStringLiteral("A")), pages + QStringLiteral("/A.XML"));
    EXPECT_EQ(Label_Stock_Catalogue_Path(QStringLiteral("b")), pages + QStringLiteral("/b.xml"));
    EXPECT_TRUE(Label_Stock_Catalogue_Path(QStringLiteral("c")).isEmpty());
    EXPECT_TRUE(Label_Stock_Catalogue_Path(QStringLiteral("e")).isEmpty());
}

TEST(StockVendors, MissingFolderGivesCustomAlone) {
    QTemporaryDir tmp;
    const ResourceFolder resources(tmp.filePath(QStringLiteral("nowhere")));
    EXPECT_EQ(Label_Stock_Vendors(), QStringList{QStringLiteral("Custom")});
}
