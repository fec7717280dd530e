/*
 * Edits the properties of the label itself: name, shape, stock, common text, watermark, fill and
 * border. Data runs two ways: fillFromLabel copies the host's Card_Property into the controls, and
 * Update_Card_Graphics copies all of them back after a change. While the fill runs, a global flag
 * stops the handlers it sets off from writing half-filled controls back. Fonts, the common text
 * colour and the shape do not live in the controls but in the host and a global, so handlers
 * update those before the write-back. The filled name, the common-font flag and the colour copy
 * let later code tell a user's change from a value merely shown.
 */
#include "panels/LabelPagePanel.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/Units.h"
#include "labelpage/BackgroundPicture.h"
#include "model/Alerts.h"
#include "model/Card_Property.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"
#include "panels/ButtonStates.h"
#include "panels/ChangeRoad.h"
#include "panels/PanelHost.h"
#include "panels/PanelRows.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/Controls.h"
#include "platform/FileChooser.h"
#include "platform/FontNames.h"
#include "platform/FontPanel.h"
#include "platform/Picture.h"
#include "platform/PicturePreview.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QBrush>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// A control the window built already, by name; the panel places it in its own rows.
template <typename T> T* existing(QWidget* window, const char* name) {
    // The search goes by type as well as name: a widget of another class gives null, just as a
    // missing window does, and the caller then builds its own.
    return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

// A stored fraction as its percent control shows it: the fraction cut off, at most 100. A
// fraction stored as a float (0.29 reads 0.28999) is cut after its own precision, so that what
// the panel writes back is what it read.
int storedPercent(double fraction) {
    // The nudge works away from zero on both sides: 0.29 kept as a float gives 28.9999992, plus
    // 0.001 is 29.0009992, cut to 29. A true 0.295 still cuts to 29, and -0.29 gives -29.
    const double percent = std::trunc(fraction * 100.0 + (fraction < 0 ? -1e-3 : 1e-3));
    // Only the top is limited: 1.2 shows 100, while negative percentages pass through.
    return int(std::min(percent, 100.0));
}

QString shapeCode(int shape) {
    // The numbers are the rows of the shape matrix in buildInfo, and shapeRow is the way back; all
    // three must change together. Any number other than 0 or 1 becomes "E".
    return shape == 0 ? QStringLiteral("R") : shape == 1 ? QStringLiteral("RR") : QStringLiteral("E");
}

int shapeRow(const QString& code) {
    // An unknown code is shown as the third row.
    return code == QLatin1String("R") ? 0 : code == QLatin1String("RR") ? 1 : 2;
}

QPushButton* buttonBeside(QWidget* field, const QString& title, const char* name, QHBoxLayout** rowLayout = nullptr) {
    QHBoxLayout* layout = nullptr;
    QWidget* row = make::fixedRow(&layout);
    // Adding the field to the row's layout makes the row its parent. Callers depend on that: they
    // get only the button back and reach the row through field->parentWidget().
    layout->addWidget(field, 1);
    auto* button = new QPushButton(title);
    button->setObjectName(QLatin1String(name));
    layout->addWidget(button);
    if (rowLayout)
        *rowLayout = layout;
    (void)row;
    return button;
}

} // namespace

// The info page is the QObject parent and so owns the panel. The order counts: buildInfo looks up
// the two stock lists that buildSize places, and handlers are connected last so that building the
// controls sets none of them off.
LabelPagePanel::LabelPagePanel(PanelHost& host, const LabelPageTabs& tabs) : QObject(tabs.info), host_(host) {
    buildInfo(tabs.info);
    buildSize(tabs.size);
    buildBackground(tabs.background);
    buildBorder(tabs.border);
    for (QWidget* page : {tabs.info, tabs.size, tabs.background, tabs.border})
        panels::nameUnnamedControls(page);
    connectHandlers();
}

