/*
 * Builds the shape tab's controls, fills them from a shape, and writes them back to the selected
 * shapes. Nearly every change takes the same road: a handler brings the related controls into step
 * and then calls Update_Shape_Graphics, which reads the whole panel and not just the control that
 * changed. The controls therefore have to match the selection before the user touches them, and
 * fill sees to that. The steppers hold the numbers that are written; the fields and the rotation
 * slider only mirror them. A shape's kind is handled as its position in kShapeKinds, which is also
 * its index in the combo.
 */
#include "panels/ShapePanel.h"

#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "model/Globals.h"
#include "panels/ChangeRoad.h"
#include "panels/PanelHost.h"
#include "panels/PanelRows.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/Controls.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Shape code by Shape_Type_Combo index, with its settings title.
struct ShapeKind {
    // The code kept in the object: kindIndex looks it up and Update_Shape_Graphics writes it back.
    const char* code;
    const char* item;
    const char* title;
};
// The order is fixed by other code: showKindGroups counts on Rounded Rectangle at 2, Double Star
// at 6 and Polygon at 7. A further kind also needs the limit of 8 raised in kindIndex and
// Update_Shape_Graphics.
constexpr ShapeKind kShapeKinds[] = {
    {"R", "Rectangle", "Rectangle Settings"},
    {"C", "Ellipse", "Ellipse Settings"},
    {"RR", "Rounded Rectangle", "Rounded Rectangle Settings"},
    {"T", "Triangle", "Triangle Settings"},
    {"D", "Diamond", "Diamond Settings"},
    {"S", "Star", "Star Settings"},
    {"DS", "Double Star", "Double Star Settings"},
    {"P", "Polygon", "Polygon Settings"},
};

// The match is exact, so "RR" is never taken for "R". An unknown code gives -1, which callers have
// to test before using it as an index.
int kindIndex(const QString& code) {
    for (int i = 0; i < 8; ++i)
        if (code == QLatin1String(kShapeKinds[i].code))
            return i;
    return -1;
}

} // namespace

// An unknown code gives an empty string, by which PropertyPanels::showTabs knows to keep its
// general title on the lock tab.
QString ShapePanel::settingsTitle(const QString& code) {
    const int index = kindIndex(code);
    return index < 0 ? QString() : QLatin1String(kShapeKinds[index].title);
}

