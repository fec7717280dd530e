/*
 * Builds the two tabs for a text's contents and style, fills them from a text object and writes
 * them back to the selected texts. A change in a control reaches a handler, which brings paired or
 * dependent controls into line and then calls Update_Text_Graphics; that method reads the whole
 * panel again instead of taking the one changed value. The font is the exception to state held in
 * controls: it lives in the host, where filling, the font panel and the write-back share it.
 * Filling therefore has to load the controls and the host's font before a write-back can store
 * meaningful values.
 */
#include "panels/TextPanel.h"

#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/TypedNumber.h"
#include "model/Alerts.h"
#include "model/DateHelpers.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"
#include "model/StringHelpers.h"
#include "panels/ChangeRoad.h"
#include "panels/PanelHost.h"
#include "panels/PanelRows.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/Controls.h"
#include "platform/FontNames.h"
#include "platform/FontPanel.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextCursor>
#include <QVBoxLayout>

// Both tabs must be built before connectControls, which uses the control pointers they set. The
// panel is a child of valuePage and is destroyed with it, although half of its controls sit on
// stylePage.
TextPanel::TextPanel(PanelHost& host, QWidget* valuePage, QWidget* stylePage) : QObject(valuePage), host_(host) {
    buildValueTab(valuePage);
    buildStyleTab(stylePage);
    panels::nameUnnamedControls(valuePage);
    panels::nameUnnamedControls(stylePage);
    connectControls();
}

void TextPanel::buildValueTab(QWidget* page) {
    QFormLayout* form = panels::pageColumn(page);
    text_value_lbl = new QLabel(QStringLiteral("Text:"));
    text_value_lbl->setObjectName(QStringLiteral("text_value_lbl"));
    form->addRow(text_value_lbl);
    // The editor sits in a holder without margins, so it keeps the full row width; fillValue shows
    // and hides the holder together with the editor.
    text_value_scrollView = new QWidget;
    text_value_scrollView->setObjectName(QStringLiteral("text_value_scrollView"));
    auto* holder = new QVBoxLayout(text_value_scrollView);
    holder->setContentsMargins(0, 0, 0, 0);
    Text_value_Edit = new QPlainTextEdit;
    Text_value_Edit->setObjectName(QStringLiteral("Text_value_Edit"));
    // Room for five lines of text: a line spacing of 16 gives 8 + 5 * 16 = 88 pixels.
    Text_value_Edit->setFixedHeight(8 + 5 * Text_value_Edit->fontMetrics().lineSpacing());
    panels::nameFor(Text_value_Edit, QStringLiteral("Text"));
    text_value_lbl->setBuddy(Text_value_Edit);
    holder->addWidget(Text_value_Edit);
    text_value_scrollView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    form->addRow(text_value_scrollView);

    QFormLayout* moments = nullptr;
    Text_Date_Time_Box = make::box(form, QStringLiteral("Date and time"), "Text_Date_Time_Box", &moments);
    // The date and time combos get no items here. insertMoment reads their current text, not an
    // index, which is what lets a typed pattern work like a listed one.
    Text_Date_style = make::combo(moments, QStringLiteral("Date format:"), "Text_Date_style");
    Text_Insert_Date_btn = make::button(moments, QStringLiteral("Insert Date"), "Text_Insert_Date_btn");
    Text_Time_style = make::combo(moments, QStringLiteral("Time format:"), "Text_Time_style");
    Text_Insert_Time_btn = make::button(moments, QStringLiteral("Insert Time"), "Text_Insert_Time_btn");
    // The user may type a pattern of his own.
    Text_Date_style->setEditable(true);
    Text_Time_style->setEditable(true);
    insert_template_btn = make::button(form, QStringLiteral("Insert Template…"), "insert_template_btn");
    insert_template_btn->hide();
    txt_ctrl_id_val = make::field(form, QStringLiteral("Identifier:"), "txt_ctrl_id_val");
    // The identifier is for display: fillValue sets it and the write-back does not read it.
    txt_ctrl_id_val->setReadOnly(true);
}

