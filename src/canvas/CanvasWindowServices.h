#pragma once
// What the canvas asks of the main-window controller beyond what the label objects ask.
// The main window implements it; tests use a recording double. The first operations are the
// window's to do and have no default; the later ones have neutral defaults (do nothing, answer
// nothing), so the canvas works before the window provides them.
#include "canvas/BarcodePanelValues.h"
#include "model/MainWindowServices.h"
#include "platform/DrawingContext.h"
#include "platform/Geometry.h"

#include <optional>

class DrawingTools;
class SKTGraphic;

// The layout panel's position fields (points) and size fields (designer unit).
enum class LayoutPanelField : int { X, Y, Width, Height };

class CanvasWindowServices : public MainWindowServices {
  public:
    // Paints the label's base (white in the label's outline, then its fill) over `labelBounds`
    // and leaves `context` clipped to that outline: the canvas draws everything else inside it.
    virtual void Card_Base_Drawing(tw::DrawingContext& context, const tw::Rect& dirty,
                                   const tw::Rect& labelBounds) = 0;
    // Paints the label's watermark and border over `labelBounds`.
    virtual void Card_Border_Drawing(tw::DrawingContext& context, const tw::Rect& dirty,
                                     const tw::Rect& labelBounds) = 0;
    // Fills the property panels for `graphic`, or for the label when it is null.
    virtual void Show_RHS_Properties(SKTGraphic* graphic) = 0;
    // Enables or disables Make_same_width_btn and Make_same_height_btn together.
    virtual void Enable_Make_Same_Size_Buttons(bool enabled) = 0;

    // Snapshot undo: the Undo menu item and toolbar button together (undo_menu, Undo_btn),
    // likewise Redo; the design-changed flag; the data-source use and record recount.
    virtual void Set_Undo_Controls_Enabled(bool enabled) = 0;
    virtual void Set_Redo_Controls_Enabled(bool enabled) = 0;
    virtual void Set_Des_Mode_Save_Flag_TRUE() = 0;
    virtual void Set_Des_Mode_Save_Flag_False() = 0;
    virtual void Check_Series_Or_Excel_Use_or_not() = 0;

    // --- Creating objects ------------------------------------------------------------
    // Records the canvas as a whole-canvas snapshot (the controller's snapshot undo).
    virtual void Insert_In_Undo_Redo() {}
    // The main window's drawing tools (the current tool code); none before the window has them.
    virtual DrawingTools* drawingTools() { return nullptr; }
    // The pictures new objects start with, from the resource folder.
    virtual tw::Picture barcode_sample_img() const { return {}; }
    virtual tw::Picture sign_sample_img() const { return {}; }
    virtual tw::Picture fp_sample_img() const { return {}; }
    virtual tw::Picture no_image() const { return {}; }
    // The render engine's two calls: load a barcode's settings (assigning only), then render a
    // value with header and footer from them (null when the value cannot be encoded).
    virtual void Set_Barcode_Prop_To_Control(SKTGraphic& barcode, bool only_assign) {
        (void)barcode;
        (void)only_assign;
    }
    virtual tw::Picture Get_Image_From_Val(const QString& value, const QString& header, const QString& footer) {
        (void)value;
        (void)header;
        (void)footer;
        return {};
    }
    // The barcode-setting panel and the advanced QR panel as they stand.
    virtual BarcodePanelValues Barcode_Panel_Values() const { return {}; }
    virtual AdvancedQrPanelValues Advanced_Qr_Panel_Values() const { return {}; }
    // The picture choosers of the picture tools: the file chooser (true when a picture file of
    // an allowed type was chosen; its path is then Library_Selected_Image), and the picture
    // library in a mode ("C" a picture object) answering 1 when a picture was chosen, whose
    // path lib_window_sel_file then holds.
    virtual bool Browse_User_Image_Manually() { return false; }
    virtual int Open_Image_Library_Window(const QString& mode) {
        (void)mode;
        return 0;
    }
    virtual QString lib_window_sel_file() const { return {}; }

    // --- Selection, mouse, keyboard and context menu ------------------------------------
    // The snapshot undo's Undo and Redo, without the data-source recount.
    virtual void Undo_Action_Perform() {}
    virtual void Redo_Action_Perform() {}
    // Edits the selected barcode in the barcode window.
    virtual void Open_Barcode_Window() {}
    // The label properties and label background commands.
    virtual void Card_Prop_Clicked() {}
    virtual void Card_Bckgrnd_Clicked() {}
    // Lock and unlock the selected objects.
    virtual void Lock_Clicked() {}
    virtual void Unlock_Clicked() {}
    // The export, mail and print commands.
    virtual void Export_Button() {}
    virtual void Mail_Button() {}
    virtual void Print_Button() {}
    // The window's own enabling answer for a menu command ("undo:", "redo:", ...).
    virtual bool Get_Menu_Status(const QString& command) const {
        (void)command;
        return true;
    }

    // --- Pasteboard, arrangement and the edit commands --------------------------------------
    // Enables the Paste button when the clipboard holds a type the canvas pastes.
    virtual void Set_Paste_Button_Status() {}
    // The editing buttons for a locked object, or for an unlocked one (Paste by the clipboard).
    virtual void Disable_Standard_Button_For_Lock() {}
    virtual void Enable_Standard_Button_For_Unlock() {}
    // A value of the layout panel; none leaves the objects as they are.
    virtual std::optional<double> Layout_Panel_Value(LayoutPanelField field) const {
        (void)field;
        return std::nullopt;
    }
    // The label's four tabs in the settings tab view, and the first side-panel view in place.
    virtual void Fill_Card_Prop_Tab() {}
    virtual void changeViewController(int viewController) { (void)viewController; }
};