// The page is the parent, so the panel goes when the page goes. The controls are built first and
// connected last, so that setting them up runs no handler.
ShapePanel::ShapePanel(PanelHost& host, QWidget* page) : QObject(page), host_(host) {
    QFormLayout* form = panels::pageColumn(page);
    Shape_prop_title = new QLabel;
    Shape_prop_title->setObjectName(QStringLiteral("Shape_prop_title"));
    QFont bold = Shape_prop_title->font();
    bold.setBold(true);
    Shape_prop_title->setFont(bold);
    form->addRow(Shape_prop_title);
    QStringList items;
    for (const ShapeKind& kind : kShapeKinds)
        items << QLatin1String(kind.item);
    Shape_Type_Combo = make::combo(form, QStringLiteral("Shape:"), "Shape_Type_Combo", items);
    // The caption label is fetched as well, because the whole row comes and goes with the shape's
    // kind; the same holds for the star and polygon rows.
    shape_cor_radius_Stepper =
        panels::wholeNumberRow(form, QStringLiteral("Corner radius:"), "shape_cor_radius_Text",
                               "shape_cor_radius_Stepper", &shape_cor_radius_Text, 0, 500, "shape_cor_radius_Label",
                               &shape_cor_radius_Label);
    double_star_Stepper = panels::wholeNumberRow(form, QStringLiteral("Star points:"), "double_star_Text",
                                                 "double_star_Stepper", &double_star_Text, 1, 5, "double_star_Label",
                                                 &double_star_Label);
    polygon_Stepper = panels::wholeNumberRow(form, QStringLiteral("Polygon sides:"), "polygon_Text", "polygon_Stepper",
                                             &polygon_Text, 1, 5, "polygon_Label", &polygon_Label);
    shape_rotation_slidr = panels::sliderRow(form, QStringLiteral("Rotation:"), "shape_rotation_slidr",
                                             "shape_rotation_slidr_val", &shape_rotation_slidr_val, 0, 360);
    // A third control for the one angle, beside the slider and its field. Its range has to equal
    // the slider's, since each copies its value to the other.
    shape_rotation_Stepper = new tw::Stepper;
    shape_rotation_Stepper->setObjectName(QStringLiteral("shape_rotation_Stepper"));
    shape_rotation_Stepper->setRange(0, 360);
    make::arrowsOnly(shape_rotation_Stepper);
    panels::nameFor(shape_rotation_Stepper, QStringLiteral("Rotation stepper"));
    // The field's parent is the slider's row, so the stepper lands at the end of that row.
    shape_rotation_slidr_val->parentWidget()->layout()->addWidget(shape_rotation_Stepper);

    Shape_border_chk = make::check(form, QStringLiteral("Border"), "Shape_border_chk");
    QFormLayout* border = nullptr;
    Shape_Border_Box = make::box(form, QString(), "Shape_Border_Box", &border);
    // The box has no title to be named by, so it gets its spoken name here.
    panels::nameFor(Shape_Border_Box, QStringLiteral("Border settings"));
    shape_bordr_clr = panels::wellRow(border, QStringLiteral("Colour:"), "shape_bordr_clr");
    shape_bor_Stepper = panels::wholeNumberRow(border, QStringLiteral("Width:"), "shape_bor_Text", "shape_bor_Stepper",
                                               &shape_bor_Text, 0, 100);
    shape_border_style = make::combo(border, QStringLiteral("Style:"), "shape_border_style", panels::borderStyleTitles());

    Shape_fill_chk = make::check(form, QStringLiteral("Fill"), "Shape_fill_chk");
    QFormLayout* fill = nullptr;
    Shape_Fill_Box = make::box(form, QString(), "Shape_Fill_Box", &fill);
    panels::nameFor(Shape_Fill_Box, QStringLiteral("Fill settings"));
    Shape_solid_fill_rd = panels::radioRow(fill, QStringLiteral("Solid colour"), "Shape_solid_fill_rd");
    shape_fill_clr = panels::wellRow(fill, QStringLiteral("Colour:"), "shape_fill_clr");
    Shape_gradient_fill_rd = panels::radioRow(fill, QStringLiteral("Gradient"), "Shape_gradient_fill_rd");
    shape_fill_Grd_1_clr = panels::wellRow(fill, QStringLiteral("From:"), "shape_fill_Grd_1_clr");
    shape_fill_Grd_2_clr = panels::wellRow(fill, QStringLiteral("To:"), "shape_fill_Grd_2_clr");
    shape_grad_Stepper = panels::wholeNumberRow(fill, QStringLiteral("Angle:"), "shape_grad_Text", "shape_grad_Stepper",
                                                &shape_grad_Text, 0, 360);
    Shape_Style_fill_rd = panels::radioRow(fill, QStringLiteral("Hatch pattern"), "Shape_Style_fill_rd");
    shape_hatch_style = make::combo(fill, QStringLiteral("Pattern:"), "shape_hatch_style");
    shape_hatch_bk_clr = panels::wellRow(fill, QStringLiteral("Background:"), "shape_hatch_bk_clr");
    // The percentage shown here is kept in the object as a fraction: 40 is stored as 0.4.
    shape_alpha_Stepper = panels::wholeNumberRow(fill, QStringLiteral("Transparency (%):"), "shape_alpha_Text",
                                                 "shape_alpha_Stepper", &shape_alpha_Text, 0, 100, "shape_alpha_lbl",
                                                 &shape_alpha_lbl);

    // Comes after the last row, so that it reaches every control; names given above stay.
    panels::nameUnnamedControls(page);
    // Index 0 is the rectangle, which has no number of its own, so the corner, star and polygon
    // rows start hidden.
    showKindGroups(0);
    connectControls();
}

