#include "imagetools/ImageToolWindows.h"

#include "imagetools/Image_Library.h"
#include "platform/ReplaceableService.h"

#include <QApplication>

namespace {
class PresentImageToolWindows final : public ImageToolWindows {
  public:
    void Open_Cropping_Tool() override {}
    QString Open_Image_Library_Window(const QString& mode) override {
        Image_Library& library = Image_Library::defaultInstance();
        library.control_or_BG = mode;
        if (library.Open_Library_Window(QApplication::activeWindow()) != 1)
            return {};
        return library.selected_image;
    }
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
