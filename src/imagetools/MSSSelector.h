#pragma once
// The crop selection rectangle and its four round corner handles. Geometry is in the canvas's
// own points, origin at its lower-left corner and y upwards; while a selector is created or
// resized its width or height may be negative (the rectangle then extends left of or below its
// origin). Every inside and outside test works on the standardized rectangle. The same class
// is the rubber band ("picker") that selects selectors. GUI thread only.
#include "imagetools/MSSStyles.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class MSSCanvasDelegate;
class MSSSelector;
class QPainter;

// The cursor names of the cursor areas.
inline const QString kCursorTopBottom = QStringLiteral("TopBottom");
inline const QString kCursorBottomTop = QStringLiteral("BottomTop");
inline const QString kCursorOpenHand = QStringLiteral("OpenHand");
inline const QString kCursorCrosshair = QStringLiteral("Crosshair");

// What a selector needs of the canvas it lies on.
class MSSSelectorCanvas {
  public:
    virtual ~MSSSelectorCanvas() = default;
    // Only the width and height are used.
    virtual tw::Size canvasSize() const = 0;
    virtual bool allowIntersections() const = 0;
    virtual MSSCanvasDelegate* delegate() const = 0;
    // A cursor area of `owner` replacing its previous one; the cursor shown while the pointer
    // is inside it.
    virtual void addTrackingArea(const void* owner, const tw::Rect& area, const QString& cursor) = 0;
    virtual void removeTrackingArea(const void* owner) = 0;
};

// The canvas's delegate, as the selectors and the canvas see it.
class MSSCanvasDelegate {
  public:
    virtual ~MSSCanvasDelegate() = default;
    virtual tw::Rect defaultRectForFrame(const tw::Rect& frame) const = 0;
    virtual const std::vector<std::shared_ptr<MSSSelector>>& selectors() const = 0;
    virtual MSSSelector* currentSelector() const = 0;
    // Shared styles; null gives each selector and handle its own defaults.
    virtual std::shared_ptr<MSSSelectorStyle> selectorStyle() const = 0;
    virtual std::shared_ptr<MSSHandleStyle> handleStyle() const = 0;
};

// The standardized form: a negative width or height turned round.
tw::Rect MSSStandardizedRect(const tw::Rect& r);
// Closed intersection of standardized rectangles: a point (a zero-size rectangle) on the
// border of a frame counts as inside.
bool MSSRectsIntersect(const tw::Rect& a, const tw::Rect& b);

class MSSHandle {
  public:
    static std::unique_ptr<MSSHandle> handleWithType(long type, MSSSelector* selector);
    MSSHandle(long type, MSSSelector* selector) { initWithType(type, selector); }
    ~MSSHandle() = default;

    void initWithType(long type, MSSSelector* selector);
    void setStyle();
    // The handle's square on its corner of the selector's frame as stored (not standardized).
    void makeHandleFrameWithSelectorFrame();
    void drawPath(QPainter& painter);
    void updateTrackingArea();
    // The oval inscribed in the frame; stroked 2.0 wide.
    tw::Rect bezierPath() const { return frame_; }
    static constexpr double kLineWidth = 2.0;
    // Handles cast no shadow.
    bool shadow() const { return false; }

    long type() const { return type_; }
    MSSSelector* selector() const { return selector_; }
    tw::Rect frame() const { return frame_; }
    tw::Rect bounds() const { return bounds_; }
    const MSSHandleStyle& handleStyle() const { return *handleStyle_; }
    void setHandleStyle(std::shared_ptr<MSSHandleStyle> style) { handleStyle_ = std::move(style); }
    // The cursor shown over the square.
    QString cursorName() const;

  private:
    std::shared_ptr<MSSHandleStyle> handleStyle_;
    MSSSelector* selector_ = nullptr;
    long type_ = 0;
    tw::Rect frame_;
    tw::Rect bounds_;
};

