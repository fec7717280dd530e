#pragma once
// Presses a menu item, a toolbar button, a control or a tab as an assistive tool does: through the
// accessible action of the entry that shows it, which a modal window in front does not block.
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

// False when no menu entry or toolbar button shows `item`.
inline bool pressAsAssistiveTool(QAction* item) {
    if (!item)
        return false;
    for (QObject* shown : item->associatedObjects()) {
        QAccessibleInterface* entry = nullptr;
        if (auto* menu = qobject_cast<QMenu*>(shown)) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; list && i < list->childCount() && !entry; ++i)
                if (QAccessibleInterface* child = list->child(i); child && child->object() == item)
                    entry = child;
        } else if (auto* button = qobject_cast<QToolButton*>(shown)) {
            entry = QAccessible::queryAccessibleInterface(button);
        }
        if (entry && entry->actionInterface()) {
            entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return true;
        }
    }
    return false;
}

// False when `control` has no actions. The action is asked for also where the control does not
// list it now (a disabled control lists none). A button's press clicks it a moment later: serve
// the event loop before looking.
inline bool pressAsAssistiveTool(QWidget* control,
                                 const QString& action = QAccessibleActionInterface::pressAction()) {
    QAccessibleInterface* entry = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    if (!entry || !entry->actionInterface())
        return false;
    entry->actionInterface()->doAction(action);
    return true;
}

// Activates tab `index` of `tabs` as a screen reader does; false when there is no such tab.
inline bool pressTabAsAssistiveTool(QTabWidget* tabs, int index) {
    QAccessibleInterface* bar = tabs ? QAccessible::queryAccessibleInterface(tabs->tabBar()) : nullptr;
    QAccessibleInterface* tab = bar && index >= 0 && index < bar->childCount() ? bar->child(index) : nullptr;
    if (!tab || !tab->actionInterface())
        return false;
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}
