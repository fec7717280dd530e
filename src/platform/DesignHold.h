#pragma once
// A modal window that runs, or a long job from its start until its end message, holds the design:
// what the main window shows is what they work from. Modality keeps the mouse and the keys off the
// main window, but not an assistive tool's actions. The main window hands its working area here
// once; while the design is held that area is disabled, which refuses every button, check box and
// radio button in it (later ones too) as a covered click is refused, and tells assistive tools the
// controls are unavailable. A tab, a list's selection and a menu's entry can still be chosen
// through a disabled control: their handlers ask refuseWhileDesignHeld() and put the control back.
// A value, a text or a step set on a spin box, slider, field or list of the area through its
// accessible interface, and a list's row or cell chosen or set that way, is refused before it
// reaches the control (AssistiveSetGate), so the control goes on showing the design's value.
// A window of its own that writes into the design (the shared font panel) is held with the design
// in the same way (holdWithTheDesign).
#include <QPointer>

class QWidget;

namespace tw {

// Holds the design for its lifetime (a job under way). Any thread.
class DesignHold {
  public:
    DesignHold();
    ~DesignHold();
    DesignHold(const DesignHold&) = delete;
    DesignHold& operator=(const DesignHold&) = delete;
};

// Whether a modal window runs (through runModal or otherwise) or a job holds the design. GUI thread.
bool designHeld();

// Whether a hold is on; the window the user must finish with first is brought to the front.
bool refuseWhileDesignHeld();

// The area that is disabled while the design is held; null gives it back. GUI thread.
void setHeldArea(QWidget* area);

// Whether `widget` is enabled apart from the hold: the program's own state of a control, which a
// setting read during a job must not take from the hold.
bool enabledApartFromHold(const QWidget& widget);

// Brings the held area's state up to date; runModal calls it as a run begins and ends.
void designHoldChanged();

// Holds `window`, a window of its own outside the area whose controls write into the design, with
// the design: while the design is held it is disabled, an assistive tool's sets on its controls are
// refused as the area's are, and refuseWhileHeldFor answers true. Lent to a running modal window
// (attachToRunningModal), it works for that window instead and is held only while a window opened
// over that one runs or a job holds. GUI thread.
void holdWithTheDesign(QWidget& window);

// Whether a change made in `window` (held with the design) is refused now; when it is, the window the
// user must finish with first is brought to the front.
bool refuseWhileHeldFor(const QWidget& window);

// The window a command's new window is opened on: the innermost running modal window (the command
// is that window's), else the active window, else the main window (the held area's). Never a window
// held with the design, nor one inside it: the hold the new window's run starts would disable it, and
// the new window with it. GUI thread.
QWidget* windowToOpenOn();

} // namespace tw
