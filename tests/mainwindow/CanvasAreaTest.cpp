// The canvas in the real main window: its host, bindings, zoom, rulers, units, the label
// page it paints through the controller, snapshot undo's controls and the seams the
// controller hands work to.
#include "BoundDesign.h"
#include "MainWindowFixture.h"
#include "support/Decode.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/CanvasRuler.h"
#include "canvas/DrawingTools.h"
#include "canvas/GraphicsSelectionController.h"
#include "canvas/Grid_Wizard.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTRenderingView.h"
#include "model/SKTBarcode.h"
#include "platform/FileChooser.h"
#include <QTemporaryDir>
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/SnapshotUndo.h"
#include "model/Shape_Control.h"
#include "panels/LabelPagePanel.h"

#include <QAccessible>
#include <QMenu>
#include <QMouseEvent>
#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QComboBox>
#include "platform/ControlStandIns.h"
#include "qrcontent/forms/QrFormPanels.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

// The stock object of these tests, a shape of type "R" filled with pure blue. The colour matters
// where the canvas is painted, because there a blue pixel must stand out from a red label;
// elsewhere its bounds or its mere presence are what count.
std::shared_ptr<Shape_Control> square(const tw::Rect& bounds) {
    auto s = std::make_shared<Shape_Control>();
    s->setBounds(bounds);
    s->Set_Shape_Type(QStringLiteral("R"));
    s->setFillColor(tw::Color::rgb(0, 0, 1));
    return s;
}

// Checks the wiring of a freshly built window from several sides: where the canvas sits, then what
// it is bound to, then the zoom, rulers and units that construction leaves behind. The other tests
// start from this state, so a change to the start-up order tends to show here first.
TEST(CanvasArea, CanvasLivesInTheTargetViewBoundToTheDocument) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    SKTGraphicView* view = c.graphicView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(c._graphicView(), view);
    EXPECT_TRUE(c.design.myTargetView->isAncestorOf(view));
    EXPECT_TRUE(c.design.myTargetView->isAncestorOf(c._zoomingScrollView()));
    // Step 32's new design applied its 100 x 100 mm over step 27's document size; its
    // graphics, selection and grid.
    EXPECT_NEAR(view->bounds().size.width, 283.46, 0.005);
    // 100 mm is 100 / 25.4 * 72 = 283.4646 points. The tolerance of 0.005 accepts both that exact
    // value and one rounded to two decimals.
    EXPECT_NEAR(view->bounds().size.height, 283.46, 0.005);
    EXPECT_EQ(view->graphicsContainer(), w->document.get());
    EXPECT_EQ(view->grid(), c.grid());
    // The square goes to the document and the selection to the graphics controller, yet both are
    // read back from the view. That proves the bindings carry the changes, since nothing here
    // tells the view directly.
    w->document->addInGraphics(square({10, 10, 40, 40}));
    EXPECT_EQ(view->graphics().size(), 1u);
    c._graphicsController()->setSelectionIndexes(tw::IndexSet{0});
    EXPECT_EQ(view->selectionIndexes(), tw::IndexSet{0});
    // Step 15 toggled the hidden rulers on; step 34 left the zoom at 100 %.
    EXPECT_TRUE(c._zoomingScrollView()->rulersVisible());
    EXPECT_DOUBLE_EQ(c._zoomingScrollView()->factor(), 1.0);
    // Entry 3 of the pop-up is the 100 % one; the table in ZoomCommandsStepThroughThePopUp pairs
    // the same index with the factor 1.0.
    EXPECT_EQ(c._zoomingScrollView()->factorPopUpButton()->currentIndex(), 3);
    // Steps 22 and 23: the unit globals and the design mode's captions.
    EXPECT_EQ((std::vector<int>{Measument_Unit_Is, last_unit_val, Measument_Unit_Is_Barcode, last_unit_val_Barcode,
                                Measument_Unit_Is_Adv_QR, last_unit_val_Adv_QR}),
              (std::vector<int>{2, 2, 1, 1, 1, 1}));
    // The captions have to agree with the millimetre label size applied at construction, so they
    // are checked along with the unit globals.
    EXPECT_EQ(w->find<QGroupBox>("card_size_box")->title(), QStringLiteral("Label Size (mm)"));
    EXPECT_EQ(w->find<QLabel>("unit_width_label")->text(), QStringLiteral("(mm)"));
}

