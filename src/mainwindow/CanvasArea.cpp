// The canvas area of the design page: the canvas view in its zooming scroll view, the
// selection, grid and snapshot undo the controller owns, and what the canvas asks of the
// window (label page drawing, undo controls, same-size buttons).
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/ZoomFactorBinding.h"

#include "canvas/CanvasSize.h"
#include "canvas/DrawingTools.h"
#include "canvas/GraphicsSelectionController.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/SnapshotUndo.h"
#include "canvas/ZoomSteps.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTDocument.h"
#include "labelpage/LabelPageDrawing.h"
#include "platform/ButtonState.h"
#include "platform/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>
#include <QPushButton>

// Assembles the design page's canvas and keeps its zoom, selection, grid and undo wired to the
// window. buildCanvasArea creates the objects and connects the buttons, bindCanvas later attaches
// them to a document, and unbindCanvas takes that attachment apart again. A zoom command moves the
// scroll view's pop-up to a step and hands that step's factor to setZoomFactor, which goes through
// ZoomFactorBinding, so the bound scroll view and the window's _zoomFactor follow one value.
// bindCanvas does nothing until both a view and a document exist.
QVariant ZoomFactorBinding::valueForKey(const QString& key) const {
    if (key == ZoomFactorKey)
        return factor_;
    return tw::Observable::valueForKey(key);
}

bool ZoomFactorBinding::setValueForKey(const QString& key, const QVariant& value) {
    if (key != ZoomFactorKey)
        return tw::Observable::setValueForKey(key, value);
    const auto factor = tw::numberValue(value);
    // Written as !(x > 0) rather than x <= 0 so that NaN is refused along with zero and negative
    // numbers. A refused value leaves factor_ and the window's copy as they were.
    if (!factor || !(*factor > 0))
        return false;
    // The assignment happens inside changeValueForKey and the callback follows it, so factor_
    // already holds the new value when onChange_ passes it to the window.
    changeValueForKey(ZoomFactorKey, [&] { factor_ = *factor; });
    if (onChange_)
        onChange_(*factor);
    return true;
}

// The order counts: buildSideArea puts zoomingScrollView_ into its frame, and SnapshotUndo and the
// tools take graphicView_, so both views are made first. tools_ is used without a check, so
// buildCanvasTools must have run before this.
void SKTWindowController::buildCanvasArea() {
    graphicsController_ = std::make_unique<GraphicsSelectionController>();
    grid_ = std::make_unique<SKTGrid>();
    // The callback is empty, so whatever the grid reports for its align button changes none of the
    // window's controls.
    grid_->setAlignWithGridButtonEnabler([](bool) {});
    // The binding is given the window's present factor and writes each accepted change back to it,
    // which keeps the two equal.
    zoomBinding_ = std::make_unique<ZoomFactorBinding>(_zoomFactor, [this](double f) { _zoomFactor = f; });

    zoomingScrollView_ = new SKTZoomingScrollView;
    zoomingScrollView_->setObjectName(QStringLiteral("_zoomingScrollView"));
    graphicView_ = new SKTGraphicView(*this);
    graphicView_->setObjectName(QStringLiteral("_graphicView"));
    zoomingScrollView_->setDocumentView(graphicView_);
    buildSideArea();
    undo_ = std::make_unique<SnapshotUndo>(*this, graphicView_);
    tools_->setCanvas(graphicView_);
    connectToolButtons();
    connectEditCommands();

    QObject::connect(design.Undo_btn, &QPushButton::clicked, this, [this] { Undo_Clicked(); });
    QObject::connect(design.Redo_btn, &QPushButton::clicked, this, [this] { Redo_Clicked(); });
    connectCommand(toolbar.undo_menu, [this] { Undo_Clicked(); });
    connectCommand(toolbar.redo_menu, [this] { Redo_Clicked(); });
    QObject::connect(design.Zoom_In_btn, &QPushButton::clicked, this, [this] { Zoom_In_Toolbar_btn(); });
    QObject::connect(design.Zoom_Out_btn, &QPushButton::clicked, this, [this] { Zoom_Out_Toolbar_btn(); });
    QObject::connect(design.Actual_Size_btn, &QPushButton::clicked, this, [this] { Set_Canvas_to_100_percent(); });
    // The box says whether the rulers show; the command turns them, so it runs only when they differ
    // (its own setting of the box afterwards finds them alike).
    tw::onStateChange(design.Show_Hide_Ruler_chk, this, [this] {
        if (zoomingScrollView_ && zoomingScrollView_->rulersVisible() != design.Show_Hide_Ruler_chk->isChecked())
            Show_Hide_Ruler_ChkBox();
    });
    connectCanvasCommands();
    // Each setter covers the menu item and the button together, so undo and redo start out
    // disabled in both places.
    Set_Undo_Controls_Enabled(false);
    Set_Redo_Controls_Enabled(false);
    Enable_Make_Same_Size_Buttons(false);
}

