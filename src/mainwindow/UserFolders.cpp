#include "mainwindow/UserFolders.h"

#include "datasources/SeriesRestore.h"
#include "model/FileHelpers.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"

void Prepare_User_Folders() {
    // A restore cut short between its two moves leaves no series folder: the series moved aside
    // come back before anything makes the folder again, and a start while the restore still runs
    // leaves its folders to it.
    Remove_Stale_Restore_Folders(Data_Folder_Path);
    // A series write killed between naming its new file and the rename leaves that file for good.
    Remove_Atomic_Write_Leftovers(Data_Folder_Path);
    Check_Path_And_Create_Files();
}
