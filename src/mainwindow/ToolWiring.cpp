// The drawing tools in the window: the tool buttons run the tools' actions, and the canvas's
// questions while it creates an object (snapshot, sample pictures, the render engine, the two
// panels' values, the picture library) are answered here.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"

#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/SymbologyMenu.h"
#include "barcodegen/ValueFault.h"
#include "canvas/DrawingTools.h"
#include "canvas/SnapshotUndo.h"
#include "imagetools/ImageToolWindows.h"
#include "model/ChosenPictureFile.h"
#include "model/Globals.h"
#include "platform/TextNumbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

// With undo_ empty the request is dropped without a word, so callers need no check of their own.
void SKTWindowController::Insert_In_Undo_Redo() {
    if (undo_)
        undo_->Insert_In_Undo_Redo();
}

// Barcode_Gen_Var is used without a null check here and in the two methods below, so it has to be
// set before the canvas asks for a barcode's settings, picture or value check.
void SKTWindowController::Set_Barcode_Prop_To_Control(SKTGraphic& barcode, bool only_assign) {
    Barcode_Gen_Var->Set_Barcode_Prop_To_Control(barcode, only_assign);
}

// The picture comes back by value, so the caller holds a result of its own.
tw::Picture SKTWindowController::Get_Image_From_Val(const QString& value, const QString& header,
                                                    const QString& footer) {
    return Barcode_Gen_Var->Get_Image_From_Val(value, header, footer);
}

// The leading :: picks the free function. Without it the name would find this one-argument member
// and the call with two arguments would not compile. The value is judged by the settings loaded in
// Barcode_Gen_Var, not by a fresh reading of the panel's controls.
QString SKTWindowController::Barcode_Value_Fault(const QString& value) {
    return ::Barcode_Value_Fault(Barcode_Gen_Var->loadedSettings(), value);
}

