// The window's life, its preview and the roads the shared handlers redraw by.
#include "barcodegen/window/BarcodeWindow.h"

#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/LogoCache.h"
#include "barcodegen/PanelCheck.h"
#include "barcodegen/LargestSymbol.h"
#include "barcodegen/PreviewFrame.h"
#include "barcodegen/SmallestSymbol.h"
#include "barcodegen/SymbologyMenu.h"
#include "barcodegen/window/BarcodeWindowHost.h"
#include "barcodepanel/BarcodePanelHandlers.h"
#include "barcodepanel/PairSync.h"
#include "model/Alerts.h"
#include "model/DesignQrGlobals.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"
#include "platform/AccessibleNames.h"
#include "platform/ButtonState.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/Controls.h"
#include "platform/FontNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCursor>
#include <cmath>

namespace {

// Holds the window made last, without owning it. Returning a reference lets the constructor and
// destructor assign through the same function that reads it.
BarcodeWindow*& lastMade() {
    static BarcodeWindow* window = nullptr;
    return window;
}

// A missing box counts as not ticked.
bool on(const QCheckBox* box) {
    return box && box->isChecked();
}

int checkState(const QCheckBox* box) {
    return on(box) ? 1 : 0;
}

// A decimal setting: the stepper's unrounded value.
double stepped(const QDoubleSpinBox* stepper) {
    return stepper ? stepper->value() : 0.0;
}

} // namespace

// Each step leans on the one before: the fonts are set first because prepare writes their names
// into fields, the controls are built before the margins touch them, and prepare comes last
// because it connects and fills everything.
BarcodeWindow::BarcodeWindow(BarcodeWindowHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    // init: the one window, margins of 0.1 and the default text font at 10 points.
    lastMade() = this;
    value_font = header_font = footer_font = tw::Font{Text_Ctrl_Font, 10};
    setObjectName(QStringLiteral("Barcode_Gen"));
    setWindowTitle(QStringLiteral("Barcode Properties"));
    setAccessibleName(QStringLiteral("Barcode Properties"));
    setModal(true);
    Build_Barcode_Window_Controls(*this, c_);
    for (QDoubleSpinBox* margin :
         {c_.val_mar_Stepper, c_.hdr_mar_Stepper, c_.ftr_mar_Stepper, c_.TB_mar_Stepper, c_.LR_mar_Stepper}) {
        margin->setValue(0.1);
    }
    prepare();
}

// Both shared pointers are cleared only if they still name this window, so destroying an older
// window does not cut off a newer one.
BarcodeWindow::~BarcodeWindow() {
    if (lastMade() == this)
        lastMade() = nullptr;
    if (Barcode_Gen_Var->window() == this)
        Barcode_Gen_Var->setWindow(nullptr);
}

// Null before the first window is made, and again once the newest one is destroyed, even if an
// older one still lives.
BarcodeWindow* BarcodeWindow::defaultInstance() {
    return lastMade();
}

