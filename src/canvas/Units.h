#pragma once
// The program's one conversion of lengths: geometry is held in points, the user sees
// inches, centimetres or millimetres. Every subsystem that converts calls these.

// Unit indices as the unit window's rows name them.
enum MeasurementUnit : int { Unit_Inch = 0, Unit_Centimetre = 1, Unit_Millimetre = 2 };

// Factor from unit `from` to unit `to` (a value in `from` times the factor is the value in
// `to`), in single precision; an index outside 0-2 on either side gives 1.
float Get_Unit_Convertor(int from, int to);

// Millimetres to points and back: single-precision argument and result, product in double.
float MM_to_Points_Convert(float millimetres);
float Points_to_MM_Convert(float points);
