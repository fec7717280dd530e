/*
 * Carries out the main window's edit, order, lock and side commands by passing them to the canvas
 * and then bringing the window up to date. Commands that change the design call
 * Insert_In_Undo_Redo last, so the recorded step holds the finished result. The canvas may be
 * null: commands then return early and accessors give an empty list or null. The last label tab
 * and the batch list are references, so writes to them land in whichever storage the constructor
 * bound.
 */
#include "canvas/MainWindowCanvasCommands.h"

#include "canvas/CanvasWindowServices.h"
#include "model/Alerts.h"
#include "model/Log.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <exception>

// Binds the two references to the object's own members, for use without shared storage.
MainWindowCanvasCommands::MainWindowCanvasCommands(CanvasWindowServices& window, SKTGraphicView* canvas)
    : Last_Card_Sel_Tab(ownLastCardSelTab_), Graphics_array_Batch(ownGraphicsArrayBatch_), window_(window),
      canvas_(canvas) {}

// Binds them to the caller's variables instead. These must outlive this object, and they change
// whenever Select_front_side runs.
MainWindowCanvasCommands::MainWindowCanvasCommands(CanvasWindowServices& window, SKTGraphicView* canvas,
                                                   QWidget*& lastCardSelTab, GraphicList& graphicsArrayBatch)
    : Last_Card_Sel_Tab(lastCardSelTab), Graphics_array_Batch(graphicsArrayBatch), window_(window), canvas_(canvas) {}

// --- Edit and order -----------------------------------------------------------------------

void MainWindowCanvasCommands::Cut_Clicked() {
    if (!canvas_)
        return;
    canvas_->cut();
    window_.Insert_In_Undo_Redo();
}

void MainWindowCanvasCommands::Copy_Clicked() {
    if (canvas_)
        canvas_->copy();
}

void MainWindowCanvasCommands::Paste_Clicked() {
    if (!canvas_)
        return;
    canvas_->paste();
    // Runs between the paste and the record, so the recorded step comes after the check has seen
    // the pasted objects.
    window_.Check_Series_Or_Excel_Use_or_not();
    window_.Insert_In_Undo_Redo();
}

// The order is the design's, saved with it: each restacking is a step of Undo and marks the design
// changed (a refused one records nothing).
void MainWindowCanvasCommands::Begin_Front_Clicked() {
    if (!canvas_)
        return;
    canvas_->bringToFront();
    window_.Insert_In_Undo_Redo();
}

void MainWindowCanvasCommands::Send_Back_Clicked() {
    if (!canvas_)
        return;
    canvas_->sendToBack();
    window_.Insert_In_Undo_Redo();
}

void MainWindowCanvasCommands::Lock_Clicked() { setLocked(true); }

void MainWindowCanvasCommands::Unlock_Clicked() { setLocked(false); }

// Sets the flag on the selected objects, then refreshes the panels and puts the selection back.
// The order matters, because showing the label's panel on the way drops the selection.
void MainWindowCanvasCommands::setLocked(bool locked) {
    if (locked)
        window_.Disable_Standard_Button_For_Lock();
    else
        window_.Enable_Standard_Button_For_Unlock();
    // A list of shared pointers held by value, so it survives the clearing of the selection below.
    // A null canvas gives an empty list and leaves at the check, which is why the code after it
    // can use `canvas_` and back() freely.
    const GraphicList selected = canvas_ ? canvas_->selectedGraphics() : GraphicList();
    if (selected.empty()) {
        Show_MessageBox(locked ? QStringLiteral("Please select a control to Lock.")
                               : QStringLiteral("Please select a control to Unlock."));
        return;
    }
    for (const auto& graphic : selected) {
        graphic->ctrl_is_locked = locked;
        canvas_->startEditingGraphic(graphic.get());
    }
    // Showing the label's panel clears the selection: the objects stay selected, so that the
    // next command (Unlock after Lock) still finds them.
    const tw::IndexSet kept = canvas_->selectionIndexes();
    window_.Show_RHS_Properties(nullptr);
    canvas_->changeSelectionIndexes(kept);
    window_.Refresh_Canvas();
    // With several objects selected, the panel shows the last one in the list.
    window_.Show_RHS_Properties(selected.back().get());
    // The lock is saved with the design: a step of Undo of its own, and a change Close asks about.
    window_.Insert_In_Undo_Redo();
}

