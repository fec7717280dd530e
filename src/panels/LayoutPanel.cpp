/*
 * Builds the controls of the alignment page and turns clicks, typed numbers and arrow steps into
 * operations on the canvas selection. Buttons lead to run, while the position and size rows go
 * through runField first, which reads the text, checks its range and brings the stepper into line.
 * In the other direction Set_Control_Pos_And_Size loads an object's bounds into the rows with
 * signals blocked, so that showing a selection is not taken for an edit. Each row holds its number
 * twice: the text field is what gets read, and the stepper supplies the value to fall back on when
 * typed text is refused.
 */
#include "panels/LayoutPanel.h"

#include "canvas/LayoutRange.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/TypedNumber.h"
#include "canvas/Units.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/LayoutBounds.h"
#include "model/SKTGraphic.h"
#include "panels/ChangeRoad.h"
#include "panels/PanelHost.h"
#include "panels/PanelRows.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The object name is what findChild looks for, and the spoken text serves as tooltip too, because
// the short title says little by itself: "Left" is spoken as "Align left edges". The button has no
// parent until a layout takes it.
QPushButton* commandButton(const QString& title, const char* name, const QString& theme, const QString& spoken) {
    auto* button = new QPushButton(QIcon::fromTheme(theme), title);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(spoken);
    panels::nameFor(button, spoken);
    return button;
}

// The number typed, read as every number field reads it, or else in the desktop's own way: the
// layout fields take a decimal comma where the desktop writes one ("12,5" on a German desktop).
std::optional<double> fieldNumber(const QLineEdit* field) {
    // A missing field counts as no number, just like text that cannot be read, so callers have a
    // single empty case to handle.
    if (!field)
        return std::nullopt;
    return Number_From_Desktop_Text(field->text());
}

// Sets both halves of a row without running a handler: an unblocked setValue would emit
// valueChanged, which connectControls treats as an edit with its own undo snapshot.
void show(QLineEdit* field, QDoubleSpinBox* stepper, double value) {
    const QSignalBlocker quietField(field);
    const QSignalBlocker quietStepper(stepper);
    // Rounds to two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
    field->setText(panels::numberText(std::round(value * 100.0) / 100.0));
    stepper->setValue(value);
}

} // namespace