// Several rows here return two or three controls at once: the stepper as the result, the field and
// sometimes the label through pointers. The numeric limits given here are the ranges the user can
// step through.
void TextPanel::buildStyleTab(QWidget* page) {
    QFormLayout* form = panels::pageColumn(page);
    Text_clr = panels::wellRow(form, QStringLiteral("Text colour:"), "Text_clr");
    QHBoxLayout* fontRow = nullptr;
    QWidget* row = make::fixedRow(&fontRow);
    Text_font_value = new QLineEdit;
    Text_font_value->setObjectName(QStringLiteral("Text_font_value"));
    Text_font_value->setReadOnly(true);
    panels::nameFor(Text_font_value, QStringLiteral("Font"));
    Text_font_btn = new QPushButton(QStringLiteral("Font…"));
    Text_font_btn->setObjectName(QStringLiteral("Text_font_btn"));
    fontRow->addWidget(Text_font_value, 1);
    fontRow->addWidget(Text_font_btn);
    form->addRow(QStringLiteral("Font:"), row);
    // Items in the order of the object model's codes.
    Text_align_combo = make::combo(form, QStringLiteral("Alignment:"), "Text_align_combo",
                                   {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Centre"),
                                    QStringLiteral("Justified"), QStringLiteral("Natural")});
    // The index is stored as the code here and in the case combo too, so moving an item changes
    // what saved numbers mean: "Middle" is stored as 2 and "UPPER CASE" as 1.
    Text_vert_align_combo = make::combo(form, QStringLiteral("Vertical:"), "Text_vert_align_combo",
                                        {QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Middle")});
    Text_case_combo = make::combo(form, QStringLiteral("Case:"), "Text_case_combo",
                                  {QStringLiteral("As typed"), QStringLiteral("UPPER CASE"),
                                   QStringLiteral("lower case"), QStringLiteral("Capitalised")});
    Text_Kern_Stepper = panels::decimalRow(form, QStringLiteral("Letter spacing:"), "Text_Kern_Text",
                                           "Text_Kern_Stepper", &Text_Kern_Text, -20, 100, 1);
    // This slider's limits also bound a typed angle, because connectControls reads them from the
    // slider. Changing 0 and 360 here is enough for both.
    txt_rotation_slidr = panels::sliderRow(form, QStringLiteral("Rotation:"), "txt_rotation_slidr",
                                           "txt_rotation_slidr_val", &txt_rotation_slidr_val, 0, 360);

    Text_border_chk = make::check(form, QStringLiteral("Border"), "Text_border_chk");
    QFormLayout* border = nullptr;
    Text_Border_Box = make::box(form, QString(), "Text_Border_Box", &border);
    panels::nameFor(Text_Border_Box, QStringLiteral("Border settings"));
    Text_bordr_clr = panels::wellRow(border, QStringLiteral("Colour:"), "Text_bordr_clr");
    Text_bor_Stepper =
        panels::wholeNumberRow(border, QStringLiteral("Width:"), "Text_bor_Text", "Text_bor_Stepper", &Text_bor_Text, 0, 100);
    Text_border_style = make::combo(border, QStringLiteral("Style:"), "Text_border_style", panels::borderStyleTitles());

    Text_fill_chk = make::check(form, QStringLiteral("Fill"), "Text_fill_chk");
    QFormLayout* fill = nullptr;
    Text_Fill_Box = make::box(form, QString(), "Text_Fill_Box", &fill);
    panels::nameFor(Text_Fill_Box, QStringLiteral("Fill settings"));
    Text_solid_fill_rd = panels::radioRow(fill, QStringLiteral("Solid colour"), "Text_solid_fill_rd");
    Text_fill_clr = panels::wellRow(fill, QStringLiteral("Colour:"), "Text_fill_clr");
    Text_gradient_fill_rd = panels::radioRow(fill, QStringLiteral("Gradient"), "Text_gradient_fill_rd");
    Text_fill_Grd_1_clr = panels::wellRow(fill, QStringLiteral("From:"), "Text_fill_Grd_1_clr");
    Text_fill_Grd_2_clr = panels::wellRow(fill, QStringLiteral("To:"), "Text_fill_Grd_2_clr");
    Text_grad_Stepper =
        panels::wholeNumberRow(fill, QStringLiteral("Angle:"), "Text_grad_Text", "Text_grad_Stepper", &Text_grad_Text, 0, 360);
    // The label is handed back as well, because showTransparency has to hide it together with the
    // stepper and the field.
    Text_alpha_Stepper = panels::wholeNumberRow(fill, QStringLiteral("Transparency (%):"), "Text_alpha_Text",
                                                "Text_alpha_Stepper", &Text_alpha_Text, 0, 100, "text_alpha_lbl",
                                                &text_alpha_lbl);

    draw_shadow_chkbox = make::check(form, QStringLiteral("Shadow"), "draw_shadow_chkbox");
    QFormLayout* shadow = nullptr;
    shadow_box = make::box(form, QString(), "shadow_box", &shadow);
    panels::nameFor(shadow_box, QStringLiteral("Shadow settings"));
    Shadow_clr = panels::wellRow(shadow, QStringLiteral("Colour:"), "Shadow_clr");
    // Offsets run to both sides of zero, so a shadow can fall in either direction on each axis;
    // the blur below starts at 0.
    shadow_x_Stepper = panels::decimalRow(shadow, QStringLiteral("Offset X:"), "shadow_x_Text", "shadow_x_Stepper",
                                          &shadow_x_Text, -50, 50, 1);
    shadow_y_Stepper = panels::decimalRow(shadow, QStringLiteral("Offset Y:"), "shadow_y_Text", "shadow_y_Stepper",
                                          &shadow_y_Text, -50, 50, 1);
    shadow_blur_Stepper = panels::decimalRow(shadow, QStringLiteral("Blur:"), "shadow_blur_Text", "shadow_blur_Stepper",
                                             &shadow_blur_Text, 0, 50, 1);
    shadow_transp_Stepper = panels::wholeNumberRow(shadow, QStringLiteral("Transparency (%):"), "shadow_transp_Text",
                                                   "shadow_transp_Stepper", &shadow_transp_Text, 0, 100);
}

// Every connection names this panel as its context, so Qt drops it when the panel is destroyed and
// the captured pointer is not used afterwards.
void TextPanel::connectControls() {
    using panels::onNumber;
    // One handler is enough for these five wells, since the write-back reads each of them and need
    // not know which one changed.
    for (tw::ColorWell* well : {Text_bordr_clr, Text_fill_clr, Text_fill_Grd_1_clr, Text_fill_Grd_2_clr, Text_clr})
        connect(well, &tw::ColorWell::colorChanged, this, [this](const QColor& color) { Set_TextControl_Clr(color); });
    connect(Shadow_clr, &tw::ColorWell::colorChanged, this, [this](const QColor& color) { Set_Shadow_Clr(color); });
    panels::onState(Text_border_chk, [this] { Text_Border_ChkBox(); });
    panels::onState(Text_fill_chk, [this] { Text_Fill_Chk_Box(); });
    panels::onState(draw_shadow_chkbox, [this] { Draw_Shadow_ChkBox(); });
    panels::onState(Text_solid_fill_rd, [this] { Text_Solid_RD_Sel(); });
    panels::onState(Text_gradient_fill_rd, [this] { Text_Gradient_RD_Sel(); });
    // For a stepper and field pair the handler receives the control that changed, and uses it to
    // decide whether the field must be refreshed.
    onNumber(Text_bor_Stepper, Text_bor_Text, [this](QObject* s) { Text_Border_Changed(s); });
    onNumber(Text_grad_Stepper, Text_grad_Text, [this](QObject* s) { Text_Gradient_Changed(s); });
    onNumber(Text_alpha_Stepper, Text_alpha_Text, [this](QObject* s) { Text_Alpha_Changed(s); });
    onNumber(Text_Kern_Stepper, Text_Kern_Text, [this](QObject* s) { Text_Kerning_Changed(s); });
    onNumber(shadow_x_Stepper, shadow_x_Text, [this](QObject* s) { Shadow_X_Changed(s); });
    onNumber(shadow_y_Stepper, shadow_y_Text, [this](QObject* s) { Shadow_Y_Changed(s); });
    onNumber(shadow_blur_Stepper, shadow_blur_Text, [this](QObject* s) { Shadow_Blur_Changed(s); });
    onNumber(shadow_transp_Stepper, shadow_transp_Text, [this](QObject* s) { Shadow_Transp_Changed(s); });
    // valueChanged also fires when code moves the slider. A typed angle therefore needs no
    // write-back of its own: typing 45 with the slider at 30 moves the slider, which runs this
    // handler. Typing the angle it already has changes nothing and fires nothing.
    connect(txt_rotation_slidr, &QSlider::valueChanged, this, [this] { Txt_Rotate_Slider_Changed(); });
    // A typed angle reaches the slider when the slider holds it as it is; any other text is
    // refused by the one rule of typed numbers and the field shows the slider's angle again.
    connect(txt_rotation_slidr_val, &QLineEdit::editingFinished, this, [this] {
        // The range is read when the edit ends, so it follows the slider's limits at that moment.
        const LayoutRange range{double(txt_rotation_slidr->minimum()), double(txt_rotation_slidr->maximum()),
                                QStringLiteral("degrees")};
        if (const std::optional<double> typed = Take_Typed_Number(
                txt_rotation_slidr_val, range, true, QString::number(txt_rotation_slidr->value())))
            txt_rotation_slidr->setValue(int(*typed));
    });
    connect(Text_font_btn, &QPushButton::clicked, this, [this] { Text_Font_Changed(); });
    connect(Text_Insert_Date_btn, &QPushButton::clicked, this, [this] { Text_Insert_Date(); });
    connect(Text_Insert_Time_btn, &QPushButton::clicked, this, [this] { Text_Insert_Time(); });
}

// --- Filling ------------------------------------------------------------------------------

void TextPanel::fillValue(SKTGraphic& text, bool locked) {
    txt_ctrl_id_val->setText(text.control_ID);
    // These two start options take the text controls off the tab altogether, whether or not the
    // object is locked.
    const bool fixedStart = Start_Card_Option == QLatin1String("V") || Start_Card_Option == QLatin1String("G");
    // There are three cases. An unlocked text outside the two start options gets its controls
    // shown; with one of those options they are made read-only and hidden; a locked text without
    // them enters neither branch, so visibility and the read-only state stay as they were.
    if (!locked && !fixedStart) {
        for (QWidget* shown : std::initializer_list<QWidget*>{Text_Date_Time_Box, Text_value_Edit, text_value_lbl,
                                                               text_value_scrollView})
            shown->show();
        // This box and the source combo below are not members of this panel, so they are looked up
        // by name in the panel window, and either may be absent.
        if (auto* box = host_.panelWindow()->findChild<QWidget*>(QStringLiteral("manual_brws_box")))
            box->hide();
        // Editable by the source the source combo shows before it takes the object's own.
        auto* source = host_.panelWindow()->findChild<QComboBox*>(QStringLiteral("Data_source_type"));
        // Only the first source, index 0, allows typing. A missing combo counts as not editable.
        Text_value_Edit->setReadOnly(!(source && source->currentIndex() == 0));
    } else if (fixedStart) {
        Text_value_Edit->setReadOnly(true);
        for (QWidget* hidden : std::initializer_list<QWidget*>{Text_Date_Time_Box, Text_value_Edit, text_value_lbl,
                                                                text_value_scrollView})
            hidden->hide();
    }
    {
        // The contents are loaded even when the editor is hidden, because the write-back of a
        // single selected text stores whatever the editor holds. Signals are blocked so that
        // loading is not taken for typing.
        const QSignalBlocker quiet(Text_value_Edit);
        Text_value_Edit->setPlainText(text.Text_contents().string());
    }
}

// The counterpart of Update_Text_Graphics: a style value written there has to be loaded here, or a
// write-back would give the text the value left by the previous one. When adding a style property,
// extend both methods.
void TextPanel::fillStyle(const SKTGraphic& text) {
    Text_border_chk->setChecked(text.drawingStrokeSetting());
    Text_fill_chk->setChecked(text.drawingFillSetting());
    // The width is cut to a whole number, as is the gradient angle further down: 1.5 shows as 1.
    Text_bor_Stepper->setValue(int(text.strokeWidth()));
    Text_bor_Text->setText(QString::number(int(text.strokeWidth())));
    Text_bordr_clr->setColor(text.strokeColor().toQColor());
    // A border type that is not in the list yields a negative index, and the combo is then left
    // alone.
    if (const int style = panels::borderStyleIndex(text.strokeBorderType()); style >= 0)
        Text_border_style->setCurrentIndex(style);
    Text_fill_clr->setColor(text.fillColor().toQColor());
    // Only "G" counts as a gradient; any other fill type is shown as solid.
    const bool gradient = text.fill_type() == QLatin1String("G");
    showTransparency(!gradient);
    Text_gradient_fill_rd->setChecked(gradient);
    Text_solid_fill_rd->setChecked(!gradient);
    Text_fill_Grd_1_clr->setColor(text.fill_Grad_clr1().toQColor());
    Text_fill_Grd_2_clr->setColor(text.fill_Grad_clr2().toQColor());
    Text_grad_Stepper->setValue(int(text.fill_grad_angle()));
    Text_grad_Text->setText(QString::number(int(text.fill_grad_angle())));
    // The field takes its number from the stepper after it is set, not from the object, so both
    // show the same percentage.
    Text_alpha_Stepper->setValue(panels::percentOf(text.alpha_val));
    Text_alpha_Text->setText(QString::number(Text_alpha_Stepper->value()));
    // The group is switched first and the fill kind then narrows it. With the fill off the second
    // step is skipped, so no single control is switched on within a group that is off.
    SetObjEnabled(Text_Fill_Box, Text_fill_chk->isChecked());
    if (Text_fill_chk->isChecked())
        enableFillKind(gradient);
    SetObjEnabled(Text_Border_Box, Text_border_chk->isChecked());
    Text_clr->setColor(text.Text_Color_Value().toQColor());
    // textFont() gives access to the host's own font, so this assignment replaces it. The font
    // panel then starts from this text's font, and the write-back stores the same one.
    host_.textFont() = text.Text_Font_value();
    txt_rotation_slidr->setValue(text.text_rotation);
    txt_rotation_slidr_val->setText(QString::number(text.text_rotation));
    // A code past the end of the list selects nothing instead of a wrong item. The vertical combo
    // has three items, so 2 selects "Middle" while 3 gives -1. The two combos below follow the
    // same rule with their own counts.
    Text_vert_align_combo->setCurrentIndex(text.text_alignmnet_Vert < Text_vert_align_combo->count() ? text.text_alignmnet_Vert : -1);
    Text_align_combo->setCurrentIndex(text.text_alignmnet < Text_align_combo->count() ? text.text_alignmnet : -1);
    Text_case_combo->setCurrentIndex(text.text_transfrom_case < Text_case_combo->count() ? text.text_transfrom_case : -1);
    Text_Kern_Stepper->setValue(text.text_kerning);
    Text_Kern_Text->setText(panels::numberText(text.text_kerning));
    Text_font_value->setText(Font_Field_Text(text.Text_Font_value()));
    draw_shadow_chkbox->setChecked(text.Drawing_Shadow);
    SetObjEnabled(shadow_box, text.Drawing_Shadow);
    Shadow_clr->setColor(text.Shadow_Color.toQColor());
    shadow_x_Stepper->setValue(text.Shadow_offset_X);
    shadow_x_Text->setText(panels::numberText(text.Shadow_offset_X));
    shadow_y_Stepper->setValue(text.Shadow_offset_Y);
    shadow_y_Text->setText(panels::numberText(text.Shadow_offset_Y));
    shadow_blur_Stepper->setValue(text.Shadow_blur);
    shadow_blur_Text->setText(panels::numberText(text.Shadow_blur));
    // Shown in percent, while the object keeps a fraction; the write-back divides by 100 again.
    shadow_transp_Stepper->setValue(panels::percentOf(text.Shadow_transparency));
    shadow_transp_Text->setText(QString::number(shadow_transp_Stepper->value()));
}

// Switches the solid colour against the two gradient colours and the angle, so exactly one of the
// two sets is enabled. Radios and transparency controls are left to the callers.
void TextPanel::enableFillKind(bool gradient) {
    Text_fill_clr->setEnabled(!gradient);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Text_fill_Grd_1_clr, Text_fill_Grd_2_clr, Text_grad_Text, Text_grad_Stepper})
        control->setEnabled(gradient);
}