// Stacks the row of side controls, the canvas frame and the hidden back frame in first_view, then
// has changeViewController(0) place the finished column in the page's container.
void SKTWindowController::buildSideArea() {
    DesignControls& d = design;
    d.first_view = new QWidget;
    d.first_view->setObjectName(QStringLiteral("first_view"));
    auto* column = new QVBoxLayout(d.first_view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* sides = new QHBoxLayout;
    sides->setContentsMargins(6, 2, 6, 0);
    d.Front_back_label = new QLabel(QStringLiteral("Front"));
    d.Front_back_label->setObjectName(QStringLiteral("Front_back_label"));
    QFont caption = d.Front_back_label->font();
    caption.setBold(true);
    d.Front_back_label->setFont(caption);
    // Each call adds its button to the row at once, so the order of the calls is the order on
    // screen.
    const auto sideButton = [sides](const char* name, const QString& accessible, const QString& tip) {
        auto* button = new QPushButton;
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(accessible);
        button->setToolTip(tip);
        button->setFlat(true);
        button->setIconSize(QSize(24, 24));
        sides->addWidget(button);
        return button;
    };
    sides->addWidget(d.Front_back_label);
    sides->addSpacing(8);
    d.Front_Side_btn = sideButton("Front_Side_btn", QStringLiteral("Front side"), QStringLiteral("The label's front side"));
    d.Back_Side_btn = sideButton("Back_Side_btn", QStringLiteral("Back side"), QStringLiteral("The label's back side"));
    d.copy_card_design_btn = new QPushButton(QStringLiteral("Copy Design to Back"));
    d.copy_card_design_btn->setObjectName(QStringLiteral("copy_card_design_btn"));
    sides->addWidget(d.copy_card_design_btn);
    sides->addStretch();
    column->addLayout(sides);
    // The front's scroll area is the canvas's frame; the back's stays empty and hidden.
    d.Card_Image_Scrl = new QFrame;
    d.Card_Image_Scrl->setObjectName(QStringLiteral("Card_Image_Scrl"));
    auto* front = new QVBoxLayout(d.Card_Image_Scrl);
    front->setContentsMargins(0, 0, 0, 0);
    front->addWidget(zoomingScrollView_);
    // This stretch of 1 gives the canvas frame the column's spare height, while the row of side
    // controls above has none.
    column->addWidget(d.Card_Image_Scrl, 1);
    d.Card_Image_Scrl_BACK = new QFrame;
    d.Card_Image_Scrl_BACK->setObjectName(QStringLiteral("Card_Image_Scrl_BACK"));
    d.Card_Image_Scrl_BACK->hide();
    column->addWidget(d.Card_Image_Scrl_BACK);
    // A label has one side: the back and the copy to it are never offered.
    d.Back_Side_btn->setEnabled(false);
    d.copy_card_design_btn->setEnabled(false);
    QObject::connect(d.Front_Side_btn, &QPushButton::clicked, this, [this] { Select_front_side(); });
    changeViewController(0);
}

// Only index 0 leads to a view; another index, or a missing container or first_view, leaves the
// page as it is. The container must already have a layout, because it is used unchecked.
void SKTWindowController::changeViewController(int index) {
    QWidget* container = design.myTargetView;
    if (index != 0 || !container || !design.first_view)
        return;
    QLayout* layout = container->layout();
    // indexOf answers -1 for a widget that is not in the layout. On a repeated call the view is
    // found, the swap is skipped and the view is just shown.
    if (layout->indexOf(design.first_view) < 0) {
        // Replaces the container's first view, or fills the empty container.
        if (QLayoutItem* first = layout->count() > 0 ? layout->takeAt(0) : nullptr) {
            if (QWidget* old = first->widget())
                old->hide();
            // takeAt hands the layout item to the caller, who must delete it. That does not delete
            // the widget inside, which stays a child of the container and would still be visible
            // if it were not hidden first.
            delete first;
        }
        layout->addWidget(design.first_view);
    }
    design.first_view->show();
}

CanvasServices* SKTWindowController::_graphicView() const {
    return graphicView_;
}

// canvasBound_ keeps a second call from binding twice. It also means that a change of document_
// goes unnoticed while bound, so unbindCanvas has to come before a switch to another document.
void SKTWindowController::bindCanvas() {
    if (!graphicView_ || !document_ || canvasBound_)
        return;
    const tw::Size size = SKTDocument::canvasSize(true, {0, 0});
    SetDocumentCanvasSize(*graphicView_, size.width, size.height);
    // The selection comes from this controller and the graphics straight from the document, so
    // both must be given the same document for the selected indexes to match the graphics.
    graphicsController_->setDocument(document_);
    graphicView_->bind(SKTGraphicViewSelectionIndexesBindingName, graphicsController_.get(), SKTSelectionIndexesKey);
    graphicView_->bind(SKTGraphicViewGraphicsBindingName, document_, SKTDocumentGraphicsKey);
    graphicView_->setGrid(grid_.get());
    zoomingScrollView_->bind(SKTZoomingScrollViewFactor, zoomBinding_.get(), ZoomFactorKey);
    canvasBound_ = true;
}

// Releases the bindings while the controller still has its document, and only then clears it. The
// factor itself stays in zoomBinding_, so a later bindCanvas carries on with the same zoom.
void SKTWindowController::unbindCanvas() {
    if (!canvasBound_)
        return;
    zoomingScrollView_->unbind(SKTZoomingScrollViewFactor);
    graphicView_->setGrid(nullptr);
    graphicView_->unbind(SKTGraphicViewGraphicsBindingName);
    graphicView_->unbind(SKTGraphicViewSelectionIndexesBindingName);
    graphicsController_->setDocument(nullptr);
    canvasBound_ = false;
}

// Before buildCanvasArea there is no binding, so the factor is stored directly under the same
// above-zero rule. A 1.5 set that early is what the binding is later built with. An unacceptable
// factor is dropped without a message.
void SKTWindowController::setZoomFactor(double factor) {
    if (zoomBinding_)
        zoomBinding_->setValueForKey(ZoomFactorKey, factor);
    else if (factor > 0)
        _zoomFactor = factor;
}

namespace {
// Selects `index` in the scroll view's pop-up and answers its factor.
double selectZoomStep(SKTZoomingScrollView* view, int index) {
    // The pop-up is brought up to date before an index is set in it. This helper does not pass the
    // factor on; the caller has to give the answer to setZoomFactor.
    view->validateFactorPopUpButton();
    view->factorPopUpButton()->setCurrentIndex(index);
    return Get_Factor_According_Index(index);
}
} // namespace

void SKTWindowController::Zoom_In_Toolbar_btn() {
    if (zoomingScrollView_) {
        // The pop-up is validated before its index is read, because that index is the step
        // Zoom_In_Step starts from.
        zoomingScrollView_->validateFactorPopUpButton();
        setZoomFactor(selectZoomStep(zoomingScrollView_, Zoom_In_Step(zoomingScrollView_->factorPopUpButton()->currentIndex())));
    }
}

void SKTWindowController::Zoom_Out_Toolbar_btn() {
    if (zoomingScrollView_) {
        zoomingScrollView_->validateFactorPopUpButton();
        setZoomFactor(selectZoomStep(zoomingScrollView_, Zoom_Out_Step(zoomingScrollView_->factorPopUpButton()->currentIndex())));
    }
}

// The target step is fixed, so unlike zooming in or out this does not depend on the pop-up's
// current index.
void SKTWindowController::Set_Canvas_to_100_percent() {
    if (zoomingScrollView_)
        setZoomFactor(selectZoomStep(zoomingScrollView_, Actual_Size_Zoom_Step));
}

void SKTWindowController::Show_Hide_Ruler_ChkBox() {
    if (!zoomingScrollView_)
        return;
    // The view switches first and the box then copies what the scroll view reports, so the box
    // shows the real state whoever ran the command.
    if (graphicView_)
        graphicView_->showOrHideRulers();
    if (design.Show_Hide_Ruler_chk)
        design.Show_Hide_Ruler_chk->setChecked(zoomingScrollView_->rulersVisible());
}

void SKTWindowController::Undo_Clicked() {
    if (undo_)
        undo_->Undo_Clicked();
}

void SKTWindowController::Redo_Clicked() {
    if (undo_)
        undo_->Redo_Clicked();
}

// The unnamed rectangle is not used: the drawing depends on labelBounds and on the card properties
// and shape as they stand at the call.
void SKTWindowController::Card_Base_Drawing(tw::DrawingContext& context, const tw::Rect&, const tw::Rect& labelBounds) {
    drawLabelPageBase(context, Front_card_Prop, Card_Shape, labelBounds);
}

void SKTWindowController::Card_Border_Drawing(tw::DrawingContext& context, const tw::Rect&, const tw::Rect& labelBounds) {
    drawLabelPageWatermarkAndBorder(context, Front_card_Prop, Card_Shape, labelBounds);
}

void SKTWindowController::Enable_Make_Same_Size_Buttons(bool enabled) {
    SetObjEnabled(design.Make_same_width_btn, enabled);
    SetObjEnabled(design.Make_same_height_btn, enabled);
}

// Get_Menu_Status answers "undo:" from the menu item's state, so this setter decides that answer
// as well as the look of the controls.
void SKTWindowController::Set_Undo_Controls_Enabled(bool enabled) {
    if (toolbar.undo_menu)
        toolbar.undo_menu->setEnabled(enabled);
    SetObjEnabled(design.Undo_btn, enabled);
}

void SKTWindowController::Set_Redo_Controls_Enabled(bool enabled) {
    if (toolbar.redo_menu)
        toolbar.redo_menu->setEnabled(enabled);
    SetObjEnabled(design.Redo_btn, enabled);
}

void SKTWindowController::Set_Des_Mode_Save_Flag_TRUE() {
    save_flag_des_mode = true;
}
