#include "platform/PngHeader.h"

#include <zlib.h>

namespace tw {

namespace {

quint32 bigEndian32(const unsigned char* p) {
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// The PNG decoder's own bound on a side, unless a program raises it (ours does not).
constexpr quint32 kMaxSide = 1000000;

bool allowedDepth(int colourType, int bitDepth) {
    switch (colourType) {
    case 0: // grey
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case 3: // palette
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case 2: // RGB
    case 4: // grey and alpha
    case 6: // RGBA
        return bitDepth == 8 || bitDepth == 16;
    default:
        return false;
    }
}

} // namespace

QSize pngDeclaredSize(QByteArrayView bytes) {
    // Signature (8), then the header chunk: length (4), "IHDR" (4), 13 bytes of data, checksum (4).
    constexpr qsizetype kHeaderEnd = 8 + 4 + 4 + 13 + 4;
    if (bytes.size() < kHeaderEnd || !bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        return QSize();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bigEndian32(p + 8) != 13 || QByteArrayView(bytes.data() + 12, 4) != QByteArrayView("IHDR", 4))
        return QSize();
    const unsigned char* data = p + 16;
    const quint32 stated = bigEndian32(p + 16 + 13);
    if (quint32(crc32(crc32(0L, Z_NULL, 0), p + 12, 4 + 13)) != stated)
        return QSize();
    const quint32 width = bigEndian32(data);
    const quint32 height = bigEndian32(data + 4);
    const int bitDepth = data[8];
    const int colourType = data[9];
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || !allowedDepth(colourType, bitDepth) ||
        data[10] != 0 || data[11] != 0 || data[12] > 1)
        return QSize();
    return QSize(int(width), int(height));
}

} // namespace tw
