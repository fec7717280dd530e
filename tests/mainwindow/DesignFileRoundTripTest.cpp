// Writing and reading back: object records of each kind, the label record, and texts that
// an XML file must carry exactly.
#include "DesignFileTestSupport.h"
#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/LogoCache.h"
#include "barcodegen/SymbologyMenu.h"
#include "mainwindow/formats/DesignFileObjects.h"
#include "model/SKTGraphicKinds.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace designfile_test;

namespace {

// Passes one object through its record alone, with no file or XML in between and no spreadsheet
// table in the context. The result is null when no object can be made from the record, so callers
// check it before use.
std::unique_ptr<SKTGraphic> readBack(const SKTGraphic& g, RecordingServices& services) {
    ObjectReadContext context{services, nullptr, 0};
    return Create_Control_From_Array(tw::PlistValue(Get_Control_Prop_To_Array(g)), context);
}

TEST(DesignFileRoundTrip, EveryKindReadsBackEqual) {
    ScopedDesignGlobals globals;
    auto graphics = goldenGraphics();
    // Values that the two-decimal and one-decimal forms round.
    graphics[0]->text_kerning = 1.234f;
    graphics[0]->txt_clr = tw::Color::rgb(0.46, 0.04, 0.1, 1);
    QImage pixels(20, 10, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    graphics[2]->Set_Barcode_image(tw::Picture::fromImage(pixels, tw::Size{20, 10}));
    // Items in a full record of each kind, in the order of goldenGraphics: text, picture, barcode,
    // line, shape, signature. The Python script in the golden test expects the same numbers, so a
    // new item means changing both.
    const size_t lengths[] = {43, 45, 74, 24, 25, 22};
    for (size_t i = 0; i < graphics.size(); ++i) {
        const SKTGraphic& original = *graphics[i];
        // Records are compared, not objects, because writing rounds: a kerning of 1.234 is stored
        // as 1.23 and can never equal the original again, but writing 1.23 once more has to give
        // the same record.
        const tw::PlistArray record = Get_Control_Prop_To_Array(original);
        EXPECT_EQ(size_t(record.size()), lengths[i]) << i;
        RecordingServices services;
        const auto back = readBack(original, services);
        ASSERT_NE(back, nullptr) << i;
        EXPECT_EQ(back->kind(), original.kind());
        tw::PlistArray again = Get_Control_Prop_To_Array(*back);
        if (original.kind() == GraphicKind::Barcode) {
            // The first identifier of a counter nobody has moved. ScopedDesignGlobals saves the
            // counter without resetting it, so this relies on earlier tests having put it back.
            EXPECT_EQ(back->control_ID, QStringLiteral("BAR_1"));
            // Item 18 is the identifier, which the reader replaces. Copying it over lets the
            // comparison below cover all the other items.
            again[18] = record[18];
            // The stored picture was kept: nothing was rendered.
            EXPECT_TRUE(services.renderedValues.isEmpty());
            EXPECT_EQ(back->_barcode_image.size(), (tw::Size{20, 10}));
        }
        EXPECT_EQ(again, record) << i;
    }
    RecordingServices services;
    const auto text = readBack(*graphics[0], services);
    EXPECT_FLOAT_EQ(text->text_kerning, 1.23f);
    // One decimal for each channel: 0.46 is stored as 0.5, 0.04 as 0.0, and 0.1 is unchanged.
    EXPECT_EQ(text->txt_clr, tw::Color::rgb(0.5, 0.0, 0.1, 1));
    EXPECT_EQ(text->Text_Value, kGoldenText);
    EXPECT_EQ(text->text_ctrl_font, (tw::Font{QStringLiteral("LiberationSerif"), 22}));
}

// Whoever reads a design, a barcode of a fixed value comes back drawn from its own settings when
// first shown, with no help from the caller's services and without decoding its stored bitmap;
// one whose settings draw it otherwise than its stored bitmap shows that bitmap, pixels unchanged.
TEST(DesignFileRoundTrip, ABarcodeIsDrawnFromItsSettingsWithoutTheCallersHelp) {
    ScopedDesignGlobals globals;
    const struct {
        const char* symbology;
        const char* value;
        const char* valueAfterDrawing; // the settings as saved; differing, they cannot redraw it
        bool fromSettings;
    } rows[] = {
        {"Code 128", "TW-0042", "TW-0042", true},
        {"QR Code", "https://example.com/1", "https://example.com/1", true},
        {"Code 128", "TW-0042", "A much longer value than was drawn", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.symbology) + " " + row.valueAfterDrawing);
        auto barcode = New_Graphic_Of_Kind(GraphicKind::Barcode);
        // Decides which of the two value fields is filled. The barcode keeps one for linear and
        // one for two-dimensional symbols, and linear_or_2d says which is in force.
        const bool twoD = QLatin1String(row.symbology) == QLatin1String("QR Code");
        barcode->linear_or_2d = twoD ? 1 : 0;
        // The stored index is a position in the menu, so it is looked up by name here and stays
        // right if the menu is reordered.
        barcode->barcode_font_index = int(Barcode_Symbology_Menu().indexOf(QLatin1String(row.symbology)));
        QString& value = twoD ? barcode->two_d_font_val : barcode->linear_font_val;
        value = QLatin1String(row.value);
        // The picture has to be drawn from row.value before the field is overwritten below. Only
        // in the third row do the two differ, which leaves a barcode whose saved settings no
        // longer describe its stored bitmap.
        const BarcodeGenSettings settings = Barcode_Settings_From_Graphic(*barcode, true, Barcode_Logo_List());
        barcode->Set_Barcode_image(Get_Image_From_Val(settings, value, barcode->header_val, barcode->footer_val));
        barcode->Set_Barcode_image_control_bounds();
        value = QLatin1String(row.valueAfterDrawing);

        RecordingServices services;
        const auto back = readBack(*barcode, services);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(services.renderedValues.isEmpty());
        EXPECT_TRUE(services.assignOnlyFlags.isEmpty());
        const tw::Picture stored = back->_barcode_image;
        // Must be read before the picture is first queried. Copying the picture encodes nothing;
        // the isVector call is what sets off the drawing.
        const int encodedBefore = Symbol_Encoding_Count();
        EXPECT_EQ(stored.isVector(), row.fromSettings);
        // Exactly one encoding in every row, the third included: its settings must be drawn once
        // as well to find out that they do not match the stored bitmap.
        EXPECT_EQ(Symbol_Encoding_Count(), encodedBefore + 1);
        // Whichever source was used, the barcode keeps the size it was saved with, give or take
        // 0.01.
        EXPECT_NEAR(stored.size().width, barcode->_barcode_image.size().width, 0.01);
        EXPECT_NEAR(stored.size().height, barcode->_barcode_image.size().height, 0.01);
        if (!row.fromSettings) {
            // The stored raster, as the file holds it.
            ASSERT_FALSE(stored.image().isNull());
            EXPECT_EQ(stored.image(), QImage::fromData(stored.storedPNG()));
        }
    }
}

// An object of no particular kind writes an empty kind as item 0, followed by the other common
// items, 20 in all. Since no kind matches an empty one, reading the record back gives null and not
// a bare base object.
TEST(DesignFileRoundTrip, BareBaseKindWritesTheCommonItemsOnly) {
    ScopedDesignGlobals globals;
    SKTGraphic base;
    const tw::PlistArray record = Get_Control_Prop_To_Array(base);
    EXPECT_EQ(record.size(), 20);
    EXPECT_EQ(record[0].toString(), QString());
    RecordingServices services;
    ObjectReadContext context{services, nullptr, 0};
    EXPECT_EQ(Create_Control_From_Array(tw::PlistValue(record), context), nullptr);
}

TEST(DesignFileRoundTrip, LabelRecordThroughAFile) {
    ScopedDesignGlobals globals;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.zbs"));
    Card_Property card = goldenCard();
    card.setCard_fill_style(QStringLiteral("I"));
    card.setCard_BG_Image_Path(QStringLiteral("/pictures/wood.png"));
    card.setCard_alpha_Stepper(0.456f);
    const auto graphics = goldenGraphics();
    // The six objects contain one barcode, so the read must take the counter from 5 to 6 and name
    // it BAR_6. Writing must leave the counter alone for this to hold.
    BAR_CTRL = 5;
    ASSERT_EQ(Save_Label_Design_File(path, QStringLiteral("W"), card, goldenSpreadsheet(), pointers(graphics), false)
                  .status,
              DesignWriteStatus::Written);

    RecordingServices services;
    const DesignFileRead read = Read_Design_File(path, services);
    ASSERT_EQ(read.status, DesignFileStatus::LabelDesign);
    const LabelDesign& d = *read.design;
    EXPECT_EQ(d.startOption, QStringLiteral("W"));
    // goldenCard sets side 2, but the writer stores 1 whatever the card holds.
    EXPECT_EQ(d.card.Card_Side(), QStringLiteral("1"));
    EXPECT_EQ(d.card.Card_BG_Image_Path(), QStringLiteral("/pictures/wood.png")); // kept with a picture fill
    EXPECT_FLOAT_EQ(d.card.Card_alpha_Stepper(), 0.46f);
    EXPECT_EQ(d.card.Card_Size(), (tw::Size{283.5, 141.75}));
    EXPECT_EQ(d.card.Card_Name(), QStringLiteral("Shelf label"));
    EXPECT_EQ(d.card.Watermark_Font(), (tw::Font{QStringLiteral("LiberationSerif"), 36}));
    EXPECT_EQ(d.card.Watermark_Color(), tw::Color::rgb(0.8, 0.1, 0.1, 0.5));
    EXPECT_EQ(d.spreadsheet, goldenSpreadsheet());
    ASSERT_EQ(d.graphics.size(), 6u);
    EXPECT_EQ(d.graphics[2]->control_ID, QStringLiteral("BAR_6"));
    EXPECT_EQ(BAR_CTRL, 6);
}

TEST(DesignFileRoundTrip, DesignWithoutObjects) {
    ScopedDesignGlobals globals;
    const LabelDesignArray array =
        Label_Design_To_Array(QStringLiteral("L"), goldenCard(), SpreadsheetBinding{}, {}, false);
    // Items 0 to 41 form the label part, and the last of them is the object count. Without objects
    // the array ends there, and the unused spreadsheet still takes its place as an empty list, so
    // later items keep their positions.
    ASSERT_EQ(array.items.size(), 42);
    EXPECT_EQ(array.items[41].toString(), QStringLiteral("0"));
    EXPECT_EQ(array.items[39], tw::PlistValue(tw::PlistArray{}));
    RecordingServices services;
    const DesignFileRead read = Read_Design_File_Array(array.items, services);
    ASSERT_EQ(read.status, DesignFileStatus::LabelDesign);
    EXPECT_TRUE(read.design->graphics.empty());
    EXPECT_FALSE(read.design->spreadsheet.used);
}

TEST(DesignFileRoundTrip, TextsComeBackExactly) {
    ScopedDesignGlobals globals;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.zbs"));
    // Each text is one that XML handling may change: blanks at the ends that could be trimmed,
    // carriage returns that a parser turns into plain newlines unless they are escaped, markup
    // that must not be taken for markup, and a null string.
    const QString texts[] = {
        kGoldenText,
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("\r\nWindows line\r\n"),
        QStringLiteral("]]> <![CDATA[ &amp; </string>"),
        QString(),
    };
    std::vector<std::unique_ptr<SKTGraphic>> graphics;
    for (const QString& t : texts) {
        graphics.push_back(New_Graphic_Of_Kind(GraphicKind::Text));
        graphics.back()->Set_text_value(t);
    }
    Card_Property card = goldenCard();
    // The label's name goes through the label part of the file and not through an object record,
    // so it is tested separately with the same difficult text.
    card.setCard_Name(kGoldenText);
    ASSERT_EQ(Save_Label_Design_File(path, QStringLiteral("L"), card, SpreadsheetBinding{}, pointers(graphics), false)
                  .status,
              DesignWriteStatus::Written);
    RecordingServices services;
    const DesignFileRead read = Read_Design_File(path, services);
    ASSERT_EQ(read.status, DesignFileStatus::LabelDesign);
    EXPECT_EQ(read.design->card.Card_Name(), kGoldenText);
    ASSERT_EQ(read.design->graphics.size(), std::size(texts));
    // The file has no separate form for a null string, so the expected reading of one is the empty
    // text.
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(read.design->graphics[i]->Text_Value, texts[i].isNull() ? QStringLiteral("") : texts[i]) << i;
}

} // namespace
