#pragma once
// A number held twice, in a text field and its stepper, kept in step by the one handler both
// send to: a click on the stepper writes the stepper's value into the field, anything else
// (the field, or a control that merely derives from the stepper's class) writes the field's
// value into the stepper. The stepper holds what the barcode is drawn with, so a field takes
// only a number its stepper can hold: any other text is refused with a message naming the
// stepper's range, and the field shows the stepper's value again.
#include "barcodepanel/BarcodePanelControls.h"

class QObject;

// True when `sender` is exactly a stepper of the panels (whole-number or decimal), not a subclass.
bool Sender_Is_Stepper(const QObject* sender);

// Decimal pairs copy the decimal value. Answers false when the field's text was refused (the
// pair is as before the edit), true otherwise.
bool Sync_Decimal_Pair(const QObject* sender, const NumberPair& pair);
// Whole-number pairs write "%d" into the field and the integer into the stepper; a field takes
// whole numbers only. Answers as Sync_Decimal_Pair.
bool Sync_Whole_Pair(const QObject* sender, const NumberPair& pair);

// The stepper's value of a pair (0 without one).
double Pair_Value(const NumberPair& pair);
// Sets both halves of a whole-number pair, announcing nothing.
void Set_Whole_Pair(const NumberPair& pair, int value);
