/*
 * Checks the behaviour that graphic kinds share and the places where single kinds depart from it:
 * starting values, bounds and the keys they announce, drawing bounds, size commands, data source
 * bindings, text storage, barcode values and key access for undo. Changes are watched through a
 * ChangeRecorder, whose list shows both which keys were announced and in what order. Some starting
 * values come from globals and from the main window while a graphic is being made, so those tests
 * set the globals first and make the graphic afterwards.
 */
#include "GraphicTestDoubles.h"
#include "model/SKTBarcode.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTSignature.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"

#include <QImage>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A subclass of a kind that is not that kind itself: exact-kind rules must not reach it.
class CustomText : public SKTText {
  public:
    // Hands the base another kind code, so a rule that compares kinds sees a plain graphic
    // although the C++ type is still a text.
    CustomText() : SKTText(GraphicKind::Graphic) {}
};

// Restores a global after a test changed it.
template <typename T> class Restore {
  public:
    // Copies the value as it is now and keeps a reference to the global, so it has to be made
    // before the first assignment to that global.
    explicit Restore(T& global) : global_(global), saved_(global) {}
    // Also runs when a failed ASSERT leaves the test early, so later tests do not inherit the
    // changed value.
    ~Restore() { global_ = saved_; }

  private:
    T& global_;
    T saved_;
};

// The pixels stay 4 x 4 whatever size is asked for. The size passed beside the image is the one
// the picture reports, so a 120 x 60 picture needs no large image.
tw::Picture pictureOfSize(double w, double h) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return tw::Picture::fromImage(image, {w, h});
}

} // namespace

