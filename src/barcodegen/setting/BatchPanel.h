#pragma once
// The barcode setting mode's batch panel: the batch switch with its state label, the two source
// radios, the part boxes, the value list with its row count and buttons, and the six series
// combos beside the typed value, header and footer fields they stand in for.
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
struct BarcodeSettingControls;

// The batch controls the window keeps among its setting controls, made by the panel.
struct BatchSourceControls {
    QCheckBox*& data_source_chkbox;
    QRadioButton*& Custom_Sheet_RD;
    QRadioButton*& Data_Set_Sheet_RD;
    QLabel*& tot_row_count;
    QComboBox*& val_combo_list;
    QComboBox*& val_combo_value;
    QComboBox*& hdr_combo_list;
    QComboBox*& hdr_combo_value;
    QComboBox*& ftr_combo_list;
    QComboBox*& ftr_combo_value;
};

void buildBatchPanel(const BatchSourceControls& s, BarcodeSettingControls& c);
