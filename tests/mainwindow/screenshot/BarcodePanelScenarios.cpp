/*
 * Drives the main window's barcode setting mode and Quick Mode into fixed states by working their
 * controls from code. Each scenario installs the text change notification, enters its mode, picks
 * a type or kind and then fills in values. Qt does not send its user-action signals for changes
 * made in code, so the helpers emit the signal or call the handler themselves. Where a scenario
 * writes controller fields directly, the drawing call comes after them, because it has to run with
 * the finished state.
 */
#include "BarcodePanelScenarios.h"

#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "model/Globals.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/FontPanel.h"
#include "qrcontent/forms/QrFormPanels.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QDateTimeEdit>
#include <QToolButton>

namespace {

// QComboBox emits activated only for a user's choice, so it is emitted by hand after the index is
// set. The title must match an entry exactly: findText gives -1 otherwise, which clears the pop-up
// and is passed on to the handlers as well.
void choose(SKTWindowController& c, const char* title) {
    QComboBox* popup = c.barcode.barcodeTypePopup;
    const int index = popup->findText(QLatin1String(title));
    popup->setCurrentIndex(index);
    emit popup->activated(index);
}

// Reports the new text to the controller through a direct call to its textDidChange, with the
// field itself as the sender.
void type2D(SKTWindowController& c, const QString& text) {
    c.barcode.dataText_2D->setPlainText(text);
    c.textDidChange(c.barcode.dataText_2D);
}

// QLineEdit::setText emits textChanged but not textEdited, which is kept for typing, so handlers
// of typed input are reached by the explicit emit.
void typeLinear(SKTWindowController& c, const QString& text) {
    c.barcode.dataText->setText(text);
    emit c.barcode.dataText->textEdited(text);
}

} // namespace

void settingQrLogoScenario(SKTWindowController& c) {
    c.Set_Text_Change_Notification();
    c.Barcode_Mode_Select();
    choose(c, "QR Code");
    type2D(c, QStringLiteral("https://example.org/labels?id=42"));
    c.barcode.qr_version_ComboBox->setCurrentIndex(10);
    c.barcode.qr_ec_lvl_ComboBox->setCurrentIndex(3);
    // The logo as the picture library would hand it over.
    QImage logo(160, 160, QImage::Format_ARGB32);
    // A plain red square of 160 by 160; scaling it to 80 by 80 for the preview below keeps its
    // proportions.
    logo.fill(QColor(200, 30, 30));
    const QString path = QDir::temp().filePath(QStringLiteral("tagwright-screenshot-logo.png"));
    logo.save(path);
    c.settings().Use_Logo_chk->click();
    // The logo is held in four places: the path field, the controller's path, the controller's
    // picture and the preview. All four are filled before Get_2d_barcode_from_image is called, so
    // that call does not run with a path and picture that disagree.
    c.barcode.Use_logo_path->setPlainText(path);
    c.USE_QR_LOGO_PATH = path;
    c.USE_QR_LOGO_IMG = tw::Picture::fromImage(logo);
    c.settings().Use_Logo_Image_View->setImage(logo.scaled(80, 80));
    c.barcodeSetting().Get_2d_barcode_from_image(true);
    c.barcode.sett_tab_barcode->setCurrentWidget(c.kept.qr_logo_tab_item_sett.page);
}

void settingEan13Scenario(SKTWindowController& c) {
    c.Set_Text_Change_Notification();
    c.Barcode_Mode_Select();
    choose(c, "EAN-13");
    // Twelve digits are typed; in EAN-13 the thirteenth is a check digit. Here the odd places add
    // up to 17 and the even places to 22, so 17 + 3 × 22 = 83 and the check digit is 7.
    typeLinear(c, QStringLiteral("590123412345"));
    // stepBy acts like five presses of the up arrow, so the result depends on the stepper's
    // starting value and step size and stops at its maximum unless it wraps.
    c.settings().widthStepper->stepBy(5);
    c.settings().hideHeaderCheckbox->click();
}

void settingJapanPostScenario(SKTWindowController& c) {
    c.Set_Text_Change_Notification();
    c.Barcode_Mode_Select();
    choose(c, "Japan Post Barcode");
}

// Builds on the setting scenario, so the barcode already exists in the panel when the button is
// clicked.
void designJapanPostScenario(SKTWindowController& c) {
    settingJapanPostScenario(c);
    c.barcode.Use_Quick_Barcode_Btn->click();
}

void settingPdf417Scenario(SKTWindowController& c) {
    c.Set_Text_Change_Notification();
    c.Barcode_Mode_Select();
    choose(c, "PDF417");
    type2D(c, QStringLiteral("PDF417 label 0042"));
    c.settings().pdf_ec_lvl_Stepper->stepBy(1);
}

void settingDataMatrixScenario(SKTWindowController& c) {
    c.Set_Text_Change_Notification();
    c.Barcode_Mode_Select();
    choose(c, "DataMatrix");
    type2D(c, QStringLiteral("DM-0042"));
    // The format is looked up by its text and not by a fixed index, so the choice survives a
    // reordering of the list.
    c.barcode.dm_format_ComboBox->setCurrentIndex(c.barcode.dm_format_ComboBox->findText(QStringLiteral("C16X48")));
    c.settings().dm_moduleStepper_2D->stepBy(1);
}

