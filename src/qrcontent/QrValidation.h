#pragma once
// The checks made when the user confirms a QR content form.
#include "qrcontent/QrFormValues.h"

#include <QString>
#include <optional>

namespace qrcontent {

// The message of the first required field of the kind's form that is empty once trimmed;
// nothing when the form may be confirmed. Values are not tested for form.
std::optional<QString> OK_Clicked(const QString& kind, const QrFormValues& form);

} // namespace qrcontent
