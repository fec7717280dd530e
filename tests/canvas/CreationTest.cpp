// Creating objects with the drawing tools: the immediate creation of each tool, the starting
// rectangle and the grid, identifiers, the picture sources, barcodes read back by an
// independent decoder, and the window side of the tools.
#include "ToolFixture.h"
#include "model/SKTImage.h"
#include "model/SKTSignature.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"
#include "support/Decode.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A small picture file to choose as a picture object's source.
QString writePicture(const QTemporaryDir& folder, const char* name, QColor colour) {
    // The picture is 30 by 20, which differs from the 50 by 50 box expected of the picture tools,
    // so an object that took its size from the file would fail the size check. The file lives as
    // long as the temporary folder, so the folder must outlast the use of the path.
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = folder.filePath(QString::fromLatin1(name));
    image.save(path);
    return path;
}

// The barcode is judged by what a reader gets from the rendered picture, not by the object's own
// fields. The picture is first raised to 600 DPI and laid on white, which gives the decoder enough
// pixels per bar and a light surround to find the symbol against.
testdecode::Decoded decodePicture(const tw::Picture& picture, const std::string& formats) {
    testdecode::Options options;
    options.formats = formats;
    return testdecode::decode(testdecode::onWhite(tw::Increase_DPI(picture, 600).image(), 120), options);
}

// A fresh fixture per row keeps the rows independent: the label starts empty, so the new object
// has index 0, the first automatic point is expected again, and the snapshot count starts from
// nothing. The trace names the tool number when a row fails.
TEST(Creation, EachToolMakesItsObjectAtOnce) {
    struct Row {
        int tool;
        GraphicKind kind;
        const char* code; // shape code, or signature code for tools 11 and 12
        tw::Size size;    // zero: the barcode's picture decides
    };
    // Tools 8 and 9 both make a picture object and differ in where the file comes from. The code
    // "S" occurs twice with different meanings: a signature for tool 11 and a shape for tool 13,
    // which is why kind and code are checked separately.
    const Row rows[] = {
        {1, GraphicKind::Line, "", {50, 50}},        {2, GraphicKind::Text, "", {70, 20}},
        {3, GraphicKind::Shape, "R", {50, 50}},      {4, GraphicKind::Shape, "C", {50, 50}},
        {5, GraphicKind::Shape, "RR", {50, 50}},     {6, GraphicKind::Shape, "T", {50, 50}},
        {7, GraphicKind::Shape, "D", {50, 50}},      {8, GraphicKind::Image, "", {50, 50}},
        {9, GraphicKind::Image, "", {50, 50}},       {10, GraphicKind::Barcode, "", {}},
        {11, GraphicKind::Signature, "S", {100, 50}}, {12, GraphicKind::Signature, "F", {50, 50}},
        {13, GraphicKind::Shape, "S", {50, 50}},     {14, GraphicKind::Shape, "DS", {50, 50}},
        {15, GraphicKind::Shape, "P", {50, 50}},
    };
    QTemporaryDir folder;
    const QString photo = writePicture(folder, "photo.png", Qt::blue);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        ToolFixture f;
        // Both picture sources are answered in every row, so that tool 8 gets its file from the
        // chooser and tool 9 from the library. Without an answer the tool would count as cancelled
        // and make no object, as the picture tests further down show.
        f.window.chosenFile = photo;
        f.window.libraryAnswer = 1;
        f.window.libraryFile = photo;
        f.window.tools.chooseTool(row.tool);

        // An assertion rather than an expectation, because the lines below dereference the front
        // object and would crash on an empty label.
        ASSERT_EQ(f.graphics().size(), 1u);
        const auto made = f.front();
        EXPECT_EQ(made->kind(), row.kind);
        if (row.kind == GraphicKind::Shape)
            EXPECT_EQ(made->Get_shape_type(), QString::fromLatin1(row.code));
        if (row.kind == GraphicKind::Signature)
            EXPECT_EQ(made->Sign_Or_FP_Val(), QString::fromLatin1(row.code));
        // The first automatic point of an empty 284 x 284 label.
        EXPECT_EQ(made->bounds().origin, (tw::Point{30, 30}));
        // A barcode has no fixed starting size: its bounds take the size of the rendered picture.
        // The second comparison makes sure that a fixed box of 120 by 60 would not pass.
        if (row.kind == GraphicKind::Barcode) {
            ASSERT_FALSE(made->_barcode_image.isNull());
            EXPECT_EQ(made->bounds().size, made->_barcode_image.size());
            EXPECT_NE(made->bounds().size, (tw::Size{120, 60}));
        } else {
            EXPECT_EQ(made->bounds().size, row.size);
        }
        // The selection, the view's selected object and the properties panel have to agree on the
        // new object, since they are held in separate places and could drift apart.
        EXPECT_EQ(f.view->selectionIndexes(), tw::IndexSet{0});
        EXPECT_EQ(f.view->_Selected_Graphic, made.get());
        EXPECT_EQ(f.window.propertiesShown.back(), made.get());
        // A finished creation clears the object being created and returns the tool to 0, so the
        // next press on the canvas does not start another object.
        EXPECT_EQ(f.view->_creatingGraphic, nullptr);
        EXPECT_EQ(f.window.tools.Selected_Control_Tool, 0);
        // One creation takes two snapshots, not one. Code that counts or limits undo steps has to
        // allow for both.
        EXPECT_EQ(f.window.snapshots, 2);
    }
}