void TextPanel::showTransparency(bool shown) {
    // The called function's flag asks for hiding, hence the negation: shown = true passes false.
    MainWindowCanvasCommands::Show_Hide_Text_Transp_Ctrl(!shown, text_alpha_lbl, Text_alpha_Stepper, Text_alpha_Text);
}

// --- Write-back ---------------------------------------------------------------------------

void TextPanel::Update_Text_Graphics() {
    // The function runs for the selected texts, and the values come from the controls on each run,
    // so the selected texts all end up with the same style.
    panels::writeSelected(host_, GraphicKind::Text, [this](SKTGraphic& g, int selectedCount) {
        // The pointer is set from outside and may be null, in which case the print flag is kept.
        // Only a fully checked box gives 1.
        if (print_object_chk)
            g.print_object = print_object_chk->checkState() == Qt::Checked ? 1 : 0;
        const bool border = Text_border_chk->isChecked();
        g.writeDrawingStroke(border);
        // With the border off, the object keeps its colour and width, so switching it on again can
        // restore them. The border style is written in either case.
        if (border) {
            g.writeStrokeColor(tw::Color::fromQColor(Text_bordr_clr->color()));
            g.writeStrokeWidth(Text_bor_Stepper->value());
        }
        g._stroke_border_type = panels::Return_Border_Style_Str_On_index(Text_border_style->currentIndex());
        // The solid colour is written only with the fill on, whereas the fill type, gradient
        // colours and angle are stored regardless.
        const bool fill = Text_fill_chk->isChecked();
        g.writeDrawingFill(fill);
        if (fill)
            g.writeFillColor(tw::Color::fromQColor(Text_fill_clr->color()));
        // The gradient radio alone decides the type; the solid radio is not consulted, so the
        // handlers must keep the two opposite.
        g._fill_type = Text_gradient_fill_rd->isChecked() ? QStringLiteral("G") : QStringLiteral("S");
        g._fill_Grad_clr1 = tw::Color::fromQColor(Text_fill_Grd_1_clr->color());
        g._fill_Grad_clr2 = tw::Color::fromQColor(Text_fill_Grd_2_clr->color());
        g._fill_grad_angle = Text_grad_Stepper->value();
        g.txt_clr = tw::Color::fromQColor(Text_clr->color());
        g.text_ctrl_font = host_.textFont();
        // Contents are stored only for a single selection. With several texts selected, writing
        // them would replace the words of each with those in the editor.
        if (selectedCount == 1)
            g.Set_text_value(Text_value_Edit->toPlainText());
        // The percentage becomes a fraction: 35 is stored as 0.35. The shadow's transparency is
        // converted the same way below.
        g.alpha_val = float(Text_alpha_Stepper->value()) / 100.0f;
        // The combo indexes are stored directly as the codes, without a table between them.
        g.text_alignmnet_Vert = Text_vert_align_combo->currentIndex();
        g.text_alignmnet = Text_align_combo->currentIndex();
        g.text_transfrom_case = Text_case_combo->currentIndex();
        g.text_kerning = float(Text_Kern_Stepper->value());
        g.Drawing_Shadow = draw_shadow_chkbox->isChecked();
        g.text_rotation = txt_rotation_slidr->value();
        g.Shadow_Color = tw::Color::fromQColor(Shadow_clr->color());
        g.Shadow_offset_X = float(shadow_x_Stepper->value());
        g.Shadow_offset_Y = float(shadow_y_Stepper->value());
        g.Shadow_blur = float(shadow_blur_Stepper->value());
        g.Shadow_transparency = float(shadow_transp_Stepper->value()) / 100.0f;
    });
}

