/*
 * Saves graphics as keyed archives, reads them back with graphicWithArchivedData, and checks which
 * keys were stored and which values return. The key tables at the top state what a graphic of a
 * given kind must write, and the first and last tests hold the writer to them. The tests in
 * between look at the reader: full round trips, keys that are absent or of the wrong type, numbers
 * that lose precision, and results that are worked out again after decoding. Where a graphic
 * cannot produce the archive a test needs, handMadeArchive builds it from a class name and chosen
 * values.
 */
#include "ArchiveTestSupport.h"
#include "model/ImageProcesser.h"

#include <QSet>

using namespace archive_test;

namespace {

// GoogleTest builds a new fixture for each test, so the window exists before the test body starts
// and is destroyed after it ends. No state held in it passes from one test to the next.
struct GraphicArchiveTest : ::testing::Test {
    ScopedObjectsWindow window;
};

// These 19 keys are expected in the archive of any graphic, the base kind included. A value newly
// written for all kinds has to be added here, or the first and last tests fail on an unexpected
// key.
const QStringList kCommonKeys = {
    "_bounds",          "ctrl_is_locked",   "_isDrawingFill",      "_fillColor",       "_isDrawingStroke",
    "_strokeColor",     "_strokeWidth",     "_stroke_border_type", "_fill_type",       "_fill_Grad_clr1",
    "_fill_Grad_clr2",  "_fill_grad_angle", "_fill_htch_clr",      "_fill_hatch_type", "alpha_val",
    "alpha_val_stroke", "print_object",     "control_ID",          "ctrl_is_visible"};
// The 9 keys that tie a graphic to outside data. They are expected for text, image and barcode;
// lines, shapes and signatures must not write them.
const QStringList kBindingKeys = {"data_source_type",     "batch_list_name",     "batch_list_index",
                                  "excel_binding",        "excel_col_indx",      "batch_hdr_list_name",
                                  "batch_hdr_list_index", "batch_ftr_list_name", "batch_ftr_list_index"};

// One row of expectations: the class name that must stand in the archive, whether kBindingKeys
// applies, and the keys that come on top of the shared groups. The expected total is a plain sum,
// so a line has 19 + 4 = 23 keys and a text has 19 + 9 + 15 = 43.
struct KindKeys {
    GraphicKind kind;
    const char* className;
    bool binding;
    QStringList own;
};

// The spelling of these keys is part of the stored format, odd forms such as text_alignmnet and
// TB_marging_val included. A key corrected in the writer and here would pass this table, yet
// values in archives already saved under the old key would then read as zero.
const KindKeys kKindKeys[] = {
    {GraphicKind::Line, "SKTLine", false, {"_line_ori", "_line_cap_style", "_pointsRight", "_pointsDown"}},
    {GraphicKind::Text,
     "SKTText",
     true,
     {"text_ctrl_font", "txt_clr", "_Text_contents", "text_alignmnet_Vert", "text_alignmnet",
      "text_transfrom_case", "text_kerning", "Text_Value", "Drawing_Shadow", "Shadow_Color",
      "Shadow_offset_X", "Shadow_offset_Y", "Shadow_blur", "Shadow_transparency", "text_rotation"}},
    {GraphicKind::Shape,
     "Shape_Control",
     false,
     {"_shape_type", "cor_rad_val", "double_star_type", "polygon_type", "text_rotation"}},
    {GraphicKind::Image,
     "SKTImage",
     true,
     {"_isFlippedHorizontally", "_isFlippedVertically", "invert_clr", "gray_Scale", "Sepia", "img_trnsp_val",
      "hue_val", "sat_val", "brt_val", "con_val", "srp_val", "ev_val", "blr_val", "rotate_image",
      "_file_path", "Text_Value", "_contents", "_contents_with_settings"}},
    {GraphicKind::Barcode,
     "SKTBarcode",
     true,
     {"_barcode_image",      "linear_or_2d",        "barcode_font_index",   "linear_font_val",
      "two_d_font_val",      "header_val",          "footer_val",           "show_hide_hdr",
      "show_hide_ftr",       "show_hide_val",       "show_val_on_top",      "align_hdr_index",
      "align_ftr_index",     "linear_height_val",   "linear_width_val",     "qr_size_val",
      "qr_version_index",    "qr_ec_index",         "pdf_hgt_val",          "pdf_wdt_val",
      "pdf_ec_val",          "dm_module_val",       "dm_format_index",      "dm_encoding_index",
      "hdr_margin_val",      "ftr_margin_val",      "val_margin_val",       "TB_marging_val",
      "LR_margin_val",       "value_font_val",      "header_font_val",      "footer_font_val",
      "barcode_hdr_clr_val", "barcode_ftr_clr_val", "barcode_val_clr_val",  "barcode_back_clr_val",
      "barcode_clr_val",     "dpi_val_index",       "dpi_custom_val",       "barcode_unit_val",
      "USE_QR_LOGO",         "USE_QR_LOGO_PATH",    "AQR_Category",         "AQR_Final_Value",
      "AQR_Display_value",   "AQR_cat_Image",       "bar_image_ctrl_bounds"}},
    {GraphicKind::Signature, "SKTSignature", false, {"sign_or_fingureprint", "_file_path", "_contents"}},
};

// Stores everything it is given, to make an archive by hand.
QByteArray handMadeArchive(const QString& className, const std::function<void(tw::KeyedArchiver&)>& fill) {
    // The class name decides which kind of graphic the reader makes, and an unsuitable one such as
    // NSObject gives none. The fill function may store nothing at all, which leaves an archive
    // with a class name and no values.
    tw::KeyedArchiver coder(className);
    fill(coder);
    return coder.archivedData();
}

} // namespace

