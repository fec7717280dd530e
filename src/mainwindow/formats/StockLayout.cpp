#include "mainwindow/formats/StockLayout.h"

#include "model/StringHelpers.h"
#include "platform/TextNumbers.h"

float Stock_Unit_Factor(const StockText& unit) {
    const QString word = Trim_Str(unit.value_or(QString()).toLower());
    if (word == QLatin1String("emu"))
        return 36000.0f;
    if (word == QLatin1String("in"))
        return 0.0393701f;
    if (word == QLatin1String("cm"))
        return 0.1f;
    return 1.0f;
}

float Stock_Length_MM(const StockText& length, const StockText& unit) {
    return tw::textFloatValue(Stock_Text_Or(length, QStringLiteral("0"))) / Stock_Unit_Factor(unit);
}

Stock_Label_Size Product_Label_Size_MM(const Product_Details& product) {
    return {Stock_Length_MM(product.labelWidth(), product.Unit()),
            Stock_Length_MM(product.labelHeight(), product.Unit())};
}

Stock_Sheet_Layout Read_Stock_Sheet_Layout(const Product_Details& p) {
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    const QString paperWidth = Stock_Text_Or(p.paperWidth(), zero);
    const QString paperHeight = Stock_Text_Or(p.paperHeight(), zero);
    const QString labelWidth = Stock_Text_Or(p.labelWidth(), zero);
    const QString labelHeight = Stock_Text_Or(p.labelHeight(), zero);
    const bool oneLabelPerSheet = paperWidth == labelWidth && paperHeight == labelHeight;

    Stock_Sheet_Layout layout;
    const auto mm = [&p](const QString& text) { return Stock_Length_MM(text, p.Unit()); };
    layout.paper_width = mm(paperWidth);
    layout.paper_height = mm(paperHeight);
    layout.label_width = mm(labelWidth);
    layout.label_height = mm(labelHeight);
    layout.rows_text = oneLabelPerSheet ? one : Stock_Text_Or(p.rows(), one);
    layout.cols_text = oneLabelPerSheet ? one : Stock_Text_Or(p.cols(), one);
    layout.rows = tw::textIntValue(layout.rows_text);
    layout.cols = tw::textIntValue(layout.cols_text);
    layout.top_margin = mm(Stock_Text_Or(p.topM(), zero));
    layout.left_margin = mm(Stock_Text_Or(p.leftM(), zero));
    layout.horizontal_gap = mm(Stock_Text_Or(p.horigap(), zero));
    layout.vertical_gap = mm(Stock_Text_Or(p.vertigap(), zero));
    layout.layout_group =
        QStringLiteral("%1 - %2").arg(p.layoutGroup().value_or(QString()), p.productID().value_or(QString()));
    layout.description = p.desc_name_val().value_or(QString());
    return layout;
}
