/*
 * Paints a picture from pixels kept since an earlier paint, replaying it into a fresh buffer when
 * they no longer fit. draw() and gather() ask the same two questions, placementOn() for whether
 * keeping applies and holds() for whether the kept pixels fit, so a gathered buffer suits a later
 * draw() with the same arguments. Gathering copies the inputs into jobs, workers write only into
 * their own job's image, and keepMade() waits for them before handing the images over.
 */
#include "platform/PictureRasterCache.h"

#include "platform/EveryCore.h"

#include <QPaintDevice>
#include <QRectF>

namespace tw {

namespace {

// Beyond this many pixels (a barcode at a zoom no one works at) the picture is drawn directly
// rather than kept twice.
constexpr qint64 kMaxCachedPixels = 4096LL * 4096LL;

// The picture drawn into a buffer of `size` pixels under `shifted`, as it would be on the
// window; null when the buffer cannot be had. Touches no widget: safe on any thread.
QImage drawnBuffer(const Picture& picture, QSize size, const QTransform& shifted, double width, double height,
                   bool smooth, QPainter::RenderHints hints, int dotsPerMeterX, int dotsPerMeterY) {
    QImage buffer(size, QImage::Format_ARGB32_Premultiplied);
    if (buffer.isNull())
        return buffer;
    // A recorded drawing replays by the device's resolution: the buffer has the window's.
    buffer.setDotsPerMeterX(dotsPerMeterX);
    buffer.setDotsPerMeterY(dotsPerMeterY);
    // A new QImage holds undefined pixels; clearing them to transparent also lets the window show
    // through wherever the picture paints nothing.
    buffer.fill(Qt::transparent);
    QPainter into(&buffer);
    into.setRenderHints(hints);
    into.setWorldTransform(shifted);
    picture.draw(into, QRectF(0, 0, width, height), 1.0, smooth);
    into.end();
    return buffer;
}

} // namespace

// alive_ is not copied, so the copy makes its own. A shared token would outlive the original and
// let keepMade() write through a pointer to a cache already gone.
PictureRasterCache::PictureRasterCache(const PictureRasterCache& other)
    : source_(other.source_), transform_(other.transform_), smooth_(other.smooth_), pixels_(other.pixels_) {}

// alive_ stays as it is: this object keeps its address, so jobs gathered for it may still deliver,
// replacing the assigned pixels together with their key.
PictureRasterCache& PictureRasterCache::operator=(const PictureRasterCache& other) {
    source_ = other.source_;
    transform_ = other.transform_;
    smooth_ = other.smooth_;
    pixels_ = other.pixels_;
    return *this;
}

std::optional<PictureRasterCache::Placement> PictureRasterCache::placementOn(const QPainter& painter,
                                                                           const QRectF& target,
                                                                           bool standingInForWindow) {
    const QPaintDevice* device = painter.device();
    // draw() resets only the world transform before laying the pixels down, so a painter with a
    // window-to-viewport mapping on top of it is turned away here.
    const bool onWindow = device &&
                          (standingInForWindow || device->devType() == QInternal::Widget) &&
                          device->devicePixelRatioF() == 1.0 &&
                          painter.opacity() >= 1.0 &&
                          painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                          painter.combinedTransform() == painter.worldTransform();
    const QTransform toDevice = QTransform::fromTranslate(target.x(), target.y()) * painter.worldTransform();
    if (!onWindow || toDevice.type() > QTransform::TxScale)
        return std::nullopt;
    // At zoom 2, a target at x 10.25 and 20 wide spans 20.5 to 60.5: the covered pixels run from
    // 20 to 61, 41 of them, and the shifted transform keeps an offset of 0.5.
    const QRect covered = toDevice.mapRect(QRectF(0, 0, target.width(), target.height())).toAlignedRect();
    if (covered.isEmpty() || qint64(covered.width()) * covered.height() > kMaxCachedPixels)
        return std::nullopt;
    // Whole pixels of shift keep every edge's coverage what it is on the window.
    return Placement{covered, toDevice * QTransform::fromTranslate(-covered.x(), -covered.y())};
}

// Scrolling by whole pixels leaves `shifted` equal and the pixels in use; the size is compared too
// because the transform says nothing of the target's extent.
bool PictureRasterCache::holds(const Picture& picture, const Placement& at, bool smooth) const {
    return !pixels_.isNull() && source_.sharesDataWith(picture) && source_.size() == picture.size() &&
           smooth_ == smooth && transform_ == at.shifted && pixels_.size() == at.covered.size();
}

void PictureRasterCache::keep(const Picture& picture, const QTransform& shifted, bool smooth, QImage pixels) {
    source_ = picture;
    transform_ = shifted;
    smooth_ = smooth;
    pixels_ = std::move(pixels);
}

void PictureRasterCache::draw(QPainter& painter, const Picture& picture, const QRectF& target, bool smooth) {
    if (!picture.isValid() || target.isEmpty())
        return;
    const std::optional<Placement> at = placementOn(painter, target);
    if (!at) {
        picture.draw(painter, target, 1.0, smooth);
        return;
    }
    if (!holds(picture, *at, smooth)) {
        const QPaintDevice* device = painter.device();
        QImage buffer = drawnBuffer(picture, at->covered.size(), at->shifted, target.width(), target.height(), smooth,
                                    painter.renderHints(), qRound(device->logicalDpiX() / 0.0254),
                                    qRound(device->logicalDpiY() / 0.0254));
        if (buffer.isNull()) {
            picture.draw(painter, target, 1.0, smooth);
            return;
        }
        keep(picture, at->shifted, smooth, std::move(buffer));
    }
    painter.save();
    // `covered` is already in device pixels; the caller's zoom would scale and move the image a
    // second time.
    painter.setWorldTransform(QTransform());
    painter.drawImage(at->covered.topLeft(), pixels_);
    painter.restore();
}

void PictureRasterCache::gather(const QPainter& painter, const Picture& picture, const QRectF& target, bool smooth,
                                RasterCacheGathering& gathering) {
    if (!picture.isValid() || target.isEmpty())
        return;
    const std::optional<Placement> at = placementOn(painter, target, gathering.standingInForWindow_);
    if (!at || holds(picture, *at, smooth))
        return;
    const QPaintDevice* device = painter.device();
    RasterCacheGathering::Job job;
    job.cache = this;
    // The raw pointer may dangle by the time the drawing is done; this token tells keepMade()
    // whether it may be followed.
    job.cacheAlive = alive_;
    job.picture = picture;
    job.size = at->covered.size();
    job.shifted = at->shifted;
    job.width = target.width();
    job.height = target.height();
    job.smooth = smooth;
    job.hints = painter.renderHints();
    job.dotsPerMeterX = gathering.standingInForWindow_ ? gathering.windowDotsPerMeterX_
                                                      : qRound(device->logicalDpiX() / 0.0254);
    job.dotsPerMeterY = gathering.standingInForWindow_ ? gathering.windowDotsPerMeterY_
                                                      : qRound(device->logicalDpiY() / 0.0254);
    gathering.jobs_.push_back(std::move(job));
}

// Null pixels alone make holds() fail, so transform_ and smooth_ may stay; dropping source_ lets
// go of the picture.
void PictureRasterCache::clear() {
    source_ = Picture();
    pixels_ = QImage();
}

RasterCacheGathering::RasterCacheGathering(const QPaintDevice& window)
    : standingInForWindow_(true), windowDotsPerMeterX_(qRound(window.logicalDpiX() / 0.0254)),
      windowDotsPerMeterY_(qRound(window.logicalDpiY() / 0.0254)) {}

// drawing_ is declared last and so destroyed first, while the jobs its workers write into still
// exist.
RasterCacheGathering::~RasterCacheGathering() = default; // the drawing's own destructor does it

void RasterCacheGathering::makeAll() {
    startAll();
    keepMade();
}

// Does nothing while a drawing is under way. Nothing may be gathered into this object until
// keepMade(), since a push_back could move the jobs the workers are using.
void RasterCacheGathering::startAll() {
    if (drawing_ || jobs_.empty())
        return;
    // Each buffer is drawn from values copied on this thread; no cache is touched until all are.
    drawing_ = std::make_unique<WorkOnEveryCore>(int(jobs_.size()), [this](int i) {
        Job& job = jobs_[size_t(i)];
        try {
            job.pixels = drawnBuffer(job.picture, job.size, job.shifted, job.width, job.height, job.smooth, job.hints,
                                     job.dotsPerMeterX, job.dotsPerMeterY);
        } catch (...) {
            // Out of memory, say: the paint draws this one itself.
            job.pixels = QImage();
        }
    });
}

void RasterCacheGathering::keepMade() {
    if (!drawing_)
        return;
    drawing_->wait();
    drawing_.reset();
    // Job order decides when one cache was gathered twice: the later image stays.
    for (Job& job : jobs_)
        if (!job.pixels.isNull() && !job.cacheAlive.expired())
            job.cache->keep(job.picture, job.shifted, job.smooth, std::move(job.pixels));
    jobs_.clear();
}

} // namespace tw
