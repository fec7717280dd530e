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
};

// The installed panels (never null); installing null restores the present ones.
ObjectPanels& objectPanels();
std::shared_ptr<ObjectPanels> setObjectPanels(std::shared_ptr<ObjectPanels> panels);
