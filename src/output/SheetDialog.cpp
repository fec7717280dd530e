// The shared pieces of the print and PDF export windows: their controls and wiring.
#include "output/SheetDialog.h"

#include "canvas/TypedNumber.h"
#include "model/Globals.h"
#include "output/PageSetup.h"
#include "output/PrintInfo.h"
#include "output/Sample_Preview.h"
#include "progress/ProgressCounters.h"
#include "progress/ProgressOwner.h"
#include "platform/ControlStandIns.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The shared page setup's paper in points, while there is one.
std::optional<QSizeF> printInfoPaper() {
    const std::optional<QPageLayout> info = printInfo();
    if (!info)
        return std::nullopt;
    const PageSetup paper = Page_Setup_From_Layout(*info);
    return QSizeF(paper.paperWidth, paper.paperHeight);
}

} // namespace

// Builds no controls: the pointers in the header stay null until the derived window calls the add
// functions in its own order and then connectSheetControls.
SheetDialog::SheetDialog(QWidget* parent, SheetWindow kind, const QString& objectName, const QString& title)
    : QDialog(parent), kind_(kind) {
    setObjectName(objectName);
    setWindowTitle(title);
    setAccessibleName(title);
    // Blocks input to the parent window while this one is open, but not to unrelated windows of
    // the program.
    setWindowModality(Qt::WindowModal);
    progress_ = std::make_unique<ProgressOwner>(this, sharedProgressCounters(), progressTextOfBegun);
    // jobRunning() reads this flag. Being shared, it stays valid after the window is gone for
    // whoever holds a copy of the pointer.
    running_ = std::make_shared<bool>(false);
}

// Defined here and not in the header because the unique_ptr needs the complete ProgressOwner type
// to delete it, and the header only declares that class.
SheetDialog::~SheetDialog() = default;

// Makes one row of a field and its arrows. The stepper is the return value and the field comes
// back through `field`, so a caller stores both members in one call. The row sits in a holder
// widget, which makes the holder, not the field, what the form knows as the row's field.
QDoubleSpinBox* SheetDialog::decimalPair(QFormLayout* form, const QString& caption, const char* fieldName,
                                         const char* stepperName, QLineEdit** field) {
    QHBoxLayout* row = nullptr;
    QWidget* holder = make::fixedRow(&row);
    *field = make::numberField(fieldName);
    auto* stepper = named(new QDoubleSpinBox, stepperName);
    stepper->setRange(sheetcontrols::sheetLengthRange().low, sheetcontrols::sheetLengthRange().high);
    // Decides how finely a typed length is kept, since syncDecimal shows the field what the
    // stepper holds after rounding.
    stepper->setDecimals(2);
    stepper->setSingleStep(1);
    make::arrowsOnly(stepper);
    stepper->setAccessibleName(caption + QStringLiteral(" stepper"));
    row->addWidget(*field);
    row->addWidget(stepper);
    row->addStretch();
    form->addRow(caption, holder);
    return stepper;
}

tw::Stepper* SheetDialog::wholePair(QFormLayout* form, const QString& caption, const char* fieldName,
                                    const char* stepperName, QLineEdit** field, int maximum) {
    tw::Stepper* stepper = make::fieldWithStepper(form, caption, fieldName, stepperName, field);
    // The range starts at 1, so the arrows cannot bring a count of rows, columns or records down
    // to 0.
    stepper->setRange(1, maximum);
    stepper->setAccessibleName(caption + QStringLiteral(" stepper"));
    return stepper;
}

QLabel* SheetDialog::valueLabel(QFormLayout* form, const QString& caption, const char* name) {
    auto* label = named(new QLabel, name);
    form->addRow(caption, label);
    return label;
}

void SheetDialog::addMarginRows(QFormLayout* form) {
    QHBoxLayout* margins = nullptr;
    QWidget* marginRow = make::fixedRow(&margins);
    // Pairs the address of each member with its object name, so the loop fills the members
    // themselves, in the order the caption gives.
    for (auto [label, name] : {std::pair{&l_mar_id, "l_mar_id"}, std::pair{&r_mar_id, "r_mar_id"},
                               std::pair{&t_mar_id, "t_mar_id"}, std::pair{&b_mar_id, "b_mar_id"}}) {
        *label = named(new QLabel(QStringLiteral("0")), name);
        // Room for a margin as the page setup writes it, so the settings column, sized when built,
        // keeps the row's caption whole.
        (*label)->setMinimumWidth((*label)->fontMetrics().horizontalAdvance(QStringLiteral("000.00")));
        margins->addWidget(*label);
    }
    margins->addStretch();
    form->addRow(QStringLiteral("Margins (L, R, T, B mm):"), marginRow);
    page_setup_btn = make::button(form, QString(), "page_setup_btn");
    page_setup_btn->setText(QStringLiteral("Page Setup…"));
    page_setup_btn->setAccessibleName(QStringLiteral("Page Setup…"));
}

