/*
 * Paints a ruler of ticks, numbers and guide lines from a small state: the pixel where label point
 * 0 lies, the pixels per point, and the guide locations. The setters change that state and request
 * a repaint, and paintEvent derives the tick spacing afresh from the factor. Ticks are computed in
 * label points and mapped to pixels, while guide lines are held as ruler pixels, so a new mapping
 * leaves them where they are.
 */
#include "canvas/CanvasRuler.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

// The spacing of numbered marks in points: the smallest of 1, 2, 5, 10, 20, 50, ... that
// leaves room for a number between marks.
double majorStep(double factor) {
    constexpr double kMinimumPixels = 50;
    double decade = 1;
    // At factor 1 the steps up to 20 stay under 50 pixels, so 50 is returned; at factor 4, 10
    // gives 40 pixels and 20 gives 80, so 20 is. Twelve decades bound the search, and a factor too
    // small for all of them gets 1e12.
    for (int e = 0; e < 12; ++e, decade *= 10)
        for (double mantissa : {1.0, 2.0, 5.0})
            if (mantissa * decade * factor >= kMinimumPixels)
                return mantissa * decade;
    return decade;
}

// An exact comparison could miss a guide line whose location was computed again with a different
// rounding.
bool sameLocation(double a, double b) { return std::abs(a - b) < 1e-6; }

} // namespace

CanvasRuler::CanvasRuler(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation_(orientation) {
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("horizontalRulerView")
                                                : QStringLiteral("verticalRulerView"));
    setAutoFillBackground(false);
}

void CanvasRuler::setMapping(double zeroOffset, double factor) {
    if (zeroOffset == zeroOffset_ && factor == factor_)
        return;
    zeroOffset_ = zeroOffset;
    factor_ = factor;
    update();
}

void CanvasRuler::moveRulerlineFromLocation(double from, double to) {
    if (from != -1) {
        for (auto it = lines_.begin(); it != lines_.end(); ++it)
            if (sameLocation(*it, from)) {
                lines_.erase(it);
                // Erasing invalidates the iterator, so the loop must end here. It also means that
                // of two lines at the same place only one goes.
                break;
            }
    }
    if (to != -1)
        lines_.push_back(to);
    update();
}

void CanvasRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool horizontal = orientation_ == Qt::Horizontal;
    const double length = horizontal ? width() : height();
    const double thickness = horizontal ? height() : width();
    painter.fillRect(rect(), QColor(236, 236, 236));
    painter.setPen(QColor(150, 150, 150));
    if (horizontal)
        painter.drawLine(QPointF(0, thickness - 0.5), QPointF(length, thickness - 0.5));
    else
        painter.drawLine(QPointF(thickness - 0.5, 0), QPointF(thickness - 0.5, length));

    const double major = majorStep(factor_);
    const double minor = major / 5;
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(QColor(90, 90, 90));
    // Starts on the last minor tick at or before pixel 0. With offset -125, factor 1 and minor 10,
    // floor(12.5) * 10 gives 120, which lies at pixel -5.
    const double first = std::floor(-zeroOffset_ / factor_ / minor) * minor;
    for (double value = first; zeroOffset_ + value * factor_ <= length; value += minor) {
        const double at = std::round(zeroOffset_ + value * factor_) + 0.5;
        // Repeated adding lets value drift off exact multiples, so the distance to the nearest
        // multiple of major is tested against half a minor step. With major 50 and minor 10,
        // 49.999 counts as major, while 40 is 10 away and does not.
        const bool isMajor = std::abs(std::remainder(value, major)) < minor / 2;
        const double tick = isMajor ? thickness * 0.6 : thickness * 0.25;
        if (horizontal) {
            painter.drawLine(QPointF(at, thickness - tick), QPointF(at, thickness));
            if (isMajor)
                painter.drawText(QPointF(at + 2, 9), QString::number(std::lround(value)));
        } else {
            painter.drawLine(QPointF(thickness - tick, at), QPointF(thickness, at));
            if (isMajor) {
                painter.save();
                // After the turn the text runs up the ruler, so it is shifted back by its own
                // width to end 2 pixels below the tick.
                painter.translate(9, at + 2);
                painter.rotate(-90);
                painter.drawText(QPointF(-QFontMetricsF(font).horizontalAdvance(QString::number(std::lround(value))), 0),
                                 QString::number(std::lround(value)));
                painter.restore();
            }
        }
    }

    painter.setPen(QPen(QColor(40, 90, 220), 1));
    for (double line : lines_) {
        const double at = std::round(line) + 0.5;
        if (horizontal)
            painter.drawLine(QPointF(at, 0), QPointF(at, thickness));
        else
            painter.drawLine(QPointF(0, at), QPointF(thickness, at));
    }
}
