#pragma once
// One straight segment between two corners of its bounds; which corners is kept in
// two flags, so that moving, resizing and undo all work on the bounds. Always stroked,
// never filled.
#include "model/SKTGraphic.h"

class SKTLine : public SKTGraphic {
  public:
    SKTLine() : SKTGraphic(GraphicKind::Line) {}
    explicit SKTLine(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Line, zero) {}

    // Whether the end point lies right of and below the begin point.
    bool _pointsRight = false;
    bool _pointsDown = false;

    tw::Point beginPoint() const;
    tw::Point endPoint() const;

    bool isDrawingFill() const override { return false; }
    bool isDrawingStroke() const override { return true; }
    bool canSetDrawingFill() const override { return false; }
    bool canSetDrawingStroke() const override { return false; }
    bool canMakeNaturalSize() const override { return false; }
    // While a line is created by dragging, its end point follows the pointer.
    int creationSizingHandle() const override { return 2; }
    std::optional<QPainterPath> bezierPathForDrawing() const override;

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit SKTLine(GraphicKind kind) : SKTGraphic(kind) {}
    SKTLine(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}
};