// Number rows go through onNumber, and the boxes and radios through onState, which keeps quiet
// while the panel is filled. The combos get no connection here: a write-back reads their current
// choice.
void ShapePanel::connectControls() {
    using panels::onNumber;
    // One handler serves all five wells, because the write-back reads each well itself and need
    // not know which one changed.
    for (tw::ColorWell* well :
         {shape_bordr_clr, shape_fill_clr, shape_fill_Grd_1_clr, shape_fill_Grd_2_clr, shape_hatch_bk_clr})
        connect(well, &tw::ColorWell::colorChanged, this, [this](const QColor& color) { Set_Control_Clr(color); });
    panels::onState(Shape_border_chk, [this] { Shape_Border_ChkBox(); });
    panels::onState(Shape_fill_chk, [this] { Shape_Fill_Chk_Box(); });
    panels::onState(Shape_solid_fill_rd, [this] { Shape_Solid_RD_Sel(); });
    panels::onState(Shape_gradient_fill_rd, [this] { Shape_Gradient_RD_Sel(); });
    panels::onState(Shape_Style_fill_rd, [this] { Shape_Hatch_RD_Sel(); });
    onNumber(shape_bor_Stepper, shape_bor_Text, [this](QObject* s) { Shape_Border_Changed(s); });
    onNumber(shape_grad_Stepper, shape_grad_Text, [this](QObject* s) { Shape_Gradient_Changed(s); });
    onNumber(shape_alpha_Stepper, shape_alpha_Text, [this](QObject* s) { Shape_Alpha_Changed(s); });
    onNumber(shape_cor_radius_Stepper, shape_cor_radius_Text, [this](QObject* s) { Shape_Corner_Radius_Changed(s); });
    onNumber(double_star_Stepper, double_star_Text, [this](QObject* s) { Double_Star_Shape_Changed(s); });
    onNumber(polygon_Stepper, polygon_Text, [this](QObject* s) { Polygon_Shape_Changed(s); });
    // The stepper is tied to the slider's value field, so an angle typed there goes through the
    // stepper too.
    onNumber(shape_rotation_Stepper, shape_rotation_slidr_val, [this](QObject* s) { Shape_Rotation_Changed(s); });
    connect(shape_rotation_slidr, &QSlider::valueChanged, this, [this] { Shape_Rotate_Slider_Changed(); });
}

// --- Filling ------------------------------------------------------------------------------

