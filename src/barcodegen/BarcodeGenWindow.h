#pragma once
// What the render engine touches of a window: the panel-filling guard, the preview barcode,
// the preview and its notice, and the setting mode's save flag. The barcode window, the main
// window and the setting-mode panel implement it; workers and tests pass none, and then there
// is no guard and nothing is shown. Called on the GUI thread only.
#include "platform/Picture.h"

#include <memory>

class NKDBarcode;

class BarcodeGenWindow {
  public:
    virtual ~BarcodeGenWindow() = default;
    // Not_Draw_Only_Prop_Change as the window sees it: while set the engine builds nothing.
    virtual bool panelFillingGuard() const = 0;
    // The preview's barcode object `testBarcode` (null when none).
    virtual std::shared_ptr<NKDBarcode> testBarcode() const = 0;
    // Clears the preview picture before a shown rebuild.
    virtual void clearPreview() = 0;
    // Hides `barcode_error_label` when it is shown.
    virtual void hideErrorNotice() = 0;
    // `Set_Blank_Image`: no symbol, no preview picture, the notice shown.
    virtual void Set_Blank_Image() = 0;
    // `Set_Barcode_On_Panel:`: shows a picture in the preview.
    virtual void Set_Barcode_On_Panel(const tw::Picture& picture) = 0;
    // Whether the preview holds a picture (the panel check's image test).
    virtual bool previewHasImage() const = 0;
    // `Set_Barcode_Mode_Save_Flag_TRUE`: the barcode setting mode's design changed.
    virtual void Set_Barcode_Mode_Save_Flag_TRUE() = 0;
};
