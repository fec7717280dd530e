#pragma once
// The settings every label object carries. One set serves all six kinds: each kind reads
// and writes its own part, and the rest keeps its defaults. The panels, the design files
// and the archive read and write these fields directly; the settings that observers watch
// (bounds, fill, outline, flips, text) live in SKTGraphic behind setters instead.
//
// A value-initialised set is all zero, empty and off, as an unarchived graphic starts;
// applyDefaults gives the values of a new graphic.
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <QString>

struct SKTGraphicSettings {
    // Outline style: "S" solid, "DA", "DO", "DD", "DDD" dashes.
    QString _stroke_border_type;
    // Fill style: "S" plain, "G" gradient, "H" hatch.
    QString _fill_type;
    tw::Color _fill_Grad_clr1;
    tw::Color _fill_Grad_clr2;
    double _fill_grad_angle = 0; // degrees
    tw::Color _fill_htch_clr;    // behind the hatch pattern
    QString _fill_hatch_type;    // name of the hatch pattern picture

    // Picture filters.
    bool invert_clr = false;
    bool gray_Scale = false;
    bool Sepia = false;
    float img_trnsp_val = 0;
    float hue_val = 0;
    float sat_val = 0;
    float brt_val = 0;
    float con_val = 0;
    float srp_val = 0;
    float ev_val = 0;
    float blr_val = 0;

    // Where the value comes from: 0 fixed, 1 series, 2 spreadsheet column.
    int data_source_type = 0;
    float rotate_image = 0;
    QString _file_path;           // picture or signature file
    QString sign_or_fingureprint; // "S" signature, "F" fingerprint

    // Series bound to the value, the header and the footer; index -1 means none.
    QString batch_list_name;
    int batch_list_index = 0;
    QString batch_hdr_list_name;
    int batch_hdr_list_index = 0;
    QString batch_ftr_list_name;
    int batch_ftr_list_index = 0;

    int _line_ori = 0;
    int _line_cap_style = 0;
    float cor_rad_val = 0;
    // Opacities from 0 to 1; anything above 1 draws opaque (new objects carry 100).
    float alpha_val = 0;
    float alpha_val_stroke = 0;
    tw::Font text_ctrl_font;
    tw::Color txt_clr;
    QString _shape_type; // "R", "C", "RR", "T", "D", "S", "DS", "P"

    // Barcode settings.
    tw::Rect bar_image_ctrl_bounds; // where the barcode picture was last laid out
    tw::Picture _barcode_image;
    int linear_or_2d = 0; // 0 linear, 1 two-dimensional
    int barcode_font_index = 0;
    QString linear_font_val;
    QString two_d_font_val;
    QString header_val;
    QString footer_val;
    int show_hide_hdr = 0;
    int show_hide_ftr = 0;
    int show_hide_val = 0;
    int show_val_on_top = 0;
    int align_hdr_index = 0;
    int align_ftr_index = 0;
    float linear_height_val = 0;
    float linear_width_val = 0;
    int qr_size_val = 0;
    int qr_version_index = 0;
    int qr_ec_index = 0;
    int pdf_hgt_val = 0;
    int pdf_wdt_val = 0;
    int pdf_ec_val = 0;
    int dm_module_val = 0;
    int dm_format_index = 0;
    int dm_encoding_index = 0;
    float hdr_margin_val = 0;
    float ftr_margin_val = 0;
    float val_margin_val = 0;
    float TB_marging_val = 0;
    float LR_margin_val = 0;
    tw::Font value_font_val;
    tw::Font header_font_val;
    tw::Font footer_font_val;
    tw::Color barcode_hdr_clr_val;
    tw::Color barcode_ftr_clr_val;
    tw::Color barcode_val_clr_val;
    tw::Color barcode_back_clr_val;
    tw::Color barcode_clr_val;
    int dpi_val_index = 0;
    QString dpi_custom_val;
    bool USE_QR_LOGO = false;
    QString USE_QR_LOGO_PATH;
    int barcode_unit_val = 0;

    // Locked objects are not moved, resized or changed by the panels.
    bool ctrl_is_locked = false;
    int text_alignmnet = 0;      // 0 left, 1 right, 2 centre, 3 justified, 4 natural
    int text_alignmnet_Vert = 0; // 0 top, 1 bottom, 2 middle
    int text_transfrom_case = 0; // 0 none, 1 upper, 2 lower, 3 capitalised words
    float text_kerning = 0;
    // 0: printed, and takes bound values in batches; anything else: skipped.
    int print_object = 0;
    QString control_ID;
    bool excel_binding = false;
    int excel_col_indx = 0; // bound spreadsheet column; -1 none
    QString Text_Value;
    bool ctrl_is_visible = false;
    int double_star_type = 0;
    int polygon_type = 0;
    bool Drawing_Shadow = false;
    tw::Color Shadow_Color;
    float Shadow_offset_X = 0;
    float Shadow_offset_Y = 0;
    float Shadow_blur = 0;
    float Shadow_transparency = 0;
    int text_rotation = 0; // degrees, text and shape

    tw::Picture _contents;               // picture as loaded from its file
    tw::Picture _contents_with_settings; // the same with its filter settings applied

    // Composed QR content; null until the QR content editor fills them.
    QString AQR_Category;
    QString AQR_Final_Value;
    QString AQR_Display_value;
    tw::Picture AQR_cat_Image;

    // The values of a new graphic, for every field above. Reads the globals that name
    // the resource folder, the default text font and the QR-only edition.
    void applyDefaults();
};
