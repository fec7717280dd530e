/*
 * Checks the palette PNG writer by taking its output apart and by giving it to other readers. For
 * most tests pngOf writes an image to memory, chunksOf splits and verifies the file, and chunkData
 * and inflate lead back to the stored rows, which must equal the image's own. The remaining tests
 * write to file descriptors and look at the return value, the file size, pngcheck's verdict and
 * what Qt loads. Two conventions run through them: each row of pixels starts with a filter byte,
 * and the top byte of a colour is its transparency, 0 being opaque.
 */
#include "symbology/PalettePng.h"

#include "Pdf417TestHelpers.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <unistd.h>
#include <zlib.h>

namespace {

using namespace palettepng;
using ImagePtr = std::unique_ptr<Image, decltype(&ImageFree)>;

// The image is released through ImageFree when the pointer goes out of scope. A refused image
// arrives as a null pointer, for which the deleter is not called.
ImagePtr newImage(int width, int height, int colours) {
    return ImagePtr(ImageNew(width, height, colours), &ImageFree);
}

struct Chunk {
    std::string type;
    QByteArray data;
};

// The bytes are read as unsigned, since a signed char above 127 would spread its sign over the
// higher bits. Four bytes must be present from `at` on; nothing here checks that.
uint32_t bigEndian(const QByteArray& bytes, qsizetype at) {
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.constData() + at);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

// The chunks of a PNG file; every CRC is checked against zlib's CRC-32 on the way.
std::vector<Chunk> chunksOf(const QByteArray& png) {
    std::vector<Chunk> chunks;
    EXPECT_TRUE(png.startsWith(QByteArray::fromHex("89504e470d0a1a0a")));
    qsizetype at = 8;
    // A chunk is at least 12 bytes: 4 for the length, 4 for the type and 4 for the CRC, with the
    // data between the last two. The walk starts at 8, just after the signature.
    while (at + 12 <= png.size()) {
        const uint32_t length = bigEndian(png, at);
        // The length comes from the file, so it is tested before the data and the CRC behind it
        // are read.
        if (at + 12 + qsizetype(length) > png.size()) {
            ADD_FAILURE() << "chunk runs past the end";
            break;
        }
        // The CRC covers the type and the data but not the length, so those two are cut out
        // together.
        const QByteArray typeAndData = png.mid(at + 4, 4 + qsizetype(length));
        const uint32_t crc = bigEndian(png, at + 8 + qsizetype(length));
        const auto* raw = reinterpret_cast<const Bytef*>(typeAndData.constData());
        EXPECT_EQ(crc, uint32_t(crc32(0, raw, uInt(typeAndData.size()))))
            << typeAndData.left(4).toStdString();
        chunks.push_back(Chunk{typeAndData.left(4).toStdString(), typeAndData.mid(4)});
        at += 12 + qsizetype(length);
    }
    // Fails when stray bytes follow the last chunk, including a rest too short to be a chunk.
    EXPECT_EQ(at, png.size());
    return chunks;
}

std::vector<std::string> typesOf(const std::vector<Chunk>& chunks) {
    std::vector<std::string> types;
    for (const Chunk& c : chunks)
        types.push_back(c.type);
    return types;
}

// Gives the first chunk of that type. A missing chunk and one without data both come back empty,
// so tests that care about presence compare the list from typesOf as well.
QByteArray chunkData(const std::vector<Chunk>& chunks, const std::string& type) {
    for (const Chunk& c : chunks)
        if (c.type == type)
            return c.data;
    return QByteArray();
}

QByteArray pngOf(Image* image, int background = -1, int transparent = -1, const char* comment = "",
                 int level = 9) {
    // A background or transparent index of -1 means none. ASSERT cannot be used in a function that
    // returns a value, so a failed write is recorded and the caller goes on with an empty array.
    const auto bytes = ImagePNGBytes(image, background, transparent, comment, level);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(QByteArray());
}

// The pixels with their filter bytes, which is exactly what the IDAT stream has to inflate to.
QByteArray rowsOf(const Image& image) {
    return QByteArray(reinterpret_cast<const char*>(image.pixels.data()), qsizetype(image.pixels.size()));
}

// `expected` is also the size of the buffer: a longer stream makes uncompress report an error, and
// a shorter one gives a shorter result, so the caller's comparison fails.
QByteArray inflate(const QByteArray& stream, size_t expected) {
    QByteArray out(qsizetype(expected), '\0');
    uLongf length = uLongf(expected);
    const int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                              reinterpret_cast<const Bytef*>(stream.constData()), uLong(stream.size()));
    EXPECT_EQ(rc, Z_OK);
    out.resize(qsizetype(length));
    return out;
}