// The box is already in `settings` when its column is returned; the caller only adds to the
// column.
QVBoxLayout* SheetDialog::addAlignmentArea(QVBoxLayout* settings) {
    card_align_box = named(new QGroupBox, "card_align_box");
    auto* column = new QVBoxLayout(card_align_box);
    column->setContentsMargins(0, 0, 0, 0);
    settings->addWidget(card_align_box);
    return column;
}

// Each call sets two members, the stepper by assignment and the field through the pointer
// argument. The counts take wholePair's default maximum of 999.
void SheetDialog::addSheetRows(QFormLayout* form) {
    width_Stepper =
        decimalPair(form, QStringLiteral("Label width (mm):"), "width_Text", "width_Stepper", &width_Text);
    height_Stepper = decimalPair(form, QStringLiteral("Label height (mm):"), "height_Text", "height_Stepper",
                                 &height_Text);
    Row_Stepper = wholePair(form, QStringLiteral("Rows:"), "Row_Text", "Row_Stepper", &Row_Text);
    Col_Stepper = wholePair(form, QStringLiteral("Columns:"), "Col_Text", "Col_Stepper", &Col_Text);
    horz_mar_Stepper = decimalPair(form, QStringLiteral("Horizontal gap (mm):"), "horz_mar_Text",
                                   "horz_mar_Stepper", &horz_mar_Text);
    vert_mar_Stepper = decimalPair(form, QStringLiteral("Vertical gap (mm):"), "vert_mar_Text",
                                   "vert_mar_Stepper", &vert_mar_Text);
}

void SheetDialog::addAlignmentButtons(QVBoxLayout* column) {
    // Where the block of labels sits on the sheet.
    align_Gp_Bx = named(new QGroupBox(QStringLiteral("Alignment")), "align_Gp_Bx");
    auto* grid = new QGridLayout(align_Gp_Bx);
    static const std::array<const char*, 9> kButtons = {"top_left_btn", "top_center_btn", "top_rite_btn",
                                                        "mid_left_btn", "mid_center_btn", "mid_rite_btn",
                                                        "bot_left_btn", "bot_center_btn", "bot_rite_btn"};
    static const std::array<const char*, 9> kCaptions = {"Top left",    "Top centre",    "Top right",
                                                         "Middle left", "Middle centre", "Middle right",
                                                         "Bottom left", "Bottom centre", "Bottom right"};
    // The index runs row by row, as the names do: 5 is row 1, column 2, "mid_rite_btn". The same
    // index picks the icon's block. The icons start unchosen, and showAlignment sets them for the
    // alignment in use.
    for (int i = 0; i < 9; ++i) {
        auto* b = named(new QPushButton, kButtons[size_t(i)]);
        b->setAccessibleName(QLatin1String(kCaptions[size_t(i)]));
        b->setToolTip(QLatin1String(kCaptions[size_t(i)]));
        b->setIcon(Alignment_Button_Icon(i, false));
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(32, 32);
        grid->addWidget(b, i / 3, i % 3);
        alignButtons[size_t(i)] = b;
    }
    column->addWidget(align_Gp_Bx);
}

// The boxes have no parent yet. Each gets one when the window puts it in a layout, and from then
// on Qt deletes it with that parent.
void SheetDialog::makeOptionBoxes() {
    Auto_Center_chk_bx = named(new QCheckBox(QStringLiteral("Centre on the page")), "Auto_Center_chk_bx");
    Show_Margins = named(new QCheckBox(QStringLiteral("Show margins")), "Show_Margins");
    skip_inavlid_chk = named(new QCheckBox(QStringLiteral("Skip invalid barcodes")), "skip_inavlid_chk");
}

