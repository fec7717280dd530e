#pragma once
// The raster road of a barcode picture: the layout painted once, straight onto the bitmap of
// the requested resolution, with its geometry moved onto whole pixels so that scanners and
// thermal printers get crisp edges. The module of the bars (or of a two-dimensional symbol) is a
// whole number of pixels wherever the resolution gives at least one pixel per module; the frame
// and every bar edge fall on pixel boundaries; bars, background and symbol are drawn without
// antialiasing, texts with it. The vector road (PDF, printing, the canvas) draws the same layout
// unmoved.
#include "platform/Picture.h"
#include "symbology/BarcodeLayout.h"

// The layout's geometry on the pixel grid of `dpi`: the frame rounded to whole pixels and every
// bar and the symbol moved onto them, still in the layout's points (the frame's points scaled
// by `pixelsWide` / `pixelsHigh`).
struct BarcodePixelLayout {
    BarcodeLayout layout;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    // Whole pixels per bar module (or per pixel of a raster symbol); 0 when the resolution gives
    // less than one pixel to a module, which then keeps its own width and only its edges are
    // rounded.
    int modulePixels = 0;
};
BarcodePixelLayout Snap_Barcode_Layout_To_Pixels(const BarcodeLayout& layout, double dpi);

// The picture of the layout at `dpi`: a raster whose size in points is its pixel count at that
// resolution (the frame rounded to whole pixels). A picture with no text and no logo holds just
// its two colours (a 1-bit image with a two-colour table); one in shades of grey on an opaque
// background is one byte per pixel (a palette of the grey levels; of 16 levels when its colours
// are all among them, as black and white are, the texts' antialiased edges then rounded to
// the nearest level). Null, with a log line, for a frame of no pixels or more than
// tw::kMaxPicturePixels.
tw::Picture Paint_Barcode_Layout_In_Pixels(const BarcodeLayout& layout, double dpi);
