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
// A window that knows what its next paint will show can gather it beforehand (see the
// constructor taking the window), start the drawing and go on, and keep what was made once the
// paint comes (keepMade).
#include "platform/EveryCore.h"
#include "platform/Picture.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QRectF;

namespace tw {

class RasterCacheGathering;

class PictureRasterCache {
  public:
    PictureRasterCache() = default;
    // A copy shows the same pixels but is a cache of its own: what was gathered for the original
    // goes to the original alone, and to none once it is gone.
    PictureRasterCache(const PictureRasterCache& other);
    PictureRasterCache& operator=(const PictureRasterCache& other);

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
    // A painter on a stand-in for the window (see RasterCacheGathering) is taken as on the window.
    static std::optional<Placement> placementOn(const QPainter& painter, const QRectF& target,
                                                bool standingInForWindow = false);
    bool holds(const Picture& picture, const Placement& at, bool smooth) const;
    void keep(const Picture& picture, const QTransform& shifted, bool smooth, QImage pixels);

    Picture source_;
    QTransform transform_; // the device transform of the target's origin, fraction of a pixel only
    bool smooth_ = false;
    QImage pixels_;
    // Lives as long as this cache: a gathering's pixels reach it only while it does.
    std::shared_ptr<const char> alive_ = std::make_shared<const char>(0);
};

// The pictures a paint would draw afresh into their caches, made all at once.
class RasterCacheGathering {
  public:
    RasterCacheGathering() = default;
    // Gathers for `window`'s next paint from outside it: the painters given to gather() paint on a
    // stand-in bitmap under the transform the window's paint will have (whole pixels apart), and
    // the pictures are drawn at the window's resolution.
    explicit RasterCacheGathering(const QPaintDevice& window);
    // Drops what was gathered: no picture not yet begun is drawn, and those under way are waited for.
    ~RasterCacheGathering();
    RasterCacheGathering(const RasterCacheGathering&) = delete;
    RasterCacheGathering& operator=(const RasterCacheGathering&) = delete;

    // Draws every gathered picture into its buffer, on every core, and gives each cache its
    // pixels: startAll() and keepMade().
    void makeAll();
    // Starts the drawing and returns at once. Until keepMade(), the pictures are drawn from copies
    // taken here and no cache is touched: the caller goes on as it likes, on this thread.
    void startAll();
    // Waits for the drawing started and gives each cache still living its pixels; a picture that
    // could not be drawn is left to the paint. Called on the thread that gathered.
    void keepMade();
    int size() const { return int(jobs_.size()); }

  private:
    friend class PictureRasterCache;
    struct Job {
        PictureRasterCache* cache = nullptr;
        std::weak_ptr<const char> cacheAlive;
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
    bool standingInForWindow_ = false;
    int windowDotsPerMeterX_ = 0;
    int windowDotsPerMeterY_ = 0;
    std::unique_ptr<WorkOnEveryCore> drawing_;
};

} // namespace tw
