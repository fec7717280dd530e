#pragma once
// What the object panels need of the main window that holds them. The main-window controller
// implements it and hands itself to the panels when its window is built.
#include "canvas/CanvasWindowServices.h"
#include "platform/Color.h"
#include "platform/Font.h"

#include <QSizeF>
#include <optional>

class Card_Property;
class MainWindowCanvasCommands;
class QTabWidget;
class QWidget;
class SKTGraphicView;
class SKTGrid;

class PanelHost {
  public:
    virtual ~PanelHost() = default;

    // The window: the panels find the window's own controls under it by name (the source
    // combos, the editing buttons, the Edit menu's items, the title above the tabs).
    virtual QWidget* panelWindow() const = 0;
    // The property tab view `sett_tab` and the page of a tab item by its name; the panels
    // build their controls into the pages of their tabs.
    virtual QTabWidget* settingsTabs() const = 0;
    virtual QWidget* tabPage(const char* tabName) const = 0;
    // The label's own tabs filled and shown (the label page panel's fill).
    virtual void Load_Card_and_Label_Properties() = 0;

    virtual SKTGraphicView* canvas() const = 0;
    virtual SKTGrid* grid() const = 0;
    // Redraw, undo snapshot, lock and unlock, the paste state.
    virtual CanvasWindowServices& canvasWindow() = 0;
    virtual MainWindowCanvasCommands* canvasCommands() const = 0;
    // The text font of the text panel, which new objects take too.
    virtual tw::Font& textFont() = 0;

    // The label page panel's record and what the window holds for it: the front label page,
    // the common text colour and font (and the font as the panel was last filled) and the
    // watermark's font.
    virtual Card_Property& frontCard() = 0;
    enum class LabelFont { AllText, AllTextCopy, Watermark };
    virtual tw::Font& labelFont(LabelFont which) = 0;
    virtual tw::Color& commonTextColour() = 0;
    // A size in millimetres into the label size fields, and those fields applied to the label.
    virtual void Set_Card_Size_In_Control(float widthMillimetres, float heightMillimetres) = 0;
    virtual void Apply_Size_Clicked() = 0;
    // The user changed the label page in its panel: unsaved work, outside the undo history.
    virtual void designEditedOutsideUndo() {}
    // The paper chosen in the page setup panel, in millimetres; none when it was cancelled.
    virtual std::optional<QSizeF> pagePaperMillimetres() = 0;

    // The barcode tab's button: the barcode window on the one selected barcode.
    virtual void View_barcode_prop_Button() = 0;
};