// The preparation: the guard stays set until the main window's start-up clears it, so a window
// made at start-up draws nothing before the design is there.
void BarcodeWindow::prepare() {
    // The guard's value is remembered and put back at the end instead of simply being cleared.
    // Until then panelFillingGuard makes the render and the combo handlers return at once, so the
    // defaults set below do not act one by one.
    const bool startUpGuard = Not_Draw_Only_Prop_Change;
    Not_Draw_Only_Prop_Change = true;
    for (QPlainTextEdit* view : {c_.dataText_2D, c_.Use_logo_path, c_.AQR_Display_Text_View})
        host_.Set_textView_Color_For_Theme(view);
    Barcode_Gen_Var->setWindow(this);
    // 0 stands for the linear family and 1 for the two-dimensional one; the window starts linear.
    liner_or_2D_font = 0;

    // The shared handlers: margins and the bar height are synchronised here first, as the main
    // window's length binding does for its twins.
    for (auto pair : {std::pair{c_.val_mar_Text, c_.val_mar_Stepper},
                                 std::pair{c_.hdr_mar_Text, c_.hdr_mar_Stepper},
                                 std::pair{c_.ftr_mar_Text, c_.ftr_mar_Stepper},
                                 std::pair{c_.TB_mar_Text, c_.TB_mar_Stepper},
                                 std::pair{c_.LR_mar_Text, c_.LR_mar_Stepper},
                                 std::pair{c_.HeightText, c_.HeightStepper}}) {
        QLineEdit* text = pair.first;
        QDoubleSpinBox* stepper = pair.second;
        // The window works in millimetres and shows two decimals; a text its stepper cannot hold
        // is refused.
        const NumberPair length{text, stepper, QStringLiteral("mm"), 2};
        // The lambda copies the pair, since the loop variable is gone when the signal arrives. The
        // first argument names the side that changed, here the stepper.
        connect(stepper, &QDoubleSpinBox::valueChanged, this,
                [length] { Sync_Decimal_Pair(length.stepper, length); });
        // Listening for the end of the edit rather than each key keeps a half-typed number such as
        // "1." from being checked too early.
        connect(text, &QLineEdit::editingFinished, this,
                [length] { Sync_Decimal_Pair(length.text, length); });
    }
    // The handlers are made after the pairs are connected because Qt calls slots in the order of
    // connection. They must also exist before connectControls, which takes one of their
    // connections away.
    handlers_ = new BarcodePanelHandlers(*this, this, liner_or_2D_font);
    connectControls();

    // Control defaults.
    c_.dataText->setText(QStringLiteral("0123"));
    Set_Two_D_Value_in_Field(QStringLiteral("0123"));
    c_.HeaderText->setText(QStringLiteral("HEADER"));
    c_.FooterText->setText(QStringLiteral("FOOTER"));
    c_.HeightStepper->setValue(6.0); // a new barcode's bar height and width
    c_.widthStepper->setValue(20.0);
    c_.HeightStepper_2D->setValue(60);
    c_.HeightText_2D->setText(QStringLiteral("60"));
    c_.value_font_value->setText(Font_Field_Text(value_font));
    c_.header_font_value->setText(Font_Field_Text(header_font));
    c_.footer_font_value->setText(Font_Field_Text(footer_font));
    c_.align_hdr_combo->setCurrentIndex(1);
    c_.align_ftr_combo->setCurrentIndex(1);
    for (QComboBox* combo : {c_.qr_enc_mode_ComboBox, c_.qr_version_ComboBox, c_.qr_ec_lvl_ComboBox,
                             c_.bar_align_combo, c_.bar_orient_combo, c_.DPI_ComboBox})
        combo->setCurrentIndex(0);
    c_.dpi_Text->setText(QString::number(c_.dpi_Stepper->value()));
    c_.dpi_Text->hide(); // shown for "Custom" only
    c_.dpi_Stepper->hide();
    // Must follow the choice in the resolution list above, because chosenResolution reads that
    // list.
    Fit_Symbol_Size_Fields(symbolSizeFields(), chosenResolution());
    _setLabels();
    c_.dm_format_ComboBox->addItems(DataMatrix_Format_Items());
    c_.dm_encoding_ComboBox->addItems(DataMatrix_Encoding_Items());
    c_.dm_format_ComboBox->setCurrentIndex(0);
    c_.dm_encoding_ComboBox->setCurrentIndex(0);
    // The logo tab stands only while QR Code is chosen.
    Remove_Qr_Logo_Tab_Setting_Mode();
    Liner_Barcode_Opt_Select();
    bar_image_frame_rect = c_.image_scroll->geometry();
    // Runs after the captions are set, _setLabels included, since the names are taken from them.
    tw::nameControlsByTheirCaptions(this);
    goButtonActionPerformed();
    Not_Draw_Only_Prop_Change = startUpGuard;
}

// Needs handlers_ and the built controls, and is meant to run once per window: a second run would
// connect each slot again and handle each click twice.
void BarcodeWindow::connectControls() {
    // The symbology list is the window's own: it places the logo tab and asks for a value.
    QObject::disconnect(c_.barcodeTypePopup, &QComboBox::activated, handlers_, nullptr);
    connect(c_.barcodeTypePopup, &QComboBox::activated, this, [this] { barcodeTypeChanged(); });
    connect(c_.OK_Btn, &QPushButton::clicked, this, [this] { OK_Btn_Clicked(); });
    connect(c_.Cancel_Btn, &QPushButton::clicked, this, [this] { Cancel_Btn_Clicked(); });
    // The boxes act on their state however it is set, except while the window fills them.
    const auto onBox = [this](QCheckBox* box, void (BarcodeWindow::*handler)()) {
        // The guard is tested when the box changes, not when it is connected, so one connection
        // serves both filling and use.
        tw::onStateChange(box, this, [this, handler] {
            if (!panelFillingGuard())
                (this->*handler)();
        });
    };
    onBox(c_.use_value_series_chk, &BarcodeWindow::Use_Value_Series_Chk);
    onBox(c_.use_hdr_series_chk, &BarcodeWindow::Use_Hedaer_Series_Chk);
    onBox(c_.use_ftr_series_chk, &BarcodeWindow::Use_Footer_Series_Chk);
    onBox(c_.Use_Logo_chk, &BarcodeWindow::Use_Logo_Chk_Clicked);
    // The transparency box writes the working copy at once; the shared row redraws.
    tw::onStateChange(c_.transparent_bkgnd, this, [this] {
        // Without a working copy there is nothing to write, and while the window fills the box its
        // state already comes from the settings being loaded.
        if (!pass_barcode_control_ || panelFillingGuard())
            return;
        const bool transparent = on(c_.transparent_bkgnd);
        pass_barcode_control_->writeDrawingFill(transparent);
        // The colour well keeps its colour while the box is ticked, so clearing the box brings the
        // former background back.
        pass_barcode_control_->writeFillColor(transparent ? tw::Color::clear()
                                                          : tw::Color::fromQColor(c_.bar_back_clr->color()));
    });
    for (QComboBox* combo : {c_.DPI_ComboBox, c_.align_hdr_combo, c_.align_ftr_combo, c_.bar_align_combo,
                             c_.bar_orient_combo, c_.qr_version_ComboBox, c_.qr_ec_lvl_ComboBox,
                             c_.qr_enc_mode_ComboBox, c_.dm_format_ComboBox, c_.dm_encoding_ComboBox})
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { comboBoxSelectionDidChange(combo); });
    // The source and series lists act on a user's choice only: the window's own code chooses
    // their items while it fills them, checks OK or refills them.
    for (QComboBox* combo : {c_.Data_source_type, c_.Batch_Series, c_.hdr_combo_list, c_.ftr_combo_list})
        connect(combo, &QComboBox::activated, this, [this, combo] { comboBoxSelectionDidChange(combo); });
    connect(c_.view_series_btn, &QPushButton::clicked, this, [this] { View_batch_Series_Button(); });
    connect(c_.view_hdr_series_btn, &QPushButton::clicked, this, [this] { View_Hedaer_Series_Button(); });
    connect(c_.view_ftr_series_btn, &QPushButton::clicked, this, [this] { View_Footer_Series_Button(); });
    connect(c_.Use_Browse_Logo_Btn, &QPushButton::clicked, this, [this] { Use_Browse_Logo_Btn_Clicked(); });
    c_.Edit_Qr_Code_Val_BTN->setEnabled(true);
    connect(c_.Edit_Qr_Code_Val_BTN, &QPushButton::clicked, this, [this] { Edit_Adv_QR_Value_Clicked(); });
    connect(c_.batch_help_btn, &QPushButton::clicked, this, [this] {
        // The help text is found by the name of its button; if the table has no such entry, the
        // click opens nothing.
        for (const PanelHelp& help : Barcode_Panel_Help_Texts())
            if (QLatin1String(help.button) == QLatin1String("Batch_Help_Button"))
                openHelp(QString::fromLatin1(help.title), QString::fromLatin1(help.text));
    });
}

