#pragma once
// Small makers of named controls, so the pages read as lists of their controls.
#include <QString>
#include <QStringList>
#include <array>

class QAbstractSpinBox;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tw {
class Stepper;
}

namespace make {
QComboBox* combo(QFormLayout* form, const QString& caption, const char* name, const QStringList& items = {});
QLineEdit* field(QFormLayout* form, const QString& caption, const char* name);
QPlainTextEdit* textView(QFormLayout* form, const QString& caption, const char* name, int lines = 2);
QCheckBox* check(QFormLayout* form, const QString& caption, const char* name);
QPushButton* button(QFormLayout* form, const QString& caption, const char* name);
// A row of controls that keeps its height: a row that could grow would take the form's spare
// height and leave its caption behind. `layout` receives its margin-free layout.
QWidget* fixedRow(QHBoxLayout** layout);
// A right-aligned number field at most `maxWidth` pixels wide.
QLineEdit* numberField(const char* name, int maxWidth = 90, QWidget* parent = nullptr);
// A field and its stepper on one row.
tw::Stepper* fieldWithStepper(QFormLayout* form, const QString& caption, const char* fieldName,
                              const char* stepperName, QLineEdit** field);
// A titled box with a form inside; `form` receives it.
QGroupBox* box(QWidget* parent, const QString& title, const char* name, QFormLayout** form);
QGroupBox* box(QFormLayout* outer, const QString& title, const char* name, QFormLayout** form);
// The QR settings rows (encoding, version "Auto" then 1 to 40, error correction level), named
// in that order, as both the barcode setting and the advanced QR pages hold them.
void qrSettingRows(QFormLayout* form, std::array<const char*, 3> names, std::array<QComboBox**, 3> combos);
// A read-only font field and the "Font…" button that opens the font panel on it, on one row.
QWidget* fontRow(const char* fieldName, const char* buttonName, const QString& accessibleName, QLineEdit** field,
                 QPushButton** button);
// A "?" help button named `name` put beside `field` on its row, with `accessibleName`.
QPushButton* helpBeside(QWidget* field, const char* name, const QString& accessibleName);
// A stepper showing only its arrows, stepped and never typed into: the field beside it shows the
// value and takes the typed keys, and Tab passes the stepper by (it takes the arrow keys when
// clicked).
void arrowsOnly(QAbstractSpinBox* stepper);
// A scroll view around a column of settings, so that a column taller than a small screen scrolls
// rather than pushing the window past the screen's bottom edge. The column's maximum width is
// the width it shows at.
QWidget* scrolling(QWidget* column);
// A page of a tab view with a form inside.
QWidget* page(const char* name, QFormLayout** form);
} // namespace make
