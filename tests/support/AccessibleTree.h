#pragma once
// A window as an assistive client sees it: the shown controls a user can work (buttons, boxes,
// fields, lists, steppers, sliders, tick cells), found by walking the accessibility tree, with
// the names a screen reader would announce. A control without a name, or two sharing one, cannot
// be told apart by ear.
#include <QAccessible>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace a11y {

struct Control {
    QString name;
    QString role;  // the accessible role, for the message
    QString owner; // the object name of the widget it belongs to
};

inline bool worked(QAccessibleInterface* iface) {
    switch (iface->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    case QAccessible::Cell:
        return iface->state().checkable;
    default:
        return false;
    }
}

inline QString ownerOf(QAccessibleInterface* iface) {
    for (QAccessibleInterface* up = iface; up; up = up->parent())
        if (QObject* object = up->object(); object && !object->objectName().isEmpty())
            return object->objectName();
    return {};
}

inline void collect(QAccessibleInterface* iface, QList<Control>& out, int depth = 0) {
    if (!iface || !iface->isValid() || depth > 64)
        return;
    if (iface->state().invisible)
        return;
    if (worked(iface)) {
        const QString role = QString::number(int(iface->role()), 16);
        out << Control{iface->text(QAccessible::Name).trimmed(), role, ownerOf(iface)};
    }
    // A list's rows are its own business, except its tick cells.
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out, depth + 1);
}

// The shown controls a user works under `root` (a window or a part of one).
inline QList<Control> controlsOf(QWidget* root) {
    QList<Control> out;
    collect(QAccessible::queryAccessibleInterface(root), out);
    return out;
}

// One line per control without a name and per name that more than one control carries.
inline QStringList unnamedOrRepeated(QWidget* root) {
    QStringList problems;
    QMap<QString, QStringList> owners;
    for (const Control& c : controlsOf(root)) {
        if (c.name.isEmpty())
            problems << QStringLiteral("no name: role %1 in %2").arg(c.role, c.owner);
        else
            owners[c.name] << c.owner;
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            problems << QStringLiteral("\"%1\" %2 times: %3").arg(it.key()).arg(it.value().size()).arg(it.value().join(QStringLiteral(", ")));
    return problems;
}

} // namespace a11y
