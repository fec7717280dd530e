#pragma once
// The crop tool and the picture library, as the main window and the picture panel open them.
#include <QString>
#include <memory>

class ImageToolWindows {
  public:
    virtual ~ImageToolWindows() = default;
    // The full crop tool, modal on the active window.
    virtual void Open_Cropping_Tool() = 0;
    // The picture library in `mode` ("C" pictures, "B" backgrounds, "QR" logos), modal on the
    // active window: the chosen path, or empty when nothing was chosen.
    virtual QString Open_Image_Library_Window(const QString& mode) = 0;
    // The crop tool on one picture file: 1 when a cropped file was written, whose path is then
    // Crop_Direct_Path; on every picture of a series: 1 when done, the new series then being
    // Crop_Direct_Series. Any other answer changes nothing. The bodies here are those of a
    // double that opens nothing.
    virtual int Open_Wnd_Direct_To_Crop(const QString& path) {
        (void)path;
        return 0;
    }
    virtual int Open_Wnd_Direct_Crop_Series(const QString& series) {
        (void)series;
        return 0;
    }
    virtual QString Crop_Direct_Path() const { return {}; }
    virtual QString Crop_Direct_Series() const { return {}; }
};

ImageToolWindows& imageToolWindows();
std::shared_ptr<ImageToolWindows> setImageToolWindows(std::shared_ptr<ImageToolWindows> windows);
