/*
 * Carries the result of a barcode edit into the label's selected barcodes. The update hands a
 * callback to writeSelected, which calls it for the barcodes to change; each one first takes the
 * print state and the settings, then the picture, then its bounds. The settings copy is a plain
 * member-by-member transfer that knows nothing of the selection, the picture or the bounds.
 */
#include "panels/BarcodeObjectUpdate.h"

#include "model/SKTGraphic.h"
#include "panels/ChangeRoad.h"

namespace panels {

// Works by an explicit list, so a setting added to the graphic needs a line here too, or the
// target keeps its old value. The print state, the picture and the bounds are left untouched for
// the caller to set.
void Copy_Barcode_Settings(const SKTGraphic& from, SKTGraphic& to) {
    to.linear_or_2d = from.linear_or_2d;
    to.barcode_font_index = from.barcode_font_index;
    to.linear_font_val = from.linear_font_val;
    to.two_d_font_val = from.two_d_font_val;
    to.header_val = from.header_val;
    to.footer_val = from.footer_val;
    to.show_hide_hdr = from.show_hide_hdr;
    to.show_hide_ftr = from.show_hide_ftr;
    to.show_hide_val = from.show_hide_val;
    to.show_val_on_top = from.show_val_on_top;
    to.align_hdr_index = from.align_hdr_index;
    to.align_ftr_index = from.align_ftr_index;
    to.data_source_type = from.data_source_type;
    // Each list name travels with its index, here and for header and footer below, so the target
    // never pairs a new name with an old index.
    to.batch_list_name = from.batch_list_name;
    to.batch_list_index = from.batch_list_index;
    to.excel_binding = from.excel_binding;
    to.excel_col_indx = from.excel_col_indx;
    to.batch_hdr_list_name = from.batch_hdr_list_name;
    to.batch_hdr_list_index = from.batch_hdr_list_index;
    to.batch_ftr_list_name = from.batch_ftr_list_name;
    to.batch_ftr_list_index = from.batch_ftr_list_index;
    to.linear_height_val = from.linear_height_val;
    to.linear_width_val = from.linear_width_val;
    to.qr_size_val = from.qr_size_val;
    to.qr_version_index = from.qr_version_index;
    to.qr_ec_index = from.qr_ec_index;
    to.USE_QR_LOGO = from.USE_QR_LOGO;
    to.USE_QR_LOGO_PATH = from.USE_QR_LOGO_PATH;
    to.pdf_hgt_val = from.pdf_hgt_val;
    to.pdf_wdt_val = from.pdf_wdt_val;
    to.pdf_ec_val = from.pdf_ec_val;
    to.dm_module_val = from.dm_module_val;
    to.dm_format_index = from.dm_format_index;
    to.dm_encoding_index = from.dm_encoding_index;
    to.AQR_Category = from.AQR_Category;
    to.AQR_Final_Value = from.AQR_Final_Value;
    to.AQR_Display_value = from.AQR_Display_value;
    to.hdr_margin_val = from.hdr_margin_val;
    to.ftr_margin_val = from.ftr_margin_val;
    to.val_margin_val = from.val_margin_val;
    to.TB_marging_val = from.TB_marging_val;
    to.LR_margin_val = from.LR_margin_val;
    to.value_font_val = from.value_font_val;
    to.header_font_val = from.header_font_val;
    to.footer_font_val = from.footer_font_val;
    to.barcode_hdr_clr_val = from.barcode_hdr_clr_val;
    to.barcode_ftr_clr_val = from.barcode_ftr_clr_val;
    to.barcode_val_clr_val = from.barcode_val_clr_val;
    to.barcode_back_clr_val = from.barcode_back_clr_val;
    to.barcode_clr_val = from.barcode_clr_val;
    // The fill switch and the fill colour go through the graphic's own accessors, unlike the plain
    // members around them.
    to.writeDrawingFill(from.drawingFillSetting());
    to.writeFillColor(from.fillColor());
    to.dpi_val_index = from.dpi_val_index;
    to.dpi_custom_val = from.dpi_custom_val;
}

void Update_Barcode_Graphics(PanelHost& host, const SKTGraphic& edited, int printObject,
                             const tw::Picture& picture) {
    writeSelected(host, GraphicKind::Barcode, [&](SKTGraphic& barcode, int) {
        // Set apart from the settings because the copy below leaves it out; the value comes from
        // the argument, not from the edited graphic.
        barcode.print_object = printObject;
        Copy_Barcode_Settings(edited, barcode);
        barcode.Set_Barcode_image(picture);
        // Follows the picture, since the bounds come from its size; the other order would size the
        // object by the picture it had before.
        barcode.Set_Barcode_image_control_bounds();
    });
}

} // namespace panels
