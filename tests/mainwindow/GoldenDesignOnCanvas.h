#pragma once
// The golden design's objects and label put on a main window's canvas, as a user would have
// drawn them, for the tests and scenarios that save, export or open it through the window.
#include "DesignFileTestSupport.h"

#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"

namespace designfile_test {

inline void placeGoldenGraphicsAndLabel(SKTWindowController& c) {
    for (auto& g : goldenGraphics())
        c.graphicView()->appendGraphic(std::shared_ptr<SKTGraphic>(std::move(g)));
    c.Front_card_Prop = goldenCard();
    // The outline the label page panel would have set for the label's shape.
    const QString shape = c.Front_card_Prop.Card_Shape();
    Card_Shape = shape == QLatin1String("R") ? 0 : shape == QLatin1String("RR") ? 1 : 2;
    const tw::Size size = c.Front_card_Prop.Card_Size();
    Set_Document_Size(size.width, size.height);
    SetDocumentCanvasSize(*c.graphicView(), size.width, size.height);
}

} // namespace designfile_test
