#pragma once
// Applying the label size the size fields hold: the operation behind the label size panel's
// apply button, also run by the new-design reset, the start window and design loading.
#include "canvas/UnitFields.h"

// What applying the size needs of the main window.
class LabelSizeWindow {
  public:
    virtual ~LabelSizeWindow() = default;
    // The label size fields (width_Text, height_Text) in the designer unit.
    virtual UnitFieldGroup& labelSizeFields() = 0;
    // Shows the fields' values after a unit change re-expressed them.
    virtual void showLabelSizeFields() = 0;
    virtual void Set_Canvas_to_100_percent() = 0;
    // The label's size in points onto the document, the label page and the canvas.
    virtual void applyLabelSizeInPoints(double width, double height) = 0;
    // The scroll view laid out again and the label content redrawn.
    virtual void refreshScrollView() = 0;
    virtual void Refresh_Canvas() = 0;
    // Tells the user why the size was not applied.
    virtual void showSizeMessage(const QString& message) = 0;
};

// A pending unit change is applied to the size fields (from the unit they were last expressed
// in), the zoom goes to 100 %, and the document's and the canvas's size are set from the
// fields: designer unit → millimetres → points. A width or height that is not a positive
// number, or that is beyond the layout bounds (canvas/LayoutRange.h), changes nothing and is
// told to the user. Answers whether the size was applied.
bool Apply_Size_Clicked(LabelSizeWindow& window);

// The label size of the fields in points (designer unit → millimetres → points).
double Label_Size_Field_In_Points(double value);
