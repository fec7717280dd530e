#pragma once
// A spin box that shows its number and takes it typed: it reads what is typed by the program's one
// rule for typed numbers, not in the desktop's own way, so "12.5" is twelve and a half and a count
// never takes "1.000", a thousand on one desktop and one on another. A number it cannot hold is
// refused with its range when the edit ends (Return or leaving the box), and the number in use
// shows again; nothing is rounded, cut to the range or put back without a word.
#include "platform/TypedNumberText.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <optional>
#include <type_traits>
#include <utility>

namespace tw {

template <typename Box> class TypedNumberBox : public Box {
  public:
    using Value = decltype(std::declval<Box>().value());
    static constexpr bool kWhole = std::is_integral_v<Value>;

    // `unit` names the range in the refusal ("pt"); empty for a plain count.
    explicit TypedNumberBox(QWidget* parent = nullptr, QString unit = {}) : Box(parent), unit_(std::move(unit)) {}

    QValidator::State validate(QString& text, int&) const override {
        // Anything may be typed; only a number the box can hold is taken.
        return typed(text) ? QValidator::Acceptable : QValidator::Intermediate;
    }
    void fixup(QString&) const override {}

  protected:
    Value valueFromText(const QString& text) const override {
        return static_cast<Value>(typed(text).value_or(double(this->value())));
    }
    QString textFromValue(Value number) const override {
        if constexpr (kWhole)
            return QString::number(number);
        else
            return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            Box::keyPressEvent(event);
            return;
        }
        const QString text = this->lineEdit()->text();
        Box::keyPressEvent(event);
        if (!typed(text)) {
            // Enter on a number refused stays here: the window's default button does not act.
            event->accept();
            sayRefused(text);
        }
    }
    void focusOutEvent(QFocusEvent* event) override {
        const QString text = this->lineEdit()->text();
        Box::focusOutEvent(event);
        if (!typed(text))
            sayRefused(text);
    }

  private:
    NumberRange range() const { return {double(this->minimum()), double(this->maximum()), unit_}; }
    std::optional<double> typed(const QString& text) const {
        // A count has no decimal comma to read; a "1,000" or "1.000" there is never one.
        const std::optional<double> number =
            kWhole ? Whole_Number_From_Text(text) : Number_From_Desktop_Text(text);
        if (!number || !range().holds(*number))
            return std::nullopt;
        return number;
    }
    // After the box has put the number in use back, so the message is over the number kept.
    void sayRefused(const QString& text) {
        Say_Typed_Number_Refusal(this->accessibleName(), range(), kWhole, text);
    }

    QString unit_;
};

using WholeNumberBox = TypedNumberBox<QSpinBox>;
using DecimalNumberBox = TypedNumberBox<QDoubleSpinBox>;

} // namespace tw
