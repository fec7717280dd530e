#pragma once
// What the label objects and the barcode drawing ask of the main-window controller.
// The controller implements it; until it exists, and in tests, a stand-in does. Every
// operation has a harmless default, so a stand-in overrides only what it needs.
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <QString>

class CanvasServices;
class SKTGraphic;

class MainWindowServices {
  public:
    virtual ~MainWindowServices() = default;

    // The canvas view; null until it exists.
    virtual CanvasServices* _graphicView() const { return nullptr; }

    // Shows the graphic's position and size in the window's fields after a change of bounds.
    virtual void Set_Control_Pos_And_Size(SKTGraphic& graphic) { (void)graphic; }
    // Asks for the canvas to be redrawn (ignored while a batch render runs).
    virtual void Refresh_Canvas() {}

    // A preview (or, with `fullPicture`, the whole picture) of the file at `path`; null
    // when there is no such file. By default Load_Image_For_Path.
    virtual tw::Picture Get_Image_For_Path(const QString& path, bool asIcon, bool fullPicture);
    // The picture object's loaded picture passed through its filter settings. By default
    // Filtered_Image_Of, without the window's error label.
    virtual tw::Picture Get_Image_With_Update_Settings(SKTGraphic& picture);
    virtual void Reset_Image_Editing_Controls() {}
    // The size check of a chosen picture: every picture is admitted (answers false) and the
    // keep-or-shrink choice is cleared.
    virtual bool Image_Is_Over_Size(const QString& path, bool showMessage, bool keepOrCrop);

    // A path into an application bundle's resources, rewritten to this installation's
    // resource folder; any other path unchanged.
    virtual QString Check_Path_For_App_Resources(const QString& path) const;

    // The next automatic placing point for a new or pasted object ("F" front side,
    // anything else back); advances the placing sequence.
    virtual tw::Point Control_New_Point(const QString& cardSide);
    // How many objects the front side of the label holds (the placing step grows with it).
    virtual int frontSideGraphicCount() const { return 0; }

    // The text font and colour now chosen in the text panel; a new graphic takes them.
    virtual tw::Font All_Text_font() const { return {}; }
    virtual tw::Color All_Text_clr() const { return tw::Color::black(); }

    // The application's name, the title every document window shows. By default the
    // name the application was started with.
    virtual QString App_Name() const;
};

// The main window, or a stand-in with the defaults above while there is none. Off the GUI
// thread it is always the stand-in: the window and its widgets live on the GUI thread, and
// label objects a batch worker made for itself must not reach them.
MainWindowServices& Main_Window_Or_Defaults();
// The main window when there is one and the caller is on the GUI thread; null otherwise.
MainWindowServices* Main_Window_On_This_Thread();
