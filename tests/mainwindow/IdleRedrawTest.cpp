// A shown window whose label holds objects paints once and then rests: no drawing of an object
// may ask for the next drawing, or the program spins a core while nothing happens.
#include "MainWindowFixture.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop for a bounded number of rounds; no waiting on a clock.
void spin(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

TEST(IdleRedraw, ASettledLabelIsNotPaintedAgainWithoutAChange) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Designing_Mode_Select();
    c.window()->resize(1100, 800);
    c.window()->show();
    // A text, a shape, a line and a barcode, each made by its tool as the user makes them.
    c.design.Text_Tool_btn->click();
    c.design.Rect_Tool_btn->click();
    c.design.Line_Tool_btn->click();
    c.design.Barcode_Tool_btn->click();
    ASSERT_EQ(w->document->graphics().size(), 4u);

    PaintCounter counter;
    c.graphicView()->installEventFilter(&counter);
    c._zoomingScrollView()->viewport()->installEventFilter(&counter);
    c.graphicView()->update();
    spin(20);
    ASSERT_TRUE(c.graphicView()->isVisible());
    ASSERT_GT(counter.paints, 0) << "the canvas was never painted";

    // Settled: more rounds of the event loop paint nothing.
    counter.paints = 0;
    spin(50);
    EXPECT_EQ(counter.paints, 0);

    // A change is still shown: the text's new value repaints the canvas.
    auto* text = dynamic_cast<SKTText*>(w->document->graphics().back().get());
    ASSERT_NE(text, nullptr);
    text->Set_text_value(QStringLiteral("Changed"));
    spin(5);
    EXPECT_GT(counter.paints, 0);
    counter.paints = 0;
    spin(50);
    EXPECT_EQ(counter.paints, 0);
    c.window()->hide();
}

} // namespace
