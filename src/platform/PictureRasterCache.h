#pragma once
// One picture kept as the pixels it last covered on a window, so that repainting the window
// replays no recorded drawing (a barcode's records its symbol as PNG, decoded on every replay)
// and scales no large bitmap again. The pixels are those a direct drawing gives: the picture is
// drawn once into a buffer under the same transform, shifted by whole pixels only, and laid
// down where it belongs. Another picture, size, zoom or sub-pixel position draws afresh.
// Windows only (GUI thread): any other device (PDF, printer, bitmap, recording) is drawn
// directly, so output is never a cached copy.
#include "platform/Picture.h"

#include <QImage>
#include <QTransform>

class QPainter;
class QRectF;

namespace tw {

class PictureRasterCache {
  public:
    // Draws `picture` into `target` (in the painter's units) as Picture::draw does at opacity 1.
    void draw(QPainter& painter, const Picture& picture, const QRectF& target, bool smooth);
    void clear();

  private:
    Picture source_;
    QTransform transform_; // the device transform of the target's origin, fraction of a pixel only
    bool smooth_ = false;
    QImage pixels_;
};

} // namespace tw
