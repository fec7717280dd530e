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
#include <QMimeData>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(EditCommands, EditMenuCopiesAndPastes) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    SKTGraphicView* view = c.graphicView();
    QGuiApplication::clipboard()->clear();
    c.Set_Paste_Button_Status();
    EXPECT_FALSE(c.toolbar.Paste_menu_item->isEnabled());
    c.design.Rect_Tool_btn->click();
    c.toolbar.Copy_menu_item->trigger();
    EXPECT_TRUE(c.toolbar.Paste_menu_item->isEnabled());
    const int snapshots = c.snapshotUndo()->Get_Undo_Count();
    c.toolbar.Paste_menu_item->trigger();
    EXPECT_EQ(view->graphics().size(), 2u);
    EXPECT_EQ(view->selectionIndexes(), tw::IndexSet{0});
    EXPECT_EQ(c.snapshotUndo()->Get_Undo_Count(), snapshots + 2); // before and after
    QGuiApplication::clipboard()->clear();
}

TEST(EditCommands, CutAndLockThroughTheWindow) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    SKTGraphicView* view = c.graphicView();
    c.design.Rect_Tool_btn->click();
    c.design.Rect_Tool_btn->click();
    view->changeSelectionIndexes({0});
    c.Lock_Clicked();
    EXPECT_TRUE(view->graphics()[0]->Is_Control_Locked());
    EXPECT_FALSE(c.toolbar.Cut_menu_item->isEnabled());
    EXPECT_FALSE(c.toolbar.Delete_menu_item->isEnabled());
    c.Unlock_Clicked();
    EXPECT_FALSE(view->graphics()[0]->Is_Control_Locked());
    EXPECT_TRUE(c.toolbar.Cut_menu_item->isEnabled());

    const int snapshots = c.snapshotUndo()->Get_Undo_Count();
    c.toolbar.Cut_menu_item->trigger();
    EXPECT_EQ(view->graphics().size(), 1u);
    EXPECT_EQ(c.snapshotUndo()->Get_Undo_Count(), snapshots + 3);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("application/x-tagwright-graphics")));
    QGuiApplication::clipboard()->clear();
}

TEST(EditCommands, ActualSizeAndRefreshOfTheZoom) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    QComboBox* popUp = c._zoomingScrollView()->factorPopUpButton();
    popUp->setCurrentIndex(6);
    c.Actual_Size_Toolbar_btn();
    EXPECT_EQ(popUp->currentIndex(), 3);
    EXPECT_DOUBLE_EQ(c._zoomFactor, 1.0);
    popUp->setCurrentIndex(5);
    c.Refresh_Zoom_In_Zoom_Out();
    EXPECT_DOUBLE_EQ(c._zoomFactor, 1.5);
    EXPECT_DOUBLE_EQ(c.graphicView()->zoomFactor(), 1.5);
    popUp->setCurrentIndex(-1);
    c.Refresh_Zoom_In_Zoom_Out(); // no step: the factor stays
    EXPECT_DOUBLE_EQ(c._zoomFactor, 1.5);
}

} // namespace
