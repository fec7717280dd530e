// The start wizard's window, built in code: the size page, the look page and the template
// page share one place; the buttons run along the bottom. Every control is named by its field.
#include "platform/AccessibleControlNames.h"
#include "canvas/TypedNumber.h"
#include "canvas/Units.h"
#include "mainwindow/CardWizardHost.h"
#include "mainwindow/Card_Wizard.h"
#include "mainwindow/FixedLists.h"
#include "mainwindow/TemplateBrowser.h"
#include "mainwindow/WidgetMaker.h"
#include "mainwindow/formats/StockVendors.h"
#include "model/Globals.h"
#include "model/LayoutBounds.h"
#include "platform/ButtonState.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/ReturnKey.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include "mainwindow/TemplateBrowser.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The window has a fixed size, so its parts are placed by plain numbers that must agree. The
// choice box covers y 8 to 48, a page 56 to 436, and the button bar starts at 500 - 44 = 456;
// being 36 high, it ends 8 above the bottom edge.
constexpr int kWindowWidth = 660;
constexpr int kWindowHeight = 500;
constexpr int kPageX = 20;
// With 20 free on the left, 620 leaves the same 20 free on the right of a window 660 wide.
constexpr int kPageWidth = 620;
constexpr int kPageHeight = 380;
constexpr int kChoiceY = 8;
constexpr int kButtonsY = kWindowHeight - 44;

// The wizard's window: closing it (Escape or the title bar) is the Cancel button.
class WizardDialog : public QDialog {
  public:
    // The wizard passes a lambda that holds its own pointer. The dialog is owned by the wizard's
    // window_, so the callback stays usable for as long as the dialog exists.
    explicit WizardDialog(std::function<void()> onCancel) : onCancel_(std::move(onCancel)) {}
    // QDialog::reject is left out on purpose of the call: the dialog neither hides itself nor sets
    // a result here, so the closing is up to the callback. Qt leads both Escape and the title
    // bar's close to this method, and ignores the close if the window is still visible afterwards.
    void reject() override { onCancel_(); }

  private:
    std::function<void()> onCancel_;
};

using make::arrowsOnly;

// Hands back the same pointer with its own type, so a control is created, named and stored in its
// field in one expression. Nothing checks that the name equals the field's, so renaming a field
// means changing the string as well.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

QLineEdit* lengthField(const char* name, QWidget* parent) {
    return make::numberField(name, 110, parent);
}

// Makes the stepper that stands beside a length field, working in millimetres with steps of 1:
// from 50.25 one press up gives 51.25. Unlike pairedStepper it does not tie itself to a field;
// width and height are kept together by the handlers hooked up in connectActions.
QDoubleSpinBox* lengthStepper(const char* name, QWidget* parent) {
    auto* stepper = named(new QDoubleSpinBox(parent), name);
    stepper->setDecimals(2);
    // QDoubleSpinBox rounds its limits to the decimals in force, so these have to allow at least
    // one place: with none, the lower limit of 0.1 would become 0. The upper limit is the layout's
    // largest size, converted from points.
    stepper->setRange(0.1, Points_to_MM_Convert(float(kMaxLayoutPoints)));
    stepper->setSingleStep(1.0);
    stepper->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    arrowsOnly(stepper);
    return stepper;
}

// Builds a whole-number field with its stepper and appends both to row, field first. The stepper
// is returned and the field comes back through the pointer argument, so one call fills two members
// of the wizard. The limits are inclusive: the border width passes 1 to 50, the angle 0 to 360 and
// the transparency 0 to 100.
tw::Stepper* pairedStepper(const char* fieldName, const char* stepperName, int minimum, int maximum,
                           QLineEdit** field, QWidget* parent, QHBoxLayout* row) {
    *field = lengthField(fieldName, parent);
    (*field)->setMaximumWidth(60);
    auto* stepper = named(new tw::Stepper(parent), stepperName);
    stepper->setRange(minimum, maximum);
    arrowsOnly(stepper);
    // The range is set before the two are tied together, so the pair starts out with the caller's
    // limits and not with the spin box's defaults.
    stepper->pairWith(*field);
    row->addWidget(*field);
    row->addWidget(stepper);
    return stepper;
}

} // namespace

