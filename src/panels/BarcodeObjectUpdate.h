#pragma once
// The barcode window's result into the label: the edited graphic's barcode settings and the
// rendered picture into every selected barcode.
#include "platform/Picture.h"

class PanelHost;
class SKTGraphic;

namespace panels {

// The 54 barcode settings (symbology and values, texts and switches, binding, sizes and symbol
// options, QR content, margins, fonts and colours with the background, resolution), as values.
void Copy_Barcode_Settings(const SKTGraphic& from, SKTGraphic& to);

// Every selected object of exactly the barcode kind takes the settings, `printObject` as its
// print state, the picture and the picture's size; then one redraw and one snapshot. Nothing
// while the panels are being filled or nothing is selected.
void Update_Barcode_Graphics(PanelHost& host, const SKTGraphic& edited, int printObject,
                             const tw::Picture& picture);

} // namespace panels
