#pragma once
// Where a picture object's filter settings meet the image tools' filter chain. Until the
// image tools install their chain, a stand-in passes every picture through unchanged.
#include "platform/Geometry.h"
#include "platform/Picture.h"

class SKTGraphic;

// The filter chain's arguments, in its own order.
struct ImageFilterSettings {
    bool grayScale = false;
    bool sepia = false;
    bool invert = false;
    double hue = 0;
    double saturation = 1;
    double brightness = 0;
    double contrast = 1;
    int rotation = 0; // whole degrees
    double sharpness = 0;
    double exposure = 0;
    double blur = 0;
    double transparency = 100;
    bool rotateOnBox = true;
    bool flipHorizontally = false;
    bool flipVertically = false;
    bool useImageRectangle = false;
    tw::Rect bounds;

    friend bool operator==(const ImageFilterSettings&, const ImageFilterSettings&) = default;
};

class ImageProcesser {
  public:
    virtual ~ImageProcesser() = default;
    // The filtered, flipped and rotated picture; null when none can be made.
    virtual tw::Picture Get_Processed_Image_Full_Combined(const tw::Picture& picture,
                                                          const ImageFilterSettings& settings) = 0;
};

// The chain in use: the one installed, else the pass-through stand-in.
ImageProcesser& Image_Processer();
// Installs a chain (not owned); null restores the stand-in.
void Set_Image_Processer(ImageProcesser* processer);

// A picture object's settings as the chain takes them: its rotation in whole degrees (the
// fraction dropped), rotated on its box, flips as set, the image rectangle not used, its bounds.
ImageFilterSettings Image_Filter_Settings_Of(const SKTGraphic& picture);

// The object's loaded picture passed through the chain with its settings.
tw::Picture Filtered_Image_Of(const SKTGraphic& picture);
