#pragma once
class QWidget;

// Enables or disables a control together with everything inside it.
void SetObjEnabled(QWidget* control, bool flag);