void BarcodeWindow::applicationDidFinishLaunching() {
    Set_Text_Change_Notification();
}

void BarcodeWindow::Set_Text_Change_Notification() {
    // Lets the connections be made once only. Otherwise a second call would render twice for every
    // keystroke.
    if (textObserversRegistered_)
        return;
    textObserversRegistered_ = true;
    // QLineEdit sends textEdited for typing but not for setText, so values written by code do not
    // come through here.
    for (QLineEdit* field : {c_.dataText, c_.HeaderText, c_.FooterText})
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
    // QPlainTextEdit has no signal for typing alone, so the focus check stands in for it: a change
    // made by code while the focus is elsewhere is passed over.
    connect(c_.dataText_2D, &QPlainTextEdit::textChanged, this, [this] {
        if (c_.dataText_2D->hasFocus())
            controlTextDidChange(c_.dataText_2D);
    });
    for (QLineEdit* field : {c_.dataText, c_.HeaderText, c_.FooterText})
        connect(field, &QLineEdit::editingFinished, this, [this, field] { textDidEndEditing(field); });
    // Typing renders the symbol at its own pixels; leaving the field (for OK among others) gives
    // the full picture, or OK would put the typing preview on the label.
    c_.dataText_2D->installEventFilter(this);
}

bool BarcodeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == c_.dataText_2D && event->type() == QEvent::FocusOut)
        textDidEndEditing(watched);
    // The event always goes on to the base class, so the field still loses its focus in the normal
    // way.
    return QDialog::eventFilter(watched, event);
}

// The end of an edit renders as a keystroke does, without the typing flag.
void BarcodeWindow::textDidEndEditing(QObject* field) {
    if (field != c_.dataText && field != c_.HeaderText && field != c_.FooterText && field != c_.dataText_2D)
        return;
    // A linear symbol is built again for any of the fields, and a two-dimensional one only for its
    // value. Its header or footer just goes through pictureRedraw, which reuses the encoded symbol
    // where it can.
    if (liner_or_2D_font == 0 || field == c_.dataText_2D)
        goButtonActionPerformed();
    else
        pictureRedraw();
}

