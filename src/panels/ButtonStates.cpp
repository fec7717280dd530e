#include "panels/ButtonStates.h"

#include "model/SKTGraphicPasteboard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include <unordered_map>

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

struct EditingControls {
    QPointer<QWidget> button;
    QPointer<QAction> item;
};

// The controls of `entry` under `window`, each found by name once for the window: every
// selection change and every open sets them all, and a search of the whole window for each costs
// far more than the change. One not found yet is looked for again the next time.
EditingControls& controlsOf(QWidget* window, const EditingButton& entry) {
    static QPointer<QWidget> foundIn;
    static std::unordered_map<const EditingButton*, EditingControls> found;
    if (foundIn != window) {
        foundIn = window;
        found.clear();
    }
    EditingControls& controls = found[&entry];
    if (!controls.button)
        controls.button = window->findChild<QWidget*>(QLatin1String(entry.button));
    if (entry.menuItem && !controls.item)
        controls.item = window->findChild<QAction*>(QLatin1String(entry.menuItem));
    return controls;
}

void setEnabled(QWidget* window, const EditingButton& entry, bool enabled) {
    if (!window)
        return;
    EditingControls& controls = controlsOf(window, entry);
    if (controls.button)
        controls.button->setEnabled(enabled);
    if (controls.item)
        controls.item->setEnabled(enabled);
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
