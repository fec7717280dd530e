#include "canvas/TypedNumber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <optional>

void Say_Typed_Number_Refused(const QLineEdit* field, const LayoutRange& range, bool whole) {
    Say_Typed_Number_Refusal(field->accessibleName(), range, whole, field->text());
}

std::optional<double> Take_Typed_Number(QLineEdit* field, const LayoutRange& range, bool whole,
                                        const QString& used) {
    const QString text = field->text();
    const std::optional<double> typed = whole ? Whole_Number_From_Text(text) : Number_From_Text(text);
    if (typed && range.holds(*typed))
        return typed;
    {
        // Shown before the message takes the keyboard, and announced as no edit of the user's.
        const QSignalBlocker quiet(field);
        field->setText(used);
    }
    Say_Typed_Number_Refusal(field->accessibleName(), range, whole, text);
    return std::nullopt;
}

bool Shows_Whole_Number(const QLineEdit* field, int value) {
    return Whole_Number_From_Text(field->text()) == double(value);
}

bool Shows_Number(const QLineEdit* field, double value) {
    return Number_From_Text(field->text()) == value;
}

LayoutRange Stepper_Range(const QAbstractSpinBox* stepper, const QString& unit) {
    if (auto* whole = qobject_cast<const QSpinBox*>(stepper))
        return {double(whole->minimum()), double(whole->maximum()), unit};
    if (auto* decimal = qobject_cast<const QDoubleSpinBox*>(stepper))
        return {decimal->minimum(), decimal->maximum(), unit};
    return {};
}

bool Keep_Whole_Pair(QObject* sender, QSpinBox* stepper, QLineEdit* field, const QString& unit) {
    if (sender != stepper) {
        const std::optional<double> typed =
            Take_Typed_Number(field, Stepper_Range(stepper, unit), true, QString::number(stepper->value()));
        if (!typed)
            return false;
        const QSignalBlocker quiet(stepper);
        stepper->setValue(int(*typed));
    }
    const QString shown = QString::number(stepper->value());
    if (field->text() != shown)
        field->setText(shown);
    return true;
}

namespace {

const char* const kEditEnd = "takenWhenEditEnds";

// The press and release of a click on `button` do nothing: the click that ended an edit refused
// is answered by the refusal, as a message box over the window takes the click that would act.
class ClickAnswered : public QObject {
  public:
    explicit ClickAnswered(QAbstractButton* button) : QObject(button) { button->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            // A later click of the user's acts, whatever became of this one.
            if (pressed_) {
                deleteLater();
                return false;
            }
            pressed_ = true;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && pressed_) {
            deleteLater();
            return true;
        }
        return false;
    }

  private:
    bool pressed_ = false;
};

// A field's edit ends at Tab, a click elsewhere or Enter; Enter is its edit's end before it is
// the window's default button.
class EditEnd : public QObject {
  public:
    EditEnd(QLineEdit* field, std::function<bool()> take, std::function<bool()> inUse)
        : QObject(field), field_(field), take_(std::move(take)), inUse_(std::move(inUse)) {
        setObjectName(QLatin1String(kEditEnd));
        field->installEventFilter(this);
        connect(field, &QLineEdit::editingFinished, this, &EditEnd::ended);
        connect(field, &QLineEdit::textChanged, this, [this] { refused_.reset(); });
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            leftByClick_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return (key == Qt::Key_Return || key == Qt::Key_Enter) && !judge();
    }
    // The field's text taken now, unless it shows the number in use or the user cannot edit it.
    bool takeUnended() {
        if (!inUse_ || !field_->isEnabled() || !field_->isVisibleTo(field_->window()) || inUse_())
            return true;
        return judge();
    }

  private:
    bool judge() {
        const QString typed = field_->text();
        const bool taken = take_();
        refused_ = taken ? std::nullopt : std::optional<QString>(typed);
        return taken;
    }
    void ended() {
        // A text refused and kept for the user to mend is not refused again each time the focus
        // leaves it (for Cancel, say); Enter asks again.
        if (refused_ == field_->text())
            return;
        // The button a click took the keyboard to, before the refusal's message takes it.
        QWidget* clicked = leftByClick_ ? QApplication::focusWidget() : nullptr;
        leftByClick_ = false;
        if (judge())
            return;
        if (auto* button = qobject_cast<QAbstractButton*>(clicked))
            new ClickAnswered(button);
    }

    QLineEdit* field_;
    std::function<bool()> take_;
    std::function<bool()> inUse_;
    std::optional<QString> refused_;
    bool leftByClick_ = false;
};

} // namespace

bool Take_Unended_Edits(const QWidget* window) {
    for (QObject* object : window->findChildren<QObject*>(QLatin1String(kEditEnd)))
        if (auto* end = dynamic_cast<EditEnd*>(object); end && !end->takeUnended())
            return false;
    return true;
}

void Take_When_Edit_Ends(QLineEdit* field, std::function<bool()> take, std::function<bool()> inUse) {
    new EditEnd(field, std::move(take), std::move(inUse));
}