// Covers taking the document away and giving it back. The fixture keeps its own pointer to the
// document throughout, so the document outlives the time without a binding and can be handed to
// the controller again.
TEST(CanvasArea, SetDocumentWithNoneUnbindsTheCanvasFirst) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.setDocument(nullptr);
    // Container and grid must both be released, and the size observation ended, or the canvas
    // would still hang on a document the controller no longer has.
    EXPECT_EQ(c.graphicView()->graphicsContainer(), nullptr);
    EXPECT_EQ(c.graphicView()->grid(), nullptr);
    EXPECT_FALSE(c.observingCanvasSize());
    // Adding to the old document reaches no canvas; a document given again binds it again.
    w->document->addInGraphics(square({10, 10, 40, 40}));
    EXPECT_TRUE(c.graphicView()->graphics().empty());
    c.setDocument(w->document.get());
    // The square was added while nothing was bound, so finding it here shows that binding picks up
    // what the document already holds and not just later additions.
    EXPECT_EQ(c.graphicView()->graphics().size(), 1u);
}

// Runs the three zoom commands from chosen pop-up entries and checks that the pop-up, the
// controller, the scroll view and the canvas end up with the same zoom. The rows include both ends
// of the list and a pop-up with no current entry.
TEST(CanvasArea, ZoomCommandsStepThroughThePopUp) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    QComboBox* popUp = c._zoomingScrollView()->factorPopUpButton();
    // One row is a starting entry, the command to run, and the entry and factor expected after it.
    // From entry 3, zooming in gives entry 4 and 1.25. At the ends the command stays put: 7
    // remains 7 at 4.0, and 0 remains 0 at 0.25. From -1, which is no entry, zooming in lands on
    // entry 0.
    const struct {
        int from;
        void (SKTWindowController::*command)();
        int index;
        double factor;
    } cases[] = {
        {3, &SKTWindowController::Zoom_In_Toolbar_btn, 4, 1.25},
        {7, &SKTWindowController::Zoom_In_Toolbar_btn, 7, 4.0},
        {-1, &SKTWindowController::Zoom_In_Toolbar_btn, 0, 0.25},
        {0, &SKTWindowController::Zoom_Out_Toolbar_btn, 0, 0.25},
        {5, &SKTWindowController::Zoom_Out_Toolbar_btn, 4, 1.25},
        {6, &SKTWindowController::Set_Canvas_to_100_percent, 3, 1.0},
    };
    for (const auto& t : cases) {
        // Each row sets its own start, so the rows don't depend on their order or on the entry the
        // previous row ended with.
        popUp->setCurrentIndex(t.from);
        (c.*t.command)();
        EXPECT_EQ(popUp->currentIndex(), t.index) << t.from;
        // The factor is held by the controller, the scroll view and the canvas. All three are
        // compared, because a command that moved the pop-up but missed one of them would leave the
        // drawing and the controls at different scales.
        EXPECT_DOUBLE_EQ(c._zoomFactor, t.factor) << t.from;
        EXPECT_DOUBLE_EQ(c._zoomingScrollView()->factor(), t.factor) << t.from;
        EXPECT_DOUBLE_EQ(c.graphicView()->zoomFactor(), t.factor) << t.from;
    }
    // The rulers are visible after construction, so a single toggle has to hide them.
    c.Show_Hide_Ruler_ChkBox();
    EXPECT_FALSE(c._zoomingScrollView()->rulersVisible());
}

// Shows that the page behind the objects comes from the controller's Front_card_Prop: the label is
// made solid red there, a blue square is added through the document, and the canvas is then read
// back as an image.
TEST(CanvasArea, CanvasPaintsTheLabelPageOfTheController) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // The fill has to be switched on as well as given a style, a colour and full opacity; the page
    // is expected to be red only with all four in place.
    c.Front_card_Prop.setCard_fill_chk(true);
    c.Front_card_Prop.setCard_fill_style(QStringLiteral("S"));
    c.Front_card_Prop.setCard_fill_clr(tw::Color::rgb(1, 0, 0));
    c.Front_card_Prop.setCard_alpha_Stepper(1);
    w->document->addInGraphics(square({200, 200, 40, 40}));
    // grab() renders the widget into a pixmap itself, so the test needs no visible window and no
    // wait for a paint event.
    const QImage shot = c.graphicView()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The square covers 200 to 240 in both directions. The point (100, 100) is therefore bare page
    // and (220, 220) is the middle of the square, well away from its edges. The limits are loose
    // so that small colour differences don't fail the test.
    const QColor page = shot.pixelColor(100, 100);
    EXPECT_GT(page.red(), 200);
    EXPECT_LT(page.green(), 60);
    const QColor object = shot.pixelColor(220, 220);
    EXPECT_GT(object.blue(), 200);
    EXPECT_LT(object.red(), 60);
}

