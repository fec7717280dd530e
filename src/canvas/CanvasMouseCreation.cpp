// A press with a drawing tool set creates the tool's object, sized by the drag.
#include "canvas/CanvasWindowServices.h"
#include "canvas/DrawingTools.h"
#include "canvas/SKTGraphicView.h"

bool SKTGraphicView::createGraphicWithMouse(const CanvasMouseEvent& event) {
    const DrawingTools* tools = window_.drawingTools();
    const std::optional<GraphicKind> graphicClass = tools ? tools->currentGraphicClass() : std::nullopt;
    if (!graphicClass)
        return false;
    createGraphicOfClass(graphicClass, &event, false, tw::Rect(), QStringLiteral("F"), QString(), QString());
    return true;
}
