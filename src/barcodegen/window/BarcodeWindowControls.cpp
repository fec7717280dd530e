/*
 * Creates the barcode dialog's widgets in code and hands them back through one struct of pointers.
 * Build_Barcode_Window_Controls makes a left column with the symbology row and the settings tabs,
 * then a right column with the preview, the error notice and the buttons, and installs both on the
 * dialog as its last step. Small local helpers build the repeated kinds of row, give each widget
 * an object name and pass the pointers back. No signal is connected and no graphic is read here,
 * so the widgets hold starting texts, ranges and defaults until other code loads them.
 */
#include "barcodegen/window/BarcodeWindowControls.h"

#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/LargestSymbol.h"
#include "barcodegen/SmallestSymbol.h"
#include "barcodegen/SymbologyMenu.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

namespace {

// Returns the same pointer with its own type, so a widget can be created, named and stored in one
// expression. The name is read as Latin-1, so it should stay plain ASCII, and it must match
// exactly what a lookup by object name asks for.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A decimal field and its stepper on one row; the caption is a named label the window relabels.
QDoubleSpinBox* decimalRow(QFormLayout* form, QLabel* caption, const char* fieldName, const char* stepperName,
                           QLineEdit** field, double step, double maximum) {
    // The row helper hands its layout back through this pointer; the field and the stepper are
    // then added to that layout, not to the form.
    QHBoxLayout* layout = nullptr;
    QWidget* row = make::fixedRow(&layout);
    *field = make::numberField(fieldName);
    // The stepper is the return value and the field goes out through `field`, so a caller has to
    // store both to reach the pair later.
    auto* stepper = named(new QDoubleSpinBox, stepperName);
    // QDoubleSpinBox rounds its values and limits to its decimals, so the stepper holds 12.35 when
    // it is given 12.347.
    stepper->setDecimals(2);
    // The floor is 0 for every row made here. A caller that needs a higher one sets it on the
    // returned stepper afterwards, as the bar height and bar width do.
    stepper->setRange(0, maximum);
    stepper->setSingleStep(step);
    make::arrowsOnly(stepper);
    layout->addWidget(*field);
    layout->addWidget(stepper);
    // The stretch takes up spare width at the right end of the row.
    layout->addStretch();
    // This overload takes the caption as a widget, so its text can change later. Unlike the
    // overload that takes a string, it sets no buddy for the label.
    form->addRow(caption, row);
    return stepper;
}

// The label has no parent yet; it gets one when the form that receives it belongs to a widget.
QLabel* label(const char* name, const QString& text) {
    return named(new QLabel(text), name);
}

// The caption is made by the caller, which may keep the pointer, as for the bars, or pass a new
// label straight in, as for the header and footer colours.
tw::ColorWell* well(QFormLayout* form, QLabel* caption, const char* name) {
    auto* w = named(new tw::ColorWell, name);
    w->setFixedSize(44, 22);
    form->addRow(caption, w);
    return w;
}

// A series list with its view button and its use box beside the field it may fill.
void seriesRow(QFormLayout* form, const QString& caption, const char* comboName, const char* viewName,
               const char* useName, QComboBox** combo, QPushButton** view, QCheckBox** use) {
    // The caption must end in one character that can be dropped, here the colon: "Value series:"
    // gives the list the name "Value series", the box "Use value series" and the button "View
    // Value series". Without the colon the names would lose their last letter.
    QHBoxLayout* layout = nullptr;
    QWidget* row = make::fixedRow(&layout);
    *use = named(new QCheckBox(QStringLiteral("Use series")), useName);
    // Three rows show the same text; a screen reader tells them apart by their row.
    (*use)->setAccessibleName(QStringLiteral("Use ") + caption.chopped(1).toLower());
    *combo = named(new QComboBox, comboName);
    (*combo)->setMinimumWidth(140);
    (*combo)->setAccessibleName(caption.chopped(1));
    *view = named(new QPushButton(QStringLiteral("View")), viewName);
    (*view)->setAccessibleName(QStringLiteral("View ") + caption.chopped(1));
    // The box comes first in the row; the list has the one stretch factor, so it takes the extra
    // width while the box and the button keep theirs.
    layout->addWidget(*use);
    layout->addWidget(*combo, 1);
    layout->addWidget(*view);
    form->addRow(caption, row);
}

// QTabWidget can take a page out without deleting it, but the tab's title is then gone. Both are
// therefore stored in `tab` as the page is added, and `form` is left pointing at the new page's
// form for the rows that follow.
QWidget* keptPage(QTabWidget* tabs, BarcodeWindowTab& tab, const char* name, const QString& title,
                  QFormLayout** form) {
    tab.page = make::page(name, form);
    tab.label = title;
    tabs->addTab(tab.page, title);
    return tab.page;
}

} // namespace

