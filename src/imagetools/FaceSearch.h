#pragma once
// Faces in a picture, found by OpenCV's cascade classifier with a frontal-face cascade of
// Debian's opencv-data, run in the helper process tagwright-facesearch; and the crop selection
// made from a face. Widget-free; any thread.
#include "platform/Geometry.h"

#include <QImage>
#include <QString>
#include <vector>

// The cascade file the search reads.
QString Face_Cascade_Path();
// The helper program that runs the search.
QString Face_Search_Helper();

// The faces of `picture` in its own pixel coordinates (origin at the lower-left corner, y
// upwards), the largest first: the detector's own order is not defined. Empty when there is
// none, or when the search cannot run (logged).
std::vector<tw::Rect> Find_Faces_In_Picture(const QImage& picture);

// The face grown by `marginPercent` of its width and height and kept centred.
tw::Rect Face_Rect_With_Margin(const tw::Rect& face, double marginPercent);

// The face (grown by the margin) as a selection of the picture view: scaled from the picture's
// size (the larger of its pixel and point extent) to the view's bounds by the side that fits.
tw::Rect Face_Rect_Draw_Function(const tw::Rect& face, double marginPercent, tw::Size pictureSize,
                                 tw::Size viewBounds);
