#pragma once
// A block of text: one string in one font and colour, aligned in its bounds,
// on an optional box with an optional border. A new one has neither fill nor border.
#include "model/SKTGraphic.h"

class SKTText : public SKTGraphic {
  public:
    SKTText() : SKTGraphic(GraphicKind::Text) {}
    explicit SKTText(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Text, zero) {}

    // The border is set by the text panel only, never by the generic outline commands.
    bool canSetDrawingStroke() const override { return false; }

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit SKTText(GraphicKind kind) : SKTGraphic(kind) {}
    SKTText(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}
};
