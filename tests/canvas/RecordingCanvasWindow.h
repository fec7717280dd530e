#pragma once
// A stand-in for the main window as the canvas sees it: paints a plain label page (white,
// an optional two-colour gradient fill, an optional dashed border) in the outline of
// Card_Shape, and records what the canvas asks of it.
#include "canvas/CanvasWindowServices.h"
#include "model/CardOutline.h"
#include "canvas/SKTGraphicView.h"
#include "model/Globals.h"

#include <QPainter>
#include <optional>
#include <vector>

class RecordingCanvasWindow : public CanvasWindowServices {
  public:
    struct Gradient {
        tw::Color from, to;
    };
    SKTGraphicView* view = nullptr;
    std::optional<Gradient> fill;
    double borderWidth = 0; // none
    tw::Color borderColor = tw::Color::black();
    std::vector<double> borderDashes;

    int baseDrawings = 0;
    int borderDrawings = 0;
    int refreshes = 0;
    std::vector<SKTGraphic*> propertiesShown;
    std::vector<bool> sameSizeButtons;
    bool undoEnabled = false;
    bool redoEnabled = false;
    int designChangedMarks = 0;
    int recounts = 0;

    CanvasServices* _graphicView() const override { return view; }
    int frontSideGraphicCount() const override { return view ? int(view->graphics().size()) : 0; }
    void Refresh_Canvas() override {
        ++refreshes;
        if (view)
            view->refreshCanvas();
    }

    void Card_Base_Drawing(tw::DrawingContext& context, const tw::Rect&, const tw::Rect& label) override {
        ++baseDrawings;
        const tw::Path outline = Card_Outline_Path(label, Card_Shape);
        context.fill(outline, tw::Color::white());
        if (fill)
            context.fillLinearGradient(outline, fill->from, fill->to, 0);
        context.painter().setClipPath(outline.qt(), Qt::IntersectClip);
    }
    void Card_Border_Drawing(tw::DrawingContext& context, const tw::Rect&, const tw::Rect& label) override {
        ++borderDrawings;
        if (borderWidth <= 0)
            return;
        tw::StrokeStyle style;
        style.width = borderWidth;
        style.dashes = borderDashes;
        context.stroke(Card_Outline_Path(label, Card_Shape), borderColor, style);
    }
    void Show_RHS_Properties(SKTGraphic* graphic) override { propertiesShown.push_back(graphic); }
    void Enable_Make_Same_Size_Buttons(bool enabled) override { sameSizeButtons.push_back(enabled); }
    void Set_Undo_Controls_Enabled(bool enabled) override { undoEnabled = enabled; }
    void Set_Redo_Controls_Enabled(bool enabled) override { redoEnabled = enabled; }
    void Set_Des_Mode_Save_Flag_TRUE() override { ++designChangedMarks; }
    void Check_Series_Or_Excel_Use_or_not() override { ++recounts; }
};

// Installs the window as Main_App_wnd for its lifetime.
class ScopedCanvasWindow {
  public:
    RecordingCanvasWindow window;
    ScopedCanvasWindow() : previous_(Main_App_wnd) { Main_App_wnd = &window; }
    ~ScopedCanvasWindow() { Main_App_wnd = previous_; }
    RecordingCanvasWindow* operator->() { return &window; }

  private:
    MainWindowServices* previous_;
};