// The page is the QObject parent, so Qt deletes the panel together with it. The host is kept by
// reference and has to outlive the panel.
LayoutPanel::LayoutPanel(PanelHost& host, QWidget* page) : QObject(page), host_(host) {
    QFormLayout* form = panels::pageColumn(page);

    align_box = new QGroupBox(QStringLiteral("Align"));
    align_box->setObjectName(QStringLiteral("align_box"));
    auto* grid = new QGridLayout(align_box);
    align_left_btn = commandButton(QStringLiteral("Left"), "align_left_btn", QStringLiteral("align-horizontal-left"),
                                   QStringLiteral("Align left edges"));
    align_right_btn = commandButton(QStringLiteral("Right"), "align_right_btn",
                                    QStringLiteral("align-horizontal-right"), QStringLiteral("Align right edges"));
    align_top_btn = commandButton(QStringLiteral("Top"), "align_top_btn", QStringLiteral("align-vertical-top"),
                                  QStringLiteral("Align top edges"));
    align_bottom_btn = commandButton(QStringLiteral("Bottom"), "align_bottom_btn",
                                     QStringLiteral("align-vertical-bottom"), QStringLiteral("Align bottom edges"));
    align_center_btn = commandButton(QStringLiteral("Centre"), "align_center_btn", QStringLiteral("align-horizontal-center"),
                                     QStringLiteral("Centre on the label"));
    align_horzontal_btn = commandButton(QStringLiteral("Across"), "align_horzontal_btn",
                                        QStringLiteral("align-horizontal-center"),
                                        QStringLiteral("Centre across the label"));
    align_vertical_btn = commandButton(QStringLiteral("Down"), "align_vertical_btn",
                                       QStringLiteral("align-vertical-center"), QStringLiteral("Centre down the label"));
    const QList<QPushButton*> aligns = {align_left_btn,   align_right_btn,     align_top_btn,     align_bottom_btn,
                                        align_center_btn, align_horzontal_btn, align_vertical_btn};
    // Four buttons to a row: index 3 lands in row 0, column 3, and index 5 in row 1, column 1.
    for (int i = 0; i < aligns.size(); ++i)
        grid->addWidget(aligns[i], i / 4, i % 4);
    form->addRow(align_box);

    Ctrl_Size_Opt_box = new QGroupBox(QStringLiteral("Size"));
    Ctrl_Size_Opt_box->setObjectName(QStringLiteral("Ctrl_Size_Opt_box"));
    auto* sizes = new QGridLayout(Ctrl_Size_Opt_box);
    fit_to_label_btn = commandButton(QStringLiteral("Fit to Label"), "fit_to_label_btn", QStringLiteral("zoom-fit-best"),
                                     QStringLiteral("Fit to the label"));
    Make_natural_size_btn = commandButton(QStringLiteral("Natural Size"), "Make_natural_size_btn",
                                          QStringLiteral("zoom-original"), QStringLiteral("Natural size"));
    Align_with_grid_btn = commandButton(QStringLiteral("Snap to Grid"), "Align_with_grid_btn",
                                        QStringLiteral("view-grid"), QStringLiteral("Align to the grid"));
    // Starts disabled; the grid switches it through the callback set in connectControls.
    Align_with_grid_btn->setEnabled(false);
    sizes->addWidget(fit_to_label_btn, 0, 0);
    sizes->addWidget(Make_natural_size_btn, 0, 1);
    sizes->addWidget(Align_with_grid_btn, 0, 2);
    form->addRow(Ctrl_Size_Opt_box);

    QFormLayout* position = nullptr;
    ctrl_position_box = make::box(form, QStringLiteral("Position"), "ctrl_position_box", &position);
    // One call sets both members: the stepper is returned and the text field comes back through
    // the pointer argument. Positions may be negative, equally far on both sides of zero.
    frame_main_pic_X_pos_val = panels::decimalRow(position, QStringLiteral("X:"), "frame_main_pic_X_pos",
                                                  "frame_main_pic_X_pos_val", &frame_main_pic_X_pos, -kMaxLayoutPoints,
                                                  kMaxLayoutPoints, 2);
    frame_main_pic_Y_pos_val = panels::decimalRow(position, QStringLiteral("Y:"), "frame_main_pic_Y_pos",
                                                  "frame_main_pic_Y_pos_val", &frame_main_pic_Y_pos, -kMaxLayoutPoints,
                                                  kMaxLayoutPoints, 2);
    QFormLayout* size = nullptr;
    ctrl_width_height_box = make::box(form, QStringLiteral("Size"), "ctrl_width_height_box", &size);
    // Sizes start at 0. The upper bound given here is only a first one, since
    // Set_Control_Pos_And_Size sets it again at each fill.
    frame_main_pic_width_val = panels::decimalRow(size, QStringLiteral("Width:"), "frame_main_pic_width",
                                                  "frame_main_pic_width_val", &frame_main_pic_width, 0,
                                                  Layout_Size_Range().high, 2);
    frame_main_pic_height_val = panels::decimalRow(size, QStringLiteral("Height:"), "frame_main_pic_height",
                                                   "frame_main_pic_height_val", &frame_main_pic_height, 0,
                                                   Layout_Size_Range().high, 2);

    // The window's unit captions go beside their fields.
    for (auto [unitName, field] : {std::pair{"ctrl_x_pos_unit_lbl", frame_main_pic_X_pos},
                                   std::pair{"ctrl_y_pos_unit_lbl", frame_main_pic_Y_pos},
                                   std::pair{"ctrl_width_unit_lbl", frame_main_pic_width},
                                   std::pair{"ctrl_height_unit_lbl", frame_main_pic_height}})
        if (auto* unit = page->findChild<QLabel*>(QLatin1String(unitName)))
            if (auto* row = qobject_cast<QHBoxLayout*>(field->parentWidget()->layout()))
                row->insertWidget(2, unit);

    // Checked (1) leaves the object out of printing and export.
    print_object_chk = make::check(form, QStringLiteral("Do not print or export this object"), "print_object_chk");
    panels::nameUnnamedControls(page);
    // Connected last, so that the ranges and start values set above cannot run a handler on a
    // half-built panel.
    connectControls();
}

