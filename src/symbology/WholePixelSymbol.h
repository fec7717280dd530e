#pragma once
// A symbol of modules drawn at its resolution as scanners need it: every module the same whole
// number of pixels, the symbol centred on light pixels that fill the size asked for. A module
// stretched to 1.3 pixels is one pixel here and two there, which no decoder reads; a module of
// less than a pixel is not drawn at all.
#include "platform/Geometry.h"

#include <QImage>

// How a module's pixels across relate to its pixels down.
enum class ModuleShape {
    Square,
    // No wider than high: a PDF417 squeezed into a low frame keeps rows at least as high as its
    // modules are wide, flatter rows than that no decoder follows.
    NoWiderThanHigh,
};

// `modules` (one pixel a module, any format) on a picture of `wide` x `high` pixels filled with
// `light`: each module kx x ky pixels, the largest whole numbers that fit in `shape`. Null when a
// module would get less than a pixel or the picture would exceed tw::kMaxPicturePixels.
QImage Symbol_On_Whole_Pixels(const QImage& modules, int wide, int high, ModuleShape shape, QRgb light);

// The pixels `points` get at `dpi`, as a picture made at that resolution has them (rounded up).
int Pixels_At_Resolution(double points, double dpi);

// The size in points of `image`'s pixels at `dpi`: the size asked for, rounded up to whole pixels,
// so that a rasteriser at that resolution gives each of its pixels exactly one.
tw::Size Size_Of_Pixels(const QImage& image, double dpi);
