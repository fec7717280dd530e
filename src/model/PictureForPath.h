#pragma once
// Picture loading for picture and signature objects: what the main window's
// Get_Image_For_Path answers unless a window supplies its own.
#include "platform/Picture.h"

#include <QString>

// None when no file exists at `path`. Otherwise, with `fullPicture` off, a preview at most
// Crop_Image_Size pixels on its longer side, upright by the file's orientation, one point
// per pixel; the file's icon at Crop_Image_Size x Crop_Image_Size when `asIcon` is set or the
// file holds no picture. With `fullPicture` on, the whole picture as the file holds it (none
// when it holds no picture). Failures are logged and give none.
tw::Picture Load_Image_For_Path(const QString& path, bool asIcon, bool fullPicture);
