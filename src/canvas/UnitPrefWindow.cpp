// The unit window: a small modal window of its own size.
#include "canvas/UnitPrefWindow.h"

#include "platform/ControlStandIns.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UnitPrefWindow::UnitPrefWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Unit_PrefWindow"));
    setWindowTitle(QStringLiteral("Units"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a small window of its own size
    layout->addWidget(new QLabel(QStringLiteral("Measure lengths in:")));
    // The rows follow the unit indices of Units.h, so row 0 is inch, row 1 centimetre and row 2
    // millimetre. Another order here would make a row stand for the wrong unit.
    unit_matrix = new tw::RadioMatrix(
        {QStringLiteral("Inches"), QStringLiteral("Centimetres"), QStringLiteral("Millimetres")}, this);
    unit_matrix->setObjectName(QStringLiteral("unit_matrix"));
    layout->addWidget(unit_matrix);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Cancel_btn = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel_btn->setObjectName(QStringLiteral("Cancel_btn"));
    OK_btn = new QPushButton(QStringLiteral("OK"), this);
    OK_btn->setObjectName(QStringLiteral("OK_btn"));
    // Enter presses this button unless the focus is on another button that takes Enter itself,
    // such as Cancel.
    OK_btn->setDefault(true);
    buttons->addWidget(Cancel_btn);
    buttons->addWidget(OK_btn);
    layout->addLayout(buttons);
    // 0 is QDialog's Rejected, so Cancel ends the run with the same result as Esc or closing the
    // window.
    connect(Cancel_btn, &QPushButton::clicked, this, [this] { done(0); });
}