// Sorts the choice by combo: first the source and series lists, then the resolution, which serve
// both families. What is left is split by family, and the linear part returns before the
// two-dimensional branches, so a combo used by both, such as the header alignment, takes a
// different road in each.
void BarcodeWindow::comboBoxSelectionDidChange(QComboBox* combo) {
    // Code that fills the window chooses items too; only a user's choice acts.
    if (panelFillingGuard() || !combo)
        return;
    if (combo == c_.Data_source_type) {
        dataSourceChanged();
        return;
    }
    if (combo == c_.Batch_Series || combo == c_.hdr_combo_list || combo == c_.ftr_combo_list) {
        listComboChanged(combo);
        return;
    }
    const QString title = combo->currentText();
    if (combo == c_.DPI_ComboBox) {
        // A resolution the symbol sizes already typed exceed is refused; the list shows the one
        // in use again.
        const int dpi = chosenResolution();
        // USED_DPI_VALUE still holds the former resolution here, which is what a refused choice
        // falls back to. It may therefore be overwritten only after this test.
        if (dpi > 0 && !Take_Resolution_Choice(combo, dpi, USED_DPI_VALUE.load(), symbolSizeFields()))
            return;
        const bool custom = combo->currentText() == QLatin1String("Custom");
        c_.dpi_Stepper->setVisible(custom);
        c_.dpi_Text->setVisible(custom);
        // chosenResolution gives 0 for a text that is not a number; the resolution in use then
        // stays.
        if (dpi > 0)
            USED_DPI_VALUE = dpi;
        handlers_->Resolution_Changed();
        return;
    }
    if (liner_or_2D_font == 0) {
        // The linear branches restyle or move the symbol already drawn, so without one there is
        // nothing to do.
        if (!testBarcode_)
            return;
        if (combo == c_.align_hdr_combo || combo == c_.align_ftr_combo || combo == c_.bar_orient_combo) {
            barWidthRedraw();
        } else if (combo == c_.bar_align_combo) {
            // The position in the item list is the alignment code. An unknown text gives -1 and is
            // passed over. Only the picture's place in the view changes; nothing is rendered.
            const int code = Barcode_Window_Bar_Alignment_Items().indexOf(title);
            if (code >= 0)
                c_.barcodeImage->setImageAlignment(code);
        }
        return;
    }
    if (combo == c_.align_hdr_combo || combo == c_.align_ftr_combo || combo == c_.qr_enc_mode_ComboBox ||
        combo == c_.dm_encoding_ComboBox) {
        goButtonActionPerformed();
    } else if (combo == c_.qr_version_ComboBox) {
        const int version = combo->currentIndex();
        // Version 0 is stored while the size is checked and becomes -1 before the render; other
        // indexes stay as they are. Index 7 leaves 7 and checks the size for 7, while index 0
        // checks the size for 0 and leaves -1.
        DES_QR_Version_Val = version;
        handlers_->Check_And_Set_QR_size_Acc_Version(std::max(0, version));
        if (version == 0)
            DES_QR_Version_Val = -1;
        goButtonActionPerformed();
    } else if (combo == c_.qr_ec_lvl_ComboBox) {
        DES_QR_EC_Level_Val = combo->currentIndex();
        goButtonActionPerformed();
    } else if (combo == c_.dm_format_ComboBox) {
        // A failure while fitting the size is shown to the user and does not stop the render that
        // follows.
        try {
            handlers_->data_matrix_barcode_size_acc_format();
        } catch (const std::exception& e) {
            Show_MessageBox(QString::fromUtf8(e.what()));
        }
        goButtonActionPerformed();
    }
}

// Linear: the symbol encoded again. Two-dimensional: a header or footer recomposes the kept
// symbol; a keystroke in the value encodes it again without the resolution pass, and the typing
// flag goes when that render ends, drawn or not, so no later full render skips the pass.
void BarcodeWindow::controlTextDidChange(QObject* field) {
    if (field != c_.dataText && field != c_.HeaderText && field != c_.FooterText && field != c_.dataText_2D)
        return;
    if (liner_or_2D_font == 0) {
        goButtonActionPerformed();
    } else if (field == c_.dataText_2D) {
        // windowSettings copies this flag into the settings, so it has to be set before the
        // render. A std::exception is caught inside goButtonActionPerformed, so the reset below is
        // reached after a failed render as well.
        Type_draw_2d_flag = 1;
        goButtonActionPerformed();
        Type_draw_2d_flag = 0;
    } else {
        pictureRedraw();
    }
}

// The family is settled and laid out before the value is read, because the family decides which of
// the two value fields counts. The checks on that value come after the layout, so the window fits
// the new symbology even when nothing can be drawn.
void BarcodeWindow::barcodeTypeChanged() {
    const QString title = c_.barcodeTypePopup->currentText();
    // 1.
    if (title == QLatin1String("QR Code"))
        Add_Qr_Logo_Tab_Setting_Mode();
    else
        Remove_Qr_Logo_Tab_Setting_Mode();
    // 2.
    if (Barcode_Symbology_Is_2D(title)) {
        c_.dataText_2D->moveCursor(QTextCursor::Start);
        liner_or_2D_font = 1;
        two_d_barcode_Opt_Select();
    } else {
        liner_or_2D_font = 0;
        Liner_Barcode_Opt_Select();
    }
    // 3.
    _setLabels();
    // 4.
    const QString value = liner_or_2D_font != 0 ? Get_Two_D_Value_From_Field() : c_.dataText->text();
    // Undoes what an earlier symbology switched off. Going from EAN-13 to another linear type, for
    // example, gives the kerning box back here.
    if (liner_or_2D_font == 0)
        for (QWidget* control : std::initializer_list<QWidget*>{
                 c_.HeightStepper, c_.HeightText, c_.widthStepper, c_.widthText, c_.captionCheckbox,
                 c_.hideHeaderCheckbox, c_.hideFooterCheckbox, c_.FooterText, c_.val_mar_Text, c_.val_mar_Stepper,
                 c_.hdr_mar_Text, c_.hdr_mar_Stepper, c_.ftr_mar_Text, c_.ftr_mar_Stepper, c_.align_hdr_combo,
                 c_.align_ftr_combo, c_.showinTopCheckbox, c_.kerning_value_Checkbox})
            control->setEnabled(true);
    // 5.
    if (value.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please enter barcode value"));
        Set_Blank_Image();
        return;
    }
    // 6.
    static const QStringList kNoKerning{QStringLiteral("UPCE"), QStringLiteral("UPCA"), QStringLiteral("EAN-8"),
                                        QStringLiteral("EAN-13")};
    // Has to come after the controls are enabled above, or that step would switch the box on again
    // for these four types.
    if (kNoKerning.contains(title))
        c_.kerning_value_Checkbox->setEnabled(false);
    goButtonActionPerformed();
}

