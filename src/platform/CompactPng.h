#pragma once
// PNG files of bitmaps held in one bit or one byte per pixel (two-colour and palette pictures,
// barcodes above all), written straight from their rows: a row equal to the one above goes
// through the "up" filter (all zeros), any other row unfiltered (runs of one value, which such
// pictures are made of, compress best as they are); zlib's fastest level, which on such rows
// beats its run-length strategy in time and size alike; one compressor per thread kept for the
// next file, so a batch of thousands allocates nothing per file. Safe on any thread.
#include <QByteArray>
#include <QImage>

namespace tw {

// Whether compactPngData writes images of this format: Mono, MonoLSB, Indexed8, Grayscale8.
bool isCompactPngFormat(QImage::Format format);

// The PNG file: palette images keep their colour table (with the transparency of any colour
// that is not opaque), grey images are grey, and the pHYs chunk records the resolution in dots
// per inch. Empty for a null image or another format.
QByteArray compactPngData(const QImage& image, double dpiX, double dpiY);

} // namespace tw