// Follows one change through snapshot, undo, redo and a new design, checking after each step that
// the buttons and menu items match the history. Undo is run by its button and redo by its menu
// item, so both kinds of control are exercised.
TEST(CanvasArea, SnapshotUndoDrivesTheUndoControls) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    QPushButton* undoButton = w->find<QPushButton>("Undo_btn");
    QPushButton* redoButton = w->find<QPushButton>("Redo_btn");
    ASSERT_TRUE(undoButton && redoButton);
    EXPECT_FALSE(undoButton->isEnabled());
    EXPECT_FALSE(c.toolbar.undo_menu->isEnabled());
    // Cleared first so that the check after the second snapshot can show that recording a change
    // is what sets the flag.
    save_flag_des_mode = false;
    SnapshotUndo& undo = *c.snapshotUndo();
    // Snapshots are taken on both sides of the change. The first holds the empty label that undo
    // goes back to, the second holds the label with the square that redo brings back.
    undo.Insert_In_Undo_Redo();
    w->document->addInGraphics(square({10, 10, 40, 40}));
    undo.Insert_In_Undo_Redo();
    EXPECT_TRUE(undoButton->isEnabled());
    EXPECT_TRUE(c.toolbar.undo_menu->isEnabled());
    EXPECT_TRUE(save_flag_des_mode);
    // The button runs the command: the square goes and redo comes on, with its menu item.
    undoButton->click();
    EXPECT_TRUE(w->document->graphics().empty());
    EXPECT_TRUE(redoButton->isEnabled());
    EXPECT_TRUE(c.toolbar.redo_menu->isEnabled());
    c.toolbar.redo_menu->trigger();
    EXPECT_EQ(w->document->graphics().size(), 1u);
    // A new design clears both lists and the flag.
    c.New_Project_Setting_Reset(1);
    EXPECT_FALSE(undoButton->isEnabled());
    EXPECT_FALSE(redoButton->isEnabled());
    EXPECT_FALSE(save_flag_des_mode);
}

// The buttons need at least two objects to compare, so they are on for the selection {0, 1} and
// off again for {1}. The selection is changed through the canvas, and nothing else asks the
// buttons to update.
TEST(CanvasArea, SameSizeButtonsFollowTheSelection) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    w->document->addInGraphics(square({10, 10, 40, 40}));
    w->document->addInGraphics(square({60, 10, 40, 40}));
    QPushButton* width = w->find<QPushButton>("Make_same_width_btn");
    QPushButton* height = w->find<QPushButton>("Make_same_height_btn");
    c.graphicView()->changeSelectionIndexes(tw::IndexSet{0, 1});
    EXPECT_TRUE(width->isEnabled() && height->isEnabled());
    c.graphicView()->changeSelectionIndexes(tw::IndexSet{1});
    // Negating the "or" demands that both buttons are off, just as the "and" above demands that
    // both are on.
    EXPECT_FALSE(width->isEnabled() || height->isEnabled());
}

// Checks that the controller passes the object to be shown on to the panels unchanged. The scoped
// panels are created before the window, so they are already in place while it is built and are
// still there when it is destroyed.
TEST(CanvasArea, PropertiesGoToTheObjectPanels) {
    ScopedObjectPanels panels;
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    auto shape = square({10, 10, 40, 40});
    panels->shown.clear(); // the window's construction asked for the label's tabs
    c.Show_RHS_Properties(shape.get());
    c.Show_RHS_Properties(nullptr);
    // The pointers are compared in call order. The null call must arrive too, since null is how
    // the panels learn that no object is to be shown.
    EXPECT_EQ(panels->shown, (std::vector<SKTGraphic*>{shape.get(), nullptr}));
}