// ---- Settings the engine reads ----

BarcodeGenSettings BarcodeWindow::windowSettings() const {
    // Takes a snapshot of the controls, fonts and shared settings by value. The render and redraw
    // methods each take a fresh one, so a new setting must be copied here to reach them.
    BarcodeGenSettings s;
    s.mode = 1;
    s.barcodeWindow = true;
    s.title = c_.barcodeTypePopup->currentText();
    s.liner_or_2D_font = liner_or_2D_font;
    s.value = c_.dataText->text();
    s.value2D = Get_Two_D_Value_From_Field();
    s.header = c_.HeaderText->text();
    s.footer = c_.FooterText->text();
    s.captionCheckbox = checkState(c_.captionCheckbox);
    s.hideHeaderCheckbox = checkState(c_.hideHeaderCheckbox);
    s.hideFooterCheckbox = checkState(c_.hideFooterCheckbox);
    s.showinTopCheckbox = checkState(c_.showinTopCheckbox);
    s.kerning_value_Checkbox = checkState(c_.kerning_value_Checkbox);
    s.transparent_bkgnd = checkState(c_.transparent_bkgnd);
    // Whether these controls are enabled is passed along with their contents, so the engine can
    // tell a switched-off setting from one in use.
    s.captionCheckboxEnabled = c_.captionCheckbox->isEnabled();
    s.widthTextEnabled = c_.widthText->isEnabled();
    s.HeightTextEnabled = c_.HeightText->isEnabled();
    s.HeightText = stepped(c_.HeightStepper);
    s.widthText = stepped(c_.widthStepper);
    s.val_mar_Text = stepped(c_.val_mar_Stepper);
    s.hdr_mar_Text = stepped(c_.hdr_mar_Stepper);
    s.ftr_mar_Text = stepped(c_.ftr_mar_Stepper);
    s.LR_mar_Text = stepped(c_.LR_mar_Stepper);
    s.TB_mar_Text = stepped(c_.TB_mar_Stepper);
    s.unit = BARCODE_Unit_Is;
    s.value_font = value_font;
    s.header_font = header_font;
    s.footer_font = footer_font;
    s.bar_val_clr = tw::Color::fromQColor(c_.bar_val_clr->color());
    s.bar_hdr_clr = tw::Color::fromQColor(c_.bar_hdr_clr->color());
    s.bar_ftr_clr = tw::Color::fromQColor(c_.bar_ftr_clr->color());
    s.bar_back_clr = tw::Color::fromQColor(c_.bar_back_clr->color());
    s.barcode_clr = tw::Color::fromQColor(c_.barcode_clr->color());
    s.align_hdr = c_.align_hdr_combo->currentText();
    s.align_ftr = c_.align_ftr_combo->currentText();
    s.HeightText_2D = c_.HeightStepper_2D->value();
    // currentIndex is -1 when a combo has no choice; that is raised to 0, so the engine gets no
    // negative index.
    s.qr_ec_index = std::max(0, c_.qr_ec_lvl_ComboBox->currentIndex());
    s.qr_version_index = std::max(0, c_.qr_version_ComboBox->currentIndex());
    s.Pdf_widthText_2D = c_.Pdf_widthStepper_2D->value();
    s.pdf_HeightStepper_2D = c_.pdf_HeightStepper_2D->value();
    s.pdf_ec_level = c_.pdf_ec_lvl_Stepper->value();
    s.dm_moduleStepper_2D = c_.dm_moduleStepper_2D->value();
    s.dm_format = c_.dm_format_ComboBox->currentText();
    s.dm_encoding = c_.dm_encoding_ComboBox->currentText();
    // The logo comes from shared variables, not from the controls. Use_Logo_Chk_Clicked and
    // Load_Logo_Image keep them up to date.
    s.use_qr_logo = USE_QR_LOGO;
    s.logo_path = USE_QR_LOGO_PATH;
    s.logo = USE_QR_LOGO_IMG;
    s.USED_DPI_VALUE = USED_DPI_VALUE.load();
    s.Type_draw_2d_flag = Type_draw_2d_flag.load() != 0;
    return s;
}

// ---- Preview ----

