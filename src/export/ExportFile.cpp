#include "export/ExportFile.h"

#include "export/ExportGlobals.h"
#include "export/KeepReplace.h"
#include "export/OpenExportLog.h"
#include "export/SaveGenImage.h"
#include "model/FileHelpers.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "platform/Alerts.h"

#include <QFileInfo>
#include <exception>

bool Export_File_Function(const QString& path, const tw::Picture& original, bool show_msg,
                          bool skip_keep_replace_msg, bool increase_dpi) {
    try {
        const QString extension = QFileInfo(path).suffix().toUpper();
        // Without a picture there is nothing to ask about, and no file is touched.
        if (!original.isValid()) {
            Show_NSLog_Message(QStringLiteral("No picture to export to %1").arg(path));
            return false;
        }
        QString target = path;
        if (!skip_keep_replace_msg) {
            target = Trim_Str(Check_And_Show_Keep_Replace_File_Msg(path, true));
            if (target.isEmpty())
                return false;
        }
        tw::Picture picture = original;
        if (increase_dpi && extension != QLatin1String("EPS")) {
            picture = tw::Increase_DPI(original, kExportDpi);
            if (!picture.isValid())
                return false;
        }
        if (!Save_gen_image(picture, target))
            return false;
        Note_Exported_File(target);
        Export_File_Path.set(target);
        Export_Any_File = 1;
        if (show_msg) {
            Export_File_Message.set(QStringLiteral("Label has been exported successfully."));
            tw::runOnGuiThreadAndWait([] { Open_Export_File_Box(); });
        }
        return true;
    } catch (const std::exception& e) {
        Show_NSLog_Message(QStringLiteral("Export of %1 failed: %2").arg(path, QString::fromUtf8(e.what())));
        return false;
    }
}

bool Export_Staged_File(const QString& path, const QString& staged) {
    if (!Put_Staged_File(staged, path))
        return false;
    Note_Exported_File(path);
    Export_File_Path.set(path);
    Export_Any_File = 1;
    return true;
}
