/*
 * Keeps the canvas view's frame in step with the document's canvas size: the observer registers
 * for its own lifetime and passes each new size to SetDocumentCanvasSize.
 */
#include "canvas/CanvasSize.h"

#include "canvas/SKTGraphicView.h"
#include "model/SKTDocument.h"

namespace {
// Serves as an identity: the observer compares its address, not its text.
const char SKTWindowControllerCanvasSizeObservationContext[] = "com.rovuzideradi.SKTWindowController.canvasSize";
}

void SetDocumentCanvasSize(SKTGraphicView& view, double width, double height) {
    view.setFrameSize({0, 0});
    view.setNeedsDisplay();
    view.setFrameSize({width, height});
    view.setNeedsDisplay();
}

void Set_Document_Size(double width, double height) { (void)SKTDocument::canvasSize(false, {width, height}); }

CanvasSizeObserver::CanvasSizeObserver(SKTDocument& document, SKTGraphicView& view) : document_(document), view_(view) {
    document_.addObserver(this, SKTDocumentCanvasSizeKey, SKTWindowControllerCanvasSizeObservationContext);
}

CanvasSizeObserver::~CanvasSizeObserver() {
    // Key and context match the registration. The document is held by reference, so it must
    // outlive this observer.
    document_.removeObserver(this, SKTDocumentCanvasSizeKey, SKTWindowControllerCanvasSizeObservationContext);
}

void CanvasSizeObserver::observeValueForKey(const QString&, tw::Observable&, const tw::KeyValueChange& change,
                                            const void* context) {
    if (context != SKTWindowControllerCanvasSizeObservationContext)
        return;
    const auto size = tw::exactValue<tw::Size>(change.newValue);
    if (!size)
        return;
    SetDocumentCanvasSize(view_, size->width, size->height);
}