// --- Accessors ------------------------------------------------------------------------------

MainWindowCanvasCommands::GraphicList MainWindowCanvasCommands::Get_Front_Controls_Array() const {
    // Hands out a copy of the list: adding or removing entries in it does not touch the canvas,
    // but the objects themselves are shared.
    return canvas_ ? canvas_->graphics() : GraphicList();
}

int32_t MainWindowCanvasCommands::Get_Front_Control_Count() const {
    return int32_t(Get_Front_Controls_Array().size());
}

// The pointer is the canvas's own and carries no ownership; callers must not delete it.
SKTGraphic* MainWindowCanvasCommands::Get_Selected_Graphic() const {
    return canvas_ ? canvas_->_Selected_Graphic : nullptr;
}

void MainWindowCanvasCommands::Set_Selected_Graphic(SKTGraphic* graphic) {
    if (canvas_)
        canvas_->_Selected_Graphic = graphic;
}

// --- Sides ----------------------------------------------------------------------------------

void MainWindowCanvasCommands::Select_front_side(const LabelSideWidgets& w, const QIcon& front_btn_image_sel,
                                                 const QIcon& back_btn_image) {
    // An exception is logged and goes no further. Steps already done stay done, so the side may be
    // left partly switched.
    try {
        if (w.Front_back_label)
            w.Front_back_label->setText(QStringLiteral("Front"));
        if (w.Front_Side_btn)
            w.Front_Side_btn->setIcon(front_btn_image_sel);
        if (w.Back_Side_btn)
            w.Back_Side_btn->setIcon(back_btn_image);
        // Read before the panel calls below, which may move the tab widget to another page.
        Last_Card_Sel_Tab = w.sett_tab ? w.sett_tab->currentWidget() : nullptr;
        if (!Last_Card_Sel_Tab)
            window_.Fill_Card_Prop_Tab();
        if (w.Card_Image_Scrl)
            w.Card_Image_Scrl->show();
        if (w.Card_Image_Scrl_BACK)
            w.Card_Image_Scrl_BACK->hide();
        Graphics_array_Batch = Get_Front_Controls_Array();
        window_.changeViewController(0);
        window_.Show_RHS_Properties(nullptr);
        if (!w.sett_tab)
            return;
        // One of the four label tabs is kept, and any other page gives way to the info tab. Coming
        // from the size tab, for example, the user returns to the size tab; coming from an
        // object's page, to the info tab.
        const bool labelTab = Last_Card_Sel_Tab && (Last_Card_Sel_Tab == w.card_info_tab ||
                                                    Last_Card_Sel_Tab == w.card_size_tab ||
                                                    Last_Card_Sel_Tab == w.card_bkgd_tab ||
                                                    Last_Card_Sel_Tab == w.card_brdr_tab);
        QWidget* chosen = labelTab ? Last_Card_Sel_Tab : w.card_info_tab;
        // QTabWidget answers -1 for a page it does not hold, and the current tab is then left as
        // it is.
        const int index = chosen ? w.sett_tab->indexOf(chosen) : -1;
        if (index >= 0)
            w.sett_tab->setCurrentIndex(index);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}

// --- Transparency controls --------------------------------------------------------------------

namespace {

// The flag is reversed: true hides and false shows. Null entries are skipped, so a window lacking
// some of the controls can pass null for them.
void showOrHide(bool hide, std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets)
        if (widget)
            widget->setVisible(!hide);
}

} // namespace

void MainWindowCanvasCommands::Show_Hide_Text_Transp_Ctrl(bool hide, QWidget* a, QWidget* b, QWidget* c) {
    showOrHide(hide, {a, b, c});
}

void MainWindowCanvasCommands::Show_Hide_Shape_Transp_Ctrl(bool hide, QWidget* a, QWidget* b, QWidget* c) {
    showOrHide(hide, {a, b, c});
}

// Works exactly as the text and shape versions do; only the widgets the caller passes differ.
void MainWindowCanvasCommands::Show_Hide_Card_Transp_Ctrl(bool hide, QWidget* a, QWidget* b, QWidget* c) {
    showOrHide(hide, {a, b, c});
}
