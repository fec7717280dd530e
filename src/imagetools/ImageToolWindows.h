#pragma once
// The crop tool and the picture library, as the main window opens them. Their real forms are
// later work: the present crop tool does not open and the present library chooses nothing.
#include <QString>
#include <memory>

class ImageToolWindows {
  public:
    virtual ~ImageToolWindows() = default;
    virtual void Open_Cropping_Tool() = 0;
    // The picture library in `mode` ("B" for a background): the chosen path, or empty.
    virtual QString Open_Image_Library_Window(const QString& mode) = 0;
};

ImageToolWindows& imageToolWindows();
std::shared_ptr<ImageToolWindows> setImageToolWindows(std::shared_ptr<ImageToolWindows> windows);
