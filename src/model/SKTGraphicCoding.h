/*
 * Ties each archive key to the field it stores, and picks the keys by the kind of the graphic. A
 * walk starts with the fields common to all kinds, goes on to the data binding for text, images
 * and barcodes, and ends with the group of the one kind. What happens at a key is up to the
 * visitor: it may write the field, fill it, or only use the key to test a stored value. The kind
 * itself is not among the keys, so the object passed in must already be of the right kind.
 */
#pragma once
// The keys of a graphic's keyed archive, group by group, in the order they are written and
// read. The writer, the reader and the check of archives from elsewhere all walk this one
// list, so they cannot disagree. `G` is SKTGraphic or const SKTGraphic; the visitor is
// called once per key with the key and the field:
//   boolean(key, bool&)      int32(key, int&)        real(key, float&)
//   narrowed(key, double&)   a double stored as a 32-bit float
//   rect(key, Rect&)         string(key, QString&)   color(key, Color&)
//   font(key, Font&)         picture(key, Picture&)  text(key, unique_ptr<TextStorage>&)
#include "model/SKTGraphic.h"
#include "model/SKTLine.h"

#include <type_traits>

struct SKTGraphicCoding {
    // G is deduced from the argument: encoding and checking pass a const graphic and get const
    // fields, decoding passes a mutable one and gets fields it can assign to. A visitor needs a
    // method for each field type used in the groups it may meet, since all groups are compiled for
    // it whatever the kind at run time.
    template <class G, class V> static void visit(G& g, V& v) {
        common(g, v);
        const GraphicKind kind = g.kind();
        // These kinds share one binding group, placed before their own. Lines, shapes and
        // signatures have no binding keys, so such fields set on them are not kept by an archive.
        if (kind == GraphicKind::Text || kind == GraphicKind::Image || kind == GraphicKind::Barcode)
            binding(g, v);
        // There is no default case, so a compiler that warns about unhandled enum values can point
        // here when a kind is added. A kind without a case would store the common keys alone.
        switch (kind) {
        case GraphicKind::Line:
            line(g, v);
            break;
        case GraphicKind::Text:
            text(g, v);
            break;
        case GraphicKind::Shape:
            shape(g, v);
            break;
        case GraphicKind::Image:
            image(g, v);
            break;
        case GraphicKind::Barcode:
            barcode(g, v);
            break;
        case GraphicKind::Signature:
            signature(g, v);
            break;
        // The base kind has no group of its own; its archive holds the common keys only.
        case GraphicKind::Graphic:
            break;
        }
    }

  private:
    // The key texts are the stored format. A field may be renamed, but its key must keep its exact
    // spelling, or existing archives would read as if the key were missing. A new key is harmless
    // to old archives as long as the starting value of its field is a sensible meaning for "not
    // recorded".
    template <class G, class V> static void common(G& g, V& v) {
        v.rect(QStringLiteral("_bounds"), g._bounds);
        v.boolean(QStringLiteral("ctrl_is_locked"), g.ctrl_is_locked);
        v.boolean(QStringLiteral("_isDrawingFill"), g._isDrawingFill);
        v.color(QStringLiteral("_fillColor"), g._fillColor);
        v.boolean(QStringLiteral("_isDrawingStroke"), g._isDrawingStroke);
        v.color(QStringLiteral("_strokeColor"), g._strokeColor);
        // The field is a double but is stored as a 32-bit float, so a round trip may change it
        // slightly: 0.1 comes back as about 0.1000000015, while 0.5 comes back exactly. Do not
        // compare a reloaded width with the original for equality.
        v.narrowed(QStringLiteral("_strokeWidth"), g._strokeWidth);
        v.string(QStringLiteral("_stroke_border_type"), g._stroke_border_type);
        v.string(QStringLiteral("_fill_type"), g._fill_type);
        v.color(QStringLiteral("_fill_Grad_clr1"), g._fill_Grad_clr1);
        v.color(QStringLiteral("_fill_Grad_clr2"), g._fill_Grad_clr2);
        // Narrowed like the stroke width. The two opacities below are floats already and go
        // through real without loss.
        v.narrowed(QStringLiteral("_fill_grad_angle"), g._fill_grad_angle);
        v.color(QStringLiteral("_fill_htch_clr"), g._fill_htch_clr);
        v.string(QStringLiteral("_fill_hatch_type"), g._fill_hatch_type);
        v.real(QStringLiteral("alpha_val"), g.alpha_val);
        v.real(QStringLiteral("alpha_val_stroke"), g.alpha_val_stroke);
        v.int32(QStringLiteral("print_object"), g.print_object);
        v.string(QStringLiteral("control_ID"), g.control_ID);
        v.boolean(QStringLiteral("ctrl_is_visible"), g.ctrl_is_visible);
    }

