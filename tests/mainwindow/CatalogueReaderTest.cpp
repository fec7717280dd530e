/*
 * Runs Read_XML_File on fixture files and Read_XML_Data on markup built in place, then checks the
 * products, their display names, their sizes and the conversion to millimetres. Expected values
 * sit in tables, one row for a product, and a scoped trace names the row that fails. Unset and
 * empty text are different results throughout, so a table cell of kUnset cannot be swapped for
 * text(""). The fixtures are found through an environment variable, and the two size tests share
 * sizes.xml, so a change to that file touches both.
 */
#include "CatalogueTestSupport.h"

#include "mainwindow/formats/StockLayout.h"

#include <QTemporaryDir>

namespace {

// An optional without a value never equals one that holds an empty string, so this and text("")
// are separate expectations.
const StockText kUnset = std::nullopt;
StockText text(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(CatalogueReader, FilesWithoutProductsGiveAnEmptyList) {
    // All three names must end in empty lists, and the name streamed into the message tells which
    // file broke the rule.
    for (const char* name : {"no_products.xml", "ill_formed.xml", "missing.xml"}) {
        const Stock_Catalogue c = Read_XML_File(catalogueFixture(name));
        EXPECT_TRUE(c.prod_list.isEmpty()) << name;
        EXPECT_TRUE(c.display_items.isEmpty()) << name;
    }
}

TEST(CatalogueReader, OversizedFileIsRefusedUnread) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("big.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A complete product stands ahead of the padding, so a reader that parsed the file would list
    // it. The empty result therefore has to come from the size limit.
    file.write("<c><product productID=\"p\"/>");
    // The padding alone is as long as the limit, and the 27 bytes before it and 4 after it push
    // the file 31 bytes over.
    file.write(QByteArray(int(kMaxCatalogueBytes), ' '));
    file.write("</c>");
    // Closing flushes the buffered bytes, so the reader opens the file at its full size.
    file.close();
    EXPECT_TRUE(Read_XML_File(path).prod_list.isEmpty());
}

TEST(CatalogueReader, NamesAndDisplayItemsInDocumentOrder) {
    const Stock_Catalogue c = Read_XML_File(catalogueFixture("names.xml"));
    // Stops here on a wrong count, because the loop below indexes the list up to 6.
    ASSERT_EQ(c.prod_list.size(), 7);
    // Display items must be unique where paper numbers need not be: the second product called
    // "Name" is shown as "Name - id2", though its paper number stays "Name".
    EXPECT_EQ(c.display_items, (QStringList{"Name", "Name - id2", "DESC GROUP - id3", "Several", "Single",
                                            "Odd", "Unmarked"}));

    struct Case {
        int index;
        StockText paper_number, manual_paper_name, desc_name_group, desc_name_val, Prod_name_group;
    };
    const Case cases[] = {
        // Two products named alike both keep the plain name.
        {0, text("Name"), text(""), text(""), text(""), text("plain")},
        {1, text("Name"), text(""), text(""), text(""), kUnset},
        // No name: composed from the description group and the id; no all-locales text.
        {2, text("DESC GROUP - id3"), text("1"), text("DESC GROUP"), text("DESC GROUP"), text("")},
        // Several names: the one marked for all locales (letter case ignored), all its text.
        {3, text("Several"), text(""), text("G"), text("Description in parts"), kUnset},
        {4, text("Single"), text(""), text(""), text(""), kUnset},
        {5, text("Odd"), text(""), text(""), text(""), text("odd group")},
        {6, text("Unmarked"), text(""), text(""), text(""), kUnset},
    };
    for (const Case& k : cases) {
        const Product_Details& p = c.prod_list[k.index];
        SCOPED_TRACE(k.index);
        EXPECT_EQ(p.paper_number(), k.paper_number);
        EXPECT_EQ(p.manual_paper_name(), k.manual_paper_name);
        EXPECT_EQ(p.desc_name_group(), k.desc_name_group);
        EXPECT_EQ(p.desc_name_val(), k.desc_name_val);
        EXPECT_EQ(p.Prod_name_group(), k.Prod_name_group);
    }
}

TEST(CatalogueReader, SizesSheetsAndGrids) {
    const Stock_Catalogue c = Read_XML_File(catalogueFixture("sizes.xml"));
    // Eight of the ten products are in the table below; the other two, "inch" and "cm", serve the
    // millimetre test.
    ASSERT_EQ(c.prod_list.size(), 10);

    struct Case {
        const char* id;
        StockText labelWidth, labelHeight, paperWidth, paperHeight, rows, cols, topM, leftM;
    };
    const Case cases[] = {
        {"emu", text("254000"), text("72000"), text("254000"), text("72000"), text(""), text(""), text(""), text("")},
        // The grid after the master panel decides the label size, also when it has none.
        {"grid-sized", text("40"), text("20"), text("50"), text("30"), text("4"), text("3"), kUnset, kUnset},
        {"grid-unsized", kUnset, kUnset, text("50"), text("30"), text("4"), text("3"), kUnset, kUnset},
        {"no-sheet", text("100"), text("150"), text("100"), text("150"), text(""), text(""), text(""), text("")},
        // A sheet without a size stays unset, with no fallback; a grid inside it keeps the
        // master's label size when it has no cell size of its own.
        {"bare-sheet", text("100"), text("150"), kUnset, kUnset, text("2"), text("2"), kUnset, kUnset},
        {"panel-sheet", text("100"), text("150"), text("210"), text("297"), text(""), text(""), text("7"), text("5")},
        // Margins set by a grid before the sheet are kept.
        {"grid-then-panel", kUnset, kUnset, text("210"), text("297"), text("2"), text("1"), text("4"), text("3")},
        // "sheetGridOld" is a grid, not a sheet: the paper still comes from the master panel.
        {"old-grid", text("20"), text("10"), text("100"), text("150"), text("5"), text("6"), kUnset, kUnset},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        const Product_Details* p = productById(c, QString::fromUtf8(k.id));
        // Ends the test before a missing product is dereferenced. It also covers the two lookups
        // after the loop, as both of their ids are in the table.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->labelWidth(), k.labelWidth);
        EXPECT_EQ(p->labelHeight(), k.labelHeight);
        EXPECT_EQ(p->paperWidth(), k.paperWidth);
        EXPECT_EQ(p->paperHeight(), k.paperHeight);
        EXPECT_EQ(p->rows(), k.rows);
        EXPECT_EQ(p->cols(), k.cols);
        EXPECT_EQ(p->topM(), k.topM);
        EXPECT_EQ(p->leftM(), k.leftM);
    }

    const Product_Details* emu = productById(c, QStringLiteral("emu"));
    EXPECT_EQ(emu->layoutGroup(), text("A4 LABELS"));
    // The unit keeps its surrounding spaces as read. Stock_Unit_Factor still has to recognise it,
    // which the next test checks on this same product.
    EXPECT_EQ(emu->Unit(), text(" EMU "));
    const Product_Details* master = productById(c, QStringLiteral("grid-sized"));
    EXPECT_EQ(master->master_id(), text("m1"));
    EXPECT_EQ(master->master_shape(), text("rectangle"));
    EXPECT_EQ(master->master_topMargin(), text("1"));
    EXPECT_EQ(master->master_leftMargin(), kUnset);
    EXPECT_EQ(master->master_centerContent(), text("true"));
}

TEST(CatalogueReader, LabelSizeInMillimetres) {
    const Stock_Catalogue c = Read_XML_File(catalogueFixture("sizes.xml"));
    struct Case {
        const char* id;
        // Units in one millimetre, by which the stored size is divided: 254000 / 36000 = 7.0556,
        // shown as 7.06.
        float factor;
        const char* width;
        const char* height;
    };
    const Case cases[] = {
        {"emu", 36000.0f, "7.06", "2.00"},
        {"inch", 0.0393701f, "63.50", "25.40"},
        {"cm", 0.1f, "50.00", "20.00"},
        {"grid-unsized", 1.0f, "0.00", "0.00"}, // unset reads 0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        const Product_Details* p = productById(c, QString::fromUtf8(k.id));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Stock_Unit_Factor(p->Unit()), k.factor);
        const Stock_Label_Size size = Product_Label_Size_MM(*p);
        // Sizes are compared as text with two decimals, so float rounding such as 2.5 / 0.0393701
        // does not matter. The factor above is compared exactly.
        EXPECT_EQ(QString::asprintf("%.2f", size.width), QLatin1String(k.width));
        EXPECT_EQ(QString::asprintf("%.2f", size.height), QLatin1String(k.height));
    }
    // Any other word, or none, counts as millimetres.
    for (const StockText& unit : {text("pt"), text(""), kUnset})
        EXPECT_EQ(Stock_Unit_Factor(unit), 1.0f);
}

TEST(CatalogueReader, HostileMarkupReadsSafely) {
    // Deep nesting, an entity declaration and a product inside a product.
    QByteArray deep = "<c><product productID=\"outer\">";
    // At this depth a reader that called itself for each nested element would need 20000 stack
    // frames.
    for (int i = 0; i < 20000; ++i)
        deep += "<a>";
    // This locName lies outside any prodname, so it must not become the product's name.
    deep += "<locName>deep</locName>";
    for (int i = 0; i < 20000; ++i)
        deep += "</a>";
    deep += "<sheet/></product></c>";
    const Stock_Catalogue nested = Read_XML_Data(deep);
    ASSERT_EQ(nested.prod_list.size(), 1);
    // With neither name nor description, the composed name is an empty group, the separator and
    // the id.
    EXPECT_EQ(nested.prod_list[0].paper_number(), text(" - outer"));

    const Stock_Catalogue entity = Read_XML_Data(
        "<!DOCTYPE c [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<c><product productID=\"e\"><prodname><locName>&x;</locName></prodname></product></c>");
    // Looping accepts both an empty list and a product without a name; the test fails only if the
    // text of the referenced file shows up.
    for (const Product_Details& p : entity.prod_list)
        EXPECT_FALSE(p.paper_number().value_or(QString()).contains(QLatin1String("root")));

    const Stock_Catalogue inner = Read_XML_Data(
        "<c><product productID=\"a\"><product productID=\"b\"><prodname><locName>B</locName></prodname>"
        "</product></product></c>");
    // The inner product becomes an entry of its own after the outer one, and its name does not
    // pass to the outer, which falls back to its id.
    EXPECT_EQ(inner.display_items, (QStringList{" - a", "B"}));

    // A description without its group leaves nothing in place of the group in the name.
    const Stock_Catalogue groupless = Read_XML_Data("<c><product productID=\"g\"><desc/></product></c>");
    ASSERT_EQ(groupless.prod_list.size(), 1);
    EXPECT_EQ(groupless.prod_list[0].paper_number(), text(" - g"));
    EXPECT_EQ(groupless.prod_list[0].desc_name_group(), kUnset);
}
