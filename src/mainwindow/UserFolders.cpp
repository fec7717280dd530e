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
    Check_Path_And_Create_Files();
    // A whole-file write killed between naming its new file and the rename leaves that file for
    // good, in each folder the program writes whole files of its own into: the series, the
    // settings (and the record kept beside the series folder), own label stocks, print profiles.
    // Folders the user chose are not looked into, nor are the crops and the user's templates,
    // whose pictures come from the export writers: a file of theirs held by another instance
    // carries no lock that would keep it here.
    for (const QString& folder : {Data_Folder_Path, Created_Resource_Path, custom_label_path, print_profile_path})
        Remove_Atomic_Write_Leftovers(folder);
}
