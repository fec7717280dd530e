#pragma once
// What makes a barcode object a QR Code, and the QR-only edition's rule that every barcode is one.
class SKTGraphic;
struct SKTGraphicSettings;

// The symbology list's "QR Code" item: what a QR Code stores as its `barcode_font_index`.
inline constexpr int kQrCodeSymbologyIndex = 16;

// Whether the object is a barcode whose settings say QR Code.
bool Is_QR_Code_Barcode(const SKTGraphic* graphic);

// The QR-only edition draws and edits every barcode as a QR Code; a barcode's settings there say
// so, whatever a new object's defaults or an older design file held. Outside it nothing changes.
void Take_QR_Edition_Symbology(SKTGraphicSettings& barcode);