// --- Handlers -----------------------------------------------------------------------------

void TextPanel::Text_Border_ChkBox() {
    // Switches the border group before the write-back, which reads the check box itself.
    SetObjEnabled(Text_Border_Box, Text_border_chk->isChecked());
    Update_Text_Graphics();
}

void TextPanel::Text_Border_Changed(QObject* sender) {
    // The field is rewritten only when the stepper moved. When the field is the sender it is left
    // alone, so the user's typing is not overwritten. The other number handlers in this class work
    // the same way.
    if (panels::isStepper(sender))
        Text_bor_Text->setText(QString::number(Text_bor_Stepper->value()));
    Update_Text_Graphics();
}

void TextPanel::Set_TextControl_Clr(const QColor& color) {
    // The colour goes to the shared colour function; the write-back below reads the wells and does
    // not use the argument.
    panels::Fill_And_Set_Color_Event_Generator(host_, color);
    Update_Text_Graphics();
}

void TextPanel::Text_Fill_Chk_Box() {
    const bool on = Text_fill_chk->isChecked();
    SetObjEnabled(Text_Fill_Box, on);
    // When the fill is switched on, the group's controls must be narrowed to the kind the radios
    // show, otherwise solid and gradient controls could be enabled together.
    if (on)
        enableFillKind(Text_gradient_fill_rd->isChecked());
    Update_Text_Graphics();
}