// Gathers one reading of the whole panel from the widgets, from settings_ and from stored values
// such as the fonts. The result is returned by value, so a later change in the panel does not
// reach it.
BarcodePanelValues SKTWindowController::Barcode_Panel_Values() const {
    BarcodePanelValues p;
    // A combo box with nothing selected reports -1, and max(0, -1) turns that into 0, the first
    // entry. The alignment combos below are passed on unclamped, so their -1 stays -1.
    p.barcodeTypePopup = std::max(0, barcode.barcodeTypePopup->currentIndex());
    // Decided by the text of the entry, not by its index: reordering the popup is harmless here,
    // but renaming an entry can change the answer.
    p.liner_or_2D_font = Barcode_Symbology_Is_2D(barcode.barcodeTypePopup->currentText());
    p.dataText = barcode.dataText->text();
    p.twoDValue = barcodeSetting().Get_Two_D_Value_From_Field();
    p.HeaderText = barcode.HeaderText->text();
    p.FooterText = barcode.FooterText->text();
    p.align_hdr_combo = barcode.align_hdr_combo->currentIndex();
    p.align_ftr_combo = barcode.align_ftr_combo->currentIndex();
    p.HeightStepper_2D = tw::textIntValue(barcode.HeightText_2D->text());
    p.qr_version_ComboBox = std::max(0, barcode.qr_version_ComboBox->currentIndex());
    p.qr_ec_lvl_ComboBox = std::max(0, barcode.qr_ec_lvl_ComboBox->currentIndex());
    p.dm_format_ComboBox = std::max(0, barcode.dm_format_ComboBox->currentIndex());
    p.dm_encoding_ComboBox = std::max(0, barcode.dm_encoding_ComboBox->currentIndex());
    // Setting_Length is given the field's name as text, so the compiler will not notice when a
    // field is renamed and this string is not.
    p.HeightStepper = Setting_Length(QStringLiteral("HeightText"));
    p.hdr_mar_Stepper = Setting_Length(QStringLiteral("hdr_mar_Text"));
    p.ftr_mar_Stepper = Setting_Length(QStringLiteral("ftr_mar_Text"));
    p.val_mar_Stepper = Setting_Length(QStringLiteral("val_mar_Text"));
    p.TB_mar_Stepper = Setting_Length(QStringLiteral("TB_mar_Text"));
    p.LR_mar_Stepper = Setting_Length(QStringLiteral("LR_mar_Text"));
    p.value_font = value_font;
    p.header_font = header_font;
    p.footer_font = footer_font;
    p.DPI_ComboBox = std::max(0, barcode.DPI_ComboBox->currentIndex());
    p.dpi_Text = barcode.DPI_ComboBox->currentText();
    p.Measument_Unit_Is_Barcode = Measument_Unit_Is_Barcode;
    // Every other switch, colour, size and choice of the panel as it stands.
    const SettingControls& c = *settings_;
    // A null box counts as off, so a check box that named() cannot find gives 0 instead of a
    // crash.
    auto state = [](const QAbstractButton* box) { return box && box->isChecked() ? 1 : 0; };
    // Searches the window by object name and gives null when no button bears it.
    auto named = [this](const char* name) { return window_->findChild<QAbstractButton*>(QLatin1String(name)); };
    p.hideHeaderCheckbox = state(c.hideHeaderCheckbox);
    p.hideFooterCheckbox = state(c.hideFooterCheckbox);
    p.captionCheckbox = state(c.captionCheckbox);
    p.showinTopCheckbox = state(c.showinTopCheckbox);
    p.barcode_value_chk = state(named("barcode_value_chk"));
    p.barcode_header_chk = state(named("barcode_header_chk"));
    p.barcode_footer_chk = state(named("barcode_footer_chk"));
    // Both the check box and the radio button must be on. With only one of them checked the block
    // is skipped, and the source type and the three list choices keep the defaults of
    // BarcodePanelValues. Inside it the indexes are not clamped: a list with nothing selected
    // passes on -1.
    if (c.data_source_chkbox->isChecked() && c.Data_Set_Sheet_RD->isChecked()) {
        p.Data_source_type = 1;
        p.Batch_Series = c.val_combo_list->currentIndex();
        p.Batch_Series_title = c.val_combo_list->currentText();
        p.hdr_combo_list = c.hdr_combo_list->currentIndex();
        p.hdr_combo_list_title = c.hdr_combo_list->currentText();
        p.ftr_combo_list = c.ftr_combo_list->currentIndex();
        p.ftr_combo_list_title = c.ftr_combo_list->currentText();
    }
    p.USE_QR_LOGO = USE_QR_LOGO;
    p.USE_QR_LOGO_PATH = USE_QR_LOGO_PATH;
    p.widthStepper = c.widthStepper->value();
    p.pdf_HeightStepper_2D = c.pdf_HeightStepper_2D->value();
    p.Pdf_widthStepper_2D = c.Pdf_widthStepper_2D->value();
    p.pdf_ec_lvl_Stepper = c.pdf_ec_lvl_Stepper->value();
    p.dm_moduleStepper_2D = c.dm_moduleStepper_2D->value();
    p.bar_hdr_clr = tw::Color::fromQColor(c.bar_hdr_clr->color());
    p.bar_ftr_clr = tw::Color::fromQColor(c.bar_ftr_clr->color());
    p.bar_val_clr = tw::Color::fromQColor(c.bar_val_clr->color());
    p.bar_back_clr = tw::Color::fromQColor(c.bar_back_clr->color());
    p.barcode_clr = tw::Color::fromQColor(c.barcode_clr->color());
    p.transparent_bkgnd = state(c.transparent_bkgnd);
    return p;
}