// Index 0 is the front of the list, so the second object pushes the first to index 1 and the
// selection {0} means the newest. The automatic point also steps by 20 on both axes between
// creations: 30 + 20 = 50.
TEST(Creation, NewObjectsGoInFront) {
    ToolFixture f;
    f.window.tools.Rect_Tool_Clicked();
    f.window.tools.Circle_Tool_Clicked();
    ASSERT_EQ(f.graphics().size(), 2u);
    EXPECT_EQ(f.graphics()[0]->Get_shape_type(), QStringLiteral("C"));
    EXPECT_EQ(f.view->selectionIndexes(), tw::IndexSet{0});
    EXPECT_EQ(f.graphics()[0]->bounds().origin, (tw::Point{50, 50}));
}

TEST(Creation, GridSnapsOriginAndFarCorner) {
    ToolFixture f;
    f.grid.setSpacing(9);
    f.grid.setConstraining(true);
    // The origin is snapped first and the size added afterwards. With spacing 9, 23 goes to 27;
    // the far corner is then 27 + 50 = 77, which goes to 81, and 81 - 27 gives 54. Snapping the
    // corner from the unsnapped origin would give 73, then 72, and a size of 45.
    last_ctrl_X = last_ctrl_Y = 3; // the next automatic point is (23, 23)
    f.window.tools.Rect_Tool_Clicked();
    EXPECT_EQ(f.front()->bounds(), (tw::Rect{27, 27, 54, 54}));
}

// Without an identifier the passed rectangle is ignored altogether: neither its origin 0, 0 nor
// its size 200 by 90 survives, and the text gets the automatic point and its standard size. The
// identifier test below shows the case where the origin is kept.
TEST(Creation, TextByCommandIsSeventyByTwentyWithoutStrokeOrFill) {
    ToolFixture f;
    f.view->createGraphicOfClass(GraphicKind::Text, nullptr, true, {0, 0, 200, 90}, QStringLiteral("F"),
                                 QStringLiteral("Batch 7"), QString());
    const auto text = f.front();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->kind(), GraphicKind::Text);
    EXPECT_EQ(text->bounds(), (tw::Rect{30, 30, 70, 20}));
    EXPECT_EQ(text->Text_Value, QStringLiteral("Batch 7"));
    EXPECT_FALSE(text->drawingStrokeSetting());
    EXPECT_FALSE(text->drawingFillSetting());
    EXPECT_EQ(f.window.tools.Selected_Control_Tool, 0);
}

