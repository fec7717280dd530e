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

#include <QTransform>

// The resolution labels and barcode pictures are written and printed at: the grid a vector
// drawing lays its bars on, so that a rasteriser at this resolution (or a multiple of it) gives
// every bar whole pixels.
constexpr int kBarcodeOutputDpi = 600;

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

// A linear layout as it is painted through `toDevice` (layout points, y up from the bounds'
// bottom, to device units): its bars on whole pixels of a raster device (`raster`), or on the
// kBarcodeOutputDpi grid of any other whose units are `unitsPerInch` to the inch (a PDF page, a
// recording later rasterised); `shift` receives the move, in layout points, that puts the
// layout's top-left corner on that grid. Bars painted at their exact points smear a bar of 1.002
// pixels across two grey ones, which no scanner reads. Unchanged, with no shift, when the
// transform turns or shears or the layout has no bar grid.
BarcodeLayout Snap_Barcode_Layout_To_Device(const BarcodeLayout& layout, const QTransform& toDevice,
                                            bool raster, double unitsPerInch, tw::Point* shift);

// The move, in layout points, that puts `corner` (layout points) on a whole step of `step` device
// units through `toDevice`; none when the transform turns or shears or the step is not positive.
tw::Point Shift_Onto_Device_Grid(const QTransform& toDevice, QPointF corner, double step);

// The picture of the layout at `dpi`: a raster whose size in points is its pixel count at that
// resolution (the frame rounded to whole pixels). A picture with no text and no logo holds just
// its two colours (a 1-bit image with a two-colour table); one in shades of grey on an opaque
// background is one byte per pixel (a palette of the grey levels; of 16 levels when its colours
// are all among them, as black and white are, the texts' antialiased edges then rounded to
// the nearest level). Null, with a log line, for a frame of no pixels or more than
// tw::kMaxPicturePixels.
tw::Picture Paint_Barcode_Layout_In_Pixels(const BarcodeLayout& layout, double dpi);
