/*
 * Turns the signals of a barcode settings panel into updates of related controls and redraw
 * requests to the host. The constructor finds the controls and connects them; a handler then
 * brings its controls or number pair into step and picks the drawing call. Panel mode 2 goes to
 * advancedRedraw, a two-dimensional symbol to regenerate or pictureRedraw, and a linear barcode to
 * linearRedraw or barWidthRedraw once the host has a test barcode. The family in use is written to
 * liner_or_2D_font_, 1 for two-dimensional and 0 for linear. Controls are set before the host
 * draws, and boxes set from code are signal-blocked so their handlers don't run again.
 */
#include "barcodepanel/BarcodePanelHandlers.h"

#include "barcodepanel/PairSync.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/ButtonState.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/DesignHold.h"
#include "platform/FontNames.h"
#include "platform/FontPanel.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCursor>
#include <exception>

namespace {

// Runs `f` and turns a std::exception into a log line, so a failed redraw doesn't unwind through
// Qt's event loop. What `f` changed before it threw stays changed, and an exception of another
// type still passes through.
template <typename F> void logged(const char* where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // Both arguments go into one arg() call, so a "%1" or "%2" inside the exception's own text
        // is left as it is instead of being replaced.
        Show_NSLog_Message(QStringLiteral("%1: %2").arg(QLatin1String(where), QString::fromUtf8(e.what())));
    }
}

// Null entries are skipped, so one list can serve windows that have different controls.
void setShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* w : widgets)
        if (w)
            w->setVisible(shown);
}

// As with setShown, a null entry is passed over; a disabled parent still keeps a child disabled
// whatever is set here.
void setEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* w : widgets)
        if (w)
            w->setEnabled(enabled);
}

// Whether `sender` is the field or the stepper of `pair`.
bool sentBy(const NumberPair& pair, const QObject* sender) {
    // The null test comes first because an incomplete pair has a null member, which a null sender
    // would otherwise match.
    return sender && (sender == pair.text || sender == pair.stepper);
}

// A button the window lacks counts as off, so callers can test a state without a null check of
// their own.
bool on(const QAbstractButton* button) {
    return button && button->isChecked();
}

// A pair's stepper change and its field's end of editing, both to one handler with the sender.
template <typename Handler> void connectPair(BarcodePanelHandlers* self, const NumberPair& pair, Handler handler) {
    // valueChanged belongs to the two concrete spin box classes and not to their base, hence the
    // casts; a stepper of another class gets no connection. It also fires when code changes the
    // value, so a quiet change needs a signal blocker.
    if (auto* whole = qobject_cast<QSpinBox*>(pair.stepper))
        QObject::connect(whole, &QSpinBox::valueChanged, self, [self, whole, handler] { (self->*handler)(whole); });
    else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(pair.stepper))
        QObject::connect(decimal, &QDoubleSpinBox::valueChanged, self,
                         [self, decimal, handler] { (self->*handler)(decimal); });
    // The field reports at the end of editing and not at each keystroke, so a half-typed number
    // such as the "1" of "120" is not judged or drawn.
    if (pair.text)
        QObject::connect(pair.text, &QLineEdit::editingFinished, self,
                         [self, field = pair.text, handler] { (self->*handler)(field); });
}

// clicked comes from the user's press and not from setChecked, which suits plain push buttons;
// boxes and radios go through connectState instead.
template <typename Handler> void connectClick(BarcodePanelHandlers* self, QAbstractButton* button, Handler handler) {
    if (button)
        QObject::connect(button, &QAbstractButton::clicked, self, [self, handler] { (self->*handler)(); });
}

// A box or a choice acts on its state however it was set; while the panel is being filled the
// fill calls what it needs itself.
template <typename Handler> void connectState(BarcodePanelHandlers* self, QAbstractButton* button, Handler handler) {
    if (button)
        tw::onStateChange(button, self, [self, handler] {
            // The flag is read when the state changes, not when the connection is made, so setting
            // it around a fill silences these handlers for just that time. The number pairs,
            // colour wells and font buttons are not held back by it.
            if (!Not_Draw_Only_Prop_Change)
                (self->*handler)();
        });
}

} // namespace

