#pragma once
// The editing buttons of the design page (cut, copy, paste, delete, order, lock, unlock and
// the seven alignments) and the Edit menu items that follow them, set for the selection:
// an unlocked object, a locked one, or the label itself. Each finds its controls by name
// under the window; a control the window lacks is passed over.
class QWidget;

namespace panels {

void Enable_Standard_Button_For_Control(QWidget* window);
void Enable_Standard_Button_For_Unlock(QWidget* window);
void Disable_Standard_Button_For_Lock(QWidget* window);
void Disable_Standard_Button_For_Card(QWidget* window);
// Paste is on exactly when the clipboard offers the canvas's own object type: file names
// alone, or nothing the canvas knows, leave it off.
void Set_Paste_Button_Status(QWidget* window);

} // namespace panels
