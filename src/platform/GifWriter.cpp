/*
 * Encodes a picture as a single-frame GIF held in memory. gifData() converts it to 32-bit pixels
 * and has exactPalette() index them without loss; if there are too many colours,
 * quantisedPalette() starts over with an approximate palette. Both fill an Indexed, in which the
 * transparent index, when used, is the one just past the last colour. giflib then writes header,
 * optional transparency block and rows in that order, handing its output to appendToBuffer().
 */
#include "platform/GifWriter.h"

#include "platform/Log.h"

#include <QImage>
#include <gif_lib.h>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace tw {

namespace {

// giflib's output callback: UserData is the QByteArray given to EGifOpen, and returning the full
// length reports that everything was written.
int appendToBuffer(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// One index per pixel, row after row without padding, plus the palette. If anyClear is set,
// colours.size() is the index of the clear pixels and has no entry in `colours`.
struct Indexed {
    std::vector<GifByteType> indices;
    std::vector<GifColorType> colours; // at most 255: one index stays free for transparency
    bool anyClear = false;
};

// Partly transparent pixels over white, as the file is most often shown; only fully clear pixels
// become the transparent index.
QRgb overWhite(QRgb p) {
    const int a = qAlpha(p);
    if (a == 255)
        return p;
    // Weighted average with white, where +127 rounds to nearest: black at alpha 128 gives (0 + 255
    // * 127 + 127) / 255 = 127.
    auto mix = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(p)), mix(qGreen(p)), mix(qBlue(p)));
}

// The loops below run once per pixel of a label of up to hundreds of megapixels: they keep to plain
// pointers and look a colour up only where it differs from the pixel before (runs of one colour are
// most of a label), which keeps them fast in a build without optimisation too.

bool exactPalette(const QImage& image, Indexed& out) {
    // Maps a flattened colour to its position in out.colours; the two grow together, so the map's
    // size is the next free index.
    std::unordered_map<QRgb, GifByteType> index;
    const int w = image.width();
    const int h = image.height();
    // Clear pixels take a placeholder until the palette's size, and so the transparent index, is
    // known: 255 is free, as at most 255 colours are kept.
    constexpr GifByteType kClearMark = 255;
    // Widened before multiplying, as 65535 * 65535 does not fit an int.
    out.indices.resize(size_t(w) * h);
    GifByteType* indices = out.indices.data();
    QRgb last = 0;
    GifByteType lastIndex = kClearMark;
    bool haveLast = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        GifByteType* target = indices + size_t(y) * w;
        for (int x = 0; x < w; ++x) {
            const QRgb p = row[x];
            if (qAlpha(p) == 0) {
                out.anyClear = true;
                target[x] = kClearMark;
                continue;
            }
            // Compares raw pixels, before flattening, so a run of one value costs neither the
            // blend nor the lookup. Clear pixels leave `last` alone and do not break a run.
            if (!haveLast || p != last) {
                const QRgb c = overWhite(p) | 0xff000000u;
                auto found = index.find(c);
                if (found == index.end()) {
                    // A 256th colour would take the index kept for transparency. `out` is left
                    // half filled here, so the caller must reset it.
                    if (index.size() == 255)
                        return false;
                    found = index.emplace(c, GifByteType(index.size())).first;
                    out.colours.push_back(
                        GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
                }
                last = p;
                lastIndex = found->second;
                haveLast = true;
            }
            target[x] = lastIndex;
        }
    }
    // With 3 colours at 0 to 2, marked pixels become 3. With 255 colours the mark is already the
    // right index and the second pass is skipped.
    const GifByteType clear = GifByteType(out.colours.size());
    if (out.anyClear && clear != kClearMark) {
        GifByteType* const end = indices + out.indices.size();
        for (GifByteType* i = indices; i != end; ++i)
            if (*i == kClearMark)
                *i = clear;
    }
    return true;
}