TEST_F(GraphicArchiveTest, EachKindWritesTheCommonGroupItsBindingGroupAndItsOwnGroup) {
    for (const KindKeys& k : kKindKeys) {
        SCOPED_TRACE(k.className);
        // The graphic needs a value in each of its object fields, because empty objects leave no
        // key behind and the comparison below would report them as absent.
        const auto g = richly(k.kind);
        EXPECT_EQ(g->className(), QString::fromLatin1(k.className));
        const QByteArray archive = archiveOf(*g);

        QStringList expected = kCommonKeys;
        if (k.binding)
            expected += kBindingKeys;
        expected += k.own;
        QStringList written = storedValues(archive).keys();
        // The set removes a key that was listed in two groups, but it has no fixed order, so both
        // lists are sorted before they are compared. The count check further down uses the list
        // with repeats, so a key listed twice would still be noticed there.
        QStringList wanted = QSet<QString>(expected.begin(), expected.end()).values();
        written.sort();
        wanted.sort();
        EXPECT_EQ(written, wanted);
        // Each key is begun once, so the progress count ends at the number of keys.
        EXPECT_EQ(graphic_decode_count, expected.size());
        // The count and the class name are shared progress values rather than members of the
        // graphic. They describe the archive made above in this turn of the loop, so no other
        // graphic may be archived before they are checked.
        EXPECT_EQ(graphic_decode_class, QString::fromLatin1(k.className));
    }
}

TEST_F(GraphicArchiveTest, EmptyObjectsAreLeftOutAndReadBackEmpty) {
    SKTBarcode barcode; // no picture, no QR content yet
    const tw::PlistDict stored = storedValues(archiveOf(barcode));
    // These keys must be absent altogether, not stored with an empty value. The read below then
    // shows that absence comes back as null for the picture and for the category.
    for (const char* key :
         {"_barcode_image", "AQR_Category", "AQR_Final_Value", "AQR_Display_value", "AQR_cat_Image"})
        EXPECT_FALSE(stored.contains(QString::fromLatin1(key))) << key;
    const auto back = SKTGraphic::graphicWithArchivedData(archiveOf(barcode));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->_barcode_image.isNull());
    EXPECT_TRUE(back->AQR_Category.isNull());
}

TEST_F(GraphicArchiveTest, EachKindReadsBackExactlyWhatItWrote) {
    for (GraphicKind kind : kSixKinds) {
        const auto g = richly(kind);
        SCOPED_TRACE(g->className().toStdString());
        const QByteArray archive = g->archivedData();
        const auto back = SKTGraphic::graphicWithArchivedData(archive);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->kind(), kind);
        // Comparing the stored values of a second archive covers whatever keys the kind writes,
        // without naming the fields here. It cannot notice a field that is never written, which is
        // why the key tables above are checked separately.
        EXPECT_EQ(storedValues(back->archivedData()), storedValues(archive));
    }
}

