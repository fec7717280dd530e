#pragma once
// Qt's accessible interfaces set a spin box's or a slider's value, a field's text or a step, and
// open a list's menu, choose a list's rows and set a cell's text, whether or not the control is
// enabled: a disabled control keeps an assistive tool's hands off nothing. Every such set passes a
// gate here first, which may refuse it; a refused set never reaches the control, so the control
// goes on showing what it showed and no handler of the program hears of it.
#include <functional>

class QObject;
class QWidget;

namespace tw {

// Whether a set on `control` is refused now. GUI thread.
using AssistiveSetRefusal = std::function<bool(QWidget& control)>;

// Puts `refused` in the gate of every value control and field (the gate is made once, for every
// window). The controls of `root` whose accessible interfaces were made before the gate stood
// are let go of, so that the next question makes them through it.
void gateAssistiveSets(QWidget* root, AssistiveSetRefusal refused);

// Whether a set on `control` (a widget) is refused now. GUI thread.
bool assistiveSetRefused(QObject* control);

} // namespace tw