// Runs with the window's own panels and checks which tabs remain when no object is given.
TEST(CanvasArea, NoObjectShowsTheLabelTabs) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // This is a global that outlives the test, so it is put back to 0 at the end; otherwise later
    // tests in the same process would start in the wrong mode.
    Barcode_Setting_Or_Designing_Mode = 1;
    // A foreign tab is added so that the exact list below proves the tabs are replaced, not merely
    // added to.
    c.design.sett_tab->addTab(new QWidget, QStringLiteral("other"));
    c.Show_RHS_Properties(nullptr);
    QStringList names;
    for (int i = 0; i < c.design.sett_tab->count(); ++i)
        names << c.design.sett_tab->widget(i)->objectName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("card_info_tab"), QStringLiteral("card_size_tab"),
                                  QStringLiteral("card_bkgd_tab"), QStringLiteral("card_brdr_tab")}));
    EXPECT_EQ(c.design.properties_title->text(), QStringLiteral("Label Properties"));
    Barcode_Setting_Or_Designing_Mode = 0;
}

// Binds a text to a series of two values and checks that the recount turns them into two rows,
// then removes the binding and checks that the list shrinks to one. The series V1, V2 gives the
// rows "Label 1" and "Label 2".
TEST(CanvasArea, RecountFillsTheRecordList) {
    ScopedDataSourceWindows sources;
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // Created after the window, which sets the folder while being built, and before the series is
    // written, so that the file lands in the test's own folder.
    SeriesFolderGuard folder;
    writeSeries(QStringLiteral("Two"), 2);
    Barcode_Setting_Or_Designing_Mode = 1;
    auto text = addSeriesText(*w, QStringLiteral("Two"));
    c.Check_Series_Or_Excel_Use_or_not();
    EXPECT_TRUE(Use_Data_Sheet_Values);
    EXPECT_EQ(c.design.Fill_List_RHS->rowCount(), 2);
    EXPECT_EQ(c.design.Fill_List_RHS->item(1, 0)->text(), QStringLiteral("Label 2"));
    // isHidden() reports the widget's own state, whereas isVisible() would also depend on whether
    // the window around it is on screen.
    EXPECT_FALSE(c.design.Fill_List_box->isHidden());
    c.design.Fill_List_RHS->selectRow(1);
    emit c.design.Fill_List_RHS->cellDoubleClicked(1, 0);
    EXPECT_EQ(sources->opened, QStringList{QStringLiteral("used data")});
    EXPECT_EQ(sources->usedData.records, 2);
    // Unbound again: one record, and the box still shows its one entry.
    text->data_source_type = 0;
    // Changing the source type of the text does not refresh the list by itself here; the recount
    // is called again to drop the second row.
    c.Check_Series_Or_Excel_Use_or_not();
    EXPECT_FALSE(Use_Data_Sheet_Values);
    EXPECT_EQ(c.design.Fill_List_RHS->rowCount(), 1);
    EXPECT_EQ(c.design.Fill_List_RHS->item(0, 0)->text(), QStringLiteral("Label 1"));
    EXPECT_FALSE(c.design.Fill_List_box->isHidden());
    Barcode_Setting_Or_Designing_Mode = 0;
}

// Covers three things about the label's background and border: paths that give no picture, the
// flag that holds back updates, and the answer about an oversized picture.
TEST(CanvasArea, FrontBackgroundPictureAndUpdate) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.labelPagePanel()->set_Front_BG_Image(QString());
    EXPECT_TRUE(c.Front_card_Prop.Card_BG_Image_Path().isEmpty());
    // A file that is not there is no background: the label keeps its fill.
    const QString fillBefore = c.Front_card_Prop.Card_fill_style();
    c.labelPagePanel()->set_Front_BG_Image(QStringLiteral("/nowhere/p.png"));
    EXPECT_EQ(c.Front_card_Prop.Card_fill_style(), fillBefore);
    EXPECT_TRUE(c.label.Card_Image_path->toPlainText().isEmpty());
    // While this flag is up, changing the controls and calling Update_Card_Graphics must not store
    // anything: the border value 5 stays out of the label's properties. Once the flag is down, the
    // same call with the same controls stores it.
    Not_Draw_Only_Prop_Change = true;
    w->find<QCheckBox>("Card_border_chk")->setChecked(true);
    c.label.Card_bor_Stepper->setValue(5);
    c.label.Card_border_style->setCurrentIndex(1);
    c.labelPagePanel()->Update_Card_Graphics();
    EXPECT_NE(c.Front_card_Prop.Card_bor_Stepper(), 5);
    Not_Draw_Only_Prop_Change = false;
    c.labelPagePanel()->Update_Card_Graphics();
    EXPECT_EQ(c.Front_card_Prop.Card_bor_Stepper(), 5);
    // Entry 1 of the style list is stored as the code "DA", not as its position or its caption.
    EXPECT_EQ(c.Front_card_Prop.Card_border_style(), QStringLiteral("DA"));
    // Starts from a value other than 0, so that finding 0 afterwards proves the call reset it.
    Use_Org_image_Or_Shred_it = 3;
    EXPECT_FALSE(c.Image_Is_Over_Size(QStringLiteral("/any.png"), true, true));
    EXPECT_EQ(Use_Org_image_Or_Shred_it, 0);
}

} // namespace

