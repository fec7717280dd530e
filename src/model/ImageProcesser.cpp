/*
 * Gathers a picture object's filter fields into one settings value and hands it, with the loaded
 * picture, to the filter chain in use. That chain is a single process-wide pointer, looked up
 * again on each request, so a newly installed chain serves the next picture without any other
 * step. No result is kept here, and the object itself is only read.
 */
#include "model/ImageProcesser.h"

#include "model/SKTGraphic.h"

#include <atomic>
#include <cmath>

namespace {

class PassThroughProcesser : public ImageProcesser {
  public:
    tw::Picture Get_Processed_Image_Full_Combined(const tw::Picture& picture,
                                                  const ImageFilterSettings&) override {
        return picture;
    }
};

std::atomic<ImageProcesser*> installed{nullptr};

// Whole degrees, the fraction dropped; a value from a damaged file cannot overflow the count.
int wholeDegrees(float degrees) {
    if (!std::isfinite(degrees))
        return 0;
    double whole = std::trunc(double(degrees));
    // A float can be far larger than an int holds, and converting such a value would be undefined.
    // The remainder keeps the angle and its sign: 2.0e9 becomes 200, -2.0e9 becomes -200.
    if (std::abs(whole) > 1.0e9) // the same turn, within the count's range
        whole = std::fmod(whole, 360.0);
    return static_cast<int>(whole);
}

} // namespace

ImageProcesser& Image_Processer() {
    static PassThroughProcesser passThrough;
    ImageProcesser* processer = installed.load();
    return processer ? *processer : passThrough;
}

// The atomic covers only the pointer: a chain must outlive every call still using the reference
// Image_Processer gave out.
void Set_Image_Processer(ImageProcesser* processer) {
    installed.store(processer);
}

ImageFilterSettings Image_Filter_Settings_Of(const SKTGraphic& picture) {
    ImageFilterSettings s;
    s.grayScale = picture.gray_Scale;
    s.sepia = picture.Sepia;
    s.invert = picture.invert_clr;
    s.hue = picture.hue_val;
    s.saturation = picture.sat_val;
    s.brightness = picture.brt_val;
    s.contrast = picture.con_val;
    s.rotation = wholeDegrees(picture.rotate_image);
    s.sharpness = picture.srp_val;
    s.exposure = picture.ev_val;
    s.blur = picture.blr_val;
    s.transparency = picture.img_trnsp_val;
    s.rotateOnBox = true;
    s.flipHorizontally = picture.isFlippedHorizontally();
    s.flipVertically = picture.isFlippedVertically();
    s.useImageRectangle = false;
    s.bounds = picture.bounds();
    return s;
}

tw::Picture Filtered_Image_Of(const SKTGraphic& picture) {
    return Image_Processer().Get_Processed_Image_Full_Combined(picture._contents,
                                                               Image_Filter_Settings_Of(picture));
}