TEST(Creation, IdentifierRule) {
    ToolFixture f;
    // Both objects go straight into the document, past the drawing tools, so they take no
    // snapshots and the counts below belong to the creation commands alone.
    auto named = std::make_shared<SKTText>();
    named->control_ID = QStringLiteral("name");
    f.document.addInGraphics(named);
    auto shape = std::make_shared<Shape_Control>();
    shape->control_ID = QStringLiteral("logo");
    f.document.addInGraphics(shape);

    // Carried by a text: nothing at all happens.
    f.view->createGraphicOfClass(GraphicKind::Text, nullptr, false, {}, QStringLiteral("F"), QStringLiteral("x"),
                                 QStringLiteral("name"));
    EXPECT_EQ(f.graphics().size(), 2u);
    EXPECT_EQ(f.window.snapshots, 0);
    // The lookup needs the whole identifier. A null string finds nothing, and neither does "nam",
    // the beginning of an identifier that exists.
    EXPECT_EQ(f.view->Selcect_Ctrl_With_ID(QStringLiteral("name")), named.get());
    EXPECT_EQ(f.view->Selcect_Ctrl_With_ID(QString()), nullptr);
    EXPECT_EQ(f.view->Selcect_Ctrl_With_ID(QStringLiteral("nam")), nullptr);

    // Carried only by a shape: does not count. With an identifier the given origin stays.
    f.view->createGraphicOfClass(GraphicKind::Text, nullptr, true, {5, 7, 0, 0}, QStringLiteral("F"),
                                 QStringLiteral("x"), QStringLiteral("logo"));
    // Text and shape now share the identifier "logo", so an identifier is unique among texts but
    // not across kinds. The passed size of 0 by 0 is replaced by 70 by 20, while the origin 5, 7
    // is used as given.
    ASSERT_EQ(f.graphics().size(), 3u);
    EXPECT_EQ(f.front()->control_ID, QStringLiteral("logo"));
    EXPECT_EQ(f.front()->bounds(), (tw::Rect{5, 7, 70, 20}));
    EXPECT_EQ(f.window.snapshots, 2);
}

TEST(Creation, PictureToolSources) {
    QTemporaryDir folder;
    const QString chosen = writePicture(folder, "chosen.png", Qt::red);
    const QString named = writePicture(folder, "named.png", Qt::green);
    {
        SCOPED_TRACE("the chosen file");
        ToolFixture f;
        f.window.chosenFile = chosen;
        f.window.tools.Image_Tool_Clicked();
        ASSERT_EQ(f.graphics().size(), 1u);
        // The chosen path is stored twice, as the object's file and as its text value, and the two
        // must match.
        EXPECT_EQ(f.front()->FilePath(), chosen);
        EXPECT_EQ(f.front()->Text_Value, chosen);
    }
    {
        SCOPED_TRACE("the value's file, with the identifier");
        ToolFixture f;
        // The creation command is called directly here, so the tool has to be set by hand; a click
        // on the tool button would have done it. No chooser answer is given either, so the file
        // can come from nowhere but the value.
        f.window.tools.Selected_Control_Tool = SKTImageTool;
        f.view->createGraphicOfClass(GraphicKind::Image, nullptr, false, {}, QStringLiteral("F"), named,
                                     QStringLiteral("F_Photo"));
        ASSERT_EQ(f.graphics().size(), 1u);
        EXPECT_EQ(f.front()->FilePath(), named);
        EXPECT_EQ(f.front()->control_ID, QStringLiteral("F_Photo"));
        EXPECT_EQ(f.front()->Text_Value, named);
    }
    {
        SCOPED_TRACE("no file: the placeholder");
        ToolFixture f;
        // The file "gone.png" is never written, so loading it must fail. The object is still made:
        // its contents have the size of the placeholder picture, while its bounds stay at the
        // usual 50 by 50.
        f.window.tools.Selected_Control_Tool = SKTImageTool;
        f.view->createGraphicOfClass(GraphicKind::Image, nullptr, false, {}, QStringLiteral("F"),
                                     folder.filePath(QStringLiteral("gone.png")), QString());
        ASSERT_EQ(f.graphics().size(), 1u);
        EXPECT_FALSE(f.front()->_contents.isNull());
        EXPECT_EQ(f.front()->_contents.size(), ToolWindow::sample("no.png").size());
        EXPECT_EQ(f.front()->bounds(), (tw::Rect{30, 30, 50, 50}));
    }
    {
        // With no file chosen, the creation stops before anything is changed or recorded. The
        // picture tool stays selected, unlike after a finished creation, where the tool goes back
        // to 0.
        SCOPED_TRACE("the chooser cancelled");
        ToolFixture f;
        f.window.tools.Image_Tool_Clicked();
        EXPECT_TRUE(f.graphics().empty());
        EXPECT_EQ(f.window.snapshots, 0);
        EXPECT_EQ(f.window.tools.Selected_Control_Tool, SKTImageTool);
    }
}

