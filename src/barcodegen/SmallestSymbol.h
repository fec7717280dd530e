#pragma once
// How small a barcode may be drawn and still be read: every module (a narrow bar, the bars'
// height, a square of a two-dimensional symbol) at least one whole pixel at the resolution it is
// drawn at. A smeared or empty symbol looks like a barcode on screen and in the file, yet no
// scanner reads it; so the size fields start at these numbers, and a symbol too small for its
// resolution is refused by name instead of drawn.
#include <QString>

// The resolution labels and barcode pictures are written and printed at.
constexpr int kBarcodeOutputDpi = 600;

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

// Whether a symbol `modules` wide drawn `side` points wide gets a whole pixel a module at `dpi`.
bool Symbol_Fits(int modules, double side, int dpi);

// Why a symbol cannot be drawn at that size: "QR Code of 121 modules needs a size of at least 15
// pt at 600 dpi".
QString Symbol_Too_Small_Text(const QString& title, int modules, int dpi);