void ShapePanel::fill(const SKTGraphic& shape, bool locked) {
    // An unknown shape code shows the combo's first entry, leaves the title as it was and keeps
    // the rows of the special kinds hidden.
    const int index = kindIndex(shape.Get_shape_type());
    Shape_Type_Combo->setCurrentIndex(index < 0 ? 0 : index);
    if (index >= 0)
        Shape_prop_title->setText(settingsTitle(shape.Get_shape_type()));
    // First hides all three groups; only an unlocked shape of a known kind gets its own group
    // back.
    showKindGroups(-1);
    if (!locked && index >= 0)
        showKindGroups(index);
    shape_rotation_Stepper->setValue(shape.text_rotation);
    shape_rotation_slidr->setValue(shape.text_rotation);
    // Written directly, because a stepper or slider that already holds the number signals no
    // change and an old text would stay in the field.
    shape_rotation_slidr_val->setText(QString::number(shape.text_rotation));

    Shape_border_chk->setChecked(shape.isDrawingStroke());
    // The stepper takes whole numbers, so the fraction is cut: a width of 2.7 shows as 2 in both
    // the stepper and the field.
    shape_bor_Stepper->setValue(int(shape.strokeWidth()));
    shape_bor_Text->setText(QString::number(int(shape.strokeWidth())));
    shape_bordr_clr->setColor(shape.strokeColor().toQColor());
    if (const int style = panels::borderStyleIndex(shape.strokeBorderType()); style >= 0)
        shape_border_style->setCurrentIndex(style);

    Shape_fill_chk->setChecked(shape.isDrawingFill());
    shape_fill_clr->setColor(shape.fillColor().toQColor());
    const QString type = shape.fill_type();
    // Any type other than "G" or "H", an empty one included, counts as solid.
    const FillKind kind = type == QLatin1String("G")   ? FillKind::Gradient
                          : type == QLatin1String("H") ? FillKind::Hatch
                                                        : FillKind::Solid;
    // A gradient has no transparency row; solid and hatch fills do.
    showTransparency(kind != FillKind::Gradient);
    setRadios(kind);
    shape_fill_Grd_1_clr->setColor(shape.fill_Grad_clr1().toQColor());
    shape_fill_Grd_2_clr->setColor(shape.fill_Grad_clr2().toQColor());
    shape_hatch_bk_clr->setColor(shape.fill_hatch_bk_clr().toQColor());
    // Without a pattern the combo has no choice, and neither has it for a name not in its list.
    // The write-back turns that state into an empty pattern name.
    if (shape.fill_hatch_type().isEmpty())
        shape_hatch_style->setCurrentIndex(-1);
    else
        shape_hatch_style->setCurrentIndex(shape_hatch_style->findText(shape.fill_hatch_type()));
    shape_grad_Stepper->setValue(int(shape.fill_grad_angle()));
    shape_grad_Text->setText(QString::number(int(shape.fill_grad_angle())));
    shape_alpha_Stepper->setValue(panels::percentOf(shape.alpha_val));
    // Taken from the stepper and not from the object, so both show the same rounded and limited
    // percentage.
    shape_alpha_Text->setText(QString::number(shape_alpha_Stepper->value()));

    // The stepper holds the whole part while the field can show the fraction: 12.5 gives 12 in the
    // stepper and "12.50" in the field.
    shape_cor_radius_Stepper->setValue(int(shape.cor_rad_val));
    shape_cor_radius_Text->setText(panels::numberText(shape.cor_rad_val));
    double_star_Stepper->setValue(shape.double_star_type);
    double_star_Text->setText(QString::number(shape.double_star_type));
    polygon_Stepper->setValue(shape.polygon_type);
    polygon_Text->setText(QString::number(shape.polygon_type));

    // Comes after the values are in. The fill kind's own enabling follows that of the whole box,
    // so it has the last word on the controls inside.
    SetObjEnabled(Shape_Border_Box, Shape_border_chk->isChecked());
    SetObjEnabled(Shape_Fill_Box, Shape_fill_chk->isChecked());
    if (Shape_fill_chk->isChecked())
        enableFillKind(kind);
}

// Takes an index of kShapeKinds and shows at most one group; any other number, such as the -1 used
// by fill, hides all three.
void ShapePanel::showKindGroups(int index) {
    const auto show = [](std::initializer_list<QWidget*> widgets, bool shown) {
        for (QWidget* widget : widgets)
            widget->setVisible(shown);
    };
    show({shape_cor_radius_Label, shape_cor_radius_Stepper, shape_cor_radius_Text}, index == 2);
    show({double_star_Label, double_star_Stepper, double_star_Text}, index == 6);
    show({polygon_Label, polygon_Stepper, polygon_Text}, index == 7);
}

// Leaves only the chosen kind's controls usable. The others keep their values, and those of the
// gradient and hatch are still written back.
void ShapePanel::enableFillKind(FillKind kind) {
    shape_fill_clr->setEnabled(kind == FillKind::Solid);
    for (QWidget* gradient : std::initializer_list<QWidget*>{shape_fill_Grd_1_clr, shape_fill_Grd_2_clr,
                                                              shape_grad_Text, shape_grad_Stepper})
        gradient->setEnabled(kind == FillKind::Gradient);
    shape_hatch_style->setEnabled(kind == FillKind::Hatch);
    shape_hatch_bk_clr->setEnabled(kind == FillKind::Hatch);
}

// Sets all three, since the radios do not clear each other. Their signals are blocked because
// their handlers call this method themselves and would otherwise start one another.
void ShapePanel::setRadios(FillKind kind) {
    const QSignalBlocker quietSolid(Shape_solid_fill_rd), quietGradient(Shape_gradient_fill_rd),
        quietHatch(Shape_Style_fill_rd);
    Shape_solid_fill_rd->setChecked(kind == FillKind::Solid);
    Shape_gradient_fill_rd->setChecked(kind == FillKind::Gradient);
    Shape_Style_fill_rd->setChecked(kind == FillKind::Hatch);
}

