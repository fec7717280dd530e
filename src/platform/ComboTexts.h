#pragma once
// A combo box that offers a series' values, up to a million of them. Its items are replaced in
// one step and held in a plain list model that shares the strings it is given: the standard
// item model makes an item object for each text, and for a series at the bound its items took
// more memory than the values themselves.
#include <QStringList>

class QComboBox;

namespace tw {

// The combo's items become `texts`, one per text and nothing else (no icons, no item data).
void Set_Combo_Texts(QComboBox& combo, const QStringList& texts);

} // namespace tw