// Builds the whole window once, in an order that matters: the pages and buttons must exist before
// placeByEdition moves or hides them, and the actions are connected after that. Values set while
// building, such as the ticked fill box and the first vendor, therefore run none of the handlers
// connected here.
void Card_Wizard::awakeFromNib() {
    window_ = std::make_unique<WizardDialog>([this] { CancelClick(); });
    window_->setObjectName(QStringLiteral("Card_Wizard"));
    window_->setWindowTitle(QStringLiteral("New Label"));
    // Pages and buttons sit at absolute positions and would not follow a resize.
    window_->setFixedSize(kWindowWidth, kWindowHeight);

    radio_opt_box = named(new QGroupBox(window_.get()), "radio_opt_box");
    radio_opt_box->setGeometry(kPageX, kChoiceY, kPageWidth, 40);
    auto* choice = new QHBoxLayout(radio_opt_box);
    // Both radio buttons have the group box as parent, which makes Qt treat them as exclusive.
    // Neither is chosen here.
    blank_radio_btn = named(new QRadioButton(QStringLiteral("Blank Label"), radio_opt_box), "blank_radio_btn");
    template_radio_btn =
        named(new QRadioButton(QStringLiteral("Start from a Template"), radio_opt_box), "template_radio_btn");
    choice->addWidget(blank_radio_btn);
    choice->addWidget(template_radio_btn);
    choice->addStretch();

    buildSizePage();
    buildLookPage();
    buildTemplatePage();
    buildButtons();
    placeByEdition();
    connectActions();
    // Return in a field ends the edit there: no button of the wizard ("Size from Printer
    // Page...", whose size would replace the one typed) is pressed behind the user's back.
    tw::noDefaultButtons(*window_);
    // Comes last, when the window holds all the controls built above.
    Name_Window_Controls(window_.get());
}

// Fills a grid of four columns: captions, fields, steppers and a last one that takes the spare
// width. The page lies exactly where the look and template pages lie; which one is visible is not
// settled here.
void Card_Wizard::buildSizePage() {
    Size_Box = named(new QGroupBox(QStringLiteral("Label Size"), window_.get()), "Size_Box");
    Size_Box->setGeometry(kPageX, 56, kPageWidth, kPageHeight);
    auto* grid = new QGridLayout(Size_Box);
    // Takes up the extra width, so the number fields and their steppers stay close together.
    // Controls that should be wide span columns 1 to 3.
    grid->setColumnStretch(3, 1);

    Label_num_lbl = named(caption(QStringLiteral("Label Vendor:"), Size_Box), "Label_num_lbl");
    // placeByEdition may replace this short caption with a whole sentence, which has to wrap to
    // fit.
    Label_num_lbl->setWordWrap(true);
    Label_ComboBox = named(new QComboBox(Size_Box), "Label_ComboBox");
    Product_num_lbl = named(caption(QStringLiteral("Product Number:"), Size_Box), "Product_num_lbl");
    Product_num_ComboBox = named(new QComboBox(Size_Box), "Product_num_ComboBox");
    grid->addWidget(Label_num_lbl, 0, 0);
    grid->addWidget(Label_ComboBox, 0, 1, 1, 3);
    grid->addWidget(Product_num_lbl, 1, 0);
    grid->addWidget(Product_num_ComboBox, 1, 1, 1, 3);

    width_Text = lengthField("width_Text", Size_Box);
    width_Stepper = lengthStepper("width_Stepper", Size_Box);
    height_Text = lengthField("height_Text", Size_Box);
    height_Stepper = lengthStepper("height_Stepper", Size_Box);
    grid->addWidget(caption(QStringLiteral("Width (mm):"), Size_Box), 2, 0);
    grid->addWidget(width_Text, 2, 1);
    grid->addWidget(width_Stepper, 2, 2);
    grid->addWidget(caption(QStringLiteral("Height (mm):"), Size_Box), 3, 0);
    grid->addWidget(height_Text, 3, 1);
    grid->addWidget(height_Stepper, 3, 2);
    page_frm_printer_btn =
        named(new QPushButton(QStringLiteral("Size from Printer Page..."), Size_Box), "page_frm_printer_btn");
    grid->addWidget(page_frm_printer_btn, 4, 1, 1, 3, Qt::AlignLeft);

    // The rows are numbered in this order: 0 is the rectangle, 1 the rounded rectangle and 2 the
    // oval. connectActions goes through them by row number.
    matrix_card_shape = named(new tw::RadioMatrix({QStringLiteral("Rectangle"), QStringLiteral("Rounded Rectangle"),
                                                   QStringLiteral("Oval")},
                                                  Size_Box),
                              "matrix_card_shape");
    grid->addWidget(caption(QStringLiteral("Label Shape:"), Size_Box), 5, 0, Qt::AlignTop);
    grid->addWidget(matrix_card_shape, 5, 1, 1, 3);

    card_name = named(new QLineEdit(Size_Box), "card_name");
    grid->addWidget(caption(QStringLiteral("Label Name:"), Size_Box), 6, 0);
    grid->addWidget(card_name, 6, 1, 1, 3);
    // An empty row below the last control takes the spare height and keeps the others together at
    // the top.
    grid->setRowStretch(7, 1);

    // No handler is connected yet, so choosing the first vendor does not fill the product list;
    // Product_num_ComboBox is still empty when this method ends.
    Label_ComboBox->addItems(Label_Stock_Vendors());
    Label_ComboBox->setCurrentIndex(0);
}