// Both radios are set explicitly, so they stay opposite even where Qt does not group them. This
// has to happen before the write-back, which takes the fill type from the gradient radio.
void TextPanel::Text_Solid_RD_Sel() {
    showTransparency(true);
    Text_solid_fill_rd->setChecked(true);
    Text_gradient_fill_rd->setChecked(false);
    enableFillKind(false);
    Update_Text_Graphics();
}

void TextPanel::Text_Gradient_RD_Sel() {
    // A gradient hides the transparency controls but does not reset them: the write-back still
    // stores the stepper's percentage.
    showTransparency(false);
    Text_gradient_fill_rd->setChecked(true);
    Text_solid_fill_rd->setChecked(false);
    enableFillKind(true);
    Update_Text_Graphics();
}

void TextPanel::Text_Gradient_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        Text_grad_Text->setText(QString::number(Text_grad_Stepper->value()));
    Update_Text_Graphics();
}

void TextPanel::Text_Alpha_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        Text_alpha_Text->setText(QString::number(Text_alpha_Stepper->value()));
    Update_Text_Graphics();
}

void TextPanel::Text_Kerning_Changed(QObject* sender) {
    // Letter spacing can have decimals, so it is formatted by numberText, the same way fillStyle
    // shows it.
    if (panels::isStepper(sender))
        Text_Kern_Text->setText(panels::numberText(Text_Kern_Stepper->value()));
    Update_Text_Graphics();
}

