/*
 * Builds control groups that dialogs can share. Small templates create each control and give it
 * its object name and accessible name; the Add functions lay the controls out, append the group or
 * row to the caller's column, and return the pointers. Those pointers do not own anything: the
 * widgets belong to the Qt parents they receive through the layouts. No box or radio is ticked
 * here, so the starting choice is left to the caller.
 */
#include "export/ValueListWindowParts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Returns the widget it was given, so that creating and naming fit in one expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QGroupBox* namedGroup(const QString& title, const char* name) {
    auto* group = named(new QGroupBox(title), name);
    group->setAccessibleName(title);
    return group;
}

// T needs a constructor that takes the caption as a QString.
template <typename T> T* captioned(const QString& caption, const char* name) {
    auto* widget = named(new T(caption), name);
    widget->setAccessibleName(caption);
    return widget;
}
} // namespace

ColumnBoxes Add_Column_Boxes_Row(QBoxLayout* column) {
    auto* parts = namedGroup(QStringLiteral("Create List Option"), "create_list_option");
    // Giving the group to the layout's constructor installs the layout there, and widgets added to
    // it become the group's children.
    auto* row = new QHBoxLayout(parts);
    ColumnBoxes boxes;
    boxes.value = captioned<QCheckBox>(QStringLiteral("Value"), "chk_value");
    boxes.header = captioned<QCheckBox>(QStringLiteral("Header"), "chk_header");
    boxes.footer = captioned<QCheckBox>(QStringLiteral("Footer"), "chk_footer");
    boxes.pq = captioned<QCheckBox>(QStringLiteral("PQ"), "chk_pq");
    for (QCheckBox* box : {boxes.value, boxes.header, boxes.footer, boxes.pq})
        row->addWidget(box);
    column->addWidget(parts);
    return boxes;
}

WriteRowsRadios Add_Write_Rows_Box(QBoxLayout* column) {
    auto* where = namedGroup(QStringLiteral("Write rows"), "write_rows");
    auto* row = new QHBoxLayout(where);
    WriteRowsRadios radios;
    radios.atStart = captioned<QRadioButton>(QStringLiteral("At Start"), "radioButton_At_Start");
    radios.atEnd = captioned<QRadioButton>(QStringLiteral("At End"), "radioButton_At_End");
    // Once both radios are children of the same group box, Qt makes them exclude each other.
    row->addWidget(radios.atStart);
    row->addWidget(radios.atEnd);
    column->addWidget(where);
    return radios;
}

OkCancelButtons Add_Ok_Cancel_Row(QBoxLayout* column) {
    auto* row = new QHBoxLayout;
    // The stretch comes first, so it takes the spare width and pushes the buttons to the right.
    row->addStretch();
    OkCancelButtons buttons;
    buttons.cancel = captioned<QPushButton>(QStringLiteral("Cancel"), "CancelPressed");
    buttons.ok = captioned<QPushButton>(QStringLiteral("OK"), "OKPressed");
    buttons.ok->setDefault(true);
    row->addWidget(buttons.cancel);
    row->addWidget(buttons.ok);
    column->addLayout(row);
    return buttons;
}
