// The controller's document: the one window controller, the canvas size observation and
// what the label objects ask of the main window.
#include "mainwindow/SKTWindowController.h"

#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "model/ControlNewPoint.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTDocument.h"
#include "platform/Alerts.h"

#include <QMainWindow>

namespace {
// Tells the controller's own canvas-size observation from any other.
const char kCanvasSizeContext[] = "com.rovuzideradi.SKTWindowController.canvasSize";
} // namespace

void SKTWindowController::setDocument(SKTDocument* document) {
    try {
        // The canvas lets go of the old document (its zoom, grid, selection and graphics) first.
        if (document != document_)
            unbindCanvas();
        if (observedDocument_)
            observedDocument_->removeObserver(this, SKTDocumentCanvasSizeKey, kCanvasSizeContext);
        observedDocument_ = nullptr;
        document_ = document;
        if (document_) {
            document_->addObserver(this, SKTDocumentCanvasSizeKey, kCanvasSizeContext);
            observedDocument_ = document_;
            if (stepsRun_ >= 27)
                bindCanvas();
        }
    } catch (const std::exception& e) {
        tw::runAlert({QString::fromUtf8(e.what()), {}, {QStringLiteral("OK")}, tw::AlertStyle::Warning});
    }
}

void SKTWindowController::observeValueForKey(const QString& key, tw::Observable&, const tw::KeyValueChange& change,
                                             const void* context) {
    if (context != kCanvasSizeContext || key != SKTDocumentCanvasSizeKey)
        return;
    const auto size = tw::exactValue<tw::Size>(change.newValue);
    if (size && graphicView_)
        SetDocumentCanvasSize(*graphicView_, size->width, size->height);
    Refresh_Canvas();
}

void SKTWindowController::Refresh_Canvas() {
    // A request from inside the canvas's own paint would only schedule the next paint.
    if (Card_Value_In_Process.load() || (graphicView_ && graphicView_->isPainting()))
        return;
    if (graphicView_)
        graphicView_->refreshCanvas();
    if (zoomingScrollView_)
        zoomingScrollView_->viewport()->update();
}

tw::Point SKTWindowController::Control_New_Point(const QString& cardSide) {
    return MainWindowServices::Control_New_Point(cardSide);
}

int SKTWindowController::frontSideGraphicCount() const {
    return document_ ? static_cast<int>(document_->graphics().size()) : 0;
}

std::unique_ptr<DocumentWindowController> MainWindowControllerFactory::makeWindowController(SKTDocument& document) {
    auto controller = std::make_unique<SKTWindowController>(edition_);
    controller->setDocument(&document);
    controller->loadWindow();
    made_ = controller.get();
    return controller;
}
