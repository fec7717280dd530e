#pragma once
// The eight zoom steps of the canvas, shared by the scroll view's pop-up and the zoom
// commands: step 3 shows the label at its size in points.
#include <QString>

constexpr int Zoom_Step_Count = 8;
constexpr int Actual_Size_Zoom_Step = 3;

// 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 4.0 by step; any other index gives 0.
float Get_Factor_According_Index(int index);
// "25%" ... "400%" by step; the empty string for any other index.
QString Zoom_Step_Label(int index);

// The step the zoom commands go to from `index` (the pop-up's selection, -1 for none).
int Zoom_In_Step(int index);  // one up, at most 7 (so -1 gives 0)
int Zoom_Out_Step(int index); // one down, at least 0
