#pragma once
// Presses a menu item or a toolbar button as an assistive tool does: through the accessible
// action of the entry that shows it, which a modal window in front does not block.
#include <QAccessible>
#include <QAction>
#include <QMenu>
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
