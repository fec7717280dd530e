#pragma once
// A number held twice, in a text field and its stepper, kept in step by the one handler both
// send to: a click on the stepper writes the stepper's value into the field, anything else
// (the field, or a control that merely derives from the stepper's class) writes the field's
// value into the stepper.
#include "barcodepanel/BarcodePanelControls.h"

class QObject;

// True when `sender` is exactly a stepper of the panels (whole-number or decimal), not a subclass.
bool Sender_Is_Stepper(const QObject* sender);

// Decimal pairs copy the decimal value.
void Sync_Decimal_Pair(const QObject* sender, const NumberPair& pair);
// Whole-number pairs write "%d" into the field and the integer into the stepper.
void Sync_Whole_Pair(const QObject* sender, const NumberPair& pair);

// The stepper's value of a pair (0 without one).
double Pair_Value(const NumberPair& pair);
// Sets both halves of a whole-number pair, announcing nothing.
void Set_Whole_Pair(const NumberPair& pair, int value);
