#pragma once
// The per-kind memory of the QR content forms: the last values typed for each kind, kept by the
// window that shows the forms (the advanced QR mode, the QR content editor) so that choosing
// another kind and back restores them. Fifty-two strings by name ("AQR_TEXT_STR" ...); none is
// written to any file. Widget-free: the windows copy their forms to and from `QrFormValues`.
#include "qrcontent/QrFormValues.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace qrcontent {

using QrMemory = QHash<QString, QString>;

// The names of the memory strings, in form order.
const QStringList& Qr_Memory_Names();
// The memory of a new window, and of a reset: every string empty, "AQR_TEXT_STR" "Sample Text".
QrMemory Qr_Memory_Start();

// `Load_Last_AQR_Values`: the memory of `kind` into its form's fields (a multi-line text is
// replaced as a whole). "Contact" and a name outside the kinds restore nothing.
void Load_Last_AQR_Values(const QString& kind, const QrMemory& memory, QrFormValues& form);
// `Save_Last_AQR_Values`: the forms into the memory. A form that serves several kinds (text, SMS,
// social, e-mail, coin) is saved only into the current kind's strings; the meeting, Wi-Fi,
// location, event and UPI forms serve one kind each and are saved whatever the kind. Fields
// marked so are stored trimmed. The caller skips it while a form is being filled.
void Save_Last_AQR_Values(const QString& kind, const QrFormValues& form, QrMemory& memory);

} // namespace qrcontent
