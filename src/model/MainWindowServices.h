#pragma once
// What the label objects and the barcode drawing ask of the main-window controller.
// The controller implements it; until it exists, and in tests, a stand-in does.
class MainWindowServices {
  public:
    virtual ~MainWindowServices() = default;
};
