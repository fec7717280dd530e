/*
 * Builds the rows that the object panels stack in their tab pages and ties each number field to
 * its stepper. A panel first takes a column from pageColumn, adds rows to the form it returns, and
 * then connects them through onNumber and onState. The stepper holds the number that counts: typed
 * text has to pass into it before a handler runs, and a refused entry changes nothing. Row
 * functions hand back the stepper or slider and pass the field out through a pointer, which must
 * not be null. The widgets belong to the page through Qt's parent chain, so callers don't delete
 * them.
 */
#include "panels/PanelRows.h"

#include "canvas/TypedNumber.h"
#include "model/Globals.h"
#include "platform/ButtonState.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/WidgetMaker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace panels {

namespace {

// Returns the widget in its own type, so a control can be created and named in one expression.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The caption without its closing colon, as a screen reader says it.
QString spoken(const QString& caption) {
    // Only one closing colon is cut and the mnemonic marks are dropped: "Angle:" becomes "Angle"
    // and "&Fill:" becomes "Fill".
    QString text = caption.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.remove(QLatin1Char('&'));
}

// A caption label (named when asked) and the row's controls on one fixed-height row.
QWidget* captionedRow(QFormLayout* form, const QString& caption, const char* labelName, QLabel** label,
                      QHBoxLayout** layout) {
    QWidget* row = make::fixedRow(layout);
    auto* text = new QLabel(caption);
    if (labelName)
        text->setObjectName(QLatin1String(labelName));
    if (label)
        *label = text;
    // Qt makes a buddy only for a caption passed as text. This label has none, so the callers name
    // the field, stepper or slider themselves instead of leaving it to nameUnnamedControls.
    form->addRow(text, row);
    return row;
}

} // namespace

QVBoxLayout* freshLayout(QWidget* page) {
    // The window's form gives way to the panel's column. Its captions go with it; the named
    // controls it held stay for the panel to place.
    if (auto* form = qobject_cast<QFormLayout*>(page->layout()))
        for (int row = form->rowCount() - 1; row >= 0; --row)
            if (auto* caption = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)
                                                          ? form->itemAt(row, QFormLayout::LabelRole)->widget()
                                                          : nullptr);
                caption && caption->objectName().isEmpty())
                delete caption;
    // A widget accepts a new layout only once the old one is gone. Deleting a layout leaves the
    // widgets it managed as children of the page, and deleting null does nothing.
    delete page->layout();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// From outside in: the page's layout, a scroll area, a column of limited width, and the widget
// with the form. The caller gets only the form and adds rows to it.
QFormLayout* pageColumn(QWidget* page) {
    QVBoxLayout* layout = freshLayout(page);
    auto* column = new QWidget;
    column->setMaximumWidth(340);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* rows = new QWidget;
    auto* form = new QFormLayout(rows);
    stack->addWidget(rows);
    // Takes the spare height, so the rows stay together at the top instead of spreading over the
    // page.
    stack->addStretch(1);
    layout->addWidget(make::scrolling(column));
    return form;
}

tw::ColorWell* wellRow(QFormLayout* form, const QString& caption, const char* name) {
    auto* well = named(new tw::ColorWell, name);
    well->setFixedWidth(60);
    nameFor(well, spoken(caption));
    form->addRow(caption, well);
    return well;
}

// Choosing one radio leaves the others as they are, so the panel has to clear them, as
// ShapePanel::setRadios does.
QRadioButton* radioRow(QFormLayout* form, const QString& caption, const char* name) {
    auto* radio = named(new QRadioButton(caption), name);
    // The radios of a panel are set by its handlers, not by each other.
    radio->setAutoExclusive(false);
    form->addRow(radio);
    return radio;
}

namespace {
// A field and its stepper, arrows only, on a captioned row, both named for a screen reader.
void fieldAndStepperRow(QFormLayout* form, const QString& caption, const char* labelName, QLabel** label,
                        QLineEdit* field, QAbstractSpinBox* stepper) {
    QHBoxLayout* layout = nullptr;
    captionedRow(form, caption, labelName, label, &layout);
    make::arrowsOnly(stepper);
    nameFor(field, spoken(caption));
    // The suffix keeps the two apart for a screen reader: "Width" is the field and "Width stepper"
    // its arrows.
    nameFor(stepper, spoken(caption) + QStringLiteral(" stepper"));
    layout->addWidget(field);
    layout->addWidget(stepper);
    layout->addStretch();
}
} // namespace

tw::Stepper* wholeNumberRow(QFormLayout* form, const QString& caption, const char* fieldName,
                            const char* stepperName, QLineEdit** field, int min, int max, const char* labelName,
                            QLabel** label) {
    *field = make::numberField(fieldName);
    auto* stepper = named(new tw::Stepper, stepperName);
    // Set before the caller gives a value, because a spin box clamps values to its range and Qt's
    // default ends at 99.
    stepper->setRange(min, max);
    stepper->pairWith(*field);
    fieldAndStepperRow(form, caption, labelName, label, *field, stepper);
    return stepper;
}