// Stacks two pairs, each a check box above the group it governs: first the border, then the fill.
// The fill group's grid has one row for each kind of fill and a last one for the transparency,
// which stands apart from the four kinds.
void Card_Wizard::buildLookPage() {
    Color_Box = named(new QGroupBox(QStringLiteral("Label Look"), window_.get()), "Color_Box");
    Color_Box->setGeometry(kPageX, 56, kPageWidth, kPageHeight);
    auto* page = new QVBoxLayout(Color_Box);

    // The check boxes stay outside the groups they switch, so they can switch them back on.
    Card_border_chk = named(new QCheckBox(QStringLiteral("Border"), Color_Box), "Card_border_chk");
    page->addWidget(Card_border_chk);
    Card_Border_Box = named(new QGroupBox(Color_Box), "Card_Border_Box");
    auto* border = new QHBoxLayout(Card_Border_Box);
    Card_bordr_clr = named(new tw::ColorWell(Card_Border_Box), "Card_bordr_clr");
    border->addWidget(caption(QStringLiteral("Colour:"), Card_Border_Box));
    border->addWidget(Card_bordr_clr);
    border->addWidget(caption(QStringLiteral("Width:"), Card_Border_Box));
    Card_bor_Stepper = pairedStepper("Card_bor_Text", "Card_bor_Stepper", 1, 50, &Card_bor_Text, Card_Border_Box, border);
    border->addWidget(caption(QStringLiteral("Style:"), Card_Border_Box));
    Card_border_style = named(new QComboBox(Card_Border_Box), "Card_border_style");
    // The label panel's border styles, so the index the wizard leaves means the same there.
    Card_border_style->addItems({QStringLiteral("Solid"), QStringLiteral("Dashed"), QStringLiteral("Dotted")});
    border->addWidget(Card_border_style);
    border->addStretch();
    page->addWidget(Card_Border_Box);

    Card_fill_chk = named(new QCheckBox(QStringLiteral("Fill"), Color_Box), "Card_fill_chk");
    // The fill starts ticked and the border stays unticked, the check box's own default. Since
    // this runs before connectActions, Card_Fill_Chk_Box is not called for it.
    Card_fill_chk->setChecked(true);
    page->addWidget(Card_fill_chk);
    Card_Fill_Box = named(new QGroupBox(Color_Box), "Card_Fill_Box");
    auto* fill = new QGridLayout(Card_Fill_Box);
    fill->setColumnStretch(5, 1);
    Card_solid_fill_rd = named(new QRadioButton(QStringLiteral("Solid"), Card_Fill_Box), "Card_solid_fill_rd");
    Card_gradient_fill_rd = named(new QRadioButton(QStringLiteral("Gradient"), Card_Fill_Box), "Card_gradient_fill_rd");
    Card_Style_fill_rd = named(new QRadioButton(QStringLiteral("Hatch Style"), Card_Fill_Box), "Card_Style_fill_rd");
    Card_Image_fill_rd = named(new QRadioButton(QStringLiteral("Picture"), Card_Fill_Box), "Card_Image_fill_rd");
    // The group belongs to Card_Fill_Box and is deleted with it. It allows one kind of fill at a
    // time, but none is ticked here.
    fillKinds_ = new QButtonGroup(Card_Fill_Box);
    fillKinds_->setExclusive(true);
    for (QRadioButton* kind : {Card_solid_fill_rd, Card_gradient_fill_rd, Card_Style_fill_rd, Card_Image_fill_rd})
        fillKinds_->addButton(kind);

    Card_fill_clr = named(new tw::ColorWell(Card_Fill_Box), "Card_fill_clr");
    fill->addWidget(Card_solid_fill_rd, 0, 0);
    fill->addWidget(Card_fill_clr, 0, 1);

    Card_fill_Grd_1_clr = named(new tw::ColorWell(Card_Fill_Box), "Card_fill_Grd_1_clr");
    Card_fill_Grd_2_clr = named(new tw::ColorWell(Card_Fill_Box), "Card_fill_Grd_2_clr");
    // Made without a parent, since the fill grid takes ownership in addLayout below. The controls
    // can be added before that because they already have Card_Fill_Box as their parent.
    auto* angle = new QHBoxLayout;
    angle->addWidget(caption(QStringLiteral("Angle:"), Card_Fill_Box));
    Card_grad_Stepper = pairedStepper("Card_grad_Text", "Card_grad_Stepper", 0, 360, &Card_grad_Text, Card_Fill_Box, angle);
    fill->addWidget(Card_gradient_fill_rd, 1, 0);
    fill->addWidget(Card_fill_Grd_1_clr, 1, 1);
    fill->addWidget(Card_fill_Grd_2_clr, 1, 2);
    fill->addLayout(angle, 1, 3, 1, 2);

    Card_hatch_style = named(new QComboBox(Card_Fill_Box), "Card_hatch_style");
    Card_hatch_style->setMinimumWidth(120);
    // The choices come from a folder below Resource_Path, so the list may turn out empty.
    const QStringList hatches = hatchPictureNames(Resource_Path + QStringLiteral("/Fill_Style_Image"));
    Card_hatch_style->addItems(hatches);
    // With no names the index is set to -1, meaning no choice, so code that reads the combo has to
    // expect that.
    Card_hatch_style->setCurrentIndex(hatches.isEmpty() ? -1 : 0);
    Card_hatch_bk_clr = named(new tw::ColorWell(Card_Fill_Box), "Card_hatch_bk_clr");
    fill->addWidget(Card_Style_fill_rd, 2, 0);
    fill->addWidget(Card_hatch_style, 2, 1, 1, 2);
    fill->addWidget(caption(QStringLiteral("Background:"), Card_Fill_Box), 2, 3, Qt::AlignRight);
    fill->addWidget(Card_hatch_bk_clr, 2, 4);

    // This box sits inside the fill group, so disabling or hiding the fill group takes the
    // picture's controls with it.
    Card_image_box = named(new QGroupBox(Card_Fill_Box), "Card_image_box");
    auto* picture = new QHBoxLayout(Card_image_box);
    Card_Image_path = named(new QPlainTextEdit(Card_image_box), "Card_Image_path");
    // The path can be selected and copied but not typed; it changes through code alone.
    Card_Image_path->setReadOnly(true);
    Card_Image_path->setFixedHeight(40);
    Card_Image_Browse_btn = named(new QPushButton(QStringLiteral("Browse..."), Card_image_box), "Card_Image_Browse_btn");
    Card_Image_Library_btn = named(new QPushButton(QStringLiteral("Library..."), Card_image_box), "Card_Image_Library_btn");
    picture->addWidget(Card_Image_path, 1);
    picture->addWidget(Card_Image_Browse_btn);
    picture->addWidget(Card_Image_Library_btn);
    fill->addWidget(Card_Image_fill_rd, 3, 0, Qt::AlignTop);
    // Spans columns 1 to 5, so the path field, which has the stretch in its row, gets all the
    // width beside the radio button.
    fill->addWidget(Card_image_box, 3, 1, 1, 5);

    auto* alpha = new QHBoxLayout;
    Card_alpha_lbl = named(caption(QStringLiteral("Transparency (%):"), Card_Fill_Box), "Card_alpha_lbl");
    alpha->addWidget(Card_alpha_lbl);
    Card_alpha_Stepper =
        pairedStepper("Card_alpha_Text", "Card_alpha_Stepper", 0, 100, &Card_alpha_Text, Card_Fill_Box, alpha);
    alpha->addStretch();
    fill->addLayout(alpha, 4, 0, 1, 6);
    page->addWidget(Card_Fill_Box);

    fill_profile_btn = named(new QPushButton(QStringLiteral("Profile..."), Color_Box), "fill_profile_btn");
    fill_profile_btn->hide();
    page->addStretch();
}

