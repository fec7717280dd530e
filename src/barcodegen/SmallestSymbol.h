#pragma once
// How small a barcode may be drawn and still be read: every module (a narrow bar, the bars'
// height, a square of a two-dimensional symbol) at least one whole pixel at the resolution it is
// drawn at. A smeared or empty symbol looks like a barcode on screen and in the file, yet no
// scanner reads it; so the size fields start at these numbers, and a symbol too small for its
// resolution is refused by name instead of drawn.
#include "symbology/BarcodePixels.h"

#include <QString>

// The narrowest bar the fields take, in mils: one pixel at the output resolution, rounded up to
// the two decimals the field shows; and the widest.
double Smallest_Bar_Width_Mils();
constexpr double kLargestBarWidthMils = 1000;

// The lowest bars the fields take, in `unit` (0 inch, 1 centimetre, any other millimetre): one
// pixel at the output resolution, rounded up to two decimals.
double Smallest_Bar_Height_In(int unit);

// The side of a QR Code the fields take, in points: its smallest version's modules, one point each.
constexpr int kSmallestQRSize = 21;
constexpr int kLargestQRSize = 2000;

// The smallest side, in whole points, at which a symbol `modules` wide (its quiet zone included)
// gets a whole pixel a module at `dpi`.
int Smallest_Symbol_Side(int modules, int dpi);

// Whether a symbol `modules` wide drawn `side` points wide gets a whole pixel a module at `dpi`:
// exactly when `side` is at least Smallest_Symbol_Side, so a size taken is never one the refusal
// names as too small, and the raster road, which does not round the side up, gets a pixel too.
bool Symbol_Fits(int modules, double side, int dpi);

// The pixels a PDF417 module and row need, each way: one-pixel modules of a symbol read by bar
// widths are lost to the rounding of any rasteriser that is not exactly on their grid.
constexpr int kPdf417ModulePixels = 2;

// Why a symbol cannot be drawn at that size: "QR Code of 121 modules needs a size of at least 15
// pt at 600 dpi"; with another count and measure, and `pixelsEach` pixels a module, "PDF417 of 26
// rows needs a height of at least 52 pt at 72 dpi".
QString Symbol_Too_Small_Text(const QString& title, int modules, int dpi,
                              const QString& counted = QStringLiteral("modules"),
                              const QString& measure = QStringLiteral("size"), int pixelsEach = 1);
