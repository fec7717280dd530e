#pragma once
// Reads barcodes back with an independent decoder, so that a symbol is judged by
// what a scanner sees rather than by our own expectations.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace testdecode {

struct Decoded {
    bool ok = false;
    std::string format; // the decoder's name of the symbology, e.g. "EAN-13"
    QString text;       // the content as text (UTF-8 decoded)
    QByteArray bytes;   // the raw content bytes
};

struct Options {
    std::string formats;          // e.g. "EAN-13|Code128"; empty means any
    bool code39Extended = false;  // read full-ASCII Code 39
    bool codabarStartEnd = false; // keep Codabar's start and stop characters in the text
    bool pure = false;            // the image holds one unrotated, undistorted symbol
};

// Decodes the first barcode found in the picture (any pixel format).
Decoded decode(const QImage& image, const Options& options = {});

// The first QR Code zbar finds in the picture (any pixel format), as zbarimg reads it.
Decoded decodeWithZbar(const QImage& image);

// The text of the QR Code in the picture when zxing-cpp and zbar both read it and agree on it;
// otherwise a description of what each read, so that a failed expectation says which one failed.
QString qrTextByBoth(const QImage& image);

// A picture of a linear module string ("1" bar, "0" space): each module `moduleWidth` pixels
// wide, `height` pixels tall, with a quiet zone of `quietModules` modules on both sides.
QImage linearModules(const std::string& modules, int moduleWidth = 3, int height = 60, int quietModules = 12);

// A picture of a module grid (true = dark), each module `scale` pixels, with a quiet zone.
QImage gridModules(const std::vector<std::vector<bool>>& dark, int scale = 4, int quietModules = 4);

// The picture drawn onto white with `margin` pixels added on every side (for pictures whose
// light modules are transparent or that lack their quiet zone).
QImage onWhite(const QImage& image, int margin);

} // namespace testdecode
