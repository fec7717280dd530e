#pragma once
// The bars' height a field of the barcode setting mode takes: from the lowest bars that are drawn
// at all (a pixel of the output) up to the bound of every length, in the unit the mode shows.
#include "canvas/LayoutRange.h"

LayoutRange Bar_Height_Range_In(int unit);
