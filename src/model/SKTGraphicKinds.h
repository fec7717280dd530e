#pragma once
// The six kinds of label object by kind and by the class name archives record.
#include "model/SKTGraphic.h"

#include <memory>

// "SKTLine", "SKTText", "Shape_Control", "SKTImage", "SKTSignature", "SKTBarcode"; "SKTGraphic"
// for the base.
QString Graphic_Class_Name(GraphicKind kind);
// The kind a class name stands for; none for a name that is no graphic ("SKTGraphic" is the base).
std::optional<GraphicKind> Graphic_Kind_For_Class_Name(const QString& className);
// A new object of the kind with the defaults of a new graphic.
std::unique_ptr<SKTGraphic> New_Graphic_Of_Kind(GraphicKind kind);
// An object of the kind whose every setting is zero, empty or off, as unarchiving starts.
std::unique_ptr<SKTGraphic> Zero_Graphic_Of_Kind(GraphicKind kind);