void BarcodeWindow::goButtonActionPerformed() {
    // The full render: check, encode, and keep the result for the cheaper redraws. testBarcode_
    // serves the linear restyling and previewBuild_ the two-dimensional recomposing. If the build
    // throws, the error is logged and neither is replaced by this method.
    if (panelFillingGuard())
        return;
    try {
        // Messages are turned off because this also runs for each keystroke, where a dialog would
        // interrupt the typing.
        if (!Check_And_Validat_Barcode(false, false))
            return;
        const BarcodeGenSettings s = windowSettings();
        const BarcodeBuild build = Generate_Barcode_Variable(s, 1, Barcode_Panel_Value(s), s.header, s.footer, false, this);
        testBarcode_ = build.barcode;
        previewBuild_ = std::make_shared<const BarcodeBuild>(build);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

// The render's check, then the data source's: a value read from a series needs a series chosen.
bool BarcodeWindow::Check_And_Validat_Barcode(bool showMessage, bool checkImage) {
    // The leading :: picks the free function; inside the class the plain name means this very
    // method.
    if (!::Check_And_Validat_Barcode(windowSettings(), showMessage, checkImage, this))
        return false;
    // Index 0 or less means no data source. The series is checked only if a source is chosen and
    // the value is bound to it.
    if (c_.Data_source_type->currentIndex() <= 0 || !on(c_.use_value_series_chk))
        return true;
    const QString chosen = c_.Batch_Series->currentText().trimmed();
    if (!chosen.isEmpty() && c_.Batch_Series->currentIndex() >= 0 && chosen != combo_first_Select)
        return true;
    // The preview goes blank even when messages are off, so a value without its series does not
    // leave an old symbol on show.
    Set_Blank_Image();
    if (showMessage)
        Show_Invalid_Barcode_Message();
    return false;
}

// Applies the present settings to the linear symbol kept from the last render, without encoding
// the value again. It does nothing until a render has left one. withHeight tells the restyling
// whether to take the bar height in as well.
void BarcodeWindow::redrawKeptBarcode(bool withHeight) {
    if (!testBarcode_ || panelFillingGuard())
        return;
    const BarcodeGenSettings s = windowSettings();
    Restyle_Linear_Barcode(*testBarcode_, s, s.header, s.footer, withHeight);
    Get_Image_From_Barcode(*testBarcode_, s, true, false, this);
    c_.barcodeImage->setImageAlignment(0);
}

void BarcodeWindow::linearRedraw() { redrawKeptBarcode(true); }

// Also used for header and footer alignment and for orientation, which leave the bar height out.
void BarcodeWindow::barWidthRedraw() { redrawKeptBarcode(false); }

void BarcodeWindow::pictureRedraw() {
    if (panelFillingGuard())
        return;
    // With no finished two-dimensional picture there is nothing to recompose, so the preview is
    // blanked and the notice shown.
    if (!previewBuild_ || previewBuild_->image_2d.isNull()) {
        Set_Blank_Image();
        return;
    }
    const BarcodeGenSettings s = windowSettings();
    // A logo switched on or off changes the symbol's level: the value is encoded again.
    if (Two_D_Build_Needs_Encoding(*previewBuild_, s)) {
        goButtonActionPerformed();
        return;
    }
    // The kept build is const, so a new one is made from it and takes its place. The next redraw
    // then starts from the newest.
    auto again = std::make_shared<const BarcodeBuild>(Recompose_Two_D_Build(*previewBuild_, s, s.header, s.footer));
    previewBuild_ = again;
    Set_Barcode_On_Panel(Two_D_Picture_Of_Build(*again));
}

// The flag is shared beyond this window, so while it is set elsewhere the preview here rests too.
bool BarcodeWindow::panelFillingGuard() const {
    return Not_Draw_Only_Prop_Change;
}

// Empties the picture only. The kept symbols stay, so a later redraw can bring it back, and the
// error notice is left as it is.
void BarcodeWindow::clearPreview() {
    previewPicture_ = tw::Picture();
    shown().show(tw::Picture());
}

void BarcodeWindow::hideErrorNotice() {
    c_.barcode_error_label->hide();
}

// Unlike clearPreview, this also drops both kept symbols, so later redraws cannot bring back a
// picture of a refused value.
void BarcodeWindow::Set_Blank_Image() {
    previewPicture_ = tw::Picture();
    testBarcode_.reset();
    previewBuild_.reset();
    shown().show(tw::Picture());
    c_.barcode_error_label->show();
}

// Does not touch the error notice; hideErrorNotice takes that away separately.
void BarcodeWindow::Set_Barcode_On_Panel(const tw::Picture& picture) {
    previewPicture_ = picture;
    shown().show(picture);
}

// Before the first call of shown there is no PausedPreview to ask, and this const method does not
// make one, so the image view itself answers.
bool BarcodeWindow::previewHasImage() const {
    return shown_ ? shown_->hasPicture() : !c_.barcodeImage->image().isNull();
}

// Made on first use around the preview's image view, so the controls must be built before anything
// is shown.
PausedPreview& BarcodeWindow::shown() {
    if (!shown_)
        shown_ = std::make_unique<PausedPreview>(c_.barcodeImage);
    return *shown_;
}

// Returns a reference, so a change made by the caller lands in the window's own font. The advanced
// header and footer share the plain ones, and any other value falls through to the value font.
tw::Font& BarcodeWindow::panelFont(PanelFont which) {
    switch (which) {
    case PanelFont::Header:
    case PanelFont::AdvancedHeader:
        return header_font;
    case PanelFont::Footer:
    case PanelFont::AdvancedFooter:
        return footer_font;
    case PanelFont::Value:
        break;
    }
    return value_font;
}

void BarcodeWindow::focusControl(QWidget* control) {
    if (control)
        control->setFocus();
}

void BarcodeWindow::openHelp(const QString& title, const QString& text) {
    host_.Open_Help_Box(title, text);
}

// ---- Value line and layout ----

void BarcodeWindow::captionChanged() {
    // Comes before the redraw so that the picture is made with the new print state.
    Get_Print_State();
    if (liner_or_2D_font != 0)
        pictureRedraw();
    else if (testBarcode_)
        linearRedraw();
}

bool BarcodeWindow::Get_Print_State() {
    return handlers_->Get_Print_State();
}

// The shared layouts with the window's differences: the transparency box is the window's own
// control in both families, the value field is never bound away from the window, and the
// QR-only edition shows the composed content in place of the value.
void BarcodeWindow::Liner_Barcode_Opt_Select() {
    // The shared layout goes first because the lines below override parts of it. showRowCaptions
    // closes the method, as it reads which fields ended up hidden.
    handlers_->Liner_Barcode_Opt_Select();
    liner_or_2D_font = 0;
    c_.transparent_bkgnd->show();
    c_.AQR_Display_Text_View->hide();
    c_.sett_tab->setCurrentIndex(0);
    showRowCaptions();
}

void BarcodeWindow::two_d_barcode_Opt_Select() {
    handlers_->two_d_barcode_Opt_Select();
    liner_or_2D_font = 1;
    c_.transparent_bkgnd->show();
    c_.dataText->setEnabled(false);
    c_.dataText->hide();
    // Just one of these two views is shown, depending on ONLY_QR_MODE.
    c_.dataText_2D->setVisible(!ONLY_QR_MODE);
    c_.AQR_Display_Text_View->setVisible(ONLY_QR_MODE != 0);
    showRowCaptions();
}

// A hidden field takes its caption along.
void BarcodeWindow::showRowCaptions() {
    // Asks isHidden, the field's own flag, and not isVisible, which is false for every control
    // until the window itself is on screen. During prepare the latter would hide all three
    // captions.
    for (QWidget* field : {static_cast<QWidget*>(c_.dataText), static_cast<QWidget*>(c_.dataText_2D),
                           static_cast<QWidget*>(c_.AQR_Display_Text_View)}) {
        // A field without a parent, or one not placed in a form, has no caption to find and is
        // passed over.
        auto* form = qobject_cast<QFormLayout*>(field->parentWidget() ? field->parentWidget()->layout() : nullptr);
        if (QWidget* caption = form ? form->labelForField(field) : nullptr)
            caption->setVisible(!field->isHidden() && !(field == c_.dataText && c_.bar_val_label->isHidden()));
    }
}

void BarcodeWindow::_setLabels() {
    if (liner_or_2D_font != 0)
        return;
    static const char* const heights[] = {"Bar Height (in):", "Bar Height (cm):", "Bar Height (mm):"};
    static const char* const margins[] = {"Margins (in)", "Margins (cm)", "Margins (mm)"};
    // 0 gives inches, 1 centimetres and any other value millimetres, so the index stays within the
    // three texts: a unit of 2 or of 7 both read "Bar Height (mm):".
    const int unit = BARCODE_Unit_Is == 0 ? 0 : BARCODE_Unit_Is == 1 ? 1 : 2;
    c_.barHeightLabel->setText(QLatin1String(heights[unit]));
    c_.margin_box->setTitle(QLatin1String(margins[unit]));
    c_.barWidthLabel->setText(QStringLiteral("Bar Width (Mils):"));
}

// ---- Tabs, value fields and the logo ----

void BarcodeWindow::Add_Qr_Logo_Tab_Setting_Mode() {
    // The test keeps a second choice of QR Code from adding the tab twice.
    if (c_.sett_tab->indexOf(c_.qr_logo_tab_item_sett.page) < 0)
        c_.sett_tab->addTab(c_.qr_logo_tab_item_sett.page, c_.qr_logo_tab_item_sett.label);
}

void BarcodeWindow::Remove_Qr_Logo_Tab_Setting_Mode() {
    const int index = c_.sett_tab->indexOf(c_.qr_logo_tab_item_sett.page);
    // removeTab does not delete the page, so the kept pointer stays good for
    // Add_Qr_Logo_Tab_Setting_Mode.
    if (index >= 0)
        c_.sett_tab->removeTab(index);
}

void BarcodeWindow::Set_Two_D_Value_in_Field(const QString& value) {
    // Blocks textChanged for the length of this call, so a value written by code is not taken for
    // typing even if the field has the focus.
    const QSignalBlocker quiet(c_.dataText_2D);
    twoDValue_.show(*c_.dataText_2D, value);
}

QString BarcodeWindow::Get_Two_D_Value_From_Field() const {
    return twoDValue_.of(*c_.dataText_2D);
}

void BarcodeWindow::Set_QR_Barcode_Display_Val(const QString& display) {
    qrDisplay_.show(*c_.AQR_Display_Text_View, display);
}

QString BarcodeWindow::Get_QR_Barcode_Display_Val() const {
    return qrDisplay_.of(*c_.AQR_Display_Text_View);
}

void BarcodeWindow::Use_Logo_Chk_Clicked() {
    // Written before the render, since windowSettings reads the logo switch from here and not from
    // the box.
    USE_QR_LOGO = on(c_.Use_Logo_chk);
    SetObjEnabled(c_.Use_logo_box, USE_QR_LOGO);
    // A logo changes the level the value is encoded at: encoded again, a symbol refused at one
    // level may be drawn at the other.
    goButtonActionPerformed();
}

// A logo file that has gone keeps its path, so saving again does not lose it.
void BarcodeWindow::Load_Logo_Image(const QString& path) {
    try {
        c_.Use_logo_path->setPlainText(path);
        USE_QR_LOGO_IMG = Load_Fitted_Logo(path);
        QImage shown;
        // An invalid picture leaves shown empty, which clears the view instead of leaving the
        // former logo there.
        if (USE_QR_LOGO_IMG.isValid()) {
            const QSize box = c_.Use_Logo_Image_View->size();
            // Only the copy for the small view is resized; the symbol uses USE_QR_LOGO_IMG as it
            // was loaded.
            const tw::Picture fitted = resizeImage(USE_QR_LOGO_IMG, tw::Size{double(box.width()), double(box.height())});
            // The conversion to int cuts the fraction: a fitted size of 99.6 by 40 is rendered at
            // 99 by 40.
            shown = fitted.render(int(fitted.size().width), int(fitted.size().height));
        }
        c_.Use_Logo_Image_View->setImage(shown);
        USE_QR_LOGO_PATH = path;
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

// ---- Series boxes ----

void BarcodeWindow::useSeries(QCheckBox* box, const std::vector<QWidget*>& texts, QComboBox* combo,
                              QPushButton* view) {
    // Binds texts to a series or frees them. Bound texts become read-only, not disabled, so their
    // contents can still be selected and copied. The combo and its view button work only while
    // bound, and index 0 counts as no series chosen.
    const bool bound = on(box);
    for (QWidget* text : texts) {
        if (auto* field = qobject_cast<QLineEdit*>(text))
            field->setReadOnly(bound);
        else if (auto* area = qobject_cast<QPlainTextEdit*>(text))
            area->setReadOnly(bound);
    }
    combo->setEnabled(bound);
    view->setEnabled(bound);
    // Chosen again, so that the list's own handler puts the series' value into the field.
    if (bound && combo->currentIndex() > 0)
        comboBoxSelectionDidChange(combo);
}

void BarcodeWindow::Use_Value_Series_Chk() {
    // Both value fields are bound together, so a change of family does not open the other one for
    // typing.
    useSeries(c_.use_value_series_chk, {c_.dataText, c_.dataText_2D}, c_.Batch_Series, c_.view_series_btn);
    // The check before the render depends on this box, so the preview is made again whether or not
    // a series was chosen.
    goButtonActionPerformed();
    c_.barcodeImage->setFocus();
}

void BarcodeWindow::Use_Hedaer_Series_Chk() {
    useSeries(c_.use_hdr_series_chk, {c_.HeaderText}, c_.hdr_combo_list, c_.view_hdr_series_btn);
}

void BarcodeWindow::Use_Footer_Series_Chk() {
    useSeries(c_.use_ftr_series_chk, {c_.FooterText}, c_.ftr_combo_list, c_.view_ftr_series_btn);
}

// The items stay as they are; only the length of the open list and the painting are renewed.
void BarcodeWindow::Refresh_batch_combos() {
    for (QComboBox* combo : {c_.Batch_Series, c_.hdr_combo_list, c_.ftr_combo_list}) {
        combo->setMaxVisibleItems(12);
        combo->update();
    }
}

void BarcodeWindow::Show_Create_Modeless() {
    host_.Show_Create_Modeless(this);
}

void BarcodeWindow::Hide_Destroy_Modeless() {
    host_.Hide_Destroy_Modeless();
}

// Lists the sizes that limit the resolution, each with its largest value and the names used for
// it. Both the refusal of a resolution and the fitting of the fields read this list, so a size
// added here takes part in both.
std::vector<SymbolSizeField> BarcodeWindow::symbolSizeFields() const {
    return {{c_.HeightStepper_2D, kLargestQRSize, QStringLiteral("QR Code"), QStringLiteral("QR Code size")},
            {c_.Pdf_widthStepper_2D, kLargestPdf417Width, QStringLiteral("PDF417"), QStringLiteral("PDF417 width")},
            {c_.pdf_HeightStepper_2D, kLargestPdf417Height, QStringLiteral("PDF417"),
             QStringLiteral("PDF417 height")}};
}

int BarcodeWindow::chosenResolution() const {
    const QString title = c_.DPI_ComboBox->currentText();
    if (title == QLatin1String("Custom")) {
        // A graphic loaded shows its custom resolution in the field alone.
        bool whole = false;
        const int typed = c_.dpi_Text->text().trimmed().toInt(&whole);
        // The typed number wins if it is whole and within the stepper's range; otherwise the
        // stepper's value is used. A text such as "300.5" or "abc" is no whole number and so gives
        // the stepper's value.
        return whole && typed >= c_.dpi_Stepper->minimum() && typed <= c_.dpi_Stepper->maximum()
                   ? typed
                   : c_.dpi_Stepper->value();
    }
    if (title == QLatin1String("Auto"))
        return 600;
    // "300" gives 300, while an empty or other text gives 0, which comboBoxSelectionDidChange
    // treats as no resolution.
    return title.toInt();
}

// Tests the sizes against the resolution before fitting the fields to it, so on a refusal the
// fitting is skipped and the caller gets false.
bool BarcodeWindow::resolutionTaken(int dpi) {
    if (!Symbol_Sizes_Take_Resolution(symbolSizeFields(), dpi))
        return false;
    Fit_Symbol_Size_Fields(symbolSizeFields(), dpi);
    return true;
}
