/*
 * Fills the empty batch panel of the barcode setting page and hands the new controls back through
 * the caller's structs. The page must be built first, because the panel widget and the typed
 * value, header and footer fields are used as they stand. From top to bottom come the source
 * switch, the boxes for the parts taken from the source, and the value list with its buttons.
 * Hidden fields then hold the series names, and hidden series combos are slipped in beside the
 * typed fields on the page itself. Nothing is connected here, so the controls do nothing until
 * other code listens to them.
 */
#include "barcodegen/setting/BatchPanel.h"

#include "barcodegen/setting/BarcodeSettingControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <tuple>

namespace {

// Returns the widget with its own type, so a control can be made, named and stored in one
// expression. The object name is what findChild and style sheets look for.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A control whose caption does not say enough on its own gets a name that does.
template <typename T> T* spoken(T* widget, const char* name, const QString& accessibleName) {
    named(widget, name)->setAccessibleName(accessibleName);
    // The tooltip gives the full wording to those who only see the short caption: the button "Top"
    // explains itself as "Move to top".
    widget->setToolTip(accessibleName);
    return widget;
}

// The width follows a length of five characters instead of the longest item, so a long series name
// cannot stretch the row. The combo has no parent yet; besideField gives it one by adding it to a
// layout.
QComboBox* seriesCombo(const char* name, const QString& accessibleName) {
    auto* combo = spoken(new QComboBox, name, accessibleName);
    combo->setMinimumContentsLength(5);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->hide(); // shown in place of the typed field while series are the source
    return combo;
}

// The typed field's row also holds the part's two series combos, which take its place.
void besideField(QLineEdit* field, QComboBox* list, QComboBox* values) {
    // The field must already sit in a parent that has a layout. Two kinds are handled, a box row
    // and a form; with anything else the combos are not placed.
    QLayout* holder = field->parentWidget()->layout();
    if (auto* row = qobject_cast<QBoxLayout*>(holder)) {
        // In a box row the combos go straight after the field: with the field at 0, the list lands
        // at 1 and the values at 2, and whatever followed moves along.
        const int at = row->indexOf(field);
        row->insertWidget(at + 1, list, 1);
        row->insertWidget(at + 2, values, 1);
        return;
    }
    auto* form = qobject_cast<QFormLayout*>(holder);
    if (!form)
        return;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // A form row holds one field widget, so a container takes the field's place and the field then
    // moves into it, keeping its row and caption. replaceWidget hands back the old layout item,
    // which the caller must delete; that frees the item, not the field. From now on the field's
    // parent is the container, not the page.
    delete form->replaceWidget(field, row);
    // Equal stretch shares the row among whichever of the three are shown. While both combos are
    // hidden, the field fills it alone.
    layout->addWidget(field, 1);
    layout->addWidget(list, 1);
    layout->addWidget(values, 1);
}

QPushButton* listButton(QVBoxLayout* column, const QString& caption, const char* name, const QString& accessibleName) {
    auto* button = spoken(new QPushButton(caption), name, accessibleName);
    column->addWidget(button);
    return button;
}

QPushButton* helpButton(const char* name, const QString& accessibleName) {
    auto* help = spoken(new QPushButton(QStringLiteral("?")), name, accessibleName);
    help->setFixedWidth(28);
    return help;
}

} // namespace

