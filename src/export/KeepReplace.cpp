#include "export/KeepReplace.h"

#include "export/ExportNames.h"
#include "export/Replcae_Confirm_Box.h"
#include "model/Globals.h"
#include "model/Log.h"

#include <QFileInfo>
#include <QMutex>
#include <exception>

QString Check_And_Show_Keep_Replace_File_Msg(const QString& path, bool show_apply_all) {
    try {
        // Workers of two jobs may meet existing files at once; the box and its fields are shared.
        static QMutex askOneAtATime;
        QMutexLocker lock(&askOneAtATime);
        const QString existing = Existing_Entry_Ignoring_Case(path);
        if (existing.isEmpty())
            return path;
        int flag = replace_keep_file_flag;
        if (flag != 2 && flag != 3) {
            Replcae_Confirm_Box& box = Replcae_Confirm_Box::defaultInstance();
            box.title_val = QStringLiteral("File already exists :");
            box.msg_val_str = QFileInfo(existing).fileName() +
                              QStringLiteral("\n\nFile already exists in this location.\n\nDo you want to Keep or "
                                             "Replace it?");
            box.file_path_str = existing;
            box.apply_chk_show = show_apply_all;
            box.Open_box_in_thread();
            flag = replace_keep_file_flag;
        }
        switch (flag) {
        case 0:
        case 2:
            return existing;
        case 1:
        case 3:
            return Check_Exist_Path_and_Create_New(path, 1);
        default:
            return QString();
        }
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
        return path;
    }
}
