/*
 * Collects the controls of a barcode settings panel into one struct of typed pointers by searching
 * the widget tree under a root for object names. Single controls go through `take`, mostly by way
 * of the TAKE macro, and number entries through `pair`, which joins a text field, its stepper and
 * a unit. A name that is not found gives a null pointer and no error, so code using the struct has
 * to allow for that. The widgets stay owned by their tree; the struct must not be used after they
 * are gone.
 */
#include "barcodepanel/BarcodePanelControls.h"

#include "platform/ColorWell.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Searches all levels below `root`. The type must fit as well as the name: a widget with the right
// name but another class leaves the slot null.
template <typename T> void take(QWidget* root, T*& slot, const char* name) {
    slot = root->findChild<T*>(QLatin1String(name));
}

// The stepper is sought by the base class, so whole-number and decimal spin boxes both match.
// Either half may be null without the other.
NumberPair pair(QWidget* root, const char* text, const char* stepper, const char* unit = "") {
    return {root->findChild<QLineEdit*>(QLatin1String(text)),
            root->findChild<QAbstractSpinBox*>(QLatin1String(stepper)), QLatin1String(unit)};
}

// The bar width is in thousandths of an inch whatever the unit; the two-dimensional sizes are
// in points.
const char* const kMils = "mils";
const char* const kPoints = "pt";

} // namespace

// The field's name is turned into the object name, so renaming a field without the widget in the
// form makes the lookup yield null. It needs locals called `root` and `c`.
#define TAKE(field) take(root, c.field, #field)

// A null root gives the struct in its default state instead of a search.
BarcodePanelControls BarcodePanelControls::find(QWidget* root) {
    BarcodePanelControls c;
    if (!root)
        return c;
    TAKE(sett_tab_barcode);
    TAKE(barcodeTypePopup);
    TAKE(Linear_Barcode_RD);
    TAKE(TwoD_Barcode_RD);
    TAKE(dataText);
    TAKE(dataText_2D);
    TAKE(HeaderText);
    TAKE(FooterText);
    TAKE(data_source_chkbox);
    TAKE(barcode_value_chk);
    TAKE(barcode_header_chk);
    TAKE(barcode_footer_chk);
    TAKE(Data_Set_Sheet_RD);
    TAKE(barcode_clr);
    TAKE(bar_back_clr);
    TAKE(bar_val_clr);
    TAKE(bar_hdr_clr);
    TAKE(bar_ftr_clr);
    TAKE(transparent_bkgnd);
    TAKE(brcd_bk_clr_rd);
    TAKE(brcd_bk_clr_trnsp_rd);
    TAKE(bar_clr_label);
    TAKE(bar_bk_clr_label);
    TAKE(val_clr_label);
    TAKE(value_font_value);
    TAKE(header_font_value);
    TAKE(footer_font_value);
    TAKE(val_font_label);
    TAKE(val_font_btn);
    TAKE(hdr_font_btn);
    TAKE(ftr_font_btn);
    TAKE(ADV_QR_header_font_value);
    TAKE(ADV_QR_footer_font_value);
    TAKE(ADV_QR_hdr_font_btn);
    TAKE(ADV_QR_ftr_font_btn);
    // Spelled out because the object name differs from the field in its capitals, and names are
    // matched by case.
    take(root, c.val_mar_label, "Val_Mar_Label");
    // Pairs without a fourth argument carry an empty unit, as the margins here and the bar height
    // below do.
    c.val_mar = pair(root, "val_mar_Text", "val_mar_Stepper");
    c.hdr_mar = pair(root, "hdr_mar_Text", "hdr_mar_Stepper");
    c.ftr_mar = pair(root, "ftr_mar_Text", "ftr_mar_Stepper");
    c.LR_mar = pair(root, "LR_mar_Text", "LR_mar_Stepper");
    c.TB_mar = pair(root, "TB_mar_Text", "TB_mar_Stepper");
    c.ADV_QR_hdr_mar = pair(root, "ADV_QR_hdr_mar_Text", "ADV_QR_hdr_mar_Stepper");
    c.ADV_QR_ftr_mar = pair(root, "ADV_QR_ftr_mar_Text", "ADV_QR_ftr_mar_Stepper");
    c.ADV_QR_LR_mar = pair(root, "ADV_QR_LR_mar_Text", "ADV_QR_LR_mar_Stepper");
    c.ADV_QR_TB_mar = pair(root, "ADV_QR_TB_mar_Text", "ADV_QR_TB_mar_Stepper");
    c.Height = pair(root, "HeightText", "HeightStepper");
    c.width = pair(root, "widthText", "widthStepper", kMils);
    c.Height_2D = pair(root, "HeightText_2D", "HeightStepper_2D", kPoints);
    c.Pdf_width_2D = pair(root, "Pdf_widthText_2D", "Pdf_widthStepper_2D", kPoints);
    c.pdf_Height_2D = pair(root, "pdf_HeightText_2D", "pdf_HeightStepper_2D", kPoints);
    c.pdf_row = pair(root, "pdf_row_Text", "pdf_row_Stepper");
    c.pdf_col = pair(root, "pdf_col_Text", "pdf_col_Stepper");
    c.pdf_ec_lvl = pair(root, "pdf_ec_lvl_Text", "pdf_ec_lvl_Stepper");
    c.dm_width_2D = pair(root, "dm_widthText_2D", "dm_widthStepper_2D", kPoints);
    c.dm_Height_2D = pair(root, "dm_HeightText_2D", "dm_HeightStepper_2D", kPoints);
    c.dm_module_2D = pair(root, "dm_moduleText_2D", "dm_moduleStepper_2D", kPoints);
    c.ADV_QR_Height_2D = pair(root, "ADV_QR_HeightText_2D", "ADV_QR_HeightStepper_2D", kPoints);
    c.dpi = pair(root, "dpi_Text", "dpi_Stepper", "dpi");
    TAKE(qr_version_ComboBox);
    TAKE(dm_format_ComboBox);
    TAKE(align_hdr_combo);
    TAKE(align_ftr_combo);
    TAKE(DPI_ComboBox);
    TAKE(captionCheckbox);
    TAKE(showinTopCheckbox);
    TAKE(hideHeaderCheckbox);
    TAKE(hideFooterCheckbox);
    TAKE(kerning_value_Checkbox);
    TAKE(ADV_QR_hideHeaderCheckbox);
    TAKE(ADV_QR_hideFooterCheckbox);
    TAKE(ADV_QR_hdr_box);
    TAKE(ADV_QR_ftr_box);
    TAKE(linear_sett_box);
    TAKE(two_d_sett_box);
    TAKE(pdf_2d_sett_box);
    TAKE(dm_2d_sett_box);
    // Returned by value: a copy holds the same widget pointers, so a panel built anew needs a new
    // find().
    return c;
}