// Puts the kinds of template and the delete button on the left and the browser on the right. The
// right side also holds a message and a button that take the browser's place; a layout gives
// hidden widgets no room, so the stretch goes to whichever is shown.
void Card_Wizard::buildTemplatePage() {
    template_box = named(new QGroupBox(QStringLiteral("Templates"), window_.get()), "template_box");
    template_box->setGeometry(kPageX, 56, kPageWidth, kPageHeight);
    auto* page = new QHBoxLayout(template_box);
    // Handled by row number like the shapes: 0 lists all kinds and 6 the user's own.
    temp_type_matrix = named(new tw::RadioMatrix({QStringLiteral("All"), QStringLiteral("Popular"),
                                                  QStringLiteral("Social"), QStringLiteral("Business"),
                                                  QStringLiteral("Payment"), QStringLiteral("Other"),
                                                  QStringLiteral("User Defined")},
                                                 template_box),
                             "temp_type_matrix");
    auto* left = new QVBoxLayout;
    left->addWidget(temp_type_matrix);
    Delete_UD_Temp_Btn = named(new QPushButton(QStringLiteral("Delete"), template_box), "Delete_UD_Temp_Btn");
    left->addWidget(Delete_UD_Temp_Btn);
    left->addStretch();
    page->addLayout(left);

    auto* right = new QVBoxLayout;
    idImagesclview = named(new QScrollArea(template_box), "idImagesclview");
    // Lets the scroll area size the browser to its viewport. Without it the browser would keep its
    // own size and not follow the space available.
    idImagesclview->setWidgetResizable(true);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // deletes it.
    imageBrowser = named(new TemplateBrowser, "imageBrowser");
    // A plain callback and not a signal, so there is one receiver: assigning it again elsewhere
    // would replace this one.
    imageBrowser->selectionDidChange = [this] { imageBrowserSelectionDidChange(); };
    idImagesclview->setWidget(imageBrowser);
    // No new control: the scroll area's own bar is given a name and kept in a field. The scroll
    // area still owns it, so it must not be deleted through this pointer.
    Image_Scroller = named(idImagesclview->verticalScrollBar(), "Image_Scroller");
    right->addWidget(idImagesclview, 1);
    no_ud_temp_message_lbl =
        named(caption(QStringLiteral("You have not saved any template yet."), template_box), "no_ud_temp_message_lbl");
    view_temp_btn = named(new QPushButton(QStringLiteral("View Templates"), template_box), "view_temp_btn");
    // In the browser's place when there is no user template: the message above its button,
    // both in the middle of the space.
    right->addWidget(no_ud_temp_message_lbl, 1, Qt::AlignHCenter | Qt::AlignBottom);
    right->addWidget(view_temp_btn, 1, Qt::AlignHCenter | Qt::AlignTop);
    sel_temp_path = named(new QLabel(template_box), "sel_temp_path");
    right->addWidget(sel_temp_path);
    page->addLayout(right, 1);
}

