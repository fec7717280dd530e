/*
 * Draws shapes, gradients, patterns, strokes and pictures through a borrowed QPainter, which must
 * outlive the context. Construction saves the painter's state and destruction restores it, along
 * with states the caller left open, so the work in between leaves no transform, clip or mode
 * behind. Calls turn the program's shapes and colours into Qt paths, brushes and pens under the
 * painter's current transform. Whether the space is flipped matters only where content has to
 * stand upright, as pictures and pattern tiles do. A shadow is laid down by drawShadowOf before
 * the content.
 */
#include "platform/DrawingContext.h"

#include "platform/MiterLimit.h"
#include "platform/PictureRasterCache.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

namespace tw {

namespace {

// Scale of a transform's linear part: the length one unit takes on the device.
double unitScale(const QTransform& t) {
    // The determinant is an area ratio, so its root is a mean length: scales of 2 and 8 give 4,
    // and a quarter turn at scale 2 still gives 2. The absolute value lets a mirrored space
    // through. A collapsed or non-finite transform gives 0, which callers must bound before
    // dividing by it.
    const double det = std::abs(t.m11() * t.m22() - t.m12() * t.m21());
    return det > 0 && std::isfinite(det) ? std::sqrt(det) : 0.0;
}

Qt::PenCapStyle qtCap(LineCap cap) {
    switch (cap) {
    case LineCap::Round:
        return Qt::RoundCap;
    case LineCap::Square:
        return Qt::SquareCap;
    case LineCap::Butt:
        break;
    }
    // Butt arrives here through its break, as would a value outside the enum.
    return Qt::FlatCap;
}

constexpr double kMaxTilePixels = 2048.0 * 2048.0;

} // namespace

DrawingContext::DrawingContext(QPainter& painter, bool flipped, const QTransform& page)
    : painter_(&painter), flipped_(flipped), page_(page) {
    // Not counted in depth_, so restore() cannot pop it; only the destructor does.
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

DrawingContext DrawingContext::flipped(QPainter& painter) {
    return DrawingContext(painter, true, painter.worldTransform());
}

DrawingContext DrawingContext::unflipped(QPainter& painter, double viewHeight) {
    DrawingContext context(painter, false, painter.worldTransform());
    // The flip comes after construction for two reasons: the constructor's save() then lets the
    // destructor undo it, and page_ keeps the transform with y still downwards. Translating before
    // scaling maps y to viewHeight - y, so in a view 100 high y = 30 lands 70 below the top.
    painter.translate(0, std::isfinite(viewHeight) ? viewHeight : 0.0);
    painter.scale(1, -1);
    return context;
}

DrawingContext::DrawingContext(DrawingContext&& other) noexcept
    : painter_(other.painter_), flipped_(other.flipped_), page_(other.page_), depth_(other.depth_) {
    // The destructor of the emptied context returns at once on a null painter; otherwise the same
    // states would be restored twice.
    other.painter_ = nullptr;
    other.depth_ = 0;
}

DrawingContext::~DrawingContext() {
    if (!painter_)
        return;
    // Unwinds the states the caller left open first, since the constructor's own state lies
    // beneath them.
    for (; depth_ > 0; --depth_)
        painter_->restore();
    painter_->restore();
}

void DrawingContext::save() {
    painter_->save();
    ++depth_;
}

void DrawingContext::restore() {
    // An unbalanced restore must not undo the context's own set-up.
    if (depth_ == 0)
        return;
    painter_->restore();
    --depth_;
}

void DrawingContext::translate(double dx, double dy) {
    painter_->translate(dx, dy);
}

void DrawingContext::scale(double sx, double sy) {
    painter_->scale(sx, sy);
}

void DrawingContext::rotate(double degrees) {
    painter_->rotate(degrees);
}

void DrawingContext::concat(const QTransform& transform) {
    // The true combines with the current transform; replacing it would lose the device scale and
    // the flip.
    painter_->setWorldTransform(transform, true);
}

QTransform DrawingContext::deviceTransform() const {
    return painter_->worldTransform();
}

void DrawingContext::clip(const Path& path) {
    // With no clip yet, Qt takes an intersecting clip as the whole new clip.
    painter_->setClipPath(path.qt(), Qt::IntersectClip);
}

void DrawingContext::fill(const Path& path, const Color& color) {
    if (path.isEmpty())
        return;
    painter_->fillPath(path.qt(), color.toQColor());
}

void DrawingContext::fillRect(const Rect& rect, const Color& color) {
    fill(Path::rect(rect), color);
}

void DrawingContext::fillRects(const std::vector<Rect>& rects, const Color& color) {
    if (rects.empty())
        return;
    QPainterPath shape;
    for (const Rect& rect : rects)
        shape.addRect(toQt(rect));
    painter_->fillPath(shape, color.toQColor());
}

void DrawingContext::fillLinearGradient(const Path& path, const Color& start, const Color& end,
                                        double angleDegrees) {
    if (path.isEmpty())
        return;
    const Rect box = path.bounds();
    const double radians = std::isfinite(angleDegrees) ? angleDegrees * M_PI / 180.0 : 0.0;
    const double dx = std::cos(radians);
    // A box 100 by 40 gives 50 at 0 degrees, 20 at 90 and about 49.5 at 45. The gradient runs this
    // far either side of the centre, so its ends meet the outermost corners. A non-finite angle
    // was taken as 0 above.
    const double dy = std::sin(radians);
    // Half the extent of the box along the direction: the corners farthest either way.
    const double half = std::abs(box.width() / 2 * dx) + std::abs(box.height() / 2 * dy);
    const QPointF centre(box.midX(), box.midY());
    QLinearGradient gradient(centre - QPointF(dx, dy) * half, centre + QPointF(dx, dy) * half);
    gradient.setColorAt(0, start.toQColor());
    gradient.setColorAt(1, end.toQColor());
    gradient.setSpread(QGradient::PadSpread);
    painter_->fillPath(path.qt(), QBrush(gradient));
}

void DrawingContext::fillPattern(const Path& path, const Picture& tile) {
    if (path.isEmpty() || !tile.isValid())
        return;
    QImage pixels = tile.image();
    if (tile.isVector()) {
        // Rendered at the device's resolution (within a sane bound) so that it stays crisp.
        const double area = tile.size().width * tile.size().height;
        // Never below one pixel per unit at first, so a zoomed-out view does not coarsen the tile.
        // Only the bound below can bring the scale under 1, for a tile of more than kMaxTilePixels
        // square units.
        double scale = std::max(1.0, unitScale(painter_->worldTransform()));
        if (area * scale * scale > kMaxTilePixels)
            scale = std::sqrt(kMaxTilePixels / area);
        pixels = tile.render(std::max(1, int(std::ceil(tile.size().width * scale))),
                             std::max(1, int(std::ceil(tile.size().height * scale))));
    }
    // Catches a failed rendering as well, before the divisions by the pixel size below.
    if (pixels.isNull())
        return;
    QBrush brush(pixels);
    // Tile pixels to units; in the unflipped space the tile is mirrored back upright.
    QTransform toUnits = QTransform::fromScale(
        tile.size().width / pixels.width(), (flipped_ ? 1.0 : -1.0) * tile.size().height / pixels.height());
    brush.setTransform(toUnits);
    painter_->fillPath(path.qt(), brush);
}

void DrawingContext::stroke(const Path& path, const Color& color, const StrokeStyle& style) {
    if (path.isEmpty())
        return;
    // Written as a negation so that a NaN width also becomes a hairline. Qt draws a pen of width 0
    // one device pixel wide whatever the transform.
    const bool hairline = !(style.width > 0);
    QPen pen(QBrush(color.toQColor()), hairline ? 0.0 : style.width, Qt::SolidLine, qtCap(style.cap),
             Qt::MiterJoin);
    pen.setMiterLimit(kQtMiterLimit);
    if (!style.dashes.empty()) {
        // Qt measures dashes in pen widths; a hairline pen measures them in device pixels.
        const double unit =
            hairline ? 1.0 / std::max(unitScale(painter_->worldTransform()), 1e-9) : style.width;
        QList<qreal> pattern;
        for (double d : style.dashes)
            pattern.append(std::max(d, 0.0) / unit);
        if (pattern.size() % 2)
            pattern.append(pattern.back());
        pen.setDashPattern(pattern);
        pen.setDashOffset(0);
    }
    painter_->strokePath(path.qt(), pen);
}

void DrawingContext::frameRect(const Rect& rect, const Color& color, double width) {
    if (rect.isEmpty() || !(width > 0))
        return;
    // Clamping to half the size keeps opposite strips from crossing. A 10 by 4 rectangle with
    // width 3 gets h = 2, so the top and bottom strips meet and the side strips have no height
    // left.
    const double w = std::min(width, rect.width() / 2);
    const double h = std::min(width, rect.height() / 2);
    // Four strips that do not overlap, so a translucent colour stays even at the corners.
    Path frame = Path::rect(Rect(rect.minX(), rect.minY(), rect.width(), h));
    frame.append(Path::rect(Rect(rect.minX(), rect.maxY() - h, rect.width(), h)));
    frame.append(Path::rect(Rect(rect.minX(), rect.minY() + h, w, rect.height() - 2 * h)));
    frame.append(Path::rect(Rect(rect.maxX() - w, rect.minY() + h, w, rect.height() - 2 * h)));
    fill(frame, color);
}

namespace {

// Whether a picture drawn so goes through its cache.
bool drawnThroughCache(const PictureDrawing& how) {
    // drawPicture and gatherPicture both ask this, so a picture is gathered only if its drawing
    // will go to the cache.
    return how.cache && how.compositing == Compositing::SourceOver && drawnOpacity(how.opacity) >= 1.0;
}

} // namespace

void DrawingContext::drawPicture(const Picture& picture, const Rect& target, const PictureDrawing& how) {
    if (!picture.isValid() || target.isEmpty())
        return;
    painter_->save();
    // From here the target's visual top-left corner is the origin and y runs downwards, which is
    // why the picture is drawn at (0, 0) in either space.
    painter_->setWorldTransform(uprightTransform(target), true);
    if (how.compositing == Compositing::Copy)
        painter_->setCompositionMode(QPainter::CompositionMode_Source);
    const QRectF at(0, 0, target.width(), target.height());
    if (drawnThroughCache(how))
        how.cache->draw(*painter_, picture, at, how.interpolate);
    else
        picture.draw(*painter_, at, drawnOpacity(how.opacity), how.interpolate);
    painter_->restore();
}

void DrawingContext::gatherPicture(const Picture& picture, const Rect& target, const PictureDrawing& how,
                                   RasterCacheGathering& gathering) {
    if (!picture.isValid() || target.isEmpty() || !drawnThroughCache(how))
        return;
    painter_->save();
    // The transform, rectangle and interpolation must stay the same as in drawPicture, or what is
    // gathered would not match what is drawn later.
    painter_->setWorldTransform(uprightTransform(target), true);
    how.cache->gather(*painter_, picture, QRectF(0, 0, target.width(), target.height()), how.interpolate, gathering);
    painter_->restore();
}

QTransform DrawingContext::uprightTransform(const Rect& rect) const {
    if (flipped_)
        return QTransform::fromTranslate(rect.minX(), rect.minY());
    // For a rectangle from y = 10 to y = 30, local y = 0 maps to 30, the visual top here, and
    // local y = 20 maps to 10.
    QTransform t = QTransform::fromTranslate(rect.minX(), rect.maxY());
    t.scale(1, -1);
    return t;
}

Rect DrawingContext::centerScanRect(const Rect& rect) const {
    const QTransform t = painter_->worldTransform();
    // QTransform's types are ordered by complexity, so this refuses rotation, shear and
    // projection, whose edges do not follow the pixel grid. The inverse is needed below.
    if (t.type() > QTransform::TxScale || !t.isInvertible())
        return rect;
    const QRectF device = t.mapRect(toQt(rect));
    const double x0 = std::round(device.left());
    const double y0 = std::round(device.top());
    const double x1 = std::round(device.right());
    const double y1 = std::round(device.bottom());
    // At 2 pixels per unit, edges at 1.3 and 2.6 fall on 2.6 and 5.2, round to 3 and 5, and come
    // back as 1.5 and 2.5.
    const QRectF back = t.inverted().mapRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    return fromQt(back);
}

void DrawingContext::drawWithShadow(const Shadow& shadow, const Rect& contentBounds,
                                    const std::function<void(DrawingContext&)>& draw) {
    // `draw` can run twice, first into the shadow's off-screen layer and then on this context, so
    // it must draw the same thing each time and use the context it is given.
    if (drawnOpacity(shadow.color.alpha) > 0 && !contentBounds.isEmpty())
        drawShadowOf(shadow, contentBounds, draw);
    draw(*this);
}

} // namespace tw