void settingFontsColoursScenario(SKTWindowController& c) {
    c.Set_Text_Change_Notification();
    c.Barcode_Mode_Select();
    choose(c, "Code 128");
    typeLinear(c, QStringLiteral("TW-0042"));
    c.settings().barcode_clr->chooseColor(QColor(20, 40, 140));
    c.settings().bar_back_clr->chooseColor(QColor(255, 250, 205));
    c.window()->findChild<QPushButton*>(QStringLiteral("hdr_font_btn"))->click();
    // The font panel is a shared instance, reached after the header font button has been clicked.
    // Family is selected before typeface, and each list keeps its current row when the wanted
    // entry is not installed.
    tw::FontPanel* panel = tw::FontPanel::shared();
    if (auto* families = panel->findChild<QListWidget*>(QStringLiteral("FontPanelFamilies"))) {
        const auto serif = families->findItems(QStringLiteral("DejaVu Serif"), Qt::MatchExactly);
        if (!serif.isEmpty())
            families->setCurrentItem(serif.first());
    }
    if (auto* faces = panel->findChild<QListWidget*>(QStringLiteral("FontPanelTypefaces"))) {
        const auto bold = faces->findItems(QStringLiteral("Bold"), Qt::MatchExactly);
        if (!bold.isEmpty())
            faces->setCurrentItem(bold.first());
    }
    panel->hide(); // a window of its own: the screenshot shows the main window
    c.barcode.sett_tab_barcode->setCurrentWidget(c.kept.Font_tab_item_bar.page);
}

void quickLogoScenario(SKTWindowController& c) {
    c.Set_Text_Change_Notification();
    c.Advance_QR_Mode_Select();
    c.advQr.ADV_QR_ec_lvl_ComboBox->setCurrentIndex(3);
    c.advQr.ADV_QR_barcode_clr->chooseColor(QColor(20, 40, 140));
    c.advQr.ADV_QR_hideHeaderCheckbox->click();
    QImage logo(160, 160, QImage::Format_ARGB32);
    logo.fill(QColor(200, 30, 30));
    c.advQr.ADV_QR_Use_Logo_chk->click();
    // The picture is handed over in memory and "logo.png" is just a label for the path field;
    // unlike the setting mode's logo scenario, this one writes no image to disk.
    c.ADV_QR_USE_QR_LOGO_IMG = tw::Picture::fromImage(logo);
    c.ADV_QR_USE_QR_LOGO_PATH = QStringLiteral("logo.png");
    c.advQr.ADV_QR_Use_logo_path->setPlainText(c.ADV_QR_USE_QR_LOGO_PATH);
    c.advQr.ADV_QR_Use_Logo_Image_View->setImage(logo.scaled(80, 80));
    // Comes last so that the symbol is drawn with the level, colour, header and logo set above.
    c.advancedQr().DRAW_ADV_QR_With_All_Init();
}

void quickEmptyScenario(SKTWindowController& c) {
    c.Set_Text_Change_Notification();
    c.Advance_QR_Mode_Select();
    // Clears the text form without choosing a kind first, so it relies on the kind that Quick Mode
    // starts with.
    c.advancedQr().qrForms().text->Text_Field->clear();
}

namespace {
// Enters Quick Mode and clicks the button whose caption equals `kind`. The comparison is exact,
// case included ("WIFI", but "Text"); when no caption matches, nothing is clicked and the current
// kind stays.
void quickKind(SKTWindowController& c, const char* kind) {
    c.Set_Text_Change_Notification();
    c.Advance_QR_Mode_Select();
    for (QToolButton* b : c.advQr.QR_Kind_Buttons)
        if (b->text() == QLatin1String(kind))
            b->click();
}
} // namespace

void quickTextScenario(SKTWindowController& c) {
    quickKind(c, "Text");
    c.advancedQr().qrForms().text->Text_Field->setPlainText(QStringLiteral("Aisle 4, shelf B\nReturns desk"));
}

void quickWifiScenario(SKTWindowController& c) {
    quickKind(c, "WIFI");
    QrWifiForm& wifi = *c.advancedQr().qrForms().wifi;
    wifi.Wifi_Name->setText(QStringLiteral("Shop Guests"));
    wifi.wifi_Password->setText(QStringLiteral("welcome-2026"));
    wifi.encryption->setCurrentIndex(2);
    // Called once after the name, password and encryption are all set, so the form is handled as a
    // whole.
    wifi.comboBoxSelectionDidChange();
}

void quickContactScenario(SKTWindowController& c) {
    quickKind(c, "Contact");
    QrContactForm& card = *c.advancedQr().qrForms().contact;
    card.First_Name->setText(QStringLiteral("Ada"));
    card.Last_Name->setText(QStringLiteral("Moreau"));
    card.Mobile->setText(QStringLiteral("+33 6 12 34 56 78"));
    card.Company->setText(QStringLiteral("Moreau Labels"));
    card.Email->setText(QStringLiteral("ada@example.org"));
    card.City->setText(QStringLiteral("Lyon"));
    // One notification after the last field covers all six, as setText does not count as typing.
    card.controlTextDidChange();
}

void quickEventScenario(SKTWindowController& c) {
    quickKind(c, "Event");
    QrEventForm& event = *c.advancedQr().qrForms().event;
    event.event_name->setText(QStringLiteral("Spring stock-take"));
    event.event_location->setText(QStringLiteral("Warehouse 2"));
    event.event_description->setText(QStringLiteral("Bring scanners"));
    // setPickers takes the start, 9:00. The end pickers are set after it, so they are left at
    // 17:30 whatever it put there. Date and time are separate controls, and both get the full
    // value.
    event.setPickers(QDateTime(QDate(2026, 4, 14), QTime(9, 0)));
    event.Date_To_Ctrl->setDateTime(QDateTime(QDate(2026, 4, 14), QTime(17, 30)));
    event.Time_To_Ctrl->setDateTime(QDateTime(QDate(2026, 4, 14), QTime(17, 30)));
}
