/*
 * Builds an indexed-colour PNG by sending its chunks one after another straight to a file
 * descriptor. Chunk types and contents go through `writecrc`, which writes the bytes and advances
 * the CRC register over the same bytes, so a chunk's sum is carried from call to call and closed
 * by its complement. `ImageWritePNGz` does its validation and compression first and then writes in
 * the order PNG demands: header, palette, the chunks that depend on the palette, image data, end.
 * `ImagePNGBytes` runs that same writer on an in-memory file and reads the result back.
 */
#include "symbology/PalettePng.h"

#include "platform/Log.h"

#include <QString>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

namespace palettepng {

namespace {

// PNG limits a chunk's length to 2^31 - 1; keeping to it also makes the casts to `uint32_t`
// lossless.
constexpr size_t kMaxChunkLength = 0x7FFFFFFF;
constexpr uint8_t kSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

// The table is built on the first call; initialisation of a local static is thread-safe, so
// several threads may write pictures at once.
const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = make_crc_table();
    return table;
}

// Writes all the bytes, retrying short and interrupted writes. Returns the byte count, or -1.
ssize_t writeAll(int fd, const uint8_t* bytes, size_t length) {
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd, bytes + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that accepts nothing counts as a failure, as retrying it could loop for ever.
        if (n <= 0)
            return -1;
        done += size_t(n);
    }
    return ssize_t(length);
}

// PNG stores its integers with the most significant byte first: 300 becomes 00 00 01 2C.
void putBigEndian(uint8_t* out, uint32_t value) {
    out[0] = uint8_t(value >> 24);
    out[1] = uint8_t(value >> 16);
    out[2] = uint8_t(value >> 8);
    out[3] = uint8_t(value);
}

bool writeBigEndian(int fd, uint32_t value) {
    uint8_t bytes[4];
    putBigEndian(bytes, value);
    return writeAll(fd, bytes, 4) == 4;
}

// The comment as the Latin-1 text of a tEXt chunk ("Comment", a zero byte, the text), or none
// when it is empty or holds a character that chunk cannot carry (outside Latin-1, a control
// character other than the line feed, or not UTF-8 at all).
std::optional<QByteArray> commentChunk(const char* comment) {
    if (!comment || !*comment)
        return std::nullopt;
    // The scan stops at the limit, and the 8 added below is the room for the keyword and its zero
    // byte.
    const size_t length = strnlen(comment, kMaxChunkLength);
    if (length + 8 > kMaxChunkLength)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(comment, qsizetype(length)));
    if (decoder.hasError())
        return std::nullopt;
    // The explicit length keeps the zero byte, which construction from a plain C string would
    // drop.
    QByteArray chunk("Comment", 8); // the keyword and its terminating zero byte
    chunk.reserve(qsizetype(8 + length));
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // The test is made on UTF-16 units. A character beyond 16 bits arrives as two surrogates,
        // both above 255, and so is refused too. An accepted é, two bytes in UTF-8, becomes the
        // single byte E9.
        if (!(u == '\n' || (u >= 32 && u <= 126) || (u >= 160 && u <= 255)))
            return std::nullopt;
        chunk.append(char(u));
    }
    return chunk;
}

// The zlib stream of the rows as stored deflate blocks, one per row, written as IDAT data.
bool writeStoredIdat(int fd, Image& image) {
    const size_t lineLength = size_t(image.lineLength);
    const size_t height = size_t(image.height);
    // Each row costs its own bytes plus a 5-byte block header; the 6 are the 2-byte zlib header
    // and the 4-byte Adler sum. An image 3 wide and 2 high has rows of 4 bytes and gives 2 * (4 +
    // 5) + 6 = 24. The length precedes the data in the file, so it must be exact before any row is
    // written.
    const size_t length = height * (lineLength + 5) + 6;
    if (!writeBigEndian(fd, uint32_t(length)))
        return false;
    // The chunk type leads the buffer because the CRC covers it, although the chunk length does
    // not count it.
    const uint8_t head[6] = {'I', 'D', 'A', 'T', 0x78, 0x01};
    std::optional<uint32_t> crc = writecrc(fd, head, sizeof head, 0xFFFFFFFF);
    uint32_t adler = 1;
    for (size_t y = 0; y < height && crc; ++y) {
        uint8_t* row = image.pixels.data() + y * lineLength;
        row[0] = 0;
        // The cast loses nothing: `ImageWritePNGz` refuses rows above 0xFFFF bytes when the level
        // is 0.
        const uint16_t len = uint16_t(lineLength);
        // A stored block opens with its last-block flag, then the length and its complement, low
        // byte first. A 4-byte row gives 04 00 FB FF.
        const uint8_t block[5] = {uint8_t(y + 1 == height ? 1 : 0), uint8_t(len), uint8_t(len >> 8),
                                  uint8_t(~len), uint8_t(uint16_t(~len) >> 8)};
        crc = writecrc(fd, block, sizeof block, *crc);
        if (crc)
            crc = writecrc(fd, row, lineLength, *crc);
        // The Adler sum covers the uncompressed rows alone, whereas the CRC also takes in the
        // block headers.
        adler = adlersum(row, lineLength, adler);
    }
    if (!crc)
        return false;
    uint8_t tail[4];
    putBigEndian(tail, adler);
    crc = writecrc(fd, tail, 4, *crc);
    return crc && writeBigEndian(fd, ~*crc);
}