TEST(Creation, PictureLibraryTool) {
    QTemporaryDir folder;
    const QString picked = writePicture(folder, "library.png", Qt::yellow);
    {
        ToolFixture f;
        f.window.libraryAnswer = 1;
        f.window.libraryFile = picked;
        f.window.tools.Image_Library_Tool_Clicked();
        // The library is opened exactly once per click, and in mode "C".
        EXPECT_EQ(f.window.libraryModes, std::vector<QString>{QStringLiteral("C")});
        EXPECT_EQ(Library_Selected_Image, picked);
        ASSERT_EQ(f.graphics().size(), 1u);
        EXPECT_EQ(f.front()->FilePath(), picked);
    }
    {
        ToolFixture f;
        // A file is set although the answer is 0, which proves that the answer decides and not the
        // presence of a path. The shared path must end up empty, so that a later creation does not
        // pick up a picture the user turned down.
        f.window.libraryAnswer = 0;
        f.window.libraryFile = picked;
        f.window.tools.Image_Library_Tool_Clicked();
        EXPECT_TRUE(f.graphics().empty());
        EXPECT_EQ(f.window.snapshots, 0);
        EXPECT_TRUE(Library_Selected_Image.isEmpty());
    }
}

TEST(Creation, SignatureToolTakesTheSamplePath) {
    ToolFixture f;
    f.window.tools.Signature_Tool_Clicked();
    // The signature tool hands over its sample through the same global path that the library tool
    // uses. Whoever changes one of the two has to keep the other working.
    EXPECT_EQ(Library_Selected_Image, QDir(Resource_Path).filePath(QStringLiteral("sign_sample.png")));
    ASSERT_EQ(f.graphics().size(), 1u);
    EXPECT_EQ(f.front()->Sign_Or_FP_Val(), QStringLiteral("S"));
}

TEST(Creation, ObjectWithoutAnySizeLeavesNothing) {
    // What a press without a drag leaves; here by a rectangle of no size.
    ToolFixture f;
    // What an empty rectangle leads to depends on the kind: a text gets its standard size and a
    // barcode that of its picture, but a shape has nothing to fall back on and is taken away
    // again.
    f.window.tools.Selected_Control_Tool = SKTRectTool;
    f.view->createGraphicOfClass(GraphicKind::Shape, nullptr, true, {}, QStringLiteral("F"), QString(), QString());
    EXPECT_TRUE(f.graphics().empty());
    // The removal must not leave a redo step, or the user could bring back an object of no size.
    // The two snapshots are taken all the same, and the tool is reset as after a normal creation.
    EXPECT_FALSE(f.document.undoManager().canRedo());
    EXPECT_EQ(f.view->_Selected_Graphic, nullptr);
    EXPECT_EQ(f.view->_creatingGraphic, nullptr);
    EXPECT_EQ(f.window.snapshots, 2);
    EXPECT_EQ(f.window.tools.Selected_Control_Tool, 0);
}

TEST(Creation, BarcodeToolRendersTheSampleValue) {
    ToolFixture f;
    // The counter is global and carries on from earlier tests, so the expected identifier is
    // worked out from its value before the click and not from a fixed number.
    const int counter = BAR_CTRL;
    f.window.tools.Barcode_Tool_Clicked();
    const auto barcode = f.front();
    ASSERT_TRUE(barcode);
    EXPECT_EQ(BAR_CTRL, counter + 1);
    EXPECT_EQ(barcode->control_ID, QStringLiteral("BAR_%1").arg(counter + 1));
    ASSERT_FALSE(barcode->_barcode_image.isNull());
    // The rendered picture is found both in the global output and in the object, and the object's
    // picture bounds must equal its own bounds, or the barcode would be drawn scaled or shifted.
    EXPECT_EQ(Barcode_output_image.size(), barcode->_barcode_image.size());
    EXPECT_EQ(barcode->bar_image_ctrl_bounds, barcode->bounds());
    const testdecode::Decoded read = decodePicture(barcode->_barcode_image, "");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.text, QStringLiteral("0123"));
}

