/*
 * Forwards the program's crop and picture library calls to the shared Cropping_Tool and
 * Image_Library objects, asking tw::windowToOpenOn() for the host window at each call. A crop call
 * returns a code and leaves its result in the tool, to be read afterwards through Crop_Direct_Path
 * or Crop_Direct_Series; the library call hands the path back itself. Callers reach all this
 * through imageToolWindows(), and setImageToolWindows() puts another implementation behind the
 * same interface.
 */
#include "imagetools/ImageToolWindows.h"

#include "imagetools/Cropping_Tool.h"
#include "imagetools/Image_Library.h"
#include "platform/DesignHold.h"
#include "platform/ModalRunner.h"
#include "platform/ReplaceableService.h"

#include <QDialog>

namespace {
class ImageToolWindowsOfThisProgram final : public ImageToolWindows {
  public:
    void Open_Cropping_Tool() override { Cropping_Tool::defaultInstance().Open_Wnd(tw::windowToOpenOn()); }
    int Open_Wnd_Direct_To_Crop(const QString& path) override {
        return Cropping_Tool::defaultInstance().Open_Wnd_Direct_To_Crop(path, tw::windowToOpenOn());
    }
    int Open_Wnd_Direct_Crop_Series(const QString& series) override {
        return Cropping_Tool::defaultInstance().Open_Wnd_Direct_Crop_Series(series, tw::windowToOpenOn());
    }
    QString Crop_Direct_Path() const override { return Cropping_Tool::defaultInstance().Crop_Direct_Path; }
    QString Crop_Direct_Series() const override { return Cropping_Tool::defaultInstance().Crop_Direct_Series; }
    QString Open_Image_Library_Window(const QString& mode) override {
        Image_Library& library = Image_Library::defaultInstance();
        // Asked for again while it is open: the open one comes to the front in its own mode, its
        // choice as it was.
        if (library.window && tw::raiseIfRunningModal(*library.window))
            return {};
        // The mode has to be in place before the run, since Open_Library_Window takes the title,
        // folder and visible controls from it.
        library.control_or_BG = mode;
        if (library.Open_Library_Window(tw::windowToOpenOn()) != 1)
            return {};
        return library.selected_image;
    }
};

// The function-local static is built on the first call, so it does not depend on the order in
// which other files' statics start up.
tw::ReplaceableService<ImageToolWindows, ImageToolWindowsOfThisProgram>& service() {
    static tw::ReplaceableService<ImageToolWindows, ImageToolWindowsOfThisProgram> installed;
    return installed;
}
} // namespace

ImageToolWindows& imageToolWindows() {
    return service().get();
}

std::shared_ptr<ImageToolWindows> setImageToolWindows(std::shared_ptr<ImageToolWindows> windows) {
    return service().set(std::move(windows));
}
