#pragma once
// The one road by which every object panel writes into the label: a panel's write-back walks
// the selected objects of exactly its kind, writes their fields from its controls, redraws
// the label and takes one undo snapshot of the whole design after the change.
#include "model/SKTGraphic.h"
#include "platform/Color.h"

#include <QString>
#include <functional>

class PanelHost;
class QColor;

namespace panels {

// Runs `write` on every selected object whose kind is exactly `kind` (in document order),
// hands each to the canvas's editing, then redraws the label and takes one snapshot. Nothing
// at all while the panels are being filled (Not_Draw_Only_Prop_Change) or nothing is
// selected. `selectedCount` is the number of objects selected in all.
void writeSelected(PanelHost& host, GraphicKind kind, const std::function<void(SKTGraphic&, int selectedCount)>& write);

// A colour well's colour goes first to every selected object of any kind (a line takes it as
// its stroke, a picture ignores it, every other kind turns its fill on in it), through the
// objects' observed keys.
void Fill_And_Set_Color_Event_Generator(PanelHost& host, const QColor& color);

// The panels' print check box: every selected unlocked object is printed or left out, one
// snapshot, no redraw.
void Print_object_chk_changed(PanelHost& host, int state);

// Border style codes by combo index: 0 "S", 1 "DA", 2 "DO", 3 "DD", 4 "DDD"; any other
// index (-1 for no selection among them) gives "S".
QString Return_Border_Style_Str_On_index(int index);
// The combo index of a border code; -1 for a code that is none of the five.
int borderStyleIndex(const QString& code);
// The item titles of every border combo, in code order.
QStringList borderStyleTitles();

// A stored fraction as the percent its stepper shows: rounded, so that a value written back
// from the stepper is the value that was read (0.29 shows 29, not 28).
int percentOf(double fraction);

// Sets the flag for its lifetime and clears it on every way out, a thrown fill included, so
// that no later write-back is left doing nothing.
class PanelFillingGuard {
  public:
    PanelFillingGuard();
    ~PanelFillingGuard();
    PanelFillingGuard(const PanelFillingGuard&) = delete;
    PanelFillingGuard& operator=(const PanelFillingGuard&) = delete;
};

} // namespace panels
