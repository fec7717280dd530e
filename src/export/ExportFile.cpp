#include "export/ExportFile.h"

#include "export/ExportGlobals.h"
#include "export/ExportMessages.h"
#include "export/KeepReplace.h"
#include "export/OpenExportLog.h"
#include "export/SaveGenImage.h"
#include "model/FileHelpers.h"
#include "model/Alerts.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "platform/Alerts.h"
#include "platform/PictureEncoding.h"

#include <QFileInfo>
#include <cmath>
#include <exception>

bool Export_File_Function(const QString& path, const tw::Picture& original, bool show_msg,
                          bool skip_keep_replace_msg, bool increase_dpi, QString* failure) {
    QString target = path;
    QString reason;
    try {
        const QString extension = QFileInfo(path).suffix().toUpper();
        // Without a picture there is nothing to ask about, and no file is touched.
        if (!original.isValid()) {
            Show_NSLog_Message(QStringLiteral("No picture to export to %1").arg(path));
            reason = QStringLiteral("There is no picture to write.");
        } else {
            if (!skip_keep_replace_msg) {
                target = Trim_Str(Check_And_Show_Keep_Replace_File_Msg(path, true));
                if (target.isEmpty())
                    return false; // skipped: nothing was due
            }
            const QByteArray bytes = Export_File_Bytes(original, extension, increase_dpi);
            if (bytes.isEmpty()) {
                reason = Export_Picture_Too_Large_Text(original, increase_dpi);
                if (reason.isEmpty())
                    reason = QStringLiteral("The picture could not be made into a %1 file.").arg(extension);
            } else if (Export_File_Write(target, bytes, &reason)) {
                if (show_msg) {
                    Export_File_Message.set(QStringLiteral("Label has been exported successfully."));
                    tw::runOnGuiThreadAndWait([] { Open_Export_File_Box(); });
                }
                return true;
            }
        }
    } catch (const std::exception& e) {
        Show_NSLog_Message(QStringLiteral("Export of %1 failed: %2").arg(path, QString::fromUtf8(e.what())));
        reason = QString::fromUtf8(e.what());
    }
    const QString message = Export_Write_Failure_Msg(target, reason);
    if (failure)
        *failure = message;
    if (show_msg)
        Show_MessageBox(message);
    return false;
}

QString Export_Picture_Too_Large_Text(const tw::Picture& picture, bool increase_dpi) {
    if (!increase_dpi || !picture.isValid())
        return {};
    // As the resolution pass counts them.
    const double wide = std::ceil(picture.size().width * kExportDpi / 72.0 - 1e-9);
    const double high = std::ceil(picture.size().height * kExportDpi / 72.0 - 1e-9);
    if (wide * high <= double(tw::kMaxPicturePixels))
        return {};
    return QStringLiteral("At %1 dpi the picture would be %2 x %3 pixels, more than a picture may have (%4 x %4): "
                          "make the label smaller, or export it as PDF.")
        .arg(int(kExportDpi))
        .arg(qint64(wide))
        .arg(qint64(high))
        .arg(qint64(std::sqrt(double(tw::kMaxPicturePixels))));
}

QByteArray Export_File_Bytes(const tw::Picture& picture, const QString& extension, bool increase_dpi) {
    if (!picture.isValid())
        return QByteArray();
    const tw::PictureFormat format = tw::pictureFormatForExtension(extension);
    tw::Picture written = picture;
    if (increase_dpi && format != tw::PictureFormat::EPS) {
        written = tw::Increase_DPI(picture, kExportDpi);
        if (!written.isValid())
            return QByteArray();
    }
    const QByteArray bytes = tw::encodePicture(written, format);
    if (bytes.isEmpty())
        Show_NSLog_Message(QStringLiteral("Cannot encode the picture as %1").arg(extension));
    return bytes;
}

bool Export_File_Write(const QString& path, const QByteArray& bytes, QString* error) {
    if (path.isEmpty() || bytes.isEmpty() || !Write_File_Atomically_Unsynced(path, bytes, error))
        return false;
    Note_Exported_File(path);
    Export_File_Path.set(path);
    Export_Any_File = 1;
    return true;
}

void Export_File_Placed(const QString& path) {
    Note_Exported_File(path);
    Export_File_Path.set(path);
    Export_Any_File = 1;
}

bool Export_Staged_File(const QString& path, StagedFile& staged) {
    if (!Put_Staged_File(staged, path))
        return false;
    Export_File_Placed(path);
    return true;
}

StagedPlacement Export_Staged_File_If_Free(const QString& path, StagedFile& staged) {
    const StagedPlacement placed = Put_Staged_File_If_Free(staged, path);
    if (placed == StagedPlacement::Placed)
        Export_File_Placed(path);
    return placed;
}
