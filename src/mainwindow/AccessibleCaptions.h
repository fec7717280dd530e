#pragma once
// Accessible names from what the user reads beside each control: a control that has neither a
// name nor a text of its own takes the caption of its form row (a stepper "<caption> stepper").
// Run again after captions change: names taken from captions follow them.
class QWidget;

void Name_Controls_By_Captions(QWidget* root);