bool quantisedPalette(const QImage& image, Indexed& out) {
    const int w = image.width();
    const int h = image.height();
    const size_t n = size_t(w) * h;
    // GifQuantizeBuffer takes red, green and blue as separate planes.
    std::vector<GifByteType> r(n), g(n), b(n);
    // Bytes, not bits: a bit vector costs calls per pixel where nothing is inlined.
    std::vector<GifByteType> clear(n);
    GifByteType* rp = r.data();
    GifByteType* gp = g.data();
    GifByteType* bp = b.data();
    GifByteType* cp = clear.data();
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const bool isClear = qAlpha(row[x]) == 0;
            *cp++ = isClear;
            out.anyClear = out.anyClear || isClear;
            // Clear pixels are quantised as white, whatever colour they store; their index is
            // replaced at the end.
            const QRgb c = isClear ? qRgb(255, 255, 255) : overWhite(row[x]);
            *rp++ = GifByteType(qRed(c));
            *gp++ = GifByteType(qGreen(c));
            *bp++ = GifByteType(qBlue(c));
        }
    }
    // Asks for 255 colours, not 256, to leave an index for transparency; giflib puts the number it
    // produced back into `count`.
    int count = 255;
    out.colours.assign(256, GifColorType{0, 0, 0});
    out.indices.resize(n);
    if (GifQuantizeBuffer(unsigned(w), unsigned(h), &count, r.data(), g.data(), b.data(), out.indices.data(),
                          out.colours.data()) != GIF_OK)
        return false;
    // Keeps the size between 1 and 255, so the transparent index below fits in a byte.
    out.colours.resize(size_t(std::clamp(count, 1, 255)));
    if (out.anyClear) {
        const GifByteType clearIndex = GifByteType(out.colours.size());
        GifByteType* indices = out.indices.data();
        const GifByteType* flags = clear.data();
        for (size_t i = 0; i < n; ++i)
            if (flags[i])
                indices[i] = clearIndex;
    }
    return true;
}

} // namespace

QByteArray gifData(const QImage& source) {
    // GIF stores each side in 16 bits.
    if (source.isNull() || source.width() > 65535 || source.height() > 65535) {
        logLine(QStringLiteral("Cannot write a GIF of this picture"));
        return QByteArray();
    }
    // The palette functions read scan lines as QRgb, which is valid only for a 32-bit format such
    // as this.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    Indexed indexed;
    if (!exactPalette(image, indexed)) {
        // Drops the indices and colours left by the failed exact attempt.
        indexed = Indexed{};
        if (!quantisedPalette(image, indexed)) {
            logLine(QStringLiteral("Cannot reduce the picture to 256 colours"));
            return QByteArray();
        }
    }
    const int used = int(indexed.colours.size()) + (indexed.anyClear ? 1 : 0);
    // GIF colour tables have a power-of-two size of at least 2: 5 colours plus the transparent
    // index make 6, so the table gets 8 entries.
    int mapSize = 2;
    while (mapSize < used)
        mapSize *= 2;
    // Unused entries are white, and so is the transparent one, so a viewer that ignores
    // transparency shows white there.
    std::vector<GifColorType> map(size_t(mapSize), GifColorType{255, 255, 255});
    std::copy(indexed.colours.begin(), indexed.colours.end(), map.begin());

    QByteArray bytes;
    int error = 0;
    // giflib keeps the address of `bytes`, which must therefore stay in place until the file is
    // closed.
    GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif) {
        logLine(QStringLiteral("GIF writer: %1").arg(QString::fromLatin1(GifErrorString(error))));
        return QByteArray();
    }
    ColorMapObject* colourMap = GifMakeMapObject(mapSize, map.data());
    // Once `ok` is false, the later writing steps are skipped, while closing and freeing still
    // run.
    bool ok = colourMap != nullptr;
    // A graphic-control block needs GIF89a.
    EGifSetGifVersion(gif, true);
    ok = ok && EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, colourMap) == GIF_OK;
    if (ok && indexed.anyClear) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        // Must be the same index that the palette functions gave the clear pixels.
        gcb.TransparentColor = int(indexed.colours.size());
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height(); ++y)
        ok = EGifPutLine(gif, indexed.indices.data() + size_t(y) * image.width(), image.width()) == GIF_OK;
    if (!ok)
        error = gif->Error;
    // Closing writes the trailer, so a failure here also makes the output unusable.
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    // giflib made its own copy for the screen descriptor, so this map is still ours to free.
    GifFreeMapObject(colourMap);
    if (!ok) {
        logLine(QStringLiteral("GIF writer: %1").arg(QString::fromLatin1(GifErrorString(error))));
        return QByteArray();
    }
    return bytes;
}

} // namespace tw