    // The indices travel as plain 32-bit integers next to the list names. No list is consulted
    // during the walk, so whether an index fits its list is a matter for the code that uses it.
    template <class G, class V> static void binding(G& g, V& v) {
        v.int32(QStringLiteral("data_source_type"), g.data_source_type);
        v.string(QStringLiteral("batch_list_name"), g.batch_list_name);
        v.int32(QStringLiteral("batch_list_index"), g.batch_list_index);
        v.boolean(QStringLiteral("excel_binding"), g.excel_binding);
        v.int32(QStringLiteral("excel_col_indx"), g.excel_col_indx);
        v.string(QStringLiteral("batch_hdr_list_name"), g.batch_hdr_list_name);
        v.int32(QStringLiteral("batch_hdr_list_index"), g.batch_hdr_list_index);
        v.string(QStringLiteral("batch_ftr_list_name"), g.batch_ftr_list_name);
        v.int32(QStringLiteral("batch_ftr_list_index"), g.batch_ftr_list_index);
    }

    template <class G, class V> static void line(G& g, V& v) {
        v.int32(QStringLiteral("_line_ori"), g._line_ori);
        v.int32(QStringLiteral("_line_cap_style"), g._line_cap_style);
        // The end flags are the line's own; only a real line object has them.
        using Line = std::conditional_t<std::is_const_v<G>, const SKTLine, SKTLine>;
        // The cast must carry the constness of G, because dynamic_cast cannot remove it. If the
        // object reports the line kind without being an SKTLine, the cast gives null and both
        // flags are skipped, in writing and reading alike.
        if (auto* line = dynamic_cast<Line*>(&g)) {
            v.boolean(QStringLiteral("_pointsRight"), line->_pointsRight);
            v.boolean(QStringLiteral("_pointsDown"), line->_pointsDown);
        }
    }

    template <class G, class V> static void text(G& g, V& v) {
        v.font(QStringLiteral("text_ctrl_font"), g.text_ctrl_font);
        v.color(QStringLiteral("txt_clr"), g.txt_clr);
        // The one nested object in the list. It may be null, in which case its key is not written;
        // Text_Value below is a separate string with its own key and is not derived from it here.
        v.text(QStringLiteral("_Text_contents"), g._Text_contents);
        v.int32(QStringLiteral("text_alignmnet_Vert"), g.text_alignmnet_Vert);
        v.int32(QStringLiteral("text_alignmnet"), g.text_alignmnet);
        v.int32(QStringLiteral("text_transfrom_case"), g.text_transfrom_case);
        v.real(QStringLiteral("text_kerning"), g.text_kerning);
        v.string(QStringLiteral("Text_Value"), g.Text_Value);
        // The shadow settings are visited whether or not the shadow is drawn, so switching it off
        // does not lose its colour, offsets and blur in a round trip.
        v.boolean(QStringLiteral("Drawing_Shadow"), g.Drawing_Shadow);
        v.color(QStringLiteral("Shadow_Color"), g.Shadow_Color);
        v.real(QStringLiteral("Shadow_offset_X"), g.Shadow_offset_X);
        v.real(QStringLiteral("Shadow_offset_Y"), g.Shadow_offset_Y);
        v.real(QStringLiteral("Shadow_blur"), g.Shadow_blur);
        v.real(QStringLiteral("Shadow_transparency"), g.Shadow_transparency);
        // The shape group uses this same key and field. That causes no clash, because the switch
        // runs only one kind's group for a graphic.
        v.int32(QStringLiteral("text_rotation"), g.text_rotation);
    }

