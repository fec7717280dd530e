#pragma once
// The label's background picture as its file gives it. The page keeps the picture read when it
// was chosen or the design opened; an output draws that, so a file gone since leaves every label
// without its background, and a file put back is read again before the labels are made.
#include "model/Card_Property.h"

#include <QImage>
#include <QString>

// The picture of `path` within the picture bound, with the file's orientation applied; null when
// it is no regular file or holds no picture the program reads (a named pipe is never opened).
QImage Read_Background_Picture(const QString& path);

// Why the page's picture fill has no picture to draw: its file is not there, or holds no picture
// the program reads. None for another fill, or a picture fill without a path (the user's choice
// of no picture).
enum class BackgroundPictureFault { None, Missing, Unreadable };
BackgroundPictureFault Background_Picture_Fault(const Card_Property& page);

// A picture fill that has lost its picture takes it again from its file, when the file is back.
void Reload_Background_Picture(Card_Property& page);
