// The start wizard's size page: vendor and product, the size fields and their steppers, and
// the size taken from the printer's page.
#include "canvas/Units.h"
#include "mainwindow/CardWizardHost.h"
#include "mainwindow/Card_Wizard.h"
#include "mainwindow/SizeFieldRules.h"
#include "mainwindow/formats/CatalogueReader.h"
#include "mainwindow/formats/StockLayout.h"
#include "mainwindow/formats/StockVendors.h"
#include "model/Alerts.h"
#include "output/PageLayoutPanel.h"
#include "platform/Log.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <exception>

// Brings every source of a label size into the two millimetre steppers. Choosing a vendor loads
// its catalogue into prod_list and the product list, and choosing a product sets that product's
// size. For a custom label the size is typed, stepped or taken from the printer's page. The
// steppers hold the size and the text fields only show it, and conversion to points happens when
// the size goes to the host. Exceptions from a vendor or product change are logged here and go no
// further.
void Card_Wizard::comboBoxSelectionDidChange(QObject* sender) {
    try {
        if (sender == Label_ComboBox)
            vendorChanged();
        else if (sender == Product_num_ComboBox)
            productChanged();
    } catch (const std::exception& error) {
        tw::logLine(QStringLiteral("Card_Wizard::comboBoxSelectionDidChange: ") + QString::fromUtf8(error.what()));
    }
}

void Card_Wizard::vendorChanged() {
    // Clearing and refilling the list would otherwise report selection changes while prod_list and
    // the rows do not yet match. That is why productChanged is called by hand at the end.
    const QSignalBlocker quiet(Product_num_ComboBox);
    Product_num_ComboBox->clear();
    prod_list.clear();
    // Index 0 is the custom entry, and -1, nothing selected, is treated the same way.
    const bool custom = Label_ComboBox->currentIndex() <= 0;
    // A catalogue product fixes the size, so typing, stepping and the printer's page are offered
    // only for a custom label.
    for (QWidget* w : std::initializer_list<QWidget*>{width_Text, width_Stepper, height_Text, height_Stepper,
                                                      page_frm_printer_btn})
        w->setEnabled(custom);
    if (custom) {
        Product_num_ComboBox->addItem(QString());
        Product_num_ComboBox->setEnabled(false);
        Product_num_ComboBox->setCurrentIndex(-1);
        setSizeMillimetres(100, 100);
        return;
    }
    Product_num_ComboBox->setEnabled(true);
    Stock_Catalogue catalogue = Read_XML_File(Label_Stock_Catalogue_Path(Label_ComboBox->currentText()));
    // Rows and prod_list must keep the same order, because productChanged uses the row as the
    // index into the list.
    prod_list = catalogue.prod_list;
    Product_num_ComboBox->addItems(catalogue.display_items);
    // A catalogue without products leaves the size as it was.
    if (Product_num_ComboBox->count() > 0) {
        Product_num_ComboBox->setCurrentIndex(0);
        productChanged();
    }
}

void Card_Wizard::productChanged() {
    const int index = Product_num_ComboBox->currentIndex();
    // Covers no selection and the blank row of the custom entry, for which prod_list is empty. The
    // size then stays unchanged.
    if (index < 0 || index >= prod_list.size())
        return;
    const Stock_Label_Size size = Product_Label_Size_MM(prod_list.at(index));
    setSizeMillimetres(size.width, size.height);
}

void Card_Wizard::setSizeMillimetres(double width, double height) {
    width_Stepper->setValue(width);
    height_Stepper->setValue(height);
    // The fields are refreshed directly because setting a stepper to the value it already has
    // emits no signal: at 100, setting 100 would leave a half-typed "12" in the field. They show
    // the stepper's value, which the spin box may have limited or rounded.
    Card_Width_Changed();
    Card_Height_Changed();
}

void Card_Wizard::controlTextDidChange(QObject* sender) {
    auto* field = qobject_cast<QLineEdit*>(sender);
    // A sender that is not a line edit casts to null and is turned away here too.
    if (field != width_Text && field != height_Text)
        return;
    const QString kept = Size_Field_Typed_Text(field->text());
    // Setting the text moves the cursor to the end, so the field is rewritten only when something
    // has to be removed.
    if (kept != field->text())
        field->setText(kept);
}

void Card_Wizard::controlTextDidEndEditing(QObject* sender) {
    if (sender == width_Text)
        endSizeEditing(width_Text, width_Stepper);
    else if (sender == height_Text)
        endSizeEditing(height_Text, height_Stepper);
}

void Card_Wizard::endSizeEditing(QLineEdit* field, QDoubleSpinBox* stepper) {
    // The stepper reaches the layout bounds: a larger size is refused, not cut to them, as is a
    // text that reads no size.
    const std::optional<double> value = Size_Field_Ended_Value(field->text(), stepper->maximum());
    if (!value) {
        // The last good size is put back before the message appears, so if the message takes the
        // focus and ends the edit again, the field already reads a valid size.
        field->setText(Size_Field_Text(stepper->value()));
        Show_MessageBox(QStringLiteral("Please enter a label width and height between %1 and %2 mm.")
                            .arg(Size_Field_Text(stepper->minimum()), Size_Field_Text(stepper->maximum())));
        return;
    }
    stepper->setValue(*value);
    // The stepper holds the size the label gets; the field shows exactly that.
    field->setText(Size_Field_Text(stepper->value()));
}

void Card_Wizard::Card_Width_Changed() {
    width_Text->setText(Size_Field_Text(width_Stepper->value()));
}

void Card_Wizard::Card_Height_Changed() {
    height_Text->setText(Size_Field_Text(height_Stepper->value()));
}

// Sends the size to the host while the wizard stays open. A refused field falls back to its
// stepper's last size, and that is the size sent.
void Card_Wizard::Apply_Size_Clicked() {
    endSizeEditing(width_Text, width_Stepper);
    endSizeEditing(height_Text, height_Stepper);
    const double width = MM_to_Points_Convert(static_cast<float>(width_Stepper->value()));
    const double height = MM_to_Points_Convert(static_cast<float>(height_Stepper->value()));
    host_->Set_Document_Size(width, height);
    host_->SetDocumentCanvasSize(width, height);
}

void Card_Wizard::Page_From_Printer_Click() {
    const std::optional<QPageLayout> layout = Run_Page_Layout_Panel(window_.get());
    if (!layout)
        return;
    // The paper's size in millimetres as its definition gives it: the platform's points for
    // the standard sizes are rounded to whole points (A4 595 x 842 would read 209.90 x 297.04).
    QSizeF paper = layout->pageSize().size(QPageSize::Millimeter);
    // The page definition is upright, so landscape swaps the sides: A4 at 210 x 297 becomes 297 x
    // 210.
    if (layout->orientation() == QPageLayout::Landscape)
        paper.transpose();
    setSizeMillimetres(paper.width(), paper.height());
}
