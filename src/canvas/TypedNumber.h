#pragma once
// The one rule for a number typed into a field: the field takes only a number the program can
// use as it is, inside the range of what holds it (its stepper, its setting). Any other text
// (no number, not finite, outside the range, a fraction where a count is asked) is refused: the
// field shows the value in use again before a message names the range, so a field never shows a
// number the program does not use, and nothing is cut or changed without a word.
#include "canvas/LayoutRange.h"

#include <QString>
#include <functional>
#include <optional>

class QAbstractSpinBox;
class QLineEdit;
class QObject;
class QSpinBox;

// The number `text` holds: Number_From_Text (platform/TypedNumberText.h), the reading of
// every field.

// `field`'s number when `range` holds it (a whole number when `whole`); otherwise the field shows
// `used`, the message names the range, and nothing is answered. The message names the field by
// its accessible name (its caption).
std::optional<double> Take_Typed_Number(QLineEdit* field, const LayoutRange& range, bool whole,
                                        const QString& used);

// The message that refuses a typed number, for a field that puts its value back itself.
void Say_Typed_Number_Refused(const QLineEdit* field, const LayoutRange& range, bool whole);

// A field and its whole-number stepper kept equal, whichever of them `sender` is: the stepper's
// number shown in the field, or the field's text taken by the stepper when it holds it as it is
// (then shown as the stepper reads it: " 5" and "5.0" show 5). False when the text is refused.
bool Keep_Whole_Pair(QObject* sender, QSpinBox* stepper, QLineEdit* field, const QString& unit = {});

// `take` run when the edit of `field` ends: Tab, a click elsewhere, Enter. When `take` refuses
// the text (answers false), Enter stops at the field: the window's default button never acts on
// a value the user did not type.
void Take_When_Edit_Ends(QLineEdit* field, std::function<bool()> take);

// A stepper's range (whole or decimal), in `unit`.
LayoutRange Stepper_Range(const QAbstractSpinBox* stepper, const QString& unit = {});
