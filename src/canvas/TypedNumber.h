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
class QWidget;

// The number `text` holds: Number_From_Text (platform/TypedNumberText.h), the reading of
// every field.

// `field`'s number when `range` holds it (a whole number when `whole`); otherwise the field shows
// `used`, the message names the range, and nothing is answered. The message names the field by
// its accessible name (its caption).
std::optional<double> Take_Typed_Number(QLineEdit* field, const LayoutRange& range, bool whole,
                                        const QString& used);

// The message that refuses the number `field` shows, for a field that puts its value back itself.
void Say_Typed_Number_Refused(const QLineEdit* field, const LayoutRange& range, bool whole);

// A field and its whole-number stepper kept equal, whichever of them `sender` is: the stepper's
// number shown in the field, or the field's text taken by the stepper when it holds it as it is
// (then shown as the stepper reads it: " 5" and "5.0" show 5). False when the text is refused.
bool Keep_Whole_Pair(QObject* sender, QSpinBox* stepper, QLineEdit* field, const QString& unit = {});

// `take` run when the edit of `field` ends: Tab, a click elsewhere, Enter. When `take` refuses
// the text (answers false), Enter stops at the field: the window's default button never acts on
// a value the user did not type; nor does a button whose click ended the edit. `inUse`, where
// given, answers whether the field shows the number the program uses (its stepper's, say), for
// Take_Unended_Edits.
void Take_When_Edit_Ends(QLineEdit* field, std::function<bool()> take, std::function<bool()> inUse = {});

// A job reads its numbers when it starts: every field of `window` that the user can edit, taken
// when its edit ends and showing another text than the number in use (typed with the focus still
// in it, or set by an assistive tool, and the job's button pressed), is taken by the same rule
// now. False at the first one refused (its message shown): the job does not start.
bool Take_Unended_Edits(const QWidget* window);

// Whether a whole-number field shows `value`, read by the one rule.
bool Shows_Whole_Number(const QLineEdit* field, int value);
// Whether a decimal field shows `value`, read by the one rule.
bool Shows_Number(const QLineEdit* field, double value);

// A stepper's range (whole or decimal), in `unit`.
LayoutRange Stepper_Range(const QAbstractSpinBox* stepper, const QString& unit = {});
