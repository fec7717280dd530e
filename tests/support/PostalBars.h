#pragma once
// The bars of a postal (4-state or tall/short) barcode read back from a picture, for symbols no
// independent decoder reads: the bars are drawn in a colour of their own, so that they can be
// told from the texts, and each bar's extent is measured in pixels.
#include "symbology/NKDBarcode.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace postalbars {

// A bar in image rows and columns (row 0 at the top), all inclusive.
struct Bar {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int height() const { return bottom - top + 1; }
};

// Whether a pixel is (nearly) the bar colour: antialiased edges blended with the background
// are left out, so that neighbouring bars stay apart.
inline bool isBarPixel(QRgb pixel, const QColor& bar) {
    return std::abs(qRed(pixel) - bar.red()) < 40 && std::abs(qGreen(pixel) - bar.green()) < 40 &&
           std::abs(qBlue(pixel) - bar.blue()) < 40 && qAlpha(pixel) > 200;
}

// Whether a pixel is ink of a dark grey or black text.
inline bool isTextPixel(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return qAlpha(pixel) > 100 && std::max({r, g, b}) < 140 && std::max({r, g, b}) - std::min({r, g, b}) < 40;
}

// The bars, left to right: runs of columns holding the bar colour.
inline std::vector<Bar> barsOf(const QImage& picture, const QColor& barColour) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<Bar> bars;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (isBarPixel(image.pixel(x, y), barColour)) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        if (top < 0) {
            inBar = false;
            continue;
        }
        if (!inBar)
            bars.push_back(Bar{x, x, top, bottom});
        Bar& bar = bars.back();
        bar.right = x;
        bar.top = std::min(bar.top, top);
        bar.bottom = std::max(bar.bottom, bottom);
        inBar = true;
    }
    return bars;
}

// The 4-state letter of each bar: F full, A ascender, D descender, T tracker, from whether its
// top lies nearer the highest tops than the lowest, and its bottom nearer the lowest bottoms.
inline std::string lettersOf(const std::vector<Bar>& bars) {
    if (bars.empty())
        return {};
    int highest = bars.front().top, lowestTop = bars.front().top;
    int lowest = bars.front().bottom, highestBottom = bars.front().bottom;
    for (const Bar& bar : bars) {
        highest = std::min(highest, bar.top);
        lowestTop = std::max(lowestTop, bar.top);
        lowest = std::max(lowest, bar.bottom);
        highestBottom = std::min(highestBottom, bar.bottom);
    }
    std::string letters;
    for (const Bar& bar : bars) {
        const bool up = 2 * (bar.top - highest) <= lowestTop - highest;
        const bool down = 2 * (lowest - bar.bottom) <= lowest - highestBottom;
        letters += up ? (down ? 'F' : 'A') : (down ? 'D' : 'T');
    }
    return letters;
}

// The same letters as the encoder gives them: the extent of the bar ending at each bar module.
inline std::string lettersOf(const NKDBarcode& barcode) {
    const std::string modules = barcode.completeBarcode();
    float highest = -1e9f, lowest = 1e9f;
    std::vector<int> ends;
    for (size_t i = 0; i < modules.size(); ++i) {
        if (modules[i] == '1' && (i + 1 == modules.size() || modules[i + 1] != '1')) {
            ends.push_back(int(i));
            highest = std::max(highest, barcode.barTop(int(i)));
            lowest = std::min(lowest, barcode.barBottom(int(i)));
        }
    }
    std::string letters;
    for (const int end : ends) {
        const bool up = barcode.barTop(end) > highest - 0.01f;
        const bool down = barcode.barBottom(end) < lowest + 0.01f;
        letters += up ? (down ? 'F' : 'A') : (down ? 'D' : 'T');
    }
    return letters;
}

// Rows in [top, bottom] holding text ink.
inline int textRowsWithin(const QImage& picture, int top, int bottom) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int rows = 0;
    for (int y = std::max(0, top); y <= std::min(bottom, image.height() - 1); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isTextPixel(image.pixel(x, y))) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// Rows holding text over the bars' span, above it (the header) and below it (value line, footer).
struct TextRowsAround {
    int over = 0;
    int above = 0;
    int below = 0;
};
inline TextRowsAround textRowsAround(const QImage& image, const std::vector<Bar>& bars) {
    int top = image.height(), bottom = 0;
    for (const Bar& bar : bars) {
        top = std::min(top, bar.top);
        bottom = std::max(bottom, bar.bottom);
    }
    return {textRowsWithin(image, top, bottom), textRowsWithin(image, 0, top - 1),
            textRowsWithin(image, bottom + 1, image.height() - 1)};
}

// Rows clear of text between the bars and the nearest text below them (the value line) and above
// them (the header); negative when that text reaches in among the bars, empty when there is none.
// Each side is scanned outward from the bars' middle row.
struct Clearance {
    std::optional<int> below;
    std::optional<int> above;
};
inline Clearance clearanceOf(const QImage& picture, const std::vector<Bar>& bars) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int top = image.height(), bottom = 0;
    for (const Bar& bar : bars) {
        top = std::min(top, bar.top);
        bottom = std::max(bottom, bar.bottom);
    }
    const auto hasText = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (isTextPixel(image.pixel(x, y)))
                return true;
        return false;
    };
    const int middle = (top + bottom) / 2;
    Clearance clearance;
    for (int y = middle + 1; y < image.height() && !clearance.below; ++y)
        if (hasText(y))
            clearance.below = y - bottom - 1;
    for (int y = middle; y >= 0 && !clearance.above; --y)
        if (hasText(y))
            clearance.above = top - y - 1;
    return clearance;
}

} // namespace postalbars
