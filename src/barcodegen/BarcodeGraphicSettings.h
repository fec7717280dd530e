#pragma once
// The settings value of a barcode graphic: the engine's half of loading a graphic into the
// barcode window (the stored settings, the QR-only forcing, millimetres, the logo through the
// cache). The window's own half (tabs, data-source combos, labels) belongs to the window.
#include "barcodegen/BarcodeGenSettings.h"

#include <QStringList>

class LogoCache;
class SKTGraphic;

// The items of the DataMatrix format and encodation lists and of the alignment lists.
const QStringList& DataMatrix_Format_Items();
const QStringList& DataMatrix_Encoding_Items();
const QStringList& Barcode_Alignment_Items();

// With `only_assign` the logo is read from its file; without it the cache is asked first by the
// graphic's identifier and logo path, and a logo read from the file is added to it. In the
// QR-only edition the graphic's `AQR_Category` and `AQR_Display_value` are completed on the
// graphic itself, as the window shows them. USED_DPI_VALUE and Type_draw_2d_flag are taken as
// they stand now.
BarcodeGenSettings Barcode_Settings_From_Graphic(SKTGraphic& graphic, bool only_assign, LogoCache& logos);
