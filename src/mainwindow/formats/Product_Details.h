#pragma once
// One label stock of a vendor catalogue, as the catalogue writes it: every field is text in
// the product's own unit. A field never set is an empty text; a field whose attribute was
// missing from an element that was found is unset (nullopt). The paper-size fallback and
// the sheet-layout rules tell the two apart.
#include <QString>
#include <optional>

using StockText = std::optional<QString>;

#define TW_STOCK_FIELD(getter, setter)                                                            \
public:                                                                                           \
    const StockText& getter() const { return getter##_; }                                         \
    void setter(const StockText& value) { getter##_ = value; }                                    \
                                                                                                  \
private:                                                                                          \
    StockText getter##_ = QString(QLatin1String(""));

class Product_Details {
    TW_STOCK_FIELD(Unit, setUnit)
    TW_STOCK_FIELD(paper_number, setPaper_number)
    TW_STOCK_FIELD(paperWidth, setPaperWidth)
    TW_STOCK_FIELD(paperHeight, setPaperHeight)
    TW_STOCK_FIELD(labelHeight, setLabelHeight)
    TW_STOCK_FIELD(labelWidth, setLabelWidth)
    TW_STOCK_FIELD(rows, setRows)
    TW_STOCK_FIELD(cols, setCols)
    TW_STOCK_FIELD(topM, setTopM)
    TW_STOCK_FIELD(leftM, setLeftM)
    TW_STOCK_FIELD(horigap, setHorigap)
    TW_STOCK_FIELD(vertigap, setVertigap)
    TW_STOCK_FIELD(productID, setProductID)
    TW_STOCK_FIELD(layoutGroup, setLayoutGroup)
    TW_STOCK_FIELD(Prod_name_group, setProd_name_group)
    TW_STOCK_FIELD(desc_name_group, setDesc_name_group)
    TW_STOCK_FIELD(desc_name_val, setDesc_name_val)
    TW_STOCK_FIELD(master_id, setMaster_id)
    TW_STOCK_FIELD(master_height, setMaster_height)
    TW_STOCK_FIELD(master_width, setMaster_width)
    TW_STOCK_FIELD(master_shape, setMaster_shape)
    TW_STOCK_FIELD(master_bottomMargin, setMaster_bottomMargin)
    TW_STOCK_FIELD(master_leftMargin, setMaster_leftMargin)
    TW_STOCK_FIELD(master_rightMargin, setMaster_rightMargin)
    TW_STOCK_FIELD(master_topMargin, setMaster_topMargin)
    TW_STOCK_FIELD(master_centerContent, setMaster_centerContent)
    TW_STOCK_FIELD(manual_paper_name, setManual_paper_name)
};

#undef TW_STOCK_FIELD

// The text of a field, or `fallback` when it is unset or empty.
QString Stock_Text_Or(const StockText& field, const QString& fallback);