// The table is built at the first call and then shared. Each entry's first string is the object
// name the constructor searches for and Help_Button compares, so it must match the button's name
// exactly. The strings are read as Latin-1, so a character outside that set would show wrongly.
const std::vector<PanelHelp>& Barcode_Panel_Help_Texts() {
    static const std::vector<PanelHelp> texts = {
        {"Barcode_Data_Source_Help_Button", "Batch Processing Settings Help :",
         "Select Data Source to enter barcode value.\nSelect Data Source as 'Manual' to enter barcode value "
         "manually, Select 'Batch Processing Series' to fetch the barcode value from the list of existing Batch "
         "Processing Series."},
        {"Batch_Help_Button", "Batch Processing Settings Help :",
         "Select these option to fetch the barcode value from the list of existing Batch Processing "
         "Series.\nor\nRemained unselect to enter barcode value manually. "},
        {"QR_Version_Help_Btn", "Version :",
         "Version is configuration or number of modules (combination of black and white dots)."},
        {"QR_EC_Lvl_Help_Btn", "Error correction (EC) level :",
         "An error-correction mechanism is built in each symbol so that the symbol can still be decoded even if it "
         "is damaged: L restores about 7% of the symbol, M 15%, Q 25% and H 30%.\n\nA QR Code with a logo is "
         "always encoded at H, whatever level is chosen here, since the logo hides part of the symbol; the logo "
         "covers no more than H restores, so on a small symbol it is drawn smaller. A version too small for the "
         "value at H is refused."},
        // The encoder lays the symbol out to fill its width and height, so these are only kept.
        {"PDF_row_Help_btn", "PDF Rows :",
         "Number of rows in the PDF barcode, kept with the barcode. The symbol's layout follows its width and "
         "height."},
        {"PDF_col_Help_btn", "PDF Columns :",
         "Number of columns in the PDF barcode, kept with the barcode. The symbol's layout follows its width and "
         "height."},
        {"PDF_ec_lvl_Help_btn", "PDF EC Level :",
         "An error-correction mechanism is built in each symbol so that the symbol can still be decoded even if it "
         "is damaged in PDF barcode."},
        {"DM_format_Help_btn", "Preferred Format :", "Preferred Mode determines the smallest size of the symbol."},
        {"DM_Encoding_Help_btn", "Encoding Mode :", "Encoding Mode is mode of compaction to encode data in the symbol."},
        {"DPI_Help_Label", "DPI (Dots Per Inch) :",
         "Dots per inch is a measure of the resolution of printers in terms of Print Quality.\n\nBigger the DPI, "
         "Better the Print Quality. But File size of image also increases, as you choose bigger DPI."},
    };
    return texts;
}

// As a child of `root` this object is deleted together with the window, which also ends its
// connections. The controls must be found before connectControls runs, since that reads the
// pointers in c_.
BarcodePanelHandlers::BarcodePanelHandlers(BarcodePanelHost& host, QWidget* root, int& liner_or_2D_font)
    : QObject(root), host_(host), c_(BarcodePanelControls::find(root)), liner_or_2D_font_(liner_or_2D_font) {
    connectControls();
    // An entry whose button is not under this root is skipped, so the table can hold help for
    // buttons that only some windows have.
    if (root)
        for (const PanelHelp& help : Barcode_Panel_Help_Texts())
            if (auto* button = root->findChild<QAbstractButton*>(QLatin1String(help.button)))
                connect(button, &QAbstractButton::clicked, this,
                        [this, name = QString::fromLatin1(help.button)] { Help_Button(name); });
}

// The ADV_QR controls share their handlers with the ordinary ones; the handlers tell them apart by
// the host's panel mode or by the sender. A control that is null is left unconnected.
void BarcodePanelHandlers::connectControls() {
    using H = BarcodePanelHandlers;
    connectState(this, c_.barcode_value_chk, &H::Batch_Value_Check);
    connectState(this, c_.barcode_header_chk, &H::Batch_Header_Check);
    connectState(this, c_.barcode_footer_chk, &H::Batch_Footer_Check);
    connectState(this, c_.data_source_chkbox, &H::barcodeData_SourceChanged);
    connectState(this, c_.brcd_bk_clr_rd, &H::Barcode_Back_Color_rd_clicked);
    connectState(this, c_.brcd_bk_clr_trnsp_rd, &H::Barcode_Back_Color_Transp_rd_clicked);
    connectState(this, c_.transparent_bkgnd, &H::Transparent_Bkngd_Clicked);
    connectClick(this, c_.val_font_btn, &H::Value_Font_Changed);
    connectClick(this, c_.hdr_font_btn, &H::Header_Font_Changed);
    connectClick(this, c_.ftr_font_btn, &H::Footer_Font_Changed);
    connectClick(this, c_.ADV_QR_hdr_font_btn, &H::Header_Font_Changed);
    connectClick(this, c_.ADV_QR_ftr_font_btn, &H::Footer_Font_Changed);
    connectState(this, c_.Linear_Barcode_RD, &H::Linear_Barcode_Select);
    connectState(this, c_.TwoD_Barcode_RD, &H::TwoD_Barcode_Select);
    connectState(this, c_.captionCheckbox, &H::captionChanged);
    connectState(this, c_.showinTopCheckbox, &H::showinTopChanged);
    connectState(this, c_.hideHeaderCheckbox, &H::hideHeaderChanged);
    connectState(this, c_.hideFooterCheckbox, &H::hideFooterChanged);
    connectState(this, c_.ADV_QR_hideHeaderCheckbox, &H::hideHeaderChanged);
    connectState(this, c_.ADV_QR_hideFooterCheckbox, &H::hideFooterChanged);
    for (tw::ColorWell* well : {c_.barcode_clr, c_.bar_back_clr, c_.bar_val_clr})
        if (well)
            connect(well, &tw::ColorWell::colorChanged, this, [this] { Set_Font_Clr(); });
    for (tw::ColorWell* well : {c_.bar_hdr_clr, c_.bar_ftr_clr})
        if (well)
            connect(well, &tw::ColorWell::colorChanged, this, [this] { Header_Color_Changed(); });
    // activated is sent for a choice made by the user and not for setCurrentIndex, so code that
    // fills the popup has to call barcodeTypeChanged itself if it wants the layout to follow.
    if (c_.barcodeTypePopup)
        connect(c_.barcodeTypePopup, &QComboBox::activated, this, [this] { barcodeTypeChanged(); });

    connectPair(this, c_.val_mar, &H::Value_Margin_Changed);
    connectPair(this, c_.hdr_mar, &H::Header_Margin_Changed);
    connectPair(this, c_.ftr_mar, &H::Footer_Margin_Changed);
    connectPair(this, c_.TB_mar, &H::TB_Margin_Changed);
    connectPair(this, c_.LR_mar, &H::LR_Margin_Changed);
    connectPair(this, c_.ADV_QR_hdr_mar, &H::Header_Margin_Changed);
    connectPair(this, c_.ADV_QR_ftr_mar, &H::Footer_Margin_Changed);
    connectPair(this, c_.ADV_QR_TB_mar, &H::TB_Margin_Changed);
    connectPair(this, c_.ADV_QR_LR_mar, &H::LR_Margin_Changed);
    // The three height pairs end in one handler, which uses the sender to spot a field of the
    // family not shown.
    connectPair(this, c_.Height, &H::heightChanged);
    connectPair(this, c_.Height_2D, &H::heightChanged);
    connectPair(this, c_.ADV_QR_Height_2D, &H::heightChanged);
    connectPair(this, c_.width, &H::widthChanged);
    connectPair(this, c_.Pdf_width_2D, &H::widthChanged);
    connectPair(this, c_.pdf_Height_2D, &H::pdf_heightChanged);
    connectPair(this, c_.pdf_row, &H::PDF_Row_Changed);
    connectPair(this, c_.pdf_col, &H::PDF_Col_Changed);
    connectPair(this, c_.pdf_ec_lvl, &H::PDF_EC_Lvl_Changed);
    connectPair(this, c_.dm_width_2D, &H::dm_widthChanged);
    connectPair(this, c_.dm_Height_2D, &H::dm_heightChanged);
    connectPair(this, c_.dm_module_2D, &H::dm_modulesizeChanged);
    connectPair(this, c_.dpi, &H::DPI_Value_Changed);
}

