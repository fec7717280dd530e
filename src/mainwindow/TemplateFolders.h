#pragma once
// Where templates live and how a folder of them is listed, shared by the wizard's template
// page and the templates pane.
#include "imagetools/MyImageObject.h"

#include <QList>
#include <QString>

// "Templates/AllType" of the resource folder.
QString Resource_Templates_Folder();
// "Templates/User" of the per-user folder.
QString User_Templates_Folder();
// The previews of one category folder, in name order; identifiers "<folder>/<file>".
QList<MyImageObject> Category_Templates(const QString& categoryFolder);
// Every category folder's previews, folders in name order, "User" skipped.
QList<MyImageObject> All_Resource_Templates();
// The previews of the user folder in name order, each taking the next "TEMP%llu.png" identifier.
QList<MyImageObject> User_Templates();
