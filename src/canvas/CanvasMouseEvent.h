#pragma once
// A mouse event as the canvas's handlers see it: where it happened in label points, the keys
// held and how many clicks it counts. The drags are small state machines fed with these
// from the view's press, move and release events (press first, release last).
#include "platform/Geometry.h"

#include <QPoint>
#include <Qt>
#include <functional>

class SKTGraphicView;

struct CanvasMouseEvent {
    tw::Point location; // label points, the view's flipped coordinates
    Qt::KeyboardModifiers modifiers;
    int clickCount = 1;
    QPoint globalPosition; // where a context menu opens

    // The canvas's selection toggle key (the Command key of the original platform).
    bool isToggling() const { return modifiers.testFlag(Qt::ControlModifier); }
};

// One drag in progress: fed every move and, last, the release, which it processes as a
// step of its own before it ends.
class CanvasMouseTracker {
  public:
    virtual ~CanvasMouseTracker() = default;
    virtual void dragged(const CanvasMouseEvent& event) = 0;
    virtual void released(const CanvasMouseEvent& event) = 0;
};

// Runs after a drag's release has been processed (the rest of the operation that started it).
using AfterRelease = std::function<void()>;