    // The settings are visited whatever _shape_type holds, so those that do not apply to the
    // current shape are kept too.
    template <class G, class V> static void shape(G& g, V& v) {
        v.string(QStringLiteral("_shape_type"), g._shape_type);
        v.real(QStringLiteral("cor_rad_val"), g.cor_rad_val);
        v.int32(QStringLiteral("double_star_type"), g.double_star_type);
        v.int32(QStringLiteral("polygon_type"), g.polygon_type);
        v.int32(QStringLiteral("text_rotation"), g.text_rotation);
    }

    template <class G, class V> static void image(G& g, V& v) {
        v.boolean(QStringLiteral("_isFlippedHorizontally"), g._isFlippedHorizontally);
        v.boolean(QStringLiteral("_isFlippedVertically"), g._isFlippedVertically);
        v.boolean(QStringLiteral("invert_clr"), g.invert_clr);
        v.boolean(QStringLiteral("gray_Scale"), g.gray_Scale);
        v.boolean(QStringLiteral("Sepia"), g.Sepia);
        // These adjustments must be read before the filtered picture can be rebuilt, which is why
        // initWithCoder does that only after the whole walk.
        v.real(QStringLiteral("img_trnsp_val"), g.img_trnsp_val);
        v.real(QStringLiteral("hue_val"), g.hue_val);
        v.real(QStringLiteral("sat_val"), g.sat_val);
        v.real(QStringLiteral("brt_val"), g.brt_val);
        v.real(QStringLiteral("con_val"), g.con_val);
        v.real(QStringLiteral("srp_val"), g.srp_val);
        v.real(QStringLiteral("ev_val"), g.ev_val);
        v.real(QStringLiteral("blr_val"), g.blr_val);
        v.real(QStringLiteral("rotate_image"), g.rotate_image);
        // The path is stored as text beside the picture's own data, so the walk restores the
        // picture from the archive and does not open the file.
        v.string(QStringLiteral("_file_path"), g._file_path);
        v.string(QStringLiteral("Text_Value"), g.Text_Value);
        v.picture(QStringLiteral("_contents"), g._contents);
        // Stored as well, though initWithCoder replaces it with a freshly filtered picture. It
        // still counts in the check: two pictures of 10 million pixels each make 20 million for
        // the one image.
        v.picture(QStringLiteral("_contents_with_settings"), g._contents_with_settings);
    }

