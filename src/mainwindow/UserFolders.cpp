#include "mainwindow/UserFolders.h"

#include "datasources/SeriesRestore.h"
#include "model/FileHelpers.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"

void Prepare_User_Folders() {
    // A restore killed between its two moves leaves no series folder; made again empty first, it
    // would look like the restore's finished replacement.
    Remove_Stale_Restore_Folders(Data_Folder_Path);
    // A series write killed between naming its new file and the rename leaves that file for good.
    Remove_Atomic_Write_Leftovers(Data_Folder_Path);
    Check_Path_And_Create_Files();
}
