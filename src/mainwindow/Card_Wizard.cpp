// The start wizard's runs: preparation, the blank-label and template modes, the page
// buttons and opening a design file.
#include "mainwindow/Card_Wizard.h"

#include "canvas/Units.h"
#include "mainwindow/CardWizardHost.h"
#include "mainwindow/SizeFieldRules.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/Log.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include "mainwindow/TemplateBrowser.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {
// Runs the start wizard from preparation to response. Open_Wnd resets the controls and state, runs
// the window modally and returns what a handler passed to done(): 1 for finished, 0 for cancelled.
// A blank label goes through two pages counted by next_count, and finish() hands its size to the
// host. A template or an opened design file ends the run without those pages. The controls
// themselves hold the blank label's data, and blankLabel() reads them after the run. Globals such
// as Card_Shape and Selected_Template_Path carry the remaining choices out.
Card_Wizard* instance = nullptr;
} // namespace

// The neutral host is built first because setHost falls back on it, and the host is set before the
// window is built so that host_ is never null once controls exist.
Card_Wizard::Card_Wizard(CardWizardHost* host) : neutralHost_(std::make_unique<CardWizardHost>()) {
    setHost(host);
    awakeFromNib();
    instance = this;
}

Card_Wizard::~Card_Wizard() {
    // A wizard created later may have taken over as the default instance, and destroying this one
    // must not clear that entry.
    if (instance == this)
        instance = nullptr;
    // The window's controls call back into this object while they are torn down.
    QObject::disconnect(this);
    window_.reset();
}

Card_Wizard* Card_Wizard::defaultInstance() {
    return instance;
}

// Null selects the neutral host, so calls through host_ need no null test. A host passed in is not
// owned and must outlive its use here.
void Card_Wizard::setHost(CardWizardHost* host) {
    host_ = host ? host : neutralHost_.get();
}

int Card_Wizard::Open_Wnd() {
    // Asked for again while it is open: the open one comes to the front, as it was.
    if (tw::raiseIfRunningModal(*window_))
        return 0;
    // A failure during preparation is logged and the window still runs, with whatever was set up
    // before the exception.
    try {
        Wizard_ok.clear();
        // Clears the 1 that a finished earlier run leaves in the dialog.
        window_->setResult(0);
        next_count = 0;
        Back_btn->setEnabled(false);
        matrix_card_shape->selectRow(0);
        Card_Shape = 0;
        Card_border_style->setCurrentIndex(0);
        fill_profile_btn->hide();
        card_name->setText(default_file_name);
        temp_type_matrix->selectRow(0);
        if (ONLY_QR_MODE) {
            no_ud_temp_message_lbl->hide();
            view_temp_btn->hide();
            idImagesclview->show();
            radio_opt_box->show();
            Show_Template_Mode_Control();
        } else {
            Show_Wizard_Mode_Control();
        }
        Reset_color_box();
        // An unchanged index emits no signal, so when the first vendor is already selected its
        // handler is called directly to empty the product list and enable the size fields.
        if (Label_ComboBox->currentIndex() != 0)
            Label_ComboBox->setCurrentIndex(0); // the vendor handler sets 100 x 100 for "Custom"
        else
            vendorChanged();
        Product_num_ComboBox->setCurrentIndex(-1);
        setSizeMillimetres(100, 100);
        images.clear();
        browserZoom = 0.6;
        imageBrowser->setZoomValue(browserZoom);
        imageBrowser->reloadData(images);
        // The listing depends on the row selected in temp_type_matrix, so it comes after row 0 was
        // chosen above.
        Fill_Templates();
    } catch (const std::exception& error) {
        tw::logLine(QStringLiteral("Card_Wizard::Open_Wnd: ") + QString::fromUtf8(error.what()));
    }

    const int response = tw::runModal(*window_);
    window_->hide();
    host_->Refill_Template_Pane();
    return response;
}

