/*
 * Lets graphics run in a test without the real application. Code that goes through Main_App_wnd
 * gets answers from plain fields that the test sets, while calls and key changes coming back are
 * stored in lists to be read afterwards. Main_App_wnd is one shared global, so installed windows
 * must be nested and end in reverse order, each putting back the pointer it found.
 */
#pragma once
// Stand-ins for the canvas and the main window, and an observer that records what it hears.
#include "model/CanvasServices.h"
#include "model/ControlNewPoint.h"
#include "model/Globals.h"
#include "model/MainWindowServices.h"
#include "model/SKTGraphic.h"
#include "platform/Observable.h"

#include <QStringList>
#include <vector>

class FakeCanvas : public CanvasServices {
  public:
    tw::Rect label{0, 0, 200, 100};
    tw::Rect bounds() const override { return label; }
};

class FakeMainWindow : public MainWindowServices {
  public:
    FakeCanvas canvas;
    bool hasCanvas = true;
    tw::Font textFont{QStringLiteral("Helvetica-Bold"), 17};
    tw::Color textColor = tw::Color::rgb(0.2, 0.4, 0.6);
    int frontCount = 0;
    // Each call of Set_Control_Pos_And_Size, with the bounds the graphic had at that moment.
    std::vector<tw::Rect> positionsShown;

    CanvasServices* _graphicView() const override {
        // The method is const but must return a mutable canvas, hence the cast. Clearing hasCanvas
        // lets a test try the case without one.
        return hasCanvas ? const_cast<FakeCanvas*>(&canvas) : nullptr;
    }
    void Set_Control_Pos_And_Size(SKTGraphic& graphic) override {
        positionsShown.push_back(graphic.bounds());
    }
    int frontSideGraphicCount() const override { return frontCount; }
    tw::Font All_Text_font() const override { return textFont; }
    tw::Color All_Text_clr() const override { return textColor; }
};

// Installs a fake main window for its lifetime and resets the placing sequence.
class ScopedMainWindow {
  public:
    FakeMainWindow window;
    ScopedMainWindow() : previous_(Main_App_wnd) {
        Main_App_wnd = &window;
        // Resetting on entry and again on exit keeps placements made in one test from shifting
        // controls in the next.
        resetPlacing();
    }
    ~ScopedMainWindow() {
        Main_App_wnd = previous_;
        resetPlacing();
    }
    FakeMainWindow* operator->() { return &window; }
    static void resetPlacing() { Reset_Control_Placement(); }

  private:
    MainWindowServices* previous_;
};

class ChangeRecorder : public tw::KeyValueObserver {
  public:
    struct Heard {
        QString key;
        tw::KeyValueChange change;
        const void* context;
    };
    std::vector<Heard> heard;

    void observe(tw::Observable& object, const QStringList& keys, const void* context = nullptr) {
        for (const QString& key : keys)
            object.addObserver(this, key, context);
    }
    void observeValueForKey(const QString& key, tw::Observable&, const tw::KeyValueChange& change,
                            const void* context) override {
        heard.push_back({key, change, context});
    }
    QStringList keys() const {
        QStringList result;
        for (const Heard& h : heard)
            result.append(h.key);
        return result;
    }
    // Returns the first change heard for the key, or null. The pointer goes into heard, so it is
    // good only until another change is recorded.
    const Heard* find(const QString& key) const {
        for (const Heard& h : heard)
            if (h.key == key)
                return &h;
        return nullptr;
    }
};