// The struct s is const, but its members are references to pointers, so assigning through them
// sets the caller's own pointers.
void buildBatchPanel(const BatchSourceControls& s, BarcodeSettingControls& c) {
    auto* panel = c.batch_panel;
    // Giving the panel as parent installs the layout at once. Run this once per panel, since a
    // second layout would be refused.
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    // The switch, what it is set to, and the source.
    auto* head = new QHBoxLayout;
    s.data_source_chkbox = named(new QCheckBox(QStringLiteral("Use a data source")), "data_source_chkbox");
    c.data_source_txt_box = named(new QLabel(QStringLiteral("Manual")), "data_source_txt_box");
    s.Custom_Sheet_RD = named(new QRadioButton(QStringLiteral("Value list")), "Custom_Sheet_RD");
    s.Data_Set_Sheet_RD = named(new QRadioButton(QStringLiteral("Series")), "Data_Set_Sheet_RD");
    // The value list is the source to start with. Both radios become children of the panel when
    // the row is added to its layout, so checking one clears the other.
    s.Custom_Sheet_RD->setChecked(true);
    head->addWidget(helpButton("Barcode_Data_Source_Help_Button", QStringLiteral("Data source help")));
    head->addWidget(s.data_source_chkbox);
    head->addWidget(c.data_source_txt_box);
    head->addStretch();
    head->addWidget(new QLabel(QStringLiteral("Source:")));
    head->addWidget(s.Custom_Sheet_RD);
    head->addWidget(s.Data_Set_Sheet_RD);
    head->addWidget(helpButton("Batch_Help_Button", QStringLiteral("Series help")));
    column->addLayout(head);

    // Which parts take their text from the source.
    c.batch_chk_Gp_Bx = named(new QGroupBox(QStringLiteral("Taken from the source")), "batch_chk_Gp_Bx");
    auto* parts = new QHBoxLayout(c.batch_chk_Gp_Bx);
    c.barcode_value_chk = named(new QCheckBox(QStringLiteral("Value")), "barcode_value_chk");
    c.barcode_header_chk = named(new QCheckBox(QStringLiteral("Header")), "barcode_header_chk");
    c.barcode_footer_chk = named(new QCheckBox(QStringLiteral("Footer")), "barcode_footer_chk");
    // Their texts are also the captions of the fields they fill: the names say what they take.
    for (QCheckBox* box : {c.barcode_value_chk, c.barcode_header_chk, c.barcode_footer_chk}) {
        // The box "Value", for example, is read out as "Value from the source".
        box->setAccessibleName(box->text() + QStringLiteral(" from the source"));
        parts->addWidget(box);
    }
    parts->addStretch();
    column->addWidget(c.batch_chk_Gp_Bx);

    // The value list, its buttons and its count.
    c.data_Sheet_Gp_Bx = named(new QGroupBox(QStringLiteral("Value list")), "data_Sheet_Gp_Bx");
    auto* sheet = new QVBoxLayout(c.data_Sheet_Gp_Bx);
    auto* tableRow = new QHBoxLayout;
    c.List = spoken(new QTableView, "List", QStringLiteral("Value list"));
    c.List->setSelectionBehavior(QAbstractItemView::SelectRows);
    c.List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Editing starts with the edit key or a click on a row already selected; a double click is not
    // among the triggers.
    c.List->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The context menu is made from the actions added to the table, so it stays empty until other
    // code adds some.
    c.List->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Rows of one height: the header then holds no size per row, and adding row after row to a
    // long list stays cheap.
    c.List->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    c.List->verticalHeader()->setDefaultSectionSize(22);
    c.List->setMinimumHeight(140);
    tableRow->addWidget(c.List, 1);
    auto* buttons = new QVBoxLayout;
    c.add_list_btn = listButton(buttons, QStringLiteral("Add"), "add_list_btn", QStringLiteral("Add row"));
    c.delete_list_btn = listButton(buttons, QStringLiteral("Delete"), "delete_list_btn", QStringLiteral("Delete rows"));
    c.move_top_list_btn = listButton(buttons, QStringLiteral("Top"), "move_top_list_btn", QStringLiteral("Move to top"));
    c.move_up_list_btn = listButton(buttons, QStringLiteral("Up"), "move_up_list_btn", QStringLiteral("Move up"));
    c.move_down_list_btn = listButton(buttons, QStringLiteral("Down"), "move_down_list_btn", QStringLiteral("Move down"));
    c.move_last_list_btn =
        listButton(buttons, QStringLiteral("Bottom"), "move_last_list_btn", QStringLiteral("Move to bottom"));
    buttons->addStretch();
    tableRow->addLayout(buttons);
    sheet->addLayout(tableRow);
    // The count, then the list's imports, value generator and export, in one row under the table.
    auto* listFiles = new QHBoxLayout;
    s.tot_row_count = named(new QLabel(QStringLiteral("Total Rows : 0")), "tot_row_count");
    listFiles->addWidget(s.tot_row_count);
    listFiles->addStretch();
    c.import_list_btn = spoken(new QPushButton(QStringLiteral("Import")), "import_list_btn", QStringLiteral("Import"));
    c.excel_list_btn =
        spoken(new QPushButton(QStringLiteral("Spreadsheet")), "excel_list_btn", QStringLiteral("Spreadsheet"));
    c.create_list_btn =
        spoken(new QPushButton(QStringLiteral("Create List")), "create_list_btn", QStringLiteral("Create List"));
    c.export_list_btn = spoken(new QPushButton(QStringLiteral("Export")), "export_list_btn", QStringLiteral("Export"));
    for (QPushButton* button : {c.import_list_btn, c.excel_list_btn, c.create_list_btn, c.export_list_btn})
        listFiles->addWidget(button);
    sheet->addLayout(listFiles);
    column->addWidget(c.data_Sheet_Gp_Bx, 1);

    // The series whose values each value combo holds: state, not shown.
    for (auto [field, name, spokenName] :
         {std::tuple{&c.val_list_name_txt, "val_list_name_txt", "Value series in use"},
          std::tuple{&c.hdr_list_name_txt, "hdr_list_name_txt", "Header series in use"},
          std::tuple{&c.ftr_list_name_txt, "ftr_list_name_txt", "Footer series in use"}}) {
        *field = spoken(new QLineEdit(panel), name, QLatin1String(spokenName));
        (*field)->hide();
    }

    s.val_combo_list = seriesCombo("val_combo_list", QStringLiteral("Value series"));
    s.val_combo_value = seriesCombo("val_combo_value", QStringLiteral("Value record"));
    s.hdr_combo_list = seriesCombo("hdr_combo_list", QStringLiteral("Header series"));
    s.hdr_combo_value = seriesCombo("hdr_combo_value", QStringLiteral("Header record"));
    s.ftr_combo_list = seriesCombo("ftr_combo_list", QStringLiteral("Footer series"));
    s.ftr_combo_value = seriesCombo("ftr_combo_value", QStringLiteral("Footer record"));
    // The six combos must exist by now. The value pair goes beside the one-line field; the
    // two-dimensional value field gets none.
    besideField(c.dataText, s.val_combo_list, s.val_combo_value);
    besideField(c.HeaderText, s.hdr_combo_list, s.hdr_combo_value);
    besideField(c.FooterText, s.ftr_combo_list, s.ftr_combo_value);
}
