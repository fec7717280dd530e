#pragma once
// A picture file, drawn through its filter settings and stretched to its bounds,
// with an optional border. The picture panel sets the border; the generic fill and outline
// commands leave pictures alone. A new one has no border.
#include "model/SKTGraphic.h"

class SKTImage : public SKTGraphic {
  public:
    SKTImage() : SKTGraphic(GraphicKind::Image) {}
    explicit SKTImage(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Image, zero) {}

    bool isDrawingFill() const override { return false; }
    bool canSetDrawingFill() const override { return false; }
    bool canSetDrawingStroke() const override { return false; }
    // Dragging a handle across the opposite edge mirrors the picture.
    void flipHorizontally() override { setFlippedHorizontally(!isFlippedHorizontally()); }
    void flipVertically() override { setFlippedVertically(!isFlippedVertically()); }

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit SKTImage(GraphicKind kind) : SKTGraphic(kind) {}
    SKTImage(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}
};
