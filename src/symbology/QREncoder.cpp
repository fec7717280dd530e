#include "symbology/QREncoder.h"

#include "platform/Log.h"
#include "symbology/QR_Encode.h"

#include <QByteArrayView>
#include <QImage>
#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

namespace {

// ECI 26 for text beyond ASCII: readers otherwise take byte data as Latin-1 (the standard's
// default) or guess a character set. ASCII text needs none and is encoded as it always was.
int64_t utf8Designator(const char* bytes, int64_t length) {
    const QByteArrayView view(bytes, length > 0 ? length : qsizetype(std::strlen(bytes)));
    const bool beyondAscii = std::any_of(view.begin(), view.end(), [](char c) { return uchar(c) >= 0x80; });
    return beyondAscii && view.isValidUtf8() ? 26 : 0;
}

std::optional<DataMatrix> encodeBytes(int32_t level, int32_t version, const char* bytes, int64_t length,
                                      QRVersionRule rule) {
    try {
        // The encoder's fixed buffers are large; keep them off the caller's stack.
        auto encoder = std::make_unique<CQR_Encode>();
        encoder->m_nEciDesignator = utf8Designator(bytes, length);
        const bool raise = rule == QRVersionRule::RaiseToFit;
        // Without raising, only 0 asks the encoder for automatic; -1 would be a version too small.
        const int32_t asked = !raise && version == -1 ? 0 : version;
        if (!encoder->EncodeData(level, asked, raise, -1, bytes, length))
            return std::nullopt;
        const int64_t size = encoder->m_nSymbleSize;
        DataMatrix matrix(size);
        for (int64_t x = 0; x < size; ++x)
            for (int64_t y = 0; y < size; ++y)
                matrix.set(encoder->m_byModuleData[x][y] == 1 ? 1 : 0, x, y);
        return matrix;
    } catch (const std::exception& e) {
        tw::logLine(QString::fromUtf8(e.what()));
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

std::optional<DataMatrix> QREncoder::encodeWithECLevel(int32_t level, int32_t version, const QString& string,
                                                       QRVersionRule rule) {
    // The whole UTF-8 form goes to the encoder, a NUL character included, so nothing after one is lost.
    const QByteArray utf8 = string.toUtf8();
    return encodeBytes(level, version, utf8.constData(), int64_t(utf8.size()), rule);
}

std::optional<DataMatrix> QREncoder::encodeCStringWithECLevel(int32_t level, int32_t version,
                                                              const char* cstring) {
    if (cstring == nullptr)
        return std::nullopt;
    return encodeBytes(level, version, cstring, 0, QRVersionRule::RaiseToFit);
}

QRPicture QREncoder::renderDataMatrix(const DataMatrix& matrix, const QRPictureRequest& request) {
    try {
        const int64_t n = matrix.dimension();
        const int64_t side = request.imageDimension;
        // A side below the grid would leave modules of no pixels: a blank picture is no symbol.
        if (n == 0 || side < n || side * side > tw::kMaxPicturePixels)
            return {};

        const int64_t module = side / n;
        const int64_t nearMargin = (side - module * n) / 2;
        const int64_t farMargin = side - module * n - nearMargin;
        const uint32_t barWord = tw::HEX_Of_NSColor_in_BGR(request.barcode_clr);
        const uint32_t backWord =
            request.transp_bg ? kMarginWord : tw::HEX_Of_NSColor_in_BGR(request.bar_bg_clr);

        QImage image(static_cast<int>(side), static_cast<int>(side), QImage::Format_RGBA8888);
        if (image.isNull())
            return {};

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
        if (request.resolution > 0)
            picture = tw::Increase_DPI(picture, request.resolution);
        return {picture, QString()};
    } catch (const std::exception& e) {
        return {tw::Picture(), QString::fromUtf8(e.what())};
    }
}
