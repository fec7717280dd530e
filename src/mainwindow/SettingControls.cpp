// The size, margin and setting controls, built into the pages the window already has; the
// length fields are bound to their unrounded models once the controls exist.
#include "mainwindow/SettingControls.h"
#include "barcodegen/setting/BatchPanel.h"

#include "barcodegen/SmallestSymbol.h"
#include "mainwindow/BarHeightRange.h"
#include "mainwindow/LengthFieldBinding.h"
#include "mainwindow/WidgetMaker.h"
#include "mainwindow/WindowControls.h"
#include "model/Globals.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <tuple>

// Defined here, where LengthFieldBinding.h is included, because deleting the bindings a
// SettingControls owns needs their complete type.
SettingControls::SettingControls() = default;
SettingControls::~SettingControls() = default;

namespace {

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression. The names are more than labels: buildDesignControls finds some of these widgets
// again by them.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Gives null for a null page, for a page without a layout and for one whose layout is not a form.
// Callers that test the result skip that section; those that use it directly, as for the linear,
// PDF and DataMatrix boxes, rely on the box having a form layout.
QFormLayout* formOf(QWidget* page) {
    return page ? qobject_cast<QFormLayout*>(page->layout()) : nullptr;
}

using make::arrowsOnly;

QLabel* namedLabel(const char* name, const QString& text = QString()) {
    return named(new QLabel(text), name);
}

// The stepper of a length field; it keeps the unrounded value, the field shows it rounded.
QDoubleSpinBox* lengthStepper(const char* name, double step) {
    auto* stepper = named(new QDoubleSpinBox, name);
    // QDoubleSpinBox rounds what it stores to its decimals, two by default, so 1.23456 would be
    // kept as 1.23. Six decimals let the stepper hold more than the field shows.
    stepper->setDecimals(6);
    // The range has to be widened before a value is set, since the default maximum of 99.99 would
    // clamp a label width of 100.
    stepper->setRange(0, 100000);
    stepper->setSingleStep(step);
    arrowsOnly(stepper);
    return stepper;
}

// A caption, a length field and its stepper on one row.
QDoubleSpinBox* lengthRow(QFormLayout* form, QLabel* caption, const char* fieldName, const char* stepperName,
                          QLineEdit** field, double step = 0.1) {
    QHBoxLayout* layout = nullptr;
    // The row widget comes back as the result and its layout through the pointer, which is why
    // layout can start as null.
    QWidget* row = make::fixedRow(&layout);
    *field = make::numberField(fieldName);
    auto* stepper = lengthStepper(stepperName, step);
    layout->addWidget(*field);
    layout->addWidget(stepper);
    // The stretch takes the spare width, which keeps the field and stepper together at the left.
    // It is item 2 of the layout, after the field at 0 and the stepper at 1; buildDesignControls
    // counts on that order when it inserts the unit captions.
    layout->addStretch();
    form->addRow(caption, row);
    return stepper;
}

// The header's and footer's margins share one caption, "Margin", so each sits on the row of the
// text it belongs to rather than in the margin box, where two identical captions told nothing.
// Their names say whose margin they set, which the shared caption cannot.
void lengthBeside(QLineEdit* text, QLabel* caption, const char* fieldName, const char* stepperName,
                  const QString& name) {
    QHBoxLayout* layout = nullptr;
    QWidget* row = make::fixedRow(&layout);
    // The row must take the text's place before the text moves into it: afterwards the text's
    // parent would be the row, and the old layout would no longer hold it. replaceWidget hands
    // over the old layout item, which the caller owns; deleting it leaves the text itself alive.
    delete text->parentWidget()->layout()->replaceWidget(text, row);
    // Adding the text also makes the row its parent. With stretch 1 it takes the width that the
    // margin's caption, field and stepper leave over.
    layout->addWidget(text, 1);
    layout->addWidget(caption);
    QLineEdit* field = make::numberField(fieldName, 60);
    field->setAccessibleName(name);
    layout->addWidget(field);
    QAbstractSpinBox* stepper = lengthStepper(stepperName, 0.1);
    stepper->setAccessibleName(name + QStringLiteral(", stepper"));
    layout->addWidget(stepper);
}

// When captionLabel is given, caption is ignored and the caller's own label heads the row. That
// suits captions kept in SettingControls; with a plain string the form makes a label that nobody
// here holds.
tw::ColorWell* well(QFormLayout* form, const QString& caption, const char* name, QLabel* captionLabel = nullptr) {
    auto* w = named(new tw::ColorWell, name);
    w->setFixedSize(44, 22);
    if (captionLabel)
        form->addRow(captionLabel, w);
    else
        form->addRow(caption, w);
    return w;
}

// Moves the row of `field` to the end of its form.
void moveRowToEnd(QFormLayout* form, QWidget* field) {
    QWidget* held = field;
    // The form only knows the widgets placed directly in its rows. A field that sits inside a row
    // widget is therefore followed up through its parents until one is found in the form; if none
    // is, nothing moves.
    while (held && form->indexOf(held) < 0)
        held = held->parentWidget();
    if (!held)
        return;
    int row = -1;
    QFormLayout::ItemRole role;
    form->getWidgetPosition(held, &row, &role);
    QWidget* label = form->labelForField(held);
    // The text is copied now because the label is deleted below and addRow makes a new one from
    // the string. Pointers to the old label do not survive the move, and the cast requires the
    // row's label to be a QLabel.
    const QString caption = label ? static_cast<QLabel*>(label)->text() : QString();
    // takeRow detaches the row without deleting its widgets, whereas removeRow would destroy the
    // field as well. What is left to the caller are the layout items, so the old label and both
    // items are deleted here and the held widget goes back in.
    const QFormLayout::TakeRowResult taken = form->takeRow(row);
    if (taken.labelItem) {
        delete taken.labelItem->widget();
        delete taken.labelItem;
    }
    delete taken.fieldItem;
    form->addRow(caption, held);
}

QRadioButton* radio(QFormLayout* form, const QString& caption, const char* name) {
    auto* r = named(new QRadioButton(caption), name);
    form->addRow(r);
    return r;
}

// Fills the label tabs, which are picked by their index in labelTabs. A section whose tested box
// or form is not found is skipped, and the members of s it would set keep the values they had.
void buildDesignControls(SettingControls& s, LabelPanelControls& label, KeptTabItems& kept) {
    // Label size: in the size box of the size tab, beside the unit captions it already has.
    if (auto* sizeBox = kept.labelTabs[2].page->findChild<QGroupBox*>(QStringLiteral("card_size_box"))) {
        QFormLayout* form = formOf(sizeBox);
        // Label sizes step by 1.0 a click, in contrast to the 0.1 that lengthRow uses by default.
        s.width_Stepper = lengthRow(form, new QLabel(QStringLiteral("Width:")), "width_Text", "width_Stepper",
                                    &s.width_Text, 1.0);
        s.height_Stepper = lengthRow(form, new QLabel(QStringLiteral("Height:")), "height_Text", "height_Stepper",
                                     &s.height_Text, 1.0);
        // Named by their captions, as a message about a size also names them; the label page
        // panel would otherwise name them by their object names.
        for (auto [field, stepper, name] : {std::tuple{s.width_Text, s.width_Stepper, "Width"},
                                            std::tuple{s.height_Text, s.height_Stepper, "Height"}}) {
            field->setAccessibleName(QLatin1String(name));
            stepper->setAccessibleName(QLatin1String(name) + QStringLiteral(", stepper"));
        }
        // The unit captions go beside their fields.
        for (auto [unitName, field] : {std::pair{"unit_width_label", s.width_Text},
                                       std::pair{"unit_height_label", s.height_Text}}) {
            auto* unit = sizeBox->findChild<QLabel*>(QLatin1String(unitName));
            if (!unit)
                continue;
            // Takes the unit caption out of its own row. The label that headed that row is deleted
            // with the layout items, but the unit widget stays alive for the insertion that
            // follows.
            const QFormLayout::TakeRowResult row = form->takeRow(unit);
            if (row.labelItem) {
                delete row.labelItem->widget();
                delete row.labelItem;
            }
            delete row.fieldItem;
            // Index 2 lies between the stepper and the closing stretch, so the row reads field,
            // stepper, unit. The cast holds because lengthRow gave the field's parent a
            // QHBoxLayout.
            static_cast<QHBoxLayout*>(field->parentWidget()->layout())->insertWidget(2, unit);
        }
        s.page_frm_printer_btn = make::button(form, QStringLiteral("Size From Printer Page"), "page_frm_printer_btn");
        s.Apply_Size_btn = make::button(form, QStringLiteral("Apply"), "Apply_Size_btn");
    }
    if (QFormLayout* form = formOf(kept.labelTabs[12].page)) {
        for (auto [name, caption] : {std::pair{"ctrl_x_pos_unit_lbl", "X:"}, std::pair{"ctrl_y_pos_unit_lbl", "Y:"},
                                     std::pair{"ctrl_width_unit_lbl", "Width:"},
                                     std::pair{"ctrl_height_unit_lbl", "Height:"}})
            form->addRow(QLatin1String(caption), namedLabel(name));
        // The loop did not keep its labels, so they are looked up by name. This works only after
        // addRow, which makes them children of the page; the names here must match those in the
        // loop letter for letter.
        s.ctrl_x_pos_unit_lbl = kept.labelTabs[12].page->findChild<QLabel*>(QStringLiteral("ctrl_x_pos_unit_lbl"));
        s.ctrl_y_pos_unit_lbl = kept.labelTabs[12].page->findChild<QLabel*>(QStringLiteral("ctrl_y_pos_unit_lbl"));
        s.ctrl_width_unit_lbl = kept.labelTabs[12].page->findChild<QLabel*>(QStringLiteral("ctrl_width_unit_lbl"));
        s.ctrl_height_unit_lbl = kept.labelTabs[12].page->findChild<QLabel*>(QStringLiteral("ctrl_height_unit_lbl"));
    }
    if (QFormLayout* form = formOf(kept.labelTabs[1].page)) {
        s.All_Text_font_value = make::field(form, QStringLiteral("Text font:"), "All_Text_font_value");
        s.All_Text_font_value->setReadOnly(true);
        s.All_Text_clr = well(form, QStringLiteral("Text colour:"), "All_Text_clr");
        s.All_Text_font_value_COPY = make::field(form, QStringLiteral("Copied font:"), "All_Text_font_value_COPY");
        s.All_Text_font_value_COPY->setReadOnly(true);
        s.All_Text_clr_COPY = well(form, QStringLiteral("Copied colour:"), "All_Text_clr_COPY");
    }
    if (QFormLayout* form = formOf(label.Data_source_box_DES)) {
        s.Data_source_type = make::combo(form, QStringLiteral("Data source:"), "Data_source_type",
                                         {QStringLiteral("Manual"), QStringLiteral("Batch Processing Series")});
        s.Batch_Series = make::combo(form, QStringLiteral("Series:"), "Batch_Series");
        s.Batch_Series->setEditable(true);
    }
    if (QFormLayout* form = formOf(label.design_browse_excel_box))
        s.excel_path_field = make::field(form, QStringLiteral("Spreadsheet:"), "excel_path_field");
}

// Extends the value, colour and logo pages in that order. The value page's part also reaches into
// the linear, PDF417 and DataMatrix boxes and moves the header and footer texts into rows of their
// own.
void buildBarcodeControls(SettingControls& s, BarcodeSettingControls& barcode, KeptTabItems& kept) {
    QWidget* valuePage = barcode.sett_tab_barcode->findChild<QWidget*>(QStringLiteral("barcode_value_tab_item"));
    if (QFormLayout* form = formOf(valuePage)) {
        s.hideHeaderCheckbox = make::check(form, QStringLiteral("Hide header"), "hideHeaderCheckbox");
        s.hideFooterCheckbox = make::check(form, QStringLiteral("Hide footer"), "hideFooterCheckbox");
        s.captionCheckbox = make::check(form, QStringLiteral("Hide value"), "captionCheckbox");
        s.showinTopCheckbox = make::check(form, QStringLiteral("Value on top"), "showinTopCheckbox");
        s.kerning_value_Checkbox = make::check(form, QStringLiteral("Kerning"), "kerning_value_Checkbox");
        // The family's own settings follow the switches, in the boxes the page built.
        for (QGroupBox* box : {barcode.linear_sett_box, barcode.two_d_sett_box, barcode.pdf_2d_sett_box,
                               barcode.dm_2d_sett_box}) {
            // The check boxes were just appended below these boxes, so each box is taken out and
            // added again at the end. The boxes keep their order in the list, and only the layout
            // items are deleted, not the boxes.
            const QFormLayout::TakeRowResult row = form->takeRow(box);
            delete row.labelItem;
            delete row.fieldItem;
            form->addRow(box);
        }
        QFormLayout* linear = formOf(barcode.linear_sett_box);
        s.barHeightLabel = namedLabel("barHeightLabel");
        s.HeightStepper = lengthRow(linear, s.barHeightLabel, "HeightText", "HeightStepper", &s.HeightText);
        s.barWidthLabel = namedLabel("barWidthLabel");
        s.widthStepper = lengthRow(linear, s.barWidthLabel, "widthText", "widthStepper", &s.widthText, 1.0);
        // The barcode window's range: bars thinner than a pixel of the output are not drawn.
        s.widthStepper->setRange(Smallest_Bar_Width_Mils(), kLargestBarWidthMils);
        // The height and width rows were appended below the rows the page already had. Moving
        // alignment and then orientation to the end gives the order height, width, alignment,
        // orientation.
        moveRowToEnd(linear, barcode.bar_align_combo);
        moveRowToEnd(linear, barcode.bar_orient_combo);
        QFormLayout* pdf = formOf(barcode.pdf_2d_sett_box);
        s.pdf_HeightStepper_2D = make::fieldWithStepper(pdf, QStringLiteral("Height:"), "pdf_HeightText_2D",
                                                        "pdf_HeightStepper_2D", &s.pdf_HeightText_2D);
        s.Pdf_widthStepper_2D = make::fieldWithStepper(pdf, QStringLiteral("Width:"), "Pdf_widthText_2D",
                                                       "Pdf_widthStepper_2D", &s.Pdf_widthText_2D);
        s.pdf_row_Stepper =
            make::fieldWithStepper(pdf, QStringLiteral("Rows:"), "pdf_row_Text", "pdf_row_Stepper", &s.pdf_row_Text);
        s.pdf_col_Stepper = make::fieldWithStepper(pdf, QStringLiteral("Columns:"), "pdf_col_Text",
                                                   "pdf_col_Stepper", &s.pdf_col_Text);
        s.pdf_ec_lvl_Stepper = make::fieldWithStepper(pdf, QStringLiteral("EC level:"), "pdf_ec_lvl_Text",
                                                      "pdf_ec_lvl_Stepper", &s.pdf_ec_lvl_Text);
        // PDF417 defines error correction levels 0 to 8. The range is in place before
        // Set_Two_D_Size_Start_Values sets the level to 2.
        s.pdf_ec_lvl_Stepper->setRange(0, 8);
        make::helpBeside(s.pdf_row_Text->parentWidget(), "PDF_row_Help_btn", QStringLiteral("PDF rows help"));
        make::helpBeside(s.pdf_col_Text->parentWidget(), "PDF_col_Help_btn", QStringLiteral("PDF columns help"));
        make::helpBeside(s.pdf_ec_lvl_Text->parentWidget(), "PDF_ec_lvl_Help_btn",
                         QStringLiteral("PDF EC level help"));
        QFormLayout* dm = formOf(barcode.dm_2d_sett_box);
        s.dm_moduleStepper_2D = make::fieldWithStepper(dm, QStringLiteral("Module:"), "dm_moduleText_2D",
                                                       "dm_moduleStepper_2D", &s.dm_moduleText_2D);
        s.dm_widthStepper_2D = make::fieldWithStepper(dm, QStringLiteral("Width:"), "dm_widthText_2D",
                                                      "dm_widthStepper_2D", &s.dm_widthText_2D);
        s.dm_HeightStepper_2D = make::fieldWithStepper(dm, QStringLiteral("Height:"), "dm_HeightText_2D",
                                                       "dm_HeightStepper_2D", &s.dm_HeightText_2D);
        // The two boxes share their captions; the names say whose size each field sets.
        for (const auto& [field, stepper, name] :
             {std::tuple<QWidget*, QWidget*, const char*>{s.pdf_HeightText_2D, s.pdf_HeightStepper_2D,
                                                          "PDF417 height"},
              {s.Pdf_widthText_2D, s.Pdf_widthStepper_2D, "PDF417 width"},
              {s.dm_widthText_2D, s.dm_widthStepper_2D, "DataMatrix width"},
              {s.dm_HeightText_2D, s.dm_HeightStepper_2D, "DataMatrix height"},
              {s.dm_moduleText_2D, s.dm_moduleStepper_2D, "DataMatrix module size"}}) {
            field->setAccessibleName(QLatin1String(name));
            stepper->setAccessibleName(QLatin1String(name) + QStringLiteral(", stepper"));
        }
        s.dm_moduleStepper_2D->setRange(1, 100);
        // Called once the PDF417 and DataMatrix fields exist, because the function passes over any
        // pair that is still null and would leave it without a start value.
        Set_Two_D_Size_Start_Values(s);
        QFormLayout* margins = nullptr;
        s.margin_box = make::box(form, QStringLiteral("Margins"), "margin_box", &margins);
        s.Val_Mar_Label = namedLabel("Val_Mar_Label");
        s.Hdr_Mar_Label = namedLabel("Hdr_Mar_Label");
        s.Ftr_Mar_Label = namedLabel("Ftr_Mar_Label");
        s.LR_Mar_Label = namedLabel("LR_Mar_Label");
        s.TB_Mar_Label = namedLabel("TB_Mar_Label");
        // lengthRow must have somewhere to store the field it makes, but these margin fields are
        // not kept in s. Each call overwrites the pointer; the fields live on as children of their
        // rows and carry their object names.
        QLineEdit* unused = nullptr;
        lengthRow(margins, s.Val_Mar_Label, "val_mar_Text", "val_mar_Stepper", &unused);
        lengthBeside(barcode.HeaderText, s.Hdr_Mar_Label, "hdr_mar_Text", "hdr_mar_Stepper",
                     QStringLiteral("Header margin"));
        lengthBeside(barcode.FooterText, s.Ftr_Mar_Label, "ftr_mar_Text", "ftr_mar_Stepper",
                     QStringLiteral("Footer margin"));
        lengthRow(margins, s.LR_Mar_Label, "LR_mar_Text", "LR_mar_Stepper", &unused);
        lengthRow(margins, s.TB_Mar_Label, "TB_mar_Text", "TB_mar_Stepper", &unused);
    }
    if (QFormLayout* form = formOf(kept.Color_tab_item_bar.page)) {
        s.val_clr_label = namedLabel("val_clr_label", QStringLiteral("Value:"));
        s.bar_val_clr = well(form, QString(), "bar_val_clr", s.val_clr_label);
        s.bar_hdr_clr = well(form, QStringLiteral("Header:"), "bar_hdr_clr");
        s.bar_ftr_clr = well(form, QStringLiteral("Footer:"), "bar_ftr_clr");
        s.bar_clr_label = namedLabel("bar_clr_label", QStringLiteral("Bars:"));
        s.barcode_clr = well(form, QString(), "barcode_clr", s.bar_clr_label);
        // Radio buttons with the same parent exclude each other by default. Both are added to this
        // form, so checking one clears the other without a button group.
        s.brcd_bk_clr_rd = radio(form, QStringLiteral("Background colour"), "brcd_bk_clr_rd");
        s.brcd_bk_clr_trnsp_rd = radio(form, QStringLiteral("Transparent background"), "brcd_bk_clr_trnsp_rd");
        s.bar_bk_clr_label = namedLabel("bar_bk_clr_label", QStringLiteral("Background:"));
        s.bar_back_clr = well(form, QString(), "bar_back_clr", s.bar_bk_clr_label);
        s.transparent_bkgnd = make::check(form, QStringLiteral("Transparent"), "transparent_bkgnd");
        s.transparent_bkgnd->hide(); // the radio buttons stand for it; the setting reads it
    }
    if (QFormLayout* logo = formOf(barcode.Use_logo_box)) {
        // The switch heads the logo box it turns on.
        s.Use_Logo_chk = named(new QCheckBox(QStringLiteral("Use a logo")), "Use_Logo_chk");
        // Row 0 puts the switch above what the logo tab already shows. It goes into the page's
        // form, not that of Use_logo_box, so disabling the box would not disable the switch too.
        formOf(kept.qr_logo_tab_item_sett.page)->insertRow(0, s.Use_Logo_chk);
        s.Use_Logo_Image_View = named(new tw::ImageView, "Use_Logo_Image_View");
        s.Use_Logo_Image_View->setFixedSize(80, 80);
        logo->addRow(s.Use_Logo_Image_View);
    }
    // Stands outside the tests above, so the batch panel is built whichever of those pages were
    // found.
    buildBatchPanel({s.data_source_chkbox, s.Custom_Sheet_RD, s.Data_Set_Sheet_RD, s.tot_row_count, s.val_combo_list,
                     s.val_combo_value, s.hdr_combo_list, s.hdr_combo_value, s.ftr_combo_list, s.ftr_combo_value},
                    barcode);
}

// The form is reached through the parent of the transparency check box, so that parent must be the
// widget carrying the form layout; otherwise nothing is added. Side and top margins become new
// rows at its end, while the header and footer margins join the rows of their texts.
void buildAdvancedQrControls(SettingControls& s, AdvancedQrControls& advQr) {
    QFormLayout* form = formOf(advQr.ADV_QR_transp_bg_chk->parentWidget());
    if (!form)
        return;
    s.ADV_QR_Hdr_mar_label = namedLabel("ADV_QR_Hdr_mar_label");
    s.ADV_QR_Ftr_mar_label = namedLabel("ADV_QR_Ftr_mar_label");
    s.ADV_QR_LR_Mar_label = namedLabel("ADV_QR_LR_Mar_label");
    s.ADV_QR_TB_Mar_Label = namedLabel("ADV_QR_TB_Mar_Label");
    QLineEdit* unused = nullptr;
    lengthBeside(advQr.ADV_QR_HeaderText, s.ADV_QR_Hdr_mar_label, "ADV_QR_hdr_mar_Text", "ADV_QR_hdr_mar_Stepper",
                 QStringLiteral("Header margin"));
    lengthBeside(advQr.ADV_QR_FooterText, s.ADV_QR_Ftr_mar_label, "ADV_QR_ftr_mar_Text", "ADV_QR_ftr_mar_Stepper",
                 QStringLiteral("Footer margin"));
    lengthRow(form, s.ADV_QR_LR_Mar_label, "ADV_QR_LR_mar_Text", "ADV_QR_LR_mar_Stepper", &unused);
    lengthRow(form, s.ADV_QR_TB_Mar_Label, "ADV_QR_TB_mar_Text", "ADV_QR_TB_mar_Stepper", &unused);
}

} // namespace

