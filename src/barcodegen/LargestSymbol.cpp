#include "barcodegen/LargestSymbol.h"

#include "barcodegen/SmallestSymbol.h"

#include <algorithm>
#include <cmath>

int Largest_Symbol_Side(int dpi) {
    if (dpi <= 0)
        return 0;
    // Whole points down: ceil(side x dpi / 72) then stays within the pixels.
    return int(std::floor(double(kLargestSymbolPixels) * 72.0 / dpi + 1e-9));
}

bool Symbol_Side_Within_Largest(double side, int dpi) {
    // The pixels the resolution pass gives the side (Increase_DPI rounds up).
    return dpi > 0 && std::ceil(side * dpi / 72.0 - 1e-9) <= kLargestSymbolPixels;
}

int Largest_QR_Size(int dpi) { return std::min(kLargestQRSize, Largest_Symbol_Side(dpi)); }

QString Symbol_Too_Large_Text(const QString& title, int dpi) {
    return QStringLiteral("%1 takes a size of at most %2 pt at %3 dpi")
        .arg(title)
        .arg(Largest_Symbol_Side(dpi))
        .arg(dpi);
}
