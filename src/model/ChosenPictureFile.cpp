#include "model/ChosenPictureFile.h"

#include "model/Alerts.h"
#include "model/Globals.h"
#include "platform/PicturePreview.h"

bool Picture_File_Readable(const QString& path) {
    return !tw::previewOfPictureFile(path, Crop_Image_Size).isNull();
}

bool Chosen_Picture_Readable(const QString& path) {
    // The same test the record and source checks make, so a file taken here is never named as
    // unreadable at the next output.
    if (Picture_File_Readable(path))
        return true;
    Show_MessageBox(tw::unreadablePictureMessage(path));
    return false;
}