TEST(SKTGraphicDefaults, FillAndOutlineFollowTheExactKind) {
    struct Case {
        const char* kind;
        std::function<std::unique_ptr<SKTGraphic>()> make;
        GraphicKind expectedKind;
        bool fill, stroke;
    };
    // The switches follow the kind code and not the class. CustomText derives from SKTText, which
    // starts with both off, but its code is Graphic and so it starts with both on.
    const Case cases[] = {
        {"text", [] { return std::make_unique<SKTText>(); }, GraphicKind::Text, false, false},
        {"barcode", [] { return std::make_unique<SKTBarcode>(); }, GraphicKind::Barcode, false, true},
        {"picture", [] { return std::make_unique<SKTImage>(); }, GraphicKind::Image, true, false},
        {"line", [] { return std::make_unique<SKTLine>(); }, GraphicKind::Line, true, true},
        {"shape", [] { return std::make_unique<Shape_Control>(); }, GraphicKind::Shape, true, true},
        {"signature", [] { return std::make_unique<SKTSignature>(); }, GraphicKind::Signature, true, true},
        {"text subclass", [] { return std::make_unique<CustomText>(); }, GraphicKind::Graphic, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto g = c.make();
        EXPECT_EQ(g->kind(), c.expectedKind);
        // This reads the stored switch and not what the kind will draw: a line has the switch on
        // here, while its isDrawingFill answers false.
        EXPECT_EQ(g->drawingFillSetting(), c.fill);
        EXPECT_EQ(g->drawingStrokeSetting(), c.stroke);
        EXPECT_EQ(g->fillColor(), tw::Color::white());
        EXPECT_EQ(g->strokeColor(), tw::Color::black());
        EXPECT_EQ(g->strokeWidth(), 1.0);
        EXPECT_EQ(g->bounds(), tw::Rect());
    }
}

TEST(SKTGraphicDefaults, KindsAnswerTheirOwnFillAndOutlineRules) {
    SKTBarcode barcode;
    barcode.setDrawingFill(true); // for a barcode this means a clear background to the engine
    EXPECT_FALSE(barcode.isDrawingFill());
    EXPECT_FALSE(barcode.isDrawingStroke());
    SKTLine line;
    EXPECT_FALSE(line.isDrawingFill());
    EXPECT_TRUE(line.isDrawingStroke());
    EXPECT_FALSE(line.canMakeNaturalSize());
    EXPECT_EQ(line.creationSizingHandle(), 2);
    EXPECT_EQ(Shape_Control().creationSizingHandle(), SKTGraphicBottomRightHandle);
    SKTImage image;
    // The fill switches of the picture and of the signature below start on, so these answers come
    // from the rule of the kind and not from the stored value.
    EXPECT_FALSE(image.isDrawingFill());
    EXPECT_FALSE(image.canSetDrawingFill());
    EXPECT_FALSE(image.canSetDrawingStroke());
    EXPECT_TRUE(SKTText().canSetDrawingFill());
    EXPECT_FALSE(SKTText().canSetDrawingStroke());
    EXPECT_FALSE(SKTSignature().isDrawingFill());
}

TEST(SKTGraphicDefaults, ValuesTakenFromTheRunningProgram) {
    Restore<QString> resources(Resource_Path);
    Restore<QString> fontName(Text_Ctrl_Font);
    Restore<uint8_t> qrOnly(ONLY_QR_MODE);
    Resource_Path = QStringLiteral("/opt/tagwright/resources");
    Text_Ctrl_Font = QStringLiteral("Lucida Grande");

    {
        // The inner block ends the life of the window, so the second half of the test can make a
        // graphic with no main window.
        ScopedMainWindow window;
        // Made after the globals are assigned, because their values are taken during construction.
        // The resource folder "/opt/tagwright/resources" becomes the path ".../resources/no.png"
        // here, and a later change of the global is not what this test covers.
        Shape_Control shape;
        EXPECT_EQ(shape._file_path, QStringLiteral("/opt/tagwright/resources/no.png"));
        EXPECT_EQ(shape.text_ctrl_font, window->textFont);
        EXPECT_EQ(shape.txt_clr, window->textColor);
        for (const tw::Font& f : {shape.value_font_val, shape.header_font_val, shape.footer_font_val})
            EXPECT_EQ(f, (tw::Font{QStringLiteral("Lucida Grande"), 10}));
        EXPECT_EQ(shape.qr_size_val, 60);
    }

    // Before the main window exists: the text font stays empty, the text colour black.
    ASSERT_EQ(Main_App_wnd, nullptr);
    // Set before the barcode is made, as the QR size is chosen while it is built: 100 here against
    // 60 above.
    ONLY_QR_MODE = 1;
    SKTBarcode barcode;
    EXPECT_TRUE(barcode.text_ctrl_font.isNull());
    EXPECT_EQ(barcode.txt_clr, tw::Color::black());
    EXPECT_EQ(barcode.qr_size_val, 100);
}

TEST(SKTGraphicDefaults, UnarchivingStartsFromZeroValues) {
    // The tag selects a constructor that leaves out the usual defaults. The stroke width is 0
    // where a normal text has 1, and the QR size is 0 where it would be 60, but the kind is still
    // set.
    SKTText text{SKTGraphicZeroValues{}};
    EXPECT_EQ(text.kind(), GraphicKind::Text);
    EXPECT_EQ(text.qr_size_val, 0);
    EXPECT_FALSE(text.ctrl_is_visible);
    EXPECT_EQ(text.strokeWidth(), 0);
    EXPECT_TRUE(text.Text_Value.isEmpty());
    // The stroke switch is not set by the exact-kind rule either.
    EXPECT_FALSE(SKTImage{SKTGraphicZeroValues{}}.isDrawingStroke());
    // A normally made shape has its stroke on, so false here tells the two constructors apart. For
    // the picture above both ways give false.
    EXPECT_FALSE(Shape_Control{SKTGraphicZeroValues{}}.isDrawingStroke());
}

TEST(SKTGraphicBounds, SetBoundsAnnouncesTheDerivedKeysThenShowsThePosition) {
    ScopedMainWindow window;
    Shape_Control shape;
    // Set before the recorder observes, so that the old values are known and this first change is
    // not in the list.
    shape.setBounds({10, 20, 30, 40});
    ChangeRecorder recorder;
    recorder.observe(shape, {"bounds", "xPosition", "yPosition", "width", "height", "drawingBounds",
                             "drawingContents", "strokeWidth"});
    // The first setBounds has already shown a position. Emptying the list lets the count below
    // stand for a single call.
    window->positionsShown.clear();

    // Stored as given: a negative width is not normalised.
    shape.setBounds({5, 6, -7, 8});
    EXPECT_EQ(shape.bounds(), tw::Rect(5, 6, -7, 8));
    // drawingContents and strokeWidth are observed as well, and their absence is part of the
    // check: changing the bounds must not announce them.
    EXPECT_EQ(recorder.keys(),
              (QStringList{"bounds", "xPosition", "yPosition", "width", "height", "drawingBounds"}));
    EXPECT_EQ(recorder.find("bounds")->change.oldValue.value<tw::Rect>(), tw::Rect(10, 20, 30, 40));
    EXPECT_EQ(recorder.find("width")->change.oldValue.toDouble(), 30);
    EXPECT_EQ(recorder.find("width")->change.newValue.toDouble(), -7);
    // The new value of a derived key already belongs to the changed shape, so it has to be worked
    // out after the bounds are stored.
    EXPECT_EQ(recorder.find("drawingBounds")->change.newValue.value<tw::Rect>(), shape.drawingBounds());
    ASSERT_EQ(window->positionsShown.size(), 1u);
    EXPECT_EQ(window->positionsShown[0], tw::Rect(5, 6, -7, 8));
}

TEST(SKTGraphicBounds, ComponentSettersGoThroughSetBoundsOnce) {
    struct Case {
        const char* setter;
        std::function<void(SKTGraphic&)> set;
        tw::Rect expected;
    };
    // Each setter takes the current bounds and replaces one part: setXPosition(1) on (0, 2, 3, 4)
    // gives (1, 2, 3, 4). The last row shows that writing by key ends in the same place.
    const Case cases[] = {
        {"x", [](SKTGraphic& g) { g.setXPosition(1); }, {1, 2, 3, 4}},
        {"y", [](SKTGraphic& g) { g.setYPosition(9); }, {0, 9, 3, 4}},
        {"width", [](SKTGraphic& g) { g.setWidth(9); }, {0, 2, 9, 4}},
        {"height", [](SKTGraphic& g) { g.setHeight(9); }, {0, 2, 3, 9}},
        {"by key", [](SKTGraphic& g) { g.setValueForKey("width", 9); }, {0, 2, 9, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setter);
        Shape_Control shape;
        shape.setBounds({0, 2, 3, 4});
        ChangeRecorder recorder;
        recorder.observe(shape, {"bounds", "xPosition", "width"});
        c.set(shape);
        EXPECT_EQ(shape.bounds(), c.expected);
        // Setting x alone still announces width, because the whole rectangle passes through
        // setBounds. One entry for each key means that it ran once; two calls would list the keys
        // twice.
        EXPECT_EQ(recorder.keys(), (QStringList{"bounds", "xPosition", "width"}));
    }
}

TEST(SKTGraphicBounds, SetColorTurnsTheFillOnByKey) {
    Shape_Control shape;
    shape.setDrawingFill(false);
    ChangeRecorder recorder;
    recorder.observe(shape, {"drawingFill", "fillColor", "drawingContents", "drawingBounds"});
    const tw::Color red = tw::Color::rgb(1, 0, 0);
    // Two changes happen in order, first the switch and then the colour. drawingContents depends
    // on both, so it is heard after each of them. drawingBounds is observed too and stays out of
    // the list.
    shape.setColor(red);
    EXPECT_EQ(recorder.keys(),
              (QStringList{"drawingFill", "drawingContents", "fillColor", "drawingContents"}));
    EXPECT_EQ(recorder.find("drawingFill")->change.oldValue.toBool(), false);
    EXPECT_EQ(recorder.find("drawingFill")->change.newValue.toBool(), true);
    EXPECT_EQ(recorder.find("fillColor")->change.oldValue.value<tw::Color>(), tw::Color::white());
    EXPECT_EQ(recorder.find("fillColor")->change.newValue.value<tw::Color>(), red);

    // Fill already on: only the colour changes.
    recorder.heard.clear();
    shape.setColor(tw::Color::black());
    EXPECT_EQ(recorder.keys(), (QStringList{"fillColor", "drawingContents"}));

    // A kind that cannot fill ignores the colour panel.
    SKTImage image;
    ChangeRecorder imageRecorder;
    imageRecorder.observe(image, {"drawingFill", "fillColor"});
    // The refusal comes before anything is stored, so not even fillColor is announced and the
    // white stays.
    image.setColor(red);
    EXPECT_TRUE(imageRecorder.heard.empty());
    EXPECT_EQ(image.fillColor(), tw::Color::white());
}

TEST(SKTGraphicBounds, DrawingBounds) {
    Shape_Control shape;
    shape.setBounds({0, 0, 10, 10});
    shape.setDrawingStroke(false);
    shape.setStrokeWidth(12);
    // With the stroke off only the fixed margin of 4 counts: x is 0 - 4 and the width is 10 + 4 +
    // 4 + 1 = 19. With the stroke on, half its width, 12 / 2 = 6, is the larger margin and
    // replaces the 4, which gives -6 and 10 + 6 + 6 + 1 = 23.
    EXPECT_EQ(shape.drawingBounds(), tw::Rect(-4, -4, 19, 19));
    shape.setDrawingStroke(true);
    EXPECT_EQ(shape.drawingBounds(), tw::Rect(-6, -6, 23, 23));

    // Rotated by 45 degrees: the box of the rotated square, grown by 4, plus 1.
    shape.setStrokeWidth(1);
    shape.text_rotation = 45;
    // Half the diagonal of the 10 x 10 square, about 7.07. Turned by 45 degrees about its centre
    // (5, 5), the square reaches that far to each side, so the box is 2 * half wide. The margins
    // and the extra unit add 4 + 4 + 1 = 9.
    const double half = 5 * std::sqrt(2.0);
    const tw::Rect rotated = shape.drawingBounds();
    // Compared with a tolerance, because the rotation goes through floating point trigonometry.
    EXPECT_NEAR(rotated.x(), 5 - half - 4, 1e-6);
    EXPECT_NEAR(rotated.y(), 5 - half - 4, 1e-6);
    EXPECT_NEAR(rotated.width(), 2 * half + 9, 1e-6);
    EXPECT_NEAR(rotated.height(), 2 * half + 9, 1e-6);

    // Rotation is a shape's own: a text with the same setting is not rotated.
    SKTText text;
    text.setBounds({0, 0, 10, 10});
    text.text_rotation = 45;
    EXPECT_EQ(text.drawingBounds(), tw::Rect(-4, -4, 19, 19));

    // A line is always stroked; its box is its segment's.
    SKTLine line;
    line.setBounds({10, 10, 0, 20});
    line.setStrokeWidth(10);
    // Half the stroke is 5, so the zero width grows to 0 + 5 + 5 + 1 = 11 and the height to 20 + 5
    // + 5 + 1 = 31. A vertical line thus keeps an area that can be redrawn.
    EXPECT_EQ(line.drawingBounds(), tw::Rect(5, 5, 11, 31));
}

TEST(SKTGraphicSizes, NaturalSize) {
    Shape_Control shape;
    shape.setBounds({3, 4, 30, 80});
    EXPECT_TRUE(shape.canMakeNaturalSize());
    // A shape's natural size is 50 x 50, and the corner stays at (3, 4). Once it has that size
    // there is nothing left to do, so canMakeNaturalSize turns false.
    shape.makeNaturalSize();
    EXPECT_EQ(shape.bounds(), tw::Rect(3, 4, 50, 50));
    EXPECT_FALSE(shape.canMakeNaturalSize());

    Shape_Control locked;
    locked.setBounds({3, 4, 30, 80});
    locked.ctrl_is_locked = true;
    locked.makeNaturalSize();
    EXPECT_EQ(locked.bounds(), tw::Rect(3, 4, 30, 80));

    SKTBarcode barcode;
    barcode.setBounds({3, 4, 30, 80});
    // A barcode ignores this command; its size follows from the picture it is given.
    barcode.makeNaturalSize();
    EXPECT_EQ(barcode.bounds(), tw::Rect(3, 4, 30, 80));
}

TEST(SKTGraphicSizes, SameAsLabelSize) {
    Shape_Control shape;
    shape.setBounds({3, 4, 30, 80});
    shape.makeSameAsLabelSize(); // no main window: nothing to size to
    EXPECT_EQ(shape.bounds(), tw::Rect(3, 4, 30, 80));

    ScopedMainWindow window;
    // Unlike the default 200 x 100 label, so the result can only come from this canvas. The shape
    // takes the label's corner too and moves from (3, 4) to (0, 0).
    window->canvas.label = {0, 0, 288, 144};
    shape.makeSameAsLabelSize();
    EXPECT_EQ(shape.bounds(), tw::Rect(0, 0, 288, 144));

    SKTBarcode barcode;
    barcode.setBounds({3, 4, 30, 80});
    barcode.makeSameAsLabelSize();
    Shape_Control locked;
    // The lock is set before the bounds here, and they are still stored: it stops the size
    // commands, not setBounds itself.
    locked.ctrl_is_locked = true;
    locked.setBounds({3, 4, 30, 80});
    locked.makeSameAsLabelSize();
    EXPECT_EQ(barcode.bounds(), tw::Rect(3, 4, 30, 80));
    EXPECT_EQ(locked.bounds(), tw::Rect(3, 4, 30, 80));
}

TEST(SKTGraphicBinding, DataSourceSwitching) {
    struct Case {
        int type;
        int listIndex;
        const char* listName;
        bool excel;
        int column;
    };
    const Case cases[] = {
        {0, -1, "", false, -1},      // fixed value: every value binding cleared
        {1, 3, "Series", false, -1}, // series: the spreadsheet binding cleared
        {2, -1, "", true, 4},        // spreadsheet: the series cleared
        {7, 3, "Series", true, 4},   // unknown: only the type stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SKTText text;
        // Fills in every binding first, so that a row shows what switching the type clears as well
        // as what it leaves.
        text.Set_Batch_List_Name("Series");
        text.Set_Batch_List_Index(3);
        text.Set_Hdr_Batch_List_Name("Headers");
        text.Set_Hdr_Batch_List_Index(5);
        text.Set_Ftr_Batch_List_Name("Footers");
        text.Set_Ftr_Batch_List_Index(6);
        text.Set_Excel_binding(true);
        text.Set_Excel_binding_Index(4);

        // Clearing writes -1 to an index, an empty text to a name and false to the spreadsheet
        // flag. Type 2, for example, drops series 3 and its name but keeps column 4.
        text.Set_Data_source_type(c.type);
        EXPECT_EQ(text.data_source_type_val(), c.type);
        EXPECT_EQ(text.batch_list_index_val(), c.listIndex);
        EXPECT_EQ(text.batch_list_name_val(), QString::fromLatin1(c.listName));
        EXPECT_EQ(text.excel_binding, c.excel);
        EXPECT_EQ(text.excel_col_indx, c.column);
        // The header and footer series indexes always keep their values.
        EXPECT_EQ(text.batch_Hdr_list_index_val(), 5);
        EXPECT_EQ(text.batch_Ftr_list_index_val(), 6);
        // Only type 0 empties the header and footer names. Their indexes 5 and 6 stay even then,
        // so an index of zero or more does not prove that a name is set.
        const bool namesCleared = c.type == 0;
        // QString treats a null and an empty text as equal, so either one passes here.
        EXPECT_EQ(text.batch_Hdr_list_name_val(), namesCleared ? QString() : QStringLiteral("Headers"));
        EXPECT_EQ(text.batch_Ftr_list_name_val(), namesCleared ? QString() : QStringLiteral("Footers"));
    }
}

TEST(SKTGraphicBinding, NegativeIndexesClampToMinusOneExceptTheValueSeries) {
    SKTBarcode barcode;
    barcode.Set_Excel_binding_Index(-7);
    barcode.Set_Hdr_Batch_List_Index(-7);
    barcode.Set_Ftr_Batch_List_Index(-7);
    barcode.Set_Batch_List_Index(-7);
    EXPECT_EQ(barcode.excel_col_indx, -1);
    EXPECT_EQ(barcode.batch_hdr_list_index, -1);
    EXPECT_EQ(barcode.batch_ftr_list_index, -1);
    // Stored as given, so a test for exactly -1 would not catch this one.
    EXPECT_EQ(barcode.batch_list_index, -7);
}

namespace {
// Counts rounds of editing and not characters, which shows whether replacing the text is one edit
// or several.
class EditCounter : public TextStorageDelegate {
  public:
    int edits = 0;
    void textStorageDidProcessEditing(TextStorage&) override { ++edits; }
};
} // namespace

TEST(SKTGraphicText, StorageIsMadeOnceFromTheTextValue) {
    Restore<QString> fontName(Text_Ctrl_Font);
    // Set before the text and its storage exist. The storage takes this name with a size of 12,
    // while the value, header and footer fonts in the earlier test have 10.
    Text_Ctrl_Font = QStringLiteral("Georgia");
    SKTText text;
    text.Set_text_value(QStringLiteral("Before")); // no storage yet: only the value changes
    EXPECT_EQ(text.textStorageIfMade(), nullptr);

    TextStorage& storage = text.Text_contents();
    // Compares addresses: the second call has to return the same object, or references and
    // delegates held from the first would be left behind.
    EXPECT_EQ(&text.Text_contents(), &storage);
    // The storage is made on first use, and it starts from the value that was set before it
    // existed.
    EXPECT_EQ(storage.string(), QStringLiteral("Before"));
    EXPECT_EQ(storage.attributes().font, (tw::Font{QStringLiteral("Georgia"), 12}));
    EXPECT_EQ(storage.attributes().foregroundColor, tw::Color::black());

    EditCounter counter;
    storage.setDelegate(&counter);
    text.Set_text_value(QString()); // a missing text counts as empty
    EXPECT_EQ(text.Text_Value, QStringLiteral(""));
    // Checked apart from the comparison above, because Qt's equality cannot tell a null text from
    // an empty one.
    EXPECT_FALSE(text.Text_Value.isNull());
    EXPECT_EQ(storage.string(), QStringLiteral(""));
    EXPECT_EQ(storage.attributes().font.name, QStringLiteral("Georgia")); // attributes stay
    EXPECT_EQ(counter.edits, 1);

    // A copy carries text and attributes, never the delegate.
    TextStorage copy = storage;
    EXPECT_EQ(copy, storage);
    EXPECT_EQ(copy.delegate(), nullptr);
}

TEST(SKTGraphicBarcode, PictureGivesTheSizeAndValueGoesToTheKindInUse) {
    ScopedMainWindow window;
    SKTBarcode barcode;
    barcode.setBounds({10, 20, 30, 40});
    window->positionsShown.clear();
    // Only the size is taken from the picture: 30 x 40 becomes 120 x 60 and the corner stays at
    // (10, 20).
    barcode.Set_Barcode_image(pictureOfSize(120, 60));
    EXPECT_EQ(barcode.bounds(), tw::Rect(10, 20, 120, 60));
    // Width and height are set one after the other, and each passes through setBounds, which shows
    // the position every time.
    EXPECT_EQ(window->positionsShown.size(), 2u); // width, then height

    // An empty picture is stored but does not drive the size. Otherwise the barcode would shrink
    // to nothing.
    barcode.Set_Barcode_image(tw::Picture());
    EXPECT_TRUE(barcode._barcode_image.isNull());
    EXPECT_EQ(barcode.bounds(), tw::Rect(10, 20, 120, 60));

    // linear_or_2d picks the field that takes the value, and it starts on the linear side. The
    // other field keeps its text, here the starting "0123", and later the linear number survives a
    // write to the 2D field.
    barcode.Set_Barcode_value(QStringLiteral("5901234123457"));
    EXPECT_EQ(barcode.linear_font_val, QStringLiteral("5901234123457"));
    EXPECT_EQ(barcode.two_d_font_val, QStringLiteral("0123"));
    barcode.linear_or_2d = 1;
    barcode.Set_Barcode_value(QStringLiteral("https://example.org"));
    EXPECT_EQ(barcode.two_d_font_val, QStringLiteral("https://example.org"));
    EXPECT_EQ(barcode.linear_font_val, QStringLiteral("5901234123457"));
}

TEST(SKTGraphicUndo, UndoKeysReadAndWriteByKey) {
    Shape_Control shape;
    const QSet<QString> keys{"drawingFill", "fillColor",   "drawingStroke",
                             "strokeColor", "strokeWidth", "bounds"};
    EXPECT_EQ(shape.keysForValuesToObserveForUndo(), keys);
    // The same set can be fetched by its name as a key, so an observer does not need to know the
    // class.
    EXPECT_EQ(shape.valueForKey("keysForValuesToObserveForUndo").value<QSet<QString>>(), keys);
    EXPECT_EQ(shape.presentablePropertyNameForKey("fillColor"), QStringLiteral(""));

    // The document restores old values by key: each key takes back what it gave.
    Shape_Control other;
    other.setBounds({1, 2, 3, 4});
    other.setDrawingFill(false);
    other.setFillColor(tw::Color::rgb(0.5, 0.5, 0.5));
    other.setDrawingStroke(false);
    other.setStrokeColor(tw::Color::rgb(0, 1, 0));
    other.setStrokeWidth(3);
    // QSet has no fixed order, so restoring has to work whichever key comes first.
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(shape.setValueForKey(key, other.valueForKey(key)));
        EXPECT_EQ(shape.valueForKey(key), other.valueForKey(key));
    }

    // A value of the wrong type changes nothing.
    EXPECT_FALSE(shape.setValueForKey("bounds", QStringLiteral("{{0, 0}, {1, 1}}")));
    EXPECT_FALSE(shape.setValueForKey("fillColor", 1));
    EXPECT_FALSE(shape.setValueForKey("strokeWidth", QStringLiteral("2")));
    EXPECT_FALSE(shape.setValueForKey("noSuchKey", 1));
    EXPECT_EQ(shape.bounds(), tw::Rect(1, 2, 3, 4));
    EXPECT_EQ(shape.strokeWidth(), 3);
}