TEST_F(GraphicArchiveTest, FieldsOutsideAKindsGroupsReadAsZeroNotAsDefaults) {
    // The text values below differ from zero and must survive, while the barcode, shape and
    // picture fields that follow are not among a text's keys. Decoding has to clear those, not
    // leave what a newly made object starts with.
    const auto text = SKTGraphic::graphicWithArchivedData(richly(GraphicKind::Text)->archivedData());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text_ctrl_font, (tw::Font{QStringLiteral("Liberation Serif"), 21}));
    EXPECT_EQ(text->Shadow_offset_X, -2.0f);
    EXPECT_EQ(text->Text_contents().string(), QStringLiteral("Attributed"));
    EXPECT_EQ(text->qr_size_val, 0); // a new object has 60
    EXPECT_EQ(text->cor_rad_val, 0.0f);
    EXPECT_TRUE(text->linear_font_val.isNull());
    EXPECT_TRUE(text->_contents.isNull());
    EXPECT_EQ(text->bar_image_ctrl_bounds, tw::Rect());

    // A line keeps its geometry and ends, and has no binding group to read.
    auto line = std::make_unique<SKTLine>();
    // The line runs from x 90 back to x 20 while y goes from 10 to 60. Its bounds alone would be
    // the same for the opposite diagonal, so the ends come back right only if _pointsRight and
    // _pointsDown are restored too.
    line->setBeginPoint(tw::Point{90, 10});
    line->setEndPoint(tw::Point{20, 60});
    line->setStrokeWidth(4);
    line->_stroke_border_type = QStringLiteral("DA");
    line->_line_ori = 1;
    line->_line_cap_style = 2;
    // Set although a line has no binding group. The writer drops it, so the last check of this
    // test finds 0 and not 2.
    line->data_source_type = 2;
    const auto back = SKTGraphic::graphicWithArchivedData(line->archivedData());
    // A null cast means that the reader made some other class. The assertion after it ends the
    // test before the pointer is used.
    auto* lineBack = dynamic_cast<SKTLine*>(back.get());
    ASSERT_TRUE(lineBack);
    EXPECT_EQ(lineBack->bounds(), line->bounds());
    EXPECT_EQ(lineBack->beginPoint(), (tw::Point{90, 10}));
    EXPECT_EQ(lineBack->endPoint(), (tw::Point{20, 60}));
    EXPECT_EQ(lineBack->strokeWidth(), 4.0);
    EXPECT_EQ(lineBack->_stroke_border_type, QStringLiteral("DA"));
    EXPECT_EQ(lineBack->_line_ori, 1);
    EXPECT_EQ(lineBack->_line_cap_style, 2);
    EXPECT_EQ(lineBack->data_source_type, 0);
}

TEST_F(GraphicArchiveTest, AMissingOrWronglyTypedKeyReadsAsZero) {
    const QByteArray archive = handMadeArchive(QStringLiteral("SKTText"), [](tw::KeyedArchiver& c) {
        c.encodeRect(QStringLiteral("_bounds"), tw::Rect(1, 2, 3, 4));
        c.encodeString(QStringLiteral("text_alignmnet"), QStringLiteral("2")); // not an integer
        c.encodeInt32(QStringLiteral("ctrl_is_visible"), 1);                   // not a yes/no
        c.encodeDouble(QStringLiteral("print_object"), 1.0);                   // not an integer
    });
    // This reader is lenient: a value of the wrong type counts as absent and the graphic is still
    // made. Pasting is stricter, and graphicsWithPasteboardData skips an element whose
    // ctrl_is_visible is stored as an integer.
    const auto g = SKTGraphic::graphicWithArchivedData(archive);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->kind(), GraphicKind::Text);
    EXPECT_EQ(g->bounds(), tw::Rect(1, 2, 3, 4));
    EXPECT_EQ(g->text_alignmnet, 0);
    EXPECT_FALSE(g->ctrl_is_visible);
    EXPECT_EQ(g->print_object, 0);
    EXPECT_EQ(g->text_alignmnet_Vert, 0);
    EXPECT_EQ(g->alpha_val, 0.0f);
    EXPECT_EQ(g->Shadow_transparency, 0.0f);
    // Null is a stricter demand than empty, since a QString holding an empty text is empty but not
    // null. A reader that put an empty text in place of an absent key would fail here.
    EXPECT_TRUE(g->Text_Value.isNull());
    EXPECT_TRUE(g->text_ctrl_font.isNull());
    EXPECT_EQ(g->textStorageIfMade(), nullptr);

    // Not the exact-kind rule of a new object either: a line read without its switches has none.
    const auto line =
        SKTGraphic::graphicWithArchivedData(handMadeArchive(QStringLiteral("SKTLine"), [](auto&) {}));
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->drawingFillSetting());
    EXPECT_FALSE(line->drawingStrokeSetting());
    EXPECT_EQ(line->strokeWidth(), 0.0);

    // A barcode archived before its layout bounds were kept reads the zero rectangle.
    const auto barcode =
        SKTGraphic::graphicWithArchivedData(handMadeArchive(QStringLiteral("SKTBarcode"), [](auto&) {}));
    ASSERT_TRUE(barcode);
    EXPECT_EQ(barcode->bar_image_ctrl_bounds, tw::Rect());
}

