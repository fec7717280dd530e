// The barcode setting mode's panel: the shared handlers over this window as their host, the
// redraw roads handed to the mode's preview, and the QR logo of modes 0 and 2.
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/LargestSymbol.h"
#include "barcodegen/LogoCache.h"
#include "barcodegen/QrLogoSource.h"
#include "barcodegen/SmallestSymbol.h"
#include "barcodegen/SymbologyMenu.h"
#include "platform/ButtonState.h"
#include "platform/Controls.h"
#include "barcodepanel/BarcodePanelHandlers.h"
#include "canvas/SKTGraphicView.h"
#include "datasources/DataSourceWindows.h"
#include "datasources/RecordFit.h"
#include "mainwindow/HelpBox.h"
#include "mainwindow/SettingControls.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

// Must run before anything asks for barcodePanel(), which dereferences the handlers made here
// without a check. The connected lambdas look up the mode and the handlers when a signal arrives,
// so they use whatever is current then.
void SKTWindowController::connectBarcodePanel() {
    barcodeSetting_ = std::make_unique<BarcodeSettingMode>(
        barcodeWindowHost(),
        BarcodeSettingParts{barcode, kept.qr_logo_tab_item_sett, settings_->Custom_Sheet_RD, settings_->val_combo_value,
                            settings_->hdr_combo_value, settings_->ftr_combo_value, liner_or_2D_font,
                            Total_Barcode_Label_wd_Batch, value_font, header_font, footer_font});
    barcodePanel_ = new BarcodePanelHandlers(*this, window_.get(), liner_or_2D_font);
    connect(barcode.Use_Browse_Logo_Btn, &QPushButton::clicked, this, [this] { Use_Browse_Logo_Btn_Clicked(); });
    // The guard is on while code fills the panel. Without it a box ticked by that filling would
    // count as a user's click, and Use_Logo_Chk_Clicked would write the logo flag and generate the
    // barcode half way through.
    tw::onStateChange(settings_->Use_Logo_chk, this, [this] {
        if (!barcodeSetting().panelFillingGuard())
            Use_Logo_Chk_Clicked();
    });
    connect(barcode.Use_Quick_Barcode_Btn, &QPushButton::clicked, this,
            [this] { barcodeSetting().Use_Quick_Barcode_in_Design_Mode_Btn_Clicked(); });
    // The advanced QR mode's wells and logo take the same rows in mode 2.
    for (tw::ColorWell* well : {advQr.ADV_QR_barcode_clr, advQr.ADV_QR_back_bg_clr, advQr.ADV_QR_bar_hdr_clr,
                                advQr.ADV_QR_bar_ftr_clr})
        connect(well, &tw::ColorWell::colorChanged, this, [this] { barcodePanel().Set_Font_Clr(); });
    tw::onStateChange(advQr.ADV_QR_Use_Logo_chk, this, [this] {
        if (!barcodeSetting().panelFillingGuard())
            Use_Logo_Chk_Clicked();
    });
    connect(advQr.ADV_QR_Use_Browse_Logo_Btn, &QPushButton::clicked, this, [this] { Use_Browse_Logo_Btn_Clicked(); });
}

BarcodePanelHandlers& SKTWindowController::barcodePanel() const {
    return *barcodePanel_;
}

// ---- The host's side ----

int SKTWindowController::panelMode() const {
    return Barcode_Setting_Or_Designing_Mode.load();
}

bool SKTWindowController::hasTestBarcode() const {
    return barcodeSetting().testBarcode() != nullptr;
}

// This and barWidthRedraw take the same road over the barcode already kept and differ only in the
// flag they pass; regenerate is the road that runs the whole generation again.
void SKTWindowController::linearRedraw() { barcodeSetting().redrawKeptBarcode(true); }

void SKTWindowController::barWidthRedraw() { barcodeSetting().redrawKeptBarcode(false); }

