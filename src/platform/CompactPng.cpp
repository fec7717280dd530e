#include "platform/CompactPng.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>
#include <zlib.h>

namespace tw {
namespace {

void putWord(QByteArray& out, uint32_t word) {
    const char bytes[4] = {char(word >> 24), char(word >> 16), char(word >> 8), char(word)};
    out.append(bytes, 4);
}

void putChunk(QByteArray& out, const char type[4], const char* data, size_t length) {
    putWord(out, uint32_t(length));
    const qsizetype start = out.size();
    out.append(type, 4);
    if (length > 0)
        out.append(data, qsizetype(length));
    const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + start);
    putWord(out, uint32_t(crc32(crc32(0L, Z_NULL, 0), typed, uInt(length + 4))));
}

// One compressor per thread, reset between files rather than made afresh.
class Compressor {
  public:
    Compressor() {
        std::memset(&stream_, 0, sizeof stream_);
        // Raw deflate: the zlib wrapper is written around it here, with a checksum taken as the
        // rows are made (most of them all zeros, which cost nothing to sum).
        ready_ = deflateInit2(&stream_, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Compressor() {
        if (ready_)
            deflateEnd(&stream_);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    static constexpr int kLevel = 1;

    // The zlib stream of `raw`, whose Adler-32 checksum is `adler`; false when compression fails.
    bool compress(const std::vector<uchar>& raw, uint32_t adler, std::vector<uchar>& out) {
        if (!ready_ || deflateReset(&stream_) != Z_OK)
            return false;
        out.resize(2 + deflateBound(&stream_, uLong(raw.size())) + 4);
        // The header zlib writes for its fastest level with a 32 KiB window.
        out[0] = 0x78;
        out[1] = 0x01;
        stream_.next_in = const_cast<Bytef*>(raw.data());
        stream_.avail_in = uInt(raw.size());
        stream_.next_out = out.data() + 2;
        stream_.avail_out = uInt(out.size() - 2 - 4);
        if (deflate(&stream_, Z_FINISH) != Z_STREAM_END)
            return false;
        size_t end = out.size() - 4 - stream_.avail_out;
        for (int shift = 24; shift >= 0; shift -= 8)
            out[end++] = uchar(adler >> shift);
        out.resize(end);
        return true;
    }

  private:
    z_stream stream_;
    bool ready_ = false;
};

// Adler-32 as zlib defines it, carried over the rows as they are made.
class Adler32 {
  public:
    void add(const uchar* bytes, size_t length) { value_ = uint32_t(adler32_z(value_, bytes, length)); }
    // `length` zero bytes: the first sum stays, the second grows by it once per byte.
    void addZeros(size_t length) {
        const uint32_t a = value_ & 0xFFFF;
        const uint32_t b = value_ >> 16;
        value_ = uint32_t((uint64_t(b) + uint64_t(length % kModulus) * a) % kModulus) << 16 | a;
    }
    uint32_t value() const { return value_; }

  private:
    static constexpr uint32_t kModulus = 65521;
    uint32_t value_ = 1;
};

struct ThreadBuffers {
    Compressor compressor;
    std::vector<uchar> raw;
    std::vector<uchar> previous; // the last row written unfiltered
    std::vector<uchar> packed;
};

ThreadBuffers& threadBuffers() {
    thread_local ThreadBuffers buffers;
    return buffers;
}

uint32_t pixelsPerMetre(double dpi) {
    return uint32_t(std::lround(std::clamp(dpi, 1.0, 1.0e6) / 0.0254));
}

} // namespace

bool isCompactPngFormat(QImage::Format format) {
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8 || format == QImage::Format_Grayscale8;
}

QByteArray compactPngData(const QImage& source, double dpiX, double dpiY) {
    if (source.isNull() || !isCompactPngFormat(source.format()))
        return QByteArray();
    // PNG packs the leftmost pixel into the highest bit, as Format_Mono does.
    const QImage image = source.format() == QImage::Format_MonoLSB ? source.convertToFormat(QImage::Format_Mono) : source;
    const bool grey = image.format() == QImage::Format_Grayscale8;
    QList<QRgb> table = image.colorTable();
    if (!grey && (table.isEmpty() || table.size() > 256))
        return QByteArray();
    // Bits per pixel: one for a 1-bit image, four for a palette of at most 16 colours (two
    // pixels a byte: half the bytes to compress), else eight.
    const int depth = image.format() == QImage::Format_Mono ? 1 : !grey && table.size() <= 16 ? 4 : 8;
    // Indices beyond the table read as its first colour.
    while (depth == 1 && table.size() < 2)
        table.append(table.front());
    const int w = image.width();
    const int h = image.height();
    const size_t rowBytes = (size_t(w) * size_t(depth) + 7) / 8;

    ThreadBuffers& buffers = threadBuffers();
    buffers.raw.resize((rowBytes + 1) * size_t(h));
    buffers.previous.assign(rowBytes, 0);
    uchar* row = buffers.raw.data();
    Adler32 adler;
    // A row equal to the one above (the bars of a linear barcode, the module rows of a 2-D
    // symbol) goes as "up": all zeros, which the compressor takes in long strides; any other
    // row as it is.
    for (int y = 0; y < h; ++y) {
        uchar* filter = row++;
        const uchar* pixels = image.constScanLine(y);
        if (depth == 4) {
            // Most rows of a barcode repeat the one above: compared before packing, they cost
            // one comparison of the source row.
            if (y > 0 && std::memcmp(pixels, image.constScanLine(y - 1), size_t(w)) == 0) {
                *filter = 2;
                std::memset(row, 0, rowBytes);
                adler.add(filter, 1);
                adler.addZeros(rowBytes);
                row += rowBytes;
                continue;
            }
            const int pairs = w / 2;
            for (int i = 0; i < pairs; ++i)
                row[i] = uchar(pixels[2 * i] << 4 | (pixels[2 * i + 1] & 0x0F));
            if (w % 2 != 0)
                row[rowBytes - 1] = uchar((pixels[w - 1] & 0x0F) << 4);
        } else {
            std::memcpy(row, pixels, rowBytes);
            if (depth == 1 && w % 8 != 0)
                row[rowBytes - 1] &= uchar(0xFF << (8 - w % 8));
        }
        if (y > 0 && std::memcmp(row, buffers.previous.data(), rowBytes) == 0) {
            *filter = 2;
            std::memset(row, 0, rowBytes);
            adler.add(filter, 1);
            adler.addZeros(rowBytes);
        } else {
            *filter = 0;
            std::memcpy(buffers.previous.data(), row, rowBytes);
            adler.add(filter, 1 + rowBytes);
        }
        row += rowBytes;
    }
    if (!buffers.compressor.compress(buffers.raw, adler.value(), buffers.packed))
        return QByteArray();

    QByteArray out;
    out.reserve(qsizetype(buffers.packed.size()) + 1024 + 4 * table.size());
    out.append("\x89PNG\r\n\x1a\n", 8);
    char header[13];
    const uint32_t dims[2] = {uint32_t(w), uint32_t(h)};
    for (int i = 0; i < 2; ++i)
        for (int b = 0; b < 4; ++b)
            header[4 * i + b] = char(dims[i] >> (24 - 8 * b));
    header[8] = char(depth);
    header[9] = grey ? 0 : 3; // grey, or palette
    header[10] = header[11] = header[12] = 0;
    putChunk(out, "IHDR", header, sizeof header);
    if (!grey) {
        QByteArray palette;
        QByteArray alpha;
        int lastTranslucent = -1;
        for (int i = 0; i < table.size(); ++i) {
            const QRgb c = table[i];
            palette.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
            alpha.append(char(qAlpha(c)));
            if (qAlpha(c) != 255)
                lastTranslucent = i;
        }
        putChunk(out, "PLTE", palette.constData(), size_t(palette.size()));
        if (lastTranslucent >= 0)
            putChunk(out, "tRNS", alpha.constData(), size_t(lastTranslucent + 1));
    }
    char physical[9];
    const uint32_t density[2] = {pixelsPerMetre(dpiX), pixelsPerMetre(dpiY)};
    for (int i = 0; i < 2; ++i)
        for (int b = 0; b < 4; ++b)
            physical[4 * i + b] = char(density[i] >> (24 - 8 * b));
    physical[8] = 1; // metres
    putChunk(out, "pHYs", physical, sizeof physical);
    putChunk(out, "IDAT", reinterpret_cast<const char*>(buffers.packed.data()), buffers.packed.size());
    putChunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace tw