// Puts the blank-label mode back on its size page whatever page was showing; next_count and the
// visible box must change together because OK_Click and Back_Click go by the counter alone.
void Card_Wizard::Show_Wizard_Mode_Control() {
    open_log_btn->show();
    Delete_UD_Temp_Btn->hide();
    blank_radio_btn->setChecked(true);
    template_radio_btn->setChecked(false);
    template_box->hide();
    Select_Template_OK_Btn->hide();
    Back_btn->hide();
    Back_btn->setEnabled(false);
    // The QR-only edition's blank label has one page, so its first page already finishes.
    Next_btn->setText(ONLY_QR_MODE ? QStringLiteral("Finish") : QStringLiteral("Next >"));
    Next_btn->show();
    Size_Box->show();
    Color_Box->hide();
    next_count = 0;
}

// Back and Next belong to the blank-label pages, so here only the template button finishes the
// run. next_count is left alone, since returning to the blank label resets it.
void Card_Wizard::Show_Template_Mode_Control() {
    template_radio_btn->setChecked(true);
    blank_radio_btn->setChecked(false);
    template_box->show();
    Select_Template_OK_Btn->show();
    Back_btn->hide();
    Next_btn->hide();
    Size_Box->hide();
    Color_Box->hide();
}

void Card_Wizard::template_radio_btn_Click() {
    temp_type_matrix->selectRow(0);
    no_ud_temp_message_lbl->hide();
    view_temp_btn->hide();
    idImagesclview->show();
    Delete_UD_Temp_Btn->hide();
    Fill_Templates();
    Show_Template_Mode_Control();
}

void Card_Wizard::blank_radio_btn_Click() {
    Show_Wizard_Mode_Control();
}

// On the size page the first press ends both size edits, turns to the look page and sets
// next_count to 1; the second press finishes. In the ONLY_QR_MODE edition the first press does
// both, and if a look number is refused the look page stays up with next_count at 1, so the next
// press goes straight to finish().
void Card_Wizard::OK_Click() {
    if (next_count == 0) {
        if (ONLY_QR_MODE)
            radio_opt_box->hide();
        else
            open_log_btn->hide();
        endSizeEditing(width_Text, width_Stepper);
        endSizeEditing(height_Text, height_Stepper);
        Color_Box->show();
        Size_Box->hide();
        Back_btn->setEnabled(true);
        Next_btn->setText(QStringLiteral("Finish"));
        next_count = 1;
        if (!ONLY_QR_MODE)
            return;
    }
    finish();
}

void Card_Wizard::finish() {
    // Runs before anything is reset or sent to the host, so a refused number leaves the window
    // open with the chosen settings intact.
    if (!takeLookNumbers())
        return;
    // Only the chosen fill kind keeps its settings.
    if (!Card_Image_fill_rd->isChecked())
        Card_Image_path->clear();
    if (!Card_solid_fill_rd->isChecked())
        Card_fill_clr->setColor(Qt::white);
    // With hatch chosen, for example, the picture path is emptied, the solid and gradient colours
    // turn white and the angle returns to 0, while the hatch colour and style stay for
    // blankLabel().
    if (!Card_gradient_fill_rd->isChecked()) {
        Card_fill_Grd_1_clr->setColor(Qt::white);
        Card_fill_Grd_2_clr->setColor(Qt::white);
        Card_grad_Stepper->setValue(0);
    }
    if (!Card_Style_fill_rd->isChecked()) {
        Card_hatch_bk_clr->setColor(Qt::white);
        Card_hatch_style->setCurrentIndex(Card_hatch_style->count() > 0 ? 0 : -1);
    }
    // The steppers are read rather than the text fields, because ending a size edit has already
    // brought the two into line.
    const double width = MM_to_Points_Convert(static_cast<float>(width_Stepper->value()));
    const double height = MM_to_Points_Convert(static_cast<float>(height_Stepper->value()));
    host_->Set_Document_Size(width, height);
    host_->SetDocumentCanvasSize(width, height);
    // Selecting a template also answers 1, so the path is emptied to leave no template chosen
    // beside a finished blank label.
    Selected_Template_Path.clear();
    window_->done(1);
}

