#pragma once
// A drawing path in the units of the space it is drawn in (points on a label). Paths
// are always filled and hit-tested by the non-zero winding rule, so the middle of a
// star drawn in one stroke counts as inside. Copies are cheap; safe on any thread.
#include "platform/Geometry.h"

#include <QPainterPath>
#include <vector>

class QTransform;

namespace tw {

class Path {
  public:
    Path();
    // Takes the subpaths of a Qt path; the fill rule becomes non-zero winding.
    explicit Path(const QPainterPath& path);

    static Path rect(const Rect& r);
    // The ellipse inscribed in `r`.
    static Path oval(const Rect& r);
    // Corner radii are clamped to half the width and half the height; zero or less gives
    // square corners.
    static Path roundedRect(const Rect& r, double radiusX, double radiusY);
    // Moves to the first point and draws lines through the rest; `closed` joins the last
    // point back to the first. Fewer than one point gives the empty path.
    static Path polygon(const std::vector<Point>& points, bool closed = true);
    static Path line(Point from, Point to);

    void moveTo(Point p);
    void lineTo(Point p);
    void close();
    void append(const Path& other);

    bool isEmpty() const;
    // The exact bounding box of the path's curves (not of its control points); the zero
    // rect for an empty path.
    Rect bounds() const;
    // Inside by the non-zero winding rule.
    bool contains(Point p) const;
    Path transformed(const QTransform& transform) const;

    const QPainterPath& qt() const { return path_; }

  private:
    QPainterPath path_;
};

} // namespace tw
