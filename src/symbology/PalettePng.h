#pragma once
// Palette images and a PNG writer for them: one byte per pixel holding a palette index, each
// row led by its PNG filter byte so that the whole image is compressed in one call.
// Kept in a namespace of its own: the DataMatrix library exports C functions of the same names.
#include <QByteArray>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace palettepng {

// The largest image ImageNew makes, in stored bytes (rows with their filter byte).
constexpr size_t kMaxImageBytes = size_t(1) << 28;

struct Image {
    int32_t width = 0;      // pixels per row
    int32_t lineLength = 0; // bytes per stored row: width + 1
    int32_t height = 0;     // rows
    // The rows from the top; byte 0 of each row is the filter type, pixel (x, y) is byte
    // y * lineLength + 1 + x.
    std::vector<uint8_t> pixels;
    int32_t colourCount = 0;
    // 0xTTRRGGBB: red, green, blue, and T the transparency (0 opaque, 255 fully transparent).
    std::vector<uint32_t> colours;

    uint8_t& pixel(int x, int y) { return pixels[size_t(y) * size_t(lineLength) + 1 + size_t(x)]; }
};

// A new image with every pixel and every colour 0; none for a width or height below 1, a colour
// count outside 0..256, an image over kMaxImageBytes or when memory runs out.
Image* ImageNew(int width, int height, int colourCount);
void ImageFree(Image* image);

// Writes the whole PNG file to an open descriptor (left open): 8-bit indexed colour, the palette,
// a background chunk when `background` names a colour, a "Comment" text chunk when `comment`
// (UTF-8, NUL-terminated) is not empty and fits the Latin-1 text of that chunk, the
// transparency of every colour (`transparent`, when it names a colour, made fully transparent),
// the image data compressed with zlib at `level` (0 writes stored blocks) and the end chunk.
// The filter bytes of the image become 0. Returns the result of the last write, or -1 when the
// image cannot be written (no palette or more than 256 colours, rows too long for stored blocks,
// a compression failure) or any write fails; the file is then incomplete.
int ImageWritePNGz(Image* image, int fd, int background, int transparent, const char* comment, int level);

// The same PNG file as bytes in memory, written through an anonymous private file; none on failure.
std::optional<QByteArray> ImagePNGBytes(Image* image, int background, int transparent, const char* comment,
                                        int level);

// One chunk: length, type, data, CRC over type and data. False when a write fails.
bool writechunk(int fd, const char type[4], const uint8_t* data, size_t length);
// Writes the bytes and returns the CRC register updated over them; none when the write fails.
std::optional<uint32_t> writecrc(int fd, const uint8_t* bytes, size_t length, uint32_t crc);
// The CRC-32 table of PNG (reflected polynomial 0xEDB88320).
std::array<uint32_t, 256> make_crc_table();
// The Adler-32 sum updated over the bytes (start with 1).
uint32_t adlersum(const uint8_t* bytes, size_t length, uint32_t adler);

} // namespace palettepng
