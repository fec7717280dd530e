#include "platform/ComboTexts.h"

#include <QComboBox>
#include <QStringListModel>

namespace tw {

void Set_Combo_Texts(QComboBox& combo, const QStringList& texts) {
    auto* model = qobject_cast<QStringListModel*>(combo.model());
    if (!model) {
        // The combo deletes the model it made itself.
        model = new QStringListModel(&combo);
        combo.setModel(model);
    }
    model->setStringList(texts);
}

} // namespace tw