void SheetDialog::addSymbologyRow(QVBoxLayout* settings) {
    auto* symbology = new QFormLayout;
    barcode_font_name = named(new QLineEdit, "barcode_font_name");
    barcode_font_name_label = named(new QLabel(QStringLiteral("Symbology:")), "barcode_font_name_label");
    symbology->addRow(barcode_font_name_label, barcode_font_name);
    settings->addLayout(symbology);
}

void SheetDialog::addRangeBox(QVBoxLayout* settings, const QString& caption) {
    QFormLayout* form = nullptr;
    export_range_box = make::box(this, caption, "export_range_box", &form);
    print_with_batch_chk = make::check(form, QString(), "print_with_batch_chk");
    print_with_batch_chk->setText(QStringLiteral("One label per record"));
    print_qty_chk = make::check(form, QString(), "print_qty_chk");
    print_qty_chk->setText(QStringLiteral("Use print quantities"));
    QHBoxLayout* radios = nullptr;
    QWidget* radioRow = make::fixedRow(&radios);
    // Qt makes radio buttons with the same parent exclusive, so both go into one row and choosing
    // one clears the other without a button group.
    All_print_rd = named(new QRadioButton(QStringLiteral("All records")), "All_print_rd");
    Sel_print_rd = named(new QRadioButton(QStringLiteral("Records from … to")), "Sel_print_rd");
    radios->addWidget(All_print_rd);
    radios->addWidget(Sel_print_rd);
    radios->addStretch();
    form->addRow(radioRow);
    Total_Stepper =
        wholePair(form, QStringLiteral("Total:"), "Total_Text", "Total_Stepper", &Total_Text, 999999);
    // The form's row holds the field's parent widget, not the field, so the caption has to be
    // looked up by that parent. The labels are kept so that the captions can be reached along with
    // their fields.
    tot_label = qobject_cast<QLabel*>(form->labelForField(Total_Text->parentWidget()));
    from_Stepper = wholePair(form, QStringLiteral("From:"), "from_Text", "from_Stepper", &from_Text, 999999);
    from_label = qobject_cast<QLabel*>(form->labelForField(from_Text->parentWidget()));
    To_Stepper = wholePair(form, QStringLiteral("To:"), "To_Text", "To_Stepper", &To_Text, 999999);
    to_label = qobject_cast<QLabel*>(form->labelForField(To_Text->parentWidget()));
    settings->addWidget(export_range_box);
}

// Call this once the column holds all its rows: the width is measured here a single time, and a
// row added later could not widen the column past it. The buttons go below the scrolling part, in
// the same holder.
void SheetDialog::addSettingsColumn(QHBoxLayout* outer, QWidget* column, QLayout* buttons) {
    // As wide as everything in it asks, the label stock's rows included: only its height scrolls.
    column->setMaximumWidth(column->sizeHint().width());
    auto* holder = new QVBoxLayout;
    holder->addWidget(make::scrolling(column), 1);
    holder->addLayout(buttons);
    outer->addLayout(holder);
}

void SheetDialog::addSheetColumn(QHBoxLayout* outer) {
    // The sheet: drawn by the preview at one unit per point, shown scaled by its snapshot.
    auto* sheetColumn = new QVBoxLayout;
    outer->addLayout(sheetColumn, 1);
    // The preview gets its parent from the scroll area, which is hidden below. What the user sees
    // is test_image_view, so a change to the sheet shows only once a new snapshot is handed over.
    PrintView = new Sample_Preview;
    Print_sclview = named(new QScrollArea, "Print_sclview");
    Print_sclview->setWidget(PrintView);
    Print_sclview->hide();
    // The member is a plain QLabel pointer, but the object is a SnapshotView; setSnapshot can be
    // reached only through a cast back to that type.
    test_image_view = named(new SnapshotView, "test_image_view");
    test_image_view->setAccessibleName(QStringLiteral("Sheet"));
    test_image_view->setMinimumSize(320, 440);
    // The snapshot is scaled to the view, never the view to the snapshot.
    test_image_view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    test_image_view->setAlignment(Qt::AlignCenter);
    // Lets the sheet take the focus by Tab as well as by a click, which a label does not do by
    // default.
    test_image_view->setFocusPolicy(Qt::StrongFocus);
    sheetColumn->addWidget(test_image_view, 1);
    sheetColumn->addWidget(Print_sclview);
    // Called at every draw, so the preview follows the window's layout without being told of each
    // change. It captures `this`, which is sound as the preview is a descendant of this window
    // once the columns are laid out.
    PrintView->source = [this] {
        SamplePreviewState state;
        state.layout = layout;
        if (const auto info = printInfoPaper())
            state.printInfoPaper = *info;
        state.mode = Barcode_Setting_Or_Designing_Mode.load();
        state.Card_Shape = Card_Shape.load();
        state.hasLabelImage = Barcode_Image.isValid();
        // Comes last, so the derived window can add its own values or replace the shared ones set
        // above.
        addPreviewState(state);
        return state;
    };
}

