#include "platform/PictureEncoding.h"

#include "platform/CompactPng.h"

#include "platform/EpsWriter.h"
#include "platform/GifWriter.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <new>

namespace tw {

namespace {

// Resolutions people pick, tried before any other value that fits the pixel count.
constexpr double kCommonResolutions[] = {72, 96, 150, 200, 300, 600, 1200, 2400};

double nominalResolution(int pixels, double points) {
    if (pixels <= 0 || !(points > 0))
        return 72.0;
    const double high = pixels * 72.0 / points;          // ceil(d * points / 72) == pixels
    const double low = (pixels - 1) * 72.0 / points;     // holds for low < d <= high
    const double slack = 1e-9 * high;
    auto fits = [&](double d) { return d > low + slack && d <= high + slack; };
    for (double d : kCommonResolutions) {
        if (fits(d))
            return d;
    }
    for (double step : {100.0, 50.0, 10.0, 1.0}) {
        const double d = (std::floor(low / step) + 1.0) * step;
        if (fits(d))
            return d;
    }
    return high;
}

QImage flattenedOnWhite(const QImage& image) {
    QImage out(image.size(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    painter.end();
    return out;
}

QByteArray withQtWriter(QImage image, const char* format, PictureResolution resolution, int quality,
                        int compression) {
    image.setDotsPerMeterX(int(std::lround(resolution.x / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(resolution.y / 0.0254)));
    QByteArray bytes;
    // The encoder writes piece by piece; room for a lightly compressed picture up front saves
    // growing the bytes at every piece.
    bytes.reserve(qsizetype(std::min<qint64>(image.sizeInBytes() / 2 + 4096, qint64(64) << 20)));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (compression >= 0)
        writer.setCompression(compression);
    if (!writer.write(image)) {
        logLine(QStringLiteral("Cannot encode %1: %2").arg(QString::fromLatin1(format), writer.errorString()));
        return QByteArray();
    }
    return bytes;
}

// A picture of at most 256 colours (barcodes have two) as a palette image, so that the PNG
// encoder filters and compresses one byte, or one bit, per pixel instead of four. The colours
// stay exact. Others are answered as they are.
QImage withPaletteWhenFew(const QImage& argb) {
    QList<QRgb> table;
    const int w = argb.width();
    const int h = argb.height();
    QImage indices(w, h, QImage::Format_Indexed8);
    if (indices.isNull())
        return argb;
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = indices.scanLine(y);
        QRgb last = 0;
        int lastIndex = -1;
        for (int x = 0; x < w; ++x) {
            if (lastIndex < 0 || row[x] != last) {
                last = row[x];
                lastIndex = int(table.indexOf(last));
                if (lastIndex < 0) {
                    if (table.size() == 256)
                        return argb;
                    lastIndex = int(table.size());
                    table.append(last);
                }
            }
            out[x] = uchar(lastIndex);
        }
    }
    indices.setColorTable(table);
    if (table.size() > 2)
        return indices;
    QImage bits(w, h, QImage::Format_Mono);
    if (bits.isNull())
        return indices;
    bits.fill(0);
    for (int y = 0; y < h; ++y) {
        const uchar* in = indices.constScanLine(y);
        uchar* out = bits.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if (in[x])
                out[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    while (table.size() < 2)
        table.append(table.isEmpty() ? qRgba(0, 0, 0, 0) : table.front());
    bits.setColorTable(table);
    return bits;
}

QByteArray pdfData(const Picture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const Size size = picture.size();
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tagwright"));
        // One device unit per point, so the page and the drawing share their numbers.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(size.width, size.height), QPageSize::Point, QString(),
                                     QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer)) {
            logLine(QStringLiteral("Cannot start a PDF page"));
            return QByteArray();
        }
        picture.draw(painter, QRectF(0, 0, size.width, size.height), 1.0, false);
        painter.end();
    }
    return bytes;
}

// The pixels a bitmap format writes: a raster as it is, a drawing at its size in points.
QImage pixelsOf(const Picture& picture) {
    if (!picture.isVector())
        return picture.image().convertToFormat(QImage::Format_ARGB32);
    return picture.render(picture.pixelsWide(), picture.pixelsHigh()).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

PictureFormat pictureFormatForExtension(const QString& extension) {
    const QString ext = extension.toUpper();
    if (ext == QLatin1String("JPG") || ext == QLatin1String("JPEG") || ext == QLatin1String("JPE") ||
        ext == QLatin1String("JFIF"))
        return PictureFormat::JPEG;
    if (ext == QLatin1String("TIFF") || ext == QLatin1String("TIF"))
        return PictureFormat::TIFF;
    if (ext == QLatin1String("BMP"))
        return PictureFormat::BMP;
    if (ext == QLatin1String("GIF"))
        return PictureFormat::GIF;
    if (ext == QLatin1String("PDF"))
        return PictureFormat::PDF;
    if (ext == QLatin1String("EPS"))
        return PictureFormat::EPS;
    return PictureFormat::PNG;
}

PictureResolution pictureResolution(const Picture& picture) {
    if (!picture.isValid())
        return PictureResolution{};
    return PictureResolution{nominalResolution(picture.pixelsWide(), picture.size().width),
                             nominalResolution(picture.pixelsHigh(), picture.size().height)};
}

QByteArray encodePicture(const Picture& picture, PictureFormat format) {
    if (!picture.isValid()) {
        logLine(QStringLiteral("Invalid image"));
        return QByteArray();
    }
    try {
        switch (format) {
        case PictureFormat::PDF:
            return pdfData(picture);
        case PictureFormat::EPS:
            return epsData(picture);
        default:
            break;
        }
        // A bitmap already held in one bit or one byte per pixel (two-colour and grey barcode
        // pictures) is written as it is: nothing to widen, scan or reduce.
        if (format == PictureFormat::PNG && !picture.isVector() && isCompactPngFormat(picture.image().format())) {
            const PictureResolution resolution = pictureResolution(picture);
            return compactPngData(picture.image(), resolution.x, resolution.y);
        }
        const QImage pixels = pixelsOf(picture);
        if (pixels.isNull()) {
            logLine(QStringLiteral("Invalid image"));
            return QByteArray();
        }
        const PictureResolution resolution = pictureResolution(picture);
        switch (format) {
        case PictureFormat::JPEG:
            return withQtWriter(flattenedOnWhite(pixels), "jpeg", resolution, 100, -1);
        case PictureFormat::BMP:
            return withQtWriter(flattenedOnWhite(pixels), "bmp", resolution, -1, -1);
        case PictureFormat::TIFF:
            // 1: LZW, lossless and far smaller than raw samples.
            return withQtWriter(pixels, "tiff", resolution, -1, 1);
        case PictureFormat::GIF:
            return gifData(pixels);
        default: {
            const QImage few = withPaletteWhenFew(pixels);
            if (isCompactPngFormat(few.format()))
                return compactPngData(few, resolution.x, resolution.y);
            return withQtWriter(few, "png", resolution, -1, -1);
        }
        }
    } catch (const std::bad_alloc&) {
        logLine(QStringLiteral("Not enough memory to encode a picture of %1 x %2 pixels")
                    .arg(picture.pixelsWide())
                    .arg(picture.pixelsHigh()));
        return QByteArray();
    }
}

} // namespace tw
