#pragma once
// A label drawn on a sheet stays inside its own rectangle, as a raster of its size does. A clip
// set on the painter is not enough: a recorded drawing replays its own clips, and a barcode's
// recording replaces the label's outline with the barcode's own rectangle, so a barcode that
// runs past the label's edge would reach the gap, the margin or the next label.
#include "platform/Picture.h"

#include <QRectF>

class QPainter;

// Draws `picture` stretched into `target` (in the painter's units), nothing of it outside
// `target`; the painter's state is as it was afterwards.
void Draw_Framed_Picture(QPainter& painter, const tw::Picture& picture, const QRectF& target,
                         double opacity = 1.0, bool smooth = true);
