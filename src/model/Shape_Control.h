#pragma once
// A closed figure (rectangle, ellipse, rounded rectangle, triangle, diamond, stars,
// polygon) stretched to its bounds and rotated about the centre of its own path by
// text_rotation; filled plain, with a gradient or with a hatch picture, and outlined.
// The figure is chosen by the shape code in _shape_type; every setting lives in the base.
#include "model/SKTGraphic.h"

#include "platform/Path.h"

// The most vertices a star or polygon is drawn with. The panel offers at most 16; a count
// read from a file is held to this, so that no value can loop or allocate without bound.
inline constexpr int kShapeMaxVertexCount = 64;

class Shape_Control : public SKTGraphic {
  public:
    Shape_Control() : SKTGraphic(GraphicKind::Shape) {}
    explicit Shape_Control(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Shape, zero) {}

    // The path of the shape code, rotated; the empty path for an unknown code.
    std::optional<QPainterPath> bezierPathForDrawing() const override;
    void drawContentsInView(tw::DrawingContext& context, bool isBeingCreateOrEdited) override;
    // Inside the rotated path by the non-zero winding rule, whether filled or not; the
    // border does not widen it.
    bool isContentsUnderPoint(tw::Point point) const override;

    // The figures of the codes "R", "C", "RR", "T" and "D", unrotated.
    tw::Path Rectangle_path() const;
    tw::Path Circle_path() const;
    tw::Path Rounded_Rectangle_path() const;
    tw::Path Triangle_path() const;
    tw::Path Diamond_path() const;
    // Vertex k of n at -90 + k x 720 / n degrees on the ellipse of the bounds, joined in
    // order: an odd n gives a star, an even n the n/2-gon traced twice. n is held to
    // 0..kShapeMaxVertexCount; 0 gives the empty path.
    tw::Path Polygon_With_Diffrent_Sides(int n) const;
    // The four-pointed figure whose tips are the corners of the bounds.
    tw::Path Custom_Polygon() const;

    // The vertex counts the two star settings stand for (1 to 5 are the panel's choices;
    // other values are taken as the count itself, held to 0..kShapeMaxVertexCount).
    static int starVertexCount(int double_star_type);
    static int polygonVertexCount(int polygon_type);

    // The hatch picture's file: "<name>.png" in the folder "Fill_Style_Image" of the
    // resource folder, its case ignored. Empty when there is none, or when the name is
    // anything but a plain file name.
    static QString hatchPicturePath(const QString& hatchName);

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit Shape_Control(GraphicKind kind) : SKTGraphic(kind) {}
    Shape_Control(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}

  private:
    tw::Path unrotatedPath() const;
    void fillPath(tw::DrawingContext& context, const tw::Path& path) const;
};
