/*
 * Builds small ARGB32 pictures in memory, puts them through the image filters and measures the
 * outcome channel by channel. The tw::Picture builders give each picture a point size equal to its
 * pixel size, so one pixel stands for one point. A test hands a picture and its settings to run,
 * reads pixels of the answer with at and judges them with near; whole images go to
 * largestDifference.
 */
#pragma once
// Small pictures made by the tests, the chain installed for a test's lifetime, and pixel probes.
#include "imagetools/FilterChain.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace filter_test {

inline tw::Picture solid(int wide, int high, QRgb colour) {
    QImage image(wide, high, QImage::Format_ARGB32);
    image.fill(colour);
    return tw::Picture::fromImage(image, tw::Size{double(wide), double(high)});
}

// Vertical bands of equal width, left to right.
inline tw::Picture bands(int wide, int high, std::initializer_list<QRgb> colours) {
    QImage image(wide, high, QImage::Format_ARGB32);
    const std::vector<QRgb> list(colours);
    // The integer division spreads any remainder over the bands: 10 pixels and 3 colours give
    // columns 0-3, 4-6 and 7-9. The index stays below the list's size because x stays below wide,
    // but the list needs at least one colour.
    for (int x = 0; x < wide; ++x)
        for (int y = 0; y < high; ++y)
            image.setPixel(x, y, list[size_t(x) * list.size() / size_t(wide)]);
    return tw::Picture::fromImage(image, tw::Size{double(wide), double(high)});
}

// Four quadrants: top-left, top-right, bottom-left, bottom-right.
inline tw::Picture quadrants(int wide, int high, QRgb tl, QRgb tr, QRgb bl, QRgb br) {
    QImage image(wide, high, QImage::Format_ARGB32);
    // With an odd size the right and bottom quadrants take the extra pixel: a width of 5 splits
    // into 2 and 3.
    for (int y = 0; y < high; ++y)
        for (int x = 0; x < wide; ++x)
            image.setPixel(x, y, y < high / 2 ? (x < wide / 2 ? tl : tr) : (x < wide / 2 ? bl : br));
    return tw::Picture::fromImage(image, tw::Size{double(wide), double(high)});
}

// Something photo-like: a sky gradient, a sun, hills and fine detail.
inline QImage photoLike(int wide, int high) {
    QImage image(wide, high, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, high);
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(0.6, QColor(250, 190, 140));
    // Covers every pixel, which matters because a new QImage starts with undefined contents.
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 230, 80));
    painter.drawEllipse(QPointF(wide * 0.7, high * 0.3), wide * 0.08, wide * 0.08);
    painter.setBrush(QColor(40, 120, 50));
    painter.drawEllipse(QPointF(wide * 0.25, high * 1.1), wide * 0.5, high * 0.5);
    painter.setBrush(QColor(90, 60, 40));
    painter.drawRect(QRectF(wide * 0.55, high * 0.6, wide * 0.3, high * 0.4));
    painter.setPen(QPen(QColor(250, 250, 250), std::max(1.0, wide / 200.0)));
    for (int i = 0; i < 8; ++i)
        painter.drawLine(QPointF(wide * (0.58 + i * 0.03), high * 0.65), QPointF(wide * (0.58 + i * 0.03), high * 0.95));
    return image;
}

inline QRgb at(const tw::Picture& p, int x, int y) {
    // Converts the whole image on each call, so it suits a few probes rather than a loop over all
    // pixels.
    return p.image().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

inline bool near(QRgb a, QRgb b, int tolerance = 1) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// Gives the largest gap in one channel, alpha included, from 0 for equal images up to 255. The
// loops follow the size of a, so b must be at least as large.
inline int largestDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

// Each call has its own chain object, so nothing held in one carries over to the next run.
inline tw::Picture run(const tw::Picture& p, const ImageFilterSettings& s) {
    FilterChainProcesser chain;
    return chain.Get_Processed_Image_Full_Combined(p, s);
}

} // namespace filter_test
