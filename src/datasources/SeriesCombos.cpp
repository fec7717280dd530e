// The choosers that offer series and series values: the side panel's series chooser and the
// barcode setting mode's series-name and value combos, filled from the series folder.
#include "datasources/DesignBinding.h"

#include "datasources/SeriesStore.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/ComboTexts.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <exception>

namespace {

template <typename Work> void logged(Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}

} // namespace

void DesignBinding::Fille_Data_Set_Values_In_Combo(QComboBox* combo, const QString& name) {
    if (!combo)
        return;
    // Filling is not a choice of the user's: the routing hears nothing of it.
    const QSignalBlocker quiet(combo);
    logged([&] {
        const bool valueCombo =
            combo == c_.val_combo_value || combo == c_.hdr_combo_value || combo == c_.ftr_combo_value;
        if (!Series_File_Exists(Data_Folder_Path, name)) {
            // A series that is gone empties the barcode mode's value lists; others keep theirs.
            if (valueCombo) {
                combo->setCurrentIndex(-1);
                combo->clear();
            }
            return;
        }
        // A series that is there but cannot be read is no empty series: the user is told which
        // file, and the combo keeps what it shows.
        const SeriesRead read = Read_Series_Checked(Data_Folder_Path, name);
        if (!read.failure.isEmpty())
            return Show_MessageBox(read.failure);
        combo->setCurrentIndex(-1);
        tw::Set_Combo_Texts(*combo, read.values.value_or(QStringList{}));
        if (combo->count() > 0)
            combo->setCurrentIndex(0);
    });
}

void DesignBinding::Fill_Data_Set_File_Name_In_Combo(QComboBox* combo) {
    if (!combo)
        return;
    const QSignalBlocker quiet(combo);
    logged([&] {
        combo->setCurrentIndex(-1);
        combo->clear();
        if (combo == c_.val_combo_list || combo == c_.hdr_combo_list || combo == c_.ftr_combo_list)
            combo->addItem(combo_first_Select);
        combo->addItems(Get_datasheet_File_Name_Array(Data_Folder_Path));
        if (combo->count() > 0)
            combo->setCurrentIndex(0);
    });
}

void DesignBinding::Refresh_Data_Set_File_Name_In_Combo(QComboBox* combo, const QString& newName) {
    if (!combo)
        return;
    const QSignalBlocker quiet(combo);
    logged([&] {
        const QStringList names = Get_datasheet_File_Name_Array(Data_Folder_Path);
        const QString shown = combo->currentIndex() >= 0 ? combo->currentText() : QString();
        const int index = Series_Index_In(names, newName.isEmpty() ? shown : newName);
        combo->clear();
        combo->addItem(combo_first_Select);
        combo->addItems(names);
        combo->setCurrentIndex(index + 1);
    });
}

void DesignBinding::Refresh_All_Series_Combobox() {
    for (QComboBox* combo : {c_.val_combo_list, c_.hdr_combo_list, c_.ftr_combo_list})
        Refresh_Data_Set_File_Name_In_Combo(combo, QString());
    if (c_.Data_source_type && c_.Data_source_type->currentIndex() == 1)
        Refresh_Data_Set_File_Name_In_Combo(c_.Batch_Series, QString());
}
