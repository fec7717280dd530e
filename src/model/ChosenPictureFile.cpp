#include "model/ChosenPictureFile.h"

#include "model/Alerts.h"
#include "model/Globals.h"
#include "platform/PicturePreview.h"

bool Chosen_Picture_Readable(const QString& path) {
    // The same reading the record and source checks make, so a file taken here is never named
    // as unreadable at the next output.
    if (!tw::previewOfPictureFile(path, Crop_Image_Size).isNull())
        return true;
    Show_MessageBox(tw::unreadablePictureMessage(path));
    return false;
}
