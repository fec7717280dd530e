#pragma once
// The symbology factory (`Generate_Barcode_Variable:...`) and its image steps, for the barcode
// window's engine and the main window's twin alike: the twin's differences are the `from_batch`
// argument and `settings.barcodeWindow` false. The build state of a call (`testBarcode_EXP`,
// `image_2d`, the two-dimensional texts and metrics, `Barcode_module_size`) is its result, so
// builds on different threads share nothing.
#include "barcodegen/BarcodeGenSettings.h"
#include "barcodegen/BarcodeMetrics.h"
#include "barcodegen/TwoDSymbols.h"
#include "platform/Picture.h"
#include "symbology/BarcodeRenderSettings.h"

#include <QString>
#include <memory>
#include <optional>

class BarcodeGenWindow;
class NKDBarcode;

struct BarcodeBuild {
    // The linear barcode object (`testBarcode_EXP`); null on the two-dimensional path or when
    // nothing could be built. Under the panel-filling guard it is the window's preview barcode.
    std::shared_ptr<NKDBarcode> barcode;
    // True when the guard stopped the build.
    bool guarded = false;
    // The bare two-dimensional symbol (`image_2d`), null when none.
    tw::Picture image_2d;
    // Two-dimensional path with a symbol: the sized metrics and what the drawing reads.
    std::optional<BarcodeMetrics> metrics;
    BarcodeRenderSettings renderSettings;
    int Barcode_module_size = 1;
    // A QR Code's level and its logo's room (level -1 on any other path).
    QRSymbolFacts qr;
};

// Whether a build's QR symbol was encoded at another level than these settings ask for (the logo
// was switched on or off, or its picture came or went): composing it again would not do, it must
// be encoded again.
bool Two_D_Build_Needs_Encoding(const BarcodeBuild& build, const BarcodeGenSettings& settings);

// `Get_Print_State`: no caption when the value check box is disabled; otherwise caption on
// exactly when the box (which hides the value line) is off.
bool Get_Print_State(const BarcodeGenSettings& settings);

// The factory. `drawFlag` 1 also shows the result in the window's preview; without a window
// nothing is shown and there is no guard. Never throws: an exception is logged and gives the
// build made so far without a picture.
BarcodeBuild Generate_Barcode_Variable(const BarcodeGenSettings& settings, int drawFlag, const QString& value,
                                       const QString& header, const QString& footer, bool from_batch = false,
                                       BarcodeGenWindow* window = nullptr);

// `Get_Image_From_barcode_image:` of a build's symbol with header, footer and logo; null when
// the build has none.
tw::Picture Two_D_Picture_Of_Build(const BarcodeBuild& build);
// `imageFromBarcode:` of a build's linear barcode object; null when it has none.
tw::Picture Linear_Picture_Of_Build(const BarcodeBuild& build);
// The raster road of the two above: the build's picture painted straight onto a bitmap at `dpi`
// (build it with `symbolAtOwnPixels` set, so that a symbol keeps one pixel per module).
tw::Picture Pixels_Of_Build(const BarcodeBuild& build, double dpi);

// How many symbols the engine has encoded since the program started (linear values taken and
// two-dimensional symbols drawn), so a redraw that must not encode again can be checked.
int Symbol_Encoding_Count();

// `Get_Image_From_Barcode:yes_draw:from_batch:`: with draw on, the window's value check (the
// twin skips it for batch records), the barcode's picture shown, and the setting mode's design
// marked changed.
void Get_Image_From_Barcode(NKDBarcode& barcode, const BarcodeGenSettings& settings, bool yes_draw, bool from_batch,
                            BarcodeGenWindow* window);
// A kept linear barcode given the present colours, texts, switches, fonts and bar width, its
// height too when `withHeight` (`Set_Barcode_Height:`), without encoding its value again.
void Restyle_Linear_Barcode(NKDBarcode& barcode, const BarcodeGenSettings& settings, const QString& header,
                            const QString& footer, bool withHeight);
// A build's symbol (`image_2d`) sized again with the present header, footer, fonts, margins,
// switches and logo, without encoding; a build without a symbol gives one without a picture.
// A symbol that needs encoding again (Two_D_Build_Needs_Encoding) loses its logo here, rather
// than have it cover more than the symbol's level restores.
BarcodeBuild Recompose_Two_D_Build(const BarcodeBuild& build, const BarcodeGenSettings& settings,
                                   const QString& header, const QString& footer);