// On the size page this cancels the run. From the look page it returns to the size page without
// resetting the look controls, so the choices are still there when the user goes forward again.
void Card_Wizard::Back_Click() {
    if (next_count == 0) {
        window_->done(0);
        return;
    }
    if (ONLY_QR_MODE)
        radio_opt_box->show();
    open_log_btn->show();
    fill_profile_btn->hide();
    Color_Box->hide();
    Size_Box->show();
    Back_btn->setEnabled(false);
    Next_btn->setText(QStringLiteral("Next >"));
    next_count = 0;
}

void Card_Wizard::CancelClick() {
    Card_Shape = 0;
    window_->done(0);
}

void Card_Wizard::Select_Template_OK_Btn_Click() {
    window_->done(1);
}

void Card_Wizard::card_shape_CellClick() {
    Card_Shape = std::max(0, matrix_card_shape->selectedRow());
}

void Card_Wizard::Open_Log_btn_Click() {
    try {
        // Set before the open call, so it already holds while the file is being loaded.
        Start_Card_Option = QStringLiteral("L");
        const int opened = host_->Open_Log_File();
        if (Barcode_Setting_Or_Designing_Mode != 0) {
            host_->Settle_Opened_Design();
            if (!opened)
                return;
            // Open_Wnd clears this at the start of each run, so "LOG" marks only a run that ended
            // with an opened design, not one that opened a barcode setting file.
            Wizard_ok = QStringLiteral("LOG");
            host_->Show_Label_Information();
            window_->done(1);
            return;
        }
        // A barcode setting file was opened. A cancelled panel leaves the wizard open here as
        // well: nothing was opened, so the run has not finished.
        if (!opened)
            return;
        host_->Show_Hide_Main_Window(true);
        window_->done(1);
    } catch (const std::exception& error) {
        // done() is not reached when opening throws, so the wizard stays open behind the message
        // and another choice can be made.
        Show_MessageBox(QString::fromUtf8(error.what()));
    }
}

// Reads the controls as they stand, so it must be called before the next Open_Wnd resets them.
// Fill kinds that were not chosen carry the values finish() gave them.
Card_Wizard_Blank_Label Card_Wizard::blankLabel() const {
    Card_Wizard_Blank_Label label;
    label.width_mm = width_Stepper->value();
    label.height_mm = height_Stepper->value();
    label.name = card_name->text();
    // A negative row, meaning no selection, counts as shape 0.
    label.shape = std::max(0, matrix_card_shape->selectedRow());
    label.border = Card_border_chk->isChecked();
    label.border_colour = Card_bordr_clr->color();
    label.border_width = Card_bor_Stepper->value();
    label.border_style = Card_border_style->currentIndex();
    label.fill_code = Card_gradient_fill_rd->isChecked() ? QStringLiteral("G")
                      : Card_Style_fill_rd->isChecked()  ? QStringLiteral("H")
                      : Card_Image_fill_rd->isChecked()  ? QStringLiteral("I")
                                                         : QStringLiteral("S");
    label.solid_colour = Card_fill_clr->color();
    label.gradient_colour_1 = Card_fill_Grd_1_clr->color();
    label.gradient_colour_2 = Card_fill_Grd_2_clr->color();
    label.gradient_angle = Card_grad_Stepper->value();
    label.hatch_background = Card_hatch_bk_clr->color();
    label.hatch_style = Card_hatch_style->currentIndex();
    label.transparency = Card_alpha_Stepper->value();
    label.picture_path = Card_Image_path->toPlainText();
    label.vendor_index = Label_ComboBox->currentIndex();
    label.product_index = Product_num_ComboBox->currentIndex();
    return label;
}
