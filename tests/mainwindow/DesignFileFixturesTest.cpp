// Small hand-made files (make_designfile_fixtures.py) that pin how the reader treats older,
// shortened, damaged and foreign design files.
#include "DesignFileTestSupport.h"
#include "mainwindow/formats/DesignFileValues.h"
#include "model/SKTLine.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace designfile_test;

namespace {

// Takes the fixture's name without its extension. The services come in by reference, so the test
// can look afterwards at what the reader asked of them; the options are default-constructed unless
// a test passes its own.
DesignFileRead readFixture(const char* name, RecordingServices& services, LabelDesignReadOptions options = {}) {
    return Read_Design_File(fixture(QString::fromLatin1(name) + QStringLiteral(".plist")), services, options);
}

// Uses EXPECT because gtest's fatal ASSERT macros need a function returning void. When there is no
// design the reference goes to an empty static one, so the caller survives until its own ASSERT on
// the number of graphics stops it. Otherwise the reference points into the read result, which must
// therefore be a named variable that outlives it, not a temporary.
const LabelDesign& designOf(const DesignFileRead& read) {
    EXPECT_EQ(read.status, DesignFileStatus::LabelDesign) << read.failure.index << " " << read.failure.reason.toStdString();
    static const LabelDesign none;
    return read.design ? *read.design : none;
}

TEST(DesignFileFixtures, ContainerCases) {
    ScopedDesignGlobals globals;
    struct Case {
        const char* file;
        DesignFileStatus status;
    };
    const Case cases[] = {
        {"wrong_magic", DesignFileStatus::WrongMagic},
        {"not_a_plist", DesignFileStatus::Unreadable},
        {"root_dictionary", DesignFileStatus::Unreadable},
        {"no_such_file", DesignFileStatus::Unreadable},
        {"barcode_setting", DesignFileStatus::BarcodeSetting},
        {"old_magic", DesignFileStatus::BarcodeSetting},
    };
    for (const Case& c : cases) {
        RecordingServices services;
        const DesignFileRead read = readFixture(c.file, services);
        EXPECT_EQ(read.status, c.status) << c.file;
        EXPECT_FALSE(read.design.has_value()) << c.file;
        // The two barcode setting cases yield no design, yet they hand over the raw items, at
        // least two of them, for the caller to interpret. For the other statuses nothing is pinned
        // about the items.
        if (c.status == DesignFileStatus::BarcodeSetting) {
            EXPECT_GE(read.items.size(), 2) << c.file;
        }
    }
}

TEST(DesignFileFixtures, FailuresNameTheNextItemAndProduceNothing) {
    ScopedDesignGlobals globals;
    struct Case {
        const char* file;
        int index;
        const char* reasonPart;
    };
    // The index is one past the zero-based position. The object count is item 41 and the records
    // start at 42, so with 3 announced the third record would be item 44, and its absence is
    // reported as 45. The reason is matched by a fragment only, which leaves the rest of the
    // wording free to change.
    const Case cases[] = {
        {"label_font_without_separator", 31, "::::"},
        {"count_over", 45, "announces 3"},
        {"titles_not_list", 40, "not a list"},
        {"row_not_dictionary", 41, "row 2 is not a dictionary"},
    };
    for (const Case& c : cases) {
        // A known value, set again for each case, so that the check at the end of the loop proves
        // that a failed read hands back the barcode counter as it found it.
        BAR_CTRL = 10;
        RecordingServices services;
        const DesignFileRead read = readFixture(c.file, services);
        EXPECT_EQ(read.status, DesignFileStatus::Failure) << c.file;
        EXPECT_EQ(read.failure.index, c.index) << c.file;
        EXPECT_TRUE(read.failure.reason.contains(QLatin1String(c.reasonPart))) << read.failure.reason.toStdString();
        EXPECT_FALSE(read.design.has_value()) << c.file;
        EXPECT_EQ(BAR_CTRL, 10) << c.file;
    }
}

// The stored count decides how many records are read, not the length of the array. A count larger
// than the records fails the file (count_over above), while a smaller one quietly ends the reading
// early.
TEST(DesignFileFixtures, CountBelowTheRecordsIgnoresTheRest) {
    ScopedDesignGlobals globals;
    RecordingServices services;
    const DesignFileRead read = readFixture("count_under", services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 1u);
    EXPECT_EQ(design.graphics[0]->kind(), GraphicKind::Text);
}

// An entry that cannot become an object is dropped without failing the file, and the survivors
// close up: the line ends at index 1 whatever lay between it and the text.
TEST(DesignFileFixtures, UnknownKindsAndNonArraysAreSkippedInOrder) {
    ScopedDesignGlobals globals;
    RecordingServices services;
    const DesignFileRead read = readFixture("skipped", services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 2u);
    EXPECT_EQ(design.graphics[0]->kind(), GraphicKind::Text);
    EXPECT_EQ(design.graphics[1]->kind(), GraphicKind::Line);
}

TEST(DesignFileFixtures, OlderBarcodeRecordKeepsItsPictureAndDefaultsTheTail) {
    ScopedDesignGlobals globals;
    // The counter is raised before it is used, so 41 gives the barcode BAR_42 and leaves 42
    // behind. The identifier stored in the file is not the one the object ends up with.
    BAR_CTRL = 41;
    RecordingServices services;
    const DesignFileRead read = readFixture("barcode69", services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 1u);
    const SKTGraphic& b = *design.graphics[0];
    // These fields get the values of a barcode that never had a logo. The three AQR strings must
    // be null, which is stricter than empty; the logo path only has to be empty.
    EXPECT_FALSE(b.USE_QR_LOGO);
    EXPECT_TRUE(b.USE_QR_LOGO_PATH.isEmpty());
    EXPECT_TRUE(b.AQR_Category.isNull());
    EXPECT_TRUE(b.AQR_Final_Value.isNull());
    EXPECT_TRUE(b.AQR_Display_value.isNull());
    ASSERT_FALSE(b._barcode_image.isNull());
    EXPECT_EQ(b._barcode_image.size(), (tw::Size{40, 20}));
    // The stored picture could be read, so the reader must not ask the services to draw the
    // barcode again.
    EXPECT_TRUE(services.renderedValues.isEmpty());
    EXPECT_EQ(b.control_ID, QStringLiteral("BAR_42"));
    EXPECT_EQ(BAR_CTRL, 42);
    EXPECT_EQ(b.bar_image_ctrl_bounds, b.bounds());
}

TEST(DesignFileFixtures, PictureWithoutItsValueShowsItsPath) {
    ScopedDesignGlobals globals;
    RecordingServices services;
    const DesignFileRead read = readFixture("picture_tails", services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 2u);
    // Text_Value falls back to the object's file path when the record brings no value, so both
    // pictures end with the same text.
    for (const auto& g : design.graphics)
        EXPECT_EQ(g->Text_Value, QStringLiteral("/pictures/photo.png"));
}

TEST(DesignFileFixtures, PathsIntoAnotherInstallationsResourcesAreReRooted) {
    ScopedDesignGlobals globals;
    RecordingServices services;
    const DesignFileRead read = readFixture("resources", services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 2u);
    // Only the part in front of the resource folder's contents is exchanged. The tail, such as
    // pictures/cat.png, stays as stored and is put behind this installation's root.
    const QString ours = kTestResources + QLatin1Char('/');
    EXPECT_EQ(design.card.Card_BG_Image_Path(), ours + QStringLiteral("backgrounds/wood.png"));
    EXPECT_EQ(design.graphics[0]->FilePath(), ours + QStringLiteral("pictures/cat.png"));
    // For a picture the path is held twice, and both copies have to move together, or the shown
    // text would still name the other installation's folder.
    EXPECT_EQ(design.graphics[0]->Text_Value, ours + QStringLiteral("pictures/cat.png"));
    EXPECT_EQ(design.graphics[1]->USE_QR_LOGO_PATH, ours + QStringLiteral("logos/qr.png"));
    EXPECT_TRUE(design.graphics[1]->USE_QR_LOGO);
}

TEST(DesignFileFixtures, ColourStrings) {
    ScopedDesignGlobals globals;
    RecordingServices services;
    const DesignFileRead read = readFixture("colours", services);
    const LabelDesign& design = designOf(read);
    // One expected colour for each record, in file order. Alpha counts as much as the channels:
    // the first keeps red at 0.5 but has alpha 0, and the second and fourth are fully transparent,
    // not opaque black.
    const tw::Color expected[] = {tw::Color::rgb(0.5, 0, 0, 0), tw::Color::rgb(0, 0, 0, 0), tw::Color::rgb(1, 0, 0, 1),
                                  tw::Color::rgb(0, 0, 0, 0)};
    ASSERT_EQ(design.graphics.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(design.graphics[i]->fillColor(), expected[i]) << i;
}

TEST(DesignFileFixtures, FontNames) {
    ScopedDesignGlobals globals;
    RecordingServices services;
    const DesignFileRead read = readFixture("fonts", services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 3u);
    // A face this system lacks keeps its name, for saving, at the size the design was made with.
    EXPECT_EQ(design.graphics[0]->text_ctrl_font, (tw::Font{QStringLiteral("NoSuchTypefaceXyz-Bold"), 14}));
    EXPECT_EQ(design.graphics[1]->text_ctrl_font, (tw::Font{QStringLiteral("DejaVuSans-Bold"), 14}));
    // Arial has a configured stand-in (Liberation Sans) and keeps its name.
    EXPECT_EQ(design.graphics[2]->text_ctrl_font, (tw::Font{QStringLiteral("Arial"), 14}));
}

// Much milder than the same damage in the label's own font, which fails the whole file
// (label_font_without_separator above). Here reading of the one object stops at its font: what
// came before is kept, what follows takes the new-object values, and the next record is read as
// usual.
TEST(DesignFileFixtures, ObjectFontWithoutSeparatorKeepsTheObjectWithDefaultsFromThere) {
    ScopedDesignGlobals globals;
    RecordingServices services;
    const DesignFileRead read = readFixture("object_font_without_separator", services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 2u);
    const SKTGraphic& t = *design.graphics[0];
    EXPECT_EQ(t.control_ID, QStringLiteral("TXT_1"));      // before the font: read
    EXPECT_EQ(t.batch_list_name, QStringLiteral("Prices"));
    EXPECT_EQ(t.Text_Value, QStringLiteral("Text here")); // after it: the new-object value
    EXPECT_FALSE(t.Drawing_Shadow);
    EXPECT_EQ(design.graphics[1]->kind(), GraphicKind::Line);
}

TEST(DesignFileFixtures, ShortTextRecordTakesNewTextDefaults) {
    ScopedDesignGlobals globals;
    RecordingServices services;
    const DesignFileRead read = readFixture("text_short", services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 1u);
    const SKTGraphic& t = *design.graphics[0];
    EXPECT_EQ(t.text_alignmnet_Vert, 1); // item 31, the last one present
    EXPECT_EQ(t.text_alignmnet, 2);
    // In a full text record the text is item 35, beyond the end of this one, so the value of a new
    // object shows here, and the same goes for the shadow settings below.
    EXPECT_EQ(t.Text_Value, QStringLiteral("Text here"));
    EXPECT_FALSE(t.Drawing_Shadow);
    EXPECT_EQ(t.Shadow_Color, tw::Color::rgb(0, 0, 1, 1));
    EXPECT_EQ(t.Shadow_offset_X, 5);
    EXPECT_EQ(t.Shadow_offset_Y, 5);
    EXPECT_EQ(t.Shadow_transparency, 50);
}

// The comparison neither trims, folds case nor accepts numbers. Loosening it would change which
// objects open locked in designs that already exist.
TEST(DesignFileFixtures, OnlyAnExactYIsOn) {
    ScopedDesignGlobals globals;
    RecordingServices services;
    const DesignFileRead read = readFixture("flags", services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 4u);
    EXPECT_FALSE(design.graphics[0]->ctrl_is_locked); // "y"
    EXPECT_FALSE(design.graphics[1]->ctrl_is_locked); // "1"
    EXPECT_FALSE(design.graphics[2]->ctrl_is_locked); // " Y"
    EXPECT_TRUE(design.graphics[3]->ctrl_is_locked);  // "Y"
}

TEST(DesignFileFixtures, BarcodesWithoutAReadablePictureAreRenderedAgain) {
    ScopedDesignGlobals globals;
    RecordingServices services;
    // The blanks, tab and newline around these first values must be gone by the time a value is
    // rendered, as the expected list below shows.
    services.seriesFirstValues[QStringLiteral("Codes")] = QStringLiteral("  40123455 ");
    services.columnFirstValues[2] = QStringLiteral("\t73513537\n");
    QImage pixels(60, 30, QImage::Format_RGB32);
    pixels.fill(Qt::black);
    services.renderResult = tw::Picture::fromImage(pixels, tw::Size{60, 30});
    const DesignFileRead read = readFixture("barcode_rebuild", services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 4u);
    // Stored value trimmed; the series' and the column's first values; a picture declaring
    // 10000 x 10000 pixels counts as absent.
    EXPECT_EQ(services.renderedValues, (QStringList{QStringLiteral("12345670"), QStringLiteral("40123455"),
                                                    QStringLiteral("73513537"), QStringLiteral("96385074")}));
    // One entry for each of the four barcodes: every request of the reader carries the assign-only
    // flag.
    EXPECT_EQ(services.assignOnlyFlags, (QList<bool>{true, true, true, true}));
    EXPECT_EQ(services.outputImages, 4);
    // The file's own table is the one in effect for an opened design.
    ASSERT_EQ(services.tablesAsked.size(), 1);
    EXPECT_EQ(services.tablesAsked[0], 2);
    for (const auto& g : design.graphics) {
        // The new picture also decides the object's size, and the control bounds have to follow
        // it; otherwise the frame would keep the size stored in the file.
        EXPECT_EQ(g->_barcode_image.size(), (tw::Size{60, 30}));
        EXPECT_EQ(g->bounds().size, (tw::Size{60, 30}));
        EXPECT_EQ(g->bar_image_ctrl_bounds, g->bounds());
    }

    // A template keeps the window's table.
    RecordingServices again;
    (void)readFixture("barcode_rebuild", again, LabelDesignReadOptions{false});
    // The same file read with the option off: the recorded table is -1 instead of 2, so the column
    // is no longer looked up in the file's own rows.
    ASSERT_EQ(again.tablesAsked.size(), 1);
    EXPECT_EQ(again.tablesAsked[0], -1);
}

// A barcode record that stops before item 41 is kept with what it does hold, here the header text,
// and no rendering is requested for it. Items past its end take the new-object values.
TEST(DesignFileFixtures, ShortBarcodeRecordIsNotRendered) {
    ScopedDesignGlobals globals;
    RecordingServices services;
    const DesignFileRead read = readFixture("barcode_short", services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 1u);
    EXPECT_TRUE(services.renderedValues.isEmpty());
    EXPECT_EQ(design.graphics[0]->header_val, QStringLiteral("Header text"));
    EXPECT_EQ(design.graphics[0]->align_ftr_index, 1); // item 41: not in the record
}

TEST(DesignFileFixtures, QROnlyEditionUnbindsEverything) {
    ScopedDesignGlobals globals;
    // Must come after the scope object, whose constructor sets the mode to 0; its destructor puts
    // the former value back.
    ONLY_QR_MODE = 1;
    RecordingServices services;
    const DesignFileRead read = Read_Design_File(fixture(QStringLiteral("golden.plist")), services);
    const LabelDesign& design = designOf(read);
    ASSERT_EQ(design.graphics.size(), 6u);
    // The first three objects are the text, the picture and the barcode, the ones goldenGraphics
    // binds explicitly. The text, for instance, goes in with source 1, series Prices, index 2 and
    // column 3, and must come out with 0, an empty name, 0 and 0. The picture's series index of -1
    // becomes 0 as well.
    for (int i = 0; i < 3; ++i) {
        const SKTGraphic& g = *design.graphics[i];
        EXPECT_EQ(g.data_source_type, 0) << i;
        EXPECT_TRUE(g.batch_list_name.isEmpty()) << i;
        EXPECT_EQ(g.batch_list_index, 0) << i;
        EXPECT_TRUE(g.batch_hdr_list_name.isEmpty()) << i;
        EXPECT_TRUE(g.batch_ftr_list_name.isEmpty()) << i;
        EXPECT_FALSE(g.excel_binding) << i;
        EXPECT_EQ(g.excel_col_indx, 0) << i;
    }
}

} // namespace
