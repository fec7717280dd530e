#pragma once
// A barcode: the picture the render engine made from the stored settings, drawn
// at its own size. Its fill switch means a clear background to the engine, so the canvas
// neither fills nor outlines it; its size always follows the picture.
#include "model/SKTGraphic.h"
#include "platform/PictureRasterCache.h"

#include <memory>

// The key of the bounds at which the barcode was laid out in the design.
inline const QString SKTBarcodeImageControlBoundsKey = QStringLiteral("bar_image_ctrl_bounds");

class SKTBarcode : public SKTGraphic {
  public:
    SKTBarcode() : SKTGraphic(GraphicKind::Barcode) {}
    explicit SKTBarcode(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Barcode, zero) {}

    // A barcode centred on `centre` with the size of its picture, which a new object does
    // not have yet: it stays of zero size at the point until its first picture is set. The
    // contents picture is accepted and not used.
    static std::unique_ptr<SKTBarcode> initWithPosition(tw::Point centre, const tw::Picture& contents);

    // Makes the drawn picture the last rendered one.
    void barcode_image_var_assign() { _contents = _barcode_image; }

    // The picture at its own size from the bounds' origin, upright, with sharp modules.
    void drawContentsInView(tw::DrawingContext& context, bool isBeingCreateOrEdited) override;
    void gatherContentsInView(tw::DrawingContext& context, const tw::Rect& dirty,
                              tw::RasterCacheGathering& gathering) override;

    // A batch record's picture. An empty one leaves the barcode without a picture and its
    // size alone; otherwise the barcode takes the picture and its size, centred on the centre
    // of the bounds it was laid out at (or of its present bounds when no layout was recorded).
    void Set_Batch_Record_Image(const tw::Picture& picture);

    bool isDrawingFill() const override { return false; }
    bool isDrawingStroke() const override { return false; }

    QVariant valueForKey(const QString& key) const override;
    bool setValueForKey(const QString& key, const QVariant& value) override;

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit SKTBarcode(GraphicKind kind) : SKTGraphic(kind) {}
    SKTBarcode(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}

  private:
    // Whether the canvas shows a picture (the last rendered one, made current), and how.
    bool shownInView();
    tw::PictureDrawing drawingInView();

    // The picture's pixels as the canvas last showed them: a repaint lays them down again
    // instead of replaying the picture. A new picture, zoom or position makes them anew.
    tw::PictureRasterCache canvasPixels_;
};
