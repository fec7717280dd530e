// Replacing the value of a data-bound text or picture object found by its identifier.
#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "model/SKTImage.h"
#include "platform/Log.h"

#include <QFileInfo>

void SKTGraphicView::ReplaceGraphicText(std::optional<GraphicKind> graphicClass, const CanvasMouseEvent* event,
                                        bool use_rect, const tw::Rect& bound_rect, const QString& card_side,
                                        const QString& value, const QString& identifier) {
    (void)event;
    SKTGraphic* graphic = Selcect_Ctrl_With_ID(identifier);
    if (!graphic) {
        createGraphicOfClass(graphicClass, nullptr, use_rect, bound_rect, card_side, value, identifier);
        return;
    }
    _creatingGraphic = graphic;
    graphic->Set_Ctrl_Is_Visible(true);
    // What the value means follows the class asked for, not the object found. A locked
    // object is changed all the same.
    if (graphicClass == GraphicKind::Text) {
        if (!value.isEmpty()) {
            graphic->Set_text_value(value);
            graphic->setDrawingStroke(false);
            graphic->setDrawingFill(false);
            graphic->Set_Ctrl_Is_Visible(true);
        }
    } else if (graphicClass == GraphicKind::Image) {
        if (!value.isEmpty() && QFileInfo(value).isFile()) {
            graphic->Set_Ctrl_Is_Visible(true);
            // Only a picture object can load a picture file; a text found under the
            // identifier is only shown.
            if (graphic->kind() == GraphicKind::Image)
                static_cast<SKTImage*>(graphic)->setFilePath(value);
        } else {
            tw::logLine(value);
            graphic->Set_Ctrl_Is_Visible(false);
        }
    }
    setNeedsDisplayInRect(graphic->drawingBounds());
    startEditingGraphic(graphic);
    _Selected_Graphic = graphic;
    _creatingGraphic = nullptr;
    window_.Insert_In_Undo_Redo();
}
