#pragma once
// What an exported barcode file holds, read back from the file: its PNG colour type, the
// colours its pixels use, and those of one row (a row through the bars of a linear barcode, or
// through the middle of a 2-D symbol).
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>

namespace exportedpixels {

// The IHDR colour type of a PNG file (3: palette), -1 for anything else.
inline int pngColourType(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(26);
    if (head.size() < 26 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return -1;
    return uchar(head[25]);
}

// The distinct colours of row `y` (all rows when negative).
inline int coloursUsed(const QImage& image, int y = -1) {
    QSet<QRgb> seen;
    const int from = y < 0 ? 0 : y;
    const int to = y < 0 ? image.height() : y + 1;
    for (int row = from; row < to; ++row)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, row));
    return int(seen.size());
}

} // namespace exportedpixels