// Lays the buttons out on a bar of their own. The stretch after the first button sends the others
// to the right edge, and a hidden one leaves no gap.
void Card_Wizard::buildButtons() {
    auto* bar = new QWidget(window_.get());
    bar->setGeometry(kPageX, kButtonsY, kPageWidth, 36);
    auto* row = new QHBoxLayout(bar);
    // Without the layout's default margins the outer buttons line up with the edges of the pages,
    // and their full height fits in the 36 of the bar.
    row->setContentsMargins(0, 0, 0, 0);
    open_log_btn = named(new QPushButton(QStringLiteral("Open Existing Design..."), bar), "open_log_btn");
    Back_btn = named(new QPushButton(QStringLiteral("< Back"), bar), "Back_btn");
    Next_btn = named(new QPushButton(QStringLiteral("Next >"), bar), "Next_btn");
    Select_Template_OK_Btn = named(new QPushButton(QStringLiteral("Use Template"), bar), "Select_Template_OK_Btn");
    Cancel_btn = named(new QPushButton(QStringLiteral("Cancel"), bar), "Cancel_btn");
    row->addWidget(open_log_btn);
    row->addStretch();
    row->addWidget(Cancel_btn);
    row->addWidget(Back_btn);
    row->addWidget(Next_btn);
    row->addWidget(Select_Template_OK_Btn);
}