void SKTWindowController::pictureRedraw() { barcodeSetting().Get_2d_barcode_from_image(true); }

void SKTWindowController::regenerate() { barcodeSetting().goButtonActionPerformed(); }

// With allInit the advanced symbol is drawn from its initial steps; without it only the picture
// road runs, which is enough after a new logo. Both are dropped while the panel is being filled,
// so a caller can't count on a redraw having happened.
void SKTWindowController::advancedRedraw(bool allInit) {
    if (barcodeSetting().panelFillingGuard())
        return;
    if (allInit)
        advancedQr().DRAW_ADV_QR_With_All_Init();
    else
        Get_ADV_QR_barcode_from_image(true);
}

// The answer is a reference to the controller's own font, so a change made through it stays. Value
// leaves the switch by break and shares the last return, which also gives a value outside the enum
// a font to refer to.
tw::Font& SKTWindowController::panelFont(PanelFont which) {
    switch (which) {
    case PanelFont::Header:
        return header_font;
    case PanelFont::Footer:
        return footer_font;
    case PanelFont::AdvancedHeader:
        return ADV_QR_header_font;
    case PanelFont::AdvancedFooter:
        return ADV_QR_footer_font;
    case PanelFont::Value:
        break;
    }
    return value_font;
}

void SKTWindowController::focusControl(QWidget* control) { SetFocus(control); }

void SKTWindowController::openHelp(const QString& title, const QString& text) { Open_Help_Box(title, text); }

void SKTWindowController::addQrLogoTab() { barcodeSetting().Add_Qr_Logo_Tab_Setting_Mode(); }

void SKTWindowController::removeQrLogoTab() { barcodeSetting().Remove_Qr_Logo_Tab_Setting_Mode(); }

// Pairs each size stepper with the largest size its symbology allows, plus the texts that name it.
// The PDF417 steppers belong to settings_, so before that exists the list holds the QR entry
// alone.
std::vector<SymbolSizeField> SKTWindowController::settingSymbolSizeFields() const {
    std::vector<SymbolSizeField> fields{
        {barcode.HeightStepper_2D, kLargestQRSize, QStringLiteral("QR Code"), QStringLiteral("QR Code size")}};
    if (settings_) {
        fields.push_back({settings_->Pdf_widthStepper_2D, kLargestPdf417Width, QStringLiteral("PDF417"),
                          QStringLiteral("PDF417 width")});
        fields.push_back({settings_->pdf_HeightStepper_2D, kLargestPdf417Height, QStringLiteral("PDF417"),
                          QStringLiteral("PDF417 height")});
    }
    return fields;
}

// The resolution is read from the combo's text: "300" gives 300, while "Custom" converts to 0 and
// is replaced by the dpi_Stepper value. If that stepper isn't found, or the number isn't above
// zero, the answer is 600, so callers always get a positive resolution.
int SKTWindowController::settingResolution() const {
    const QString title = barcode.DPI_ComboBox->currentText();
    int dpi = title.toInt();
    if (title == QLatin1String("Custom"))
        if (const auto* custom = window()->findChild<QSpinBox*>(QStringLiteral("dpi_Stepper")))
            dpi = custom->value();
    return dpi > 0 ? dpi : 600;
}

// The fields are asked first whether they can take the resolution, and are fitted to it only after
// a yes. On false the caller has to keep the resolution it had.
bool SKTWindowController::resolutionTaken(int dpi) {
    if (!Symbol_Sizes_Take_Resolution(settingSymbolSizeFields(), dpi))
        return false;
    Fit_Symbol_Size_Fields(settingSymbolSizeFields(), dpi);
    return true;
}

