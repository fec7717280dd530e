#pragma once
// A stand-in for the main window as the canvas sees it: paints the label page through the
// label page drawing unit, as the main window does, from a page record the test sets, and
// records what the canvas asks of it.
#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "model/Card_Property.h"
#include "model/Globals.h"
#include "labelpage/LabelPageDrawing.h"

#include <vector>

class RecordingCanvasWindow : public CanvasWindowServices {
  public:
    SKTGraphicView* view = nullptr;
    Card_Property page; // white fill, no border

    int baseDrawings = 0;
    int borderDrawings = 0;
    int refreshes = 0;
    std::vector<SKTGraphic*> propertiesShown;
    std::vector<bool> sameSizeButtons;
    bool undoEnabled = false;
    bool redoEnabled = false;
    int designChangedMarks = 0;
    bool designChanged = false;
    int recounts = 0;
    int snapshots = 0;
    // The window commands the canvas forwards, by name, in order.
    std::vector<QString> commands;

    // A border of `width` points in `color` with the dash style `style` ("S", "DA", ...).
    void setBorder(int width, const tw::Color& color, const QString& style = QStringLiteral("S")) {
        page.setCard_border_chk(true);
        page.setCard_bor_Stepper(width);
        page.setCard_bordr_clr(color);
        page.setCard_border_style(style);
    }

    CanvasServices* _graphicView() const override { return view; }
    int frontSideGraphicCount() const override { return view ? int(view->graphics().size()) : 0; }
    void Refresh_Canvas() override {
        ++refreshes;
        if (view)
            view->refreshCanvas();
    }

    void Card_Base_Drawing(tw::DrawingContext& context, const tw::Rect&, const tw::Rect& label) override {
        ++baseDrawings;
        drawLabelPageBase(context, page, Card_Shape, label);
    }
    void Card_Border_Drawing(tw::DrawingContext& context, const tw::Rect&, const tw::Rect& label) override {
        ++borderDrawings;
        drawLabelPageWatermarkAndBorder(context, page, Card_Shape, label);
    }
    void Show_RHS_Properties(SKTGraphic* graphic) override { propertiesShown.push_back(graphic); }
    void Enable_Make_Same_Size_Buttons(bool enabled) override { sameSizeButtons.push_back(enabled); }
    void Set_Undo_Controls_Enabled(bool enabled) override { undoEnabled = enabled; }
    void Set_Redo_Controls_Enabled(bool enabled) override { redoEnabled = enabled; }
    void Set_Des_Mode_Save_Flag_TRUE() override {
        ++designChangedMarks;
        designChanged = true;
    }
    void Set_Des_Mode_Save_Flag_False() override { designChanged = false; }
    void Check_Series_Or_Excel_Use_or_not() override { ++recounts; }
    void Insert_In_Undo_Redo() override { ++snapshots; }
    void Undo_Action_Perform() override { commands.push_back(QStringLiteral("Undo_Action_Perform")); }
    void Redo_Action_Perform() override { commands.push_back(QStringLiteral("Redo_Action_Perform")); }
    void Open_Barcode_Window() override { commands.push_back(QStringLiteral("Open_Barcode_Window")); }
    void Card_Prop_Clicked() override { commands.push_back(QStringLiteral("Card_Prop_Clicked")); }
    void Card_Bckgrnd_Clicked() override { commands.push_back(QStringLiteral("Card_Bckgrnd_Clicked")); }
    void Lock_Clicked() override { commands.push_back(QStringLiteral("Lock_Clicked")); }
    void Unlock_Clicked() override { commands.push_back(QStringLiteral("Unlock_Clicked")); }
    void Export_Button() override { commands.push_back(QStringLiteral("Export_Button")); }
    void Mail_Button() override { commands.push_back(QStringLiteral("Mail_Button")); }
    void Print_Button() override { commands.push_back(QStringLiteral("Print_Button")); }
    bool menuStatus = true;
    bool Get_Menu_Status(const QString&) const override { return menuStatus; }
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
