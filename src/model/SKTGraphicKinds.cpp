/*
 * Creates a graphic of a given kind and translates between kinds and class names. Both creation
 * functions share one switch: with no further argument it runs the kind's default constructor, and
 * with SKTGraphicZeroValues the constructor that takes that tag. A new kind needs a case in both
 * switches and an entry in the list.
 */
#include "model/SKTGraphicKinds.h"

#include "model/SKTBarcode.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTSignature.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"

namespace {

template <class Kind, class... Args> std::unique_ptr<SKTGraphic> make(Args... args) {
    return std::make_unique<Kind>(args...);
}

// The extra arguments choose the constructor, so each class named here must accept both no
// argument and SKTGraphicZeroValues, or this doesn't compile.
template <class... Args> std::unique_ptr<SKTGraphic> makeOfKind(GraphicKind kind, Args... args) {
    switch (kind) {
    case GraphicKind::Line:
        return make<SKTLine>(args...);
    case GraphicKind::Text:
        return make<SKTText>(args...);
    case GraphicKind::Shape:
        return make<Shape_Control>(args...);
    case GraphicKind::Image:
        return make<SKTImage>(args...);
    case GraphicKind::Signature:
        return make<SKTSignature>(args...);
    case GraphicKind::Barcode:
        return make<SKTBarcode>(args...);
    case GraphicKind::Graphic:
        break;
    }
    // Also reached by a value outside the enumeration, so callers get a base graphic and never
    // null.
    return make<SKTGraphic>(args...);
}

// Graphic_Kind_For_Class_Name searches only this list; a kind left out could still be created and
// named, but its name would find nothing.
const GraphicKind kAllKinds[] = {GraphicKind::Graphic, GraphicKind::Line,  GraphicKind::Text,
                                 GraphicKind::Shape,   GraphicKind::Image, GraphicKind::Signature,
                                 GraphicKind::Barcode};

} // namespace

QString Graphic_Class_Name(GraphicKind kind) {
    switch (kind) {
    case GraphicKind::Line:
        return QStringLiteral("SKTLine");
    case GraphicKind::Text:
        return QStringLiteral("SKTText");
    case GraphicKind::Shape:
        return QStringLiteral("Shape_Control");
    case GraphicKind::Image:
        return QStringLiteral("SKTImage");
    case GraphicKind::Signature:
        return QStringLiteral("SKTSignature");
    case GraphicKind::Barcode:
        return QStringLiteral("SKTBarcode");
    case GraphicKind::Graphic:
        break;
    }
    return QStringLiteral("SKTGraphic");
}

std::optional<GraphicKind> Graphic_Kind_For_Class_Name(const QString& className) {
    for (GraphicKind kind : kAllKinds)
        if (Graphic_Class_Name(kind) == className)
            return kind;
    return std::nullopt;
}

std::unique_ptr<SKTGraphic> New_Graphic_Of_Kind(GraphicKind kind) {
    return makeOfKind(kind);
}

std::unique_ptr<SKTGraphic> Zero_Graphic_Of_Kind(GraphicKind kind) {
    return makeOfKind(kind, SKTGraphicZeroValues{});
}
