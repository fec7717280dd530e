/*
 * Empties the globals only after the box has read them, leaving nothing for a later box.
 */
#include "export/OpenExportLog.h"

#include "export/ExportGlobals.h"

int Open_Export_File_Box(QWidget* parent, const QString& fileCaption) {
    const int code = Show_Exported_File_Box(parent, Export_File_Path.get(), Export_File_Message.get(), fileCaption);
    Export_File_Path.clear();
    Export_File_Message.clear();
    return code;
}