TEST(PalettePng, OneByOneImageWritesTheMinimalChunks) {
    ImagePtr image = newImage(1, 1, 2);
    ASSERT_TRUE(image);
    // PNG stores opacity, the reverse of the top byte here: 0x00 becomes ff and 0xFF becomes 00,
    // which gives the tRNS data ff00 below.
    image->colours[0] = 0x00FF0000; // opaque red
    image->colours[1] = 0xFF0000FF; // fully transparent blue
    const auto chunks = chunksOf(pngOf(image.get()));
    EXPECT_EQ(typesOf(chunks), (std::vector<std::string>{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"}));
    // Width 1 and height 1 in four bytes each, then bit depth 8, colour type 3 (palette), and
    // zeros for compression, filter and interlace.
    EXPECT_EQ(chunkData(chunks, "IHDR"), QByteArray::fromHex("00000001000000010803000000"));
    EXPECT_EQ(chunkData(chunks, "PLTE"), QByteArray::fromHex("ff00000000ff"));
    EXPECT_EQ(chunkData(chunks, "tRNS"), QByteArray::fromHex("ff00"));
    // Two bytes for the single row: the filter byte and one pixel index.
    EXPECT_EQ(inflate(chunkData(chunks, "IDAT"), 2), QByteArray::fromHex("0000"));
}

TEST(PalettePng, OptionalChunksFollowTheirArguments) {
    struct Case {
        int background;
        int transparent;
        const char* comment;
        std::vector<std::string> types;
        QByteArray trns;
    };
    const std::vector<std::string> plain{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};
    // New images have a palette of zeros, thus opaque, so tRNS is ffff unless a transparent index
    // clears its entry: index 0 gives 00ff. The order is checked too, as PNG wants bKGD and tRNS
    // after PLTE and before IDAT.
    const Case cases[] = {
        {-1, -1, "", plain, QByteArray::fromHex("ffff")},
        {1, -1, "", {"IHDR", "PLTE", "bKGD", "tRNS", "IDAT", "IEND"}, QByteArray::fromHex("ffff")},
        {2, 2, "", plain, QByteArray::fromHex("ffff")}, // indexes beyond the palette name nothing
        {-1, 0, "", plain, QByteArray::fromHex("00ff")},
        {-1, 1, "Hello", {"IHDR", "PLTE", "tEXt", "tRNS", "IDAT", "IEND"}, QByteArray::fromHex("ff00")},
    };
    for (const Case& c : cases) {
        ImagePtr image = newImage(3, 2, 2);
        const auto chunks = chunksOf(pngOf(image.get(), c.background, c.transparent, c.comment));
        EXPECT_EQ(typesOf(chunks), c.types) << c.background << " " << c.transparent;
        EXPECT_EQ(chunkData(chunks, "tRNS"), c.trns);
        if (c.background >= 0 && c.background < 2) {
            EXPECT_EQ(chunkData(chunks, "bKGD"), QByteArray(1, char(c.background)));
        }
    }
}

TEST(PalettePng, CommentIsWrittenOnlyWhenTheTextChunkCanCarryIt) {
    struct Case {
        const char* comment;
        QByteArray text; // empty: no tEXt chunk
    };
    // The lengths are spelled out because the text holds a zero byte after the keyword: 7 + 1 + 5
    // = 13 for "Hello". The literals with ü and ß are split before the "e", which would otherwise
    // be read as another hex digit of the escape. A line break is accepted, while the bell
    // character drops the whole comment.
    const Case cases[] = {
        {"", {}},
        {"Hello", QByteArray("Comment\0Hello", 13)},
        {"line\nbreak", QByteArray("Comment\0line\nbreak", 18)},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         QByteArray("Comment\0Gr\xFC\xDF"
                    "e",
                    13)},                 // UTF-8 written as Latin-1
        {"\xE6\x97\xA5\xE6\x9C\xAC", {}}, // beyond Latin-1
        {"bell\x07", {}},                 // a control character
        {"\xC3(", {}},                    // not UTF-8
    };
    for (const Case& c : cases) {
        ImagePtr image = newImage(2, 2, 2);
        const auto chunks = chunksOf(pngOf(image.get(), -1, -1, c.comment));
        EXPECT_EQ(chunkData(chunks, "tEXt"), c.text) << c.comment;
    }
}

TEST(PalettePng, LevelZeroWritesOneStoredBlockPerRow) {
    ImagePtr image = newImage(10, 3, 2);
    std::mt19937 rng(11);
    for (int y = 0; y < 3; ++y) {
        // A row is 11 bytes here, the filter byte and 10 pixels, so row y starts at y x 11.
        image->pixels[size_t(y) * 11] = 4; // a stale filter byte is reset
        for (int x = 0; x < 10; ++x)
            image->pixel(x, y) = uint8_t(rng() % 2);
    }
    const auto chunks = chunksOf(pngOf(image.get(), -1, -1, "", 0));
    const QByteArray idat = chunkData(chunks, "IDAT");
    // Each row takes a block header of 5 bytes plus its 11 bytes, so 16. The zlib header of 2 and
    // the Adler sum of 4 make up the other 6.
    ASSERT_EQ(idat.size(), 3 * 16 + 6);
    EXPECT_EQ(idat.left(2), QByteArray::fromHex("7801"));
    for (int row = 0; row < 3; ++row) {
        const QByteArray block = idat.mid(2 + row * 16, 5);
        // The first byte marks the final block, so it is 01 for the last row alone. Then come the
        // length 11 as 0b00, low byte first, and its complement f4ff.
        EXPECT_EQ(block, QByteArray::fromHex(row == 2 ? "010b00f4ff" : "000b00f4ff")) << row;
    }
    const QByteArray rows = rowsOf(*image);
    // The rows are copied after writing, so this shows that the writer reset the filter byte in
    // the image itself and not just in its output.
    EXPECT_EQ(rows[0], 0);
    const auto adler = uint32_t(
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(rows.constData()), uInt(rows.size())));
    // The sum is taken over the uncompressed rows, filter bytes included, and stored with its high
    // byte first.
    EXPECT_EQ(bigEndian(idat, idat.size() - 4), adler);
    EXPECT_EQ(inflate(idat, size_t(rows.size())), rows);
}

TEST(PalettePng, AdlerSumEqualsZlibs) {
    std::mt19937 rng(32);
    std::vector<uint8_t> data(100000);
    for (auto& b : data)
        b = uint8_t(rng());
    std::vector<uint8_t> ones(70000, 0xFF); // the largest bytes stress the modulo steps
    for (const auto* bytes : {&data, &ones}) {
        // 5552 is the longest run of bytes zlib adds up before it must reduce its 32-bit sums, and
        // 5553 is the first length to need a second run.
        for (const size_t length : {size_t(0), size_t(1), size_t(5552), size_t(5553), bytes->size()}) {
            const uint32_t whole = adlersum(bytes->data(), length, 1);
            EXPECT_EQ(whole, uint32_t(adler32(1, bytes->data(), uInt(length)))) << length;
            const size_t half = length / 2;
            // A sum can be continued: starting the second half from the sum of the first must give
            // the sum of the whole. For lengths 0 and 1 the first half is empty and has to return
            // its start value.
            EXPECT_EQ(adlersum(bytes->data() + half, length - half, adlersum(bytes->data(), half, 1)), whole);
        }
    }
}

TEST(PalettePng, ImpossibleImagesAreRefused) {
    EXPECT_FALSE(newImage(0, 5, 2));
    EXPECT_FALSE(newImage(5, 0, 2));
    EXPECT_FALSE(newImage(5, 5, -1));
    EXPECT_FALSE(newImage(5, 5, 257));
    // Each side alone would pass for a number of pixels, but together they ask for ten thousand
    // million.
    EXPECT_FALSE(newImage(100000, 100000, 2));
    ImagePtr zeroed = newImage(4, 3, 256);
    ASSERT_TRUE(zeroed);
    // The line length counts the filter byte, so 4 pixels take 5 bytes and 3 rows take 15.
    EXPECT_EQ(zeroed->lineLength, 5);
    EXPECT_EQ(std::count(zeroed->pixels.begin(), zeroed->pixels.end(), 0), 15);
    EXPECT_EQ(std::count(zeroed->colours.begin(), zeroed->colours.end(), 0u), 256);

    CapturedLog log;
    ImagePtr noPalette = newImage(4, 3, 0);
    ImagePtr wide = newImage(65535, 1, 2); // rows of 65536 bytes cannot be stored blocks
    ImagePtr fine = newImage(4, 3, 2);
    struct Case {
        Image* image;
        int level;
    };
    // In turn: no image, an image without colours, rows one byte longer than the 65535 a stored
    // block can hold, and a level zlib does not know. The wide image fails because of level 0
    // alone, as the last check of this test shows.
    const Case cases[] = {{nullptr, 9}, {noPalette.get(), 9}, {wide.get(), 0}, {fine.get(), 42}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("out.png")));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(ImageWritePNGz(c.image, fd, -1, -1, "", c.level), -1) << c.level;
        ::close(fd);
        // Opening created the file empty, so a size of 0 means that the error was found before
        // even the signature went out.
        EXPECT_EQ(QFile(QString::fromLocal8Bit(path)).size(), 0) << "nothing is written";
    }
    EXPECT_TRUE(log.contains(QStringLiteral("Deflate error")));
    EXPECT_GT(pngOf(wide.get()).size(), 0) << "compressed, the wide image is fine";
}