// ---- Data source ----

void BarcodePanelHandlers::Batch_Value_Check() {
    // The number names what is bound to the data: 0 the value, 1 the header, 2 the footer. The
    // binding is made before regenerate so that the new drawing uses it.
    host_.Bind_Data_with_Barcode(0);
    host_.regenerate();
    // This comes last because unticking the last of the three options also turns the data source
    // off, and that changes the controls and draws again.
    Check_Any_Batch_Option_IS_Selected();
}

void BarcodePanelHandlers::Batch_Header_Check() {
    host_.Bind_Data_with_Barcode(1);
    host_.regenerate();
    Check_Any_Batch_Option_IS_Selected();
}

void BarcodePanelHandlers::Batch_Footer_Check() {
    host_.Bind_Data_with_Barcode(2);
    host_.regenerate();
    Check_Any_Batch_Option_IS_Selected();
}

// Keeps the rule that the data source box is on only while the value, header or footer is taken
// from it. With the source off, or one of the three still ticked, nothing changes.
void BarcodePanelHandlers::Check_Any_Batch_Option_IS_Selected() {
    if (!on(c_.data_source_chkbox))
        return;
    if (on(c_.barcode_value_chk) || on(c_.barcode_header_chk) || on(c_.barcode_footer_chk))
        return;
    {
        // Blocked so that the box's own connection does not run barcodeData_SourceChanged as well
        // as the direct call below. The direct call also works while the fill flag holds the
        // connection back.
        const QSignalBlocker quiet(c_.data_source_chkbox);
        c_.data_source_chkbox->setChecked(false);
    }
    barcodeData_SourceChanged();
}

void BarcodePanelHandlers::barcodeData_SourceChanged() {
    host_.Show_Hide_Datasheet_Control();
    host_.regenerate();
}

// ---- Colours ----

void BarcodePanelHandlers::Header_Color_Changed() { Set_Font_Clr(); }

// Chooses the redraw for a colour change. The linear case needs a test barcode to draw again;
// without one the new colour waits for the next drawing.
void BarcodePanelHandlers::Set_Font_Clr() {
    // In mode 2 the changes of colour, transparency and symbol height pass true to advancedRedraw,
    // while fonts, margins, hiding and resolution pass false.
    if (host_.panelMode() == 2)
        host_.advancedRedraw(true);
    else if (twoD()) {
        host_.regenerate();
        host_.pictureRedraw();
    } else if (host_.hasTestBarcode())
        host_.barWidthRedraw();
}

void BarcodePanelHandlers::Barcode_Back_Color_rd_clicked() { chooseBackground(false); }

void BarcodePanelHandlers::Barcode_Back_Color_Transp_rd_clicked() { chooseBackground(true); }

