#pragma once
// The barcode window of the design's barcodes: made with the main window, opened on the
// selected barcode by a double click or the barcode tab's button, and its result handed to the
// main window to write into the selected barcodes. GUI thread only.
#include <memory>

class BarcodeWindow;
class BarcodeWindowHost;

class BarcodeWindowCommands {
  public:
    explicit BarcodeWindowCommands(BarcodeWindowHost& host);
    ~BarcodeWindowCommands();

    BarcodeWindow* window() const { return window_.get(); }
    // The window on the one selected barcode; two or more selected are refused with a message.
    void View_barcode_prop_Button();
    // Only a barcode is edited in the window: after the label panel was shown, or for another
    // kind, the window would run on nothing.
    void Open_Barcode_Window();

  private:
    BarcodeWindowHost& host_;
    // No child of the main window, so that the main window's searches by name and its text
    // observers never meet its twin controls.
    std::unique_ptr<BarcodeWindow> window_;
};
