// The barcode setting mode's value checks before printing and PDF export: the current value,
// or, when the series supply the value, the first record whose value the symbology takes.
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/PanelCheck.h"
#include "barcodegen/SymbologyMenu.h"
#include "export/ValueList.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "mainwindow/SettingControls.h"
#include "symbology/NKDBarcode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <exception>
#include <string>

namespace {
const QString invalid_barcode_msg = QStringLiteral("Invalid barcode value or value is too long.");

// Both switches must be on: the data source as a whole and the box of the value part. With either
// off, the value comes from the panel's own field.
bool seriesSupplyValue(const SKTWindowController& w) {
    return Use_Data_Sheet_Values.load() && w.barcode.barcode_value_chk->isChecked();
}

// The records come from the value list unless the series are chosen.
bool customSheet(const SKTWindowController& w) {
    // Without the radio the value list counts as chosen.
    const QRadioButton* radio = w.settings().Custom_Sheet_RD;
    return !radio || radio->isChecked();
}
} // namespace

namespace {
// Record `index`'s text of one part: the fixed field's when the part's from-data box is off, else
// the value list row's or item `index` of the part's series values ("" past their end).
QString recordPart(const SKTWindowController& w, int index, const QCheckBox* fromData, const QComboBox* seriesValues,
                   const QString& rowText, const QString& fixed) {
    // A part that is not from data gives the same fixed text for every index.
    if (!fromData || !fromData->isChecked())
        return Trim_Str(fixed);
    if (customSheet(w))
        return Trim_Str(rowText);
    // With 5 series values, indexes 0 to 4 give a text, while 5 or -1 gives an empty string.
    return seriesValues && index >= 0 && index < seriesValues->count() ? Trim_Str(seriesValues->itemText(index))
                                                                        : QString();
}
} // namespace

// The row and the fixed text are arguments, so both are fetched on every call, whichever source is
// then used. valueList().row must therefore cope with indexes beyond the value list when the
// series are longer.
QString SKTWindowController::Get_Barcode_List_Combo_Value(int index) const {
    return recordPart(*this, index, barcode.barcode_value_chk, settings().val_combo_value, valueList().row(index).value,
                      liner_or_2D_font == 1 ? Get_Two_D_Value_From_Field() : barcode.dataText->text());
}

QString SKTWindowController::Get_Barcode_List_Combo_Header(int index) const {
    return recordPart(*this, index, barcode.barcode_header_chk, settings().hdr_combo_value,
                      valueList().row(index).header, barcode.HeaderText->text());
}

QString SKTWindowController::Get_Barcode_List_Combo_Footer(int index) const {
    return recordPart(*this, index, barcode.barcode_footer_chk, settings().ftr_combo_value,
                      valueList().row(index).footer, barcode.FooterText->text());
}

// Tries record `index` by building its barcode and asking whether the result is usable. Nothing is
// shown to the user, so the search below can call it for many records in a row.
bool SKTWindowController::Check_Barcode_Value_is_Valid_in_Series(int index) {
    const QString value = Get_Barcode_List_Combo_Value(index);
    if (value.isEmpty())
        return false;
    // Only the value is on trial: the header and footer passed along are the panel's, not the
    // record's.
    const BarcodeGenSettings settings = barcodePanelSettings();
    if (settings.liner_or_2D_font == 0) {
        std::string bytes;
        // A value that cannot be turned into the bytes a linear symbology encodes is refused
        // before anything is built.
        if (!Barcode_ASCII_Bytes(value, bytes))
            return false;
        const BarcodeBuild build = Generate_Barcode_Variable(settings, 0, value, settings.header, settings.footer);
        return build.barcode && build.barcode->isContentValid();
    }
    // A two-dimensional title outside this list is refused without a build; a new 2D symbology has
    // to be added here to pass the gate.
    static const QStringList kTwoD = {QStringLiteral("QR Code"), QStringLiteral("PDF417"), QStringLiteral("DataMatrix")};
    if (!kTwoD.contains(settings.title))
        return false;
    const BarcodeBuild build = Generate_Barcode_Variable(settings, 0, value, settings.header, settings.footer);
    return build.image_2d.isValid();
}

// Selects records from the first on and stops at one that encodes, leaving it selected for the
// print or export that follows. If records 0 and 1 are refused and 2 is taken, record 2 stays
// selected. With no records the loop is skipped and the result is the message and false.
bool SKTWindowController::Find_Valid_Barcode_Value_For_Batch_Processing() {
    if (!seriesSupplyValue(*this))
        return true;
    // Brought in line with the popup first, because Get_Barcode_List_Combo_Value reads this member
    // to choose between the linear and the 2D field.
    liner_or_2D_font = Barcode_Symbology_Is_2D(barcode.barcodeTypePopup->currentText());
    // Both positions are noted before the loop, since every try moves the selection.
    const int rememberedIndex = Last_Selected_Index;
    const int rememberedRow = valueListPanel().selectedListRow();
    for (int i = 0; i < Total_Barcode_Label_wd_Batch; ++i) {
        valueListPanel().Select_Valid_Value_For_Barcode_Setting_Mode(i);
        if (Check_Barcode_Value_is_Valid_in_Series(i))
            return true;
    }
    // No record fits, so the user's selection is put back: a list row for the value list, a series
    // index otherwise.
    valueListPanel().Select_Valid_Value_For_Barcode_Setting_Mode(customSheet(*this) ? rememberedRow : rememberedIndex);
    Show_MessageBox(invalid_barcode_msg);
    return false;
}

// Both gates: mode 0 checks the value, mode 2 passes; then the method runs.
static void barcodeGate(SKTWindowController& w, void (SKTWindowController::*method)()) {
    try {
        if (Barcode_Setting_Or_Designing_Mode.load() == 0) {
            // The two checks complement each other. A fixed value is checked here and the search
            // below then returns true at once; a value from the series skips this check and is
            // judged by the search.
            if (!seriesSupplyValue(w) && !Check_And_Validat_Barcode(w.barcodePanelSettings(), true, true, &w))
                return;
            if (!w.Find_Valid_Barcode_Value_For_Batch_Processing())
                return;
        }
        (w.*method)();
    } catch (const std::exception& e) {
        // This also catches what the print or export method itself throws, so a failure there ends
        // in the log and not in the button's signal handler.
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void SKTWindowController::Print_Barcode_Button() {
    barcodeGate(*this, &SKTWindowController::Print_method);
}

void SKTWindowController::PDF_Export_method_Barcode_Button() {
    barcodeGate(*this, &SKTWindowController::PDF_Export_method);
}
