#include "mainwindow/formats/CatalogueReader.h"

#include "model/Log.h"
#include "model/StringHelpers.h"

#include <QFile>
#include <QSet>
#include <pugixml.hpp>
#include <sstream>

namespace {

QString nameOf(const pugi::xml_node& node) { return QString::fromUtf8(node.name()); }

// The node after `node` in document order: its first child when it has one, else the next
// sibling of it or of its nearest ancestor that has one.
pugi::xml_node nextInDocument(pugi::xml_node node) {
    if (pugi::xml_node child = node.first_child())
        return child;
    for (; node; node = node.parent()) {
        if (pugi::xml_node sibling = node.next_sibling())
            return sibling;
    }
    return {};
}

// All the text inside the element, in document order.
QString textContent(const pugi::xml_node& element) {
    if (element.type() == pugi::node_pcdata || element.type() == pugi::node_cdata)
        return QString::fromUtf8(element.value());
    QByteArray text;
    for (pugi::xml_node node = element.first_child(); node;) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != element && !node.next_sibling())
            node = node.parent();
        if (!node || node == element)
            break;
        node = node.next_sibling();
    }
    return QString::fromUtf8(text);
}

// Marked for all locales: the element written out as XML contains locale="all.
bool markedForAllLocales(const pugi::xml_node& node) {
    std::ostringstream markup;
    node.print(markup, "", pugi::format_raw);
    return QString::fromUtf8(markup.str()).contains(QLatin1String("locale=\"all"), Qt::CaseInsensitive);
}

StockText attribute(const pugi::xml_node& element, const char* name) {
    const pugi::xml_attribute attr = element.attribute(name);
    if (!attr)
        return std::nullopt;
    return QString::fromUtf8(attr.value());
}

// Upper-cased with every "_" made a blank; unset stays unset.
StockText groupText(const StockText& raw) {
    if (!raw)
        return std::nullopt;
    return Replace_char_in_string(raw->toUpper(), QStringLiteral("_"), QStringLiteral(" "));
}

bool isEmptyText(const StockText& field) { return field && field->isEmpty(); }

QString shown(const StockText& field) { return field.value_or(QString()); }

enum class ChildKind { None, ProdName, Desc, MasterPanel, SheetGrid, Sheet };

ChildKind classify(const QString& name) {
    // The first word the name contains decides, so "sheetGridOld" is a grid, not a sheet.
    static const std::pair<const char*, ChildKind> words[] = {{"prodname", ChildKind::ProdName},
                                                              {"desc", ChildKind::Desc},
                                                              {"masterPanel", ChildKind::MasterPanel},
                                                              {"sheetGrid", ChildKind::SheetGrid},
                                                              {"sheet", ChildKind::Sheet}};
    for (const auto& [word, kind] : words) {
        if (Find_Str_Case_Insensitive(name, QLatin1String(word)))
            return kind;
    }
    return ChildKind::None;
}

// The grid's cell size is taken as written, a missing one unsetting the label size, except
// for a grid found after a sheet, whose cell size counts only when present.
void readSheetGrid(const pugi::xml_node& grid, Product_Details& p, bool cellSizeOnlyWhenPresent) {
    const StockText cellHeight = attribute(grid, "cellHeight");
    const StockText cellWidth = attribute(grid, "cellWidth");
    if (cellHeight || !cellSizeOnlyWhenPresent)
        p.setLabelHeight(cellHeight);
    if (cellWidth || !cellSizeOnlyWhenPresent)
        p.setLabelWidth(cellWidth);
    p.setRows(attribute(grid, "numDown"));
    p.setCols(attribute(grid, "numAcross"));
    p.setTopM(attribute(grid, "posY"));
    p.setLeftM(attribute(grid, "posX"));
    p.setHorigap(attribute(grid, "horizGap"));
    p.setVertigap(attribute(grid, "vertGap"));
}

void readMasterPanel(const pugi::xml_node& panel, Product_Details& p) {
    p.setMaster_id(attribute(panel, "masterID"));
    p.setMaster_height(attribute(panel, "height"));
    p.setMaster_width(attribute(panel, "width"));
    p.setMaster_shape(attribute(panel, "shape"));
    p.setMaster_bottomMargin(attribute(panel, "bottomMargin"));
    p.setMaster_leftMargin(attribute(panel, "leftMargin"));
    p.setMaster_rightMargin(attribute(panel, "rightMargin"));
    p.setMaster_topMargin(attribute(panel, "topMargin"));
    p.setMaster_centerContent(attribute(panel, "centerContent"));
    p.setLabelHeight(p.master_height());
    p.setLabelWidth(p.master_width());
}

