#include "platform/WidgetMaker.h"

#include "platform/ControlStandIns.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

namespace make {

namespace {
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

QComboBox* combo(QFormLayout* form, const QString& caption, const char* name, const QStringList& items) {
    auto* c = named(new QComboBox, name);
    c->addItems(items);
    form->addRow(caption, c);
    return c;
}

QLineEdit* field(QFormLayout* form, const QString& caption, const char* name) {
    auto* f = named(new QLineEdit, name);
    form->addRow(caption, f);
    return f;
}

QPlainTextEdit* textView(QFormLayout* form, const QString& caption, const char* name, int lines) {
    auto* t = named(new QPlainTextEdit, name);
    t->setFixedHeight(8 + lines * t->fontMetrics().lineSpacing());
    // Its height is set: a box holding it must not take it for a part that grows.
    t->setSizePolicy(t->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    form->addRow(caption, t);
    return t;
}

QCheckBox* check(QFormLayout* form, const QString& caption, const char* name) {
    auto* c = named(new QCheckBox(caption), name);
    form->addRow(c);
    return c;
}

QPushButton* button(QFormLayout* form, const QString& caption, const char* name) {
    auto* b = named(new QPushButton(caption), name);
    form->addRow(b);
    return b;
}

QWidget* fixedRow(QHBoxLayout** layout) {
    auto* row = new QWidget;
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    *layout = new QHBoxLayout(row);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    return row;
}

QLineEdit* numberField(const char* name, int maxWidth, QWidget* parent) {
    auto* field = named(new QLineEdit(parent), name);
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(maxWidth);
    return field;
}

tw::Stepper* fieldWithStepper(QFormLayout* form, const QString& caption, const char* fieldName,
                              const char* stepperName, QLineEdit** field) {
    QHBoxLayout* layout = nullptr;
    QWidget* row = fixedRow(&layout);
    *field = numberField(fieldName);
    // The field shows the number; a second copy of it in the stepper only confused.
    auto* stepper = named(new tw::Stepper, stepperName);
    arrowsOnly(stepper);
    stepper->pairWith(*field);
    layout->addWidget(*field);
    layout->addWidget(stepper);
    layout->addStretch();
    form->addRow(caption, row);
    return stepper;
}

QGroupBox* box(QWidget* parent, const QString& title, const char* name, QFormLayout** form) {
    auto* b = named(new QGroupBox(title, parent), name);
    *form = new QFormLayout(b);
    return b;
}

QGroupBox* box(QFormLayout* outer, const QString& title, const char* name, QFormLayout** form) {
    QGroupBox* b = box(static_cast<QWidget*>(nullptr), title, name, form);
    outer->addRow(b);
    return b;
}

void qrSettingRows(QFormLayout* form, std::array<const char*, 3> names, std::array<QComboBox**, 3> combos) {
    *combos[0] = combo(form, QStringLiteral("Encoding:"), names[0],
                       {QStringLiteral("Byte"), QStringLiteral("Numeric"), QStringLiteral("Alphanumeric"),
                        QStringLiteral("Kanji")});
    *combos[1] = combo(form, QStringLiteral("Version:"), names[1], {QStringLiteral("Auto")});
    for (int v = 1; v <= 40; ++v)
        (*combos[1])->addItem(QString::number(v));
    *combos[2] = combo(form, QStringLiteral("Error correction:"), names[2],
                       {QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("Q"), QStringLiteral("H")});
}

QWidget* fontRow(const char* fieldName, const char* buttonName, const QString& accessibleName, QLineEdit** field,
                 QPushButton** button) {
    QHBoxLayout* layout = nullptr;
    QWidget* row = fixedRow(&layout);
    *field = named(new QLineEdit, fieldName);
    (*field)->setReadOnly(true);
    // The field shows the font, the button chooses it: two names, so they are told apart.
    (*field)->setAccessibleName(accessibleName);
    *button = named(new QPushButton(QStringLiteral("Font…")), buttonName);
    (*button)->setAccessibleName(QStringLiteral("Choose ") + accessibleName.toLower());
    layout->addWidget(*field, 1);
    layout->addWidget(*button);
    return row;
}

QPushButton* helpBeside(QWidget* field, const char* name, const QString& accessibleName) {
    auto* help = named(new QPushButton(QStringLiteral("?")), name);
    help->setAccessibleName(accessibleName);
    help->setToolTip(accessibleName);
    help->setFixedWidth(28);
    QHBoxLayout* layout = nullptr;
    QWidget* row = fixedRow(&layout);
    QLayout* holder = field->parentWidget() ? field->parentWidget()->layout() : nullptr;
    if (holder)
        delete holder->replaceWidget(field, row);
    layout->addWidget(field, 1);
    layout->addWidget(help);
    return help;
}

void arrowsOnly(QAbstractSpinBox* stepper) {
    QPalette palette = stepper->palette();
    palette.setColor(QPalette::Text, Qt::transparent);
    palette.setColor(QPalette::Base, Qt::transparent);
    // A click selects the hidden number: its selection must not show either.
    palette.setColor(QPalette::Highlight, Qt::transparent);
    palette.setColor(QPalette::HighlightedText, Qt::transparent);
    stepper->setPalette(palette);
    stepper->setFrame(false);
    stepper->setFixedWidth(18);
    // Tab goes from field to field: a stop in the stepper would take the next number typed into
    // the same quantity, unseen. A click still gives it the arrow keys.
    stepper->setFocusPolicy(Qt::ClickFocus);
    // Its arrows and the Up and Down keys step it; what is typed goes into the field beside it.
    // Typed into the hidden number, keys would be read by the stepper's own rule, which drops
    // those it refuses ("2,5" became 25).
    if (auto* hidden = stepper->findChild<QLineEdit*>())
        hidden->setReadOnly(true);
}

QWidget* scrolling(QWidget* column) {
    auto* scroll = new QScrollArea;
    // Not a stop of its own for the keyboard: the controls in it are, and it scrolls to them.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(column);
    // The column shows on the page's own background, as it did without the scroll view.
    column->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    // The column takes its full width (its maximum, which every settings column sets); the
    // scroll bar, when there is one, goes beside it.
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    scroll->setFixedWidth(column->maximumWidth() + bar);
    return scroll;
}

QWidget* page(const char* name, QFormLayout** form) {
    auto* p = named(new QWidget, name);
    *form = new QFormLayout(p);
    return p;
}

} // namespace make
