#pragma once
// One straight segment between two corners of its bounds; which corners is kept in
// two flags, so that moving, resizing and undo all work on the bounds. Always stroked,
// never filled.
#include "model/SKTGraphic.h"

// Observable and undoable keys of a line's two ends.
inline const QString SKTLineBeginPointKey = QStringLiteral("beginPoint");
inline const QString SKTLineEndPointKey = QStringLiteral("endPoint");

// Handle codes of a line.
enum SKTLineHandle : int {
    SKTLineBeginHandle = 1,
    SKTLineEndHandle = 2,
};

class SKTLine : public SKTGraphic {
  public:
    SKTLine() : SKTGraphic(GraphicKind::Line) {}
    explicit SKTLine(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Line, zero) {}

    // Whether the end point lies right of and below the begin point.
    bool _pointsRight = false;
    bool _pointsDown = false;

    tw::Point beginPoint() const;
    tw::Point endPoint() const;
    // Each rebuilds the bounds from the new point and the other one (the flags follow),
    // so dragging one end past the other keeps both where they were put.
    void setBeginPoint(tw::Point point);
    void setEndPoint(tw::Point point);
    // The rectangle spanning the two points; writes the flags that are asked for.
    static tw::Rect boundsWithBeginPoint(tw::Point begin, tw::Point end, bool* pointsRight = nullptr,
                                         bool* pointsDown = nullptr);

    bool isDrawingFill() const override { return false; }
    bool isDrawingStroke() const override { return true; }
    bool canSetDrawingFill() const override { return false; }
    bool canSetDrawingStroke() const override { return false; }
    bool canMakeNaturalSize() const override { return false; }
    // While a line is created by dragging, its end point follows the pointer.
    int creationSizingHandle() const override { return SKTLineEndHandle; }
    // The colour panel's colour is the line's colour.
    void setColor(const tw::Color& color) override;

    // The base copy and the two end flags.
    std::unique_ptr<SKTGraphic> copyWithZone() const override;
    // The base dictionary with "beginPoint" and "endPoint" (point strings) in place of "bounds".
    tw::PlistDict properties() override;
    // The ends from "beginPoint" and "endPoint"; a missing or non-string entry gives (0, 0).
    void initWithProperties(const tw::PlistDict& properties) override;

    // Begin point to end point; the stroke settings are applied when it is drawn.
    std::optional<QPainterPath> bezierPathForDrawing() const override;
    void drawContentsInView(tw::DrawingContext& context, bool isBeingCreateOrEdited) override;

    // Two handles, at the begin and the end point.
    std::vector<tw::Point> handlePositionsForDrawing() const override;
    int handleUnderPoint(tw::Point point) const override;
    // Handle 1 moves the begin point, handle 2 the end point; the code comes back unchanged.
    int resizeByMovingHandle(int handle, tw::Point point) override;
    // Anywhere in the bounding box, or near the segment (so that a level or upright line,
    // whose box has no area, can be hit as well).
    bool isContentsUnderPoint(tw::Point point) const override;

    QVariant valueForKey(const QString& key) const override;
    bool setValueForKey(const QString& key, const QVariant& value) override;
    // The two ends are announced through "bounds", which they depend on.
    bool automaticallyNotifiesObserversForKey(const QString& key) const override;
    QStringList keyPathsForValuesAffectingValueForKey(const QString& key) const override;
    static QStringList keyPathsForValuesAffectingBeginPoint() { return {SKTGraphicBoundsKey}; }
    static QStringList keyPathsForValuesAffectingEndPoint() { return {SKTGraphicBoundsKey}; }
    // The ends in place of the bounds.
    QSet<QString> keysForValuesToObserveForUndo() const override;
    std::optional<QString> presentablePropertyNameForKey(const QString& key) const override;

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit SKTLine(GraphicKind kind) : SKTGraphic(kind) {}
    SKTLine(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}

  private:
    void setBoundsAndDirection(const tw::Rect& bounds, bool pointsRight, bool pointsDown);
    // Set while the point setters announce "bounds" around setBounds themselves.
    bool _announcingBoundsItself = false;
};