class MSSSelector {
  public:
    // The side positions and sizes a frame takes when it crosses that side of the canvas.
    struct Bound {
        double position = 0;
        double size = 0;
        friend bool operator==(const Bound&, const Bound&) = default;
    };
    struct Boundaries {
        Bound top, bottom, left, right;
        friend bool operator==(const Boundaries&, const Boundaries&) = default;
    };
    enum Action : long { NoAction = 0, Resize = 1, Move = 2, Create = 3 };

    static std::shared_ptr<MSSSelector> selectorWithFrame(const tw::Rect& frame, MSSSelectorCanvas* canvas,
                                                          bool asPicker);
    MSSSelector(const tw::Rect& frame, MSSSelectorCanvas* canvas, bool asPicker);
    MSSSelector(const MSSSelector&) = delete;
    MSSSelector& operator=(const MSSSelector&) = delete;

    void setStyle();
    void Set_Selector_frame(const tw::Rect& frame) { frame_ = frame; }
    void Set_selector_show_or_not(bool show) { draw_selector_or_not_ = show; }
    void setSelected();
    void setUnselected();

    bool intersectsFrame(const tw::Rect& r);
    bool touchedHandle(const tw::Rect& r);
    void prepareAction(long action);
    void makeOriginAtHandle();
    void prepareBoundaries();
    void resizeToPoint(const tw::Point& p);
    void moveSelectorToPoint(const tw::Point& p);
    bool touchedBoundaries();
    // 2 past the right side, 1 past the left, else 0.
    int verticalInBounds(const tw::Rect& frame) const;
    // 3 past the top, 4 past the bottom, else 0.
    int horizontalInBounds(const tw::Rect& frame) const;
    Boundaries canvasBoundaries() const;
    bool isBigEnough() const;
    bool intersectsOthers(const std::vector<MSSSelector*>& others);
    bool canDropOnCanvas();
    void restoreOrigin();
    void selectorHasChanged() { updateTrackingArea(); }
    void updateTrackingArea();
    void removeTrackingAreas();

    void drawPath(QPainter& painter);
    void drawHandles(QPainter& painter);
    // The frame's outline, with the line width and dashing of the state (dash 5.0, phase 0).
    struct Outline {
        tw::Rect rect;
        double lineWidth = 1.0;
        bool dashed = false;
        double dash = 5.0;
        double phase = 0.0;
    };
    Outline selectorBezierPath() const;
    Outline pickerBezierPath() const;

    bool draw_selector_or_not() const { return draw_selector_or_not_; }
    tw::Color strokeColor() const { return strokeColor_; }
    void setStrokeColor(const tw::Color& colour) { strokeColor_ = colour; }
    tw::Color fillColor() const { return fillColor_; }
    void setFillColor(const tw::Color& colour) { fillColor_ = colour; }
    const MSSSelectorStyle& selectorStyle() const { return *selectorStyle_; }
    void setSelectorStyle(std::shared_ptr<MSSSelectorStyle> style) { selectorStyle_ = std::move(style); }
    Boundaries boundaries() const { return boundaries_; }
    void setBoundaries(const Boundaries& boundaries) { boundaries_ = boundaries; }
    MSSSelectorCanvas* canvas() const { return canvas_; }
    tw::Rect frame() const { return frame_; }
    bool isSelected() const { return isSelected_; }
    bool isPicker() const { return isPicker_; }
    long action() const { return action_; }
    const std::array<std::unique_ptr<MSSHandle>, 4>& handles() const { return handles_; }
    MSSHandle* currentHandle() const { return currentHandle_; }
    // Forgets the drag prepared last: no handle, no action.
    void clearAction();

  private:
    tw::Rect standardized(const tw::Rect& r) const;

    bool draw_selector_or_not_ = true;
    tw::Color strokeColor_;
    tw::Color fillColor_;
    std::shared_ptr<MSSSelectorStyle> selectorStyle_;
    Boundaries boundaries_;
    MSSSelectorCanvas* canvas_ = nullptr;
    tw::Rect frame_;
    bool isSelected_ = false;
    bool isPicker_ = false;
    long action_ = NoAction;
    std::array<std::unique_ptr<MSSHandle>, 4> handles_;
    MSSHandle* currentHandle_ = nullptr;
};
