#pragma once
// The frame rule of `Set_Barcode_On_Panel:`: the image view takes the picture's width when it is
// at least as wide as the view (and the horizontal scroller), else the view's width (and the
// vertical scroller); the height is the larger of the two heights plus 10.
#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <QImage>

struct PreviewFrame {
    tw::Size size;
    bool verticalScroller = false;
    bool horizontalScroller = false;
};

PreviewFrame Preview_Frame_For_Image(tw::Size image, tw::Size view);

// The previews show a picture at two pixels per point: narrow bars of a point and a half would
// blur into grey at one.
QImage previewImage(const tw::Picture& picture);
