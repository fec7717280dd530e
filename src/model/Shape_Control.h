#pragma once
// A closed figure (rectangle, ellipse, rounded rectangle, triangle, diamond, stars,
// polygon) stretched to its bounds and rotated about its centre by text_rotation.
#include "model/SKTGraphic.h"

class Shape_Control : public SKTGraphic {
  public:
    Shape_Control() : SKTGraphic(GraphicKind::Shape) {}
    explicit Shape_Control(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Shape, zero) {}

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit Shape_Control(GraphicKind kind) : SKTGraphic(kind) {}
    Shape_Control(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}
};
