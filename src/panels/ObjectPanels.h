#pragma once
// The property panels of the label's objects (line, text, shape, picture, signature,
// barcode), as the main window asks for them. The panels themselves are a later piece of
// work; the present panels show nothing for an object, and tests install a recording double.
#include <memory>

class SKTGraphic;

class ObjectPanels {
  public:
    virtual ~ObjectPanels() = default;
    // Rebuilds and fills the property tabs for `graphic`.
    virtual void Show_Object_Properties(SKTGraphic& graphic) = 0;
    // A style of a panel changed: its selected objects take the panel's values. The present
    // panels hold no values, so nothing changes.
    enum class Panel { Line, Text, Shape, Image, Sign };
    virtual void Update_Graphics(Panel panel) { (void)panel; }
};

// The installed panels (never null); installing null restores the present ones.
ObjectPanels& objectPanels();
std::shared_ptr<ObjectPanels> setObjectPanels(std::shared_ptr<ObjectPanels> panels);
