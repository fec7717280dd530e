#pragma once
// Shared pieces of the barcode view tests: settings a test can rely on, a barcode whose
// module string, captions and bar edges a test sets, and pictures made from a view.
#include "platform/Picture.h"
#include "symbology/BarcodeRenderSettings.h"
#include "symbology/NKDBarcode.h"
#include "symbology/linear/LinearTestSupport.h"

#include <QImage>
#include <QPainter>
#include <string>

namespace viewtest {

// Fonts and margins fixed (those of the linear symbology tests), so that no window is consulted.
inline BarcodeRenderSettings fixedSettings(int mode) {
    BarcodeRenderSettings settings = lineartest::fixedSettings();
    settings.mode = mode;
    return settings;
}

// A barcode whose parts a test sets directly.
class FixtureBarcode : public NKDBarcode {
  public:
    std::string modules;
    int left = 0;  // characters of the value printed left of the bars
    int right = 0; // and right of them
    float top = 20;
    float bottom = 0;
    std::string barcode() const override { return modules; }
    int digitsToLeft() const override { return left; }
    int digitsToRight() const override { return right; }
    float barTop(int) const override { return top; }
    float barBottom(int) const override { return bottom; }
};

// A fixture with a value, bar width and height, measured with the settings.
inline void prepare(FixtureBarcode& barcode, const QString& value, const std::string& modules, float barWidth,
                    float height, const BarcodeRenderSettings& settings) {
    barcode.modules = modules;
    barcode.initWithContent(value, true, barWidth, height, 10, -1);
    barcode.setRenderSettings(settings);
}

// The picture drawn at a resolution onto white.
inline QImage onWhiteAt(const tw::Picture& picture, double dpi) {
    const tw::Picture pixels = tw::Increase_DPI(picture, dpi);
    QImage out(pixels.image().size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, pixels.image());
    painter.end();
    return out;
}

} // namespace viewtest