// The tool's barcode says what it is drawn as: a Code 128 in the full and standard editions, a QR
// Code in the QR-only edition, whose content editor edits QR Codes by these settings alone.
TEST(Creation, TheBarcodeToolsSymbologyFollowsTheEdition) {
    const struct {
        uint8_t qrOnly;
        int linearOr2d;
        int symbology;
        std::string format;
    } editions[] = {{0, 0, 0, "Code128"}, {1, 1, 16, "QRCode"}};
    // The edition is a global that other tests read too, so its value is kept here and put back
    // after the loop.
    const uint8_t previous = ONLY_QR_MODE;
    for (const auto& e : editions) {
        SCOPED_TRACE(int(e.qrOnly));
        // Set before the fixture is built, so that anything the window reads during construction
        // already sees the right edition.
        ONLY_QR_MODE = e.qrOnly;
        ToolFixture f;
        f.window.tools.Barcode_Tool_Clicked();
        const auto barcode = f.front();
        ASSERT_TRUE(barcode);
        EXPECT_EQ(barcode->linear_or_2d, e.linearOr2d);
        EXPECT_EQ(barcode->barcode_font_index, e.symbology);
        // Decoding with the expected format checks the picture itself, so index fields that say
        // one symbology while another is drawn would not pass.
        const testdecode::Decoded read = decodePicture(barcode->_barcode_image, e.format);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.text, QStringLiteral("0123"));
    }
    ONLY_QR_MODE = previous;
}

TEST(Creation, BarcodesFromThePanels) {
    struct Row {
        const char* value;
        // The row's value is a marker telling the creation which panel to ask. The content comes
        // from the fields filled here, so the decoded text must equal the panel's text and never
        // the marker.
        std::function<void(ToolWindow&)> fillPanel;
        std::string format;
        QString decoded;
    };
    const Row rows[] = {
        {"PASS_BAR",
         [](ToolWindow& w) {
             w.barcodePanel.barcodeTypePopup = 6; // EAN-13
             // The last digit is a valid check digit, which EAN-13 needs: the first twelve digits
             // weighted 1 and 3 in turn give 17 + 3 x 22 = 83, and 7 completes that to 90.
             w.barcodePanel.dataText = QStringLiteral("5901234123457");
         },
         "EAN-13", QStringLiteral("5901234123457")},
        {"PASS_QR",
         [](ToolWindow& w) {
             w.qrPanel.Get_Adv_QR_Final_Str_Value = QStringLiteral("https://example.com/labels?id=42");
             w.qrPanel.Selected_Qr_Category = QStringLiteral("URL");
         },
         "QRCode", QStringLiteral("https://example.com/labels?id=42")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        ToolFixture f;
        row.fillPanel(f.window);
        // As the "use in design" buttons place them: tool 10, an empty rectangle.
        f.window.tools.Selected_Control_Tool = SKTBarcodeTool;
        f.view->createGraphicOfClass(GraphicKind::Barcode, nullptr, true, {}, QStringLiteral("F"),
                                     QString::fromLatin1(row.value), QString());
        const auto barcode = f.front();
        ASSERT_TRUE(barcode);
        ASSERT_FALSE(barcode->_barcode_image.isNull());
        EXPECT_EQ(barcode->bounds(), (tw::Rect{{30, 30}, barcode->_barcode_image.size()}));
        const testdecode::Decoded read = decodePicture(barcode->_barcode_image, row.format);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.text, row.decoded);
    }
}

TEST(Creation, RefusedValueLeavesNoPicture) {
    ToolFixture f;
    // The global is filled beforehand so that finding it null at the end proves it was cleared.
    // Otherwise a refused value could put the previous barcode's picture on the label.
    Barcode_output_image = ToolWindow::sample("no.png"); // a picture left from before
    f.window.barcodePanel.barcodeTypePopup = 6;
    f.window.barcodePanel.dataText = QStringLiteral("not digits");
    f.window.tools.Selected_Control_Tool = SKTBarcodeTool;
    f.view->createGraphicOfClass(GraphicKind::Barcode, nullptr, true, {}, QStringLiteral("F"),
                                 QStringLiteral("PASS_BAR"), QString());
    const auto barcode = f.front();
    ASSERT_TRUE(barcode);
    EXPECT_TRUE(barcode->_barcode_image.isNull());
    EXPECT_TRUE(Barcode_output_image.isNull());
    // The object itself stays on the label with no size, unlike a shape of no size, which is
    // removed.
    EXPECT_EQ(barcode->bounds(), (tw::Rect{30, 30, 0, 0}));
}

// --- The window side of the tools -------------------------------------------------------

