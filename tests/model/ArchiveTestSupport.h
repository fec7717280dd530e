/*
 * Builds fully configured graphics, archives them and compares two graphics setting by setting. A
 * test would typically take a graphic from richly(), turn it into bytes with archiveOf(), and
 * either look at the raw keys with storedValues() or restore a second graphic and pass both to
 * expectSameSettings(). setEverySetting() and expectSameSettings() have to be kept in step: a
 * setting given a value but not compared can be lost unnoticed, and one compared but left at its
 * default matches even when it was never stored.
 */
#pragma once
// Shared by the archive, copy and pasteboard tests: objects of every kind with every setting
// away from its default, the values an archive stores, and a field-by-field comparison.
#include "ObjectSamples.h"
#include "model/SKTGraphicKinds.h"
#include "model/SKTLine.h"
#include "model/Shape_Control.h"

namespace archive_test {

using namespace objects_test;

// A kind added to the program has to be added here too, or tests that loop over this list will
// pass it by.
inline const GraphicKind kSixKinds[] = {GraphicKind::Line,  GraphicKind::Text,      GraphicKind::Shape,
                                        GraphicKind::Image, GraphicKind::Signature, GraphicKind::Barcode};

// A raster picture of vertical colour bands, one point per pixel.
inline tw::Picture bandsPicture(int wide, int high, std::initializer_list<QColor> colours) {
    // The size in points repeats the pixel counts, so a 70 by 30 image measures 70 by 30 points.
    return tw::Picture::fromImage(bands(wide, high, colours), tw::Size{double(wide), double(high)});
}

// Every setting of every kind away from the defaults of a new graphic (and from zero).
inline void setEverySetting(SKTGraphic& g) {
    g.setBounds(tw::Rect(12.5, 7.25, 80, 40));
    // The value depends on the kind: false for text and barcodes, true for the other four. The
    // stroke below is off for images alone.
    g.setDrawingFill(g.kind() != GraphicKind::Text && g.kind() != GraphicKind::Barcode);
    g.setFillColor(tw::Color::rgb(0.9, 0.8, 0.1, 0.5));
    g.setDrawingStroke(g.kind() != GraphicKind::Image);
    g.setStrokeColor(tw::Color::rgb(0.1, 0.2, 0.7));
    g.setStrokeWidth(2.5);
    g.setFlippedHorizontally(true);
    g.setFlippedVertically(true);
    g._stroke_border_type = QStringLiteral("DD");
    g._fill_type = QStringLiteral("H");
    g._fill_Grad_clr1 = tw::Color::rgb(1, 0, 0);
    g._fill_Grad_clr2 = tw::Color::rgb(0, 1, 0);
    g._fill_grad_angle = 45;
    g._fill_htch_clr = tw::Color::rgb(0.5, 0.5, 1);
    g._fill_hatch_type = QStringLiteral("Cross");
    g.invert_clr = g.gray_Scale = g.Sepia = true;
    g.img_trnsp_val = 60;
    // Every literal with an f suffix in this function is a sum of powers of two, such as 0.125 =
    // 1/8. Binary holds these exactly, so going from float to double and back cannot change them,
    // and the comparison can ask for exact equality. Keep to such values when adding a float
    // setting.
    g.hue_val = 0.25f;
    g.sat_val = 1.5f;
    g.brt_val = 0.125f;
    g.con_val = 1.25f;
    g.srp_val = 0.5f;
    g.ev_val = 0.75f;
    g.blr_val = 2;
    g.data_source_type = 1;
    g.rotate_image = 12.5f;
    g._file_path = QStringLiteral("/nowhere/picture.png");
    g.sign_or_fingureprint = QStringLiteral("F");
    // The three lists get different names and the indexes 3, 4 and 5, so a value, header or footer
    // stored under another's key shows up as a difference.
    g.batch_list_name = QStringLiteral("Names");
    g.batch_list_index = 3;
    g.batch_hdr_list_name = QStringLiteral("Heads");
    g.batch_hdr_list_index = 4;
    g.batch_ftr_list_name = QStringLiteral("Feet");
    g.batch_ftr_list_index = 5;
    g._line_ori = 2;
    g._line_cap_style = 1;
    g.cor_rad_val = 6;
    g.alpha_val = 0.75f;
    g.alpha_val_stroke = 0.5f;
    g.text_ctrl_font = tw::Font{QStringLiteral("Liberation Serif"), 21};
    g.txt_clr = tw::Color::rgb(0.3, 0.1, 0.2);
    g._shape_type = QStringLiteral("DS");
    // The same 70 by 30 as the barcode image set on the next line.
    g.bar_image_ctrl_bounds = tw::Rect(5, 6, 70, 30);
    g._barcode_image = bandsPicture(70, 30, {Qt::black, Qt::white, Qt::black});
    g.linear_or_2d = 1;
    g.barcode_font_index = 16;
    g.linear_font_val = QStringLiteral("4006381333931");
    g.two_d_font_val = QStringLiteral("https://example.org/q");
    g.header_val = QStringLiteral("Head");
    g.footer_val = QStringLiteral("Foot");
    g.show_hide_hdr = g.show_hide_ftr = g.show_hide_val = g.show_val_on_top = 1;
    g.align_hdr_index = 2;
    g.align_ftr_index = 0;
    g.linear_height_val = 7.5f;
    g.linear_width_val = 13;
    g.qr_size_val = 88;
    g.qr_version_index = 4;
    g.qr_ec_index = 3;
    g.pdf_hgt_val = 33;
    g.pdf_wdt_val = 144;
    g.pdf_ec_val = 5;
    g.dm_module_val = 4;
    g.dm_format_index = 7;
    g.dm_encoding_index = 2;
    // Five neighbouring margins, five different values from 2.5 to 6.5: if two were swapped in the
    // archive, both comparisons would fail. The fonts below follow the same rule with sizes 9, 11
    // and 13.
    g.hdr_margin_val = 2.5f;
    g.ftr_margin_val = 3.5f;
    g.val_margin_val = 4.5f;
    g.TB_marging_val = 5.5f;
    g.LR_margin_val = 6.5f;
    g.value_font_val = tw::Font{QStringLiteral("Liberation Mono"), 9};
    g.header_font_val = tw::Font{QStringLiteral("Liberation Sans"), 11};
    g.footer_font_val = tw::Font{QStringLiteral("Liberation Serif"), 13};
    // Header, footer and value colours each have 0.1 in a different channel, which tells them
    // apart if they are mixed up.
    g.barcode_hdr_clr_val = tw::Color::rgb(0.1, 0, 0);
    g.barcode_ftr_clr_val = tw::Color::rgb(0, 0.1, 0);
    g.barcode_val_clr_val = tw::Color::rgb(0, 0, 0.1);
    g.barcode_back_clr_val = tw::Color::rgb(0.95, 0.95, 0.9);
    g.barcode_clr_val = tw::Color::rgb(0.2, 0, 0.2);
    g.dpi_val_index = 3;
    g.dpi_custom_val = QStringLiteral("450");
    g.USE_QR_LOGO = true;
    g.USE_QR_LOGO_PATH = QStringLiteral("/logos/a.png");
    g.barcode_unit_val = 2;
    g.ctrl_is_locked = true;
    g.text_alignmnet = 1;
    g.text_alignmnet_Vert = 0;
    g.text_transfrom_case = 3;
    g.text_kerning = 1.5f;
    g.print_object = 1;
    g.control_ID = QStringLiteral("CTRL_9");
    g.excel_binding = true;
    g.excel_col_indx = 6;
    g.Text_Value = QStringLiteral("Stored value");
    g.ctrl_is_visible = true;
    g.double_star_type = 3;
    g.polygon_type = 4;
    g.Drawing_Shadow = true;
    g.Shadow_Color = tw::Color::rgb(0.4, 0.4, 0.4, 0.8);
    // Negative, while the vertical offset is positive, so a lost sign or a swap of the two is
    // noticed.
    g.Shadow_offset_X = -2;
    g.Shadow_offset_Y = 3;
    g.Shadow_blur = 1.5f;
    g.Shadow_transparency = 0.25f;
    g.text_rotation = 30;
    g._contents = bandsPicture(40, 20, {Qt::red, Qt::blue});
    g._contents_with_settings = g._contents;
    g.AQR_Category = QStringLiteral("WiFi");
    // The encoded text and the text shown for it differ on purpose, so one cannot pass for the
    // other.
    g.AQR_Final_Value = QStringLiteral("WIFI:S:home;;");
    g.AQR_Display_value = QStringLiteral("home");
    g.AQR_cat_Image = bandsPicture(8, 8, {Qt::darkCyan});
    // The text storage gets its own string, size 15 and colour, unlike Text_Value, the size 21 of
    // text_ctrl_font and txt_clr above. A storage rebuilt from those fields instead of being
    // restored would therefore not compare equal.
    g.Text_contents().setAttributedString(QStringLiteral("Attributed"),
                                          TextAttributes{tw::Font{QStringLiteral("Liberation Sans"), 15},
                                                         tw::Color::rgb(0, 0.5, 0), TextAlignmentRight, 0.5});
    // These two fields exist on lines alone. They get opposite values, so exchanging them would be
    // seen.
    if (auto* line = dynamic_cast<SKTLine*>(&g)) {
        line->_pointsRight = true;
        line->_pointsDown = false;
    }
}

// The caller owns the new graphic.
inline std::unique_ptr<SKTGraphic> richly(GraphicKind kind) {
    auto g = New_Graphic_Of_Kind(kind);
    setEverySetting(*g);
    return g;
}

inline QByteArray archiveOf(const SKTGraphic& g) {
    // The archiver is given the graphic's class name, and the graphic then writes its own settings
    // into it; the bytes are taken once that is done.
    tw::KeyedArchiver coder(g.className());
    g.encodeWithCoder(coder);
    return coder.archivedData();
}

// The values an archive stores, by key.
inline tw::PlistDict storedValues(const QByteArray& archive) {
    tw::PlistDict values;
    const auto coder = tw::KeyedUnarchiver::fromData(archive);
    // An archive that cannot be read gives an empty map, not a test failure, so a caller has to
    // check for the keys it expects.
    if (coder)
        for (const QString& key : coder->keys())
            values.insert(key, coder->value(key));
    return values;
}

inline bool samePicture(const tw::Picture& a, const tw::Picture& b) {
    // The cheap checks come first and the PNG encoding runs only when they agree. Comparing the
    // encoded bytes makes pictures equal by content, even if they are separate objects.
    return a.isNull() == b.isNull() && a.size() == b.size() && a.toPNG() == b.toPNG();
}

// Every setting of the two graphics, field by field.
inline void expectSameSettings(const SKTGraphic& a, const SKTGraphic& b) {
// The argument is pasted after "a." and "b.", so the macro takes fields and calls such as kind()
// alike, and its text names the setting in the failure message. EXPECT lets the run go on, so one
// run reports every setting that differs.
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
#define SAME_PICTURE(field) EXPECT_TRUE(samePicture(a.field, b.field)) << #field
    SAME(kind());
    SAME(bounds());
    SAME(drawingFillSetting());
    SAME(fillColor());
    SAME(drawingStrokeSetting());
    SAME(strokeColor());
    SAME(strokeWidth());
    SAME(isFlippedHorizontally());
    SAME(isFlippedVertically());
    SAME(_stroke_border_type);
    SAME(_fill_type);
    SAME(_fill_Grad_clr1);
    SAME(_fill_Grad_clr2);
    SAME(_fill_grad_angle);
    SAME(_fill_htch_clr);
    SAME(_fill_hatch_type);
    SAME(invert_clr);
    SAME(gray_Scale);
    SAME(Sepia);
    SAME(img_trnsp_val);
    SAME(hue_val);
    SAME(sat_val);
    SAME(brt_val);
    SAME(con_val);
    SAME(srp_val);
    SAME(ev_val);
    SAME(blr_val);
    SAME(data_source_type);
    SAME(rotate_image);
    SAME(_file_path);
    SAME(sign_or_fingureprint);
    SAME(batch_list_name);
    SAME(batch_list_index);
    SAME(batch_hdr_list_name);
    SAME(batch_hdr_list_index);
    SAME(batch_ftr_list_name);
    SAME(batch_ftr_list_index);
    SAME(_line_ori);
    SAME(_line_cap_style);
    SAME(cor_rad_val);
    SAME(alpha_val);
    SAME(alpha_val_stroke);
    SAME(text_ctrl_font);
    SAME(txt_clr);
    SAME(_shape_type);
    SAME(bar_image_ctrl_bounds);
    SAME_PICTURE(_barcode_image);
    SAME(linear_or_2d);
    SAME(barcode_font_index);
    SAME(linear_font_val);
    SAME(two_d_font_val);
    SAME(header_val);
    SAME(footer_val);
    SAME(show_hide_hdr);
    SAME(show_hide_ftr);
    SAME(show_hide_val);
    SAME(show_val_on_top);
    SAME(align_hdr_index);
    SAME(align_ftr_index);
    SAME(linear_height_val);
    SAME(linear_width_val);
    SAME(qr_size_val);
    SAME(qr_version_index);
    SAME(qr_ec_index);
    SAME(pdf_hgt_val);
    SAME(pdf_wdt_val);
    SAME(pdf_ec_val);
    SAME(dm_module_val);
    SAME(dm_format_index);
    SAME(dm_encoding_index);
    SAME(hdr_margin_val);
    SAME(ftr_margin_val);
    SAME(val_margin_val);
    SAME(TB_marging_val);
    SAME(LR_margin_val);
    SAME(value_font_val);
    SAME(header_font_val);
    SAME(footer_font_val);
    SAME(barcode_hdr_clr_val);
    SAME(barcode_ftr_clr_val);
    SAME(barcode_val_clr_val);
    SAME(barcode_back_clr_val);
    SAME(barcode_clr_val);
    SAME(dpi_val_index);
    SAME(dpi_custom_val);
    SAME(USE_QR_LOGO);
    SAME(USE_QR_LOGO_PATH);
    SAME(barcode_unit_val);
    SAME(ctrl_is_locked);
    SAME(text_alignmnet);
    SAME(text_alignmnet_Vert);
    SAME(text_transfrom_case);
    SAME(text_kerning);
    SAME(print_object);
    SAME(control_ID);
    SAME(excel_binding);
    SAME(excel_col_indx);
    SAME(Text_Value);
    SAME(ctrl_is_visible);
    SAME(double_star_type);
    SAME(polygon_type);
    SAME(Drawing_Shadow);
    SAME(Shadow_Color);
    SAME(Shadow_offset_X);
    SAME(Shadow_offset_Y);
    SAME(Shadow_blur);
    SAME(Shadow_transparency);
    SAME(text_rotation);
    SAME_PICTURE(_contents);
    SAME_PICTURE(_contents_with_settings);
    SAME(AQR_Category);
    SAME(AQR_Final_Value);
    SAME(AQR_Display_value);
    SAME_PICTURE(AQR_cat_Image);
#undef SAME
#undef SAME_PICTURE
    // Both graphics must agree on having a text storage before either pointer is followed. On a
    // mismatch ASSERT_EQ leaves this function, though not the test that called it, and the line
    // comparison below is then skipped.
    ASSERT_EQ(a.textStorageIfMade() != nullptr, b.textStorageIfMade() != nullptr);
    if (a.textStorageIfMade()) {
        EXPECT_EQ(*a.textStorageIfMade(), *b.textStorageIfMade());
    }
    const auto* lineA = dynamic_cast<const SKTLine*>(&a);
    const auto* lineB = dynamic_cast<const SKTLine*>(&b);
    // Guards the dereferences below: after this check, a non-null lineA means that lineB is a line
    // as well.
    ASSERT_EQ(lineA != nullptr, lineB != nullptr);
    if (lineA) {
        EXPECT_EQ(lineA->_pointsRight, lineB->_pointsRight);
        EXPECT_EQ(lineA->_pointsDown, lineB->_pointsDown);
    }
}

} // namespace archive_test