// The two arrays run in parallel: values[i] belongs to fields[i]. That gives PDF417 height 20,
// width 100 and error correction level 2, and DataMatrix module size 2. Rows, columns and the
// DataMatrix width and height get no value here. A new pair needs its value at the same position.
void Set_Two_D_Size_Start_Values(SettingControls& s) {
    const std::pair<QLineEdit*, tw::Stepper*> fields[] = {{s.pdf_HeightText_2D, s.pdf_HeightStepper_2D},
                                                          {s.Pdf_widthText_2D, s.Pdf_widthStepper_2D},
                                                          {s.pdf_ec_lvl_Text, s.pdf_ec_lvl_Stepper},
                                                          {s.dm_moduleText_2D, s.dm_moduleStepper_2D}};
    const int values[] = {20, 100, 2, 2};
    for (size_t i = 0; i < std::size(values); ++i) {
        // A pair is set only when both halves exist, so field and stepper cannot start out with
        // different values.
        if (!fields[i].first || !fields[i].second)
            continue;
        fields[i].second->setValue(values[i]);
        fields[i].first->setText(QString::number(values[i]));
    }
}

// Runs in a fixed order: the controls are built, the length models get their starting values, the
// bindings are made over both, and then they are shown. The pages must already exist, and since
// the last lines use the colour and bar width controls without a test, the value and colour pages
// must have form layouts.
void buildSettingControls(SettingControls& s, ToolbarAndMenus& toolbar, BarcodeSettingControls& barcode,
                          DesignControls& design, LabelPanelControls& label, AdvancedQrControls& advQr,
                          KeptTabItems& kept) {
    buildDesignControls(s, label, kept);
    buildBarcodeControls(s, barcode, kept);
    buildAdvancedQrControls(s, advQr);
    // An action without a submenu returns null here, and then no units entry is made.
    if (QMenu* edit = toolbar.EDIT_MAIN_menu_item->menu()) {
        edit->addSeparator();
        s.Units_menu_item = named(edit->addAction(QStringLiteral("Units…")), "Units_menu_item");
    }

    // Starting values: a label of 100 x 100, and the margins and bar height of a new setting.
    s.labelSize.field(QStringLiteral("width_Text"))->value = 100.0;
    s.labelSize.field(QStringLiteral("height_Text"))->value = 100.0;
    // The loop gives 0.1 to every length of the barcode setting, the bar height included, so the
    // height's own 1.0 has to come after it.
    for (LengthField& f : s.barcodeSetting.fields)
        f.value = 0.1;
    s.barcodeSetting.field(QStringLiteral("HeightText"))->value = 1.0;
    for (LengthField& f : s.advQr.fields)
        f.value = 0.1;
    // The top-level window is the ancestor of the widgets on all its pages, so one root serves the
    // three bindings.
    QWidget* root = design.myTargetView->window();
    // The range is passed as a function, not as a value, so it is worked out afresh at each call
    // and follows whatever Layout_Size_Range depends on at that moment.
    s.labelSizeBinding =
        std::make_unique<LengthFieldBinding>(s.labelSize, root, [] { return Layout_Size_Range(); });
    // The barcode's lengths are bounded as a label's are, each mode in its own unit.
    s.barcodeSettingBinding = std::make_unique<LengthFieldBinding>(
        s.barcodeSetting, root, [] { return Layout_Size_Range_In(Measument_Unit_Is_Barcode); });
    // The bar height has limits of its own instead of the layout range given to the other barcode
    // lengths. The unit is read inside the function, so a later change of
    // Measument_Unit_Is_Barcode counts at the next call.
    s.barcodeSettingBinding->setFieldRange(QStringLiteral("HeightText"),
                                           [] { return Bar_Height_Range_In(Measument_Unit_Is_Barcode); });
    s.advQrBinding = std::make_unique<LengthFieldBinding>(
        s.advQr, root, [] { return Layout_Size_Range_In(Measument_Unit_Is_Adv_QR); });
    // Showing waits until the starting values and the bar height's own range are set.
    s.labelSizeBinding->show();
    s.barcodeSettingBinding->show();
    s.advQrBinding->show();
    // A new setting's look: black texts and bars on white, the background colour in use.
    s.bar_back_clr->setColor(Qt::white);
    s.brcd_bk_clr_rd->setChecked(true);
    s.All_Text_clr_COPY->setColor(Qt::black);
    // Comes after buildBarcodeControls has narrowed the stepper's range, because a spin box clamps
    // a value to the range it has at that moment. The field's text is written separately, with one
    // decimal.
    s.widthStepper->setValue(20.0);
    s.widthText->setText(QStringLiteral("20.0"));
}
