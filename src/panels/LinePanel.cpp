/*
 * Shows the stroke settings of one line and writes the panel's settings back to the selected
 * lines. fill copies an object into the controls, and Update_Line_Graphics goes the other way.
 * Changes of colour, width and transparency each end in that write-back, which sends the whole
 * panel and not just the changed value, so the controls must be filled from the selection before
 * the first edit.
 */
#include "panels/LinePanel.h"

#include "model/SKTGraphic.h"
#include "panels/ChangeRoad.h"
#include "panels/PanelRows.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

LinePanel::LinePanel(PanelHost& host, QWidget* page) : QObject(page), host_(host) {
    QFormLayout* form = panels::pageColumn(page);
    Line_clr = panels::wellRow(form, QStringLiteral("Colour:"), "Line_clr");
    // The stepper is returned and its text field comes back through the pointer. Both number rows
    // run from 0 to 100.
    Line_Wdt_Stepper =
        panels::wholeNumberRow(form, QStringLiteral("Width:"), "Line_Wdt_Text", "Line_Wdt_Stepper", &Line_Wdt_Text, 0, 100);
    Line_border_style = make::combo(form, QStringLiteral("Style:"), "Line_border_style", panels::borderStyleTitles());
    // Items in the order of the stored orientation and cap codes.
    Line_ori_style = make::combo(form, QStringLiteral("Direction:"), "Line_ori_style",
                                 {QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("Diagonal")});
    Line_cap_style = make::combo(form, QStringLiteral("Cap:"), "Line_cap_style",
                                 {QStringLiteral("Butt"), QStringLiteral("Round"), QStringLiteral("Square")});
    Line_alpha_Stepper = panels::wholeNumberRow(form, QStringLiteral("Transparency (%):"), "Line_alpha_Text",
                                                "Line_alpha_Stepper", &Line_alpha_Text, 0, 100);
    panels::nameUnnamedControls(page);

    connect(Line_clr, &tw::ColorWell::colorChanged, this, [this](const QColor& color) { Set_LineControl_Clr(color); });
    panels::onNumber(Line_Wdt_Stepper, Line_Wdt_Text, [this](QObject* s) { Line_Width_Changed(s); });
    panels::onNumber(Line_alpha_Stepper, Line_alpha_Text, [this](QObject* s) { Line_Alpha_Changed(s); });
}

void LinePanel::fill(const SKTGraphic& line) {
    // The conversion cuts off the fraction, so a width of 2.75 shows as 2.
    Line_Wdt_Stepper->setValue(int(line.strokeWidth()));
    Line_Wdt_Text->setText(QString::number(int(line.strokeWidth())));
    Line_clr->setColor(line.strokeColor().toQColor());
    // A negative index means the style has no entry in the list; the combo then keeps its current
    // choice.
    if (const int style = panels::borderStyleIndex(line.strokeBorderType()); style >= 0)
        Line_border_style->setCurrentIndex(style);
    // A code past the end clears the combo: with three entries, code 3 fails 3 < 3 and gives -1,
    // while 2 selects "Diagonal". The cap below works alike.
    Line_ori_style->setCurrentIndex(line.Get_Line_Ori() < Line_ori_style->count() ? line.Get_Line_Ori() : -1);
    Line_cap_style->setCurrentIndex(line.Get_Line_Cap_Style() < Line_cap_style->count() ? line.Get_Line_Cap_Style()
                                                                                          : -1);
    Line_alpha_Stepper->setValue(panels::percentOf(line.alpha_val_stroke));
    // Taken from the stepper and not from the object, so that both controls show the same number.
    Line_alpha_Text->setText(QString::number(Line_alpha_Stepper->value()));
}

void LinePanel::Update_Line_Graphics() {
    panels::writeSelected(host_, GraphicKind::Line, [this](SKTGraphic& g, int) {
        g.writeDrawingStroke(true);
        g.writeStrokeColor(tw::Color::fromQColor(Line_clr->color()));
        g.writeStrokeWidth(Line_Wdt_Stepper->value());
        // The pointer is null until PropertyPanels::Attach_Window lends the layout panel's check
        // box; before that, print_object stays untouched.
        if (print_object_chk)
            g.print_object = print_object_chk->checkState() == Qt::Checked ? 1 : 0;
        g._stroke_border_type = panels::Return_Border_Style_Str_On_index(Line_border_style->currentIndex());
        // An empty combo reports -1, which is no valid code, so 0 is stored, the first entry.
        g._line_cap_style = Line_cap_style->currentIndex() < 0 ? 0 : Line_cap_style->currentIndex();
        g._line_ori = Line_ori_style->currentIndex() < 0 ? 0 : Line_ori_style->currentIndex();
        // Percent becomes a fraction: 35 is stored as 0.35.
        g.alpha_val_stroke = float(Line_alpha_Stepper->value()) / 100.0f;
    });
}

void LinePanel::Line_Width_Changed(QObject* sender) {
    // Only a step is copied into the text; a typed number is already there. The write-back reads
    // the stepper in both cases.
    if (panels::isStepper(sender))
        Line_Wdt_Text->setText(QString::number(Line_Wdt_Stepper->value()));
    Update_Line_Graphics();
}

void LinePanel::Line_Alpha_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        Line_alpha_Text->setText(QString::number(Line_alpha_Stepper->value()));
    Update_Line_Graphics();
}

// The new colour is announced to the host first. The write-back then reads it from the colour
// well, not from this argument.
void LinePanel::Set_LineControl_Clr(const QColor& color) {
    panels::Fill_And_Set_Color_Event_Generator(host_, color);
    Update_Line_Graphics();
}
