#pragma once
// A signature or fingerprint picture, drawn as loaded and stretched to its bounds,
// over an optional border. It never fills.
#include "model/SKTGraphic.h"

class SKTSignature : public SKTGraphic {
  public:
    SKTSignature() : SKTGraphic(GraphicKind::Signature) {}
    explicit SKTSignature(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Signature, zero) {}

    bool isDrawingFill() const override { return false; }

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit SKTSignature(GraphicKind kind) : SKTGraphic(kind) {}
    SKTSignature(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}
};
