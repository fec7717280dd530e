/*
 * Checks the Card_Property record in four ways: the values a fresh record starts with, a full
 * write and read back, reading an archive that lacks most keys, and copying. everyFieldSet builds
 * the filled record that the round-trip and copy tests start from, and expectSameRecord compares
 * two records getter by getter. Both helpers have to follow the record's fields: one left out of
 * the comparison could be misread or miscopied without failing these tests.
 */
#include "model/Card_Property.h"
#include "model/Globals.h"

#include <gtest/gtest.h>

namespace {

// The picture's given size equals its 6 by 4 pixels. One solid colour is enough, since
// expectSameRecord looks only at the size and the PNG bytes.
tw::Picture backgroundPicture() {
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    return tw::Picture::fromImage(image, tw::Size{6, 4});
}

// A record with every field away from its default.
Card_Property everyFieldSet() {
    Card_Property r;
    r.setCard_border_chk(true);
    // False, because a new record has this flag on. ReadingStartsFromAnEmptyRecord covers reading
    // it back as true.
    r.setCard_fill_chk(false);
    r.setCard_bordr_clr(tw::Color::rgb(0.1, 0.2, 0.3));
    r.setCard_fill_clr(tw::Color::rgb(0.4, 0.5, 0.6));
    r.setCard_fill_Grd_1_clr(tw::Color::rgb(0.7, 0.8, 0.9));
    // The fourth argument differs from the other fill colours, which leave it out, so a round trip
    // that kept only three components would fail here.
    r.setCard_fill_Grd_2_clr(tw::Color::rgb(0.9, 0.1, 0.1, 0.5));
    r.setCard_hatch_bk_clr(tw::Color::rgb(0.2, 0.2, 0.8));
    r.setCard_bor_Stepper(3);
    r.setCard_grad_Stepper(45);
    r.setCard_Cat_index(2);
    // 0.4 has no exact binary form and the comparison is exact, so the archive must return the
    // very same float. Going through a double and back keeps it.
    r.setCard_alpha_Stepper(0.4f);
    r.setCard_border_style(QStringLiteral("DDD"));
    r.setCard_fill_style(QStringLiteral("I"));
    r.setCard_hatch_style(QStringLiteral("Cross"));
    r.setCard_Side(QStringLiteral("1"));
    r.setCard_Side_Name(QStringLiteral("B"));
    r.setCard_Shape(QStringLiteral("E"));
    r.setCard_Name(QStringLiteral("Jar label"));
    r.setCard_Preset(QStringLiteral("Avery 5160"));
    r.setCard_Category(QStringLiteral("5160"));
    r.setCard_Sub_Category(QStringLiteral("Jar label"));
    r.setCard_Create_Mode(QStringLiteral("T"));
    r.setCard_BG_Image_Path(QStringLiteral("/pictures/bg.png"));
    r.setCard_BG_Image_Layout(QStringLiteral("Once"));
    r.setCard_BG_Image(backgroundPicture());
    r.setCard_Location(tw::Point{12, 34});
    // The half in 72.5 would expose a size stored as whole numbers.
    r.setCard_Size(tw::Size{189, 72.5});
    r.setCard_Content_clr(tw::Color::rgb(0.3, 0.3, 0.1));
    r.setCard_Content_font(tw::Font{QStringLiteral("Liberation Serif"), 14});
    r.setWatermark_Used(true);
    r.setWatermark_Text(QStringLiteral("DRAFT"));
    r.setWatermark_Color(tw::Color::rgb(1, 0, 0, 0.3));
    r.setWatermark_Font(tw::Font{QStringLiteral("Liberation Sans"), 40});
    r.setWatermark_Alignment(2);
    r.setWatermark_Transp(0.25f);
    return r;
}

// Uses EXPECT rather than ASSERT, so one differing field does not hide those after it.
void expectSameRecord(const Card_Property& a, const Card_Property& b) {
// The field's text goes into the failure message, since the line alone would point into this
// helper. The parentheses come from the macro, so a chain works too: Card_BG_Image().size becomes
// a.Card_BG_Image().size().
#define SAME(field) EXPECT_EQ(a.field(), b.field()) << #field
    SAME(Card_border_chk);
    SAME(Card_fill_chk);
    SAME(Card_bordr_clr);
    SAME(Card_fill_clr);
    SAME(Card_fill_Grd_1_clr);
    SAME(Card_fill_Grd_2_clr);
    SAME(Card_hatch_bk_clr);
    SAME(Card_bor_Stepper);
    SAME(Card_grad_Stepper);
    SAME(Card_Cat_index);
    SAME(Card_alpha_Stepper);
    SAME(Card_border_style);
    SAME(Card_fill_style);
    SAME(Card_hatch_style);
    SAME(Card_Side);
    SAME(Card_Side_Name);
    SAME(Card_Shape);
    SAME(Card_Name);
    SAME(Card_Preset);
    SAME(Card_Category);
    SAME(Card_Sub_Category);
    SAME(Card_Create_Mode);
    SAME(Card_BG_Image_Path);
    SAME(Card_BG_Image_Layout);
    // Pictures are compared by size and then by encoded bytes, so two separately decoded pictures
    // with the same content count as equal.
    SAME(Card_BG_Image().size);
    SAME(Card_BG_Image().toPNG);
    SAME(Card_Location);
    SAME(Card_Size);
    SAME(Card_Content_clr);
    SAME(Card_Content_font);
    SAME(Watermark_Used);
    SAME(Watermark_Text);
    SAME(Watermark_Color);
    SAME(Watermark_Font);
    SAME(Watermark_Alignment);
    SAME(Watermark_Transp);
#undef SAME
}

} // namespace