// The radios stand for the transparency box; the background well is white and in use only
// while the background is coloured.
void BarcodePanelHandlers::chooseBackground(bool transparent) {
    // The three stand for one state: set together, then acted on once below.
    const QSignalBlocker quietBox(c_.transparent_bkgnd), quietColour(c_.brcd_bk_clr_rd),
        quietClear(c_.brcd_bk_clr_trnsp_rd);
    if (c_.transparent_bkgnd)
        c_.transparent_bkgnd->setChecked(transparent);
    if (c_.brcd_bk_clr_rd)
        c_.brcd_bk_clr_rd->setChecked(!transparent);
    // In an exclusive group Qt ignores unchecking the checked radio, and only checking its partner
    // clears it. So for `transparent` true it is this line that moves the choice, and for false it
    // is the one before; both are needed.
    if (c_.brcd_bk_clr_trnsp_rd)
        c_.brcd_bk_clr_trnsp_rd->setChecked(transparent);
    // White is set for either choice, so going from transparent back to coloured starts from white
    // and not from the colour picked earlier.
    if (c_.bar_back_clr) {
        c_.bar_back_clr->setEnabled(!transparent);
        c_.bar_back_clr->setColor(Qt::white);
    }
    Set_Font_Clr();
    // Called by hand because the box's signals are blocked here; this call also brings the
    // background label in line with the choice.
    Transparent_Bkngd_Clicked();
}

// The drawing reads the transparency from `transparent_bkgnd` at every rendering, so setting
// the box is `set_Fill_transparent:`.
void BarcodePanelHandlers::Transparent_Bkngd_Clicked() {
    // A window without the box counts as having a coloured background, so its label and well are
    // enabled.
    const bool transparent = on(c_.transparent_bkgnd);
    setEnabled({c_.bar_bk_clr_label, c_.bar_back_clr}, !transparent);
    if (host_.panelMode() == 2)
        host_.advancedRedraw(true);
    else if (twoD()) {
        host_.regenerate();
        host_.pictureRedraw();
    } else if (host_.hasTestBarcode())
        host_.barWidthRedraw();
}

// ---- Fonts ----

void BarcodePanelHandlers::openFontPanel(PanelFont font, QLineEdit*, QPushButton* button,
                                         void (BarcodePanelHandlers::*action)()) {
    if (button)
        host_.focusControl(button);
    // One panel serves every font, so each opening points it at the action for the font now being
    // edited. Without a new target, a choice would go to the action of the font opened before.
    auto* panel = tw::FontPanel::shared();
    panel->setTarget(this, [this, action] { (this->*action)(); });
    panel->setPanelFont(host_.panelFont(font));
    panel->orderFront();
}

void BarcodePanelHandlers::Value_Font_Changed() {
    openFontPanel(PanelFont::Value, c_.value_font_value, c_.val_font_btn, &BarcodePanelHandlers::changeFont);
}

void BarcodePanelHandlers::Header_Font_Changed() {
    // The mode decides which font the panel edits: mode 2 has its own header font and field, mode
    // 1 opens nothing, and other modes use the ordinary header.
    const int mode = host_.panelMode();
    if (mode == 1)
        return;
    if (mode == 2)
        openFontPanel(PanelFont::AdvancedHeader, c_.ADV_QR_header_font_value, c_.ADV_QR_hdr_font_btn,
                      &BarcodePanelHandlers::header_changeFont);
    else
        openFontPanel(PanelFont::Header, c_.header_font_value, c_.hdr_font_btn,
                      &BarcodePanelHandlers::header_changeFont);
}

void BarcodePanelHandlers::Footer_Font_Changed() {
    const int mode = host_.panelMode();
    if (mode == 1)
        return;
    if (mode == 2)
        openFontPanel(PanelFont::AdvancedFooter, c_.ADV_QR_footer_font_value, nullptr,
                      &BarcodePanelHandlers::footer_changeFont);
    else
        openFontPanel(PanelFont::Footer, c_.footer_font_value, c_.ftr_font_btn,
                      &BarcodePanelHandlers::footer_changeFont);
}

tw::Font BarcodePanelHandlers::takeFontChoice(PanelFont which, QLineEdit* field) {
    // A reference, so the assignment below changes the host's own font and the redraw that follows
    // already uses it. The panel converts the current font instead of supplying a new one from
    // nothing.
    tw::Font& font = host_.panelFont(which);
    font = tw::FontPanel::shared()->convertFont(font);
    if (field)
        field->setText(Font_Field_Text(font));
    return font;
}

void BarcodePanelHandlers::changeFont() {
    logged("changeFont", [this] {
        // The font is stored and its field rewritten before the redraw; in the other order the
        // picture would still show the old font.
        takeFontChoice(PanelFont::Value, c_.value_font_value);
        redrawFamily();
    });
}

void BarcodePanelHandlers::header_changeFont() {
    logged("header_changeFont", [this] {
        // The mode is read again when a choice arrives, since the panel can stay open after
        // Header_Font_Changed has returned. The choice goes to the header of the mode in force
        // now.
        if (host_.panelMode() == 2) {
            takeFontChoice(PanelFont::AdvancedHeader, c_.ADV_QR_header_font_value);
            host_.advancedRedraw(false);
            return;
        }
        takeFontChoice(PanelFont::Header, c_.header_font_value);
        redrawFamily();
    });
}

