#pragma once
// Qt's own accessible interface of a control with every road that sets something (a value, a
// text, a step, a list's menu, a list's selection, a cell's text) asking assistiveSetRefused()
// first; what is read goes straight through. A list's cells are put behind the gate as they are
// handed out. AssistiveSetGate puts these in front of the value controls.
class QAccessibleInterface;

namespace tw {

// Takes Qt's interface of a control, which Qt keeps in its own table: it goes when this one does.
QAccessibleInterface* gateInFrontOf(QAccessibleInterface* qts);

// Whether `made` is a gate made by gateInFrontOf.
bool isGate(const QAccessibleInterface* made);

} // namespace tw
