#pragma once
// What the design mode's data binding needs of the main window that holds it. The main-window
// controller implements it; where an operation is also one the object panels or the barcode
// setting panel ask of the window, it has the same name and signature, so the window answers
// both with one implementation.
#include <QString>

class CanvasWindowServices;
class Card_Property;
class MainWindowCanvasCommands;
class SKTGraphicView;
class SnapshotUndo;
enum class GraphicKind;

class DesignBindingHost {
  public:
    virtual ~DesignBindingHost() = default;

    // The canvas view (its selection) and its commands (the selected object); null before the
    // canvas is made.
    virtual SKTGraphicView* canvas() const = 0;
    virtual MainWindowCanvasCommands* canvasCommands() const = 0;
    // The window's side of the canvas: the property panels shown, the redraw, the drawing tools.
    virtual CanvasWindowServices& canvasWindow() = 0;
    // The snapshot undo, whose front objects are the design's; null before the canvas is made.
    virtual SnapshotUndo* snapshotUndo() const = 0;
    // The front label page.
    virtual Card_Property& frontCard() = 0;

    // The picture commands' guard: yes, after the message with the verb, for two or more
    // selected pictures.
    virtual bool Check_Multiple_Image_Selection(const QString& verb) const = 0;
    // The text or picture panel (by the kind of its objects): its selected objects take its
    // values again, after a binding gave them new content.
    virtual void Update_Object_Panel_Graphics(GraphicKind kind) = 0;
    // The window's areas laid out again after the record list was shown or hidden.
    virtual void screenResize() = 0;
    // The design changed outside the undo history (a workbook bound to it): unsaved work.
    virtual void designEditedOutsideUndo() {}
    // A help button's text in the help box.
    virtual void openHelp(const QString& title, const QString& text) = 0;
};