void BarcodePanelHandlers::footer_changeFont() {
    logged("footer_changeFont", [this] {
        // As for the header, the current mode picks the font and the redraw: the advanced footer
        // with advancedRedraw, or the ordinary one with redrawFamily.
        if (host_.panelMode() == 2) {
            takeFontChoice(PanelFont::AdvancedFooter, c_.ADV_QR_footer_font_value);
            host_.advancedRedraw(false);
            return;
        }
        takeFontChoice(PanelFont::Footer, c_.footer_font_value);
        redrawFamily();
    });
}

// Two-dimensional: the symbol recomposed; linear: the kept barcode drawn again.
void BarcodePanelHandlers::redrawFamily() {
    if (twoD())
        host_.pictureRedraw();
    else if (host_.hasTestBarcode())
        host_.linearRedraw();
}

// ---- Symbology and layout ----

bool BarcodePanelHandlers::valueBoundToSeries() const {
    // All three must be on for the value to come from the series. The two layout methods then
    // leave the text fields alone, so that choosing a symbology does not bring back manual entry.
    return on(c_.data_source_chkbox) && on(c_.barcode_value_chk) && on(c_.Data_Set_Sheet_RD);
}

// Follows a new choice in the popup: lays the panel out for the family, takes the text from that
// family's field and regenerates, or shows a blank image when the text is empty.
void BarcodePanelHandlers::barcodeTypeChanged() {
    if (!c_.barcodeTypePopup)
        return;
    const QString title = c_.barcodeTypePopup->currentText();
    // The comparison is exact and case-sensitive; any other title, an empty one included, is
    // treated as linear. A new two-dimensional type must be added here and in
    // two_d_barcode_Opt_Select.
    const bool isTwoD = title == QLatin1String("QR Code") || title == QLatin1String("PDF417") ||
                        title == QLatin1String("DataMatrix");
    QString value;
    if (isTwoD) {
        if (c_.dataText_2D)
            c_.dataText_2D->moveCursor(QTextCursor::Start);
        liner_or_2D_font_ = 1;
        two_d_barcode_Opt_Select();
        value = c_.dataText_2D ? c_.dataText_2D->toPlainText() : QString();
    } else {
        liner_or_2D_font_ = 0;
        Liner_Barcode_Opt_Select();
        // Turns the linear controls on again, among them kerning, which a previous choice may have
        // disabled. After EAN-13, for example, choosing a type outside the list below makes
        // kerning available again.
        setEnabled({c_.Height.stepper, c_.Height.text, c_.width.stepper, c_.width.text, c_.captionCheckbox,
                    c_.hideHeaderCheckbox, c_.hideFooterCheckbox, c_.FooterText, c_.val_mar.text,
                    c_.val_mar.stepper, c_.hdr_mar.text, c_.hdr_mar.stepper, c_.ftr_mar.text, c_.ftr_mar.stepper,
                    c_.align_hdr_combo, c_.align_ftr_combo, c_.showinTopCheckbox, c_.kerning_value_Checkbox},
                   true);
        value = c_.dataText ? c_.dataText->text() : QString();
    }
    if (value.isEmpty()) {
        host_.showBlankImage(); // nothing to draw: no message
        return;
    }
    static const QStringList kNoKerning = {QStringLiteral("UPCE"), QStringLiteral("UPCA"), QStringLiteral("EAN-8"),
                                           QStringLiteral("EAN-13")};
    // Must come after the enabling above, which would otherwise undo it.
    if (kNoKerning.contains(title) && c_.kerning_value_Checkbox)
        c_.kerning_value_Checkbox->setEnabled(false);
    logged("barcodeTypeChanged", [this] { host_.regenerate(); });
}

void BarcodePanelHandlers::Linear_Barcode_Select() {
    logged("Linear_Barcode_Select", [this] {
        // The layout is set first so that the text field is already shown when it is given the
        // focus, unless its value is bound to a series.
        Liner_Barcode_Opt_Select();
        if (c_.dataText)
            host_.focusControl(c_.dataText);
        host_.regenerate();
    });
}

void BarcodePanelHandlers::TwoD_Barcode_Select() {
    logged("TwoD_Barcode_Select", [this] {
        // The layout is in place before the drawing, and an exception from either is logged under
        // this handler's name.
        two_d_barcode_Opt_Select();
        host_.regenerate();
    });
}

// Sets the panel out for linear barcodes without drawing anything; the callers regenerate
// afterwards. It is the counterpart of two_d_barcode_Opt_Select, and a control hidden there must
// be shown here or it stays hidden after a switch.
void BarcodePanelHandlers::Liner_Barcode_Opt_Select() {
    liner_or_2D_font_ = 0;
    // The radios are connected to handlers that call these layout methods, so setting them
    // unblocked would come back here and draw too early. QSignalBlocker accepts a null pointer.
    const QSignalBlocker quietLinear(c_.Linear_Barcode_RD), quietTwoD(c_.TwoD_Barcode_RD);
    if (c_.Linear_Barcode_RD)
        c_.Linear_Barcode_RD->setChecked(true);
    if (c_.TwoD_Barcode_RD)
        c_.TwoD_Barcode_RD->setChecked(false);
    if (!valueBoundToSeries()) {
        setEnabled({c_.dataText}, true);
        setShown({c_.dataText}, true);
        setShown({c_.dataText_2D}, false);
    }
    // The barcode colour well and its label are in this list because PDF417 hides them.
    setShown({c_.showinTopCheckbox, c_.captionCheckbox, c_.val_mar.text, c_.val_mar.stepper, c_.val_mar_label,
              c_.val_font_label, c_.val_font_btn, c_.value_font_value, c_.barcode_clr, c_.bar_back_clr,
              c_.bar_val_clr, c_.val_clr_label, c_.bar_clr_label, c_.bar_bk_clr_label, c_.linear_sett_box,
              c_.brcd_bk_clr_rd, c_.brcd_bk_clr_trnsp_rd},
             true);
    // The transparency box itself is hidden but still holds the state; the two background radios
    // set it.
    setShown({c_.transparent_bkgnd, c_.two_d_sett_box, c_.pdf_2d_sett_box, c_.dm_2d_sett_box}, false);
    host_.removeQrLogoTab();
    if (c_.sett_tab_barcode)
        c_.sett_tab_barcode->setCurrentIndex(0);
}