// The called function takes whether to hide, hence the negation.
void ShapePanel::showTransparency(bool shown) {
    MainWindowCanvasCommands::Show_Hide_Shape_Transp_Ctrl(!shown, shape_alpha_lbl, shape_alpha_Stepper,
                                                          shape_alpha_Text);
}

// --- Write-back ---------------------------------------------------------------------------

void ShapePanel::Update_Shape_Graphics() {
    // Every value is written to the selected shapes, not only the one that changed, so after one
    // edit several selected shapes agree in all that this panel shows.
    panels::writeSelected(host_, GraphicKind::Shape, [this](SKTGraphic& g, int) {
        // Without a choice in the combo the shape keeps its type.
        const int kind = Shape_Type_Combo->currentIndex();
        if (kind >= 0 && kind < 8)
            g.Set_Shape_Type(QLatin1String(kShapeKinds[kind].code));
        // Colour and width are written only with the border on, so a shape whose border is
        // switched off keeps both for later.
        const bool border = Shape_border_chk->isChecked();
        g.writeDrawingStroke(border);
        if (border) {
            g.writeStrokeColor(tw::Color::fromQColor(shape_bordr_clr->color()));
            g.writeStrokeWidth(shape_bor_Stepper->value());
        }
        g._stroke_border_type = panels::Return_Border_Style_Str_On_index(shape_border_style->currentIndex());
        const bool fill = Shape_fill_chk->isChecked();
        g.writeDrawingFill(fill);
        if (fill)
            g.writeFillColor(tw::Color::fromQColor(shape_fill_clr->color()));
        // With the fill off the type goes back to "S" whatever radio is chosen. The gradient and
        // hatch details below are written all the same.
        if (fill && Shape_gradient_fill_rd->isChecked())
            g._fill_type = QStringLiteral("G");
        else if (fill && Shape_Style_fill_rd->isChecked())
            g._fill_type = QStringLiteral("H");
        else
            g._fill_type = QStringLiteral("S");
        g._fill_Grad_clr1 = tw::Color::fromQColor(shape_fill_Grd_1_clr->color());
        g._fill_Grad_clr2 = tw::Color::fromQColor(shape_fill_Grd_2_clr->color());
        g._fill_grad_angle = shape_grad_Stepper->value();
        g._fill_htch_clr = tw::Color::fromQColor(shape_hatch_bk_clr->color());
        // No choice is stored as an empty name, which fill turns back into no choice.
        g._fill_hatch_type = shape_hatch_style->currentIndex() < 0 ? QString() : shape_hatch_style->currentText();
        // Percent to fraction: 25 becomes 0.25, and the stepper's range keeps the result between 0
        // and 1.
        g.alpha_val = float(shape_alpha_Stepper->value()) / 100.0f;
        // The numbers of the special kinds are written whatever the shape's type, so a rectangle
        // also carries the radius, star and polygon values of the hidden rows.
        g.cor_rad_val = float(shape_cor_radius_Stepper->value());
        g.double_star_type = double_star_Stepper->value();
        g.polygon_type = polygon_Stepper->value();
        // Read from the stepper alone; this is why the slider's handler has to move the stepper
        // before it writes back.
        g.text_rotation = shape_rotation_Stepper->value();
        // This constructor does not create the box. Without one the shape's print flag stays as it
        // is; with one, only a full tick counts as 1.
        if (print_object_chk)
            g.print_object = print_object_chk->checkState() == Qt::Checked ? 1 : 0;
    });
}

// --- Handlers -----------------------------------------------------------------------------

void ShapePanel::Set_Control_Clr(const QColor& color) {
    // The colour is passed on first; the write-back then takes the colours from the wells and not
    // from this argument.
    panels::Fill_And_Set_Color_Event_Generator(host_, color);
    Update_Shape_Graphics();
}

// The border controls follow the tick before the shapes are written.
void ShapePanel::Shape_Border_ChkBox() {
    SetObjEnabled(Shape_Border_Box, Shape_border_chk->isChecked());
    Update_Shape_Graphics();
}

