// The drawing tools and the canvas's edit commands on the main window: the tool buttons, the
// Edit menu, the sample pictures from the resources, the render engine for new barcodes and
// the barcode panels' values as they stand.
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/DrawingTools.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/SnapshotUndo.h"
#include "canvas/ZoomSteps.h"
#include "imagetools/ImageToolWindows.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphicPasteboard.h"
#include "platform/TextNumbers.h"
#include "qrcontent/AdvancedQrContent.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The path is put together from Resource_Path on each call, so that path must be set before a
// sample picture is asked for, and a later change to it takes effect at the next call.
tw::Picture resourcePicture(const char* name) {
    return tw::Picture::fromFile(QDir(Resource_Path).filePath(QString::fromLatin1(name)));
}

} // namespace

// DrawingTools receives the address of Selected_Control_Tool, so it works on the window's own tool
// choice rather than a copy. buildCanvasArea later gives the tools the finished canvas through
// setCanvas.
void SKTWindowController::buildCanvasTools() {
    tools_ = std::make_unique<DrawingTools>(*this, graphicView_, &Selected_Control_Tool);
    commands_ = std::make_unique<MainWindowCanvasCommands>(*this, graphicView_);
    const std::pair<QPushButton*, int> buttons[] = {
        {design.Arrow_Tool_btn, SKTArrowTool}, {design.Line_Tool_btn, SKTLineTool},
        {design.Text_Tool_btn, SKTTextTool},   {design.Rect_Tool_btn, SKTRectTool},
        {design.Image_Tool_btn, SKTImageTool}, {design.Barcode_Tool_btn, SKTBarcodeTool},
    };
    // A button that was not built is skipped. The init-capture copies the tool number into each
    // handler, which is needed because the handlers run long after the loop and its table are
    // gone.
    for (const auto& [button, tool] : buttons)
        if (button)
            QObject::connect(button, &QPushButton::clicked, this, [this, tool = tool] { tools_->chooseTool(tool); });
    // The menu items are used without a check, so the menus must be built before this. commands_
    // is looked up when the item is triggered, not when it is connected.
    QObject::connect(toolbar.Copy_menu_item, &QAction::triggered, this, [this] { commands_->Copy_Clicked(); });
    QObject::connect(toolbar.Paste_menu_item, &QAction::triggered, this, [this] { commands_->Paste_Clicked(); });
}

void SKTWindowController::observeDrawingTools() {
    // Construction step 28: from now on a tool change creates its object, and the current
    // tool is applied once.
    tools_->observeToolChanges();
    // Called by hand because observing only catches later changes; the tool already chosen would
    // otherwise go unnoticed.
    tools_->selectedToolDidChange();
}

// Until buildCanvasArea has made undo_, requests for a snapshot are dropped silently.
void SKTWindowController::Insert_In_Undo_Redo() {
    if (undo_)
        undo_->Insert_In_Undo_Redo();
}

tw::Picture SKTWindowController::barcode_sample_img() const { return resourcePicture("barcode_sample.png"); }
tw::Picture SKTWindowController::sign_sample_img() const { return resourcePicture("sign_sample.png"); }
tw::Picture SKTWindowController::fp_sample_img() const { return resourcePicture("fingerprints.png"); }
tw::Picture SKTWindowController::no_image() const { return resourcePicture("no.png"); }

// Barcode_Gen_Var is used unchecked here and in Get_Image_From_Val, so it must be set before the
// canvas asks for a barcode.
void SKTWindowController::Set_Barcode_Prop_To_Control(SKTGraphic& barcode, bool only_assign) {
    Barcode_Gen_Var->Set_Barcode_Prop_To_Control(barcode, only_assign);
}

tw::Picture SKTWindowController::Get_Image_From_Val(const QString& value, const QString& header,
                                                    const QString& footer) {
    return Barcode_Gen_Var->Get_Image_From_Val(value, header, footer);
}

