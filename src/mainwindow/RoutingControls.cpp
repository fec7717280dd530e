/*
 * Finds property-panel controls by object name to show, hide or enable them, and adds the controls
 * a window still lacks. Each adder looks up the form layout of a named container, checks that the
 * name is free in the whole window, and only then builds a row. A missing container therefore
 * skips its rows silently, and a second run builds no duplicates. The controls that are added must
 * carry exactly the names the routing looks up.
 */
#include "mainwindow/RoutingControls.h"

#include "mainwindow/WidgetMaker.h"
#include "panels/ChangeRoad.h"
#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include <climits>
#include <tuple>

namespace routing {

// Qt keeps a control out of sight while its parent is hidden, so showing it here takes effect once
// the parent is shown.
void setShown(const QWidget* window, std::initializer_list<const char*> names, bool shown) {
    for (const char* name : names)
        if (auto* widget = control<QWidget>(window, name))
            widget->setVisible(shown);
}

// A control inside a disabled parent stays disabled until the parent is enabled, whatever is set
// here.
void setEnabled(const QWidget* window, std::initializer_list<const char*> names, bool enabled) {
    for (const char* name : names)
        if (auto* widget = control<QWidget>(window, name))
            widget->setEnabled(enabled);
}

namespace {

// The form of the named page or box; null when the window has no such container.
QFormLayout* formOf(QMainWindow& window, const char* container) {
    // The result is also null when the container has no layout or one of another kind, so callers
    // need a single null test.
    auto* widget = control<QWidget>(&window, container);
    return widget ? qobject_cast<QFormLayout*>(widget->layout()) : nullptr;
}

// Moves the row holding `widget` (a whole-row widget) to just before the row of `before`, or to
// the end when `before` is null.
void moveRowBefore(QFormLayout* form, QWidget* widget, QWidget* before) {
    if (!widget)
        return;
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::LabelRole;
    form->getWidgetPosition(widget, &row, &role);
    // The row is -1 when the widget is not in this form. A widget that shares its row with a
    // caption is left alone, because taking the row would detach the caption too.
    if (row < 0 || role != QFormLayout::SpanningRole)
        return;
    const QFormLayout::TakeRowResult taken = form->takeRow(row);
    // Taking the row hands over the layout item but does not delete the widget, so only the item
    // is freed and the widget can be inserted again.
    delete taken.fieldItem;
    // The target is looked up after the removal, when later rows have moved up. With the widget in
    // row 1 and `before` in row 3, `before` is now in row 2, and inserting at 2 puts the widget
    // directly ahead of it. A `before` that is not in the form gives -1, which means the end.
    int target = form->rowCount();
    if (before)
        form->getWidgetPosition(before, &target, &role);
    form->insertRow(target < 0 ? form->rowCount() : target, widget);
}

// Searches the whole window for any kind of object, so a control of that name on another page also
// counts as present.
bool lacks(QMainWindow& window, const char* name) {
    return control<QObject>(&window, name) == nullptr;
}

void combo(QMainWindow& window, const char* container, const QString& caption, const char* name,
           const QStringList& items = {}) {
    if (QFormLayout* form = formOf(window, container); form && lacks(window, name))
        make::combo(form, caption, name, items);
}

void check(QMainWindow& window, const char* container, const QString& caption, const char* name) {
    if (QFormLayout* form = formOf(window, container); form && lacks(window, name))
        make::check(form, caption, name);
}

void button(QMainWindow& window, const char* container, const QString& caption, const char* name) {
    if (QFormLayout* form = formOf(window, container); form && lacks(window, name))
        make::button(form, caption, name);
}

// A caption label, a field and its stepper, all three named.
void labelledPair(QMainWindow& window, const char* container, const QString& caption, const char* labelName,
                  const char* fieldName, const char* stepperName) {
    QFormLayout* form = formOf(window, container);
    // The field's name stands for all three controls: when it exists, neither label nor stepper is
    // added.
    if (!form || !lacks(window, fieldName))
        return;
    auto* label = new QLabel(caption);
    label->setObjectName(QLatin1String(labelName));
    QLineEdit* text = nullptr;
    make::fieldWithStepper(form, QString(), fieldName, stepperName, &text);
    // The caption goes where the row's own caption was.
    const int row = form->rowCount() - 1;
    // The item leaves the layout before its widget is deleted, since a layout drops and frees the
    // item of a deleted child by itself. The cell must also be empty before the new label can be
    // set.
    if (QLayoutItem* old = form->itemAt(row, QFormLayout::LabelRole)) {
        form->removeItem(old);
        delete old->widget();
        delete old;
    }
    form->setWidget(row, QFormLayout::LabelRole, label);
}

} // namespace

void addMissingControls(QMainWindow& window) {
    QLineEdit* unused = nullptr;
    // `width_Text` alone decides for both rows, so width and height are added together or not at
    // all.
    if (QFormLayout* form = formOf(window, "card_size_box"); form && lacks(window, "width_Text")) {
        make::fieldWithStepper(form, QStringLiteral("Width:"), "width_Text", "width_Stepper", &unused);
        make::fieldWithStepper(form, QStringLiteral("Height:"), "height_Text", "height_Stepper", &unused);
    }
    button(window, "card_size_box", QStringLiteral("Printer Page…"), "page_frm_printer_btn");
    // One list fills the four border combos, so an index means the same style in each one built
    // here.
    const QStringList borders = panels::borderStyleTitles();
    combo(window, "line_tab", QStringLiteral("Style:"), "Line_border_style", borders);
    combo(window, "line_tab", QStringLiteral("Direction:"), "Line_ori_style",
          {QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("Diagonal")});
    combo(window, "line_tab", QStringLiteral("Cap:"), "Line_cap_style",
          {QStringLiteral("Butt"), QStringLiteral("Round"), QStringLiteral("Square")});
    labelledPair(window, "shape_tab", QStringLiteral("Corner radius:"), "shape_cor_radius_Label",
                 "shape_cor_radius_Text", "shape_cor_radius_Stepper");
    labelledPair(window, "shape_tab", QStringLiteral("Inner points:"), "double_star_Label", "double_star_Text",
                 "double_star_Stepper");
    labelledPair(window, "shape_tab", QStringLiteral("Sides:"), "polygon_Label", "polygon_Text", "polygon_Stepper");
    combo(window, "text_prop_tab", QStringLiteral("Border:"), "Text_border_style", borders);
    combo(window, "image_tab", QStringLiteral("Border:"), "Image_border_style", borders);
    combo(window, "sign_tab", QStringLiteral("Border:"), "Sign_border_style", borders);
    // The data source of the selected objects: routing goes by the selected index.
    combo(window, "Data_source_box_DES", QStringLiteral("Data source:"), "Data_source_type",
          {QStringLiteral("Manual"), QStringLiteral("Series"), QStringLiteral("Spreadsheet")});
    combo(window, "Data_source_box_DES", QStringLiteral("Series:"), "Batch_Series");
    button(window, "Data_source_box_DES", QStringLiteral("View Series…"), "view_series_btn");
    // The spreadsheet's path belongs under the source list that picks it, and its own caption
    // names it: the box needs no title repeating that caption.
    if (auto* sheet = control<QGroupBox>(&window, "design_browse_excel_box")) {
        sheet->setTitle(QString());
        // Passing no `before` puts the spreadsheet box last, below the source, series and button
        // rows added above. It moves only if it already fills a whole row of this form.
        if (QFormLayout* form = formOf(window, "Data_source_box_DES"))
            moveRowBefore(form, sheet, nullptr);
    }
    button(window, "text_edtng_tab", QStringLiteral("Insert Template…"), "insert_template_btn");
    if (QFormLayout* form = formOf(window, "text_edtng_tab"); form && lacks(window, "Text_Date_Time_Box")) {
        QFormLayout* inner = nullptr;
        make::box(form, QStringLiteral("Date and time"), "Text_Date_Time_Box", &inner);
    }
    // Barcode setting: the resolution.
    if (QFormLayout* form = formOf(window, "dpi_tab_item"); form && lacks(window, "dpi_Stepper")) {
        auto* stepper = make::fieldWithStepper(form, QStringLiteral("Custom:"), "dpi_Text", "dpi_Stepper", &unused);
        // The range comes before the value because a spin box clamps to its range, and Qt's
        // default maximum is below 100: 600 would be cut if it were set first.
        stepper->setRange(72, 2400);
        stepper->setValue(600);
        // Despite its name, `unused` now points to the `dpi_Text` field that the call above
        // returned through it.
        unused->setAccessibleName(QStringLiteral("Custom resolution"));
        stepper->setAccessibleName(QStringLiteral("Custom resolution, stepper"));
    }
    // The resolution list's two routed titles, after the stored indices.
    if (auto* dpi = control<QComboBox>(&window, "DPI_ComboBox"))
        for (const QString& title : {QStringLiteral("Auto"), QStringLiteral("Custom")})
            if (dpi->findText(title) < 0)
                dpi->addItem(title);
}

} // namespace routing