// Sets the panel out for the two-dimensional type named in the popup, without drawing. The popup
// must already hold the new title when this is called.
void BarcodePanelHandlers::two_d_barcode_Opt_Select() {
    liner_or_2D_font_ = 1;
    const QSignalBlocker quietLinear(c_.Linear_Barcode_RD), quietTwoD(c_.TwoD_Barcode_RD);
    if (c_.Linear_Barcode_RD)
        c_.Linear_Barcode_RD->setChecked(false);
    if (c_.TwoD_Barcode_RD)
        c_.TwoD_Barcode_RD->setChecked(true);
    if (!valueBoundToSeries()) {
        setEnabled({c_.dataText}, true);
        setShown({c_.dataText}, false);
        setShown({c_.dataText_2D}, true);
    }
    setShown({c_.showinTopCheckbox, c_.captionCheckbox, c_.val_mar.text, c_.val_mar.stepper, c_.val_mar_label,
              c_.val_font_label, c_.val_font_btn, c_.value_font_value, c_.bar_val_clr, c_.val_clr_label,
              c_.linear_sett_box},
             false);
    // The background radios stand for the transparency box in every family.
    setShown({c_.brcd_bk_clr_rd, c_.brcd_bk_clr_trnsp_rd}, true);
    // A title that is none of the three leaves all three settings boxes hidden and the logo tab
    // removed.
    const QString title = c_.barcodeTypePopup ? c_.barcodeTypePopup->currentText() : QString();
    const bool qr = title == QLatin1String("QR Code");
    const bool pdf = title == QLatin1String("PDF417");
    const bool dm = title == QLatin1String("DataMatrix");
    if (qr)
        host_.addQrLogoTab();
    else
        host_.removeQrLogoTab();
    // The three flags exclude one another, so at most one settings box shows. For "DataMatrix",
    // `dm` alone is true: the first two boxes are hidden and the third is shown.
    setShown({c_.two_d_sett_box}, qr);
    setShown({c_.pdf_2d_sett_box}, pdf);
    setShown({c_.dm_2d_sett_box}, dm);
    // Set on each call, so going from PDF417 to QR Code brings the colour well back.
    setShown({c_.barcode_clr, c_.bar_clr_label}, !pdf);
}

// Tells whether the value line is to be printed. A ticked caption box means hidden, so the answer
// is the reverse of its state. It also allows the show-on-top box only while the line is shown;
// with the caption box missing or disabled in its own right, it returns false and leaves that box
// alone.
bool BarcodePanelHandlers::Get_Print_State() {
    if (!c_.captionCheckbox || !tw::enabledApartFromHold(*c_.captionCheckbox))
        return false;
    const bool hidden = c_.captionCheckbox->isChecked();
    if (c_.showinTopCheckbox)
        c_.showinTopCheckbox->setEnabled(!hidden);
    return !hidden;
}

// ---- Margins and sizes ----

// The value margin is a length like the others: the window keeps its field and stepper in step.
void BarcodePanelHandlers::Value_Margin_Changed(QObject*) {
    // The value margin matters to the linear drawing alone, so a two-dimensional symbol is not
    // drawn again.
    if (!twoD() && host_.hasTestBarcode())
        host_.linearRedraw();
}

// Shared by the header, footer, top-bottom and left-right margins. `barWidth` is true for the
// left-right margin alone and counts only for a linear barcode, where it selects barWidthRedraw
// over linearRedraw. Modes other than 0 and 2 draw nothing.
void BarcodePanelHandlers::marginChanged(bool barWidth) {
    const int mode = host_.panelMode();
    if (mode == 2) {
        host_.advancedRedraw(false);
        return;
    }
    if (mode != 0)
        return;
    if (twoD())
        host_.pictureRedraw();
    else if (host_.hasTestBarcode())
        barWidth ? host_.barWidthRedraw() : host_.linearRedraw();
}

// The margins are lengths: the window's length binding keeps each field and its stepper in step
// (unrounded in the stepper, two decimals in the field) before these rows run.
void BarcodePanelHandlers::Header_Margin_Changed(QObject*) { marginChanged(false); }
void BarcodePanelHandlers::Footer_Margin_Changed(QObject*) { marginChanged(false); }
void BarcodePanelHandlers::TB_Margin_Changed(QObject*) { marginChanged(false); }
void BarcodePanelHandlers::LR_Margin_Changed(QObject*) { marginChanged(true); }

