/*
 * Puts a text, a line and a shape on a small label and shows the properties of the one that `kind`
 * calls for. The graphic is selected first and its properties are shown after that; two of the
 * kinds then move on to another tab.
 */
#include "PanelScenarios.h"

#include "canvas/SKTGraphicView.h"
#include "mainwindow/SKTWindowController.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"

#include <QTabWidget>

void objectPanelScenario(SKTWindowController& c, const char* kind) {
    const QString which = QLatin1String(kind);
    c.Designing_Mode_Select();
    SKTGraphicView* view = c.graphicView();
    auto shape = std::make_shared<Shape_Control>();
    shape->Set_Shape_Type(QStringLiteral("RR"));
    shape->setBounds({{30, 30}, {120, 70}});
    shape->setDrawingStroke(true);
    shape->setStrokeWidth(3);
    shape->setStrokeColor(tw::Color::rgb(0.1, 0.3, 0.7));
    shape->setDrawingFill(true);
    shape->setFillColor(tw::Color::rgb(0.8, 0.9, 1.0));
    shape->cor_rad_val = 12;
    shape->alpha_val = 1;
    auto line = std::make_shared<SKTLine>();
    line->setBounds({{30, 130}, {200, 0}});
    line->setStrokeWidth(2);
    line->alpha_val_stroke = 1;
    auto text = std::make_shared<SKTText>();
    text->setBounds({{170, 40}, {90, 24}});
    text->Set_text_value(QStringLiteral("Price 9.99"));
    view->insertGraphics({text, line, shape}, {0, 1, 2});
    // Indexes follow the order of the insertion above. "text" and "text-style" both give 0 and
    // "line" gives 1, while "shape", "locked" and "layout" fall through to the shape at 2.
    const int index = which == QLatin1String("line") ? 1 : which.startsWith(QLatin1String("text")) ? 0 : 2;
    // Set before the properties are shown, so that they show the shape as locked.
    if (which == QLatin1String("locked"))
        shape->ctrl_is_locked = true;
    c.Show_RHS_Properties(nullptr);
    view->changeSelectionIndexes({index});
    c.Show_RHS_Properties(view->graphics()[size_t(index)].get());
    QTabWidget* tabs = c.design.sett_tab;
    if (which == QLatin1String("text-style"))
        tabs->setCurrentIndex(1);
    // The layout tab is taken as the last one, wherever that falls: with four tabs the index is 3.
    if (which == QLatin1String("layout"))
        tabs->setCurrentIndex(tabs->count() - 1);
}