TEST(Card_PropertyTest, ANewRecordHasTheDefaultsOfANewLabel) {
    const QString savedFont = Text_Ctrl_Font;
    // The default fonts take their family from this global when the record is constructed. It is
    // set just before that and put back straight after, so other tests see the earlier value.
    Text_Ctrl_Font = QStringLiteral("Liberation Sans");
    const Card_Property r;
    Text_Ctrl_Font = savedFont;
    EXPECT_TRUE(r.Card_fill_chk());
    EXPECT_FALSE(r.Card_border_chk());
    EXPECT_EQ(r.Card_fill_style(), QStringLiteral("S"));
    EXPECT_EQ(r.Card_border_style(), QStringLiteral("S"));
    EXPECT_EQ(r.Card_Shape(), QStringLiteral("R"));
    EXPECT_EQ(r.Card_BG_Image_Layout(), QStringLiteral("Tile"));
    EXPECT_EQ(r.Card_Preset(), QStringLiteral("Custom"));
    EXPECT_EQ(r.Card_Name(), QStringLiteral("Untitled"));
    EXPECT_EQ(r.Card_Side(), QStringLiteral("2"));
    EXPECT_EQ(r.Card_Side_Name(), QStringLiteral("F"));
    EXPECT_EQ(r.Card_Create_Mode(), QStringLiteral("W"));
    EXPECT_EQ(r.Watermark_Text(), QStringLiteral("Watermark"));
    // The two defaults differ, 100 here and 1 for Watermark_Transp, yet both read as 0 when their
    // keys are absent from an archive.
    EXPECT_EQ(r.Card_alpha_Stepper(), 100.0f);
    EXPECT_EQ(r.Watermark_Transp(), 1.0f);
    EXPECT_EQ(r.Card_bor_Stepper(), 1);
    EXPECT_EQ(r.Card_bordr_clr(), tw::Color::black());
    EXPECT_EQ(r.Card_fill_clr(), tw::Color::white());
    EXPECT_EQ(r.Card_hatch_bk_clr(), tw::Color::white());
    EXPECT_TRUE(r.Card_BG_Image().isNull());
    EXPECT_EQ(r.Card_Size(), (tw::Size{0, 0}));
    EXPECT_EQ(r.Card_Content_font(), (tw::Font{QStringLiteral("Liberation Sans"), 12}));
    // Both fonts start from the same global family and the same size, 12.
    EXPECT_EQ(r.Watermark_Font(), r.Card_Content_font());
}