namespace {

// The previews are passed through here before decoding, so that these tests prepare their pictures
// in one and the same way.
QImage readable(const QImage& image) {
    return testdecode::onWhite(image, 20);
}

// Reads the preview back with a decoder instead of comparing pixels, so the test checks what a
// scanner would get. It goes from the starting linear code to a QR Code and then to a mode in
// which nothing may be drawn.
TEST(Previews, BarcodeSettingPreviewThroughTheEngine) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // Construction's step 31 drew the starting value, without marking the settings changed.
    ASSERT_TRUE(c.barcodeSetting().previewHasImage());
    EXPECT_FALSE(save_flag_barcode_mode);
    const auto linear = testdecode::decode(readable(c.barcode.barcodeImage->image()));
    EXPECT_TRUE(linear.ok);
    EXPECT_EQ(linear.text, QStringLiteral("123456789012"));
    // A QR Code of the 2-D value; now the settings count as changed.
    c.barcode.barcodeTypePopup->setCurrentIndex(16);
    c.barcode.dataText_2D->setPlainText(QStringLiteral("Hello 2-D"));
    c.barcodeSetting().goButtonActionPerformed();
    EXPECT_EQ(c.liner_or_2D_font, 1);
    const auto qr = testdecode::decode(readable(c.barcode.barcodeImage->image()));
    EXPECT_EQ(qr.text, QStringLiteral("Hello 2-D"));
    EXPECT_TRUE(save_flag_barcode_mode);
    // An empty value blanks nothing new and another mode draws nothing.
    Barcode_Setting_Or_Designing_Mode = 1;
    c.barcode.dataText_2D->setPlainText(QStringLiteral("Other"));
    c.barcodeSetting().goButtonActionPerformed();
    // The picture still decodes to the earlier text although the field now says "Other", which
    // shows that the button left the preview alone in this mode.
    EXPECT_EQ(testdecode::decode(readable(c.barcode.barcodeImage->image())).text, QStringLiteral("Hello 2-D"));
    // Both globals go back to their starting values, because the change to the settings above has
    // marked them as unsaved.
    Barcode_Setting_Or_Designing_Mode = 0;
    save_flag_barcode_mode = false;
}

// The text is entered with blanks around it, two before and one after. Both the final value and
// the decoded symbol must be "Quick text", so the trimming has to happen before the code is drawn.
TEST(Previews, AdvancedQrDrawsTheTextKind) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.advancedQr().qrForms().text->Text_Field->setPlainText(QStringLiteral("  Quick text "));
    // Called directly, and the checks follow at once: the value and the picture are expected to be
    // ready when the call returns.
    c.Generate_Adv_QR_Thread_Function();
    EXPECT_EQ(c.advQr.adv_qr_final_value->toPlainText(), QStringLiteral("Quick text"));
    const QImage shown = c.advQr.QR_barcodeImage->image();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(testdecode::decode(readable(shown)).text, QStringLiteral("Quick text"));
}

} // namespace

namespace {

// The export needs just the list of graphics and a rectangle, not the canvas.
TEST(CanvasArea, EpsOfARectangleOfTheLabel) {
    auto w = buildWindow(Edition::Full);
    w->document->addInGraphics(square({10, 10, 40, 40}));
    const QByteArray eps = SKTRenderingView::dataWithEPSInsideRect(w->document->graphics(), {{5, 5}, {100, 50}});
    EXPECT_TRUE(eps.startsWith("%!PS-Adobe-3.0 EPSF-3.0"));
    // The box starts at 0 0 although the rectangle starts at (5, 5): the rectangle's corner
    // becomes the origin of the EPS and its size, 100 by 50, becomes the extent.
    EXPECT_TRUE(eps.contains("%%BoundingBox: 0 0 100 50"));
    // A rectangle without width has nothing to export, and the result is empty data instead of an
    // EPS with an empty box.
    EXPECT_TRUE(SKTRenderingView::dataWithEPSInsideRect(w->document->graphics(), {{5, 5}, {0, 50}}).isEmpty());
}

} // namespace

