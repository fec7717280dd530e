#include "export/KeepReplace.h"

#include "model/FileHelpers.h"
#include "export/Replcae_Confirm_Box.h"
#include "model/Globals.h"
#include "model/Log.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QThread>
#include <exception>
#include <mutex>

QString Check_And_Show_Keep_Replace_File_Msg(const QString& path, bool show_apply_all) {
    try {
        // Workers of two jobs may meet existing files at once, and the box and its fields are
        // shared: workers ask one at a time. The GUI thread never waits for a worker's lock (the
        // holder may be waiting for the GUI thread); its questions are serial anyway.
        static std::mutex askOneAtATime;
        std::unique_lock<std::mutex> lock(askOneAtATime, std::defer_lock);
        const QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() != app->thread())
            lock.lock();
        const QString existing = Existing_Entry_Ignoring_Case(path);
        if (existing.isEmpty())
            return path;
        // The question is about files that were there before the export began. A name taken by
        // a file this export wrote (two records whose names clean to the same one) gets the next
        // free name, whatever was answered: an export never replaces its own output.
        if (Is_File_Of_Running_Export(existing))
            return Check_Exist_Path_and_Create_New(path, 1);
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
