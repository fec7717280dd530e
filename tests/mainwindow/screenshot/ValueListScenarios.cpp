/*
 * Puts the main window into batch mode with sample data, leaving it ready to be captured by the
 * caller. One path types rows into the value list and selects one; the other writes series files
 * to a temporary folder and picks them in the settings combos. Both drive the window's own
 * controls, and in both the barcode mode and type are set before the data source is switched on.
 */
#include "ValueListScenarios.h"

#include "datasources/SeriesStore.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "model/Globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {
void batchWithRows(SKTWindowController& c) {
    c.Barcode_Mode_Select();
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("EAN-13"));
    // click() toggles and runs the connected handlers, so this turns batch on only if the box was
    // off before.
    c.settings().data_source_chkbox->click();
    // Each value carries a valid EAN-13 check digit. For 5901234123457 the odd places add up to 17
    // and the even ones to 22; 17 + 3 x 22 = 83, and 7 more reaches 90.
    c.valueListPanel().setListData_barcode({{"5901234123457", "Lemons", "1 kg", "2"},
                           {"4006381333931", "Limes", "500 g", "1"},
                           {"9780201379624", "Oranges", "2 kg", "12"},
                           {"4012345678901", "Grapefruit", "1 pc", "1"},
                           {"8712345678906", "Mandarins", "750 g", "3"}});
    c.valueListPanel().Update_List_Count();
    c.valueListPanel().Reload_List();
    // Counted from 0, so 2 is the "Oranges" row.
    c.valueListPanel().Mark_List_New_Selection_barcode(2);
}
} // namespace

void valueListScenario(SKTWindowController& c) { batchWithRows(c); }

void valueListSeriesScenario(SKTWindowController& c) {
    // Static, because the global path set below goes on pointing at this folder after the function
    // returns.
    static QTemporaryDir data;
    Data_Folder_Path = data.path();
    Write_Series(Data_Folder_Path, QStringLiteral("Article numbers"),
                 {"5901234123457", "4006381333931", "9780201379624", "4012345678901"});
    Write_Series(Data_Folder_Path, QStringLiteral("Products"), {"Lemons", "Limes", "Oranges"});
    c.Barcode_Mode_Select();
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("EAN-13"));
    c.settings().data_source_chkbox->click();
    c.settings().Data_Set_Sheet_RD->click();
    // The names must match the series written above, or there is no such entry to choose.
    c.settings().val_combo_list->setCurrentText(QStringLiteral("Article numbers"));
    c.settings().hdr_combo_list->setCurrentText(QStringLiteral("Products"));
    c.barcode.barcode_footer_chk->click();
    c.settings().val_combo_value->setCurrentIndex(1);
}

void valueListRowEditorScenario(SKTWindowController& c) {
    batchWithRows(c);
    c.valueListPanel().doubleClickInTable();
}