// A refused text leaves the pair and the barcode as they were: nothing is drawn again. A pair of
// the family not shown (its field set by an assistive tool) is kept in step with nothing drawn.
void BarcodePanelHandlers::heightChanged(QObject* sender) {
    // Catches a change to the ordinary two-dimensional height while another family or the advanced
    // panel is in use: the pair is synced and the method ends before anything is drawn.
    if (sentBy(c_.Height_2D, sender) && (host_.panelMode() == 2 || !twoD())) {
        Sync_Whole_Pair(sender, c_.Height_2D);
        return;
    }
    if (host_.panelMode() == 2) {
        if (Sync_Whole_Pair(sender, c_.ADV_QR_Height_2D))
            host_.advancedRedraw(true);
    } else if (twoD()) {
        if (Sync_Whole_Pair(sender, c_.Height_2D))
            host_.regenerate();
    } else if (host_.hasTestBarcode()) {
        // The linear height is not synced here, unlike the whole-number heights above; this branch
        // only draws.
        host_.linearRedraw();
    }
}

// The shared path of the whole-number fields: the pair is synced first, because the rendering
// reads values from the controls, and a refused text returns false and skips the regenerate.
void BarcodePanelHandlers::wholeThenRegenerate(QObject* sender, const NumberPair& pair) {
    if (Sync_Whole_Pair(sender, pair))
        host_.regenerate();
}

void BarcodePanelHandlers::widthChanged(QObject* sender) {
    // The two tests at the top handle the width of the family not in use: its pair is synced and
    // nothing is drawn. Below them the sender belongs to the family shown.
    if (twoD() && sentBy(c_.width, sender)) {
        Sync_Decimal_Pair(sender, c_.width);
        return;
    }
    if (!twoD() && sentBy(c_.Pdf_width_2D, sender)) {
        Sync_Whole_Pair(sender, c_.Pdf_width_2D);
        return;
    }
    if (!twoD()) {
        // The sync stands first in the condition, so the field and stepper are brought together
        // even when there is no test barcode to draw.
        if (Sync_Decimal_Pair(sender, c_.width) && host_.hasTestBarcode())
            host_.barWidthRedraw();
    } else {
        wholeThenRegenerate(sender, c_.Pdf_width_2D);
    }
}

void BarcodePanelHandlers::pdf_heightChanged(QObject* sender) { wholeThenRegenerate(sender, c_.pdf_Height_2D); }

// The PDF417 encoder chooses the symbol's rows and columns itself; these fields are shown only.
void BarcodePanelHandlers::PDF_Row_Changed(QObject* sender) { wholeThenRegenerate(sender, c_.pdf_row); }

void BarcodePanelHandlers::PDF_Col_Changed(QObject* sender) { wholeThenRegenerate(sender, c_.pdf_col); }

// The encoder's level is read from the stepper at every rendering.
void BarcodePanelHandlers::PDF_EC_Lvl_Changed(QObject* sender) { wholeThenRegenerate(sender, c_.pdf_ec_lvl); }

void BarcodePanelHandlers::dm_widthChanged(QObject* sender) { wholeThenRegenerate(sender, c_.dm_width_2D); }

void BarcodePanelHandlers::dm_heightChanged(QObject* sender) { wholeThenRegenerate(sender, c_.dm_Height_2D); }

// A typed module size raises no sizes; a click on its stepper does.
void BarcodePanelHandlers::dm_modulesizeChanged(QObject* sender) {
    if (!Sync_Whole_Pair(sender, c_.dm_module_2D))
        return;
    // The sizes are raised before the single regenerate below, so the symbol is drawn with the new
    // module size and the matching width and height together.
    if (Sender_Is_Stepper(sender))
        data_matrix_barcode_size_acc_format();
    host_.regenerate();
}

// Makes the DataMatrix width and height large enough for the chosen format at the current module
// size. Sizes are only raised, so a larger one set by the user stays. "Auto" or an empty choice
// sets no minimum.
void BarcodePanelHandlers::data_matrix_barcode_size_acc_format() {
    if (!c_.dm_format_ComboBox)
        return;
    const int module = int(Pair_Value(c_.dm_module_2D));
    const QString format = c_.dm_format_ComboBox->currentText();
    if (format == QLatin1String("Auto") || format.isEmpty())
        return;
    // Drops the leading character and splits the rest at the X, in either case. If the rest is
    // "12X36" and the module is 5, rows is 12 and columns 36, so the width is raised to at least
    // 180 and the height to 60.
    const QString rest = format.mid(1);
    const int x = rest.indexOf(QLatin1Char('X'), 0, Qt::CaseInsensitive);
    // Without an X, or with text that is not a number, the count is 0 and the minimum for that
    // side is 0 too.
    const int rows = x < 0 ? 0 : rest.left(x).trimmed().toInt();
    const int columns = x < 0 ? 0 : rest.mid(x + 1).trimmed().toInt();
    if (Pair_Value(c_.dm_width_2D) < columns * module)
        Set_Whole_Pair(c_.dm_width_2D, columns * module);
    if (Pair_Value(c_.dm_Height_2D) < rows * module)
        Set_Whole_Pair(c_.dm_Height_2D, rows * module);
}

