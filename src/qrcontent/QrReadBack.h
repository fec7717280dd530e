#pragma once
// Read-back of stored QR content: a kind's stored payload and display text fill its form again,
// so that the user edits the content instead of typing it anew.
#include "qrcontent/QrFormValues.h"

#include <QString>

namespace qrcontent {

struct QrReadBack {
    QrFormValues form;
    QString heading; // "Generate QR Code for " and the kind
};

// The form `start` (the forms as reset, pickers at the present moment) with the kind's fields
// filled from the payload or the display text, whichever keeps what the user typed. Values
// that cannot be found are left empty; a date or time that cannot be read keeps its picker.
// A kind outside the 31 fills nothing.
QrReadBack Set_Text_On_Controls(const QString& kind, const QString& payload, const QString& display,
                                const QrFormValues& start, const QrDateContext& dates = {});

} // namespace qrcontent
