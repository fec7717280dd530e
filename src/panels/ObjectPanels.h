#pragma once
// The property panels of the label's objects (line, text, shape, picture, signature,
// barcode) and the layout panel, as the main window asks for them. The window hands itself
// over once it is built (Attach_Window); the panels then build their controls into its
// property tabs and decide which tabs stand there for the selection. Tests may install a
// recording double.
#include "canvas/CanvasWindowServices.h"

#include <memory>
#include <optional>

class PanelHost;
class SKTGraphic;

class ObjectPanels {
  public:
    virtual ~ObjectPanels() = default;

    // Builds the panels into the window's tab pages; a second window replaces the first.
    virtual void Attach_Window(PanelHost& host) { (void)host; }
    // The window is going: the panels forget it.
    virtual void Detach_Window(PanelHost& host) { (void)host; }

    // Rebuilds and fills the property tabs for `graphic`, or the label's tabs for none.
    virtual void Show_RHS_Properties(SKTGraphic* graphic) = 0;
    // A style of a panel changed: its selected objects take the panel's values.
    enum class Panel { Line, Text, Shape, Image, Sign };
    virtual void Update_Graphics(Panel panel) { (void)panel; }
    // The picture panel's filter controls at their reset values.
    virtual void Reset_Image_Editing_Controls() {}
    // The position and size fields show the object's bounds.
    virtual void Set_Control_Pos_And_Size(SKTGraphic& graphic) { (void)graphic; }
    // A value of the position and size fields (X and Y in points, width and height in the
    // designer's unit); none when the field holds no number.
    virtual std::optional<double> Layout_Panel_Value(LayoutPanelField field) const {
        (void)field;
        return std::nullopt;
    }
};

// The installed panels (never null): the program's own panels unless a test installed a
// double; installing null brings the program's own back.
ObjectPanels& objectPanels();
std::shared_ptr<ObjectPanels> setObjectPanels(std::shared_ptr<ObjectPanels> panels);
