/*
 * Maps stored cap and border codes to stroke settings, with a fallback for unlisted codes.
 */
#include "platform/StrokeStyle.h"

namespace tw {

LineCap lineCapFromCode(int code) {
    switch (code) {
    case 1:
        return LineCap::Round;
    case 2:
        return LineCap::Square;
    default:
        return LineCap::Butt;
    }
}

// The comparison is exact and case-sensitive, so "da" gives a solid line.
std::vector<double> dashPatternForBorderType(const QString& code) {
    if (code == QLatin1String("DA"))
        return {8, 2};
    if (code == QLatin1String("DO"))
        return {4, 6};
    if (code == QLatin1String("DD"))
        return {24, 10, 6, 10};
    if (code == QLatin1String("DDD"))
        return {24, 8, 8, 8, 8, 8};
    return {};
}

} // namespace tw