void readDesc(const pugi::xml_node& desc, Product_Details& p) {
    p.setDesc_name_group(groupText(attribute(desc, "descGroup")));
    for (pugi::xml_node child = desc.first_child(); child; child = child.next_sibling()) {
        if (markedForAllLocales(child)) {
            p.setDesc_name_val(textContent(child));
            break;
        }
    }
    if (isEmptyText(p.desc_name_val()))
        p.setDesc_name_val(p.desc_name_group());
}

void readSheet(const pugi::xml_node& sheet, Product_Details& p) {
    p.setPaperHeight(attribute(sheet, "height"));
    p.setPaperWidth(attribute(sheet, "width"));
    if (!isEmptyText(p.topM()) || !isEmptyText(p.leftM()))
        return;
    const pugi::xml_node next = nextInDocument(sheet);
    const QString name = nameOf(next);
    if (Find_Str_Case_Insensitive(name, QStringLiteral("panel"))) {
        p.setTopM(attribute(next, "posY"));
        p.setLeftM(attribute(next, "posX"));
    }
    if (Find_Str_Case_Insensitive(name, QStringLiteral("sheetGrid")))
        readSheetGrid(next, p, true);
}

// The name a child gives the product, if any: a locName right after it, or for a prodname
// with several names the one meant for all locales.
void applyNameRule(const pugi::xml_node& child, QString& workingName) {
    const pugi::xml_node next = nextInDocument(child);
    if (!Find_Str_Case_Insensitive(nameOf(next), QStringLiteral("locName")))
        return;
    workingName = textContent(next);
    if (!Find_Str_Case_Insensitive(nameOf(child), QStringLiteral("prodname")))
        return;
    const pugi::xml_node first = child.first_child();
    if (!first || !first.next_sibling())
        return;
    for (pugi::xml_node name = first; name; name = name.next_sibling()) {
        if (markedForAllLocales(name)) {
            workingName = textContent(name);
            return;
        }
    }
}

Product_Details readProduct(const pugi::xml_node& product) {
    Product_Details p;
    QString workingName;
    p.setProductID(attribute(product, "productID"));
    p.setLayoutGroup(groupText(attribute(product, "layoutGroup")));
    p.setUnit(attribute(product, "units"));

    for (pugi::xml_node child = product.first_child(); child; child = child.next_sibling()) {
        applyNameRule(child, workingName);
        switch (classify(nameOf(child))) {
        case ChildKind::ProdName:
            p.setProd_name_group(attribute(child, "nameGroup"));
            break;
        case ChildKind::Desc:
            readDesc(child, p);
            break;
        case ChildKind::MasterPanel:
            readMasterPanel(child, p);
            break;
        case ChildKind::SheetGrid:
            readSheetGrid(child, p, false);
            break;
        case ChildKind::Sheet:
            readSheet(child, p);
            break;
        case ChildKind::None:
            break;
        }
    }

    if (workingName.isEmpty()) {
        // A missing group or id shows as nothing rather than as a placeholder word.
        p.setPaper_number(QStringLiteral("%1 - %2").arg(shown(p.desc_name_group()), shown(p.productID())));
        p.setManual_paper_name(QStringLiteral("1"));
    } else {
        p.setPaper_number(workingName);
        p.setManual_paper_name(QString(QLatin1String("")));
    }
    // No sheet element: the sheet is the master panel.
    if (isEmptyText(p.paperHeight()) && isEmptyText(p.paperWidth())) {
        p.setPaperHeight(p.master_height());
        p.setPaperWidth(p.master_width());
    }
    return p;
}

} // namespace

Stock_Catalogue Read_XML_Data(const QByteArray& data) {
    Stock_Catalogue catalogue;
    pugi::xml_document document;
    // Default options: whitespace-only text is dropped, no DTD or entity is processed.
    if (!document.load_buffer(data.constData(), size_t(data.size())))
        return catalogue;
    const pugi::xpath_node_set products = document.select_nodes("//product");
    QSet<QString> listed;
    for (const pugi::xpath_node& found : products) {
        Product_Details product = readProduct(found.node());
        const QString name = shown(product.paper_number());
        // The duplicate test looks at the items shown so far, composed ones included.
        const QString item =
            listed.contains(name) ? QStringLiteral("%1 - %2").arg(name, shown(product.productID())) : name;
        listed.insert(item);
        catalogue.display_items.append(item);
        catalogue.prod_list.append(std::move(product));
    }
    return catalogue;
}

Stock_Catalogue Read_XML_File(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (file.size() > kMaxCatalogueBytes) {
        Show_NSLog_Message(QStringLiteral("Label-stock catalogue too large, not read: %1").arg(path));
        return {};
    }
    const QByteArray data = file.read(kMaxCatalogueBytes + 1);
    if (data.size() > kMaxCatalogueBytes)
        return {};
    return Read_XML_Data(data);
}