// The counterpart of Barcode_Panel_Values for the advanced QR panel, again a copy taken at the
// moment of the call. The controls are read directly, without the null check that state() makes
// there, so they must all exist by then.
AdvancedQrPanelValues SKTWindowController::Advanced_Qr_Panel_Values() const {
    AdvancedQrPanelValues p;
    p.Get_Adv_QR_Final_Str_Value = advancedQr().Get_Adv_QR_Final_Str_Value();
    p.SEL_QR_DISPLAY_VALUE = SEL_QR_DISPLAY_VALUE;
    p.Selected_Qr_Category = advancedQr().Selected_Qr_Category;
    p.ADV_QR_HeaderText = advQr.ADV_QR_HeaderText->text();
    p.ADV_QR_FooterText = advQr.ADV_QR_FooterText->text();
    p.ADV_QR_align_hdr_combo = advQr.ADV_QR_align_hdr_combo->currentIndex();
    p.ADV_QR_align_ftr_combo = advQr.ADV_QR_align_ftr_combo->currentIndex();
    p.ADV_QR_HeightStepper_2D = tw::textIntValue(advQr.ADV_QR_HeightText_2D->text());
    p.ADV_QR_version_ComboBox = std::max(0, advQr.ADV_QR_version_ComboBox->currentIndex());
    p.ADV_QR_ec_lvl_ComboBox = std::max(0, advQr.ADV_QR_ec_lvl_ComboBox->currentIndex());
    p.ADV_QR_hdr_mar_Stepper = Setting_Length(QStringLiteral("ADV_QR_hdr_mar_Text"));
    p.ADV_QR_ftr_mar_Stepper = Setting_Length(QStringLiteral("ADV_QR_ftr_mar_Text"));
    p.ADV_QR_TB_mar_Stepper = Setting_Length(QStringLiteral("ADV_QR_TB_mar_Text"));
    p.ADV_QR_LR_mar_Stepper = Setting_Length(QStringLiteral("ADV_QR_LR_mar_Text"));
    p.ADV_QR_header_font = ADV_QR_header_font;
    p.ADV_QR_footer_font = ADV_QR_footer_font;
    p.Text_font = Text_font;
    // The resolution comes from the barcode panel's box, which serves both panels: a change there
    // also alters what this method reports.
    p.DPI_ComboBox = std::max(0, barcode.DPI_ComboBox->currentIndex());
    p.dpi_Text = barcode.DPI_ComboBox->currentText();
    p.Measument_Unit_Is_Adv_QR = Measument_Unit_Is_Adv_QR;
    p.ADV_QR_transp_bg_chk = advQr.ADV_QR_transp_bg_chk->isChecked() ? 1 : 0;
    p.ADV_QR_hideHeaderCheckbox = advQr.ADV_QR_hideHeaderCheckbox->isChecked() ? 1 : 0;
    p.ADV_QR_hideFooterCheckbox = advQr.ADV_QR_hideFooterCheckbox->isChecked() ? 1 : 0;
    p.ADV_QR_barcode_clr = tw::Color::fromQColor(advQr.ADV_QR_barcode_clr->color());
    p.ADV_QR_back_bg_clr = tw::Color::fromQColor(advQr.ADV_QR_back_bg_clr->color());
    p.ADV_QR_bar_hdr_clr = tw::Color::fromQColor(advQr.ADV_QR_bar_hdr_clr->color());
    p.ADV_QR_bar_ftr_clr = tw::Color::fromQColor(advQr.ADV_QR_bar_ftr_clr->color());
    p.ADV_QR_USE_QR_LOGO = ADV_QR_USE_QR_LOGO;
    p.ADV_QR_USE_QR_LOGO_PATH = ADV_QR_USE_QR_LOGO_PATH;
    return p;
}

// Gives 1 when a new picture was taken and 0 when the choice was empty or unreadable. Callers must
// test the result before they read lib_window_sel_file_, as Card_Bckgrnd_Clicked does: after a 0
// it still holds an earlier choice.
int SKTWindowController::Open_Image_Library_Window(const QString& mode) {
    // A cancelled library keeps the path chosen last.
    const QString chosen = imageToolWindows().Open_Image_Library_Window(mode);
    // Every library choice (a logo, a picture object's file, a background) reaches the design
    // through here: a file that gives no picture is refused before any of them takes its path.
    if (chosen.isEmpty() || !Chosen_Picture_Readable(chosen))
        return 0;
    lib_window_sel_file_ = chosen;
    return 1;
}