// Unlike the whole-number row it does not pair the stepper with the field and offers no label to
// hide; onNumber carries the number between the two.
QDoubleSpinBox* decimalRow(QFormLayout* form, const QString& caption, const char* fieldName,
                           const char* stepperName, QLineEdit** field, double min, double max, int decimals) {
    *field = make::numberField(fieldName);
    auto* stepper = named(new QDoubleSpinBox, stepperName);
    stepper->setRange(min, max);
    stepper->setDecimals(decimals);
    // The C locale gives a decimal point whatever the system's language, the same form numberText
    // writes.
    stepper->setLocale(QLocale::c());
    fieldAndStepperRow(form, caption, nullptr, nullptr, *field, stepper);
    return stepper;
}

// Nothing links the slider and the field here: the panel's handlers have to keep them in step.
QSlider* sliderRow(QFormLayout* form, const QString& caption, const char* sliderName, const char* fieldName,
                   QLineEdit** field, int min, int max) {
    QHBoxLayout* layout = nullptr;
    captionedRow(form, caption, nullptr, nullptr, &layout);
    auto* slider = named(new QSlider(Qt::Horizontal), sliderName);
    slider->setRange(min, max);
    *field = make::numberField(fieldName, 50);
    nameFor(slider, spoken(caption));
    nameFor(*field, spoken(caption) + QStringLiteral(" value"));
    layout->addWidget(slider, 1);
    layout->addWidget(*field);
    return slider;
}

// The flag is read at each change and not when connecting, so one connection serves both filling
// and the user's own work.
void onState(QAbstractButton* button, const std::function<void()>& act) {
    tw::onStateChange(button, button, [act] {
        if (!Not_Draw_Only_Prop_Change)
            act();
    });
}

// There are two ways in. A stepper change passes the stepper as sender, a finished entry passes
// the field. valueChanged also comes when code sets a new number, so code that wants no handler
// call has to block the stepper's signals.
void onNumber(QAbstractSpinBox* stepper, QLineEdit* field, Handler handler) {
    if (auto* whole = qobject_cast<QSpinBox*>(stepper))
        QObject::connect(whole, &QSpinBox::valueChanged, whole, [whole, handler] { handler(whole); });
    else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(stepper))
        QObject::connect(decimal, &QDoubleSpinBox::valueChanged, decimal, [decimal, handler] { handler(decimal); });
    // A typed number reaches the stepper, and the object, only when the stepper holds it as it
    // is; any other text is refused by the one rule of typed numbers and the field shows the
    // stepper's number, the one the object has.
    QObject::connect(field, &QLineEdit::editingFinished, field, [stepper, field, handler] {
        auto* whole = qobject_cast<QSpinBox*>(stepper);
        auto* decimal = qobject_cast<QDoubleSpinBox*>(stepper);
        // The number to fall back on: its text is handed over for the field to show if the entry
        // is refused.
        const double held = whole ? whole->value() : decimal ? decimal->value() : 0;
        const std::optional<double> typed =
            Take_Typed_Number(field, Stepper_Range(stepper), whole != nullptr, numberText(held));
        // A refused entry ends here, so neither the stepper nor the handler sees it.
        if (!typed)
            return;
        {
            // Without the block the new value would run the handler once with the stepper as
            // sender, and then again with the field below.
            const QSignalBlocker quiet(stepper);
            if (whole)
                whole->setValue(int(*typed));
            else if (decimal)
                decimal->setValue(*typed);
        }
        handler(field);
    });
}

bool isStepper(const QObject* sender) {
    return qobject_cast<const QAbstractSpinBox*>(sender) != nullptr;
}

// 3.0 gives "3" and 2.5 gives "2.50". The limit of 1e9 keeps the conversion to int within range; a
// whole number from there on is written with two decimals.
QString numberText(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e9)
        return QString::asprintf("%d", int(value));
    return QLocale::c().toString(value, 'f', 2);
}

void nameFor(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
}

// Has to run after the page's rows exist, since it looks through all children at any depth. The
// first text found wins: the button's own, the group box's title, the buddy label, and last the
// object name.
void nameUnnamedControls(QWidget* page) {
    static const QRegularExpression joins(QStringLiteral("[_]+"));
    for (QWidget* control : page->findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
                               qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control) ||
                               qobject_cast<QSlider*>(control) || qobject_cast<QGroupBox*>(control) ||
                               qobject_cast<QPlainTextEdit*>(control);
        // Names already given are kept. Parts that Qt makes itself, such as the line edit inside a
        // spin box, carry the "qt_" prefix and are left alone.
        if (!isControl || !control->accessibleName().isEmpty() || control->objectName().isEmpty() ||
            control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString name;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            name = spoken(button->text());
        if (auto* box = qobject_cast<QGroupBox*>(control))
            name = spoken(box->title());
        if (name.isEmpty())
            for (QLabel* label : page->findChildren<QLabel*>())
                if (label->buddy() == control)
                    name = spoken(label->text());
        // Works on a copy, so the control keeps its object name: "shape_bor_Text" is read as
        // "shape bor Text".
        if (name.isEmpty())
            name = control->objectName().replace(joins, QStringLiteral(" ")).trimmed();
        control->setAccessibleName(name);
    }
}

} // namespace panels
