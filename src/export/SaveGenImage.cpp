/*
 * Encodes the whole picture in memory before touching the disk, so an encoding failure never
 * reaches the target file. Failures are logged or passed on as false, and standard exceptions do
 * not leave the function.
 */
#include "export/SaveGenImage.h"

#include "model/FileHelpers.h"
#include "model/Log.h"
#include "platform/PictureEncoding.h"

#include <QFileInfo>
#include <exception>

bool Save_gen_image(const tw::Picture& picture, const QString& path) {
    try {
        if (path.isEmpty() || !picture.isValid()) {
            Show_NSLog_Message(QStringLiteral("No picture to write to %1").arg(path));
            return false;
        }
        // suffix() is the text after the last dot, so "label.v2.png" is encoded as png.
        const QByteArray data =
            tw::encodePicture(picture, tw::pictureFormatForExtension(QFileInfo(path).suffix()));
        if (data.isEmpty()) {
            Show_NSLog_Message(QStringLiteral("Cannot encode the picture for %1").arg(path));
            return false;
        }
        return Write_File_Atomically_Unsynced(path, data);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromUtf8(e.what())));
        return false;
    }
}
