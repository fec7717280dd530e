#pragma once
// The latitude and longitude of the location kind's directions link. The link puts a comma
// between the two, so a decimal comma, as many keyboards type it, is written as a point there.
#include <QString>

namespace qrcontent {

inline constexpr double kLatitudeLimit = 90;
inline constexpr double kLongitudeLimit = 180;

// The coordinate as the link holds it: every space removed, trimmed, a decimal comma made a point.
QString coordinateText(const QString& typed);
// Whether the coordinate, as the link holds it, is a decimal number (a sign, digits, at most one
// decimal point) from -limit to limit.
bool isCoordinateWithin(const QString& typed, double limit);

} // namespace qrcontent
