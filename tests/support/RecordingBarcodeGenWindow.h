#pragma once
// A barcode window double for the render engine: a guard and a preview barcode a test sets,
// and a record of what the engine showed.
#include "barcodegen/BarcodeGenWindow.h"
#include "platform/Picture.h"

#include <memory>

class RecordingBarcodeGenWindow : public BarcodeGenWindow {
  public:
    bool guard = false;
    std::shared_ptr<NKDBarcode> preview;
    tw::Picture shown;
    int shownCount = 0;
    int blankCount = 0;
    int clearCount = 0;
    int saveFlagCount = 0;
    bool hasImage = false;

    bool panelFillingGuard() const override { return guard; }
    std::shared_ptr<NKDBarcode> testBarcode() const override { return preview; }
    void clearPreview() override { ++clearCount; }
    void hideErrorNotice() override {}
    void Set_Blank_Image() override {
        ++blankCount;
        shown = tw::Picture();
        hasImage = false;
    }
    void Set_Barcode_On_Panel(const tw::Picture& picture) override {
        ++shownCount;
        shown = picture;
        hasImage = !picture.isNull();
    }
    bool previewHasImage() const override { return hasImage; }
    void Set_Barcode_Mode_Save_Flag_TRUE() override { ++saveFlagCount; }

    int calls() const { return shownCount + blankCount + clearCount + saveFlagCount; }
};
