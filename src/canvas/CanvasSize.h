#pragma once
// The label's size on the canvas, as the main window sets it: the canvas view's frame is
// the label in points, and with it the bounds of every rendered label image.
#include "platform/Geometry.h"
#include "platform/Observable.h"

class SKTDocument;
class SKTGraphicView;

// Sets the frame to 0 x 0 and redraws, then to w x h points and redraws.
void SetDocumentCanvasSize(SKTGraphicView& view, double width, double height);
// Asks the document for its canvas size with the flag NO: the document keeps no size, so
// nothing changes.
void Set_Document_Size(double width, double height);

// Applies the document's "canvasSize" to the canvas whenever it changes; a null value is
// ignored.
class CanvasSizeObserver : private tw::KeyValueObserver {
  public:
    CanvasSizeObserver(SKTDocument& document, SKTGraphicView& view);
    ~CanvasSizeObserver() override;

  private:
    void observeValueForKey(const QString& key, tw::Observable& object, const tw::KeyValueChange& change,
                            const void* context) override;

    SKTDocument& document_;
    SKTGraphicView& view_;
};
