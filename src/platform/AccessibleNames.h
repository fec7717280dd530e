#pragma once
// Names for the controls a screen reader or an automation client reaches. Qt names a control
// by its own text, by a caption whose buddy it is, or else by the title of the box it sits in;
// a field on a row of its own, beside a caption that is not its buddy, gets no name or its
// box's title. Each window runs this once it is built, so every field is named by its own
// caption and every stepper after its field ("Bar Height, stepper").
#include <QList>
#include <QString>

class QWidget;

namespace tw {

// Gives each control under `root` (fields, number fields, steppers, lists, colour wells,
// picture-less buttons) that has no accessible name of its own the caption it sits beside:
// the caption of its form row, or the caption just before it on its row of a box or grid
// layout, with any trailing colon and unit in brackets dropped ("Bar Height (mm):" names it
// "Bar Height"). A stepper is named after the field it is paired with or follows. Controls
// already named keep their names, and names taken from captions follow them when this runs
// again after captions change; a field without a caption is named by its placeholder text, and
// a control with neither stays as it is.
void nameControlsByTheirCaptions(QWidget* root);

// A caption as a name: the text of a caption without mnemonic marks, trailing colon and a unit
// in brackets at its end.
QString nameFromCaption(const QString& caption);

// The controls under `root` that take the keyboard focus but that an assistive client would
// announce without a name; the parts that Qt's compound controls make for themselves are not
// counted. For tests and the window walk.
QList<QWidget*> unnamedControls(QWidget* root);

} // namespace tw
