#include "symbology/QREncoder.h"

#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "symbology/QR_Encode.h"

#include <QImage>
#include <cstring>
#include <exception>
#include <memory>

namespace {

std::optional<DataMatrix> encodeBytes(int32_t level, int32_t version, const char* bytes, int64_t length) {
    try {
        // The encoder's fixed buffers are large; keep them off the caller's stack.
        auto encoder = std::make_unique<CQR_Encode>();
        if (!encoder->EncodeData(level, version, true, -1, bytes, length))
            return std::nullopt;
        const int64_t size = encoder->m_nSymbleSize;
        DataMatrix matrix(size);
        for (int64_t x = 0; x < size; ++x)
            for (int64_t y = 0; y < size; ++y)
                matrix.set(encoder->m_byModuleData[x][y] == 1 ? 1 : 0, x, y);
        return matrix;
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// Pixels are stored R, G, B, A; the packed word holds red in its low byte.
void putWord(uchar* pixel, uint32_t word) {
    pixel[0] = uchar(word & 0xFF);
    pixel[1] = uchar((word >> 8) & 0xFF);
    pixel[2] = uchar((word >> 16) & 0xFF);
    pixel[3] = uchar((word >> 24) & 0xFF);
}

void fillWords(uchar* pixels, int64_t count, uint32_t word) {
    for (int64_t i = 0; i < count; ++i)
        putWord(pixels + 4 * i, word);
}

// White with no opacity.
constexpr uint32_t kMarginWord = 0xFFFFFF;

} // namespace

std::optional<DataMatrix> QREncoder::encodeWithECLevel(int32_t level, int32_t version,
                                                       const QString& string) {
    // The whole UTF-8 form goes to the encoder, a NUL character included, so nothing after one is lost.
    const QByteArray utf8 = string.toUtf8();
    return encodeBytes(level, version, utf8.constData(), int64_t(utf8.size()));
}

std::optional<DataMatrix> QREncoder::encodeCStringWithECLevel(int32_t level, int32_t version,
                                                              const char* cstring) {
    if (cstring == nullptr)
        return std::nullopt;
    return encodeBytes(level, version, cstring, 0);
}

tw::Picture QREncoder::renderDataMatrix(const DataMatrix& matrix, int32_t imageDimension,
                                        const tw::Color& barcode_clr, const tw::Color& bar_bg_clr,
                                        bool transp_bg) {
    try {
        const int64_t n = matrix.dimension();
        const int64_t side = imageDimension;
        // A side below the grid would leave modules of no pixels: a blank picture is no symbol.
        if (n == 0 || side < n || side * side > tw::kMaxPicturePixels)
            return tw::Picture();

        const int64_t module = side / n;
        const int64_t nearMargin = (side - module * n) / 2;
        const int64_t farMargin = side - module * n - nearMargin;
        const uint32_t barWord = tw::HEX_Of_NSColor_in_BGR(barcode_clr);
        const uint32_t backWord = transp_bg ? kMarginWord : tw::HEX_Of_NSColor_in_BGR(bar_bg_clr);

        QImage image(static_cast<int>(side), static_cast<int>(side), QImage::Format_RGBA8888);
        if (image.isNull())
            return tw::Picture();

        int64_t row = 0;
        for (; row < nearMargin; ++row)
            fillWords(image.scanLine(int(row)), side, kMarginWord);
        for (int64_t y = 0; y < n; ++y) {
            uchar* first = image.scanLine(int(row));
            uchar* pixel = first;
            fillWords(pixel, nearMargin, kMarginWord);
            pixel += 4 * nearMargin;
            for (int64_t x = 0; x < n; ++x) {
                fillWords(pixel, module, matrix.valueAt(x, y) != 0 ? barWord : backWord);
                pixel += 4 * module;
            }
            fillWords(pixel, farMargin, kMarginWord);
            ++row;
            for (int64_t copy = 1; copy < module; ++copy, ++row)
                std::memcpy(image.scanLine(int(row)), first, size_t(4 * side));
        }
        for (; row < side; ++row)
            fillWords(image.scanLine(int(row)), side, kMarginWord);

        tw::Picture picture = tw::Picture::fromImage(image, tw::Size{double(side), double(side)});
        if (Type_draw_2d_flag.load() == 0)
            picture = tw::Increase_DPI(picture, double(USED_DPI_VALUE.load()));
        return picture;
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
        return tw::Picture();
    }
}
