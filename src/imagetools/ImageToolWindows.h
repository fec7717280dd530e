#pragma once
// The crop tool and the picture library, as the main window opens them. The present crop tool
// does not open yet.
#include <QString>
#include <memory>

class ImageToolWindows {
  public:
    virtual ~ImageToolWindows() = default;
    virtual void Open_Cropping_Tool() = 0;
    // The picture library in `mode` ("C" pictures, "B" backgrounds, "QR" logos), modal on the
    // active window: the chosen path, or empty when nothing was chosen.
    virtual QString Open_Image_Library_Window(const QString& mode) = 0;
};

ImageToolWindows& imageToolWindows();
std::shared_ptr<ImageToolWindows> setImageToolWindows(std::shared_ptr<ImageToolWindows> windows);
