// The canvas's commands (delete, select all, the window's label and output commands) and
// the small selection queries other parts of the program ask.
#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "model/Alerts.h"

// Runs the canvas's commands, either on the view's own selection and grid or by handing the call
// straight to window_. Selected objects are named by their index in graphics(), and a new
// selection goes through changeSelectionIndexes. Deletion first asks There_Is_Any_Lock_Contrl,
// then removes by index between two Insert_In_Undo_Redo calls. The selection queries stop at the
// first match and pass over null entries.
void SKTGraphicView::deleteSelection() {
    if (There_Is_Any_Lock_Contrl()) {
        // The whole selection is refused, the unlocked objects too.
        Show_MessageBox(QStringLiteral("Selected control is locked."));
        return;
    }
    // Called before and again after the removal, so window_ is told of both the old and the new
    // state. An empty selection skips only the removal; the calls around it are still made.
    window_.Insert_In_Undo_Redo();
    const tw::IndexSet selection = selectionIndexes();
    if (!selection.isEmpty())
        removeGraphicsAtIndexes(selection.indexes());
    // Null takes the place of a graphic here, since the ones just selected may have left the
    // label.
    window_.Show_RHS_Properties(nullptr);
    window_.Insert_In_Undo_Redo();
    window_.Check_Series_Or_Excel_Use_or_not();
}

void SKTGraphicView::selectAll() {
    // Three graphics give the indexes 0, 1 and 2; an empty label gives an empty selection.
    const int count = int(graphics().size());
    std::vector<int> all(count);
    for (int i = 0; i < count; ++i)
        all[i] = i;
    changeSelectionIndexes(tw::IndexSet(all));
}

void SKTGraphicView::deselectAll() { changeSelectionIndexes({}); }

void SKTGraphicView::undo() { window_.Undo_Action_Perform(); }
void SKTGraphicView::redo() { window_.Redo_Action_Perform(); }

void SKTGraphicView::showOrHideRulers() {
    if (SKTZoomingScrollView* scrollView = enclosingScrollView())
        scrollView->setRulersVisible(!scrollView->rulersVisible());
}

void SKTGraphicView::Refresh_ScrollView() {
    if (SKTZoomingScrollView* scrollView = enclosingScrollView()) {
        // The viewport is a widget of its own, so updating the scroll view alone would not ask for
        // its repaint.
        scrollView->update();
        scrollView->viewport()->update();
    }
}

void SKTGraphicView::show_hide_grid_lines() {
    if (_grid)
        _grid->setAlwaysShown(!_grid->isAlwaysShown());
}

void SKTGraphicView::card_properties() { window_.Card_Prop_Clicked(); }
void SKTGraphicView::select_card() { window_.Card_Bckgrnd_Clicked(); }
void SKTGraphicView::lock_ctrl() { window_.Lock_Clicked(); }
void SKTGraphicView::unlock_ctrl() { window_.Unlock_Clicked(); }
void SKTGraphicView::export_id_card() { window_.Export_Button(); }
void SKTGraphicView::mail_id_card() { window_.Mail_Button(); }
void SKTGraphicView::print_id_card() { window_.Print_Button(); }

bool SKTGraphicView::There_Is_Any_Lock_Contrl() const {
    for (const auto& graphic : selectedGraphics())
        if (graphic && graphic->Is_Control_Locked())
            return true;
    return false;
}

bool SKTGraphicView::There_Is_Frame_Pic_Or_Frame_Photo() const {
    for (const auto& graphic : selectedGraphics())
        if (graphic && (graphic->control_ID == QLatin1String("PARTY_IMAGE") ||
                        graphic->control_ID == QLatin1String("PARTY_IMAGE_BG")))
            return true;
    return false;
}

void SKTGraphicView::Display_Control_Position_and_Size() {
    for (const auto& graphic : selectedGraphics())
        if (graphic && !graphic->Is_Control_Locked())
            window_.Set_Control_Pos_And_Size(*graphic);
}

void SKTGraphicView::invalidateHandlesOfGraphics(const GraphicList& list) {
    for (const auto& graphic : list)
        if (graphic)
            setNeedsDisplayInRect(graphic->drawingBounds());
}

// The first graphic with this identifier wins. Without a match, both _Selected_Graphic and the
// selection stay as they were.
void SKTGraphicView::Set_Selection_Index_According_ID(const QString& identifier) {
    const GraphicList all = graphics();
    for (int i = 0; i < int(all.size()); ++i) {
        if (all[i] && all[i]->control_ID == identifier) {
            _Selected_Graphic = all[i].get();
            changeSelectionIndexes(tw::IndexSet{i});
            return;
        }
    }
}

void SKTGraphicView::delete_all_Text_control() {
    // Every index down to 0: the front-most text or picture goes too.
    const GraphicList all = graphics();
    // Inserting at the front while walking backwards leaves the indexes ascending: text, shape,
    // image finds 2, then 0, and yields {0, 2}.
    std::vector<int> doomed;
    for (int i = int(all.size()) - 1; i >= 0; --i)
        if (all[i] && (all[i]->kind() == GraphicKind::Text || all[i]->kind() == GraphicKind::Image))
            doomed.insert(doomed.begin(), i);
    if (!doomed.empty())
        removeGraphicsAtIndexes(doomed);
}
