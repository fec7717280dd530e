#include "platform/AssistiveSetGate.h"

#include "platform/GatedAccessible.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace tw {

namespace {

AssistiveSetRefusal& refusal() {
    static AssistiveSetRefusal refused;
    return refused;
}

// The object whose interface Qt is making for the gate to stand in front of.
QObject*& makingQtsOwnFor() {
    static QObject* object = nullptr;
    return object;
}

// The controls whose interfaces set a value or a text, open a list's menu or choose its rows.
bool setsValues(const QObject* object) {
    return qobject_cast<const QAbstractSpinBox*>(object) || qobject_cast<const QAbstractSlider*>(object) ||
           qobject_cast<const QLineEdit*>(object) || qobject_cast<const QComboBox*>(object) ||
           qobject_cast<const QTextEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object) ||
           qobject_cast<const QAbstractItemView*>(object);
}

QAccessibleInterface* gatedControlFactory(const QString&, QObject* object) {
    if (!object || object == makingQtsOwnFor() || !setsValues(object))
        return nullptr;
    // Qt makes its own interface when asked again (this factory stands aside for the object).
    QObject* const outer = makingQtsOwnFor();
    makingQtsOwnFor() = object;
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
    makingQtsOwnFor() = outer;
    return gateInFrontOf(qts);
}

} // namespace

void gateAssistiveSets(QWidget* root, AssistiveSetRefusal refused) {
    // Installed after the application's own factory, so asked before it.
    static const bool installed = [] {
        QAccessible::installFactory(gatedControlFactory);
        return true;
    }();
    (void)installed;
    refusal() = std::move(refused);
    if (!root)
        return;
    QList<QWidget*> controls = root->findChildren<QWidget*>();
    controls.prepend(root);
    for (QWidget* control : controls) {
        if (!setsValues(control))
            continue;
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
            made && !isGate(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

bool assistiveSetRefused(QObject* control) {
    auto* widget = qobject_cast<QWidget*>(control);
    return widget && refusal() && refusal()(*widget);
}

} // namespace tw
