#pragma once
// Names for assistive clients of the controls that no caption names (the canvas, previews,
// lists, tab views, colour wells beside a choice), by object name; every other control of the
// window takes the caption it sits beside. Each window runs it once it is built.
class QWidget;

void Name_Window_Controls(QWidget* window);
