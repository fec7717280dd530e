#pragma once
// The notices the advanced QR mode shows in place of its symbol (`ADV_QR_barcode_error_label`).
#include <QString>

// There is no content to encode.
QString Advanced_Qr_Nothing_To_Encode_Notice();
// The content does not fit the symbol: too long for the chosen version, or for any. `reason`
// (Barcode_Value_Fault), when given, follows on its own line: a logo's level H, for one, may be
// what makes a content too long for a version it fitted before.
QString Advanced_Qr_Cannot_Encode_Notice(const QString& reason = QString());
