#include "model/Card_Property.h"

#include "model/Globals.h"
#include "model/KeyedFieldCoding.h"

// The archive's keys in their order, walked by the writer and the reader alike.
struct Card_PropertyCoding {
    template <class R, class V> static void visit(R& r, V& v) {
        v.boolean(QStringLiteral("Card_border_chk"), r.Card_border_chk_);
        v.boolean(QStringLiteral("Card_fill_chk"), r.Card_fill_chk_);
        v.int32(QStringLiteral("Card_bor_Stepper"), r.Card_bor_Stepper_);
        v.int32(QStringLiteral("Card_grad_Stepper"), r.Card_grad_Stepper_);
        v.int32(QStringLiteral("Card_Cat_index"), r.Card_Cat_index_);
        v.real(QStringLiteral("Card_alpha_Stepper"), r.Card_alpha_Stepper_);
        v.color(QStringLiteral("Card_bordr_clr"), r.Card_bordr_clr_);
        v.color(QStringLiteral("Card_fill_clr"), r.Card_fill_clr_);
        v.color(QStringLiteral("Card_fill_Grd_1_clr"), r.Card_fill_Grd_1_clr_);
        v.color(QStringLiteral("Card_fill_Grd_2_clr"), r.Card_fill_Grd_2_clr_);
        v.color(QStringLiteral("Card_hatch_bk_clr"), r.Card_hatch_bk_clr_);
        v.string(QStringLiteral("Card_border_style"), r.Card_border_style_);
        v.string(QStringLiteral("Card_fill_style"), r.Card_fill_style_);
        v.string(QStringLiteral("Card_hatch_style"), r.Card_hatch_style_);
        v.string(QStringLiteral("Card_Side"), r.Card_Side_);
        v.string(QStringLiteral("Card_Side_Name"), r.Card_Side_Name_);
        v.string(QStringLiteral("Card_Shape"), r.Card_Shape_);
        v.string(QStringLiteral("Card_Name"), r.Card_Name_);
        v.string(QStringLiteral("Card_Preset"), r.Card_Preset_);
        v.string(QStringLiteral("Card_Category"), r.Card_Category_);
        v.string(QStringLiteral("Card_Sub_Category"), r.Card_Sub_Category_);
        v.string(QStringLiteral("Card_Create_Mode"), r.Card_Create_Mode_);
        v.string(QStringLiteral("Card_BG_Image_Path"), r.Card_BG_Image_Path_);
        v.string(QStringLiteral("Card_BG_Image_Layout"), r.Card_BG_Image_Layout_);
        v.picture(QStringLiteral("Card_BG_Image"), r.Card_BG_Image_);
        v.point(QStringLiteral("Card_Location"), r.Card_Location_);
        v.size(QStringLiteral("Card_Size"), r.Card_Size_);
        v.color(QStringLiteral("Card_Content_clr"), r.Card_Content_clr_);
        v.font(QStringLiteral("Card_Content_font"), r.Card_Content_font_);
        v.boolean(QStringLiteral("Watermark_Used"), r.Watermark_Used_);
        v.int32(QStringLiteral("Watermark_Alignment"), r.Watermark_Alignment_);
        v.real(QStringLiteral("Watermark_Transp"), r.Watermark_Transp_);
        v.string(QStringLiteral("Watermark_Text"), r.Watermark_Text_);
        v.color(QStringLiteral("Watermark_Color"), r.Watermark_Color_);
        v.font(QStringLiteral("Watermark_Font"), r.Watermark_Font_);
    }
};

Card_Property::Card_Property() {
    const tw::Color black = tw::Color::black();
    const tw::Color white = tw::Color::white();
    Card_border_chk_ = false;
    Card_fill_chk_ = true;
    Card_bordr_clr_ = black;
    Card_fill_clr_ = white;
    Card_fill_Grd_1_clr_ = white;
    Card_fill_Grd_2_clr_ = white;
    Card_hatch_bk_clr_ = white;
    Card_bor_Stepper_ = 1;
    Card_grad_Stepper_ = 0;
    Card_Cat_index_ = 0;
    // Not 1.0: the readers multiply by 100 and cap the result at 100.
    Card_alpha_Stepper_ = 100.0f;
    Card_border_style_ = QStringLiteral("S");
    Card_fill_style_ = QStringLiteral("S");
    Card_hatch_style_ = QStringLiteral("");
    Card_Side_ = QStringLiteral("2");
    Card_Side_Name_ = QStringLiteral("F");
    Card_Shape_ = QStringLiteral("R");
    Card_Name_ = default_file_name;
    Card_Preset_ = QStringLiteral("Custom");
    Card_Category_ = QStringLiteral("");
    Card_Sub_Category_ = QStringLiteral("");
    Card_Create_Mode_ = QStringLiteral("W");
    Card_BG_Image_Path_ = QStringLiteral("");
    Card_BG_Image_Layout_ = QStringLiteral("Tile");
    Card_BG_Image_ = tw::Picture();
    Card_Location_ = tw::Point{};
    Card_Size_ = tw::Size{};
    Card_Content_clr_ = black;
    Card_Content_font_ = tw::Font{Text_Ctrl_Font, double(Text_Ctrl_Font_Size)};
    Watermark_Used_ = false;
    Watermark_Text_ = QStringLiteral("Watermark");
    Watermark_Color_ = black;
    Watermark_Font_ = Card_Content_font_;
    Watermark_Alignment_ = 0;
    Watermark_Transp_ = 1.0f;
}

void Card_Property::encodeWithCoder(tw::KeyedArchiver& coder) const {
    KeyedFieldWriter writer(coder);
    Card_PropertyCoding::visit(*this, writer);
}

std::optional<Card_Property> Card_Property::initWithCoder(const tw::KeyedUnarchiver& coder) {
    if (coder.className() != Card_PropertyClassName)
        return std::nullopt;
    Card_Property record{Empty{}};
    KeyedFieldReader reader(coder);
    Card_PropertyCoding::visit(record, reader);
    return record;
}

QByteArray Card_Property::archivedData() const {
    tw::KeyedArchiver coder(Card_PropertyClassName);
    encodeWithCoder(coder);
    return coder.archivedData();
}

std::optional<Card_Property> Card_Property::fromArchivedData(const QByteArray& data) {
    const auto coder = tw::KeyedUnarchiver::fromData(data);
    if (!coder)
        return std::nullopt;
    return initWithCoder(*coder);
}
