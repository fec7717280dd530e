#pragma once
// One picture kept as the pixels it last covered on a window, so that repainting the window
// replays no recorded drawing (a barcode's records its symbol as PNG, decoded on every replay)
// and scales no large bitmap again. The pixels are those a direct drawing gives: the picture is
// drawn once into a buffer under the same transform, shifted by whole pixels only, and laid
// down where it belongs. Another picture, size, zoom or sub-pixel position draws afresh.
// Windows only (GUI thread): any other device (PDF, printer, bitmap, recording) is drawn
// directly, so output is never a cached copy.
//
// A window showing many pictures for the first time (a design just opened) gathers first what
// its caches lack, has it drawn on every core at once, then paints from the caches:
//   tw::RasterCacheGathering gathering;
//   ... cache.gather(painter, picture, target, smooth, gathering) for each picture shown ...
//   gathering.makeAll();
//   ... the paint as usual ...
#include "platform/Picture.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <optional>
#include <vector>

class QRectF;

namespace tw {

class RasterCacheGathering;

class PictureRasterCache {
  public:
    // Draws `picture` into `target` (in the painter's units) as Picture::draw does at opacity 1.
    void draw(QPainter& painter, const Picture& picture, const QRectF& target, bool smooth);
    // Draws nothing: what draw() would draw afresh into this cache goes to `gathering`.
    void gather(const QPainter& painter, const Picture& picture, const QRectF& target, bool smooth,
                RasterCacheGathering& gathering);
    void clear();

  private:
    friend class RasterCacheGathering;
    // Where the picture's pixels go on the device: the whole pixels covered, and the transform
    // into a buffer of that size.
    struct Placement {
        QRect covered;
        QTransform shifted;
    };
    // None when the picture is drawn directly: not on a window, rotated, or too large to keep.
    static std::optional<Placement> placementOn(const QPainter& painter, const QRectF& target);
    bool holds(const Picture& picture, const Placement& at, bool smooth) const;
    void keep(const Picture& picture, const QTransform& shifted, bool smooth, QImage pixels);

    Picture source_;
    QTransform transform_; // the device transform of the target's origin, fraction of a pixel only
    bool smooth_ = false;
    QImage pixels_;
};

// The pictures a paint would draw afresh into their caches, made all at once.
class RasterCacheGathering {
  public:
    // Draws every gathered picture into its buffer, on every core, and gives each cache its
    // pixels. The caches must still live; a picture that cannot be drawn is left to the paint.
    void makeAll();
    int size() const { return int(jobs_.size()); }

  private:
    friend class PictureRasterCache;
    struct Job {
        PictureRasterCache* cache = nullptr;
        Picture picture;
        QSize size;
        QTransform shifted;
        double width = 0; // the target's size in the painter's units
        double height = 0;
        bool smooth = false;
        QPainter::RenderHints hints;
        int dotsPerMeterX = 0;
        int dotsPerMeterY = 0;
        QImage pixels;
    };
    std::vector<Job> jobs_;
};

} // namespace tw
