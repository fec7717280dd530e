// The second independent decoder: zbar, the reader behind zbarimg and many scanning apps. It
// finds a QR Code by its finder patterns differently from zxing-cpp, so a symbol that only one
// of them reads is a symbol some users' phones will not read.
#include "support/Decode.h"

#include <zbar.h>

namespace testdecode {

using namespace zbar;

Decoded decodeWithZbar(const QImage& image) {
    Decoded out;
    const QImage gray = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_Grayscale8);
    if (gray.isNull())
        return out;
    // zbar reads tightly packed lines.
    QByteArray pixels;
    pixels.reserve(qsizetype(gray.width()) * gray.height());
    for (int y = 0; y < gray.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(gray.constScanLine(y)), gray.width());

    // zbarimg's settings for QR Codes (every line scanned); the other symbologies are left off,
    // as they only slow the scan and warn about the QR Code's modules.
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* picture = zbar_image_create();
    zbar_image_set_format(picture, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(picture, unsigned(gray.width()), unsigned(gray.height()));
    zbar_image_set_data(picture, pixels.constData(), size_t(pixels.size()), nullptr);
    if (zbar_scan_image(scanner, picture) > 0) {
        for (const zbar_symbol_t* symbol = zbar_image_first_symbol(picture); symbol;
             symbol = zbar_symbol_next(symbol)) {
            if (zbar_symbol_get_type(symbol) != ZBAR_QRCODE)
                continue;
            out.ok = true;
            out.format = "QRCode";
            out.bytes = QByteArray(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol)));
            out.text = QString::fromUtf8(out.bytes);
            break;
        }
    }
    zbar_image_destroy(picture);
    zbar_image_scanner_destroy(scanner);
    return out;
}

} // namespace testdecode