// The panel laid out for the controls a reset or a setting file filled: the QR size for the
// version, the family's layout, the value line and the series binding.
void SKTWindowController::Settle_Barcode_Panel() {
    BarcodePanelHandlers& panel = barcodePanel();
    // A combo with nothing selected has index -1, which is raised to 0 so that the first version
    // is used. The size is set before the fitting below, which then works on the size that belongs
    // to this version.
    panel.Check_And_Set_QR_size_Acc_Version(std::max(0, barcode.qr_version_ComboBox->currentIndex()));
    Fit_Symbol_Size_Fields(settingSymbolSizeFields(), settingResolution());
    // The family flag is set from the symbology's name before the layout is chosen, so that the
    // flag and the layout shown can't disagree.
    liner_or_2D_font = Barcode_Symbology_Is_2D(barcode.barcodeTypePopup->currentText()) ? 1 : 0;
    if (liner_or_2D_font)
        panel.two_d_barcode_Opt_Select();
    else
        panel.Liner_Barcode_Opt_Select();
    panel.captionChanged();
    panel.barcodeData_SourceChanged();
    panel.Batch_Value_Check();
    panel.Batch_Header_Check();
    panel.Batch_Footer_Check();
    {
        // The box only has to show the stored flag here. With its signals on, the tick would run
        // Use_Logo_Chk_Clicked and start a generation, so the logo box is enabled by hand just
        // below instead.
        const QSignalBlocker quiet(settings_->Use_Logo_chk);
        settings_->Use_Logo_chk->setChecked(USE_QR_LOGO);
    }
    SetObjEnabled(barcode.Use_logo_box, USE_QR_LOGO);
}

// ---- QR logo of mode 0 ----

// Mode 2 works on the advanced QR mode's logo, any other mode on the barcode setting's.
void SKTWindowController::Use_Logo_Chk_Clicked() {
    if (Barcode_Setting_Or_Designing_Mode.load() == 2) {
        ADV_QR_USE_QR_LOGO = advQr.ADV_QR_Use_Logo_chk->isChecked();
        SetObjEnabled(advQr.ADV_QR_Use_logo_box, ADV_QR_USE_QR_LOGO);
        // A logo changes the level the value is encoded at: encoded again, a symbol refused at
        // one level may be drawn at the other.
        Generate_Adv_QR_Thread_Function();
        return;
    }
    USE_QR_LOGO = settings_->Use_Logo_chk->isChecked();
    SetObjEnabled(barcode.Use_logo_box, USE_QR_LOGO);
    // The whole generation runs here too, as in mode 2, whereas picking another logo file only
    // redraws the picture.
    barcodeSetting().goButtonActionPerformed();
}

namespace {
// The fitted logo shown whole in its small view.
void showLogo(tw::ImageView* view, const tw::Picture& logo) {
    // Stays a null image when the logo isn't valid, and setting that empties the view, so an
    // earlier logo doesn't remain on show.
    QImage shown;
    if (logo.isValid()) {
        const tw::Picture fitted = resizeImage(logo, tw::Size{double(view->width()), double(view->height())});
        // The fitted size may be fractional and the picture is rendered in whole pixels, cut down
        // rather than rounded: 63.7 becomes 63, which keeps it inside the view.
        shown = fitted.render(int(fitted.size().width), int(fitted.size().height));
    }
    view->setImage(shown);
}
} // namespace

// Any answer but 1 from the library leaves the path, the picture and the preview as they were.
void SKTWindowController::Use_Browse_Logo_Btn_Clicked() {
    if (Open_Image_Library_Window(QStringLiteral("QR")) != 1)
        return;
    // The library answers only a file that gives a picture; one that gives none was named there
    // and the logo in use stays.
    const QString path = lib_window_sel_file_;
    // The picture is fitted to 200 by 200 once, and this fitted copy is what is kept, drawn into
    // the symbol and shown in the small view. The file itself isn't needed again while the copy is
    // valid.
    const tw::Picture fitted = resizeImage(tw::Picture::fromFile(path), tw::Size{200, 200});
    if (Barcode_Setting_Or_Designing_Mode.load() == 2) {
        // The path and the picture are stored as a pair, because panelLogoGone later judges the
        // held picture against the path in the settings. Both must be set before the redraw that
        // uses them.
        ADV_QR_USE_QR_LOGO_PATH = path;
        ADV_QR_USE_QR_LOGO_IMG = fitted;
        advQr.ADV_QR_Use_logo_path->setPlainText(path);
        showLogo(advQr.ADV_QR_Use_Logo_Image_View, fitted);
        advancedRedraw(false);
        return;
    }
    USE_QR_LOGO_PATH = path;
    USE_QR_LOGO_IMG = fitted;
    barcode.Use_logo_path->setPlainText(path);
    showLogo(settings_->Use_Logo_Image_View, fitted);
    barcodeSetting().Get_2d_barcode_from_image(true);
}

