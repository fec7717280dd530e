// The barcode setting mode's value checks before printing and PDF export: the current value,
// or, when the series supply the value, the first record whose value the symbology takes.
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/PanelCheck.h"
#include "barcodegen/SymbologyMenu.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "mainwindow/SettingControls.h"
#include "symbology/NKDBarcode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <exception>
#include <string>

namespace {
const QString invalid_barcode_msg = QStringLiteral("Invalid barcode value or value is too long.");

QString cellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

bool seriesSupplyValue(const SKTWindowController& w) {
    const auto* box = w.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"));
    return Use_Data_Sheet_Values.load() && box && box->isChecked();
}

// The records come from the value list (the custom sheet) unless the data set is chosen.
bool customSheet(const SKTWindowController& w) {
    const QRadioButton* radio = w.settings().Custom_Sheet_RD;
    return !radio || radio->isChecked();
}

// The value series' rows as its combo lists them.
const QComboBox* seriesValues(const SKTWindowController& w) { return w.settings().val_combo_value; }
} // namespace

int SKTWindowController::Count_Barcode_Records() const {
    if (customSheet(*this))
        return barcode.List->rowCount();
    const QComboBox* values = seriesValues(*this);
    return seriesSupplyValue(*this) ? (values ? values->count() : 0) : 1;
}

QString SKTWindowController::Get_Barcode_List_Combo_Value(int index) const {
    if (customSheet(*this))
        return cellText(barcode.List, index, 0).trimmed();
    if (seriesSupplyValue(*this)) {
        const QComboBox* values = seriesValues(*this);
        return values && index >= 0 && index < values->count() ? values->itemText(index).trimmed() : QString();
    }
    return (liner_or_2D_font == 1 ? Get_Two_D_Value_From_Field() : barcode.dataText->text()).trimmed();
}

void SKTWindowController::Select_Valid_Value_For_Barcode_Setting_Mode(int index) {
    // Binding a record is not an edit of the setting: the fields' change handlers stay quiet.
    const QSignalBlocker value(barcode.dataText), value2D(barcode.dataText_2D), header(barcode.HeaderText),
        footer(barcode.FooterText);
    if (customSheet(*this)) {
        if (index < 0 || index >= barcode.List->rowCount()) {
            barcode.List->clearSelection();
            barcode.List->setCurrentCell(-1, -1);
            return;
        }
        barcode.List->selectRow(index);
        barcode.HeaderText->setText(cellText(barcode.List, index, 1));
        barcode.FooterText->setText(cellText(barcode.List, index, 2));
    } else {
        Last_Selected_Index = index;
    }
    const QString text = Get_Barcode_List_Combo_Value(index);
    if (liner_or_2D_font == 1)
        Set_Two_D_Value_in_Field(text);
    else
        barcode.dataText->setText(text);
}

bool SKTWindowController::Check_Barcode_Value_is_Valid_in_Series(int index) {
    const QString value = Get_Barcode_List_Combo_Value(index);
    if (value.isEmpty())
        return false;
    const BarcodeGenSettings settings = barcodePanelSettings();
    if (settings.liner_or_2D_font == 0) {
        std::string bytes;
        if (!Barcode_ASCII_Bytes(value, bytes))
            return false;
        const BarcodeBuild build = Generate_Barcode_Variable(settings, 0, value, settings.header, settings.footer);
        return build.barcode && build.barcode->isContentValid();
    }
    static const QStringList kTwoD = {QStringLiteral("QR Code"), QStringLiteral("PDF417"), QStringLiteral("DataMatrix")};
    if (!kTwoD.contains(settings.title))
        return false;
    const BarcodeBuild build = Generate_Barcode_Variable(settings, 0, value, settings.header, settings.footer);
    return build.image_2d.isValid();
}

bool SKTWindowController::Find_Valid_Barcode_Value_For_Batch_Processing() {
    if (!seriesSupplyValue(*this))
        return true;
    liner_or_2D_font = Barcode_Symbology_Is_2D(barcode.barcodeTypePopup->currentText());
    const int rememberedIndex = Last_Selected_Index;
    const int rememberedRow = barcode.List->currentRow();
    for (int i = 0; i < Total_Barcode_Label_wd_Batch; ++i) {
        Select_Valid_Value_For_Barcode_Setting_Mode(i);
        if (Check_Barcode_Value_is_Valid_in_Series(i))
            return true;
    }
    Select_Valid_Value_For_Barcode_Setting_Mode(customSheet(*this) ? rememberedRow : rememberedIndex);
    Show_MessageBox(invalid_barcode_msg);
    return false;
}

// Both gates: mode 0 checks the value, mode 2 passes; then the method runs.
static void barcodeGate(SKTWindowController& w, void (SKTWindowController::*method)()) {
    try {
        if (Barcode_Setting_Or_Designing_Mode.load() == 0) {
            if (!seriesSupplyValue(w) && !Check_And_Validat_Barcode(w.barcodePanelSettings(), true, true, &w))
                return;
            if (!w.Find_Valid_Barcode_Value_For_Batch_Processing())
                return;
        }
        (w.*method)();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void SKTWindowController::Print_Barcode_Button() {
    barcodeGate(*this, &SKTWindowController::Print_method);
}

void SKTWindowController::PDF_Export_method_Barcode_Button() {
    barcodeGate(*this, &SKTWindowController::PDF_Export_method);
}
