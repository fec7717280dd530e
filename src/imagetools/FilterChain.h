#pragma once
// The picture filter chain of picture objects: the model's filter entry point, realised by our
// own pixel code. The program installs one with Set_Image_Processer where it starts. The
// source is never changed; the result keeps the source's pixel extent and its size in points.
// Holds no state, so one instance serves every thread at once.
#include "model/ImageProcesser.h"

class FilterChainProcesser : public ImageProcesser {
  public:
    // Monochrome, sepia, hue, colour controls, sharpen, exposure, blur, the flips, then the
    // turn inside the box, in that order. Null in, null out; a picture of no size, or one over
    // the platform's pixel limit, comes back as it was (the latter with a log line).
    // `invert` and `transparency` are not applied: the object applies its transparency
    // itself when it draws, and saved designs have always looked that way.
    tw::Picture Get_Processed_Image_Full_Combined(const tw::Picture& picture,
                                                  const ImageFilterSettings& settings) override;

    // The picture turned by `degrees` (counter-clockwise on a y-up page, so clockwise as seen
    // on the label) about its centre, within the bounding box of the turned picture, and that
    // box shown squeezed into the picture's own extent, each axis on its own: a turned picture
    // shrinks rather than being cut off. Only the origin of `bounds` would matter, and it
    // moves nothing. Same pixel extent and size in points as the source.
    static tw::Picture imageRotatedByDegrees_On_Ctrl_Bound(const tw::Picture& picture, double degrees,
                                                           const tw::Rect& bounds);
};
