#include "imagetools/ImageToolWindows.h"

#include "platform/ReplaceableService.h"

namespace {
class PresentImageToolWindows final : public ImageToolWindows {
  public:
    void Open_Cropping_Tool() override {}
    QString Open_Image_Library_Window(const QString&) override { return {}; }
};

tw::ReplaceableService<ImageToolWindows, PresentImageToolWindows>& service() {
    static tw::ReplaceableService<ImageToolWindows, PresentImageToolWindows> installed;
    return installed;
}
} // namespace

ImageToolWindows& imageToolWindows() {
    return service().get();
}

std::shared_ptr<ImageToolWindows> setImageToolWindows(std::shared_ptr<ImageToolWindows> windows) {
    return service().set(std::move(windows));
}
