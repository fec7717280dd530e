#pragma once
// The render engine of barcodes. Rendering a barcode graphic is two calls on the one engine,
// back to back on the GUI thread: `Set_Barcode_Prop_To_Control` (assigning only) loads the
// graphic's settings, then `Get_Image_From_Val` makes the picture of a value with header and
// footer from them. Any other caller (workers above all) uses the one-call form with a settings
// value of its own; both forms take the same path.
#include "barcodegen/BarcodeGenSettings.h"
#include "platform/Picture.h"

#include <QString>

class BarcodeGenWindow;
class SKTGraphic;

class Barcode_Gen {
  public:
    // The engine's half of loading a graphic: its settings become the value the next
    // Get_Image_From_Val renders with. In the QR-only edition the graphic's content kind becomes
    // "Text" when missing, as the window shows it.
    void Set_Barcode_Prop_To_Control(SKTGraphic& graphic, bool only_assign);
    // The picture of a value with header and footer from the settings loaded last; null for an
    // empty value, an unknown title, a value the symbology refuses or a symbol that cannot be
    // drawn.
    tw::Picture Get_Image_From_Val(const QString& value, const QString& header, const QString& footer);

    const BarcodeGenSettings& loadedSettings() const { return settings_; }
    void setLoadedSettings(const BarcodeGenSettings& settings) { settings_ = settings; }
    // The barcode window whose preview this engine draws (null before it is made). Renders for
    // a caller (canvas, design files, records) touch no window: under the window's guard the
    // factory would hand back the preview's barcode as every barcode's picture.
    void setWindow(BarcodeGenWindow* window) { window_ = window; }
    BarcodeGenWindow* window() const { return window_; }

  private:
    BarcodeGenSettings settings_;
    BarcodeGenWindow* window_ = nullptr;
};

// The program's one engine; never null.
extern Barcode_Gen* Barcode_Gen_Var;

// The one-call form: safe on any thread, shares nothing with other calls.
tw::Picture Get_Image_From_Val(const BarcodeGenSettings& settings, const QString& value, const QString& header,
                               const QString& footer);

// The same picture on the raster road, for output that ends in pixels (image files, raster
// printing, e-mail attachments): painted once straight onto a bitmap at the settings'
// resolution (Barcode_Resolution), bars and modules on whole pixels, no recorded picture in
// between. Safe on any thread.
tw::Picture Get_Image_From_Val_In_Pixels(const BarcodeGenSettings& settings, const QString& value,
                                         const QString& header, const QString& footer);
