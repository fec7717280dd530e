// The print window's own label stocks: saving the stock panel under a product number and deleting
// a saved stock.
#include "output/Print_Wnd.h"

#include "model/Alerts.h"
#include "output/CustomStocks.h"
#include "output/Custom_Product_Label.h"
#include "platform/ModalRunner.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

Custom_Product_Label* Print_Wnd::customProductDialog() {
    if (!custom_prod_window)
        custom_prod_window = new Custom_Product_Label(this);
    return custom_prod_window;
}

void Print_Wnd::Save_Label_Pressed() {
    Custom_Product_Label* dialog = customProductDialog();
    dialog->prod_number->setText(Product_num_ComboBox->currentText());
    dialog->shown_number = Product_num_ComboBox->currentText();
    const int code = tw::runModal(*dialog);
    dialog->hide();
    if (code != 1)
        return;
    const QStringList fields = {Col_Text_pre->text(),      Row_Text_pre->text(),      left_mar_pre->text(),
                                top_mar_pre->text(),       horz_mar_Text_pre->text(), vert_mar_Text_pre->text(),
                                width_Text_pre->text(),    height_Text_pre->text(),   paper_used_pre->text(),
                                orientation_pre->text(),   page_size_pre->text(),     page_width_pre->text(),
                                page_height_pre->text(),   layout_group_pre->text(),  description_pre->text()};
    // Written beside the old file and renamed over it: a failed write keeps the stock it replaces.
    QString reason;
    if (!Write_Custom_Stock(custom_prod_name, fields, &reason)) {
        Show_MessageBox(QStringLiteral("The stock could not be saved to \"%1\": %2")
                            .arg(Custom_Stock_Path(custom_prod_name), reason));
        return;
    }
    Refresh_And_Reload_Product_Number_Combo(custom_prod_name);
    Show_MessageBox(QStringLiteral("Custom Product Number has been saved successfully."));
}

void Print_Wnd::Delete_Label_Pressed() {
    if (Product_num_ComboBox->currentIndex() < 0) {
        Show_MessageBox(QStringLiteral("There is no 'Custom Product Number' to delete."));
        return;
    }
    if (!Show_YES_NO_MessageBox(QStringLiteral("Are you sure want to delete selected 'Custom Product Number'?")))
        return;
    Delete_Custom_Stock(Product_num_ComboBox->currentText());
    Refresh_And_Reload_Product_Number_Combo(QString());
}
