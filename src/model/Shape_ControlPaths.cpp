// The figures of the shape codes, stretched to the bounds, and their rotation.
#include "model/Log.h"
#include "model/Shape_Control.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Stored designs were drawn with these corners computed in single precision.
tw::Point singlePrecision(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

tw::Path Shape_Control::Rectangle_path() const {
    return tw::Path::rect(bounds());
}

tw::Path Shape_Control::Circle_path() const {
    return tw::Path::oval(bounds());
}

tw::Path Shape_Control::Rounded_Rectangle_path() const {
    return tw::Path::roundedRect(bounds(), cor_rad_val, cor_rad_val);
}

// In bounds of 100 by 80 at the origin the corners are (0, 80), (50, 0) and (100, 80).
tw::Path Shape_Control::Triangle_path() const {
    const float x = bounds().x(), y = bounds().y(), w = bounds().width(), h = bounds().height();
    return tw::Path::polygon({{x, y + h}, {x + w / 2, y}, {x + w, y + h}});
}

tw::Path Shape_Control::Diamond_path() const {
    const float x = bounds().x(), y = bounds().y(), w = bounds().width(), h = bounds().height();
    return tw::Path::polygon({{x, y + h / 2}, {x + w / 2, y}, {x + w, y + h / 2}, {x + w / 2, y + h}});
}

tw::Path Shape_Control::Polygon_With_Diffrent_Sides(int n) const {
    // Held to the range before reserve, where a negative count would turn into a huge size.
    n = std::clamp(n, 0, kShapeMaxVertexCount);
    const tw::Rect r = bounds();
    const double cx = r.x() + r.width() / 2, cy = r.y() + r.height() / 2;
    const double rx = r.width() / 2, ry = r.height() / 2;
    std::vector<tw::Point> vertices;
    vertices.reserve(n);
    // The first vertex is the middle of the top edge. For n = 5 the step is 144 degrees, giving
    // -90, 54, 198, 342 and 126: a five-pointed star. For n = 10 the step is 72 degrees, so five
    // vertices come round twice and form a pentagon.
    for (int k = 0; k < n; ++k) {
        // Two n-th turns per step: every second vertex of a regular n-gon.
        const double a = -M_PI / 2 + k * 4 * M_PI / n;
        vertices.push_back(singlePrecision(cx + rx * std::cos(a), cy + ry * std::sin(a)));
    }
    return tw::Path::polygon(vertices);
}

// Corners and notches alternate, each notch a quarter of the way in from its edge. In bounds of
// 100 by 80 at the origin the notches are (50, 20), (75, 40), (50, 60) and (25, 40).
tw::Path Shape_Control::Custom_Polygon() const {
    const double x = bounds().x(), y = bounds().y(), w = bounds().width(), h = bounds().height();
    return tw::Path::polygon({{x, y},
                              {x + w / 2, y + h / 4},
                              {x + w, y},
                              {x + 3 * w / 4, y + h / 2},
                              {x + w, y + h},
                              {x + w / 2, y + 3 * h / 4},
                              {x, y + h},
                              {x + w / 4, y + h / 2}});
}

// Choice 3 gives 5 + 2 x 3 = 11. A stored 9 is no choice and stays 9; a negative value becomes 0,
// which draws nothing.
int Shape_Control::starVertexCount(int double_star_type) {
    // The panel's choices 1 to 5 stand for 7, 9, 11, 13 and 15 points.
    const int n =
        double_star_type >= 1 && double_star_type <= 5 ? 5 + 2 * double_star_type : double_star_type;
    return std::clamp(n, 0, kShapeMaxVertexCount);
}

// Choice 1 gives 6 + 2 x 1 = 8 and choice 5 gives 16; a stored 8 passes through and means the same
// figure as choice 1.
int Shape_Control::polygonVertexCount(int polygon_type) {
    // The panel's choices 1 to 5 stand for 8 (the four-pointed figure), 10, 12, 14 and 16.
    const int n = polygon_type >= 1 && polygon_type <= 5 ? 6 + 2 * polygon_type : polygon_type;
    return std::clamp(n, 0, kShapeMaxVertexCount);
}

// The codes are compared exactly, upper case included.
tw::Path Shape_Control::unrotatedPath() const {
    const QString& code = _shape_type;
    if (code == QLatin1String("R"))
        return Rectangle_path();
    if (code == QLatin1String("C"))
        return Circle_path();
    if (code == QLatin1String("RR"))
        return Rounded_Rectangle_path();
    if (code == QLatin1String("T"))
        return Triangle_path();
    if (code == QLatin1String("D"))
        return Diamond_path();
    if (code == QLatin1String("S"))
        return Polygon_With_Diffrent_Sides(5);
    if (code == QLatin1String("DS"))
        return Polygon_With_Diffrent_Sides(starVertexCount(double_star_type));
    if (code == QLatin1String("P")) {
        const int n = polygonVertexCount(polygon_type);
        // Eight vertices at 90 degree steps would only trace a diamond twice, which code "D"
        // already draws, so 8 stands for the four-pointed figure instead.
        return n == 8 ? Custom_Polygon() : Polygon_With_Diffrent_Sides(n);
    }
    return tw::Path();
}

std::optional<QPainterPath> Shape_Control::bezierPathForDrawing() const {
    tw::Path path;
    try {
        path = unrotatedPath();
        // About the centre of the figure itself: a star or triangle may be smaller than its bounds.
        const tw::Rect box = path.bounds();
        // A five-pointed star in bounds of 100 by 100 at the origin reaches down only to about y
        // 90.5, so it turns about y 45.2 and not 50.
        const tw::Point centre = singlePrecision(box.midX(), box.midY());
        return rotatedPath(path.qt(), text_rotation, centre);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
    // Reached only after an exception: the unrotated figure if the rotation failed, the empty path
    // if building the figure did. This override therefore never returns an empty optional.
    return path.qt();
}