void TextPanel::Txt_Rotate_Slider_Changed() {
    // The field is set from the slider, so after a typed angle it shows the number the slider
    // actually took.
    txt_rotation_slidr_val->setText(QString::number(txt_rotation_slidr->value()));
    Update_Text_Graphics();
}

// Opens the shared font panel and makes this text panel its target. The choice arrives later
// through changeTextFont, so the write-back here still stores the host's present font.
void TextPanel::Text_Font_Changed() {
    tw::FontPanel* panel = tw::FontPanel::shared();
    panel->setTarget(this, [this] { changeTextFont(); });
    // The font panel is given the current font before it comes to the front, so the user starts
    // from the text's own font.
    panel->setPanelFont(host_.textFont());
    panel->orderFront();
    Update_Text_Graphics();
}

// Called by the font panel for a choice made there. The present font is passed through convertFont
// and stored in the host first, because both the field and the write-back take it from there.
void TextPanel::changeTextFont() {
    host_.textFont() = tw::FontPanel::shared()->convertFont(host_.textFont());
    Text_font_value->setText(Font_Field_Text(host_.textFont()));
    Update_Text_Graphics();
}

void TextPanel::Text_Insert_Date() {
    insertMoment(Text_Date_style, QStringLiteral("Please select Date format."));
}

