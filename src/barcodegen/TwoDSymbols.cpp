#include "barcodegen/TwoDSymbols.h"

#include "barcodegen/LargestSymbol.h"
#include "barcodegen/SmallestSymbol.h"
#include "barcodegen/SymbologyCalls.h"
#include "symbology/BarcodeLayout.h"
#include "symbology/DataMatrixPicture.h"
#include "symbology/QREncoder.h"
#include "symbology/QRLogoArea.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

int componentByte(double component) {
    return int(std::lround(std::clamp(component, 0.0, 1.0) * 255));
}

QRgb argb(const tw::Color& colour) {
    return qRgba(componentByte(colour.red), componentByte(colour.green), componentByte(colour.blue),
                 componentByte(tw::drawnOpacity(colour.alpha)));
}

// Users choose a version to get a symbol of that size: one that does not hold the value is refused
// rather than quietly grown.
std::optional<DataMatrix> encodeQr(int level, int version, const QString& value) {
    return QREncoder::encodeWithECLevel(level, version, value, QRVersionRule::Exact);
}

// The pixels of a symbol's side on the generator road: one a module while the user types (or
// when the raster road paints it at its final resolution), else the pixels its size gets at the
// resolution, as the resolution pass rounds them.
int symbolPixels(int side, double size, int dpi, bool typing) {
    return typing ? side : int(std::ceil(size * dpi / 72.0 - 1e-9));
}

// The generator road's picture of an encoded symbol: every module the same whole number of
// pixels, the symbol centred on light pixels that fill the size. A module stretched to 1.3 pixels
// would be one pixel here and two there, which scanners misread; so the symbol is never
// stretched, and a size that gives a module less than a pixel draws nothing.
tw::Picture generatorPicture(const DataMatrix& matrix, const tw::Color& barColour,
                             const tw::Color& backgroundColour, double size, int dpi, bool typing) {
    if (matrix.dimension() == 0 || !(size > 0))
        return tw::Picture();
    const int n = int(matrix.dimension());
    const int side = n + 2 * kQRQuietZoneModules;
    if (!Symbol_Fits(side, size, dpi) || (!typing && !Symbol_Side_Within_Largest(size, dpi)))
        return tw::Picture();
    const int pixels = symbolPixels(side, size, dpi, typing);
    const int module = pixels / side;
    const int offset = (pixels - side * module) / 2 + kQRQuietZoneModules * module;
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    const QRgb light = argb(backgroundColour);
    const QRgb dark = argb(barColour);
    image.fill(light);
    for (int y = 0; y < n; ++y) {
        for (int row = 0; row < module; ++row) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(offset + y * module + row));
            for (int x = 0; x < n; ++x)
                if (matrix.valueAt(x, y) != 0)
                    std::fill_n(line + offset + x * module, module, dark);
        }
    }
    return tw::Picture::fromImage(image, tw::Size{size, size});
}

int versionOfDimension(int64_t dimension) {
    return int((dimension - 17) / 4);
}

} // namespace

bool QR_Logo_Drawn(const BarcodeGenSettings& s) {
    if (!s.use_qr_logo || s.logo.isNull())
        return false;
    // The drawing's own test of the title (Barcode_Logo_Wanted), so the level and the logo agree.
    return s.mode == 2 || s.title == Localized_QR_Code_Title();
}

int QR_Encoding_Level(const BarcodeGenSettings& s) {
    if (QR_Logo_Drawn(s))
        return 3;
    // An index no list holds (a damaged or foreign design file) draws at L, as its letter does.
    return s.qr_ec_index >= 0 && s.qr_ec_index <= 3 ? s.qr_ec_index : 0;
}

int QR_Version_Of_Index(int qr_version_index) {
    return qr_version_index >= 1 && qr_version_index <= 40 ? qr_version_index : -1;
}

QString QR_EC_Level_Letter(int qr_ec_index) {
    static const char* const letters[] = {"L", "M", "Q", "H"};
    if (qr_ec_index < 0 || qr_ec_index > 3)
        return QStringLiteral("L");
    return QString::fromLatin1(letters[qr_ec_index]);
}

tw::Picture Create_QR_By_CI_Filter(const QString& value, const QString& level, int version,
                                   const tw::Color& barColour, const tw::Color& backgroundColour, double size,
                                   int dpi, bool typing) {
    if (value.isEmpty())
        return tw::Picture();
    static const QString letters = QStringLiteral("LMQH");
    const int levelIndex = level.size() == 1 ? int(letters.indexOf(level)) : -1;
    if (levelIndex < 0)
        return tw::Picture();
    const std::optional<DataMatrix> matrix = encodeQr(levelIndex, version, value);
    if (!matrix)
        return tw::Picture();
    return generatorPicture(*matrix, barColour, backgroundColour, size, dpi, typing);
}

