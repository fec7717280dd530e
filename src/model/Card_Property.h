#pragma once
// The record of the label page itself: the stock it was made from, its shape and size, its
// background (colour, gradient, hatch or picture), border, default content colour and font,
// and watermark. A plain value: each field has a getter of its own name and a setter
// "set" + name, neither of which checks or converts; copies carry every field.
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/KeyedArchive.h"
#include "platform/Picture.h"

#include <QString>
#include <optional>

// clang-format off
#define CARD_PROPERTY_FIELD(Type, Name)                                                 \
  public:                                                                               \
    const Type& Name() const { return Name##_; }                                        \
    void set##Name(const Type& value) { Name##_ = value; }                              \
                                                                                        \
  private:                                                                              \
    Type Name##_{};
// clang-format on

// Label shapes: "R" rectangle, "RR" rounded rectangle, "E" ellipse. Fill styles: "S" solid,
// "G" gradient, "H" hatch, "I" picture. Border styles: "S" solid, "DA", "DO", "DD", "DDD".
class Card_Property {
    friend struct Card_PropertyCoding;

    CARD_PROPERTY_FIELD(bool, Card_border_chk)
    CARD_PROPERTY_FIELD(bool, Card_fill_chk)
    CARD_PROPERTY_FIELD(tw::Color, Card_bordr_clr)
    CARD_PROPERTY_FIELD(tw::Color, Card_fill_clr)
    CARD_PROPERTY_FIELD(tw::Color, Card_fill_Grd_1_clr)
    CARD_PROPERTY_FIELD(tw::Color, Card_fill_Grd_2_clr)
    CARD_PROPERTY_FIELD(tw::Color, Card_hatch_bk_clr)
    CARD_PROPERTY_FIELD(int32_t, Card_bor_Stepper)  // border width in points
    CARD_PROPERTY_FIELD(int32_t, Card_grad_Stepper) // gradient angle in degrees
    CARD_PROPERTY_FIELD(int32_t, Card_Cat_index)    // category index
    CARD_PROPERTY_FIELD(float, Card_alpha_Stepper)  // fill opacity; readers cap it x 100 at 100
    CARD_PROPERTY_FIELD(QString, Card_border_style)
    CARD_PROPERTY_FIELD(QString, Card_fill_style)
    CARD_PROPERTY_FIELD(QString, Card_hatch_style) // name of the hatch pattern picture
    CARD_PROPERTY_FIELD(QString, Card_Side)        // side count as a decimal string
    CARD_PROPERTY_FIELD(QString, Card_Side_Name)   // "F"
    CARD_PROPERTY_FIELD(QString, Card_Shape)
    CARD_PROPERTY_FIELD(QString, Card_Name)
    CARD_PROPERTY_FIELD(QString, Card_Preset) // the label stock the label was made from
    CARD_PROPERTY_FIELD(QString, Card_Category)
    CARD_PROPERTY_FIELD(QString, Card_Sub_Category)
    CARD_PROPERTY_FIELD(QString, Card_Create_Mode) // "W"
    CARD_PROPERTY_FIELD(QString, Card_BG_Image_Path)
    CARD_PROPERTY_FIELD(QString, Card_BG_Image_Layout) // "Tile" repeats the picture; else drawn once
    CARD_PROPERTY_FIELD(tw::Picture, Card_BG_Image)
    CARD_PROPERTY_FIELD(tw::Point, Card_Location)
    CARD_PROPERTY_FIELD(tw::Size, Card_Size)
    CARD_PROPERTY_FIELD(tw::Color, Card_Content_clr)
    CARD_PROPERTY_FIELD(tw::Font, Card_Content_font)
    CARD_PROPERTY_FIELD(bool, Watermark_Used)
    CARD_PROPERTY_FIELD(QString, Watermark_Text)
    CARD_PROPERTY_FIELD(tw::Color, Watermark_Color)
    CARD_PROPERTY_FIELD(tw::Font, Watermark_Font)
    CARD_PROPERTY_FIELD(int32_t, Watermark_Alignment) // 0, 1 or 2
    CARD_PROPERTY_FIELD(float, Watermark_Transp)      // opacity of the watermark colour, 0 to 1

  public:
    // A new record with the defaults of a new label. Reads the globals of the default file
    // name and the default text font.
    Card_Property();

    // A record of the same values (pictures and strings are shared, and never change).
    Card_Property copyWithZone() const { return *this; }

    // Every field under its own name, in the record's archive order.
    void encodeWithCoder(tw::KeyedArchiver& coder) const;
    // Starts from an empty record, not from the defaults: a missing key (or one of another
    // type) leaves false, 0, an empty string, no picture, the zero point or size, the
    // zero-valued colour and the null font. Nothing when the archive is of another class.
    static std::optional<Card_Property> initWithCoder(const tw::KeyedUnarchiver& coder);

    // The whole archive with the record at its root; empty if it cannot be written.
    QByteArray archivedData() const;
    static std::optional<Card_Property> fromArchivedData(const QByteArray& data);

  private:
    struct Empty {};
    explicit Card_Property(Empty) {}
};

#undef CARD_PROPERTY_FIELD

inline const QString Card_PropertyClassName = QStringLiteral("Card_Property");