// The fields are public and can be changed after `ImageNew`, so the sizes the writers index by are
// checked again here.
bool imageIsConsistent(const Image& image) {
    return image.width >= 1 && image.height >= 1 && image.lineLength == image.width + 1 &&
           image.pixels.size() == size_t(image.lineLength) * size_t(image.height) &&
           image.colours.size() == size_t(image.colourCount);
}

} // namespace

// Entry n is what eight single-bit CRC steps make of the byte n, which lets `writecrc` advance a
// whole byte per lookup. Entry 1, for example, is 0x77073096.
std::array<uint32_t, 256> make_crc_table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The register is passed in and returned raw: a chunk starts it at 0xFFFFFFFF and complements it
// after the last piece.
std::optional<uint32_t> writecrc(int fd, const uint8_t* bytes, size_t length, uint32_t crc) {
    if (writeAll(fd, bytes, length) < 0)
        return std::nullopt;
    const auto& table = crcTable();
    for (size_t i = 0; i < length; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// `data` may be null when `length` is 0, as for the end chunk; the CRC then covers the type alone.
bool writechunk(int fd, const char type[4], const uint8_t* data, size_t length) {
    if (length > kMaxChunkLength || !writeBigEndian(fd, uint32_t(length)))
        return false;
    std::optional<uint32_t> crc = writecrc(fd, reinterpret_cast<const uint8_t*>(type), 4, 0xFFFFFFFF);
    if (crc && length > 0)
        crc = writecrc(fd, data, length, *crc);
    return crc && writeBigEndian(fd, ~*crc);
}

// The low half holds the sum of the bytes, the high half the sum of those running sums. From 1,
// the byte 97 makes both 98, giving 0x00620062.
uint32_t adlersum(const uint8_t* bytes, size_t length, uint32_t adler) {
    constexpr uint32_t kBase = 65521;
    uint32_t a = adler & 0xFFFF;
    uint32_t b = adler >> 16;
    while (length > 0) {
        // 5552 bytes is the most that can be summed before the second sum could overflow.
        const size_t run = std::min<size_t>(length, 5552);
        for (size_t i = 0; i < run; ++i) {
            a += bytes[i];
            b += a;
        }
        a %= kBase;
        b %= kBase;
        bytes += run;
        length -= run;
    }
    return b << 16 | a;
}

Image* ImageNew(int width, int height, int colourCount) {
    // The largest width is refused because `lineLength`, one more, must still fit `int32_t`.
    if (width < 1 || height < 1 || width == INT32_MAX || colourCount < 0 || colourCount > 256)
        return nullptr;
    const size_t lineLength = size_t(width) + 1;
    // Dividing the limit avoids the overflow that multiplying the two sizes could cause.
    if (lineLength > kMaxImageBytes / size_t(height))
        return nullptr;
    try {
        auto image = std::make_unique<Image>();
        image->width = width;
        image->lineLength = int32_t(lineLength);
        image->height = height;
        image->colourCount = colourCount;
        image->pixels.assign(lineLength * size_t(height), 0);
        image->colours.assign(size_t(colourCount), 0);
        // Ownership passes to the caller, who gives the image back to `ImageFree`; until here the
        // smart pointer frees it if an allocation throws.
        return image.release();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void ImageFree(Image* image) {
    delete image;
}

int ImageWritePNGz(Image* image, int fd, int background, int transparent, const char* comment, int level) {
    if (!image || !imageIsConsistent(*image) || image->colourCount < 1 || image->colourCount > 256)
        return -1;
    Image& img = *image;
    const size_t rawLength = img.pixels.size();

    // Compress before writing anything, so that a failure leaves no half-written file behind.
    std::vector<uint8_t> compressed;
    if (level != 0) {
        // The filter bytes lie inside the buffer compressed below, so they must be cleared first;
        // stored blocks clear them row by row instead.
        for (size_t y = 0; y < size_t(img.height); ++y)
            img.pixels[y * size_t(img.lineLength)] = 0;
        // This is zlib's worst-case size; `compress2` replaces it with the size really used, to
        // which the buffer is then cut.
        uLongf compressedLength = compressBound(uLong(rawLength));
        try {
            compressed.resize(compressedLength);
        } catch (const std::bad_alloc&) {
            return -1;
        }
        if (compress2(compressed.data(), &compressedLength, img.pixels.data(), uLong(rawLength), level) !=
                Z_OK ||
            compressedLength > kMaxChunkLength) {
            tw::logLine(QStringLiteral("Deflate error"));
            return -1;
        }
        // A stored block has a 16-bit length, and each row is one block. Both limits are tested
        // before the signature goes out.
        compressed.resize(compressedLength);
    } else if (img.lineLength > 0xFFFF ||
               size_t(img.height) * (size_t(img.lineLength) + 5) + 6 > kMaxChunkLength) {
        return -1;
    }

    if (writeAll(fd, kSignature, sizeof kSignature) < 0)
        return -1;

    // The three bytes left at zero select deflate, the standard filter set and no interlacing.
    uint8_t header[13] = {};
    putBigEndian(header, uint32_t(img.width));
    putBigEndian(header + 4, uint32_t(img.height));
    header[8] = 8; // bit depth
    header[9] = 3; // indexed colour
    if (!writechunk(fd, "IHDR", header, sizeof header))
        return -1;

    std::vector<uint8_t> palette;
    std::vector<uint8_t> alpha;
    for (const uint32_t colour : img.colours) {
        // PNG counts alpha the other way round from T: 0x40FF8000 gives the palette entry FF 80 00
        // and the alpha 255 - 64 = 191.
        palette.insert(palette.end(), {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)});
        alpha.push_back(uint8_t(255 - (colour >> 24)));
    }
    if (transparent >= 0 && transparent < img.colourCount)
        alpha[size_t(transparent)] = 0;
    if (!writechunk(fd, "PLTE", palette.data(), palette.size()))
        return -1;

    // An index beyond the palette would make the file invalid: such a background is left out.
    if (background >= 0 && background < img.colourCount) {
        const uint8_t index = uint8_t(background);
        if (!writechunk(fd, "bKGD", &index, 1))
            return -1;
    }
    if (const auto text = commentChunk(comment)) {
        if (!writechunk(fd, "tEXt", reinterpret_cast<const uint8_t*>(text->constData()),
                        size_t(text->size())))
            return -1;
    }
    // PNG requires this chunk after the palette and before the image data.
    if (!writechunk(fd, "tRNS", alpha.data(), alpha.size()))
        return -1;

    const bool idatWritten =
        level != 0 ? writechunk(fd, "IDAT", compressed.data(), compressed.size()) : writeStoredIdat(fd, img);
    if (!idatWritten || !writechunk(fd, "IEND", nullptr, 0))
        return -1;
    return 4; // the last write: the end chunk's CRC
}

std::optional<QByteArray> ImagePNGBytes(Image* image, int background, int transparent, const char* comment,
                                        int level) {
    const int fd = memfd_create("tagwright-png", MFD_CLOEXEC);
    if (fd < 0) {
        tw::logLine(QStringLiteral("Cannot make a private file for a PNG picture: %1")
                        .arg(QString::fromLocal8Bit(strerror(errno))));
        return std::nullopt;
    }
    std::optional<QByteArray> result;
    if (ImageWritePNGz(image, fd, background, transparent, comment, level) >= 0) {
        // The writer leaves the offset at the end; `pread` below takes explicit offsets, so no
        // rewind is needed.
        const off_t size = lseek(fd, 0, SEEK_END);
        if (size >= 0 && size <= off_t(kMaxChunkLength)) {
            QByteArray bytes(qsizetype(size), Qt::Uninitialized);
            qsizetype done = 0;
            while (done < bytes.size()) {
                const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                done += n;
            }
            // A read that stopped early leaves `done` short, and the result stays empty rather
            // than holding a partial file.
            if (done == bytes.size())
                result = std::move(bytes);
        }
    }
    ::close(fd);
    return result;
}

} // namespace palettepng