void TextPanel::Text_Insert_Time() {
    insertMoment(Text_Time_style, QStringLiteral("Please select Time format."));
}

// Shared by the date and time buttons. The pattern is trimmed first, so one made of spaces counts
// as missing: the message appears and the text stays untouched.
void TextPanel::insertMoment(QComboBox* patterns, const QString& missingMessage) {
    const QString pattern = Trim_Str(patterns->currentText());
    if (pattern.isEmpty()) {
        Show_MessageBox(missingMessage);
        return;
    }
    const QString moment = patterns == Text_Date_style ? Get_date_Value(pattern) : Get_time_Value(pattern);
    // The moment goes in at the cursor and replaces a selection if there is one. textCursor()
    // returns a copy, but inserting through it edits the editor's document.
    Text_value_Edit->textCursor().insertText(moment);
    // Stores the extended text only when one object is selected; with several, the insertion stays
    // in the editor.
    Update_Text_Graphics();
}

void TextPanel::Draw_Shadow_ChkBox() {
    // The shadow settings keep their values while disabled, and the write-back stores them even
    // with the shadow off, so switching it on again brings the same shadow back.
    SetObjEnabled(shadow_box, draw_shadow_chkbox->isChecked());
    Update_Text_Graphics();
}

void TextPanel::Set_Shadow_Clr(const QColor& color) {
    // Kept apart from the handler of the other wells, although it takes the same two steps.
    panels::Fill_And_Set_Color_Event_Generator(host_, color);
    Update_Text_Graphics();
}

void TextPanel::Shadow_X_Changed(QObject* sender) {
    // The offsets and the blur are decimal values and use numberText for the field, unlike the
    // whole-number percentage in Shadow_Transp_Changed.
    if (panels::isStepper(sender))
        shadow_x_Text->setText(panels::numberText(shadow_x_Stepper->value()));
    Update_Text_Graphics();
}

void TextPanel::Shadow_Y_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        shadow_y_Text->setText(panels::numberText(shadow_y_Stepper->value()));
    Update_Text_Graphics();
}

void TextPanel::Shadow_Blur_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        shadow_blur_Text->setText(panels::numberText(shadow_blur_Stepper->value()));
    Update_Text_Graphics();
}

void TextPanel::Shadow_Transp_Changed(QObject* sender) {
    // The field shows the whole percentage; the fraction is worked out only in the write-back, so
    // 25 here is stored as 0.25.
    if (panels::isStepper(sender))
        shadow_transp_Text->setText(QString::number(shadow_transp_Stepper->value()));
    Update_Text_Graphics();
}
