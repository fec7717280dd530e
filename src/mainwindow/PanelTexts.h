#pragma once
// Texts the window shows beside its controls: a font as its field shows it, and the unit
// captions set on the labels and boxes of their names.
#include "canvas/UnitCaptions.h"
#include "platform/FontNames.h"

#include <QString>

class QWidget;

// Sets each caption on the label or box of that name; a control the window lacks is skipped.
void applyCaptions(QWidget* window, const UnitCaptions& captions);
