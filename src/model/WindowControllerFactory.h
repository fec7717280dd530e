#pragma once
// The document asks for its window through this: the main window subsystem makes the
// one main-window controller; tests hand in a stand-in.
#include <memory>

class SKTDocument;

// What the document keeps of a window controller it was given.
class DocumentWindowController {
  public:
    virtual ~DocumentWindowController() = default;
};

class WindowControllerFactory {
  public:
    virtual ~WindowControllerFactory() = default;
    // A new controller for `document`, which the document keeps.
    virtual std::unique_ptr<DocumentWindowController> makeWindowController(SKTDocument& document) = 0;
};