    template <class G, class V> static void barcode(G& g, V& v) {
        // The rendered barcode is stored along with the settings that follow, and loading restores
        // it as it was; initWithCoder rebuilds a picture only for images.
        v.picture(QStringLiteral("_barcode_image"), g._barcode_image);
        // No later key depends on this value: the linear, QR, PDF and DM settings are all visited,
        // so the ones not in use survive a round trip as well.
        v.int32(QStringLiteral("linear_or_2d"), g.linear_or_2d);
        v.int32(QStringLiteral("barcode_font_index"), g.barcode_font_index);
        v.string(QStringLiteral("linear_font_val"), g.linear_font_val);
        v.string(QStringLiteral("two_d_font_val"), g.two_d_font_val);
        v.string(QStringLiteral("header_val"), g.header_val);
        v.string(QStringLiteral("footer_val"), g.footer_val);
        v.int32(QStringLiteral("show_hide_hdr"), g.show_hide_hdr);
        v.int32(QStringLiteral("show_hide_ftr"), g.show_hide_ftr);
        v.int32(QStringLiteral("show_hide_val"), g.show_hide_val);
        v.int32(QStringLiteral("show_val_on_top"), g.show_val_on_top);
        v.int32(QStringLiteral("align_hdr_index"), g.align_hdr_index);
        v.int32(QStringLiteral("align_ftr_index"), g.align_ftr_index);
        // Real and integer sizes are mixed in this group. The visitor method must match the
        // field's type, and changing one also changes the stored type that the check accepts.
        v.real(QStringLiteral("linear_height_val"), g.linear_height_val);
        v.real(QStringLiteral("linear_width_val"), g.linear_width_val);
        v.int32(QStringLiteral("qr_size_val"), g.qr_size_val);
        v.int32(QStringLiteral("qr_version_index"), g.qr_version_index);
        v.int32(QStringLiteral("qr_ec_index"), g.qr_ec_index);
        v.int32(QStringLiteral("pdf_hgt_val"), g.pdf_hgt_val);
        v.int32(QStringLiteral("pdf_wdt_val"), g.pdf_wdt_val);
        v.int32(QStringLiteral("pdf_ec_val"), g.pdf_ec_val);
        v.int32(QStringLiteral("dm_module_val"), g.dm_module_val);
        v.int32(QStringLiteral("dm_format_index"), g.dm_format_index);
        v.int32(QStringLiteral("dm_encoding_index"), g.dm_encoding_index);
        v.real(QStringLiteral("hdr_margin_val"), g.hdr_margin_val);
        v.real(QStringLiteral("ftr_margin_val"), g.ftr_margin_val);
        v.real(QStringLiteral("val_margin_val"), g.val_margin_val);
        v.real(QStringLiteral("TB_marging_val"), g.TB_marging_val);
        v.real(QStringLiteral("LR_margin_val"), g.LR_margin_val);
        // Three separate fonts, each tested on its own by the check, where a null font is
        // accepted.
        v.font(QStringLiteral("value_font_val"), g.value_font_val);
        v.font(QStringLiteral("header_font_val"), g.header_font_val);
        v.font(QStringLiteral("footer_font_val"), g.footer_font_val);
        v.color(QStringLiteral("barcode_hdr_clr_val"), g.barcode_hdr_clr_val);
        v.color(QStringLiteral("barcode_ftr_clr_val"), g.barcode_ftr_clr_val);
        v.color(QStringLiteral("barcode_val_clr_val"), g.barcode_val_clr_val);
        v.color(QStringLiteral("barcode_back_clr_val"), g.barcode_back_clr_val);
        v.color(QStringLiteral("barcode_clr_val"), g.barcode_clr_val);
        v.int32(QStringLiteral("dpi_val_index"), g.dpi_val_index);
        // Kept as text, so the check limits only its length and does not ask whether it reads as a
        // number.
        v.string(QStringLiteral("dpi_custom_val"), g.dpi_custom_val);
        v.int32(QStringLiteral("barcode_unit_val"), g.barcode_unit_val);
        v.boolean(QStringLiteral("USE_QR_LOGO"), g.USE_QR_LOGO);
        // Only the path of the logo is stored, not its pixels, unlike AQR_cat_Image below.
        v.string(QStringLiteral("USE_QR_LOGO_PATH"), g.USE_QR_LOGO_PATH);
        v.string(QStringLiteral("AQR_Category"), g.AQR_Category);
        v.string(QStringLiteral("AQR_Final_Value"), g.AQR_Final_Value);
        v.string(QStringLiteral("AQR_Display_value"), g.AQR_Display_value);
        // The second picture of a barcode. With _barcode_image it brings the most that one
        // accepted barcode can count to 67108864 pixels.
        v.picture(QStringLiteral("AQR_cat_Image"), g.AQR_cat_Image);
        // Where the picture was laid out: a batch record's picture is centred on it, so it
        // must survive undo, paste and the design backup. Older archives lack it and read the
        // zero rectangle, which the batch centring takes as "not recorded".
        v.rect(QStringLiteral("bar_image_ctrl_bounds"), g.bar_image_ctrl_bounds);
    }

    // Uses the same _file_path and _contents keys as the image group, but has no adjustments and
    // no filtered copy, so nothing has to be rebuilt after loading.
    template <class G, class V> static void signature(G& g, V& v) {
        v.string(QStringLiteral("sign_or_fingureprint"), g.sign_or_fingureprint);
        v.string(QStringLiteral("_file_path"), g._file_path);
        v.picture(QStringLiteral("_contents"), g._contents);
    }
};
