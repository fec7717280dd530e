// The canvas's edit commands on the main window: the Edit menu's Cut, Copy and Paste, lock and
// unlock with the editing items' states, the Paste item's state after a copy, and the zoom
// commands the scroll view's pop-up does not give.
#include "mainwindow/SKTWindowController.h"

#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/ZoomSteps.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphicPasteboard.h"
#include "panels/ButtonStates.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QIcon>
#include <QMimeData>
#include <QPushButton>
#include <exception>

void SKTWindowController::connectEditCommands() {
    commands_ = std::make_unique<MainWindowCanvasCommands>(*this, graphicView_, Last_Card_Sel_Tab,
                                                           Graphics_array_Batch);
    connectCommand(toolbar.Cut_menu_item, [this] { commands_->Cut_Clicked(); });
    connectCommand(toolbar.Copy_menu_item, [this] { commands_->Copy_Clicked(); });
    connectCommand(toolbar.Paste_menu_item, [this] { commands_->Paste_Clicked(); });
    // The editing buttons over the canvas run what the Edit menu's items run.
    connect(design.Cut_btn, &QPushButton::clicked, this, [this] { commands_->Cut_Clicked(); });
    connect(design.Copy_btn, &QPushButton::clicked, this, [this] { commands_->Copy_Clicked(); });
    connect(design.Paste_btn, &QPushButton::clicked, this, [this] { commands_->Paste_Clicked(); });
    connect(design.Delete_btn, &QPushButton::clicked, this, [this] { Delete_Clicked(); });
    connect(design.Begin_Front_btn, &QPushButton::clicked, this, [this] { commands_->Begin_Front_Clicked(); });
    connect(design.Send_Back_btn, &QPushButton::clicked, this, [this] { commands_->Send_Back_Clicked(); });
    connect(design.Lock_btn, &QPushButton::clicked, this, [this] { Lock_Clicked(); });
    connect(design.Unlock_btn, &QPushButton::clicked, this, [this] { Unlock_Clicked(); });
    if (QMenu* edit = toolbar.EDIT_MAIN_menu_item->menu()) {
        connect(edit, &QMenu::aboutToShow, this, [this] { validateEditMenu(); });
        connect(edit, &QMenu::aboutToHide, this, [this] { restoreEditMenu(); });
    }
}

namespace {
struct EditItem {
    QAction* ToolbarAndMenus::*item;
    const char* command;
};
constexpr EditItem kCanvasEditItems[] = {{&ToolbarAndMenus::Cut_menu_item, "cut:"},
                                         {&ToolbarAndMenus::Copy_menu_item, "copy:"},
                                         {&ToolbarAndMenus::Paste_menu_item, "paste:"},
                                         {&ToolbarAndMenus::Delete_menu_item, "delete:"}};
} // namespace

// The open Edit menu shows what the canvas would do now. The items' own states (the lock's,
// the paste state's) come back when it closes, so that the key equivalents, which act without
// the menu, are not left as the menu last showed them.
void SKTWindowController::validateEditMenu() {
    if (!graphicView_)
        return;
    editItemStatesBeforeShowing_.clear();
    for (const EditItem& entry : kCanvasEditItems) {
        QAction* item = toolbar.*(entry.item);
        if (!item)
            continue;
        editItemStatesBeforeShowing_.emplace_back(item, item->isEnabled());
        item->setEnabled(graphicView_->validateMenuItem(QString::fromLatin1(entry.command), item));
    }
}

void SKTWindowController::restoreEditMenu() {
    for (const auto& [item, enabled] : editItemStatesBeforeShowing_)
        if (item)
            item->setEnabled(enabled);
    editItemStatesBeforeShowing_.clear();
}

void SKTWindowController::Select_front_side() {
    if (!commands_)
        return;
    LabelSideWidgets side;
    side.Front_back_label = design.Front_back_label;
    side.Front_Side_btn = design.Front_Side_btn;
    side.Back_Side_btn = design.Back_Side_btn;
    side.sett_tab = design.sett_tab;
    side.card_info_tab = kept.labelTabs[1].page;
    side.card_size_tab = kept.labelTabs[2].page;
    side.card_bkgd_tab = kept.labelTabs[3].page;
    side.card_brdr_tab = kept.labelTabs[4].page;
    side.Card_Image_Scrl = design.Card_Image_Scrl;
    side.Card_Image_Scrl_BACK = design.Card_Image_Scrl_BACK;
    commands_->Select_front_side(side, QIcon(Resource_Path + QStringLiteral("/front-sel.png")),
                                 QIcon(Resource_Path + QStringLiteral("/back-2.png")));
}

void SKTWindowController::Lock_Clicked() {
    if (commands_)
        commands_->Lock_Clicked();
}

void SKTWindowController::Unlock_Clicked() {
    if (commands_)
        commands_->Unlock_Clicked();
}

void SKTWindowController::Enable_Standard_Button_For_Control() {
    panels::Enable_Standard_Button_For_Control(window_.get());
}

void SKTWindowController::Disable_Standard_Button_For_Lock() {
    panels::Disable_Standard_Button_For_Lock(window_.get());
}

void SKTWindowController::Enable_Standard_Button_For_Unlock() {
    panels::Enable_Standard_Button_For_Unlock(window_.get());
}

void SKTWindowController::Disable_Standard_Button_For_Card() {
    panels::Disable_Standard_Button_For_Card(window_.get());
}

void SKTWindowController::Set_Paste_Button_Status() {
    panels::Set_Paste_Button_Status(window_.get());
}

void SKTWindowController::Refresh_Zoom_In_Zoom_Out() {
    if (!zoomingScrollView_)
        return;
    try {
        zoomingScrollView_->validateFactorPopUpButton();
        const int step = zoomingScrollView_->factorPopUpButton()->currentIndex();
        // Without a selected step there is no factor to set again.
        if (step >= 0 && step < Zoom_Step_Count) {
            zoomingScrollView_->factorPopUpButton()->setCurrentIndex(step);
            setZoomFactor(Get_Factor_According_Index(step));
        }
        zoomingScrollView_->tile();
        zoomingScrollView_->viewport()->update();
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}
