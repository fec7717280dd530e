#pragma once
// A barcode: the picture the render engine made from the stored settings, drawn
// at its own size. Its fill switch means a clear background to the engine, so the canvas
// neither fills nor outlines it; its size always follows the picture.
#include "model/SKTGraphic.h"

class SKTBarcode : public SKTGraphic {
  public:
    SKTBarcode() : SKTGraphic(GraphicKind::Barcode) {}
    explicit SKTBarcode(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Barcode, zero) {}

    bool isDrawingFill() const override { return false; }
    bool isDrawingStroke() const override { return false; }

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit SKTBarcode(GraphicKind kind) : SKTGraphic(kind) {}
    SKTBarcode(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}
};