// Sends both ways of changing a number to one handler, which learns from its argument which side
// moved: the stepper for a step, the field for a finished edit. Only the field's answer is used,
// since a value from the arrows is within their range already. `inUse` tells whether the field
// still shows the arrows' number, compared as a whole number or a decimal by the stepper's type.
void SheetDialog::connectPair(QLineEdit* field, QAbstractSpinBox* stepper,
                              const std::function<bool(QObject*)>& handler) {
    std::function<bool()> inUse;
    if (auto* whole = qobject_cast<QSpinBox*>(stepper)) {
        connect(whole, &QSpinBox::valueChanged, this, [whole, handler] { handler(whole); });
        inUse = [field, whole] { return Shows_Whole_Number(field, whole->value()); };
    } else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(stepper)) {
        connect(decimal, &QDoubleSpinBox::valueChanged, this, [decimal, handler] { handler(decimal); });
        inUse = [field, decimal] { return Shows_Number(field, decimal->value()); };
    }
    Take_When_Edit_Ends(
        field, [field, handler] { return handler(field); }, inUse);
}

// Needs the controls to exist, so call it after makeOptionBoxes, addMarginRows, addSheetRows,
// addAlignmentButtons and addRangeBox. Call it once, or each change would run its handler twice.
void SheetDialog::connectSheetControls() {
    onState(Auto_Center_chk_bx, [this] { Auto_Center_Checked(); });
    onState(skip_inavlid_chk, [this] { Skip_Inavlid_Checked(); });
    onState(Show_Margins, [this] { Show_Margin_Checked(); });
    onState(print_qty_chk, [this] { Print_Qty_Checked(); });
    onState(print_with_batch_chk, [this] { Print_With_Batch_Changed(); });
    onState(All_print_rd, [this] { All_print_RD_Clicked(); });
    onState(Sel_print_rd, [this] { Sel_Print_RD_Clicked(); });
    connect(page_setup_btn, &QPushButton::clicked, this, &SheetDialog::Run_Page_Setup);
    // Alignment values count from 1 while the array counts from 0: the bottom right button, index
    // 8, sends 9.
    for (int i = 0; i < 9; ++i)
        connect(alignButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { alignmentClicked(i + 1); });
    connectPair(Row_Text, Row_Stepper, [this](QObject* sender) { return Row_Changed(sender); });
    connectPair(Col_Text, Col_Stepper, [this](QObject* sender) { return Col_Changed(sender); });
    connectPair(horz_mar_Text, horz_mar_Stepper,
                [this](QObject* sender) { return Horz_Margin_Changed(sender); });
    connectPair(vert_mar_Text, vert_mar_Stepper,
                [this](QObject* sender) { return Vert_Margin_Changed(sender); });
    connectPair(width_Text, width_Stepper, [this](QObject* sender) { return Width_Changed(sender); });
    connectPair(height_Text, height_Stepper, [this](QObject* sender) { return Height_Changed(sender); });
    // Total, From and To: the field and its arrows follow each other; a typed number is checked
    // once the edit ends, so no keystroke rewrites what the user is still typing.
    for (auto pair : {std::pair{Total_Text, Total_Stepper}, std::pair{from_Text, from_Stepper},
                      std::pair{To_Text, To_Stepper}}) {
        // Copied out of the pair because the lambdas keep the two pointers after the loop's
        // variable is gone.
        QLineEdit* field = pair.first;
        tw::Stepper* stepper = pair.second;
        Take_When_Edit_Ends(
            field, [this, field] { return controlTextDidEndEditing(field); },
            [field, stepper] { return Shows_Whole_Number(field, stepper->value()); });
        // A step only copies the number into its field here, whereas a typed number goes through
        // controlTextDidEndEditing, which checks it against the range in use.
        connect(stepper, &QSpinBox::valueChanged, this,
                [field, stepper] { sheetcontrols::syncWhole(stepper, field, stepper); });
    }
}