TEST(PalettePng, AFailedWriteIsReported) {
    ImagePtr image = newImage(8, 8, 2);
    // Level 0 stores the rows and level 9 compresses them, so both ways of writing meet a failing
    // descriptor. /dev/full can be opened but refuses each write as if the disk were full; the
    // second descriptor is open for reading only.
    for (const int level : {0, 9}) {
        const int full = ::open("/dev/full", O_WRONLY);
        ASSERT_GE(full, 0);
        EXPECT_EQ(ImageWritePNGz(image.get(), full, -1, -1, "x", level), -1);
        ::close(full);
        const int readOnly = ::open("/dev/null", O_RDONLY);
        EXPECT_EQ(ImageWritePNGz(image.get(), readOnly, -1, -1, "x", level), -1);
        ::close(readOnly);
    }
}

TEST(PalettePng, FilesPassPngcheckAndLoadWithTheirPaletteInQt) {
    ImagePtr image = newImage(37, 23, 4);
    image->colours = {0x00FFFFFF, 0x00102030, 0x80FF8000, 0xFF00FF00};
    std::mt19937 rng(5);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            image->pixel(x, y) = uint8_t(rng() % 4);
    // Alpha is 255 minus the top byte of the colour: 0x80 becomes 127 and 0xFF becomes 0.
    const QList<QRgb> expectedPalette{qRgba(255, 255, 255, 255), qRgba(0x10, 0x20, 0x30, 255),
                                      qRgba(0xFF, 0x80, 0x00, 127), qRgba(0, 0xFF, 0, 0)};
    QTemporaryDir dir;
    for (const int level : {0, 9}) {
        const QString path = dir.filePath(QStringLiteral("level%1.png").arg(level));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(ImageWritePNGz(image.get(), fd, 0, -1, "Tagwright palette test", level), 4);
        ::close(fd);

        QProcess check;
        check.start(QStringLiteral("pngcheck"), {QStringLiteral("-v"), path});
        // This also fails when pngcheck cannot be started, so the tool must be installed where the
        // tests run.
        ASSERT_TRUE(check.waitForFinished(10000));
        const QString report = QString::fromLocal8Bit(check.readAllStandardOutput());
        EXPECT_EQ(check.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(check.exitCode(), 0) << report.toStdString();

        const QImage loaded(path);
        ASSERT_FALSE(loaded.isNull()) << level;
        // The format is asserted before the colour table and pixelIndex are used, as both need an
        // indexed image.
        ASSERT_EQ(loaded.format(), QImage::Format_Indexed8);
        EXPECT_EQ(loaded.colorTable(), expectedPalette);
        // Compared pixel by pixel, because Qt pads its lines to a multiple of four bytes and has
        // no filter byte, so the rows differ in layout.
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x)
                ASSERT_EQ(loaded.pixelIndex(x, y), image->pixel(x, y)) << x << "," << y;
    }
}

} // namespace