void LabelPagePanel::buildInfo(QWidget* page) {
    // These lookups may each give null; what the window lacks is made further down or, for the
    // stock lists, in buildSize.
    QWidget* window = host_.panelWindow();
    // The window may have made the common text controls and the stock lists already; they move
    // into the panel's rows.
    All_Text_font_value = existing<QLineEdit>(window, "All_Text_font_value");
    All_Text_clr = existing<tw::ColorWell>(window, "All_Text_clr");
    All_Text_font_value_COPY = existing<QLineEdit>(window, "All_Text_font_value_COPY");
    All_Text_clr_COPY = existing<tw::ColorWell>(window, "All_Text_clr_COPY");
    Label_ComboBox = existing<QComboBox>(window, "Label_ComboBox");
    Product_num_ComboBox = existing<QComboBox>(window, "Product_num_ComboBox");
    QFormLayout* form = panels::pageColumn(page);

    card_name = make::field(form, QStringLiteral("Name:"), "card_name");
    // The order of these titles fixes the row numbers that shapeCode and shapeRow translate.
    matrix_card_shape = new tw::RadioMatrix(
        {QStringLiteral("Rectangle"), QStringLiteral("Rounded rectangle"), QStringLiteral("Oval")});
    matrix_card_shape->setObjectName(QStringLiteral("matrix_card_shape"));
    panels::nameFor(matrix_card_shape, QStringLiteral("Label shape"));
    form->addRow(QStringLiteral("Shape:"), matrix_card_shape);

    QFormLayout* text = nullptr;
    make::box(form, QStringLiteral("Text of the label"), "Card_Text_Box", &text);
    if (!All_Text_font_value) {
        All_Text_font_value = new QLineEdit;
        All_Text_font_value->setObjectName(QStringLiteral("All_Text_font_value"));
    }
    // The text only describes the font. The font itself is kept by the host, so typing here could
    // not change it.
    All_Text_font_value->setReadOnly(true);
    All_Text_font_btn = buttonBeside(All_Text_font_value, QStringLiteral("Font…"), "All_Text_font_btn");
    text->addRow(QStringLiteral("Font:"), All_Text_font_value->parentWidget());
    panels::nameFor(All_Text_font_btn, QStringLiteral("Text font"));
    if (All_Text_clr)
        text->addRow(QStringLiteral("Colour:"), All_Text_clr);
    else
        All_Text_clr = panels::wellRow(text, QStringLiteral("Colour:"), "All_Text_clr");
    // Two rows of this page are captioned "Colour:" and two "Text:": the names say whose.
    panels::nameFor(All_Text_clr, QStringLiteral("Text colour"));
    // The copies remember the common font and colour as the panel was filled; never shown.
    if (!All_Text_clr_COPY) {
        All_Text_clr_COPY = new tw::ColorWell;
        All_Text_clr_COPY->setObjectName(QStringLiteral("All_Text_clr_COPY"));
    }
    All_Text_clr_COPY->setParent(page);
    // An explicit hide is needed, since a child widget otherwise appears together with its parent.
    All_Text_clr_COPY->hide();
    // Unlike the colour copy this field is never created here, so every use of it has to allow for
    // null.
    if (All_Text_font_value_COPY) {
        All_Text_font_value_COPY->setParent(page);
        All_Text_font_value_COPY->hide();
    }

    enable_watermark_chk = make::check(form, QStringLiteral("Watermark"), "enable_watermark_chk");
    QFormLayout* mark = nullptr;
    watermark_box = make::box(form, QString(), "watermark_box", &mark);
    panels::nameFor(watermark_box, QStringLiteral("Watermark settings"));
    watermark_text = make::field(mark, QStringLiteral("Text:"), "watermark_text");
    panels::nameFor(watermark_text, QStringLiteral("Watermark text"));
    wm_alignment_combo = make::combo(mark, QStringLiteral("Position:"), "wm_alignment_combo",
                                     {QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom")});
    wm_transp_slider = panels::sliderRow(mark, QStringLiteral("Opacity (%):"), "wm_transp_slider", "wm_transp_val",
                                         &wm_transp_val, 0, 100);
    wm_transp_val->setReadOnly(true);
    watermark_color = panels::wellRow(mark, QStringLiteral("Colour:"), "watermark_color");
    panels::nameFor(watermark_color, QStringLiteral("Watermark colour"));
    wm_font_value = new QLineEdit;
    wm_font_value->setObjectName(QStringLiteral("wm_font_value"));
    wm_font_value->setReadOnly(true);
    WM_font_btn = buttonBeside(wm_font_value, QStringLiteral("Font…"), "WM_font_btn");
    mark->addRow(QStringLiteral("Font:"), wm_font_value->parentWidget());
    panels::nameFor(WM_font_btn, QStringLiteral("Watermark font"));
}

void LabelPagePanel::buildSize(QWidget* page) {
    // The size fields, their units and the apply button are the window's own (their values
    // follow the designer's unit); the stock lists head the page.
    auto* form = qobject_cast<QFormLayout*>(page->layout());
    // A page without a form layout is left as it is, and the lists below are then not created.
    if (!form)
        return;
    // Filling and writing back use both lists without a null check, so they must exist even when
    // the window made none.
    if (!Label_ComboBox) {
        Label_ComboBox = new QComboBox;
        Label_ComboBox->setObjectName(QStringLiteral("Label_ComboBox"));
    }
    if (!Product_num_ComboBox) {
        Product_num_ComboBox = new QComboBox;
        Product_num_ComboBox->setObjectName(QStringLiteral("Product_num_ComboBox"));
    }
    // Both rows go in at position 0, so the second call pushes the first down: Vendor ends on top,
    // Product below it.
    form->insertRow(0, QStringLiteral("Product:"), Product_num_ComboBox);
    form->insertRow(0, QStringLiteral("Vendor:"), Label_ComboBox);
}

void LabelPagePanel::buildBackground(QWidget* page) {
    // Remembered so that showBackgroundTab can bring this page forward after a picture is chosen.
    backgroundPage_ = page;
    QWidget* window = host_.panelWindow();
    Card_image_layout = existing<QComboBox>(window, "Card_image_layout");
    Card_Image_path = existing<QPlainTextEdit>(window, "Card_Image_path");
    Card_Image_path_BACK = existing<QPlainTextEdit>(window, "Card_Image_path_BACK");
    Card_hatch_style = existing<QComboBox>(window, "Card_hatch_style");
    QFormLayout* form = panels::pageColumn(page);

    Card_fill_chk = make::check(form, QStringLiteral("Fill"), "Card_fill_chk");
    QFormLayout* fill = nullptr;
    Card_Fill_Box = make::box(form, QString(), "Card_Fill_Box", &fill);
    panels::nameFor(Card_Fill_Box, QStringLiteral("Fill settings"));
    Card_solid_fill_rd = panels::radioRow(fill, QStringLiteral("Solid"), "Card_solid_fill_rd");
    Card_fill_clr = panels::wellRow(fill, QStringLiteral("Colour:"), "Card_fill_clr");
    Card_gradient_fill_rd = panels::radioRow(fill, QStringLiteral("Gradient"), "Card_gradient_fill_rd");
    Card_fill_Grd_1_clr = panels::wellRow(fill, QStringLiteral("Start colour:"), "Card_fill_Grd_1_clr");
    Card_fill_Grd_2_clr = panels::wellRow(fill, QStringLiteral("End colour:"), "Card_fill_Grd_2_clr");
    Card_grad_Stepper = panels::wholeNumberRow(fill, QStringLiteral("Angle:"), "Card_grad_Text", "Card_grad_Stepper",
                                               &Card_grad_Text, 0, 360);
    Card_Style_fill_rd = panels::radioRow(fill, QStringLiteral("Hatch"), "Card_Style_fill_rd");
    Card_hatch_bk_clr = panels::wellRow(fill, QStringLiteral("Hatch background:"), "Card_hatch_bk_clr");
    // A list made here starts out empty, which is why the hatch handler checks the count before
    // selecting an entry.
    if (Card_hatch_style)
        fill->addRow(QStringLiteral("Hatch:"), Card_hatch_style);
    else
        Card_hatch_style = make::combo(fill, QStringLiteral("Hatch:"), "Card_hatch_style");
    panels::nameFor(Card_hatch_style, QStringLiteral("Hatch style")); // the choice above is "Hatch"
    Card_Image_fill_rd = panels::radioRow(fill, QStringLiteral("Picture"), "Card_Image_fill_rd");

    QFormLayout* picture = nullptr;
    Card_image_box = make::box(fill, QString(), "Card_image_box", &picture);
    panels::nameFor(Card_image_box, QStringLiteral("Picture settings"));
    if (!Card_Image_path) {
        Card_Image_path = new QPlainTextEdit;
        Card_Image_path->setObjectName(QStringLiteral("Card_Image_path"));
    }
    Card_Image_path->setReadOnly(true);
    // Room for two lines of text plus 8 pixels: a line spacing of 15 gives a height of 38.
    Card_Image_path->setFixedHeight(8 + 2 * Card_Image_path->fontMetrics().lineSpacing());
    picture->addRow(QStringLiteral("File:"), Card_Image_path);
    QHBoxLayout* buttons = nullptr;
    QWidget* row = make::fixedRow(&buttons);
    Card_Image_Browse_btn = new QPushButton(QStringLiteral("Browse…"));
    Card_Image_Browse_btn->setObjectName(QStringLiteral("Card_Image_Browse_btn"));
    Card_Image_Library_btn = new QPushButton(QStringLiteral("Library…"));
    Card_Image_Library_btn->setObjectName(QStringLiteral("Card_Image_Library_btn"));
    buttons->addWidget(Card_Image_Browse_btn);
    buttons->addWidget(Card_Image_Library_btn);
    buttons->addStretch();
    picture->addRow(QString(), row);
    panels::nameFor(Card_Image_Browse_btn, QStringLiteral("Browse background picture"));
    panels::nameFor(Card_Image_Library_btn, QStringLiteral("Background picture from the library"));
    if (Card_image_layout)
        picture->addRow(QStringLiteral("Layout:"), Card_image_layout);
    else
        Card_image_layout = make::combo(picture, QStringLiteral("Layout:"), "Card_image_layout",
                                        {QStringLiteral("Original"), QStringLiteral("Stretch"), QStringLiteral("Tile")});
    // A label has one side: the back's picture path is kept for the design files, never shown.
    if (!Card_Image_path_BACK) {
        Card_Image_path_BACK = new QPlainTextEdit;
        Card_Image_path_BACK->setObjectName(QStringLiteral("Card_Image_path_BACK"));
    }
    // Parented to the page so that it is destroyed with it, although it never gets a row.
    Card_Image_path_BACK->setParent(page);
    Card_Image_path_BACK->hide();
    // The range goes below zero, and a negative value survives the round trip: a stored -0.25 is
    // shown as -25 and written back as -0.25. The caption label is fetched too, because
    // showTransparency hides all three controls together.
    Card_alpha_Stepper = panels::wholeNumberRow(form, QStringLiteral("Transparency (%):"), "Card_alpha_Text",
                                                "Card_alpha_Stepper", &Card_alpha_Text, -100, 100, "Card_alpha_lbl",
                                                &Card_alpha_lbl);
}

void LabelPagePanel::buildBorder(QWidget* page) {
    QFormLayout* form = panels::pageColumn(page);
    Card_border_chk = make::check(form, QStringLiteral("Border"), "Card_border_chk");
    QFormLayout* border = nullptr;
    Card_Border_Box = make::box(form, QString(), "Card_Border_Box", &border);
    panels::nameFor(Card_Border_Box, QStringLiteral("Border settings"));
    Card_bordr_clr = panels::wellRow(border, QStringLiteral("Colour:"), "Card_bordr_clr");
    Card_bor_Stepper = panels::wholeNumberRow(border, QStringLiteral("Width:"), "Card_bor_Text", "Card_bor_Stepper",
                                              &Card_bor_Text, 0, 100);
    Card_border_style = make::combo(border, QStringLiteral("Style:"), "Card_border_style", panels::borderStyleTitles());
}

void LabelPagePanel::connectHandlers() {
    // Logs an exception under the handler's name and stops it there, since Qt does not support
    // exceptions leaving a slot. The name is kept as a bare pointer, so pass string literals only.
    const auto wrap = [](const char* name, auto handler) {
        return [name, handler] {
            try {
                handler();
            } catch (const std::exception& error) {
                Show_NSLog_Message(QString::fromLatin1(name) + QStringLiteral(": ") + QString::fromUtf8(error.what()));
            }
        };
    };
    for (QRadioButton* row : matrix_card_shape->findChildren<QRadioButton*>())
        panels::onState(row, wrap("card_shape_CellClick", [this] { card_shape_CellClick(); }));
    // One handler serves all five wells, because the write-back reads every well anyway and need
    // not know which one changed.
    for (tw::ColorWell* well : {Card_bordr_clr, Card_fill_clr, Card_fill_Grd_1_clr, Card_fill_Grd_2_clr, Card_hatch_bk_clr})
        connect(well, &tw::ColorWell::colorChanged, this, [this](const QColor& c) { Set_Card_Clr(c); });
    panels::onState(Card_border_chk, [this] { Card_Border_ChkBox(); });
    panels::onNumber(Card_bor_Stepper, Card_bor_Text, [this](QObject* s) { Card_Border_Changed(s); });
    panels::onNumber(Card_grad_Stepper, Card_grad_Text, [this](QObject* s) { Card_Gradient_Changed(s); });
    panels::onNumber(Card_alpha_Stepper, Card_alpha_Text, [this](QObject* s) { Card_Alpha_Changed(s); });
    panels::onState(Card_fill_chk, [this] { Card_Fill_Chk_Box(); });
    panels::onState(Card_solid_fill_rd, [this] { Card_Solid_RD_Sel(); });
    panels::onState(Card_gradient_fill_rd, [this] { Card_Gradient_RD_Sel(); });
    panels::onState(Card_Style_fill_rd, [this] { Card_Hatch_RD_Sel(); });
    panels::onState(Card_Image_fill_rd, [this] { Card_Image_RD_Sel(); });
    connect(Card_Image_Browse_btn, &QPushButton::clicked, this, wrap("Card_Image_Browse_Btn", [this] { Card_Image_Browse_Btn(); }));
    connect(Card_Image_Library_btn, &QPushButton::clicked, this,
            wrap("Card_Image_Library_Btn", [this] { Card_Image_Library_Btn(); }));
    // The button belongs to the window, so it may be absent.
    if (auto* paper = existing<QPushButton>(host_.panelWindow(), "page_frm_printer_btn"))
        connect(paper, &QPushButton::clicked, this, wrap("Page_From_Printer_Click", [this] { Page_From_Printer_Click(); }));
    connect(All_Text_clr, &tw::ColorWell::colorChanged, this, [this](const QColor& c) { Contect_Color_Clicked(c); });
    connect(All_Text_font_btn, &QPushButton::clicked, this, [this] { Content_Font_Clicked(); });
    panels::onState(enable_watermark_chk, [this] { Enable_Watermark_Clicked(); });
    connect(WM_font_btn, &QPushButton::clicked, this, [this] { WM_Text_Font_Changed(); });
    connect(watermark_color, &tw::ColorWell::colorChanged, this, [this] { Set_watermark_Clr(); });
    connect(wm_transp_slider, &QSlider::valueChanged, this, [this] { WM_transp_slider_changed(); });
}

// --- Writing and filling ------------------------------------------------------------------

void LabelPagePanel::Update_Card_Graphics() {
    // During a fill the controls are a mix of the new label and the previous one; writing them
    // back would damage the label being loaded.
    if (Not_Draw_Only_Prop_Change)
        return;
    // Called before the first field changes. Unlike writeSelected, this write-back takes no undo
    // snapshot itself.
    host_.designEditedOutsideUndo();
    Card_Property& card = host_.frontCard();
    // Border: colour and width only while it is on, so that turning it off keeps them.
    card.setCard_border_chk(Card_border_chk->isChecked());
    if (Card_border_chk->isChecked()) {
        card.setCard_bordr_clr(tw::Color::fromQColor(Card_bordr_clr->color()));
        card.setCard_bor_Stepper(Card_bor_Stepper->value());
    }
    // No selection must keep the stored code. Without this check index -1 would be turned into "S"
    // and overwrite it.
    if (const int style = Card_border_style->currentIndex(); style >= 0 && style <= 4)
        card.setCard_border_style(panels::Return_Border_Style_Str_On_index(style));
    // Fill.
    card.setCard_fill_chk(Card_fill_chk->isChecked());
    // As with the border, the solid colour is kept while the fill is off. The gradient and hatch
    // values below are written regardless.
    if (Card_fill_chk->isChecked())
        card.setCard_fill_clr(tw::Color::fromQColor(Card_fill_clr->color()));
    // Solid is the fallback, also when none of the four buttons is checked.
    card.setCard_fill_style(Card_gradient_fill_rd->isChecked() ? QStringLiteral("G")
                            : Card_Style_fill_rd->isChecked()  ? QStringLiteral("H")
                            : Card_Image_fill_rd->isChecked()  ? QStringLiteral("I")
                                                               : QStringLiteral("S"));
    card.setCard_fill_Grd_1_clr(tw::Color::fromQColor(Card_fill_Grd_1_clr->color()));
    card.setCard_fill_Grd_2_clr(tw::Color::fromQColor(Card_fill_Grd_2_clr->color()));
    card.setCard_grad_Stepper(Card_grad_Stepper->value());
    card.setCard_hatch_bk_clr(tw::Color::fromQColor(Card_hatch_bk_clr->color()));
    // A pattern or layout this system does not list shows no selection; the label keeps its own.
    if (Card_hatch_style->currentIndex() >= 0)
        card.setCard_hatch_style(Card_hatch_style->currentText());
    // Only the path is written here; the decoded picture is stored by set_Front_BG_Image.
    card.setCard_BG_Image_Path(Card_Image_path->toPlainText());
    if (Card_image_layout->currentIndex() >= 0)
        card.setCard_BG_Image_Layout(Card_image_layout->currentText());
    // Percent back to fraction: 35 is stored as 0.35, which storedPercent reads as 35 again.
    card.setCard_alpha_Stepper(float(Card_alpha_Stepper->value() / 100.0));
    // The common text colour and font.
    host_.commonTextColour() = tw::Color::fromQColor(All_Text_clr->color());
    card.setCard_Content_clr(host_.commonTextColour());
    // Taken from the host, because the panel's field holds no more than a description of the font.
    card.setCard_Content_font(host_.labelFont(PanelHost::LabelFont::AllText));
    Set_Card_Comman_Properties();
    // Watermark.
    card.setWatermark_Used(enable_watermark_chk->isChecked());
    card.setWatermark_Alignment(wm_alignment_combo->currentIndex());
    card.setWatermark_Transp(float(wm_transp_slider->value() / 100.0));
    card.setWatermark_Text(watermark_text->text());
    card.setWatermark_Color(tw::Color::fromQColor(watermark_color->color()));
    card.setWatermark_Font(host_.labelFont(PanelHost::LabelFont::Watermark));
    // Comes last, so that the canvas is redrawn with all the new values.
    host_.canvasWindow().Refresh_Canvas();
}

void LabelPagePanel::Set_Card_Comman_Properties() {
    Card_Property& card = host_.frontCard();
    // Reads the global and not the matrix, so a handler that changes the shape must store the row
    // there before it writes back.
    card.setCard_Shape(shapeCode(Card_Shape.load()));
    card.setCard_Side(QStringLiteral("1"));
    card.setCard_Side_Name(QStringLiteral("F"));
    // The sub-category follows a name the user gave; a label opened with one of its own keeps it
    // while its name stays.
    const QString name = card_name->text().trimmed();
    // Trimmed like filledName_, so that blanks around the name do not count as a rename. A label
    // "Box" with sub-category "Shipping" keeps it; renamed to "Box 2", it gets "Box 2" as
    // sub-category.
    card.setCard_Name(name);
    if (name != filledName_)
        card.setCard_Sub_Category(name);
    if (SKTGraphicView* canvas = host_.canvas()) {
        // The canvas is the authority on position and size; the size fields are not read here, so
        // a size typed but not applied does not reach the label.
        const tw::Rect bounds = canvas->bounds();
        card.setCard_Location(bounds.origin);
        card.setCard_Size(bounds.size);
    }
    // A stock this system does not list shows no vendor: the label keeps its stock's names.
    if (Label_ComboBox->currentIndex() >= 0) {
        const QString preset = Label_ComboBox->currentText();
        // A vendor without a chosen product gives an empty category.
        const QString category =
            Product_num_ComboBox->currentIndex() >= 0 ? Product_num_ComboBox->currentText() : QString();
        // The category index belongs to the stock chosen here; the stock a label came with keeps
        // its own.
        if (preset != card.Card_Preset() || category != card.Card_Category())
            card.setCard_Cat_index(0);
        card.setCard_Preset(preset);
        card.setCard_Category(category);
    }
    card.setCard_Create_Mode(QStringLiteral("W"));
}

void LabelPagePanel::Load_Card_and_Label_Properties() {
    // The label itself is being shown, so the commands that work on an object go off; Paste
    // follows the clipboard.
    panels::Disable_Standard_Button_For_Card(host_.panelWindow());
    Last_Selected_Graphic = nullptr;
    fillFromLabel();
}

void LabelPagePanel::fillFromLabel() {
    try {
        // Setting a control runs its handler, so the flag must be up before the first one. The
        // guard lives inside the try block: an exception lowers the flag before the catch runs,
        // and later edits still reach the label.
        const panels::PanelFillingGuard filling;
        Card_Property& card = host_.frontCard();
        // Border.
        Card_border_chk->setChecked(card.Card_border_chk());
        Card_bordr_clr->setColor(card.Card_bordr_clr().toQColor());
        Card_bor_Stepper->setValue(card.Card_bor_Stepper());
        // Read back from the stepper rather than from the label, so that both controls show the
        // same number.
        Card_bor_Text->setText(QString::number(Card_bor_Stepper->value()));
        if (const int style = panels::borderStyleIndex(card.Card_border_style()); style >= 0)
            Card_border_style->setCurrentIndex(style);
        // Fill.
        Card_fill_chk->setChecked(card.Card_fill_chk());
        Card_fill_clr->setColor(card.Card_fill_clr().toQColor());
        Card_fill_Grd_1_clr->setColor(card.Card_fill_Grd_1_clr().toQColor());
        Card_fill_Grd_2_clr->setColor(card.Card_fill_Grd_2_clr().toQColor());
        Card_grad_Stepper->setValue(card.Card_grad_Stepper());
        Card_grad_Text->setText(QString::number(Card_grad_Stepper->value()));
        Card_hatch_bk_clr->setColor(card.Card_hatch_bk_clr().toQColor());
        // The stored pattern is shown whatever the style, so that a later write-back keeps it.
        Card_hatch_style->setCurrentIndex(card.Card_hatch_style().isEmpty() ? -1
                                                                           : Card_hatch_style->findText(card.Card_hatch_style()));
        const int alpha = storedPercent(card.Card_alpha_Stepper());
        Card_alpha_Stepper->setValue(alpha);
        Card_alpha_Text->setText(QString::number(alpha));
        Card_Image_path->setPlainText(card.Card_BG_Image_Path());
        // A layout not in the list gives -1 too and is kept in the same way.
        Card_image_layout->setCurrentIndex(Card_image_layout->findText(card.Card_BG_Image_Layout()));
        // The common text colour and font, and the copies a later change is measured against.
        host_.labelFont(PanelHost::LabelFont::AllText) = card.Card_Content_font();
        host_.labelFont(PanelHost::LabelFont::AllTextCopy) = card.Card_Content_font();
        host_.commonTextColour() = card.Card_Content_clr();
        All_Text_clr->setColor(card.Card_Content_clr().toQColor());
        All_Text_clr_COPY->setColor(card.Card_Content_clr().toQColor());
        All_Text_font_value->setText(Font_Field_Text(card.Card_Content_font()));
        // Setting a text leaves the cursor at its end; moving it back keeps the start of a long
        // font name in view.
        All_Text_font_value->setCursorPosition(0);
        if (All_Text_font_value_COPY)
            All_Text_font_value_COPY->setText(Font_Field_Text(card.Card_Content_font()));
        // The font now shown came from the label, not from the user. Left set, the next change of
        // colour would also put this font on every text object.
        commonFontChanged_ = false;
        // Shape and name.
        Card_Shape = shapeRow(card.Card_Shape());
        matrix_card_shape->selectRow(Card_Shape.load());
        card_name->setText(card.Card_Name());
        // The reference for spotting a rename in Set_Card_Comman_Properties.
        filledName_ = card.Card_Name().trimmed();
        if (SKTGraphicView* canvas = host_.canvas()) {
            // Brought up to date before the custom branch below reads the size, so the fields get
            // the canvas's current measure.
            card.setCard_Location(canvas->bounds().origin);
            card.setCard_Size(canvas->bounds().size);
        }
        // Stock and size.
        Label_ComboBox->setCurrentIndex(Label_ComboBox->findText(card.Card_Preset()));
        // A custom label has no product entry. Its size is kept in points, while the size fields
        // are given millimetres.
        if (card.Card_Preset() == QLatin1String("Custom")) {
            Product_num_ComboBox->setCurrentIndex(-1);
            // A size typed and not yet applied stays in the fields while the same label is shown
            // again (a click beside the objects, a change of unit); another label shows its own.
            const tw::Size size = card.Card_Size();
            // shownSize_ is empty until a custom label has been shown, so the first one always
            // fills the fields. After that an equal width and height leave them untouched.
            if (!shownSize_ || shownSize_->width != size.width || shownSize_->height != size.height)
                host_.Set_Card_Size_In_Control(Points_to_MM_Convert(float(size.width)),
                                               Points_to_MM_Convert(float(size.height)));
            shownSize_ = size;
        } else {
            Product_num_ComboBox->setCurrentIndex(Product_num_ComboBox->findText(card.Card_Category()));
        }
        // Watermark.
        enable_watermark_chk->setChecked(card.Watermark_Used());
        // Only 0 to 2 have an entry; any other stored value shows no position.
        wm_alignment_combo->setCurrentIndex(card.Watermark_Alignment() >= 0 && card.Watermark_Alignment() <= 2
                                                ? card.Watermark_Alignment()
                                                : -1);
        const int opacity = storedPercent(card.Watermark_Transp());
        wm_transp_slider->setValue(opacity);
        wm_transp_val->setText(QString::number(opacity));
        watermark_text->setText(card.Watermark_Text());
        watermark_color->setColor(card.Watermark_Color().toQColor());
        host_.labelFont(PanelHost::LabelFont::Watermark) = card.Watermark_Font();
        // Called for the enabling of the watermark box; its write-back returns at once because the
        // flag is up.
        Enable_Watermark_Clicked();
        wm_font_value->setText(Font_Field_Text(card.Watermark_Font()));
        wm_font_value->setCursorPosition(0);
        // Has to stay behind the assignments above: it reads the border and fill check boxes and
        // the picture layout to decide what is enabled and shown.
        card_prop_set(card.Card_fill_style());
    } catch (const std::exception& error) {
        // The controls set before the exception keep their new values and the rest keep the old
        // ones.
        Show_NSLog_Message(QStringLiteral("Load_Card_and_Label_Properties: ") + QString::fromUtf8(error.what()));
    }
}

void LabelPagePanel::showTransparency(bool shown) {
    for (QWidget* control : {static_cast<QWidget*>(Card_alpha_lbl), static_cast<QWidget*>(Card_alpha_Stepper),
                             static_cast<QWidget*>(Card_alpha_Text)})
        control->setVisible(shown);
}

void LabelPagePanel::showFillStyle(const QString& style) {
    const bool gradient = style == QLatin1String("G");
    const bool hatch = style == QLatin1String("H");
    const bool picture = style == QLatin1String("I");
    // Anything that is not "G", "H" or "I" counts as solid, an empty style included.
    const bool solid = !gradient && !hatch && !picture;
    // The four show one style, set here as a whole; each choice's handler comes here itself.
    const QSignalBlocker quietGradient(Card_gradient_fill_rd), quietHatch(Card_Style_fill_rd),
        quietPicture(Card_Image_fill_rd), quietSolid(Card_solid_fill_rd);
    Card_gradient_fill_rd->setChecked(gradient);
    Card_Style_fill_rd->setChecked(hatch);
    Card_Image_fill_rd->setChecked(picture);
    Card_solid_fill_rd->setChecked(solid);
    // Transparency is offered for a solid fill, a hatch, and a picture that is not tiled: "I" with
    // "Stretch" shows it, "I" with "Tile" hides it. The layout is read from the combo, so that
    // must be filled before this runs.
    showTransparency(!gradient && !(picture && Card_image_layout->currentText() == QLatin1String("Tile")));
    // Each style's own controls are usable only while that style is chosen; their values stay and
    // are still shown.
    SetObjEnabled(Card_fill_clr, solid);
    for (QWidget* control : {static_cast<QWidget*>(Card_fill_Grd_1_clr), static_cast<QWidget*>(Card_fill_Grd_2_clr),
                             static_cast<QWidget*>(Card_grad_Text), static_cast<QWidget*>(Card_grad_Stepper)})
        SetObjEnabled(control, gradient);
    SetObjEnabled(Card_hatch_style, hatch);
    SetObjEnabled(Card_hatch_bk_clr, hatch);
    SetObjEnabled(Card_image_box, picture);
}

void LabelPagePanel::card_prop_set(const QString& style) {
    showFillStyle(style);
    // The style decides what is usable inside the fill box; these two check boxes then switch the
    // boxes as a whole.
    SetObjEnabled(Card_Border_Box, Card_border_chk->isChecked());
    SetObjEnabled(Card_Fill_Box, Card_fill_chk->isChecked());
    if (QTabWidget* tabs = host_.settingsTabs())
        tabs->update();
}

void LabelPagePanel::Update_All_Card_Content() {
    // The copy holds the colour as the panel was last filled, so a difference means the user
    // picked another one since.
    const bool colourChanged = All_Text_clr->color() != All_Text_clr_COPY->color();
    // While the panels fill (a design being opened or reset) the texts keep their own colour
    // and font: the panel does not yet show the label it would write.
    if (!Not_Draw_Only_Prop_Change && (colourChanged || commonFontChanged_))
        if (SKTGraphicView* canvas = host_.canvas())
            for (const auto& graphic : canvas->graphics()) {
                // This goes through all objects on the canvas, selected or not, but touches only
                // texts.
                if (graphic->kind() != GraphicKind::Text)
                    continue;
                // Colour and font are tested apart, so that a new common colour does not wipe out
                // fonts given to single texts, and the other way round.
                if (colourChanged)
                    graphic->txt_clr = tw::Color::fromQColor(All_Text_clr->color());
                if (commonFontChanged_)
                    graphic->text_ctrl_font = host_.labelFont(PanelHost::LabelFont::AllText);
            }
    // Runs even when no text changed, because the label's own common colour and font still have to
    // be stored.
    Update_Card_Graphics();
}

void LabelPagePanel::set_Front_BG_Image(const QString& path) {
    // Only the field is cleared here. The label takes the empty path with the caller's write-back,
    // and its fill style stays.
    if (path.isEmpty()) {
        Card_Image_path->setPlainText(path);
        return;
    }
    // Decoded before anything is changed, so that a failure leaves both field and label as they
    // were.
    const QImage image = Read_Background_Picture(path);
    if (image.isNull()) {
        // The label keeps its fill: a background that cannot be drawn is not taken.
        Show_MessageBox(tw::unreadablePictureMessage(path));
        return;
    }
    Card_Image_path->setPlainText(path);
    // Written straight into the label, because the panel's own buttons do not show a picture fill
    // yet.
    Card_Property& card = host_.frontCard();
    card.setCard_fill_chk(true);
    card.setCard_fill_style(QStringLiteral("I"));
    card.setCard_BG_Image_Path(path);
    card.setCard_BG_Image(tw::Picture::fromImage(image));
    // The callers write the panel back next, and that takes the fill from the check box and the
    // style buttons. They must show the picture fill by then, or the old style would replace the
    // one just set.
    host_.canvasWindow().Show_RHS_Properties(nullptr);
}

// --- Handlers ------------------------------------------------------------------------------

void LabelPagePanel::card_shape_CellClick() {
    // With no row selected the shape falls back to row 0, the rectangle. Stored first, since the
    // write-back reads the global.
    Card_Shape = std::max(0, matrix_card_shape->selectedRow());
    Update_Card_Graphics();
    host_.canvasWindow().Refresh_Canvas();
}

void LabelPagePanel::Set_Card_Clr(const QColor& color) {
    // Any selected objects take the colour first; the label then takes its colours from the wells.
    panels::Fill_And_Set_Color_Event_Generator(host_, color);
    Update_Card_Graphics();
}

void LabelPagePanel::Card_Border_ChkBox() {
    SetObjEnabled(Card_Border_Box, Card_border_chk->isChecked());
    Update_Card_Graphics();
}

void LabelPagePanel::Card_Border_Changed(QObject* sender) {
    // A typed number is left as the user writes it; only the stepper refreshes the text. The value
    // stored in the label comes from the stepper in either case.
    if (panels::isStepper(sender))
        Card_bor_Text->setText(QString::number(Card_bor_Stepper->value()));
    Update_Card_Graphics();
}

void LabelPagePanel::Card_Gradient_Changed(QObject* sender) {
    if (panels::isStepper(sender))
        Card_grad_Text->setText(QString::number(Card_grad_Stepper->value()));
    Update_Card_Graphics();
}

void LabelPagePanel::Card_Alpha_Changed(QObject* sender) {
    // The number is a percentage here; the write-back divides it by 100.
    if (panels::isStepper(sender))
        Card_alpha_Text->setText(QString::number(Card_alpha_Stepper->value()));
    Update_Card_Graphics();
}

void LabelPagePanel::Card_Fill_Chk_Box() {
    // Starts from the label's stored style, so the four buttons agree with it before the
    // write-back reads them.
    card_prop_set(host_.frontCard().Card_fill_style());
    Update_Card_Graphics();
    const bool on = Card_fill_chk->isChecked();
    SetObjEnabled(Card_Fill_Box, on);
    // The step above enables the picture box by style alone; here it also depends on the fill
    // being on.
    SetObjEnabled(Card_image_box, on && Card_Image_fill_rd->isChecked());
}

void LabelPagePanel::Card_Solid_RD_Sel() {
    // The buttons must show the new style as a whole before the write-back, which derives the
    // style from them. The three handlers below keep the same order.
    showFillStyle(QStringLiteral("S"));
    Update_Card_Graphics();
}

void LabelPagePanel::Card_Gradient_RD_Sel() {
    showFillStyle(QStringLiteral("G"));
    Update_Card_Graphics();
}

void LabelPagePanel::Card_Hatch_RD_Sel() {
    showFillStyle(QStringLiteral("H"));
    // A hatch needs a pattern: the first one stands in until the user picks another.
    if (Card_hatch_style->currentIndex() < 0 && Card_hatch_style->count() > 0) {
        // Blocked because the write-back just below already stores the pattern.
        const QSignalBlocker quiet(Card_hatch_style);
        Card_hatch_style->setCurrentIndex(0);
    }
    Update_Card_Graphics();
}

void LabelPagePanel::Card_Image_RD_Sel() {
    showFillStyle(QStringLiteral("I"));
    Update_Card_Graphics();
}

void LabelPagePanel::showBackgroundTab() {
    // The page may not be among the tabs at the moment, and then the current tab stays.
    if (QTabWidget* tabs = host_.settingsTabs(); tabs && tabs->indexOf(backgroundPage_) >= 0)
        tabs->setCurrentWidget(backgroundPage_);
}

void LabelPagePanel::Card_Image_Browse_Btn() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Open;
    request.title = QStringLiteral("Choose a background picture");
    request.extensions = Allowd_Image_fileTypes_List();
    const QString chosen = tw::runFileChooser(request);
    // An empty answer means the dialog was cancelled; nothing has been touched yet.
    if (chosen.isEmpty())
        return;
    const QString path = Convert_Path_From_URL(chosen);
    // Checked ahead of the decoding, so that a refused picture changes neither the field nor the
    // label.
    if (host_.canvasWindow().Image_Is_Over_Size(path, true, false))
        return;
    set_Front_BG_Image(path);
    // Also runs after a picture that could not be read; the field then still holds the old path,
    // so the old path is written again.
    Update_Card_Graphics();
    showBackgroundTab();
}

void LabelPagePanel::Card_Image_Library_Btn() {
    CanvasWindowServices& window = host_.canvasWindow();
    // Anything but 1 means no picture was picked, and the current background stays. The write-back
    // and the tab switch below follow in both cases.
    if (window.Open_Image_Library_Window(QStringLiteral("B")) == 1)
        set_Front_BG_Image(window.lib_window_sel_file());
    Update_Card_Graphics();
    showBackgroundTab();
}

void LabelPagePanel::Page_From_Printer_Click() {
    // No paper size to be had leaves the size fields alone. Otherwise only the fields are filled;
    // this handler does not resize the label.
    const std::optional<QSizeF> paper = host_.pagePaperMillimetres();
    if (!paper)
        return;
    host_.Set_Card_Size_In_Control(float(paper->width()), float(paper->height()));
}

void LabelPagePanel::Contect_Color_Clicked(const QColor& color) {
    panels::Fill_And_Set_Color_Event_Generator(host_, color);
    // Goes through the content update and not straight to the label, so that the text objects take
    // the colour too.
    Update_All_Card_Content();
}

void LabelPagePanel::Content_Font_Clicked() {
    tw::FontPanel* panel = tw::FontPanel::shared();
    // The font panel is shared with the watermark, so each opener sets its own target and starting
    // font before bringing it up.
    panel->setTarget(this, [this] { changeAllTextFont(); });
    panel->setPanelFont(host_.labelFont(PanelHost::LabelFont::AllText));
    panel->orderFront();
}

void LabelPagePanel::changeAllTextFont() {
    try {
        // A reference into the host: the converted font is stored there at once, which is where
        // the write-backs look for it.
        tw::Font& font = host_.labelFont(PanelHost::LabelFont::AllText);
        font = tw::FontPanel::shared()->convertFont(font);
        // Must be set before the update below, which otherwise leaves the text objects' fonts
        // alone.
        commonFontChanged_ = true;
        All_Text_font_value->setText(Font_Field_Text(font));
        All_Text_font_value->setCursorPosition(0);
        Update_All_Card_Content();
    } catch (const std::exception& error) {
        Show_NSLog_Message(QStringLiteral("changeAllTextFont: ") + QString::fromUtf8(error.what()));
    }
}

void LabelPagePanel::Enable_Watermark_Clicked() {
    // Disabling the box keeps its values, and the write-back still stores them, so a watermark
    // switched off and on again comes back unchanged.
    SetObjEnabled(watermark_box, enable_watermark_chk->isChecked());
    Update_Card_Graphics();
}

void LabelPagePanel::WM_Text_Font_Changed() {
    tw::FontPanel* panel = tw::FontPanel::shared();
    // Redirects the shared panel to the watermark font; a font chosen from now on no longer
    // reaches the common text.
    panel->setTarget(this, [this] { changewmTextFont(); });
    panel->setPanelFont(host_.labelFont(PanelHost::LabelFont::Watermark));
    panel->orderFront();
    Update_Card_Graphics();
}

void LabelPagePanel::changewmTextFont() {
    try {
        // Works like changeAllTextFont, but the watermark belongs to the label alone, so no
        // objects are visited and no changed flag is needed.
        tw::Font& font = host_.labelFont(PanelHost::LabelFont::Watermark);
        font = tw::FontPanel::shared()->convertFont(font);
        wm_font_value->setText(Font_Field_Text(font));
        wm_font_value->setCursorPosition(0);
        Update_Card_Graphics();
    } catch (const std::exception& error) {
        Show_NSLog_Message(QStringLiteral("changewmTextFont: ") + QString::fromUtf8(error.what()));
    }
}

void LabelPagePanel::Set_watermark_Clr() {
    // The new colour need not be passed along, as the write-back reads it from the well.
    Update_Card_Graphics();
}

void LabelPagePanel::WM_transp_slider_changed() {
    // The text follows the slider even during a fill, when the write-back after it does nothing.
    wm_transp_val->setText(QString::number(wm_transp_slider->value()));
    Update_Card_Graphics();
}

void SetBackgroundImage(QWidget* view, const QString& pictureName) {
    if (!view)
        return;
    // The name is taken relative to the resource folder. A file that is missing or cannot be read
    // gives a null image, and the view keeps its look.
    const QImage picture(Resource_Path + QLatin1Char('/') + pictureName);
    if (picture.isNull())
        return;
    // Works on a copy of the view's palette and replaces one brush, so its other colours stay. An
    // image brush repeats, so a picture smaller than the view is tiled.
    QPalette palette = view->palette();
    palette.setBrush(view->backgroundRole(), QBrush(picture));
    view->setPalette(palette);
    // Without this, Qt may leave a child widget's background unpainted and the picture would not
    // appear.
    view->setAutoFillBackground(true);
}
