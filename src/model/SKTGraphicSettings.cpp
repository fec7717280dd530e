/*
 * Gives a graphic's settings their starting values. The function only assigns, so running it on a
 * graphic in use discards its pictures, barcode values, control_ID and lock. Resource_Path,
 * Text_Ctrl_Font and ONLY_QR_MODE are read at the time of the call: they must be set before it,
 * and changing them later doesn't alter settings already filled in.
 */
#include "model/SKTGraphicSettings.h"

#include "model/Globals.h"
#include "model/QrCodeBarcode.h"

#include <QDir>

void SKTGraphicSettings::applyDefaults() {
    const tw::Color white = tw::Color::white();
    const tw::Color black = tw::Color::black();

    _stroke_border_type = QStringLiteral("S");
    _fill_type = QStringLiteral("S");
    _fill_Grad_clr1 = white;
    _fill_Grad_clr2 = white;
    _fill_grad_angle = 0;
    _fill_htch_clr = white;
    _fill_hatch_type = QStringLiteral("");

    invert_clr = false;
    gray_Scale = false;
    Sepia = false;
    img_trnsp_val = 100.0f;
    hue_val = 0;
    sat_val = 1.0f;
    brt_val = 0;
    con_val = 1.0f;
    srp_val = 0;
    ev_val = 0;
    blr_val = 0;

    data_source_type = 0;
    rotate_image = 0;
    // filePath only joins the names and doesn't check that the file exists: a Resource_Path of
    // "/opt/app" gives "/opt/app/no.png". Nothing is loaded here.
    _file_path = QDir(Resource_Path).filePath(QStringLiteral("no.png"));
    sign_or_fingureprint = QStringLiteral("S");

    batch_list_name = QStringLiteral("");
    batch_list_index = 0;
    batch_hdr_list_name = QStringLiteral("");
    batch_hdr_list_index = 0;
    batch_ftr_list_name = QStringLiteral("");
    batch_ftr_list_index = 0;

    _line_ori = 0;
    _line_cap_style = 0;
    cor_rad_val = 10.0f;
    alpha_val = 100.0f;
    alpha_val_stroke = 100.0f;
    // text_ctrl_font and txt_clr come from the main window (SKTGraphic's constructor).
    _shape_type = QStringLiteral("R");

    bar_image_ctrl_bounds = tw::Rect();
    _barcode_image = tw::Picture();
    linear_or_2d = 0;
    barcode_font_index = 0;
    // Gets the whole settings object, so its place counts: a setting it writes replaces a value
    // assigned above, but would be overwritten by an assignment below.
    Take_QR_Edition_Symbology(*this);
    linear_font_val = QStringLiteral("0123");
    two_d_font_val = QStringLiteral("0123");
    header_val = QStringLiteral("HEADER");
    footer_val = QStringLiteral("FOOTER");
    show_hide_hdr = 0;
    show_hide_ftr = 0;
    show_hide_val = 0;
    show_val_on_top = 0;
    align_hdr_index = 1;
    align_ftr_index = 1;
    linear_height_val = 6.0f;
    linear_width_val = 20.0f;
    qr_size_val = ONLY_QR_MODE ? 100 : 60;
    qr_version_index = 0;
    qr_ec_index = 0;
    pdf_hgt_val = 20;
    pdf_wdt_val = 100;
    pdf_ec_val = 2;
    dm_module_val = 2;
    dm_format_index = 0;
    dm_encoding_index = 0;
    hdr_margin_val = 1.0f;
    ftr_margin_val = 1.0f;
    val_margin_val = 1.0f;
    TB_marging_val = 1.0f;
    LR_margin_val = 1.0f;
    const tw::Font barcodeFont{Text_Ctrl_Font, 10};
    value_font_val = barcodeFont;
    header_font_val = barcodeFont;
    footer_font_val = barcodeFont;
    barcode_hdr_clr_val = black;
    barcode_ftr_clr_val = black;
    barcode_val_clr_val = black;
    barcode_back_clr_val = white;
    barcode_clr_val = black;
    dpi_val_index = 0;
    dpi_custom_val = QStringLiteral("0");
    USE_QR_LOGO = false;
    USE_QR_LOGO_PATH = QStringLiteral("");
    barcode_unit_val = 1;

    ctrl_is_locked = false;
    text_alignmnet = 2;
    text_alignmnet_Vert = 2;
    text_transfrom_case = 0;
    text_kerning = 0;
    print_object = 0;
    control_ID = QStringLiteral("");
    excel_binding = false;
    excel_col_indx = 0;
    Text_Value = QStringLiteral("Text here");
    ctrl_is_visible = true;
    double_star_type = 1;
    polygon_type = 1;
    Drawing_Shadow = false;
    Shadow_Color = tw::Color::rgb(0, 0, 1);
    Shadow_offset_X = 5.0f;
    Shadow_offset_Y = 5.0f;
    Shadow_blur = 0;
    Shadow_transparency = 50.0f;
    text_rotation = 0;

    // Both pictures are emptied together, so that none made with the earlier adjustments outlasts
    // their reset above.
    _contents = tw::Picture();
    _contents_with_settings = tw::Picture();
    // These strings are null, not just empty like control_ID: isNull() tells the two apart, while
    // isEmpty() is true for both.
    AQR_Category = QString();
    AQR_Final_Value = QString();
    AQR_Display_value = QString();
    AQR_cat_Image = tw::Picture();
}
