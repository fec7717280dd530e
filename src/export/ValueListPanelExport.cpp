// The value list's Export command: the list as a workbook or tab-separated text, the format
// chosen under the save panel's file list. The file is written beside the target and renamed, so
// a failure leaves the file that was there.
#include "export/ValueListPanel.h"

#include "export/ExportGlobals.h"
#include "export/KeepReplace.h"
#include "export/Replcae_Confirm_Box.h"
#include "export/OpenExportLog.h"
#include "export/ValueList.h"
#include "export/ValueListExport.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/LoggedOperation.h"
#include "progress/PleaseWait.h"
#include "platform/AccessoryViewController.h"
#include "platform/FileChooser.h"

#include <QFileInfo>
#include <QMainWindow>

QString ValueListPanel::Export_list_method_2() {
    // A new panel for every export; the format accessory is the one the series wizard shares.
    savePanel = std::make_shared<tw::FileChooserRequest>();
    savePanel->kind = tw::FileChooserKind::Save;
    savePanel->title = QStringLiteral("Export List");
    savePanel->suggestedName = QStringLiteral("Untitled.xlsx");
    savePanel->extensions = {QStringLiteral("xlsx"), QStringLiteral("txt")};
    accessoryVC = &tw::AccessoryViewController::aVC();
    const QString path = accessoryVC->run(*savePanel);
    if (!path.isEmpty())
        host_.window()->raise();
    return path;
}

void ValueListPanel::Export_List_Button() {
    Run_Logged("Export_List_Button", [this] {
        if (model_->isEmpty()) {
            Show_MessageBox(QStringLiteral("List is empty."));
            return;
        }
        const QString chosen = Export_list_method_2();
        if (chosen.isEmpty())
            return;
        QString path = Value_List_Export_Path(chosen);
        // The save panel asked about the name chosen, not about the one with ".txt" added.
        if (path != chosen && QFileInfo::exists(path)) {
            Reset_Keep_Replace_Answer();
            path = Check_And_Show_Keep_Replace_File_Msg(path, false);
            if (path.isEmpty())
                return;
        }
        Show_Create_Modeless(host_.window());
        Export_File_Path.set(path);
        QString reason;
        const bool written = Write_Value_List(path, model_->rows(), &reason);
        Hide_Destroy_Modeless();
        if (!written) {
            Show_MessageBox(File_Access_Error_Message(reason));
            return;
        }
        host_.window()->raise();
        Export_File_Message.set(QStringLiteral("Record has been exported successfully."));
        Open_Export_File_Box(host_.window());
    });
}