TEST_F(GraphicArchiveTest, DoublesComeBackAsTheNearestFloat) {
    Shape_Control shape;
    shape.setStrokeWidth(0.1);
    shape._fill_grad_angle = 33.3;
    const auto back = SKTGraphic::graphicWithArchivedData(shape.archivedData());
    ASSERT_TRUE(back);
    // The value passes through a float on its way into the archive and back. 0.1 returns as about
    // 0.1000000015, which equals double(0.1f) but not 0.1, so code that compares a loaded width
    // with the double it was set to will find a difference.
    EXPECT_EQ(back->strokeWidth(), double(0.1f));
    EXPECT_NE(back->strokeWidth(), 0.1);
    EXPECT_EQ(back->_fill_grad_angle, double(33.3f));
}

TEST_F(GraphicArchiveTest, BarcodeLayoutBoundsSurviveForBatchCentring) {
    auto barcode = std::make_unique<SKTBarcode>();
    barcode->Set_Barcode_image(bandsPicture(60, 20, {Qt::black}));
    barcode->setBounds(tw::Rect(100, 50, 60, 20));
    // Has to follow setBounds, because it records the bounds of that moment as the layout bounds.
    // Called earlier it would not have kept the rectangle (100, 50, 60, 20) expected below.
    barcode->Set_Barcode_image_control_bounds();
    const auto back = SKTGraphic::graphicWithArchivedData(barcode->archivedData());
    auto* barcodeBack = dynamic_cast<SKTBarcode*>(back.get());
    ASSERT_TRUE(barcodeBack);
    EXPECT_EQ(barcodeBack->bar_image_ctrl_bounds, tw::Rect(100, 50, 60, 20));
    // A narrower record picture stays centred where the design laid the barcode out.
    barcodeBack->setBounds(tw::Rect(0, 0, 60, 20));
    barcodeBack->Set_Batch_Record_Image(bandsPicture(40, 10, {Qt::black}));
    // The layout rectangle has its centre at x 100 + 60 / 2 = 130 and y 50 + 20 / 2 = 60. A
    // picture of 40 x 10 around that point starts at 130 - 20 = 110 and 60 - 5 = 55. The bounds
    // were moved to the origin just before, and centring on those would give (10, 5) instead.
    EXPECT_EQ(barcodeBack->bounds(), tw::Rect(110, 55, 40, 10));
}

TEST_F(GraphicArchiveTest, APictureIsFilteredAgainFromItsDecodedPicture) {
    // Stands in for the real picture filter with an effect that is easy to recognise in one pixel,
    // and counts how often decoding asks for it.
    struct Inverting : ImageProcesser {
        int calls = 0;
        tw::Picture Get_Processed_Image_Full_Combined(const tw::Picture& picture,
                                                      const ImageFilterSettings&) override {
            ++calls;
            QImage image = picture.image();
            image.invertPixels();
            return tw::Picture::fromImage(image, picture.size());
        }
    } inverting;
    auto image = std::make_unique<SKTImage>();
    image->_contents = bandsPicture(10, 10, {Qt::red});
    image->_contents_with_settings = bandsPicture(10, 10, {Qt::green}); // stale
    const QByteArray archive = image->archivedData();

    Set_Image_Processer(&inverting);
    const auto back = SKTGraphic::graphicWithArchivedData(archive);
    // The processer is a local object behind a shared pointer, so the pointer must be cleared
    // before the test ends. This comes ahead of the assertion because a failing ASSERT leaves the
    // function at once and would skip it.
    Set_Image_Processer(nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(inverting.calls, 1);
    // Red inverted is cyan, which proves that the filter ran on _contents. The stale green would
    // have shown as green if it had been kept, and as magenta if it had been filtered instead.
    EXPECT_EQ(QColor(back->_contents_with_settings.image().pixel(5, 5)), QColor(Qt::cyan));
}

TEST_F(GraphicArchiveTest, AnArchiveOfAnotherClassOrNoArchiveGivesNoGraphic) {
    // Three different failures give the same empty result: a readable archive whose class is no
    // graphic, bytes that are no archive, and no bytes at all. A caller learns that there is no
    // graphic, but not why.
    EXPECT_FALSE(
        SKTGraphic::graphicWithArchivedData(handMadeArchive(QStringLiteral("NSObject"), [](auto&) {})));
    EXPECT_FALSE(SKTGraphic::graphicWithArchivedData(QByteArray("not an archive")));
    EXPECT_FALSE(SKTGraphic::graphicWithArchivedData(QByteArray()));
}

// The coding list is what the writer, the reader and the check share; a graphic of the base
// kind writes the common group only.
TEST_F(GraphicArchiveTest, TheBaseKindWritesOnlyTheCommonGroup) {
    SKTGraphic base;
    QStringList written = storedValues(archiveOf(base)).keys();
    QStringList expected = kCommonKeys;
    written.sort();
    expected.sort();
    EXPECT_EQ(written, expected);
}