// The position in this list is the stored value: index 1 is 300 and index 5 is "Custom". Loading
// also compares the item's text with "Custom" to decide whether the custom field shows, so neither
// the order nor that word can change alone. The list is built on the first call and lives until
// the program ends, so the reference stays valid.
const QStringList& Barcode_Window_Resolution_Items() {
    // The main window's resolution list in the same order, so a stored item is one resolution.
    static const QStringList items{QStringLiteral("600"),  QStringLiteral("300"),  QStringLiteral("150"),
                                   QStringLiteral("72"),   QStringLiteral("Auto"), QStringLiteral("Custom")};
    return items;
}

// Here too the position is what counts: index 0 is Center, 4 is Left and 8 is Right. An item
// inserted before the end would shift the meaning of the later indexes in barcodes already stored.
const QStringList& Barcode_Window_Bar_Alignment_Items() {
    static const QStringList items{QStringLiteral("Center"),     QStringLiteral("Top"),
                                   QStringLiteral("TopLeft"),    QStringLiteral("TopRight"),
                                   QStringLiteral("Left"),       QStringLiteral("Bottom"),
                                   QStringLiteral("BottomLeft"), QStringLiteral("BottomRight"),
                                   QStringLiteral("Right")};
    return items;
}

// Call this once on a dialog that has no layout yet, because Qt does not replace an existing
// layout with the one made at the end. The pointers in `c` are overwritten without freeing what
// they held. Some lists, such as the data source, the series and the DataMatrix options, are given
// no items here and must be filled before an index can be selected in them.
void Build_Barcode_Window_Controls(QDialog& dialog, BarcodeWindowControls& c) {
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;

    // Symbology, or in the QR-only edition the content kind.
    QFormLayout* head = new QFormLayout;
    c.sel_barcode_label = label("sel_barcode_label", QStringLiteral("Select Barcode Font :"));
    QHBoxLayout* kindLayout = nullptr;
    QWidget* kindRow = make::fixedRow(&kindLayout);
    c.barcodeTypePopup = named(new QComboBox, "barcodeTypePopup");
    // The order of this menu matters: loading selects the item by the graphic's stored
    // barcode_font_index.
    c.barcodeTypePopup->addItems(Barcode_Symbology_Menu());
    c.Sel_Qr_type_IMG = named(new tw::ImageView, "Sel_Qr_type_IMG");
    // The same 32 by 32 size at which loading renders the picture of the content kind.
    c.Sel_Qr_type_IMG->setFixedSize(32, 32);
    c.Sel_Qr_type_TEXT = label("Sel_Qr_type_TEXT", QString());
    c.Edit_Qr_Code_Val_BTN = named(new QPushButton(QStringLiteral("Edit QR Content…")), "Edit_Qr_Code_Val_BTN");
    // The popup and the kind's text both have stretch 1 and share the spare width, while the
    // picture and the button keep their own.
    kindLayout->addWidget(c.barcodeTypePopup, 1);
    kindLayout->addWidget(c.Sel_Qr_type_IMG);
    kindLayout->addWidget(c.Sel_Qr_type_TEXT, 1);
    kindLayout->addWidget(c.Edit_Qr_Code_Val_BTN);
    head->addRow(c.sel_barcode_label, kindRow);
    left->addLayout(head);

    c.sett_tab = named(new QTabWidget, "sett_tab");
    c.sett_tab->setAccessibleName(QStringLiteral("Barcode settings"));
    // These two pointers are reused throughout. Each new page redirects `form` and each new group
    // box redirects `box`, so a row lands in whichever was made last. Moving a block of rows above
    // its page or box call would put them in the previous one.
    QFormLayout* form = nullptr;
    QFormLayout* box = nullptr;

    // Value, data source and texts.
    c.sett_tab->addTab(make::page("value_tab_item", &form), QStringLiteral("Barcode"));
    c.data_source_label = label("data_source_label", QStringLiteral("Data Source:"));
    {
        // The braces keep `layout` and `row` local to this one row.
        QHBoxLayout* layout = nullptr;
        QWidget* row = make::fixedRow(&layout);
        c.Data_source_type = named(new QComboBox, "Data_source_type");
        c.batch_help_btn = named(new QPushButton(QStringLiteral("?")), "batch_help_btn");
        c.batch_help_btn->setFixedWidth(28);
        // A screen reader would otherwise have just the "?" on the button to speak.
        c.batch_help_btn->setAccessibleName(QStringLiteral("Data source help"));
        layout->addWidget(c.Data_source_type, 1);
        layout->addWidget(c.batch_help_btn);
        form->addRow(c.data_source_label, row);
    }
    c.bar_val_label = label("bar_val_label", QStringLiteral("Value:"));
    c.dataText = named(new QLineEdit, "dataText");
    form->addRow(c.bar_val_label, c.dataText);
    // The linear value and the 2-D value have separate fields, and loading fills both whatever the
    // symbology, so neither overwrites the other.
    c.dataText_2D = make::textView(form, QStringLiteral("2-D value:"), "dataText_2D", 4);
    c.AQR_Display_Text_View = make::textView(form, QStringLiteral("QR content:"), "AQR_Display_Text_View", 4);
    // Read-only stops typing but not setting the text from code; the text can still be selected
    // and copied.
    c.AQR_Display_Text_View->setReadOnly(true);
    // The three names run list, view button, use box, and so do the three pointers. The names are
    // all plain strings, so the compiler would not notice two of them swapped.
    seriesRow(form, QStringLiteral("Value series:"), "Batch_Series", "view_series_btn", "use_value_series_chk",
              &c.Batch_Series, &c.view_series_btn, &c.use_value_series_chk);
    c.HeaderText = make::field(form, QStringLiteral("Header:"), "HeaderText");
    seriesRow(form, QStringLiteral("Header series:"), "hdr_combo_list", "view_hdr_series_btn", "use_hdr_series_chk",
              &c.hdr_combo_list, &c.view_hdr_series_btn, &c.use_hdr_series_chk);
    c.FooterText = make::field(form, QStringLiteral("Footer:"), "FooterText");
    seriesRow(form, QStringLiteral("Footer series:"), "ftr_combo_list", "view_ftr_series_btn", "use_ftr_series_chk",
              &c.ftr_combo_list, &c.view_ftr_series_btn, &c.use_ftr_series_chk);
    // Both alignment lists use the same items, and loading selects in them by the stored index, so
    // their order is part of the stored data.
    c.align_hdr_combo = make::combo(form, QStringLiteral("Header alignment:"), "align_hdr_combo",
                                    Barcode_Alignment_Items());
    c.align_ftr_combo = make::combo(form, QStringLiteral("Footer alignment:"), "align_ftr_combo",
                                    Barcode_Alignment_Items());
    // This box and the two hide boxes below work in the negative: a tick means the text is not
    // shown. Loading ticks this one when show_hide_val is not zero.
    c.captionCheckbox = make::check(form, QStringLiteral("Hide value"), "captionCheckbox");
    c.showinTopCheckbox = make::check(form, QStringLiteral("Value on top"), "showinTopCheckbox");
    c.hideHeaderCheckbox = make::check(form, QStringLiteral("Hide header"), "hideHeaderCheckbox");
    c.hideFooterCheckbox = make::check(form, QStringLiteral("Hide footer"), "hideFooterCheckbox");
    c.kerning_value_Checkbox = make::check(form, QStringLiteral("Kerning"), "kerning_value_Checkbox");
    c.transparent_bkgnd = make::check(form, QStringLiteral("Transparent background"), "transparent_bkgnd");

    // Sizes, margins and the option boxes of the families.
    c.sett_tab->addTab(make::page("size_tab_item", &form), QStringLiteral("Size"));
    // From here the rows go into `box`, the form inside the group, while `form` still points at
    // the page so that the next group can be added below this one.
    c.linear_sett_box = make::box(form, QStringLiteral("Linear"), "linear_sett_box", &box);
    c.barHeightLabel = label("barHeightLabel", QStringLiteral("Bar Height (mm):"));
    // The field is passed as an out pointer and the stepper is returned. The arrows move by 0.1
    // mm, with 1000 as the upper limit.
    c.HeightStepper = decimalRow(box, c.barHeightLabel, "HeightText", "HeightStepper", &c.HeightText, 0.1, 1000);
    c.barWidthLabel = label("barWidthLabel", QStringLiteral("Bar Width (Mils):"));
    // A mil is a thousandth of an inch, 0.0254 mm, hence whole steps here against tenths of a
    // millimetre for the height.
    c.widthStepper = decimalRow(box, c.barWidthLabel, "widthText", "widthStepper", &c.widthText, 1.0, 1000);
    // Thinner bars, or lower ones, than a pixel of the output are not drawn at all.
    c.HeightStepper->setMinimum(Smallest_Bar_Height_In(2));
    // Both limits are replaced here, so the 1000 given to decimalRow no longer applies to the
    // width. The height keeps its 1000 and just has its floor raised.
    c.widthStepper->setRange(Smallest_Bar_Width_Mils(), kLargestBarWidthMils);
    c.bar_align_combo =
        make::combo(box, QStringLiteral("Alignment:"), "bar_align_combo", Barcode_Window_Bar_Alignment_Items());
    // The index times 90 is the angle: item 3 is 270°.
    c.bar_orient_combo = make::combo(box, QStringLiteral("Orientation:"), "bar_orient_combo",
                                     {QStringLiteral("0°"), QStringLiteral("90°"), QStringLiteral("180°"),
                                      QStringLiteral("270°")});

    c.two_d_sett_box = make::box(form, QStringLiteral("QR Code"), "two_d_sett_box", &box);
    // Same pattern as decimalRow, but with a tw::Stepper, which the loading code sets with whole
    // numbers.
    c.HeightStepper_2D =
        make::fieldWithStepper(box, QStringLiteral("Size:"), "HeightText_2D", "HeightStepper_2D", &c.HeightText_2D);
    // "Size" alone would not say whose size a message or a screen reader speaks of.
    c.HeightText_2D->setAccessibleName(QStringLiteral("QR Code size"));
    c.HeightStepper_2D->setAccessibleName(QStringLiteral("QR Code size, stepper"));
    c.HeightStepper_2D->setRange(kSmallestQRSize, kLargestQRSize);
    // The two lists are matched by position: the first name goes to the first pointer, and so on.
    // Reordering one means reordering the other.
    make::qrSettingRows(box, {"qr_enc_mode_ComboBox", "qr_version_ComboBox", "qr_ec_lvl_ComboBox"},
                        {&c.qr_enc_mode_ComboBox, &c.qr_version_ComboBox, &c.qr_ec_lvl_ComboBox});
    // The combo has to exist by now, since the help button is placed by reference to it.
    make::helpBeside(c.qr_version_ComboBox, "QR_Version_Help_Btn", QStringLiteral("Version help"));
    make::helpBeside(c.qr_ec_lvl_ComboBox, "QR_EC_Lvl_Help_Btn", QStringLiteral("Error correction help"));

    c.pdf_2d_sett_box = make::box(form, QStringLiteral("PDF417"), "pdf_2d_sett_box", &box);
    c.pdf_HeightStepper_2D = make::fieldWithStepper(box, QStringLiteral("Height:"), "pdf_HeightText_2D",
                                                    "pdf_HeightStepper_2D", &c.pdf_HeightText_2D);
    c.Pdf_widthStepper_2D = make::fieldWithStepper(box, QStringLiteral("Width:"), "Pdf_widthText_2D",
                                                   "Pdf_widthStepper_2D", &c.Pdf_widthText_2D);
    c.pdf_row_Stepper =
        make::fieldWithStepper(box, QStringLiteral("Rows:"), "pdf_row_Text", "pdf_row_Stepper", &c.pdf_row_Text);
    c.pdf_col_Stepper =
        make::fieldWithStepper(box, QStringLiteral("Columns:"), "pdf_col_Text", "pdf_col_Stepper", &c.pdf_col_Text);
    c.pdf_ec_lvl_Stepper = make::fieldWithStepper(box, QStringLiteral("EC level:"), "pdf_ec_lvl_Text",
                                                  "pdf_ec_lvl_Stepper", &c.pdf_ec_lvl_Text);
    // The limits are set after the fields and steppers of this group have been made, because each
    // call needs the stepper's pointer.
    c.pdf_HeightStepper_2D->setRange(1, kLargestPdf417Height);
    c.Pdf_widthStepper_2D->setRange(1, kLargestPdf417Width);
    // The upper limits are PDF417's own: 90 rows, 30 data columns and error correction levels 0 to
    // 8. A real symbol has at least 3 rows and 1 column, so 0 is no actual count for those two,
    // whereas level 0 is a real level.
    c.pdf_row_Stepper->setRange(0, 90);
    c.pdf_col_Stepper->setRange(0, 30);
    c.pdf_ec_lvl_Stepper->setRange(0, 8);
    // The widget passed is the one that holds the field, not the field itself as with the combos
    // above. The field must already sit in its row, or parentWidget() would be null.
    make::helpBeside(c.pdf_row_Text->parentWidget(), "PDF_row_Help_btn", QStringLiteral("PDF rows help"));
    make::helpBeside(c.pdf_col_Text->parentWidget(), "PDF_col_Help_btn", QStringLiteral("PDF columns help"));
    make::helpBeside(c.pdf_ec_lvl_Text->parentWidget(), "PDF_ec_lvl_Help_btn", QStringLiteral("PDF EC level help"));

    c.dm_2d_sett_box = make::box(form, QStringLiteral("DataMatrix"), "dm_2d_sett_box", &box);
    c.dm_moduleStepper_2D = make::fieldWithStepper(box, QStringLiteral("Module:"), "dm_moduleText_2D",
                                                   "dm_moduleStepper_2D", &c.dm_moduleText_2D);
    c.dm_widthStepper_2D = make::fieldWithStepper(box, QStringLiteral("Width:"), "dm_widthText_2D",
                                                  "dm_widthStepper_2D", &c.dm_widthText_2D);
    c.dm_HeightStepper_2D = make::fieldWithStepper(box, QStringLiteral("Height:"), "dm_HeightText_2D",
                                                   "dm_HeightStepper_2D", &c.dm_HeightText_2D);
    // The two boxes share their captions; the names say whose size each field sets.
    for (const auto& [field, stepper, name] :
         {std::tuple<QWidget*, QWidget*, const char*>{c.pdf_HeightText_2D, c.pdf_HeightStepper_2D,
                                                      "PDF417 height"},
          {c.Pdf_widthText_2D, c.Pdf_widthStepper_2D, "PDF417 width"},
          {c.dm_widthText_2D, c.dm_widthStepper_2D, "DataMatrix width"},
          {c.dm_HeightText_2D, c.dm_HeightStepper_2D, "DataMatrix height"},
          {c.dm_moduleText_2D, c.dm_moduleStepper_2D, "DataMatrix module size"}}) {
        // The tuples copy the pointers, so the PDF417 and DataMatrix fields and steppers must all
        // have been created before the loop. Holding them as QWidget lets one loop serve line
        // edits and steppers alike.
        field->setAccessibleName(QLatin1String(name));
        // For example, "PDF417 height" names the field and "PDF417 height, stepper" its arrows.
        stepper->setAccessibleName(QLatin1String(name) + QStringLiteral(", stepper"));
    }
    // The module size cannot go below 1, while the width and height below accept 0.
    c.dm_moduleStepper_2D->setRange(1, 100);
    c.dm_widthStepper_2D->setRange(0, 5000);
    c.dm_HeightStepper_2D->setRange(0, 5000);
    // No items are given to this list or the next. Loading selects in them by index, and on an
    // empty list that leaves nothing selected.
    c.dm_format_ComboBox = make::combo(box, QStringLiteral("Format:"), "dm_format_ComboBox");
    c.dm_encoding_ComboBox = make::combo(box, QStringLiteral("Encoding:"), "dm_encoding_ComboBox");
    make::helpBeside(c.dm_format_ComboBox, "DM_format_Help_btn", QStringLiteral("Preferred format help"));
    make::helpBeside(c.dm_encoding_ComboBox, "DM_Encoding_Help_btn", QStringLiteral("Encoding mode help"));

    c.margin_box = make::box(form, QStringLiteral("Margins (mm)"), "margin_box", &box);
    // The object name is written Val_Mar_Label, unlike the member's lower case. Lookups by object
    // name are case-sensitive, so the two spellings are not interchangeable.
    c.val_mar_label = label("Val_Mar_Label", QStringLiteral("Value:"));
    c.val_mar_Stepper = decimalRow(box, c.val_mar_label, "val_mar_Text", "val_mar_Stepper", &c.val_mar_Text, 0.1, 100);
    // The captions of this row and the next three are not kept in the struct; they can be reached
    // by object name alone. All five margins share the step of 0.1 and the range 0 to 100.
    c.hdr_mar_Stepper = decimalRow(box, label("Hdr_Mar_Label", QStringLiteral("Header:")), "hdr_mar_Text",
                                   "hdr_mar_Stepper", &c.hdr_mar_Text, 0.1, 100);
    c.ftr_mar_Stepper = decimalRow(box, label("Ftr_Mar_Label", QStringLiteral("Footer:")), "ftr_mar_Text",
                                   "ftr_mar_Stepper", &c.ftr_mar_Text, 0.1, 100);
    c.TB_mar_Stepper = decimalRow(box, label("TB_Mar_Label", QStringLiteral("Top and bottom:")), "TB_mar_Text",
                                  "TB_mar_Stepper", &c.TB_mar_Text, 0.1, 100);
    c.LR_mar_Stepper = decimalRow(box, label("LR_Mar_Label", QStringLiteral("Left and right:")), "LR_mar_Text",
                                  "LR_mar_Stepper", &c.LR_mar_Text, 0.1, 100);
    // The box's title says these are margins; a field on its own, and a message about it, says
    // whose margin it is.
    for (const auto& [field, name] : {std::pair<QLineEdit*, const char*>{c.val_mar_Text, "Value margin"},
                                      {c.hdr_mar_Text, "Header margin"},
                                      {c.ftr_mar_Text, "Footer margin"},
                                      {c.TB_mar_Text, "Top and bottom margin"},
                                      {c.LR_mar_Text, "Left and right margin"}})
        field->setAccessibleName(QLatin1String(name));

    // Fonts and colours: a page that stays, so its controls can always be used.
    keptPage(c.sett_tab, c.font_tab_item, "font_tab_item", QStringLiteral("Fonts and Colours"), &form);
    c.val_font_label = label("val_font_label", QStringLiteral("Value font:"));
    form->addRow(c.val_font_label, make::fontRow("value_font_value", "val_font_btn", QStringLiteral("Value font"),
                                                 &c.value_font_value, &c.val_font_btn));
    // A caption passed as a widget gets no buddy from the form, so it is set here, and to the
    // field itself, not to the row around it.
    c.val_font_label->setBuddy(c.value_font_value);
    form->addRow(QStringLiteral("Header font:"), make::fontRow("header_font_value", "hdr_font_btn",
                                                               QStringLiteral("Header font"), &c.header_font_value,
                                                               &c.hdr_font_btn));
    form->addRow(QStringLiteral("Footer font:"), make::fontRow("footer_font_value", "ftr_font_btn",
                                                               QStringLiteral("Footer font"), &c.footer_font_value,
                                                               &c.ftr_font_btn));
    // The captions for the bars, the background and the value are kept in the struct so that their
    // text can be changed; those for the header and footer are not.
    c.bar_clr_label = label("bar_clr_label", QStringLiteral("Bars:"));
    c.barcode_clr = well(form, c.bar_clr_label, "barcode_clr");
    c.bar_bk_clr_label = label("bar_bk_clr_label", QStringLiteral("Background:"));
    c.bar_back_clr = well(form, c.bar_bk_clr_label, "bar_back_clr");
    c.val_clr_label = label("val_clr_label", QStringLiteral("Value:"));
    c.bar_val_clr = well(form, c.val_clr_label, "bar_val_clr");
    c.bar_hdr_clr = well(form, label("hdr_clr_label", QStringLiteral("Header:")), "bar_hdr_clr");
    c.bar_ftr_clr = well(form, label("ftr_clr_label", QStringLiteral("Footer:")), "bar_ftr_clr");

    // Resolution.
    keptPage(c.sett_tab, c.dpi_tab_item, "dpi_tab_item", QStringLiteral("Resolution"), &form);
    c.DPI_ComboBox = make::combo(form, QStringLiteral("DPI:"), "DPI_ComboBox", Barcode_Window_Resolution_Items());
    make::helpBeside(c.DPI_ComboBox, "DPI_Help_Label", QStringLiteral("Resolution help"));
    c.dpi_Stepper = make::fieldWithStepper(form, QStringLiteral("Custom:"), "dpi_Text", "dpi_Stepper", &c.dpi_Text);
    // The range is set before the starting value, so 600 is measured against 72 to 2400 and not
    // against whatever limits the stepper began with.
    c.dpi_Stepper->setRange(72, 2400);
    c.dpi_Stepper->setValue(600);
    c.dpi_Text->setAccessibleName(QStringLiteral("Custom resolution"));
    c.dpi_Stepper->setAccessibleName(QStringLiteral("Custom resolution, stepper"));

    // The QR logo: its page comes and goes with QR Code.
    keptPage(c.sett_tab, c.qr_logo_tab_item_sett, "qr_logo_tab_item_sett", QStringLiteral("QR Logo"), &form);
    c.Use_Logo_chk = named(new QCheckBox(QStringLiteral("Use a logo")), "Use_Logo_chk");
    // The box stands above the group, not inside it, so disabling or hiding the group leaves the
    // switch within reach.
    form->addRow(c.Use_Logo_chk);
    QFormLayout* logo = nullptr;
    c.Use_logo_box = make::box(form, QStringLiteral("Logo"), "Use_logo_box", &logo);
    c.Use_logo_path = make::textView(logo, QStringLiteral("Picture:"), "Use_logo_path");
    // The path is shown, not typed; loading and other code can still set it.
    c.Use_logo_path->setReadOnly(true);
    c.Use_Browse_Logo_Btn = make::button(logo, QStringLiteral("Choose Logo…"), "Use_Browse_Logo_Btn");
    c.Use_Logo_Image_View = named(new tw::ImageView, "Use_Logo_Image_View");
    c.Use_Logo_Image_View->setFixedSize(80, 80);
    // With a single argument the form gives the widget the whole row, across the caption and field
    // columns.
    logo->addRow(c.Use_Logo_Image_View);

    // The tabs take the spare height, and the symbology row above keeps its own.
    left->addWidget(c.sett_tab, 1);
    columns->addLayout(left);

    // The preview, its notice and the two buttons.
    auto* right = new QVBoxLayout;
    c.image_scroll = named(new QScrollArea, "image_scroll");
    c.barcodeImage = named(new tw::ImageView, "barcodeImage");
    // The scroll area takes ownership of the image view and will delete it, so the view must not
    // be added to another layout as well.
    c.image_scroll->setWidget(c.barcodeImage);
    // The view may grow to fill the visible area; scroll bars still appear when it needs more room
    // than that.
    c.image_scroll->setWidgetResizable(true);
    c.image_scroll->setMinimumSize(320, 240);
    c.image_scroll->setAccessibleName(QStringLiteral("Preview"));
    right->addWidget(c.image_scroll, 1);
    c.barcode_error_label = label("barcode_error_label", QStringLiteral("The value cannot be drawn in this symbology."));
    c.barcode_error_label->setStyleSheet(QStringLiteral("color: #b00020;"));
    // An explicit hide survives the showing of the dialog, so the notice stays out of sight until
    // code shows it. While hidden it takes no room in the column.
    c.barcode_error_label->hide();
    right->addWidget(c.barcode_error_label);
    auto* buttons = new QHBoxLayout;
    c.Cancel_Btn = named(new QPushButton(QStringLiteral("Cancel")), "Cancel_Btn");
    c.OK_Btn = named(new QPushButton(QStringLiteral("OK")), "OK_Btn");
    // Enter presses OK, unless the focus is on another button that Qt lets act as the default in a
    // dialog.
    c.OK_Btn->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(c.Cancel_Btn);
    buttons->addWidget(c.OK_Btn);
    right->addLayout(buttons);
    // Stretch 1 here and none on the left column sends extra width to the preview when the dialog
    // is widened.
    columns->addLayout(right, 1);

    // The layouts had no parent widget until now. Joining them to the dialog's own layout makes
    // the dialog the parent of the widgets in them, so it deletes them with itself and nothing has
    // to be freed through `c`.
    auto* root = new QVBoxLayout(&dialog);
    root->addLayout(columns);
}
