#include "model/PictureForPath.h"

#include "model/Globals.h"
#include "model/Log.h"
#include "platform/PicturePreview.h"

#include <QFileInfo>
#include <exception>

tw::Picture Load_Image_For_Path(const QString& path, bool asIcon, bool fullPicture) {
    try {
        if (path.isEmpty())
            return {};
        const QFileInfo info(path);
        if (!info.exists())
            return {};
        // A folder, a pipe or a device is never read: reading a pipe would block the drawing
        // that asked. It shows as a file with no picture would.
        if (!info.isFile())
            return fullPicture ? tw::Picture() : tw::genericFileIcon(Crop_Image_Size);
        if (fullPicture)
            return tw::Picture::fromFile(path);
        return tw::pictureWithPreviewOfFile(path, Crop_Image_Size, asIcon);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QStringLiteral("Get_Image_For_Path: %1").arg(QString::fromUtf8(e.what())));
        return {};
    }
}