// When the stepper was the sender, the field still shows the old number and is updated here. When
// the field was the sender, onNumber has already put its number into the stepper, so the
// write-back finds it there either way.
void ShapePanel::Shape_Border_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        shape_bor_Text->setText(QString::number(shape_bor_Stepper->value()));
    Update_Shape_Graphics();
}

// Switching the fill on enables the box as a whole and then narrows it to the chosen kind; with
// neither gradient nor hatch chosen that is solid.
void ShapePanel::Shape_Fill_Chk_Box() {
    const bool on = Shape_fill_chk->isChecked();
    SetObjEnabled(Shape_Fill_Box, on);
    if (on)
        enableFillKind(Shape_gradient_fill_rd->isChecked() ? FillKind::Gradient
                       : Shape_Style_fill_rd->isChecked()  ? FillKind::Hatch
                                                           : FillKind::Solid);
    Update_Shape_Graphics();
}

void ShapePanel::Shape_Gradient_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        shape_grad_Text->setText(QString::number(shape_grad_Stepper->value()));
    Update_Shape_Graphics();
}

// The radio handlers share one order: transparency row, radios, enabled controls, then the
// write-back, which reads the radios and so has to come last.
void ShapePanel::Shape_Solid_RD_Sel() {
    showTransparency(true);
    setRadios(FillKind::Solid);
    enableFillKind(FillKind::Solid);
    Update_Shape_Graphics();
}

// Hides the transparency row, but its stepper keeps the percentage and the write-back still stores
// it.
void ShapePanel::Shape_Gradient_RD_Sel() {
    showTransparency(false);
    setRadios(FillKind::Gradient);
    enableFillKind(FillKind::Gradient);
    Update_Shape_Graphics();
}

void ShapePanel::Shape_Hatch_RD_Sel() {
    showTransparency(true);
    setRadios(FillKind::Hatch);
    enableFillKind(FillKind::Hatch);
    Update_Shape_Graphics();
}

// After the write-back the selection handles are hidden for a moment, though not while the panel
// is being filled or without a canvas.
void ShapePanel::Shape_Alpha_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        shape_alpha_Text->setText(QString::number(shape_alpha_Stepper->value()));
    Update_Shape_Graphics();
    if (SKTGraphicView* canvas = host_.canvas(); canvas && !Not_Draw_Only_Prop_Change)
        canvas->hideHandlesMomentarily();
}

void ShapePanel::Shape_Rotation_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        shape_rotation_slidr_val->setText(QString::number(shape_rotation_Stepper->value()));
    {
        // An unblocked slider would run its own handler and write the shapes a second time for one
        // change.
        const QSignalBlocker quiet(shape_rotation_slidr);
        shape_rotation_slidr->setValue(shape_rotation_Stepper->value());
    }
    Update_Shape_Graphics();
}

// The counterpart of Shape_Rotation_Changed: here the slider leads, and the field and stepper
// follow.
void ShapePanel::Shape_Rotate_Slider_Changed() {
    shape_rotation_slidr_val->setText(QString::number(shape_rotation_slidr->value()));
    // The write-back reads the stepper: the slider moves it along.
    {
        const QSignalBlocker quiet(shape_rotation_Stepper);
        shape_rotation_Stepper->setValue(shape_rotation_slidr->value());
    }
    Update_Shape_Graphics();
}

// The step starts from the whole part, so a field showing "12.50" reads "13" after one step up.
void ShapePanel::Shape_Corner_Radius_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        shape_cor_radius_Text->setText(QString::number(shape_cor_radius_Stepper->value()));
    Update_Shape_Graphics();
}

// The star's number is read from the stepper and stored unchanged in double_star_type.
void ShapePanel::Double_Star_Shape_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        double_star_Text->setText(QString::number(double_star_Stepper->value()));
    Update_Shape_Graphics();
}

// Works like the star's handler; the number ends in polygon_type.
void ShapePanel::Polygon_Shape_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        polygon_Text->setText(QString::number(polygon_Stepper->value()));
    Update_Shape_Graphics();
}
