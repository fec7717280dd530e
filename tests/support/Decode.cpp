#include "support/Decode.h"
#include "support/ZxingRead.h"

#include <QPainter>

namespace testdecode {

QImage grayForDecoder(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_Grayscale8);
}

ZXing::Result readBarcode(const QImage& gray, const Options& options) {
    ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                          int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(false);
    hints.setIsPure(options.pure);
    hints.setTryCode39ExtendedMode(options.code39Extended);
    hints.setReturnCodabarStartEnd(options.codabarStartEnd);
    if (!options.formats.empty())
        hints.setFormats(ZXing::BarcodeFormatsFromString(options.formats));
    return ZXing::ReadBarcode(view, hints);
}

Decoded decode(const QImage& image, const Options& options) {
    const ZXing::Result result = readBarcode(grayForDecoder(image), options);
    Decoded out;
    out.ok = result.isValid();
    if (!out.ok)
        return out;
    out.format = ZXing::ToString(result.format());
    out.text = QString::fromStdString(result.text());
    const auto& bytes = result.bytes();
    out.bytes = QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    return out;
}

QString qrTextByBoth(const QImage& image) {
    Options options;
    options.formats = "QRCode";
    const Decoded zxing = decode(image, options);
    const Decoded zbar = decodeWithZbar(image);
    if (zxing.ok && zbar.ok && zxing.text == zbar.text)
        return zxing.text;
    const auto said = [](const Decoded& d) { return d.ok ? QStringLiteral("\"%1\"").arg(d.text) : QStringLiteral("nothing"); };
    return QStringLiteral("zxing-cpp read %1, zbar read %2").arg(said(zxing), said(zbar));
}

QImage linearModules(const std::string& modules, int moduleWidth, int height, int quietModules) {
    const int width = int(modules.size() + 2 * size_t(quietModules)) * moduleWidth;
    QImage img(width, height, QImage::Format_Grayscale8);
    img.fill(255);
    for (size_t i = 0; i < modules.size(); ++i) {
        if (modules[i] != '1')
            continue;
        const int x0 = int(i + size_t(quietModules)) * moduleWidth;
        for (int y = 0; y < height; ++y) {
            uchar* line = img.scanLine(y);
            for (int x = x0; x < x0 + moduleWidth; ++x)
                line[x] = 0;
        }
    }
    return img;
}

QImage gridModules(const std::vector<std::vector<bool>>& dark, int scale, int quietModules) {
    const int rows = int(dark.size());
    const int cols = rows ? int(dark[0].size()) : 0;
    QImage img((cols + 2 * quietModules) * scale, (rows + 2 * quietModules) * scale,
               QImage::Format_Grayscale8);
    img.fill(255);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols && c < int(dark[size_t(r)].size()); ++c) {
            if (!dark[size_t(r)][size_t(c)])
                continue;
            for (int y = 0; y < scale; ++y) {
                uchar* line = img.scanLine((r + quietModules) * scale + y);
                for (int x = 0; x < scale; ++x)
                    line[(c + quietModules) * scale + x] = 0;
            }
        }
    }
    return img;
}

QImage onWhite(const QImage& image, int margin) {
    QImage out(image.width() + 2 * margin, image.height() + 2 * margin, QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(margin, margin, image);
    p.end();
    return out;
}

} // namespace testdecode
