// Loading a barcode graphic into the window's controls.
#include "barcodegen/window/BarcodeWindow.h"

#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/LogoCache.h"
#include "barcodegen/SymbologyMenu.h"
#include "barcodegen/window/BarcodeWindowHost.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/QrCodeBarcode.h"
#include "model/SKTGraphic.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/FontNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <exception>

namespace {

// Sets the guard for the loading and clears it on every way out.
class LoadingGuard {
  public:
    // The flag is a global, so it is seen by handlers that run because a control changes during
    // loading.
    LoadingGuard() { Not_Draw_Only_Prop_Change = true; }
    // Writes false, not the earlier value, so guards must not be nested: the end of an inner one
    // would also end the outer one's effect.
    ~LoadingGuard() { Not_Draw_Only_Prop_Change = false; }
    // A copy would clear the flag when it was destroyed, while the original was still in use.
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;
};

// An index outside the list falls back to the first item, and an empty list gives -1. With six
// items, 2 selects item 2 and 9 selects item 0.
void selectItem(QComboBox* combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : (combo->count() > 0 ? 0 : -1));
}

// The text is taken from the stepper, not from `value`, so the field shows the number after
// rounding and limits: 12.347 appears as 12.35, and 250 in a margin limited to 100 appears as
// 100.00.
void setDecimal(QDoubleSpinBox* stepper, QLineEdit* field, double value) {
    stepper->setValue(value);
    field->setText(QString::number(stepper->value(), 'f', 2));
}

// Reads the number back as well, so the field shows what the stepper holds.
void setWhole(tw::Stepper* stepper, QLineEdit* field, int value) {
    stepper->setValue(value);
    field->setText(QString::asprintf("%d", stepper->value()));
}

// The graphic stores these switches as integers; anything but 0 is a tick.
void setChecked(QCheckBox* box, int state) {
    box->setChecked(state != 0);
}

} // namespace

