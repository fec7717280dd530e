#pragma once
// A window as an assistive client sees it: the shown controls a user can work (buttons, boxes,
// fields, lists, steppers, sliders, tick cells), found by walking the accessibility tree, with
// the names a screen reader would announce. A control without a name, or two sharing one, cannot
// be told apart by ear.
#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

#include <functional>

namespace a11y {

// Shows each enabled page of every shown tab view under `root` in turn and hands it to `visit`;
// each view gets its own page back afterwards.
inline void forEachShownTabPage(QWidget* root, const std::function<void(QTabWidget&, int)>& visit) {
    for (auto* tabs : root->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        const int kept = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            visit(*tabs, i);
        }
        tabs->setCurrentIndex(kept);
    }
}

struct Control {
    QString name;
    QString role;  // the accessible role, for the message
    QString owner; // the object name of the widget it belongs to
    bool part = false; // the field inside an editable list: named as the list, counted with it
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

// What a client announces. A list box is named on Linux by the caption it is labelled by (or
// the name the program gave it); its own text is its current item.
inline QString nameOf(QAccessibleInterface* iface) {
    if (iface->role() == QAccessible::ComboBox) {
        if (auto* widget = qobject_cast<QWidget*>(iface->object()); widget && !widget->accessibleName().isEmpty())
            return widget->accessibleName().trimmed();
        for (const auto& [label, relation] : iface->relations(QAccessible::Label))
            if (label)
                return label->text(QAccessible::Name).remove(QLatin1Char('&')).trimmed().remove(QRegularExpression(QStringLiteral(":$")));
        return {};
    }
    return iface->text(QAccessible::Name).trimmed();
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
    const QString role = QString::number(int(iface->role()), 16);
    if (worked(iface))
        out << Control{nameOf(iface), role, ownerOf(iface)};
    if (iface->role() == QAccessible::ComboBox) {
        // Its popup list is shown only while open; the field of an editable one is a part of it.
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface* child = iface->child(i); child && child->role() == QAccessible::EditableText)
                out << Control{child->text(QAccessible::Name).trimmed(), role, ownerOf(iface), true};
        return;
    }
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
            problems << QStringLiteral("no name: role %1 in %2%3").arg(c.role, c.owner, c.part ? QStringLiteral(" (its field)") : QString());
        else if (!c.part)
            owners[c.name] << c.owner;
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            problems << QStringLiteral("\"%1\" %2 times: %3").arg(it.key()).arg(it.value().size()).arg(it.value().join(QStringLiteral(", ")));
    return problems;
}

} // namespace a11y
