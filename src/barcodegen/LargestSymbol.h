#pragma once
// How large a barcode's symbol may be drawn: the counterpart of SmallestSymbol.h. A symbol is
// drawn at its resolution, so a side in points is a side in pixels there; past a bound the
// picture alone takes hundreds of megabytes and seconds, a batch holds one on every core, and
// the resolution pass refuses it. So the size fields stop at the largest side the resolution
// allows, a resolution that the sizes already typed exceed is refused, and a symbol past the
// bound (from a design file, or a module size times a long value) is refused by this reason
// rather than blamed on its value.
#include <QString>

// The most pixels a side of a symbol may have at its resolution: a picture of 64 MiB, a few of
// which a batch on every core holds within its memory.
constexpr int kLargestSymbolPixels = 4096;

// The largest width and height of a PDF417 symbol the fields take, in points, at any resolution.
constexpr int kLargestPdf417Width = 5000;
constexpr int kLargestPdf417Height = 1000;

// The largest side, in whole points, that gets at most kLargestSymbolPixels pixels at `dpi` (as
// the resolution pass rounds them up). 0 for a resolution of 0 or less.
int Largest_Symbol_Side(int dpi);

// Whether a side of `side` points is within Largest_Symbol_Side at `dpi`.
bool Symbol_Side_Within_Largest(double side, int dpi);

// The largest QR Code size a field takes at `dpi`: kLargestQRSize, or less where the resolution
// asks it.
int Largest_QR_Size(int dpi);

// Why a symbol cannot be drawn that large: "QR Code takes a size of at most 491 pt at 600 dpi".
QString Symbol_Too_Large_Text(const QString& title, int dpi);
