#include "model/SKTLine.h"

tw::Point SKTLine::beginPoint() const {
    const tw::Rect r = bounds();
    return {_pointsRight ? r.minX() : r.maxX(), _pointsDown ? r.minY() : r.maxY()};
}

tw::Point SKTLine::endPoint() const {
    const tw::Rect r = bounds();
    return {_pointsRight ? r.maxX() : r.minX(), _pointsDown ? r.maxY() : r.minY()};
}

std::optional<QPainterPath> SKTLine::bezierPathForDrawing() const {
    QPainterPath path;
    path.moveTo(tw::toQt(beginPoint()));
    path.lineTo(tw::toQt(endPoint()));
    return path;
}