// Meant to run once, after the buttons and tools_ exist. Another run would build a second group
// and register a second listener.
void SKTWindowController::connectToolButtons() {
    // The connections below keep this plain pointer, so tools_ must hold the same object for as
    // long as the buttons can be used.
    DrawingTools* tools = tools_.get();
    // One exclusive group whose checked button is the tool in force.
    toolButtons_ = new QButtonGroup(design.tool_box);
    toolButtons_->setExclusive(true);
    const std::pair<QPushButton*, int> buttons[] = {
        {design.Arrow_Tool_btn, SKTArrowTool}, {design.Line_Tool_btn, SKTLineTool},
        {design.Text_Tool_btn, SKTTextTool},   {design.Rect_Tool_btn, SKTRectTool},
        {design.Image_Tool_btn, SKTImageTool}, {design.Barcode_Tool_btn, SKTBarcodeTool},
        {design.Sign_Tool_btn, SKTSignatureTool}, {design.FP_Tool_btn, SKTFingerprintTool},
    };
    // The tool constant becomes the button's id. The group's signals therefore deliver the tool
    // itself, and button(id) in Show_Selected_Tool finds the way back.
    for (const auto& [button, tool] : buttons)
        toolButtons_->addButton(button, tool);

    // A tool is chosen by checking its button, as a click, the keyboard or an assistive client's
    // toggle does; a click on the button already checked (a picture tool whose file choice was
    // cancelled) chooses it again. A click toggles before it clicks, so it chooses once.
    auto toggledByThisPress = std::make_shared<bool>(false);
    // Clears what an earlier toggle without a click may have left set. Otherwise that stale true
    // would swallow the next click on a checked button. The flag is a shared pointer because the
    // three connections use it after this method has returned.
    connect(toolButtons_, &QButtonGroup::idPressed, this, [toggledByThisPress](int) { *toggledByThisPress = false; });
    // Three events are passed over: the old button going off, the changes Show_Selected_Tool makes
    // itself, and a toggle to the tool already in force.
    connect(toolButtons_, &QButtonGroup::idToggled, this, [this, tools, toggledByThisPress](int tool, bool checked) {
        if (!checked || showingTool_ || tool == tools->Selected_Control_Tool)
            return;
        *toggledByThisPress = true;
        // The buttons are set after the choice because Show_Selected_Tool reads the tool then in
        // force, which need not be the one asked for.
        tools->chooseTool(tool);
        Show_Selected_Tool();
    });
    connect(toolButtons_, &QButtonGroup::idClicked, this, [this, tools, toggledByThisPress](int tool) {
        // Reads and clears the flag in one step. First click on the rectangle button: the press
        // sets false, the toggle chooses the tool and sets true, and the click finds true and
        // returns. Second click: an exclusive group does not toggle its checked button, so the
        // click finds false and chooses the tool again.
        if (std::exchange(*toggledByThisPress, false))
            return;
        tools->chooseTool(tool);
        Show_Selected_Tool();
    });
    // A finished creation hands back the arrow tool without announcing it, so the buttons are
    // set again after each choice too.
    tools->addToolChangeListener([this](DrawingTools&) { Show_Selected_Tool(); });
}

// Makes the buttons follow tools_ and never the reverse. It does nothing until both the group and
// the tools exist.
void SKTWindowController::Show_Selected_Tool() {
    if (!toolButtons_ || !tools_)
        return;
    // Each setChecked below can raise idToggled. While this flag is up the handler ignores it;
    // without it, showing a tool could choose one.
    showingTool_ = true;
    // No button is checked for a tool that has none (chosen from elsewhere).
    QAbstractButton* current = toolButtons_->button(tools_->Selected_Control_Tool);
    // An exclusive group refuses to uncheck its checked button, so the old one would stay lit when
    // the current tool has no button.
    toolButtons_->setExclusive(false);
    // For a tool without a button, current is null; no button equals null, so all of them go off.
    for (QAbstractButton* button : toolButtons_->buttons())
        button->setChecked(button == current);
    // Turning exclusivity back on checks nothing by itself, so a group with no checked button
    // stays that way until the next choice.
    toolButtons_->setExclusive(true);
    showingTool_ = false;
}
