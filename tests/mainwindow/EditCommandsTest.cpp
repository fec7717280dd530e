// The canvas's edit commands in the real main window: the Edit menu copies and pastes through
// the controller's snapshot undo, and the zoom commands the edit wiring adds.
#include "MainWindowFixture.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/SnapshotUndo.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(EditCommands, EditMenuCopiesAndPastes) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    SKTGraphicView* view = c.graphicView();
    // The clipboard is shared by the whole process, so contents left by another test would enable
    // Paste from the start. The tests also clear it when they are done.
    QGuiApplication::clipboard()->clear();
    c.Set_Paste_Button_Status();
    EXPECT_FALSE(c.toolbar.Paste_menu_item->isEnabled());
    // The new rectangle is also the selection, which the copy on the next line relies on.
    c.design.Rect_Tool_btn->click();
    c.toolbar.Copy_menu_item->trigger();
    EXPECT_TRUE(c.toolbar.Paste_menu_item->isEnabled());
    // Counted after the rectangle was added, so that only the paste's own step shows up in the
    // difference.
    const int snapshots = c.snapshotUndo()->Get_Undo_Count();
    c.toolbar.Paste_menu_item->trigger();
    EXPECT_EQ(view->graphics().size(), 2u);
    EXPECT_EQ(view->selectionIndexes(), tw::IndexSet{0});
    // One step, whichever records it took: one Undo takes the paste back.
    EXPECT_EQ(c.snapshotUndo()->Get_Undo_Count(), snapshots + 1);
    c.design.Undo_btn->click();
    EXPECT_EQ(view->graphics().size(), 1u);
    QGuiApplication::clipboard()->clear();
}

TEST(EditCommands, CutAndLockThroughTheWindow) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    SKTGraphicView* view = c.graphicView();
    c.design.Rect_Tool_btn->click();
    c.design.Rect_Tool_btn->click();
    // Selects one of the two rectangles, so that the lock and the cut act on it alone and one
    // graphic is left after the cut.
    view->changeSelectionIndexes({0});
    c.Lock_Clicked();
    EXPECT_TRUE(view->graphics()[0]->Is_Control_Locked());
    // Locking takes Cut and Delete away. The unlock further down is needed for the rest of the
    // test, because a disabled action does nothing when triggered.
    EXPECT_FALSE(c.toolbar.Cut_menu_item->isEnabled());
    EXPECT_FALSE(c.toolbar.Delete_menu_item->isEnabled());
    c.Unlock_Clicked();
    EXPECT_FALSE(view->graphics()[0]->Is_Control_Locked());
    EXPECT_TRUE(c.toolbar.Cut_menu_item->isEnabled());

    // Taken after locking and unlocking, so any steps they recorded are not counted as the cut's.
    const int snapshots = c.snapshotUndo()->Get_Undo_Count();
    c.toolbar.Cut_menu_item->trigger();
    EXPECT_EQ(view->graphics().size(), 1u);
    EXPECT_EQ(c.snapshotUndo()->Get_Undo_Count(), snapshots + 1);
    // The cut graphic goes to the clipboard in the application's own format, which is what a later
    // paste can read.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("application/x-tagwright-graphics")));
    QGuiApplication::clipboard()->clear();
    c.design.Undo_btn->click(); // the cut is one step
    EXPECT_EQ(view->graphics().size(), 2u);
}

// The open Edit menu shows what the canvas would do now; closed, the items are as before so
// that their key equivalents still reach the commands.
TEST(EditCommands, TheOpenEditMenuShowsWhatTheCanvasWouldDo) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    SKTGraphicView* view = c.graphicView();
    QGuiApplication::clipboard()->clear();
    QMenu* edit = c.toolbar.EDIT_MAIN_menu_item->menu();
    ASSERT_NE(edit, nullptr);
    // Reads the four items in the same order as the expected lists: Cut, Copy, Paste, Delete.
    const auto states = [&c] {
        return std::vector<bool>{c.toolbar.Cut_menu_item->isEnabled(), c.toolbar.Copy_menu_item->isEnabled(),
                                 c.toolbar.Paste_menu_item->isEnabled(), c.toolbar.Delete_menu_item->isEnabled()};
    };
    c.design.Rect_Tool_btn->click();
    c.design.Rect_Tool_btn->click();
    // Paste is off in every row because the clipboard was cleared; the case with something to
    // paste follows the loop. A locked object can still be copied, but not cut or deleted.
    const struct {
        const char* name;
        tw::IndexSet selection;
        bool lockFirst;
        std::vector<bool> shown; // Cut, Copy, Paste, Delete
    } cases[] = {
        {"nothing selected", {}, false, {false, false, false, false}},
        {"one selected", {0}, false, {true, true, false, true}},
        {"locked current object", {0}, true, {false, true, false, false}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Sets the flag directly instead of through the lock command, and does so in each row so
        // that no lock carries over from the one before.
        view->graphics()[0]->ctrl_is_locked = k.lockFirst;
        view->changeSelectionIndexes(k.selection);
        // The view holds its current object apart from the selection indexes, so both are set here
        // to agree with each other.
        view->_Selected_Graphic = k.selection.isEmpty() ? nullptr : view->graphics()[0].get();
        // Makes the closed state differ from the open one in the rows where Cut must be off.
        // Without it, a menu that changed and restored nothing could pass.
        c.toolbar.Cut_menu_item->setEnabled(true);
        const std::vector<bool> before = states();
        // Sending the signal by hand runs the menu's update without opening a popup.
        emit edit->aboutToShow();
        EXPECT_EQ(states(), k.shown);
        emit edit->aboutToHide();
        EXPECT_EQ(states(), before);
    }
    // The last row left the object locked and opened the menu with an empty clipboard. Unlocking,
    // selecting and copying it now gives the menu something to paste.
    view->graphics()[0]->ctrl_is_locked = false;
    view->changeSelectionIndexes({0});
    c.toolbar.Copy_menu_item->trigger();
    emit edit->aboutToShow();
    EXPECT_TRUE(c.toolbar.Paste_menu_item->isEnabled());
    emit edit->aboutToHide();
    QGuiApplication::clipboard()->clear();
}

TEST(EditCommands, ActualSizeAndRefreshOfTheZoom) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    QComboBox* popUp = c._zoomingScrollView()->factorPopUpButton();
    // Starts away from the step for actual size, index 3, so that the command has something to
    // change.
    popUp->setCurrentIndex(6);
    c.Actual_Size_Toolbar_btn();
    EXPECT_EQ(popUp->currentIndex(), 3);
    EXPECT_DOUBLE_EQ(c._zoomFactor, 1.0);
    popUp->setCurrentIndex(5);
    // The refresh reads the step chosen in the pop-up and passes its factor on to both the
    // controller and the view, 1.5 for index 5.
    c.Refresh_Zoom_In_Zoom_Out();
    EXPECT_DOUBLE_EQ(c._zoomFactor, 1.5);
    EXPECT_DOUBLE_EQ(c.graphicView()->zoomFactor(), 1.5);
    popUp->setCurrentIndex(-1);
    c.Refresh_Zoom_In_Zoom_Out(); // no step: the factor stays
    EXPECT_DOUBLE_EQ(c._zoomFactor, 1.5);
}

} // namespace
