#include "imagetools/ImageToolWindows.h"

namespace {
class PresentImageToolWindows final : public ImageToolWindows {
  public:
    void Open_Cropping_Tool() override {}
    QString Open_Image_Library_Window(const QString&) override { return {}; }
};

std::shared_ptr<ImageToolWindows>& installed() {
    static std::shared_ptr<ImageToolWindows> windows = std::make_shared<PresentImageToolWindows>();
    return windows;
}
} // namespace

ImageToolWindows& imageToolWindows() {
    return *installed();
}

std::shared_ptr<ImageToolWindows> setImageToolWindows(std::shared_ptr<ImageToolWindows> windows) {
    if (!windows)
        windows = std::make_shared<PresentImageToolWindows>();
    std::swap(installed(), windows);
    return windows;
}
