#pragma once
// The bare two-dimensional symbols (QR Code, PDF417, DataMatrix ECC200) of one captured settings
// value, each a picture or null. Every call works on the calling thread.
#include "barcodegen/BarcodeGenSettings.h"
#include "platform/Color.h"
#include "platform/Picture.h"

#include <QString>
#include <cstdint>

// The toolkit version below which QR Codes take the encoder road.
constexpr int kQRGeneratorToolkitVersion = 1265;
// Light modules around a symbol of the generator road, as the QR standard asks.
constexpr int kQRQuietZoneModules = 4;

// The letter of an error-correction item, in the level order of the QR encoder (L, M, Q, H);
// an index outside them gives "L".
QString QR_EC_Level_Letter(int qr_ec_index);

// The version a version item asks for: item n version n, item 0 automatic (-1). An index no list
// holds (a damaged or foreign design file) draws automatic rather than nothing.
int QR_Version_Of_Index(int qr_version_index);

// Whether a QR Code of these settings gets its centre logo: the switch is on and a logo picture
// is loaded (in the advanced QR mode every symbol is a QR Code; elsewhere QR Code is chosen).
bool QR_Logo_Drawn(const BarcodeGenSettings& settings);

// The error-correction level (0 L to 3 H) a QR Code of these settings is encoded at: H whenever
// the logo is drawn, since the logo hides modules and H restores the most; else the level chosen
// (L for an index no list holds).
int QR_Encoding_Level(const BarcodeGenSettings& settings);

// What an encoded QR symbol tells the drawing of its logo.
struct QRSymbolFacts {
    int level = -1; // the level it was encoded at
    // The largest share of the symbol picture's width (quiet zone included) the logo may cover
    // and leave the symbol readable (QR_Logo_Side_In_Modules); 0 when no symbol was made.
    double logoShare = 0;
    // Its modules across, quiet zone included; 0 when no symbol was encoded.
    int side = 0;
    // One module's share of the symbol picture's width, and the light margin in modules the logo
    // stands in (QR_Logo_Margin_In_Modules); 0 when no symbol was made.
    double moduleShare = 0;
    int logoMargin = 0;
};

// `Draw_QR_Barcode:`: the generator road when the toolkit version is at least 1265 (this build
// answers a number above every threshold), else the encoder road, both with the settings' level
// and version, at QR_Encoding_Level. A chosen version is kept: a value it cannot hold at that
// level gets no picture, as a value no version holds, never a symbol of a larger version.
// `facts`, when given, receives the level and the logo's room of the symbol made.
tw::Picture Draw_QR_Barcode(const QString& value, const BarcodeGenSettings& settings, int toolkitVersion,
                            QRSymbolFacts* facts = nullptr);

// The generator road: the level by its letter, the version as QR_Version_Of_Index gives it (-1
// automatic, else exactly that version), dark modules in the bar colour and light ones in the
// background (clear when transparent), a quiet zone of four modules, one pixel per module sized
// size x size points when `typing`, else the same whole number of pixels per module on the pixels
// the size gets at `dpi`. Null for an empty value, an unknown level letter, a value too long for
// the version (or for any, when automatic), a size that gives a module less than a pixel at `dpi`
// (Symbol_Fits), or, unless `typing`, a size past the largest at `dpi` (Symbol_Side_Within_Largest).
tw::Picture Create_QR_By_CI_Filter(const QString& value, const QString& level, int version,
                                   const tw::Color& barColour, const tw::Color& backgroundColour, double size,
                                   int dpi, bool typing);

// The modules across and the rows of an encoded PDF417 symbol; 0 when none was encoded.
struct PDF417SymbolFacts {
    int columns = 0;
    int rows = 0;
};

// `Draw_PDF_417_Barcode:` through the PDF417 view, framed width x height points, every module and
// row the same whole number of pixels at the settings' resolution. Null when the value cannot be
// encoded, or when the frame gives a module or a row less than kPdf417ModulePixels at that
// resolution (on every road, while the user types too: the preview never shows what output
// cannot draw); null too, without its pixels made, for a width or height past the largest side at
// the resolution (Symbol_Side_Within_Largest). `facts`, when given, receives the symbol's modules and rows.
tw::Picture Draw_PDF_417_Barcode(const QString& value, const BarcodeGenSettings& settings,
                                 PDF417SymbolFacts* facts = nullptr);

// `Draw_DataMatrix_Barcode:` with `moduleSize` points per module (Barcode_module_size); the
// barcode window skips the resolution step while the user types. Null, with the encoder's
// diagnostics in the log, when the value cannot be encoded; null too, without its pixels made, when
// its modules times the module size are past the largest side at the resolution.
tw::Picture Draw_DataMatrix_Barcode(const QString& value, const BarcodeGenSettings& settings, int moduleSize);

// 0, red, green, blue (most significant byte first), each component x 255 rounded.
uint32_t HEX_Of_NSColor_in_RGB(const tw::Color& colour);
