/*
 * Makes the one shared spreadsheet reader and writer on first use, giving it a freshly recreated
 * temp folder.
 */
#include "datasources/SpreadsheetWriter.h"

#include "model/FileHelpers.h"
#include "platform/ProcessTempFolder.h"

// Null until instance() sets it.
SpreadsheetWriter* spreadsheet = nullptr;
int32_t Excel_Sheet_Number = 1;
int32_t Excel_Sheet_Columns = 1;

QString Excel_Temp_Folder() {
    const QString base = tw::processTempFolder();
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/ziptmp/");
}

SpreadsheetWriter::SpreadsheetWriter() : tmpDir(Excel_Temp_Folder()) {
    // An empty path means there is no temp base, so nothing is deleted or created.
    if (!tmpDir.isEmpty()) {
        Delete_Folder(tmpDir);
        Create_Folder(tmpDir);
    }
}

SpreadsheetWriter& SpreadsheetWriter::instance() {
    // Lives until the program ends, as the shared state of every read and write.
    static SpreadsheetWriter* made = new SpreadsheetWriter();
    spreadsheet = made;
    return *made;
}