// Copies the graphic into the controls in a fixed order, since later steps read what earlier ones
// set. With `only_assign` true it also adds or removes the logo tab, loads the data source and
// loads the logo from its path; otherwise the logo comes from the graphic's settings. An exception
// derived from std::exception is logged and ends the load, with the controls set so far keeping
// their new values. `g` is not const, because the QR-only edition writes missing content fields
// into it.
void BarcodeWindow::Set_Barcode_Prop_To_Control(SKTGraphic& g, bool only_assign) {
    const LoadingGuard guard;
    try {
        // 1.
        pass_barcode_control_ = g.copyWithZone();
        // Any stored value other than 0 counts as 2-D, so the window's flag is strictly 0 or 1.
        liner_or_2D_font = g.linear_or_2d != 0 ? 1 : 0;
        int menuIndex = g.barcode_font_index;
        // 2. The QR-only edition edits QR Codes alone, by their content kind.
        if (ONLY_QR_MODE) {
            liner_or_2D_font = 1;
            if (g.AQR_Category.isEmpty())
                g.AQR_Category = QStringLiteral("Text");
            // For the "Text" kind the display text is always taken from the coded value. Other
            // kinds keep their own and fall back to the coded value when it is empty.
            if (g.AQR_Display_value.isEmpty() || g.AQR_Category == QLatin1String("Text"))
                g.AQR_Display_value = g.two_d_font_val;
            Set_QR_Barcode_Display_Val(g.AQR_Display_value);
            const tw::Picture kind = Get_Qr_Cat_Image_Acc_to_Category(g.AQR_Category);
            // A kind without a valid picture passes an empty image in place of a rendered one.
            c_.Sel_Qr_type_IMG->setImage(kind.isValid() ? kind.render(32, 32) : QImage());
            c_.Sel_Qr_type_TEXT->setText(g.AQR_Category);
            menuIndex = kQrCodeSymbologyIndex;
        }
        // 3.
        selectItem(c_.barcodeTypePopup, menuIndex);
        // Goes by the text of the item just selected, so it has to follow the selection above.
        if (only_assign) {
            if (c_.barcodeTypePopup->currentText() == QLatin1String("QR Code"))
                Add_Qr_Logo_Tab_Setting_Mode();
            else
                Remove_Qr_Logo_Tab_Setting_Mode();
        }
        // 4.
        c_.dataText->setText(g.linear_font_val);
        Set_Two_D_Value_in_Field(g.two_d_font_val);
        c_.HeaderText->setText(g.header_val);
        c_.FooterText->setText(g.footer_val);
        setChecked(c_.hideHeaderCheckbox, g.show_hide_hdr);
        setChecked(c_.hideFooterCheckbox, g.show_hide_ftr);
        setChecked(c_.captionCheckbox, g.show_hide_val);
        setChecked(c_.showinTopCheckbox, g.show_val_on_top);
        c_.transparent_bkgnd->setChecked(g.drawingFillSetting());
        selectItem(c_.align_hdr_combo, g.align_hdr_index);
        selectItem(c_.align_ftr_combo, g.align_ftr_index);
        // 5.
        if (only_assign)
            loadDataSource(g);
        // 6. The sizes are taken whole: the fields follow the graphic's resolution once it is loaded.
        Open_Symbol_Size_Fields(symbolSizeFields());
        captionChanged();
        // The stepper limits must be in place before this: the field gets what the stepper
        // accepted, not necessarily the graphic's number.
        setDecimal(c_.HeightStepper, c_.HeightText, g.linear_height_val);
        setDecimal(c_.widthStepper, c_.widthText, g.linear_width_val);
        setWhole(c_.HeightStepper_2D, c_.HeightText_2D, g.qr_size_val);
        selectItem(c_.qr_version_ComboBox, g.qr_version_index);
        selectItem(c_.qr_ec_lvl_ComboBox, g.qr_ec_index);
        // 7.
        USE_QR_LOGO = g.USE_QR_LOGO;
        c_.Use_Logo_chk->setChecked(g.USE_QR_LOGO);
        // setChecked does not emit clicked, so the handler is called by hand, after the box has
        // its new state.
        Use_Logo_Chk_Clicked();
        c_.Use_logo_path->setPlainText(g.USE_QR_LOGO_PATH);
        USE_QR_LOGO_PATH = g.USE_QR_LOGO_PATH;
        if (only_assign)
            Load_Logo_Image(g.USE_QR_LOGO_PATH);
        else
            USE_QR_LOGO_IMG = Barcode_Settings_From_Graphic(g, false, Barcode_Logo_List()).logo;
        // 8.
        setWhole(c_.pdf_HeightStepper_2D, c_.pdf_HeightText_2D, g.pdf_hgt_val);
        setWhole(c_.Pdf_widthStepper_2D, c_.Pdf_widthText_2D, g.pdf_wdt_val);
        setWhole(c_.pdf_ec_lvl_Stepper, c_.pdf_ec_lvl_Text, g.pdf_ec_val);
        setWhole(c_.dm_moduleStepper_2D, c_.dm_moduleText_2D, g.dm_module_val);
        selectItem(c_.dm_format_ComboBox, g.dm_format_index);
        selectItem(c_.dm_encoding_ComboBox, g.dm_encoding_index);
        setDecimal(c_.hdr_mar_Stepper, c_.hdr_mar_Text, g.hdr_margin_val);
        setDecimal(c_.ftr_mar_Stepper, c_.ftr_mar_Text, g.ftr_margin_val);
        setDecimal(c_.val_mar_Stepper, c_.val_mar_Text, g.val_margin_val);
        setDecimal(c_.TB_mar_Stepper, c_.TB_mar_Text, g.TB_marging_val);
        setDecimal(c_.LR_mar_Stepper, c_.LR_mar_Text, g.LR_margin_val);
        // 9.
        value_font = g.value_font_val;
        header_font = g.header_font_val;
        footer_font = g.footer_font_val;
        // The fields are filled from the window's fonts, which therefore have to be assigned
        // first.
        c_.value_font_value->setText(Font_Field_Text(value_font));
        c_.header_font_value->setText(Font_Field_Text(header_font));
        c_.footer_font_value->setText(Font_Field_Text(footer_font));
        // 10.
        c_.bar_hdr_clr->setColor(g.barcode_hdr_clr_val.toQColor());
        c_.bar_ftr_clr->setColor(g.barcode_ftr_clr_val.toQColor());
        c_.bar_val_clr->setColor(g.barcode_val_clr_val.toQColor());
        c_.bar_back_clr->setColor(g.barcode_back_clr_val.toQColor());
        c_.barcode_clr->setColor(g.barcode_clr_val.toQColor());
        selectItem(c_.DPI_ComboBox, g.dpi_val_index);
        c_.dpi_Text->setText(g.dpi_custom_val);
        // Compares the item's text, so it depends on the word "Custom" in the resolution list.
        const bool custom = c_.DPI_ComboBox->currentText() == QLatin1String("Custom");
        c_.dpi_Text->setVisible(custom);
        c_.dpi_Stepper->setVisible(custom);
        // Comes after the resolution controls are filled, because the sizes are fitted to the
        // resolution chosen there.
        Fit_Symbol_Size_Fields(symbolSizeFields(), chosenResolution());
        // 11.
        BARCODE_Unit_Is = 2;
        // 12.
        if (liner_or_2D_font != 0)
            two_d_barcode_Opt_Select();
        else
            Liner_Barcode_Opt_Select();
        _setLabels();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

// The lists hold the series names, or the spreadsheet's column titles, for the stored binding
// to be chosen again by name or by column.
void BarcodeWindow::fillSeriesCombos(int source) {
    // The three lists get the same items, so a stored name or column is looked up in the same way
    // in each.
    for (QComboBox* combo : {c_.Batch_Series, c_.hdr_combo_list, c_.ftr_combo_list}) {
        // Clearing and filling a combo changes its current index; blocking the signals keeps that
        // from reaching handlers as a choice by the user. The block ends with each pass of the
        // loop.
        const QSignalBlocker quiet(combo);
        if (source == 2) {
            host_.Fill_Excel_Col_Name_In_Combo(combo);
        } else {
            combo->clear();
            // The prompt takes index 0, so series names start at 1, as the spreadsheet's columns
            // do.
            combo->addItem(combo_first_Select);
            combo->addItems(host_.Get_datasheet_File_Name_Array());
        }
        // Qt selects the first item added to an empty combo, so the selection is cleared
        // explicitly.
        combo->setCurrentIndex(-1);
    }
}

void BarcodeWindow::loadDataSource(SKTGraphic& g) {
    selectItem(c_.Data_source_type, g.data_source_type);
    const int source = c_.Data_source_type->currentIndex();
    // With no item or the first one selected there is nothing to bind, and the series lists and
    // boxes are left as they are.
    if (source <= 0)
        return;
    fillSeriesCombos(source);
    // Gathers what one binding needs, so the value, header and footer can go through the same
    // steps. The handler is a member function pointer, called on this window.
    struct Part {
        QCheckBox* box;
        QComboBox* combo;
        void (BarcodeWindow::*handler)();
        QString name;
        int column;
    };
    const Part parts[] = {
        {c_.use_value_series_chk, c_.Batch_Series, &BarcodeWindow::Use_Value_Series_Chk, g.batch_list_name,
         g.excel_col_indx},
        {c_.use_hdr_series_chk, c_.hdr_combo_list, &BarcodeWindow::Use_Hedaer_Series_Chk, g.batch_hdr_list_name,
         g.batch_hdr_list_index},
        {c_.use_ftr_series_chk, c_.ftr_combo_list, &BarcodeWindow::Use_Footer_Series_Chk, g.batch_ftr_list_name,
         g.batch_ftr_list_index},
    };
    for (const Part& part : parts) {
        // Stays -1 unless a binding is found. With three columns the spreadsheet list has four
        // items, so column 3 selects item 3, while columns 0 and 4 stay unbound.
        int index = -1;
        if (source == 1) {
            // A series whose file has gone loads unbound.
            if (!part.name.isEmpty() && part.name != combo_first_Select)
                index = part.combo->findText(part.name, Qt::MatchFixedString);
            // Both "not found", which is -1, and the prompt at 0 end up as unbound. The search
            // itself ignores case.
            if (index <= 0)
                index = -1;
        } else if (part.column >= 1 && part.column < part.combo->count()) {
            // Columns count from 1: item 0 is "<--Select-->", which binds nothing.
            index = part.column;
        }
        {
            // Selects silently, so the change of index does not set off handlers before the box
            // below has its state.
            const QSignalBlocker quiet(part.combo);
            part.combo->setCurrentIndex(index);
        }
        // The box is set before its handler is called, and the handler runs for an unbound part as
        // well, with the box cleared.
        part.box->setChecked(index >= 0);
        (this->*part.handler)();
        if (index < 0) {
            // Runs after the handler, so for a value whose series is missing the graphic's own
            // stored values are the last ones written to the fields. The header, the footer and
            // spreadsheet columns do not take this step.
            if (part.box == c_.use_value_series_chk && source == 1) {
                c_.dataText->setText(g.linear_font_val);
                Set_Two_D_Value_in_Field(g.two_d_font_val);
            }
        }
    }
}
