// The chain in its fixed order: colour steps, sharpen and exposure, blur, flips, the turn in
// the box. Works on one 8-bit copy of the source's pixels; the source is never touched.
#include "imagetools/FilterChain.h"

#include "imagetools/PixelFilters.h"
#include "model/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

// A damaged value counts as neutral; a huge one is held where it already saturates.
double sane(double value, double neutral, double limit) {
    if (!std::isfinite(value))
        return neutral;
    return std::clamp(value, -limit, limit);
}

imagetools::ColourSteps colourSteps(const ImageFilterSettings& s) {
    imagetools::ColourSteps steps;
    steps.grayScale = s.grayScale;
    steps.sepia = s.sepia;
    steps.hue = std::isfinite(s.hue) ? std::remainder(s.hue, 2 * M_PI) : 0.0;
    if (std::abs(steps.hue) < 1e-12)
        steps.hue = 0;
    steps.saturation = sane(s.saturation, 1, 1e4);
    steps.brightness = sane(s.brightness, 0, 1e4);
    steps.contrast = sane(s.contrast, 1, 1e4);
    return steps;
}

// sigma = blur / 10 pixels in single precision, never wider than the picture.
float blurSigma(double blur, const QImage& image) {
    if (!std::isfinite(blur) || !(blur > 0))
        return 0;
    const float widest = float(std::max(image.width(), image.height()));
    return std::min(float(blur) / 10.0f, widest);
}

QImage workingPixels(const tw::Picture& picture) {
    if (picture.isVector())
        return picture.render(picture.pixelsWide(), picture.pixelsHigh()).convertToFormat(QImage::Format_ARGB32);
    return picture.image().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

tw::Picture FilterChainProcesser::Get_Processed_Image_Full_Combined(const tw::Picture& picture,
                                                                    const ImageFilterSettings& s) {
    if (picture.isNull())
        return picture;
    if (!picture.isValid())
        return picture; // nothing to filter
    if (qint64(picture.pixelsWide()) * picture.pixelsHigh() > tw::kMaxPicturePixels) {
        Show_NSLog_Message(QStringLiteral("Picture of %1 x %2 pixels is too large to filter; left as it is.")
                               .arg(picture.pixelsWide())
                               .arg(picture.pixelsHigh()));
        return picture;
    }
    tw::Picture unturned;
    try {
        QImage pixels = workingPixels(picture);
        if (pixels.isNull())
            throw std::runtime_error("The picture's pixels could not be read for filtering.");
        imagetools::applyColourSteps(pixels, colourSteps(s));
        imagetools::applySharpenAndExposure(pixels, sane(s.sharpness, 0, 1e4), sane(s.exposure, 0, 64));
        imagetools::applyGaussianBlur(pixels, blurSigma(s.blur, pixels));
        if (s.flipHorizontally || s.flipVertically)
            pixels = pixels.mirrored(s.flipHorizontally, s.flipVertically);
        unturned = tw::Picture::fromImage(pixels, picture.size());
        if (!s.rotateOnBox)
            return unturned;
        const tw::Size size = picture.size();
        const tw::Picture turned = imageRotatedByDegrees_On_Ctrl_Bound(unturned, -double(s.rotation),
                                                                       tw::Rect(0, 0, size.width, size.height));
        // A turn that failed (and said why) leaves the picture unturned rather than gone.
        return turned.isNull() ? unturned : turned;
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
        return unturned.isNull() ? picture : unturned;
    }
}
