// What a save checks around the file it writes: that nobody wrote it since this window read or
// wrote it, and that the other mode's work is not taken for saved when it was in that file.
#include "mainwindow/SKTWindowController.h"

#include "canvas/SnapshotUndo.h"
#include "model/Globals.h"

bool SKTWindowController::settleFileChangedSince(const QString& name, const FileStamp& stamp, bool& saveAs,
                                                 const QString& keepMeans) {
    if (saveAs || !Changed_Since_Stamp(stamp, name))
        return true;
    switch (Ask_About_Changed_File(name, keepMeans)) {
    case ChangedFileAnswer::Replace:
        return true;
    case ChangedFileAnswer::Keep:
        saveAs = true;
        return true;
    default:
        return false;
    }
}

void SKTWindowController::noteFileWritten(int mode) {
    const QString& written = mode == 1 ? Project_File_Name : Project_File_Name_Barcode;
    (mode == 1 ? designFileStamp_ : barcodeFileStamp_) = Stamp_Of_File(written);
    const QString& other = mode == 1 ? Project_File_Name_Barcode : Project_File_Name;
    if (!Same_Existing_File(written, other))
        return;
    // The file no longer holds the other mode's work: that work is unsaved now.
    if (mode == 1) {
        save_flag_barcode_mode = true;
    } else {
        Set_Des_Mode_Save_Flag_TRUE();
        if (undo_)
            undo_->Forget_Saved_State();
    }
}
