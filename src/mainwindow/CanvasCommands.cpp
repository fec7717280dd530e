// The window's side of the canvas's selection, keyboard and context menu: the undo commands
// through the controller's snapshot undo, the undo items' own enabling, and the
// Edit menu's Delete and grid options.
#include "canvas/Grid_Wizard.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SnapshotUndo.h"
#include "mainwindow/SKTWindowController.h"

#include <QAction>

void SKTWindowController::connectCanvasCommands() {
    connectCommand(toolbar.Delete_menu_item, [this] { Delete_Clicked(); });
    connectCommand(toolbar.grid_options_menu_item, [this] {
        if (grid_)
            toggleGridShowing(*grid_);
    });
}

void SKTWindowController::Undo_Action_Perform() {
    if (undo_)
        undo_->Undo_Action_Perform();
}

void SKTWindowController::Redo_Action_Perform() {
    if (undo_)
        undo_->Redo_Action_Perform();
}

bool SKTWindowController::Get_Menu_Status(const QString& command) const {
    if (command == QLatin1String("undo:"))
        return toolbar.undo_menu && toolbar.undo_menu->isEnabled();
    if (command == QLatin1String("redo:"))
        return toolbar.redo_menu && toolbar.redo_menu->isEnabled();
    return true;
}

SKTGraphic* SKTWindowController::Get_Selected_Graphic() const {
    return commands_ ? commands_->Get_Selected_Graphic() : nullptr;
}

void SKTWindowController::Delete_Clicked() {
    if (graphicView_)
        graphicView_->deleteSelection();
}
