#pragma once
// The checks and the folder chooser the export windows (labels and barcodes) share.
#include "export/ExportJob.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLineEdit;

// A destination folder chosen in a folder panel opened at `current`; empty when cancelled.
QString Choose_Export_Destination(const QString& current);

// The typed custom name cleaned for a file name; empty, after "Please enter valid file name."
// was shown, when nothing is left.
QString Checked_Custom_Name(const QString& typed);

// With the prefix and suffix box `on`, the trimmed prefix and suffix go into `naming`; both
// empty shows "Please enter prefix or suffix value." and answers false. Off: both emptied.
bool Read_Prefix_Suffix(bool on, const QString& prefix, const QString& suffix, ExportNaming& naming);

// The prefix and suffix check box and the box of their two fields, named as both export windows
// name them; the caller places them.
struct PrefixSuffixControls {
    QCheckBox* prefix_suffix_chk_box = nullptr;
    QGroupBox* prefix_sufix_box = nullptr;
    QLineEdit* ex_bar_prefix = nullptr;
    QLineEdit* ex_bar_suffix = nullptr;
};
PrefixSuffixControls Make_Prefix_Suffix_Controls();
