#pragma once
// The please-wait sheet shown on a window during a short blocking step.
class QWidget;

// Shows "It may take a while, Please wait.." as a window-modal sheet on `window`. Any thread
// (the sheet lives on the GUI thread); a second call while one is shown keeps the one.
void Show_Create_Modeless(QWidget* window);
// Takes the sheet down, if one is shown. Any thread.
void Hide_Destroy_Modeless();