// Holds the QR size to at least one unit per module of the chosen version. Mode 2 uses the
// advanced pair, mode 1 has nothing to adjust, and an incomplete pair is left alone.
void BarcodePanelHandlers::Check_And_Set_QR_size_Acc_Version(int versionIndex) {
    const int mode = host_.panelMode();
    if (mode == 1)
        return;
    const NumberPair& pair = mode == 2 ? c_.ADV_QR_Height_2D : c_.Height_2D;
    auto* stepper = qobject_cast<QSpinBox*>(pair.stepper);
    if (!stepper || !pair.text)
        return;
    // A QR symbol has 21 modules a side at version 1 and 4 more for each version after it: index 2
    // gives 25 and index 40 gives 177. Index 0 would give 17, so the maximum holds it at 21.
    const int minimum = std::max(21, 21 + 4 * (versionIndex - 1));
    {
        // Raising the minimum can lift the stepper's value and send valueChanged, which would run
        // heightChanged and draw from here.
        const QSignalBlocker quiet(stepper);
        stepper->setMinimum(minimum);
    }
    bool ok = false;
    // The field is tested and not the stepper, because setMinimum has already lifted the stepper
    // and would hide a field still below the minimum. With minimum 25, a typed 21 or an unreadable
    // text becomes 25, while 200 stays.
    const int typed = pair.text->text().trimmed().toInt(&ok);
    if (!ok || typed < minimum)
        Set_Whole_Pair(pair, minimum);
}

// ---- Value line, header and footer ----

void BarcodePanelHandlers::captionChanged() {
    if (host_.panelMode() != 0)
        return;
    // Called for its effect on the show-on-top box; the result is not needed here.
    Get_Print_State();
    redrawFamily();
}

void BarcodePanelHandlers::showinTopChanged() {
    if (!twoD() && host_.hasTestBarcode())
        host_.linearRedraw();
}

void BarcodePanelHandlers::hideChanged(QCheckBox*, QCheckBox* advancedCheck, QGroupBox* advancedBox) {
    if (host_.panelMode() == 2) {
        // Disabling the group box disables every control inside it, so the settings of a hidden
        // header or footer can't be edited. This is done in mode 2 alone; the other modes just
        // redraw.
        if (advancedBox)
            advancedBox->setEnabled(!on(advancedCheck));
        host_.advancedRedraw(false);
        return;
    }
    redrawFamily();
}

void BarcodePanelHandlers::hideHeaderChanged() {
    hideChanged(c_.hideHeaderCheckbox, c_.ADV_QR_hideHeaderCheckbox, c_.ADV_QR_hdr_box);
}

void BarcodePanelHandlers::hideFooterChanged() {
    hideChanged(c_.hideFooterCheckbox, c_.ADV_QR_hideFooterCheckbox, c_.ADV_QR_ftr_box);
}

// ---- Resolution ----

void BarcodePanelHandlers::DPI_Value_Changed(QObject* sender) {
    if (!c_.dpi.complete())
        return;
    // A whole number typed within the stepper's range is taken as a click would be; anything else
    // is refused: the field and the pictures never show two resolutions.
    if (!Sync_Whole_Pair(sender, c_.dpi))
        return;
    // A resolution the symbol sizes already typed exceed is refused as a typed number is.
    if (!host_.resolutionTaken(int(Pair_Value(c_.dpi)))) {
        // The sync has already put the new number in both halves, so the pair is set back to the
        // resolution in use. With 300 in use and 600 refused, field and stepper both return to
        // 300.
        Set_Whole_Pair(c_.dpi, USED_DPI_VALUE.load());
        return;
    }
    // Stored before the redraw, which draws at this resolution, and only after the host has
    // accepted it.
    USED_DPI_VALUE = int(Pair_Value(c_.dpi));
    Resolution_Changed();
}

void BarcodePanelHandlers::Resolution_Changed() {
    // A symbol is drawn at the resolution: the one shown, and the one kept on OK, is drawn again.
    if (host_.panelMode() == 2)
        host_.advancedRedraw(false);
    else if (twoD())
        host_.regenerate();
}

// ---- Help ----

void BarcodePanelHandlers::Help_Button(const QString& button) {
    // The button names in the table differ from one another, so at most one entry matches; an
    // unknown name opens nothing.
    for (const PanelHelp& help : Barcode_Panel_Help_Texts())
        if (button == QLatin1String(help.button))
            host_.openHelp(QString::fromLatin1(help.title), QString::fromLatin1(help.text));
}

// ---- Image view operations ----

void BarcodePanelHandlers::flipImageVertically(tw::ImageView* view) {
    // mirrored takes the horizontal flag first and the vertical one second, so this swaps top and
    // bottom. It returns a new image, which has to be set back on the view. A null view or an
    // empty image is left alone.
    if (view && !view->image().isNull())
        view->setImage(view->image().mirrored(false, true));
}

void BarcodePanelHandlers::flipImageHorizontally(tw::ImageView* view) {
    // The flags are the other way round here, which swaps left and right; a second call restores
    // the picture.
    if (view && !view->image().isNull())
        view->setImage(view->image().mirrored(true, false));
}