void LayoutPanel::connectControls() {
    // The inner lambda drops the checked flag that clicked carries, since the handlers take no
    // argument. Passing this as the context ends the connection when the panel is destroyed.
    const auto on = [this](QPushButton* button, void (LayoutPanel::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(align_center_btn, &LayoutPanel::Align_Center_Clicked);
    on(align_left_btn, &LayoutPanel::Align_Left_Clicked);
    on(align_right_btn, &LayoutPanel::Align_Right_Clicked);
    on(align_top_btn, &LayoutPanel::Align_Top_Clicked);
    on(align_bottom_btn, &LayoutPanel::Align_Bottom_Clicked);
    on(align_horzontal_btn, &LayoutPanel::Align_Horz_Clicked);
    on(align_vertical_btn, &LayoutPanel::Align_Vert_Clicked);
    on(fit_to_label_btn, &LayoutPanel::Make_Fit_To_Label_Clicked);
    on(Make_natural_size_btn, &LayoutPanel::Make_Natural_Clicked);
    on(Align_with_grid_btn, &LayoutPanel::Align_To_Grid_Clicked);
    // The two same-size buttons are not built here but looked up by name in the surrounding
    // window. Where one is absent, its command is simply not connected.
    if (QWidget* window = host_.panelWindow()) {
        if (auto* width = window->findChild<QPushButton*>(QStringLiteral("Make_same_width_btn")))
            on(width, &LayoutPanel::Make_Same_Width_Clicked);
        if (auto* height = window->findChild<QPushButton*>(QStringLiteral("Make_same_height_btn")))
            on(height, &LayoutPanel::Make_Same_Height_Clicked);
    }
    // The callback is handed to the grid and could be called after the button is gone. QPointer
    // turns null when the button is deleted, where a plain pointer would dangle.
    if (SKTGrid* grid = host_.grid())
        grid->setAlignWithGridButtonEnabler([button = QPointer<QPushButton>(Align_with_grid_btn)](bool shown) {
            if (button)
                button->setEnabled(shown);
        });
    // Ties both halves of a row to one handler. editingFinished comes on Return or loss of focus
    // and not at each keystroke, so the "1" of a half-typed "120" is not applied.
    const auto field = [this](QLineEdit* text, QDoubleSpinBox* stepper, void (LayoutPanel::*handler)()) {
        connect(text, &QLineEdit::editingFinished, this, [this, handler] { (this->*handler)(); });
        // A step of the arrows shows in the field, then acts as a typed value.
        connect(stepper, &QDoubleSpinBox::valueChanged, this, [this, text, handler](double value) {
            // The text has to be set before the handler runs, because runField reads the field and
            // not the stepper; the other way round, a step would apply the previous number.
            // setText does not emit editingFinished, so a step runs the handler once.
            text->setText(panels::numberText(std::round(value * 100.0) / 100.0));
            (this->*handler)();
        });
    };
    field(frame_main_pic_X_pos, frame_main_pic_X_pos_val, &LayoutPanel::Frame_main_Pic_X_Pos_Changed);
    field(frame_main_pic_Y_pos, frame_main_pic_Y_pos_val, &LayoutPanel::Frame_main_Pic_Y_Pos_Changed);
    field(frame_main_pic_width, frame_main_pic_width_val, &LayoutPanel::Frame_main_Pic_Wdith_Changed);
    field(frame_main_pic_height, frame_main_pic_height_val, &LayoutPanel::Frame_main_Pic_Height_Changed);
    // The state is turned into 1 or 0 here, the same coding that the line panel writes into
    // print_object.
    panels::onState(print_object_chk, [this] {
        panels::Print_object_chk_changed(host_, print_object_chk->checkState() == Qt::Checked ? 1 : 0);
    });
}

// --- Fields -------------------------------------------------------------------------------

void LayoutPanel::Set_Control_Pos_And_Size(const SKTGraphic& graphic) {
    // Qt widgets may be used only from the application object's thread, so a call from another
    // thread returns without waiting or queueing anything.
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    // For a barcode the size rows are still filled below; they are only disabled, text and stepper
    // alike.
    const bool sized = graphic.kind() != GraphicKind::Barcode;
    frame_main_pic_width->setEnabled(sized);
    frame_main_pic_height->setEnabled(sized);
    frame_main_pic_width_val->setEnabled(sized);
    frame_main_pic_height_val->setEnabled(sized);
    // Sizes go from points to millimetres and then by this factor to the current unit. It is
    // fetched at each call, so a change of unit shows at the next fill. X and Y are shown
    // unconverted.
    const double factor = Get_Unit_Convertor(Unit_Millimetre, Measument_Unit_Is);
    // The size steppers reach as far as the fields take, in the unit of the moment.
    const double largest = Layout_Size_Range().high;
    // The maximum has to be set before show, because setValue clamps: with an old maximum of 50, a
    // width of 80 would leave 50 in the stepper and 80 in the field.
    for (QDoubleSpinBox* stepper : {frame_main_pic_width_val, frame_main_pic_height_val}) {
        // Lowering the maximum below the current value makes the stepper change that value and
        // emit valueChanged. Unblocked, this would act on the selection although nobody edited
        // anything.
        const QSignalBlocker quiet(stepper);
        stepper->setMaximum(largest);
    }
    show(frame_main_pic_X_pos, frame_main_pic_X_pos_val, graphic.xPosition());
    show(frame_main_pic_Y_pos, frame_main_pic_Y_pos_val, graphic.yPosition());
    show(frame_main_pic_width, frame_main_pic_width_val, Points_to_MM_Convert(float(graphic.width())) * factor);
    show(frame_main_pic_height, frame_main_pic_height_val, Points_to_MM_Convert(float(graphic.height())) * factor);
}

// Reads the text as it stands, without the range check that runField makes. The result is empty
// when the text is no number, so a caller has to test it before use.
std::optional<double> LayoutPanel::Layout_Panel_Value(LayoutPanelField which) const {
    switch (which) {
    case LayoutPanelField::X:
        return fieldNumber(frame_main_pic_X_pos);
    case LayoutPanelField::Y:
        return fieldNumber(frame_main_pic_Y_pos);
    case LayoutPanelField::Width:
        return fieldNumber(frame_main_pic_width);
    case LayoutPanelField::Height:
        return fieldNumber(frame_main_pic_height);
    }
    return std::nullopt;
}

// --- Commands -----------------------------------------------------------------------------

void LayoutPanel::run(void (SKTGraphicView::*operation)()) {
    // A member function pointer lets one routine serve all the commands; those that need a check
    // make it before they call run.
    if (SKTGraphicView* canvas = host_.canvas())
        (canvas->*operation)();
    host_.canvasWindow().Refresh_Canvas();
    // Comes last because a snapshot taken before the operation would hold the old state.
    host_.canvasWindow().Insert_In_Undo_Redo();
}

// Shared path of the four rows, for typed and stepped numbers alike. The enumerator picks both the
// range and the name in the message, so it must belong to the field and stepper passed with it.
void LayoutPanel::runField(LayoutPanelField which, QLineEdit* field, QDoubleSpinBox* stepper,
                           void (SKTGraphicView::*operation)()) {
    const std::optional<double> value = fieldNumber(field);
    const bool position = which == LayoutPanelField::X || which == LayoutPanelField::Y;
    // Fetched at each call and not kept, because the limits for sizes follow the unit in use.
    const LayoutRange range = position ? Layout_Position_Range() : Layout_Size_Range();
    // A text that reads no number ("nan", "inf", letters) is refused as one out of range is.
    if (!value || !range.holds(*value)) {
        // The field goes back to the value the objects still have, before the message takes
        // the keyboard, so that they never disagree.
        show(field, stepper, stepper->value());
        // Indexed by the enumerator's number, so the order must stay that of LayoutPanelField,
        // counted from 0. A moved or added enumerator needs the same change here.
        static const char* const names[] = {"X", "Y", "Width", "Height"};
        // Both markers are filled in one call, so a percent sign inside the range text cannot be
        // taken for a marker.
        Show_MessageBox(QStringLiteral("%1 must be %2.").arg(QLatin1String(names[int(which)]), range.text()));
        return;
    }
    // Without the blocker, setValue would emit valueChanged and its handler would enter runField
    // again, so that one typed number could leave two undo snapshots.
    const QSignalBlocker quiet(stepper);
    stepper->setValue(*value);
    // The operation is given no number, so field and stepper must both hold the accepted value by
    // now. The field keeps the text as it was typed.
    run(operation);
}

// These handlers do not look at the selection; whatever an operation needs from it is left to the
// canvas.
void LayoutPanel::Align_Center_Clicked() { run(&SKTGraphicView::alignformCenter); }
void LayoutPanel::Align_Left_Clicked() { run(&SKTGraphicView::alignLeftEdges); }
void LayoutPanel::Align_Right_Clicked() { run(&SKTGraphicView::alignRightEdges); }
void LayoutPanel::Align_Top_Clicked() { run(&SKTGraphicView::alignTopEdges); }
void LayoutPanel::Align_Bottom_Clicked() { run(&SKTGraphicView::alignBottomEdges); }
void LayoutPanel::Align_Horz_Clicked() { run(&SKTGraphicView::alignHorizontalCenters); }
void LayoutPanel::Align_Vert_Clicked() { run(&SKTGraphicView::alignVerticalCenters); }
void LayoutPanel::Make_Fit_To_Label_Clicked() { run(&SKTGraphicView::makeSameAsLabelSize); }
void LayoutPanel::Make_Natural_Clicked() { run(&SKTGraphicView::makeNaturalSize); }

void LayoutPanel::Make_Same_Width_Clicked() { runOnSeveral(&SKTGraphicView::makeSameWidth); }
void LayoutPanel::Make_Same_Height_Clicked() { runOnSeveral(&SKTGraphicView::makeSameHeight); }

void LayoutPanel::runOnSeveral(void (SKTGraphicView::*operation)()) {
    SKTGraphicView* canvas = host_.canvas();
    // The canvas is tested first, since only an existing one can be asked for its selection. Two
    // is the least that makes sense, as a single object has no other to match.
    if (!canvas || canvas->selectedGraphics().size() < 2) {
        Show_MessageBox(QStringLiteral("Please select more than one control."));
        return;
    }
    run(operation);
}

void LayoutPanel::Align_To_Grid_Clicked() {
    SKTGrid* grid = host_.grid();
    // The button's enabled state follows the grid, but this handler is public and can be called
    // without the button, so the condition is tested here as well.
    if (!grid || !grid->isAlwaysShown()) {
        Show_MessageBox(QStringLiteral("Please use grid option first."));
        return;
    }
    run(&SKTGraphicView::alignWithGrid);
}

// Reached from the end of typing and from an arrow step. The field handlers differ only in the
// enumerator, the pair of widgets and the canvas operation they pass on.
void LayoutPanel::Frame_main_Pic_X_Pos_Changed() {
    runField(LayoutPanelField::X, frame_main_pic_X_pos, frame_main_pic_X_pos_val, &SKTGraphicView::Frame_main_Pic_X_Pos_Changed);
}

void LayoutPanel::Frame_main_Pic_Y_Pos_Changed() {
    runField(LayoutPanelField::Y, frame_main_pic_Y_pos, frame_main_pic_Y_pos_val, &SKTGraphicView::Frame_main_Pic_Y_Pos_Changed);
}

// Width and height are read in the unit in which Set_Control_Pos_And_Size shows them; no
// conversion happens on this side.
void LayoutPanel::Frame_main_Pic_Wdith_Changed() {
    runField(LayoutPanelField::Width, frame_main_pic_width, frame_main_pic_width_val, &SKTGraphicView::Frame_main_Pic_Wdith_Changed);
}

void LayoutPanel::Frame_main_Pic_Height_Changed() {
    runField(LayoutPanelField::Height, frame_main_pic_height, frame_main_pic_height_val, &SKTGraphicView::Frame_main_Pic_Height_Changed);
}
