#include "canvas/TypedNumber.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>
#include <memory>

void Say_Typed_Number_Refused(const QLineEdit* field, const LayoutRange& range, bool whole) {
    Say_Typed_Number_Refusal(field->accessibleName(), range, whole);
}

std::optional<double> Take_Typed_Number(QLineEdit* field, const LayoutRange& range, bool whole,
                                        const QString& used) {
    const std::optional<double> typed = Number_From_Text(field->text());
    if (typed && range.holds(*typed) && (!whole || *typed == std::floor(*typed)))
        return typed;
    {
        // Shown before the message takes the keyboard, and announced as no edit of the user's.
        const QSignalBlocker quiet(field);
        field->setText(used);
    }
    Say_Typed_Number_Refused(field, range, whole);
    return std::nullopt;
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

// Enter in a field is its edit's end before it is the window's default button.
class EnterEndsTheEdit : public QObject {
  public:
    EnterEndsTheEdit(QLineEdit* field, std::function<bool()> take) : QObject(field), take_(std::move(take)) {
        field->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return (key == Qt::Key_Return || key == Qt::Key_Enter) && !take_();
    }

  private:
    std::function<bool()> take_;
};

} // namespace

void Take_When_Edit_Ends(QLineEdit* field, std::function<bool()> take) {
    // A text refused and kept for the user to mend is not refused again each time the focus
    // leaves it (for Cancel, say); Enter asks again.
    auto refused = std::make_shared<std::optional<QString>>();
    const auto judged = [field, take, refused] {
        const QString typed = field->text();
        const bool taken = take();
        *refused = taken ? std::nullopt : std::optional<QString>(typed);
        return taken;
    };
    QObject::connect(field, &QLineEdit::editingFinished, field, [field, judged, refused] {
        if (*refused != field->text())
            judged();
    });
    QObject::connect(field, &QLineEdit::textChanged, field, [refused] { refused->reset(); });
    new EnterEndsTheEdit(field, judged);
}
