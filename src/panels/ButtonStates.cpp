#include "panels/ButtonStates.h"

#include "model/SKTGraphicPasteboard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

namespace panels {

namespace {

// Each button with the Edit menu item that follows it (none for most).
struct EditingButton {
    const char* button;
    const char* menuItem;
};
constexpr EditingButton kCopy{"Copy_btn", "Copy_menu_item"};
constexpr EditingButton kPaste{"Paste_btn", "Paste_menu_item"};
constexpr EditingButton kObjectButtons[] = {
    {"Cut_btn", "Cut_menu_item"},  {"Delete_btn", "Delete_menu_item"}, {"Begin_Front_btn", nullptr},
    {"Send_Back_btn", nullptr},    {"Lock_btn", nullptr},              {"align_left_btn", nullptr},
    {"align_right_btn", nullptr},  {"align_top_btn", nullptr},         {"align_bottom_btn", nullptr},
    {"align_center_btn", nullptr}, {"align_horzontal_btn", nullptr},   {"align_vertical_btn", nullptr},
};
constexpr EditingButton kUnlock{"Unlock_btn", nullptr};

void setEnabled(QWidget* window, const EditingButton& entry, bool enabled) {
    if (!window)
        return;
    if (auto* button = window->findChild<QWidget*>(QLatin1String(entry.button)))
        button->setEnabled(enabled);
    if (entry.menuItem)
        if (auto* item = window->findChild<QAction*>(QLatin1String(entry.menuItem)))
            item->setEnabled(enabled);
}

// The object buttons all on or all off, Unlock the other way round.
void setObjectButtons(QWidget* window, bool objectOn) {
    for (const EditingButton& entry : kObjectButtons)
        setEnabled(window, entry, objectOn);
    setEnabled(window, kUnlock, !objectOn);
}

} // namespace

void Enable_Standard_Button_For_Control(QWidget* window) {
    setObjectButtons(window, true);
    setEnabled(window, kCopy, true);
    Set_Paste_Button_Status(window);
}

void Enable_Standard_Button_For_Unlock(QWidget* window) {
    Enable_Standard_Button_For_Control(window);
}

void Disable_Standard_Button_For_Lock(QWidget* window) {
    // Copy keeps its state: a locked object can still be copied.
    setObjectButtons(window, false);
}

void Disable_Standard_Button_For_Card(QWidget* window) {
    setObjectButtons(window, false);
    setEnabled(window, kUnlock, false);
    setEnabled(window, kCopy, false);
    Set_Paste_Button_Status(window);
}

void Set_Paste_Button_Status(QWidget* window) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    setEnabled(window, kPaste, data && data->hasFormat(SKTGraphicViewPasteboardType));
}

} // namespace panels
