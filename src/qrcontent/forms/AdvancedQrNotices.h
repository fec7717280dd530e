#pragma once
// The notices the advanced QR mode shows in place of its symbol (`ADV_QR_barcode_error_label`).
#include <QString>

// There is no content to encode.
QString Advanced_Qr_Nothing_To_Encode_Notice();
// The content does not fit the symbol: too long for the chosen version, or for any.
QString Advanced_Qr_Cannot_Encode_Notice();