TEST(DrawingToolsWindow, SelectToolActionAnnouncesOnce) {
    ToolFixture f;
    int heard = 0;
    f.window.tools.addToolChangeListener([&](DrawingTools&) { ++heard; });
    f.window.tools.Arrow_Tool_Clicked();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(f.window.refreshes, 1);
    EXPECT_TRUE(f.graphics().empty());
    // Choosing the arrow again is announced again: listeners hear about each selection, not just
    // about changes, and must cope with repeats.
    f.window.tools.selectArrowTool();
    EXPECT_EQ(heard, 2);
}

TEST(DrawingToolsWindow, ToolClasses) {
    // Tool 0 and numbers outside 1 to 15 have no object kind, so callers have to test the result
    // before using it.
    EXPECT_EQ(Graphic_Class_For_Tool(0), std::nullopt);
    EXPECT_EQ(Graphic_Class_For_Tool(16), std::nullopt);
    EXPECT_EQ(Graphic_Class_For_Tool(-1), std::nullopt);
    EXPECT_EQ(Graphic_Class_For_Tool(9), GraphicKind::Image);
    EXPECT_EQ(Graphic_Class_For_Tool(12), GraphicKind::Signature);
}

TEST(DrawingToolsWindow, WatermarkSelectsTheBorderTab) {
    ToolFixture f;
    QTabWidget sett_tab;
    // The tab widget takes ownership of its pages, so they are not deleted here.
    QWidget* info = new QWidget;
    QWidget* border = new QWidget;
    sett_tab.addTab(info, QStringLiteral("Info"));
    sett_tab.addTab(new QWidget, QStringLiteral("Size"));
    sett_tab.addTab(border, QStringLiteral("Border"));
    f.window.tools.Selected_Control_Tool = SKTRectTool;
    f.window.tools.Watermark_Tool_Clicked(&sett_tab, border);
    EXPECT_EQ(sett_tab.currentWidget(), border);
    ASSERT_FALSE(f.window.propertiesShown.empty());
    // The properties are shown for no object, and the current tool is left as it was: this button
    // opens a settings page and does not start a drawing.
    EXPECT_EQ(f.window.propertiesShown.back(), nullptr);
    EXPECT_EQ(f.window.tools.Selected_Control_Tool, SKTRectTool);
}

TEST(DrawingToolsWindow, HideFillListBoxShowsTheSideList) {
    for (const uint8_t qrOnly : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(qrOnly));
        const uint8_t previous = ONLY_QR_MODE;
        ONLY_QR_MODE = qrOnly;
        ToolFixture f;
        QWidget window;
        QWidget* list = new QWidget(&window);
        QWidget* scroll = new QWidget(&window);
        QSplitter* split = new QSplitter(&window);
        split->addWidget(new QWidget);
        split->addWidget(new QWidget);
        QWidget* canvasBox = new QWidget(&window);
        // Hidden beforehand, so that the checks below see a real change. They use isHidden, which
        // reports the widget's own flag; isVisible would be false throughout, because the parent
        // window is never shown.
        for (QWidget* w : {list, scroll, split->widget(1)})
            w->hide();
        int resized = 0;
        f.window.tools.Hide_Fill_List_Box(true, list, scroll, split, canvasBox, &window, [&] { ++resized; });
        EXPECT_FALSE(list->isHidden());
        // In the QR-only edition the scroll area stays hidden, while the list and the splitter's
        // second pane appear in both editions.
        EXPECT_EQ(scroll->isHidden(), qrOnly != 0);
        EXPECT_FALSE(split->widget(1)->isHidden());
        EXPECT_EQ(resized, 1);
        ONLY_QR_MODE = previous;
    }
}

TEST(DrawingToolsWindow, SizeFieldsFollowTheFlag) {
    ToolFixture f;
    QLineEdit width, height;
    QWidget widthStepper, heightStepper;
    QPushButton printerPage;
    // Disabling comes first, so the second pass shows the controls coming back and not merely
    // keeping the state they were made with. The width is checked by its read-only flag, the other
    // controls by being enabled.
    for (const bool enabled : {false, true}) {
        f.window.tools.Enable_Disable_Size_Param_Acc_To_Label_Selection(enabled, &width, &height, &widthStepper,
                                                                         &heightStepper, &printerPage);
        EXPECT_EQ(width.isReadOnly(), !enabled);
        EXPECT_EQ(height.isEnabled(), enabled);
        EXPECT_EQ(heightStepper.isEnabled(), enabled);
        EXPECT_EQ(printerPage.isEnabled(), enabled);
    }
}

} // namespace