// Answers a copy of the panel's state at the moment of the call; edits made afterwards do not
// reach it, and reading changes no control.
BarcodePanelValues SKTWindowController::Barcode_Panel_Values() const {
    // The setting panel's controls that exist so far; the others keep a new setting's values.
    BarcodePanelValues p;
    p.liner_or_2D_font = liner_or_2D_font;
    p.dataText = barcode.ValueText->text();
    p.twoDValue = barcode.dataText_2D->toPlainText();
    // currentIndex() is -1 when nothing is selected. Raising it to at least 0 makes that the first
    // entry: -1 becomes 0, while 3 stays 3.
    p.barcodeTypePopup = std::max(0, barcode.barcodeTypePopup->currentIndex());
    p.HeaderText = barcode.HeaderText->text();
    p.FooterText = barcode.FooterText->text();
    // The alignment indexes are passed on as they are, so a combo without a selection arrives as
    // -1, not 0.
    p.align_hdr_combo = barcode.align_hdr_combo->currentIndex();
    p.align_ftr_combo = barcode.align_ftr_combo->currentIndex();
    p.HeightStepper_2D = tw::textIntValue(barcode.HeightText_2D->text());
    p.qr_version_ComboBox = std::max(0, barcode.qr_version_ComboBox->currentIndex());
    p.qr_ec_lvl_ComboBox = std::max(0, barcode.qr_ec_lvl_ComboBox->currentIndex());
    // The logo counts as wanted only when the box is both checkable and checked. The path is
    // copied either way, so a reader must look at this flag before using it.
    p.USE_QR_LOGO = barcode.Use_logo_box->isCheckable() && barcode.Use_logo_box->isChecked();
    p.USE_QR_LOGO_PATH = barcode.Use_logo_path->toPlainText();
    p.dm_format_ComboBox = std::max(0, barcode.dm_format_ComboBox->currentIndex());
    p.dm_encoding_ComboBox = std::max(0, barcode.dm_encoding_ComboBox->currentIndex());
    p.value_font = value_font;
    p.header_font = header_font;
    p.footer_font = footer_font;
    p.hdr_mar_Stepper = header_margin;
    p.ftr_mar_Stepper = footer_margin;
    p.val_mar_Stepper = value_margin;
    p.TB_mar_Stepper = TB_margin;
    p.LR_mar_Stepper = LR_margin;
    p.DPI_ComboBox = std::max(0, barcode.DPI_ComboBox->currentIndex());
    p.Measument_Unit_Is_Barcode = Measument_Unit_Is_Barcode;
    return p;
}

// Works like Barcode_Panel_Values for the advanced QR panel: version, error level and DPI are
// raised to at least 0, and the alignments are passed on unchanged.
AdvancedQrPanelValues SKTWindowController::Advanced_Qr_Panel_Values() const {
    AdvancedQrPanelValues p;
    p.Get_Adv_QR_Final_Str_Value = advQr.adv_qr_final_value->toPlainText();
    p.Selected_Qr_Category = Selected_Qr_Category;
    p.ADV_QR_HeaderText = advQr.ADV_QR_HeaderText->text();
    p.ADV_QR_align_hdr_combo = advQr.ADV_QR_align_hdr_combo->currentIndex();
    p.ADV_QR_align_ftr_combo = advQr.ADV_QR_align_ftr_combo->currentIndex();
    p.ADV_QR_HeightStepper_2D = tw::textIntValue(advQr.ADV_QR_HeightText_2D->text());
    p.ADV_QR_version_ComboBox = std::max(0, advQr.ADV_QR_version_ComboBox->currentIndex());
    p.ADV_QR_ec_lvl_ComboBox = std::max(0, advQr.ADV_QR_ec_lvl_ComboBox->currentIndex());
    p.ADV_QR_USE_QR_LOGO = advQr.ADV_QR_Use_logo_box->isCheckable() && advQr.ADV_QR_Use_logo_box->isChecked();
    p.ADV_QR_USE_QR_LOGO_PATH = advQr.ADV_QR_Use_logo_path->toPlainText();
    p.ADV_QR_header_font = ADV_QR_header_font;
    p.ADV_QR_footer_font = ADV_QR_footer_font;
    p.Text_font = Text_font;
    // This is the barcode panel's combo, not one of the advanced QR panel's, so a DPI chosen there
    // applies to both kinds of code.
    p.DPI_ComboBox = std::max(0, barcode.DPI_ComboBox->currentIndex());
    p.Measument_Unit_Is_Adv_QR = Measument_Unit_Is_Adv_QR;
    return p;
}

// Answers 1 when a picture was chosen and 0 otherwise. An empty choice leaves the previous
// libraryChoice_ in place, so callers must check the answer before they use it.
int SKTWindowController::Open_Image_Library_Window(const QString& mode) {
    const QString chosen = imageToolWindows().Open_Image_Library_Window(mode);
    if (chosen.isEmpty())
        return 0;
    libraryChoice_ = chosen;
    return 1;
}

void SKTWindowController::Set_Paste_Button_Status() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Paste is offered only for the canvas's own format, so plain text or a picture copied
    // elsewhere leaves it disabled. The clipboard may answer no data at all, hence the null test.
    toolbar.Paste_menu_item->setEnabled(data && data->hasFormat(SKTGraphicViewPasteboardType));
}

void SKTWindowController::Refresh_Zoom_In_Zoom_Out() {
    if (!zoomingScrollView_)
        return;
    try {
        zoomingScrollView_->validateFactorPopUpButton();
        // The index can be -1 when nothing is selected, and the upper limit keeps an entry past
        // the known steps from being looked up as a factor. The valid range is 0 to
        // Zoom_Step_Count - 1.
        const int step = zoomingScrollView_->factorPopUpButton()->currentIndex();
        // Without a selected step there is no factor to set again.
        if (step >= 0 && step < Zoom_Step_Count) {
            zoomingScrollView_->factorPopUpButton()->setCurrentIndex(step);
            setZoomFactor(Get_Factor_According_Index(step));
        }
        // Layout and repaint run even when no step was selected, so a refresh still has an effect
        // then. update() only schedules the painting, which happens once control returns to the
        // event loop.
        zoomingScrollView_->tile();
        zoomingScrollView_->viewport()->update();
    } catch (const std::exception& failure) {
        // A failure is logged and not passed on, so callers carry on; a factor set before the
        // failure stays set.
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}