// Adapts the finished window to ONLY_QR_MODE. When it is set, the vendor and product lists give
// way to a note and the choice between blank and template is offered, with the pages left at y 56
// below it. Otherwise that choice and the template button are hidden and the pages move up.
void Card_Wizard::placeByEdition() {
    // Hidden in both cases, which is why it comes before the test.
    sel_temp_path->hide();
    if (ONLY_QR_MODE) {
        Label_ComboBox->hide();
        Product_num_ComboBox->hide();
        Product_num_lbl->hide();
        Label_num_lbl->setText(
            QStringLiteral("Note: You can also select label shape and size according to your requirement."));
        // The note takes the vendor's whole row.
        if (auto* grid = qobject_cast<QGridLayout*>(Size_Box->layout())) {
            // In column 0 alone the note would be squeezed to the width of the captions. It can
            // span all four columns because Label_ComboBox, which shares the row, has just been
            // hidden.
            grid->removeWidget(Label_num_lbl);
            grid->addWidget(Label_num_lbl, 0, 0, 1, 4);
        }
        radio_opt_box->show();
        Select_Template_OK_Btn->show();
        return;
    }
    radio_opt_box->hide();
    Select_Template_OK_Btn->hide();
    // Both pages at the size page's x, centred vertically above the buttons.
    const int y = (window_->height() - Size_Box->height() - 20) / 2;
    // With a window 500 high and a page of 380, y is (500 - 380 - 20) / 2 = 50, so a page ends at
    // 430, above the buttons at 456. All three pages need the same y, or the content would jump
    // when one replaces another.
    Size_Box->move(Size_Box->x(), y);
    Color_Box->move(Size_Box->x(), y);
    template_box->move(Size_Box->x(), y);
}

