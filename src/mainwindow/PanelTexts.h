#pragma once
// Texts the window shows beside its controls: a font as its field shows it, and the unit
// captions set on the labels and boxes of their names.
#include "canvas/UnitCaptions.h"
#include "platform/Font.h"

#include <QString>

class QWidget;

// "%@ ( %0.2f )": the font's display name and its size.
QString Font_Field_Text(const tw::Font& font);
// Sets each caption on the label or box of that name; a control the window lacks is skipped.
void applyCaptions(QWidget* window, const UnitCaptions& captions);
