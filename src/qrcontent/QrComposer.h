#pragma once
// Composition of QR content: the form of a content kind becomes the payload, the text encoded
// in the symbol, and the display text, a labelled summary from which the form is filled again.
#include "qrcontent/QrFormValues.h"

#include <QString>

namespace qrcontent {

// Who keeps the payload: the content editor never stores an empty one (it stores " "), the
// advanced QR mode keeps it empty and shows that there is nothing to encode.
enum class QrPayloadHost { ContentEditor, AdvancedMode };

struct QrComposition {
    QString payload;
    QString display;
};

// The payload as its host stores it: trimmed, and " " in the editor when nothing is left.
QString Set_Adv_Qr_Final_value(const QString& payload, QrPayloadHost host);

// The payload and display text of the kind's form, the payload as its host stores it. The payload
// is composed from the one-line fields as they are meant (withOneLineValues), the display text
// from the fields as typed. A kind outside the 31 keeps the current payload and has an empty
// display text.
QrComposition Assign_QR_Value_Text_Acc_Type(const QString& kind, const QrFormValues& form,
                                            const QString& currentPayload, QrPayloadHost host,
                                            const QrDateContext& dates = {});

} // namespace qrcontent
