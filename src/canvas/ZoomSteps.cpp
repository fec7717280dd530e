/*
 * Turns a zoom step's index into its factor or label, and moves the index within the table.
 */
#include "canvas/ZoomSteps.h"

#include <algorithm>

namespace {

constexpr float kFactors[Zoom_Step_Count] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 4.0f};
constexpr const char* kLabels[Zoom_Step_Count] = {"25%", "50%", "75%", "100%", "125%", "150%", "200%", "400%"};

bool isStep(int index) { return index >= 0 && index < Zoom_Step_Count; }

} // namespace

// 0 marks an index outside the table, so check it before dividing by the factor.
float Get_Factor_According_Index(int index) { return isStep(index) ? kFactors[index] : 0.0f; }

QString Zoom_Step_Label(int index) { return isStep(index) ? QString::fromLatin1(kLabels[index]) : QString(); }

// Clamped after the step, so the last index stays.
int Zoom_In_Step(int index) { return std::clamp(index + 1, 0, Zoom_Step_Count - 1); }

int Zoom_Out_Step(int index) { return std::clamp(index - 1, 0, Zoom_Step_Count - 1); }