// Answers nothing when the settings name no logo or the logo is in order. It is more than a query:
// a logo that can be read again is stored, shown and drawn into the preview on the way.
std::optional<SymbolNotWhole> SKTWindowController::panelLogoGone() {
    const bool advanced = Barcode_Setting_Or_Designing_Mode.load() == 2;
    const BarcodeGenSettings s = advanced ? advancedQrSettings() : barcodeSetting().barcodePanelSettings();
    if (!Settings_Name_Qr_Logo(s))
        return std::nullopt;
    // A reference, so that a picture read again below lands in the member of the mode in use and
    // not in a local copy.
    tw::Picture& held = advanced ? ADV_QR_USE_QR_LOGO_IMG : USE_QR_LOGO_IMG;
    // Not read when it was named (gone, or no picture then): read now that the file may be back.
    if (!held.isValid() && QFileInfo(s.logo_path).isFile()) {
        if (const tw::Picture read = Load_Fitted_Logo(s.logo_path); read.isValid()) {
            held = read;
            if (advanced) {
                showLogo(advQr.ADV_QR_Use_Logo_Image_View, read);
                advancedRedraw(false);
            } else {
                showLogo(settings_->Use_Logo_Image_View, read);
                barcodeSetting().Get_2d_barcode_from_image(true);
            }
        }
    }
    // The fault is judged only after the second reading, so a file that has come back isn't
    // reported. If that reading failed, the held picture is still invalid and is judged as such.
    const QrLogoFault fault = Qr_Logo_Fault(s.logo_path, held);
    if (fault == QrLogoFault::None)
        return std::nullopt;
    SymbolNotWhole gone;
    // Every fault other than Missing is told as an unreadable logo; None has already returned
    // above.
    gone.source = fault == QrLogoFault::Missing ? SourceFault::LogoMissing : SourceFault::LogoUnreadable;
    gone.sourceName = s.logo_path;
    return gone;
}

// True means the caller may go on. On false the message has already been logged and shown, so the
// caller only has to stop.
bool SKTWindowController::Panel_Logo_Ready() {
    const std::optional<SymbolNotWhole> gone = panelLogoGone();
    if (!gone)
        return true;
    const QString told = Sources_Gone_Text({*gone}, false);
    Show_NSLog_Message(told);
    Show_MessageBox(told);
    return false;
}

void SKTWindowController::Set_Logo_Item_List_EMPTY() {
    Barcode_Logo_List().Set_Logo_Item_List_EMPTY();
}

// A barcode of the mode's panel made on the label's front by the barcode tool, then the
// design mode.
void SKTWindowController::placeIntoDesign(const QString& panelValue, bool useRect) {
    Selected_Control_Tool = 10;
    // Without a canvas no barcode is made, yet the switch to the design mode below still takes
    // place.
    if (graphicView_)
        graphicView_->createGraphicOfClass(GraphicKind::Barcode, nullptr, useRect, tw::Rect{}, QStringLiteral("F"),
                                           panelValue, QString());
    // Cleared before the design mode is entered, since handlers such as
    // Change_Data_Source_To_selected_Control do nothing while this flag is set.
    Not_Draw_Only_Prop_Change = false;
    Designing_Mode_Select();
}
