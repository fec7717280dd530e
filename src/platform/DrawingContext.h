#pragma once
// The one place label objects and barcode pictures draw through. It wraps a QPainter
// on a QImage, QPicture, QPdfWriter (or, for the canvas, a widget) in one of two
// coordinate spaces:
//   - flipped: the label's space, origin at the top-left, y growing downwards;
//   - unflipped: the barcode view's space, origin at the bottom-left of a view of a
//     given height, y growing upwards.
// Units are those the painter's world transform gives at construction (points, when the
// caller has scaled the painter for the device's resolution; window and viewport are left
// at their defaults). Text and pictures stand
// upright in both spaces: draw them through uprightTransform() or drawPicture().
// Shadow offsets follow the page, not the space: +x right, +y up, in points.
// Uses only QPainter operations that are safe off the GUI thread on off-screen devices.
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Path.h"
#include "platform/Picture.h"
#include "platform/StrokeStyle.h"

#include <QTransform>
#include <functional>
#include <vector>

class QPainter;

namespace tw {

class PictureRasterCache;
class RasterCacheGathering;


struct Shadow {
    Color color = Color::rgb(0, 0, 1); // its alpha is the shadow's opacity (above 1 draws opaque)
    Point offset{5, 5};                // points; +y moves the shadow up the page in both spaces
    double blurRadius = 0;             // points; 0 gives a hard-edged shadow
};

enum class Compositing {
    SourceOver, // the picture over what is there
    Copy,       // the picture replaces what is there, transparency included (raster devices)
};

struct PictureDrawing {
    double opacity = 1.0;    // 0 to 1; above 1 draws opaque
    bool interpolate = true; // off: every source pixel a sharp block (barcode modules)
    Compositing compositing = Compositing::SourceOver;
    // Where the drawer keeps the picture's pixels on a window between repaints (none: drawn
    // afresh). Used only for an opaque drawing over what is there.
    PictureRasterCache* cache = nullptr;
};

class DrawingContext {
  public:
    // The label's space on `painter` as it stands.
    static DrawingContext flipped(QPainter& painter);
    // The barcode view's space for a view `viewHeight` units high on `painter`.
    static DrawingContext unflipped(QPainter& painter, double viewHeight);

    // Leaves the painter as it found it.
    ~DrawingContext();
    DrawingContext(DrawingContext&& other) noexcept;
    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;
    DrawingContext& operator=(DrawingContext&&) = delete;

    bool isFlipped() const { return flipped_; }
    // For drawing text: set uprightTransform() on it (combined) inside save()/restore().
    QPainter& painter() { return *painter_; }

    // Graphics state: transform, opacity and the painter's settings.
    void save();
    void restore();
    // Saves on construction and restores on destruction.
    class SavedState {
      public:
        explicit SavedState(DrawingContext& context) : context_(context) { context_.save(); }
        ~SavedState() { context_.restore(); }
        SavedState(const SavedState&) = delete;
        SavedState& operator=(const SavedState&) = delete;

      private:
        DrawingContext& context_;
    };

    void translate(double dx, double dy);
    void scale(double sx, double sy);
    // Positive angles turn from the x axis towards the y axis (clockwise on a flipped label).
    void rotate(double degrees);
    // Applies `transform` before the current one (in the current units).
    void concat(const QTransform& transform);
    // Current units to device pixels.
    QTransform deviceTransform() const;

    // Narrows the clip to the inside of `path` (non-zero winding); it stays in force until a
    // restore() of a state saved before it, or until the context ends.
    void clip(const Path& path);

    // Non-zero winding fill with a colour; its alpha is the opacity (above 1 draws opaque).
    void fill(const Path& path, const Color& color);
    void fillRect(const Rect& rect, const Color& color);
    // Many rectangles filled as one shape (non-zero winding): one fill where a barcode's bars
    // would otherwise make one each on a vector device.
    void fillRects(const std::vector<Rect>& rects, const Color& color);
    // A linear gradient from `start` to `end` over the path's bounding box, running at
    // `angleDegrees` from the x axis towards the y axis of the current space; the first and
    // last colours reach the box's extreme corners along that direction.
    void fillLinearGradient(const Path& path, const Color& start, const Color& end, double angleDegrees);
    // Tiles `tile` at its size in points, upright, from the origin of the current units; the
    // tile's own transparency lets what lies beneath show through.
    void fillPattern(const Path& path, const Picture& tile);
    // Mitred joins; dashes in points from phase 0. A width of 0 or less strokes the thinnest
    // line the device shows.
    void stroke(const Path& path, const Color& color, const StrokeStyle& style);
    // A frame `width` wide lying inside `rect`.
    void frameRect(const Rect& rect, const Color& color, double width = 1.0);

    // The picture stretched into `target`, upright.
    void drawPicture(const Picture& picture, const Rect& target, const PictureDrawing& how = {});
    // Draws nothing: what drawPicture would draw afresh into `how.cache` goes to `gathering`.
    void gatherPicture(const Picture& picture, const Rect& target, const PictureDrawing& how,
                       RasterCacheGathering& gathering);

    // Maps a local frame whose origin is the visual top-left corner of `rect`, with y growing
    // downwards over rect's height, into the current units: what is drawn in it stands
    // upright in both spaces. Combine it with the painter's transform to draw text.
    QTransform uprightTransform(const Rect& rect) const;

    // The rectangle with its edges moved to whole device pixels (for crisp small squares);
    // unchanged when the current transform rotates or shears.
    Rect centerScanRect(const Rect& rect) const;

    // Draws what `draw` draws, with a shadow cast beneath it. The shadow is rendered for the
    // area of `contentBounds` (current units); the content itself is never clipped by it.
    void drawWithShadow(const Shadow& shadow, const Rect& contentBounds,
                        const std::function<void(DrawingContext&)>& draw);

  private:
    DrawingContext(QPainter& painter, bool flipped, const QTransform& page);
    void drawShadowOf(const Shadow& shadow, const Rect& contentBounds,
                      const std::function<void(DrawingContext&)>& draw);

    QPainter* painter_;
    bool flipped_;
    // Page space (y down, before any flip) to device pixels at construction: the frame of
    // shadow offsets and blur radii.
    QTransform page_;
    int depth_ = 0;
};

} // namespace tw