// Ties each control to its handler, with the wizard as context so that Qt drops the connections
// when it is destroyed. The handlers get no value passed, so they read the controls' state
// themselves. Buttons react to clicked, which setChecked does not emit, while the look and shape
// choices follow the state.
void Card_Wizard::connectActions() {
    QObject::connect(Next_btn, &QPushButton::clicked, this, [this] { OK_Click(); });
    QObject::connect(Back_btn, &QPushButton::clicked, this, [this] { Back_Click(); });
    QObject::connect(Cancel_btn, &QPushButton::clicked, this, [this] { CancelClick(); });
    QObject::connect(Select_Template_OK_Btn, &QPushButton::clicked, this, [this] { Select_Template_OK_Btn_Click(); });
    QObject::connect(open_log_btn, &QPushButton::clicked, this, [this] { Open_Log_btn_Click(); });
    tw::onStateChange(blank_radio_btn, this, [this] { blank_radio_btn_Click(); });
    tw::onStateChange(template_radio_btn, this, [this] { template_radio_btn_Click(); });
    for (int row = 0; row < temp_type_matrix->rowCount(); ++row)
        // A click lists the column again even when it is already chosen: an action, not a state.
        QObject::connect(temp_type_matrix->row(row), &QRadioButton::clicked, this, [this] { temp_type_matrix_CellClick(); });
    QObject::connect(view_temp_btn, &QPushButton::clicked, this, [this] { View_Def_Temp_Btn_Click(); });
    QObject::connect(Delete_UD_Temp_Btn, &QPushButton::clicked, this, [this] { Delete_UD_Temp_Btn_Click(); });
    for (int row = 0; row < matrix_card_shape->rowCount(); ++row)
        tw::onStateChange(matrix_card_shape->row(row), this, [this] { card_shape_CellClick(); });
    tw::onStateChange(Card_border_chk, this, [this] { Card_Border_ChkBox(); });
    // valueChanged is also emitted when code sets a new value, not just for the user's steps, and
    // stays silent if the value is the same. The length steppers below behave alike, so their
    // handlers must cope with being run by the program.
    QObject::connect(Card_bor_Stepper, &QSpinBox::valueChanged, this, [this] { Card_Border_Changed(); });
    tw::onStateChange(Card_fill_chk, this, [this] { Card_Fill_Chk_Box(); });
    tw::onStateChange(Card_solid_fill_rd, this, [this] { Card_Solid_RD_Sel(); });
    tw::onStateChange(Card_gradient_fill_rd, this, [this] { Card_Gradient_RD_Sel(); });
    tw::onStateChange(Card_Style_fill_rd, this, [this] { Card_Hatch_RD_Sel(); });
    tw::onStateChange(Card_Image_fill_rd, this, [this] { Card_Image_RD_Sel(); });
    QObject::connect(Card_grad_Stepper, &QSpinBox::valueChanged, this, [this] { Card_Gradient_Changed(); });
    QObject::connect(Card_alpha_Stepper, &QSpinBox::valueChanged, this, [this] { Card_Alpha_Changed(); });
    QObject::connect(Card_Image_Browse_btn, &QPushButton::clicked, this, [this] { Card_Image_Browse_Btn(); });
    QObject::connect(Card_Image_Library_btn, &QPushButton::clicked, this, [this] { Card_Image_Library_Btn(); });
    QObject::connect(width_Stepper, &QDoubleSpinBox::valueChanged, this, [this] { Card_Width_Changed(); });
    QObject::connect(height_Stepper, &QDoubleSpinBox::valueChanged, this, [this] { Card_Height_Changed(); });
    QObject::connect(page_frm_printer_btn, &QPushButton::clicked, this, [this] { Page_From_Printer_Click(); });
    // Both combos share one handler, and the captured pointer tells it which one changed. The
    // signal also fires when code clears or refills a list, with the index going to -1 once it is
    // empty.
    for (QComboBox* box : {Label_ComboBox, Product_num_ComboBox})
        QObject::connect(box, &QComboBox::currentIndexChanged, this, [this, box] { comboBoxSelectionDidChange(box); });
    for (QLineEdit* field : {width_Text, height_Text}) {
        // textEdited is emitted for typing but not for setText, so a number written into the field
        // by code does not come back as if typed.
        QObject::connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
        // Fires on Return and when the field loses focus, which is when a typed length counts as
        // finished.
        QObject::connect(field, &QLineEdit::editingFinished, this, [this, field] { controlTextDidEndEditing(field); });
    }
    // The border, the gradient angle and the transparency are read from their steppers, so a
    // typed number reaches its stepper as typed or is refused with the stepper's range: the
    // transparency field's range is in percent, so 1 is 1 %.
    for (const LookNumber& look : lookNumbers())
        QObject::connect(look.field, &QLineEdit::editingFinished, this, [this, look] { takeLookNumber(look); });
}

// A separate top-level window without a frame or a parent, so no other widget deletes it; window_
// does.
PleaseWait_Modeless::PleaseWait_Modeless() : window_(std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint)) {
    window_->setObjectName(QStringLiteral("PleaseWait_Modeless"));
    // Set before the window is first shown. On Windows, Qt needs the frameless flag above for a
    // translucent background to work.
    window_->setAttribute(Qt::WA_TranslucentBackground);
}

// Defined here and not in the class, because a unique_ptr can delete its widget only where QWidget
// is a complete type.
PleaseWait_Modeless::~PleaseWait_Modeless() = default;