namespace {

// The canvas's keyboard, menu enabling and the Edit menu's Delete reach the controller's
// snapshot undo and undo items.
TEST(CanvasArea, CanvasCommandsReachTheSnapshotUndoAndTheEditMenu) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    SKTGraphicView* view = c.graphicView();
    auto shape = square({20, 20, 40, 40});
    w->document->addInGraphics(shape);
    view->changeSelectionIndexes(tw::IndexSet{0});
    // Nothing has been recorded yet, since adding the square through the document takes no
    // snapshot. This makes the later change to true the work of the key press.
    EXPECT_FALSE(view->validateMenuItem(QStringLiteral("undo:")));

    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    // sendEvent delivers the key straight to the canvas and returns once it is handled, so the
    // test depends neither on keyboard focus nor on the event loop.
    QApplication::sendEvent(view, &left);
    // One press of the arrow moves the object by one unit, from 20 to 19, and counts as one undo
    // step.
    EXPECT_EQ(shape->bounds().origin.x, 19);
    EXPECT_EQ(c.snapshotUndo()->Get_Undo_Count(), 1);
    EXPECT_TRUE(view->validateMenuItem(QStringLiteral("undo:")));
    EXPECT_FALSE(view->validateMenuItem(QStringLiteral("redo:")));

    // Delete records before and after; the record before is the design the move left, no step.
    c.toolbar.Delete_menu_item->trigger();
    EXPECT_TRUE(view->graphics().empty());
    // One step for the move and one for the deletion. Had the snapshot before the deletion been
    // counted as well, this would be 3, and one undo would seem to do nothing.
    EXPECT_EQ(c.snapshotUndo()->Get_Undo_Count(), 2);
    view->undo();
    EXPECT_EQ(view->graphics().size(), 1u);

    // The rulers' check box goes through the canvas's command.
    const bool shown = c._zoomingScrollView()->rulersVisible();
    c.Show_Hide_Ruler_ChkBox();
    EXPECT_NE(c._zoomingScrollView()->rulersVisible(), shown);
}

// Answers every file panel with one path (empty: cancelled).
class FixedChooser : public tw::FileChooser {
  public:
    // Read at the time of each call, so a test can cancel first and then set a path on the same
    // chooser.
    QString path;
    // Goes up on a cancelled request too, which lets a test tell "asked and cancelled" from "never
    // asked".
    int asked = 0;
    QString choose(const tw::FileChooserRequest&) override {
        ++asked;
        return path;
    }
};

// Goes through the rectangle, barcode and picture tools. The count of objects shows that a click
// made exactly one, and front() is the object just made, because new ones are placed in front of
// the others.
TEST(ToolButtons, ChoosingAToolPutsItsObjectOnTheLabel) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // Construction applied the arrow tool: nothing made.
    EXPECT_TRUE(w->document->graphics().empty());
    c.design.Rect_Tool_btn->click();
    ASSERT_EQ(w->document->graphics().size(), 1u);
    EXPECT_EQ(w->document->graphics().front()->kind(), GraphicKind::Shape);
    // With its object made, the tool gives way to the arrow, both in the controller's value and in
    // the buttons. Without that, the next action would still belong to the rectangle tool.
    EXPECT_EQ(c.Selected_Control_Tool, 0);
    EXPECT_TRUE(c.design.Arrow_Tool_btn->isChecked());
    EXPECT_FALSE(c.design.Rect_Tool_btn->isChecked());
    EXPECT_TRUE(c.design.Undo_btn->isEnabled());

    // The barcode tool renders "0123" through the window's render engine.
    c.design.Barcode_Tool_btn->click();
    ASSERT_EQ(w->document->graphics().size(), 2u);
    const auto& made = w->document->graphics().front();
    ASSERT_EQ(made->kind(), GraphicKind::Barcode);
    const tw::Picture& shown = made->_barcode_image;
    ASSERT_TRUE(shown.isValid());
    // Rendered at two pixels per unit of the picture's size, which gives the decoder more pixels
    // for each bar.
    const QImage picture = shown.render(int(shown.size().width * 2), int(shown.size().height * 2));
    EXPECT_EQ(testdecode::decode(testdecode::onWhite(picture, 20)).text, QStringLiteral("0123"));

    // The picture tool asks the file chooser; a cancel makes nothing.
    auto chooser = std::make_shared<FixedChooser>();
    // The chooser is shared by the whole process, so the previous one is kept here to be put back
    // afterwards.
    auto previous = tw::setFileChooser(chooser);
    c.design.Image_Tool_btn->click();
    EXPECT_EQ(chooser->asked, 1);
    EXPECT_EQ(w->document->graphics().size(), 2u);
    QTemporaryDir folder;
    chooser->path = folder.filePath(QStringLiteral("p.png"));
    // A real image file is needed for the second click, as the tool has to load what the chooser
    // names.
    QImage pixels(20, 10, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(chooser->path));
    c.design.Image_Tool_btn->click();
    // Restored before the next ASSERT, which leaves the test at once if it fails.
    tw::setFileChooser(previous);
    ASSERT_EQ(w->document->graphics().size(), 3u);
    EXPECT_EQ(w->document->graphics().front()->kind(), GraphicKind::Image);
}

