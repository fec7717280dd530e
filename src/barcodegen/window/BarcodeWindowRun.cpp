// The modal run of the window, the OK checks and the commit into the working copy.
#include "barcodegen/window/BarcodeWindow.h"

#include "barcodegen/QrLogoSource.h"
#include "barcodegen/SymbologyMenu.h"
#include "barcodegen/ValueFault.h"
#include "barcodegen/window/BarcodeWindowHost.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/QrCodeBarcode.h"
#include "model/SKTGraphic.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <exception>

namespace {

// Display text only: the chosen source is read by the item's position, so rewording these strings
// changes no logic, but changing the order in which they are added does.
const QString kManual = QStringLiteral("Manual");
const QString kSeries = QStringLiteral("Batch Processing Series");

// A null box counts as unticked, so a control the window lacks reads as "off" instead of crashing
// the commit or the OK checks.
bool on(const QCheckBox* box) {
    return box && box->isChecked();
}

// A list's choice that names a series or a column.
bool chosen(const QComboBox* combo) {
    // The prompt item counts as no choice although its index is 0: with the prompt current the
    // answer is false, with a series named "A" at index 1 it is true. Index -1 and blank text fail
    // as well.
    const QString text = combo->currentText().trimmed();
    return combo->currentIndex() >= 0 && !text.isEmpty() && text != combo_first_Select;
}

// Each pointer is used without a test, so the lists passed in may hold only controls that exist.
void setShown(const std::vector<QWidget*>& widgets, bool shown) {
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

} // namespace

// Fills the controls from `graphic`, draws once, runs the window modally and, on OK, commits the
// controls into the working copy and hands that copy to the caller. A null result means that
// nothing is to be replaced; `graphic` is then selected again.
std::unique_ptr<SKTGraphic> BarcodeWindow::Open_Wnd(SKTGraphic& graphic) {
    try {
        // 1.
        Not_Draw_Only_Prop_Change = true;
        setShown({c_.AQR_Display_Text_View, c_.dataText_2D}, false);
        // 2.
        const bool qrOnly = ONLY_QR_MODE != 0;
        // The type is fixed here because the list itself is hidden below in the QR-only edition;
        // the user has no other way to reach the QR item.
        if (qrOnly)
            c_.barcodeTypePopup->setCurrentIndex(kQrCodeSymbologyIndex);
        c_.sel_barcode_label->setText(qrOnly ? QStringLiteral("Selected QR Code Type :")
                                             : QStringLiteral("Select Barcode Font :"));
        // These two groups are opposites: the general barcode controls show in the full edition,
        // the QR kind and its edit button in the QR-only one.
        setShown({c_.bar_val_label, c_.batch_help_btn, c_.data_source_label, c_.barcodeTypePopup,
                  c_.Data_source_type},
                 !qrOnly);
        setShown({c_.Sel_Qr_type_IMG, c_.Sel_Qr_type_TEXT, c_.Edit_Qr_Code_Val_BTN}, qrOnly);
        // 3. The data-source items, read by position: 0 manual, 1 series, 2 spreadsheet.
        {
            // Clearing and refilling a combo box moves its current index, which emits change
            // signals; blocked, they cannot start the source-change work on a half-filled list.
            const QSignalBlocker quiet(c_.Data_source_type);
            c_.Data_source_type->clear();
            c_.Data_source_type->addItem(kManual);
            // With the "V" option the list holds Manual alone, so index 0 is the one possible
            // source, and the series list and its view button are hidden.
            const bool fixedValues = Start_Card_Option == QLatin1String("V");
            if (!fixedValues) {
                c_.Data_source_type->addItem(kSeries);
                if (host_.Excel_Binding_Use())
                    host_.Add_Excel_Col_Name_In_Combo(c_.Data_source_type);
                else
                    host_.Remove_Excel_Col_Name_In_Combo(c_.Data_source_type);
            }
            setShown({c_.Batch_Series, c_.view_series_btn}, !fixedValues);
        }
        // 4.
        Refresh_batch_combos();
        // Comes after the source list and the series lists are filled, since an index set on a
        // combo box without that item would select nothing.
        Set_Barcode_Prop_To_Control(graphic, true);
    } catch (const std::exception& e) {
        // A failure while filling is logged and the window still opens with what was set up to
        // that point.
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
    // Outside the try block, so the flag is lowered after a failed fill too. It must be down
    // before the call below, which makes the first preview from the finished controls.
    Not_Draw_Only_Prop_Change = false;
    goButtonActionPerformed();

    // 5. Escape, the close button or any end other than OK counts as Cancel: the working copy
    // holds only what OK writes into it, so handing it back would overwrite the barcode.
    const int code = tw::runModal(*this);
    hide();
    // 1 is the code OK_Btn_Clicked passes to done(). Without a working copy there is nothing to
    // commit, and even OK then takes the cancel path.
    if (code == 1 && pass_barcode_control_) {
        commit(*pass_barcode_control_);
        // The explicit move is required because this is a member, not a local; it leaves the
        // member null, so ownership passes wholly to the caller.
        return std::move(pass_barcode_control_);
    }
    // Cancel_Btn_Clicked has put the preview in here, and the close button may leave an older
    // picture; both are dropped, so no output picture remains after a cancel.
    Barcode_output_image = tw::Picture();
    host_.Set_Selected_Graphic(&graphic);
    return nullptr;
}

// Copies the state of the controls into the working copy. It checks nothing itself: OK_Btn_Clicked
// must have accepted the entries first, and the caller must still own `copy`.
void BarcodeWindow::commit(SKTGraphic& copy) {
    // 1.
    copy.linear_or_2d = liner_or_2D_font;
    copy.barcode_font_index = c_.barcodeTypePopup->currentIndex();
    copy.linear_font_val = c_.dataText->text();
    copy.two_d_font_val = Get_Two_D_Value_From_Field();
    copy.header_val = c_.HeaderText->text();
    copy.footer_val = c_.FooterText->text();
    copy.show_hide_hdr = on(c_.hideHeaderCheckbox) ? 1 : 0;
    copy.show_hide_ftr = on(c_.hideFooterCheckbox) ? 1 : 0;
    copy.show_hide_val = on(c_.captionCheckbox) ? 1 : 0;
    copy.show_val_on_top = on(c_.showinTopCheckbox) ? 1 : 0;
    copy.align_hdr_index = c_.align_hdr_combo->currentIndex();
    copy.align_ftr_index = c_.align_ftr_combo->currentIndex();
    // 2.
    switch (c_.Data_source_type->currentIndex()) {
    case 0:
        copy.Set_Data_source_type(0);
        break;
    case 1: {
        copy.Set_Data_source_type(1);
        // One rule for value, header and footer. The series lists start with the prompt, so the
        // stored index is one lower than the position: the item at position 3 is stored as 2. An
        // unticked part gets an empty name.
        const auto series = [](QCheckBox* box, QComboBox* combo, auto setName, auto setIndex) {
            if (on(box)) {
                setName(combo->currentText().trimmed());
                setIndex(combo->currentIndex() - 1);
            } else {
                setName(QString());
            }
        };
        series(c_.use_value_series_chk, c_.Batch_Series, [&](const QString& n) { copy.Set_Batch_List_Name(n); },
               [&](int i) { copy.Set_Batch_List_Index(i); });
        series(c_.use_hdr_series_chk, c_.hdr_combo_list, [&](const QString& n) { copy.Set_Hdr_Batch_List_Name(n); },
               [&](int i) { copy.Set_Hdr_Batch_List_Index(i); });
        series(c_.use_ftr_series_chk, c_.ftr_combo_list, [&](const QString& n) { copy.Set_Ftr_Batch_List_Name(n); },
               [&](int i) { copy.Set_Ftr_Batch_List_Index(i); });
        break;
    }
    case 2:
        copy.Set_Data_source_type(2);
        // Unlike a series, a spreadsheet column is stored at its list position without the shift,
        // so position 3 stays 3. An unticked part is marked with -1.
        copy.Set_Excel_binding_Index(on(c_.use_value_series_chk) ? c_.Batch_Series->currentIndex() : -1);
        copy.Set_Hdr_Batch_List_Index(on(c_.use_hdr_series_chk) ? c_.hdr_combo_list->currentIndex() : -1);
        copy.Set_Ftr_Batch_List_Index(on(c_.use_ftr_series_chk) ? c_.ftr_combo_list->currentIndex() : -1);
        break;
    // With no source selected the copy keeps the one it had; the OK path refuses index -1 before
    // it gets here.
    default:
        break;
    }
    // 3.
    copy.linear_height_val = float(c_.HeightStepper->value());
    copy.linear_width_val = float(c_.widthStepper->value());
    copy.qr_size_val = c_.HeightStepper_2D->value();
    copy.qr_version_index = c_.qr_version_ComboBox->currentIndex();
    copy.qr_ec_index = c_.qr_ec_lvl_ComboBox->currentIndex();
    copy.Set_QR_Logo_VAR(USE_QR_LOGO, USE_QR_LOGO_PATH);
    // 4.
    copy.AQR_Category = c_.Sel_Qr_type_TEXT->text();
    copy.AQR_Display_value = Get_QR_Barcode_Display_Val();
    // The same text as two_d_font_val above, read from the same field, so the two stay equal after
    // a commit.
    copy.AQR_Final_Value = Get_Two_D_Value_From_Field();
    // 5.
    copy.pdf_hgt_val = c_.pdf_HeightStepper_2D->value();
    copy.pdf_wdt_val = c_.Pdf_widthStepper_2D->value();
    copy.pdf_ec_val = c_.pdf_ec_lvl_Stepper->value();
    copy.dm_module_val = c_.dm_moduleStepper_2D->value();
    copy.dm_format_index = c_.dm_format_ComboBox->currentIndex();
    copy.dm_encoding_index = c_.dm_encoding_ComboBox->currentIndex();
    copy.hdr_margin_val = float(c_.hdr_mar_Stepper->value());
    copy.ftr_margin_val = float(c_.ftr_mar_Stepper->value());
    copy.val_margin_val = float(c_.val_mar_Stepper->value());
    copy.TB_marging_val = float(c_.TB_mar_Stepper->value());
    copy.LR_margin_val = float(c_.LR_mar_Stepper->value());
    // 6.
    copy.value_font_val = value_font;
    copy.header_font_val = header_font;
    copy.footer_font_val = footer_font;
    copy.barcode_hdr_clr_val = tw::Color::fromQColor(c_.bar_hdr_clr->color());
    copy.barcode_ftr_clr_val = tw::Color::fromQColor(c_.bar_ftr_clr->color());
    copy.barcode_val_clr_val = tw::Color::fromQColor(c_.bar_val_clr->color());
    copy.barcode_back_clr_val = tw::Color::fromQColor(c_.bar_back_clr->color());
    copy.barcode_clr_val = tw::Color::fromQColor(c_.barcode_clr->color());
    // 7.
    const bool transparent = on(c_.transparent_bkgnd);
    copy.writeDrawingFill(transparent);
    // A ticked box makes the fill clear, while barcode_back_clr_val above still receives the
    // well's colour, so the colour picked is not lost by going transparent.
    copy.writeFillColor(transparent ? tw::Color::clear() : tw::Color::fromQColor(c_.bar_back_clr->color()));
    // 8.
    copy.dpi_val_index = c_.DPI_ComboBox->currentIndex();
    copy.dpi_custom_val = c_.dpi_Text->text();
}

// A QR code whose logo was not read (its file gone, or no picture) would be made plain; a file
// back since is read now.
bool BarcodeWindow::Logo_Ready() {
    // Passes at once when the settings name no logo or its picture is already loaded; the file is
    // looked at only when a named logo has no valid picture.
    if (!Settings_Name_Qr_Logo(windowSettings()) || USE_QR_LOGO_IMG.isValid())
        return true;
    if (QFileInfo(USE_QR_LOGO_PATH).isFile()) {
        Load_Logo_Image(USE_QR_LOGO_PATH);
        if (USE_QR_LOGO_IMG.isValid()) {
            // Redrawn before returning, because OK_Btn_Clicked goes on to take previewPicture_ as
            // the output.
            pictureRedraw();
            return true;
        }
    }
    // The fault text opens the message, so its first letter is raised; indexing it needs a text
    // that is not empty.
    QString told = Qr_Logo_Fault_Text(Qr_Logo_Fault(USE_QR_LOGO_PATH, USE_QR_LOGO_IMG), USE_QR_LOGO_PATH);
    told[0] = told[0].toUpper();
    Show_MessageBox(told + QStringLiteral(".\n\nRestore it, or choose another logo or none, and press OK again."));
    return false;
}

// A check that fails keeps the window open with every entry as it was; so does a check that
// throws, whose reason is shown.
void BarcodeWindow::OK_Btn_Clicked() {
    // The checks run from the value and logo to the source, the series and the finished picture.
    // Each failure returns before done(), and the logo is tried only after the value has passed.
    try {
        // 1.
        if (!Check_And_Validat_Barcode(true, false) || !Logo_Ready())
            return;
        // 2.
        if (c_.Data_source_type->currentIndex() < 0) {
            Show_MessageBox(QStringLiteral("Please select datasource."));
            return;
        }
        // 3.
        QCheckBox* const boxes[] = {c_.use_value_series_chk, c_.use_hdr_series_chk, c_.use_ftr_series_chk};
        // Source 1 or 2 with all three boxes unticked binds nothing, so the user is asked whether
        // to go on as manual. "No" returns with the source untouched.
        if (c_.Data_source_type->currentIndex() != 0 && !on(boxes[0]) && !on(boxes[1]) && !on(boxes[2])) {
            if (!Show_YES_NO_MessageBox(QStringLiteral(
                    "There is no Batch Series select for barcode value, header and footer. This work as manual "
                    "datasource for barcode.\n\nclick on 'YES' button to continue with manual data source option or "
                    "click 'No' to select any batch series to proceed?")))
                return;
            // Index 0 makes the list checks in step 4 fall away and lets commit() store source 0.
            c_.Data_source_type->setCurrentIndex(0);
        }
        // 4.
        if (c_.Data_source_type->currentIndex() != 0) {
            QComboBox* const lists[] = {c_.Batch_Series, c_.hdr_combo_list, c_.ftr_combo_list};
            static const char* const messages[] = {"Please select Series/Spreadsheet Column for barcode value.",
                                                   "Please select Series/Spreadsheet Column for barcode header.",
                                                   "Please select Series/Spreadsheet Column for barcode footer."};
            // Goes value, header, footer and stops at the first ticked part without a choice, so
            // one message is shown at a time. Unticked parts may stay on the prompt. `boxes`,
            // `lists` and `messages` must keep the same order.
            for (int part = 0; part < 3; ++part)
                if (on(boxes[part]) && !chosen(lists[part])) {
                    Show_MessageBox(QLatin1String(messages[part]));
                    return;
                }
        }
        // 5.
        Barcode_output_image = previewPicture_;
        // The entries may pass and still give no picture. The settings are then read afresh to
        // work out which fault to tell, and the window stays open.
        if (!Barcode_output_image.isValid()) {
            const BarcodeGenSettings s = windowSettings();
            Show_Invalid_Barcode_Message(Barcode_Value_Fault(s, Barcode_Panel_Value(s)));
            return;
        }
        done(1);
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
}

void BarcodeWindow::Cancel_Btn_Clicked() {
    // Open_Wnd clears this picture again once the modal run ends with 0.
    Barcode_output_image = previewPicture_;
    done(0);
}
