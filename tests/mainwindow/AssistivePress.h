#pragma once
// Presses a menu item, a toolbar button, a control or a tab as an assistive tool does: through the
// accessible action of the entry that shows it, which a modal window in front does not block; and
// sets a control's value or text the same way.
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <optional>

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

// What a value control shows (its list's menu open or not, for a list); nothing for other widgets.
inline std::optional<QString> shownBy(const QWidget* control) {
    if (auto* stepper = qobject_cast<const QAbstractSpinBox*>(control))
        return stepper->text();
    if (auto* slider = qobject_cast<const QAbstractSlider*>(control))
        return QString::number(slider->value());
    if (auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (auto* text = qobject_cast<const QTextEdit*>(control))
        return text->toPlainText();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->toPlainText();
    if (auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentText() + (list->view()->isVisible() ? QStringLiteral(" (menu open)") : QString());
    if (auto* list = qobject_cast<const QAbstractItemView*>(control); list && list->model()) {
        // Its first cell and the rows chosen.
        QString shown = list->model()->index(0, 0).data().toString();
        if (list->selectionModel())
            for (const QModelIndex& row : list->selectionModel()->selectedRows())
                shown += QStringLiteral(" row %1").arg(row.row());
        return shown;
    }
    return std::nullopt;
}

// Sets `control` as an assistive tool does, by every road its accessible interface offers: a value
// within its range other than the one it has, a text set, inserted and replaced, a step up and
// down, a list's menu opened, a list's last row chosen and its first cell's text set and chosen.
// The roads it offered.
inline QStringList setAsAssistiveTool(QWidget* control, const QString& text = QStringLiteral("31")) {
    QStringList roads;
    QAccessibleInterface* entry = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    if (!entry)
        return roads;
    if (QAccessibleValueInterface* value = entry->valueInterface()) {
        const QVariant low = value->minimumValue(), high = value->maximumValue();
        value->setCurrentValue(value->currentValue() == low ? high : low);
        roads << QStringLiteral("value");
    }
    entry->setText(QAccessible::Value, text);
    if (QAccessibleEditableTextInterface* editable = entry->editableTextInterface()) {
        editable->insertText(0, QStringLiteral("9"));
        editable->replaceText(0, 1, text);
        editable->deleteText(0, 1);
        roads << QStringLiteral("text");
    }
    if (QAccessibleActionInterface* actions = entry->actionInterface())
        for (const QString& action :
             {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction(),
              QAccessibleActionInterface::showMenuAction()})
            actions->doAction(action);
    if (QAccessibleTableInterface* table = entry->tableInterface(); table && table->rowCount() > 0) {
        table->selectRow(table->rowCount() - 1);
        if (QAccessibleInterface* cell = table->cellAt(0, 0)) {
            cell->setText(QAccessible::Name, text);
            cell->setText(QAccessible::Value, text);
            if (QAccessibleActionInterface* actions = cell->actionInterface())
                actions->doAction(QAccessibleActionInterface::toggleAction());
        }
        roads << QStringLiteral("cell");
    }
    return roads;
}
