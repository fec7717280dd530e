#include "barcodegen/SmallestSymbol.h"

#include <cmath>

namespace {

// Up to the next hundredth, so the number a field shows is never below the pixel it stands for;
// the small allowance keeps a number that is already a hundredth where it is.
double upToHundredths(double value) {
    return std::ceil(value * 100.0 - 1e-9) / 100.0;
}

double outputPixelInInches() {
    return 1.0 / kBarcodeOutputDpi;
}

} // namespace

double Smallest_Bar_Width_Mils() {
    return upToHundredths(outputPixelInInches() * 1000.0);
}

double Smallest_Bar_Height_In(int unit) {
    const double perInch = unit == 0 ? 1.0 : unit == 1 ? 2.54 : 25.4;
    return upToHundredths(outputPixelInInches() * perInch);
}

int Smallest_Symbol_Side(int modules, int dpi) {
    if (modules <= 0 || dpi <= 0)
        return 0;
    return int(std::ceil(72.0 * modules / dpi - 1e-9));
}

bool Symbol_Fits(int modules, double side, int dpi) {
    // The whole pixels the side spans at the resolution.
    const double pixels = std::floor(side * dpi / 72.0 + 1e-9);
    return modules > 0 && dpi > 0 && pixels >= modules;
}

QString Symbol_Too_Small_Text(const QString& title, int modules, int dpi, const QString& counted,
                              const QString& measure, int pixelsEach) {
    return QStringLiteral("%1 of %2 %3 needs a %4 of at least %5 pt at %6 dpi")
        .arg(title)
        .arg(modules)
        .arg(counted, measure)
        .arg(Smallest_Symbol_Side(modules * pixelsEach, dpi))
        .arg(dpi);
}