TEST(Card_PropertyTest, WritesItsThirtyFiveKeysAndReadsEveryFieldBack) {
    const Card_Property r = everyFieldSet();
    tw::KeyedArchiver coder(QStringLiteral("Card_Property"));
    // Encodes into a coder of the test's own, so that the raw keys can be listed without going
    // through the record's reader.
    r.encodeWithCoder(coder);
    const auto stored = tw::KeyedUnarchiver::fromData(coder.archivedData());
    ASSERT_TRUE(stored);
    QStringList keys = stored->keys();
    QStringList expected = {
        "Card_border_chk",     "Card_fill_chk",       "Card_bor_Stepper",    "Card_grad_Stepper",
        "Card_Cat_index",      "Card_alpha_Stepper",  "Card_bordr_clr",      "Card_fill_clr",
        "Card_fill_Grd_1_clr", "Card_fill_Grd_2_clr", "Card_hatch_bk_clr",   "Card_border_style",
        "Card_fill_style",     "Card_hatch_style",    "Card_Side",           "Card_Side_Name",
        "Card_Shape",          "Card_Name",           "Card_Preset",         "Card_Category",
        "Card_Sub_Category",   "Card_Create_Mode",    "Card_BG_Image_Path",  "Card_BG_Image_Layout",
        "Card_BG_Image",       "Card_Location",       "Card_Size",           "Card_Content_clr",
        "Card_Content_font",   "Watermark_Used",      "Watermark_Alignment", "Watermark_Transp",
        "Watermark_Text",      "Watermark_Color",     "Watermark_Font"};
    // Guards the list itself: eight rows of four and one of three make 35. A new key needs both
    // the list and this number changed.
    ASSERT_EQ(expected.size(), 35);
    // Sorting both sides leaves key order out of the check, while a missing, extra or misspelt key
    // still fails.
    keys.sort();
    expected.sort();
    EXPECT_EQ(keys, expected);

    // The second half goes through the record's own archivedData and fromArchivedData. The ASSERT
    // stops the test before an empty result would be dereferenced.
    const auto back = Card_Property::fromArchivedData(r.archivedData());
    ASSERT_TRUE(back);
    expectSameRecord(*back, r);
}

TEST(Card_PropertyTest, ReadingStartsFromAnEmptyRecord) {
    tw::KeyedArchiver coder(QStringLiteral("Card_Property"));
    // Only two keys are written. Whatever else the record holds after reading shows what an absent
    // key gives: null strings and zeros, not the defaults of a new label.
    coder.encodeString(QStringLiteral("Card_Name"), QStringLiteral("Only a name"));
    coder.encodeBool(QStringLiteral("Card_fill_chk"), true);
    const auto r = Card_Property::fromArchivedData(coder.archivedData());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Card_Name(), QStringLiteral("Only a name"));
    EXPECT_TRUE(r->Card_Shape().isNull()); // not "R"
    EXPECT_TRUE(r->Card_BG_Image_Layout().isNull());
    EXPECT_TRUE(r->Card_fill_chk());
    EXPECT_EQ(r->Card_alpha_Stepper(), 0.0f);
    EXPECT_EQ(r->Watermark_Transp(), 0.0f);
    EXPECT_EQ(r->Card_bor_Stepper(), 0);
    EXPECT_TRUE(r->Card_BG_Image().isNull());
    EXPECT_EQ(r->Card_Location(), (tw::Point{0, 0}));
    EXPECT_TRUE(r->Card_Content_font().isNull());

    // An archive made under another class name gives no record at all, rather than an empty one;
    // the same goes for bytes that are not an archive.
    EXPECT_FALSE(
        Card_Property::fromArchivedData(tw::KeyedArchiver(QStringLiteral("SKTText")).archivedData()));
    EXPECT_FALSE(Card_Property::fromArchivedData(QByteArray("garbage")));
}

TEST(Card_PropertyTest, ACopyHoldsTheSameValuesAndSharesItsStrings) {
    Card_Property r = everyFieldSet();
    const Card_Property copy = r.copyWithZone();
    expectSameRecord(copy, r);
    // QString shares its buffer between copies until one of them changes, so equal addresses show
    // that the text was not duplicated. constData does not detach, so looking does not break the
    // sharing.
    EXPECT_EQ(copy.Card_Name().constData(), r.Card_Name().constData()); // the very same string
    // Later changes of either leave the other alone.
    r.setCard_bordr_clr(tw::Color::white());
    // Assigning a new string makes r point to other data; the buffer the copy holds still reads
    // "Jar label".
    r.setCard_Name(QStringLiteral("Renamed"));
    EXPECT_EQ(copy.Card_bordr_clr(), tw::Color::rgb(0.1, 0.2, 0.3));
    EXPECT_EQ(copy.Card_Name(), QStringLiteral("Jar label"));
}
