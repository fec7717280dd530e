#pragma once
// Return in a window's field ends the edit there. A dialog would otherwise press a push button
// of its own choosing (the first one that may be a default), and a button such as "Size from
// Printer Page..." would replace what was just typed without a word.
class QWidget;

namespace tw {

// Every push button in `window` stops being a default, save the one the window made its default
// on purpose (its OK or Finish). Return then presses that one and nothing else; the space bar
// still presses the button that has the focus. Call once the window's buttons are made.
void noDefaultButtons(QWidget& window);

} // namespace tw
