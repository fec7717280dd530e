// Export as template: the current design written unbound as a template file beside a picture
// of the label's front, under the first free "My_Template" name of the user's template folder.
#include "mainwindow/SKTWindowController.h"

#include "export/ExportCommands.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <exception>

namespace {
const QString kTemplateBase = QStringLiteral("My_Template");

// A name is free when neither its design nor its picture exists in any letter case: the
// folder may come from a disk that ignores case, and a picture left there would be deleted.
QString freeTemplateBase(const QDir& folder, const QString& extension) {
    const auto taken = [&](const QString& base) {
        return !Existing_Entry_Ignoring_Case(folder.filePath(base + QLatin1Char('.') + extension)).isEmpty() ||
               !Existing_Entry_Ignoring_Case(folder.filePath(base + QStringLiteral(".png"))).isEmpty();
    };
    QString base = kTemplateBase;
    for (int counter = 1; taken(base); ++counter)
        base = QStringLiteral("%1 (%2)").arg(kTemplateBase).arg(counter);
    return base;
}
} // namespace

void SKTWindowController::Export_As_Template_Clicked() {
    template_name.clear();
    template_passed.clear();
    if (!Show_YES_NO_MessageBox(QStringLiteral("Do you want to save current design as \n\n'User Created Template'?")))
        return;
    const QString rememberedName = Project_File_Name;
    // Writing a template does not save the user's own design.
    const bool rememberedFlag = save_flag_des_mode;
    const auto restore = [&] {
        Project_File_Name = rememberedName;
        save_flag_des_mode = rememberedFlag;
        Set_Log_Name_In_Title();
    };
    try {
        const QString folderPath = Created_Resource_Path + QStringLiteral("/Templates/User");
        if (!QDir().mkpath(folderPath) || !QFileInfo(folderPath).isDir()) {
            Show_MessageBox(QStringLiteral("The folder \"%1\" could not be created.").arg(folderPath));
            return;
        }
        const QDir folder(folderPath);
        const QString extension = design_file_EXT.toLower();
        const QString base = freeTemplateBase(folder, extension);
        const QString designPath = folder.filePath(base + QLatin1Char('.') + extension);
        const QString picturePath = folder.filePath(base + QStringLiteral(".png"));
        Delete_File(designPath);
        Delete_File(picturePath);

        Project_File_Name = designPath;
        Set_Front_Back_Value_To_Print_Export_Mail();
        const bool saved = Save_project_file(false, false, QStringLiteral("T"));
        Create_Card_Design_Again();
        Set_Graphic_Array_According_Side();
        restore();
        if (!saved)
            return; // the writer has shown the file and the reason

        export_card_side = QStringLiteral("F");
        if (!exportCommands().Export_Single_File(picturePath, false, false)) {
            // A template without its picture is not offered anywhere: take the design back.
            Delete_File(designPath);
            Show_MessageBox(QStringLiteral("The file \"%1\" could not be saved.\nThe label's picture could not be written.")
                                .arg(picturePath));
            return;
        }
        // Counted up first, as the listings do, so the new item never repeats the last listed one.
        const QString identifier = QStringLiteral("TEMP%1.png").arg(++User_Defined_File);
        if (addTemplateImage)
            addTemplateImage(picturePath, QFileInfo(picturePath).fileName(), identifier);
        Show_MessageBox(QStringLiteral("Template exported successfully."));
    } catch (const std::exception& e) {
        restore();
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
}