tw::Picture Draw_QR_Barcode(const QString& value, const BarcodeGenSettings& s, int toolkitVersion,
                            QRSymbolFacts* facts) {
    const bool transparent = s.transparent_bkgnd == 1;
    const int version = QR_Version_Of_Index(s.qr_version_index);
    const int level = QR_Encoding_Level(s);
    if (facts)
        *facts = QRSymbolFacts{level, 0};
    const std::optional<DataMatrix> matrix = encodeQr(level, version, value);
    if (!matrix || matrix->dimension() == 0)
        return tw::Picture();
    const int modules = int(matrix->dimension());
    const int logoSide = QR_Logo_Side_In_Modules(versionOfDimension(modules), level);
    const int side = modules + 2 * kQRQuietZoneModules;
    if (facts)
        facts->side = side;
    if (toolkitVersion >= kQRGeneratorToolkitVersion) {
        const tw::Color background = transparent ? tw::Color::clear() : s.bar_back_clr;
        const bool ownPixels = s.Type_draw_2d_flag || s.symbolAtOwnPixels;
        tw::Picture picture = generatorPicture(*matrix, s.barcode_clr, background, double(s.HeightText_2D),
                                               Barcode_Resolution(s), ownPixels);
        if (facts && !picture.isNull()) {
            // The logo's room in the picture's pixels: the symbol's whole modules, not the light
            // pixels that fill the size round them.
            const int pixels = symbolPixels(side, double(s.HeightText_2D), Barcode_Resolution(s), ownPixels);
            const int modulePixels = pixels / side;
            facts->logoShare = double(logoSide * modulePixels) / double(pixels);
            facts->moduleShare = double(modulePixels) / double(pixels);
            facts->logoMargin = QR_Logo_Margin_In_Modules(versionOfDimension(modules));
        }
        return picture;
    }
    tw::Picture picture =
        Symbology_QR_Encoder_Picture(*matrix, s.HeightText_2D, s.barcode_clr, s.bar_back_clr, transparent,
                                     Barcode_Resolution(s), s.Type_draw_2d_flag || s.symbolAtOwnPixels);
    // Whole points per module, the rest margins split unevenly: the symbol may sit half a point off
    // the picture's centre, so the logo keeps a module less.
    if (facts && !picture.isNull() && s.HeightText_2D > 0)
        facts->logoShare =
            double(std::max(0, logoSide - 1) * (s.HeightText_2D / modules)) / double(s.HeightText_2D);
    return picture;
}

tw::Picture Draw_PDF_417_Barcode(const QString& value, const BarcodeGenSettings& s,
                                 PDF417SymbolFacts* facts) {
    PDF417SymbolFacts made;
    const int dpi = Barcode_Resolution(s);
    const bool ownPixels = s.Type_draw_2d_flag || s.symbolAtOwnPixels;
    // A size past the largest at the resolution is refused before its pixels are made.
    if (!ownPixels && !(Symbol_Side_Within_Largest(s.Pdf_widthText_2D, dpi) &&
                        Symbol_Side_Within_Largest(s.pdf_HeightStepper_2D, dpi))) {
        if (facts)
            *facts = made;
        return tw::Picture();
    }
    tw::Picture picture = Symbology_PDF417_Picture(value, s.Pdf_widthText_2D, s.pdf_HeightStepper_2D,
                                                   s.pdf_ec_level, dpi, ownPixels, &made.columns, &made.rows);
    if (facts)
        *facts = made;
    // At its own pixels the picture is drawn at the resolution later: it must fit there too.
    if (!Symbol_Fits(made.columns * kPdf417ModulePixels, s.Pdf_widthText_2D, dpi) ||
        !Symbol_Fits(made.rows * kPdf417ModulePixels, s.pdf_HeightStepper_2D, dpi))
        return tw::Picture();
    return picture;
}

tw::Picture Draw_DataMatrix_Barcode(const QString& value, const BarcodeGenSettings& s, int moduleSize) {
    DataMatrixPictureRequest request;
    request.value = value;
    request.format = s.dm_format;
    request.encoding = s.dm_encoding;
    request.barColour = s.barcode_clr;
    request.backgroundColour = s.bar_back_clr;
    request.moduleSize = moduleSize;
    // Only the barcode window skips the resolution step while the user types.
    const bool skip = (s.barcodeWindow && s.Type_draw_2d_flag) || s.symbolAtOwnPixels;
    request.resolution = 0;
    const tw::Picture symbol = Make_DataMatrix_Picture(request);
    if (skip || symbol.isNull())
        return symbol;
    // Its size is its modules times the module size: one too large for the resolution is refused
    // before its pixels are made there (ValueFault says why).
    const int dpi = Barcode_Resolution(s);
    if (!Symbol_Side_Within_Largest(std::max(symbol.size().width, symbol.size().height), dpi))
        return tw::Picture();
    request.resolution = double(dpi);
    return Make_DataMatrix_Picture(request);
}

uint32_t HEX_Of_NSColor_in_RGB(const tw::Color& colour) {
    return uint32_t(componentByte(colour.red)) << 16 | uint32_t(componentByte(colour.green)) << 8 |
           uint32_t(componentByte(colour.blue));
}
