#pragma once
// What the canvas asks of the main-window controller beyond what the label objects ask.
// The main window implements it; tests use a recording double. Every operation is the
// window's to do: nothing here has a default.
#include "model/MainWindowServices.h"
#include "platform/DrawingContext.h"
#include "platform/Geometry.h"

class SKTGraphic;

class CanvasWindowServices : public MainWindowServices {
  public:
    // Paints the label's base (white in the label's outline, then its fill) over `labelBounds`
    // and leaves `context` clipped to that outline: the canvas draws everything else inside it.
    virtual void Card_Base_Drawing(tw::DrawingContext& context, const tw::Rect& dirty,
                                   const tw::Rect& labelBounds) = 0;
    // Paints the label's watermark and border over `labelBounds`.
    virtual void Card_Border_Drawing(tw::DrawingContext& context, const tw::Rect& dirty,
                                     const tw::Rect& labelBounds) = 0;
    // Fills the property panels for `graphic`, or for the label when it is null.
    virtual void Show_RHS_Properties(SKTGraphic* graphic) = 0;
    // Enables or disables Make_same_width_btn and Make_same_height_btn together.
    virtual void Enable_Make_Same_Size_Buttons(bool enabled) = 0;

    // Snapshot undo: the Undo menu item and toolbar button together (undo_menu, Undo_btn),
    // likewise Redo; the design-changed flag; the data-source use and record recount.
    virtual void Set_Undo_Controls_Enabled(bool enabled) = 0;
    virtual void Set_Redo_Controls_Enabled(bool enabled) = 0;
    virtual void Set_Des_Mode_Save_Flag_TRUE() = 0;
    virtual void Check_Series_Or_Excel_Use_or_not() = 0;
};