// The signature and fingerprint tools sit in the tool column with the others; each puts its
// object on the label at once, and the object chosen shows the signature panel.
TEST(ToolButtons, SignatureAndFingerprintToolsPlaceTheirObjects) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Designing_Mode_Select();
    // What one button should produce: the code its object carries and the size it is given.
    struct Case {
        QPushButton* button;
        const char* code;
        double width, height;
    };
    // Both tools make objects of the same kind and differ in the code and the size: "S" at 100 by
    // 50 and "F" at 50 by 50.
    const Case cases[] = {{c.design.Sign_Tool_btn, "S", 100, 50}, {c.design.FP_Tool_btn, "F", 50, 50}};
    for (const Case& k : cases) {
        ASSERT_NE(k.button, nullptr);
        SCOPED_TRACE(k.button->objectName().toStdString());
        ASSERT_EQ(k.button->parentWidget(), c.design.tool_box);
        const size_t before = w->document->graphics().size();
        k.button->click();
        ASSERT_EQ(w->document->graphics().size(), before + 1);
        const auto& made = w->document->graphics().front();
        ASSERT_EQ(made->kind(), GraphicKind::Signature);
        EXPECT_EQ(made->Sign_Or_FP_Val(), QLatin1String(k.code));
        EXPECT_DOUBLE_EQ(made->bounds().size.width, k.width);
        EXPECT_DOUBLE_EQ(made->bounds().size.height, k.height);
        EXPECT_EQ(c.Selected_Control_Tool, 0);
        EXPECT_TRUE(c.design.Arrow_Tool_btn->isChecked());
        // Chosen on the canvas (its menu names it first, front first), it shows the signature panel.
        QAction* select = nullptr;
        // Both objects are named as signatures in the menu, counted from the front. In the second
        // round "Select Signature 1" is therefore the fingerprint just made, not the signature
        // from the first round.
        for (QAction* entry : c.graphicView()->makeContextMenu()->actions())
            if (entry->text() == QLatin1String("Select Signature 1"))
                select = entry;
        ASSERT_NE(select, nullptr);
        select->trigger();
        EXPECT_EQ(c.design.properties_title->text(), QStringLiteral("Signature Properties"));
        EXPECT_EQ(c.design.sett_tab->currentWidget()->objectName(), QStringLiteral("sign_tab"));
    }
}

// The checked buttons of the tool group, by object name.
QStringList checkedTools(SKTWindowController& c) {
    QStringList checked;
    // Returning names instead of a count makes a failure readable: an empty list means no tool is
    // shown, two names mean the group is not exclusive. The order is that of this list, whatever
    // was clicked last.
    for (QPushButton* b : {c.design.Arrow_Tool_btn, c.design.Line_Tool_btn, c.design.Text_Tool_btn, c.design.Rect_Tool_btn,
                           c.design.Image_Tool_btn, c.design.Barcode_Tool_btn, c.design.Sign_Tool_btn,
                           c.design.FP_Tool_btn})
        if (b->isChecked())
            checked << b->objectName();
    return checked;
}

