#include "platform/AssistiveSetGate.h"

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

bool refusedOn(QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    return control && refusal() && refusal()(*control);
}

// The controls whose interfaces set a value or a text, or open a list's menu.
bool setsValues(const QObject* object) {
    return qobject_cast<const QAbstractSpinBox*>(object) || qobject_cast<const QAbstractSlider*>(object) ||
           qobject_cast<const QLineEdit*>(object) || qobject_cast<const QComboBox*>(object) ||
           qobject_cast<const QTextEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object);
}

// Qt's own interface of a control, with every road that sets something passing the gate; what is
// read goes straight through.
class GatedControl final : public QAccessibleInterface,
                           public QAccessibleValueInterface,
                           public QAccessibleEditableTextInterface,
                           public QAccessibleActionInterface {
  public:
    explicit GatedControl(QAccessibleInterface* qts) : qts_(qts), qtsId_(QAccessible::uniqueId(qts)) {}
    // Qt keeps its own interface in its table under an id of its own: it goes with this one.
    ~GatedControl() override {
        if (QAccessible::accessibleInterface(qtsId_) == qts_)
            QAccessible::deleteAccessibleInterface(qtsId_);
    }

    bool isValid() const override { return qts_->isValid(); }
    QObject* object() const override { return qts_->object(); }
    QWindow* window() const override { return qts_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return qts_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return qts_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return qts_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return qts_->parent(); }
    QAccessibleInterface* child(int index) const override { return qts_->child(index); }
    int childCount() const override { return qts_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return qts_->indexOfChild(child); }
    QString text(QAccessible::Text kind) const override { return qts_->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value || !refusedOn(object()))
            qts_->setText(kind, text);
    }
    QRect rect() const override { return qts_->rect(); }
    QAccessible::Role role() const override { return qts_->role(); }
    QAccessible::State state() const override { return qts_->state(); }
    QColor foregroundColor() const override { return qts_->foregroundColor(); }
    QColor backgroundColor() const override { return qts_->backgroundColor(); }
    void virtual_hook(int id, void* data) override { qts_->virtual_hook(id, data); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        void* qts = qts_->interface_cast(type);
        if (!qts)
            return nullptr;
        switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface*>(this);
        default:
            return qts;
        }
    }

    QVariant currentValue() const override { return qts_->valueInterface()->currentValue(); }
    void setCurrentValue(const QVariant& value) override {
        if (!refusedOn(object()))
            qts_->valueInterface()->setCurrentValue(value);
    }
    QVariant maximumValue() const override { return qts_->valueInterface()->maximumValue(); }
    QVariant minimumValue() const override { return qts_->valueInterface()->minimumValue(); }
    QVariant minimumStepSize() const override { return qts_->valueInterface()->minimumStepSize(); }

    void deleteText(int start, int end) override {
        if (!refusedOn(object()))
            qts_->editableTextInterface()->deleteText(start, end);
    }
    void insertText(int offset, const QString& text) override {
        if (!refusedOn(object()))
            qts_->editableTextInterface()->insertText(offset, text);
    }
    void replaceText(int start, int end, const QString& text) override {
        if (!refusedOn(object()))
            qts_->editableTextInterface()->replaceText(start, end, text);
    }

    QStringList actionNames() const override { return qts_->actionInterface()->actionNames(); }
    QString localizedActionName(const QString& name) const override {
        return qts_->actionInterface()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override {
        return qts_->actionInterface()->localizedActionDescription(name);
    }
    // A step up or down, or a list's menu opened: moving the keyboard focus changes nothing.
    void doAction(const QString& name) override {
        if (name == setFocusAction() || !refusedOn(object()))
            qts_->actionInterface()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return qts_->actionInterface()->keyBindingsForAction(name);
    }

  private:
    QAccessibleInterface* qts_;
    QAccessible::Id qtsId_;
};

QAccessibleInterface* gatedControlFactory(const QString&, QObject* object) {
    if (!object || object == makingQtsOwnFor() || !setsValues(object))
        return nullptr;
    // Qt makes its own interface when asked again (this factory stands aside for the object).
    QObject* const outer = makingQtsOwnFor();
    makingQtsOwnFor() = object;
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
    makingQtsOwnFor() = outer;
    return qts ? new GatedControl(qts) : nullptr;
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
            made && !dynamic_cast<GatedControl*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace tw
