#pragma once
// What differs between the two windows whose barcode settings the shared handlers serve (the
// main window's barcode setting and advanced QR modes, and the barcode window of one barcode):
// the mode the rows act in, the four roads of redrawing, the fonts they keep, and the few
// operations that reach beyond the panel. Called on the GUI thread only.
#include "platform/Font.h"

#include <QString>

class QWidget;

enum class PanelFont { Value, Header, Footer, AdvancedHeader, AdvancedFooter };

class BarcodePanelHost {
  public:
    virtual ~BarcodePanelHost() = default;

    // The mode whose rows act: the main window's Barcode_Setting_Or_Designing_Mode. The barcode
    // window answers 0, as its handlers act like the setting mode's in every mode.
    virtual int panelMode() const = 0;
    // Whether a linear barcode object (`testBarcode`) stands in the preview.
    virtual bool hasTestBarcode() const = 0;
    // Linear redraw: the kept barcode resized (`Set_Barcode_Height:`) and drawn again with the
    // present settings, validated and shown, without encoding it again.
    virtual void linearRedraw() = 0;
    // The bar-width road: the kept barcode's narrow bar, width and picture, height unchanged.
    virtual void barWidthRedraw() = 0;
    // Picture redraw (`Get_2d_barcode_from_image:`): the last symbol recomposed with the present
    // header, footer, fonts, margins and logo; none gives the blank image.
    virtual void pictureRedraw() = 0;
    // `Set_Blank_Image`: no symbol and no picture, the error notice shown.
    virtual void showBlankImage() = 0;
    // Regenerate (`goButtonActionPerformed:`): the symbol built again from every control.
    virtual void regenerate() = 0;
    // Advanced redraw of mode 2; `allInit` for `DRAW_ADV_QR_With_All_Init`.
    virtual void advancedRedraw(bool allInit) = 0;

    // The fonts the panel's font fields show.
    virtual tw::Font& panelFont(PanelFont which) = 0;
    // `SetFocus:`: makes the control the window's first responder.
    virtual void focusControl(QWidget* control) = 0;
    // `Open_Help_Box`: the help text in the one-button long message box.
    virtual void openHelp(const QString& title, const QString& text) = 0;

    // The series binding (the value lists' operations): `Show_Hide_Datasheet_Control` and
    // `Bind_Data_with_Barcode_VALUE`, `_HEADER`, `_FOOTER` (part 0, 1, 2).
    virtual void Show_Hide_Datasheet_Control() = 0;
    virtual void Bind_Data_with_Barcode(int part) = 0;

    // Whether the symbol sizes the window holds can be drawn at a resolution typed into its custom
    // field: the size fields then follow it; otherwise the window says which size is too large
    // for it and answers false.
    virtual bool resolutionTaken(int dpi) = 0;

    // The QR logo tab of the window's settings.
    virtual void addQrLogoTab() = 0;
    virtual void removeQrLogoTab() = 0;
};