// Checks that choosing a tool works alike by toggle, key and click, and that exactly one button is
// shown checked throughout, including when a cancelled choice leaves its tool in force.
TEST(ToolButtons, OneExclusiveGroupShowingTheToolInForce) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    EXPECT_EQ(checkedTools(c), QStringList{QStringLiteral("Arrow_Tool_btn")});

    // An assistive client toggles a tool button rather than clicking it: the tool is chosen all
    // the same, its object made once, and the arrow shown again after it.
    for (QPushButton* button : {c.design.Text_Tool_btn, c.design.Rect_Tool_btn, c.design.Barcode_Tool_btn}) {
        const size_t before = w->document->graphics().size();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->actionInterface(), nullptr);
        ASSERT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // Exactly one more: reacting to both the toggle and a click would make two objects,
        // reacting to clicks alone would make none.
        EXPECT_EQ(w->document->graphics().size(), before + 1) << button->objectName().toStdString();
        EXPECT_EQ(c.Selected_Control_Tool, 0);
        EXPECT_EQ(checkedTools(c), QStringList{QStringLiteral("Arrow_Tool_btn")});
        // The keyboard's Space is a click: one object again.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        // A button counts Space as a click when the key is released, so both events are sent. With
        // the toggle before it this makes two objects per button: 0 to 2, 2 to 4, then 4 to 6.
        QApplication::sendEvent(button, &press);
        QApplication::sendEvent(button, &release);
        EXPECT_EQ(w->document->graphics().size(), before + 2) << button->objectName().toStdString();
    }

    // A tool still in force is the one button shown checked.
    auto chooser = std::make_shared<FixedChooser>(); // answers nothing: the choice is cancelled
    auto previous = tw::setFileChooser(chooser);
    c.design.Image_Tool_btn->click();
    // The cancelled choice made no object, so the tool does not give way to the arrow as it does
    // after a successful one.
    EXPECT_EQ(c.Selected_Control_Tool, SKTImageTool);
    EXPECT_EQ(checkedTools(c), QStringList{QStringLiteral("Image_Tool_btn")});
    // Toggling it off is refused (one tool is always in force); the arrow button chooses the arrow.
    c.design.Image_Tool_btn->toggle();
    EXPECT_EQ(checkedTools(c), QStringList{QStringLiteral("Image_Tool_btn")});
    c.design.Arrow_Tool_btn->click();
    EXPECT_EQ(c.Selected_Control_Tool, SKTArrowTool);
    EXPECT_EQ(checkedTools(c), QStringList{QStringLiteral("Arrow_Tool_btn")});
    // Still one request: the refused toggle did not open the file chooser a second time.
    EXPECT_EQ(chooser->asked, 1);
    tw::setFileChooser(previous);
}

} // namespace

// The grid options window has two places a user finds: Edit ▸ Grid Options… and the canvas's own
// menu under the right button. Its check box acts on the window's grid at once.
TEST(GridOptions, TheEditMenuAndTheCanvasMenuOpenTheGridOptions) {
    // The dialog is answered by a script, so the test doesn't wait for a user. The same script
    // serves both ways of opening it, and the runner notes the name of each dialog it ran.
    ScopedScriptedModalRunner runner;
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Designing_Mode_Select();
    ASSERT_NE(c.grid(), nullptr);
    bool show = true;
    // Captures by reference, so the later change of show to false reaches the second run without a
    // new script. A dialog of another type is answered with 0 and left untouched.
    runner->script = [&](QDialog& dialog) {
        auto* wizard = dynamic_cast<Grid_Wizard*>(&dialog);
        if (!wizard)
            return 0;
        wizard->Show_hide_grid_chk->setChecked(show);
        wizard->OK_Btn_Clicked();
        return dialog.result();
    };
    w->find<QAction>("grid_options_menu_item")->trigger();
    ASSERT_EQ(runner->ran, std::vector<QString>{QStringLiteral("Grid_Wizard")});
    EXPECT_TRUE(c.grid()->isAlwaysShown());

    // Turned round for the second opening, so that the grid has to change again; with the same
    // value the check at the end would pass even if the canvas menu did nothing.
    show = false;
    SKTGraphicView* view = c.graphicView();
    const QPointF at(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // The call returns with the menu still open, which is why the view can be asked for it on the
    // next line.
    QApplication::sendEvent(view, &press);
    QMenu* menu = view->contextMenu();
    ASSERT_NE(menu, nullptr);
    // Looked up by object name, so a changed or translated caption does not break the test.
    auto* item = menu->findChild<QAction*>(QStringLiteral("grid_options_context_item"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    // Triggering the action from code does not close the menu as a user's click would, so it is
    // hidden here.
    menu->hide();
    EXPECT_EQ(runner->ran.size(), 2u);
    EXPECT_FALSE(c.grid()->isAlwaysShown());
}
