#include "symbology/BarcodePixels.h"

#include "platform/Log.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace {

// A length in pixels that floating-point noise puts a hair off a whole number (an EAN-13 of
// 228.00002 points) is that whole number.
int wholePixels(double pixels) {
    return int(std::lround(pixels));
}

// Whole device pixels per module for a module of `exact` pixels, `count` modules of which must
// fit `room` pixels: the nearest whole number, one less when that overflows; 0 (keep the exact
// width) below one pixel.
int wholeModulePixels(double exact, double count, int room) {
    if (!(exact >= 1))
        return 0;
    int whole = int(std::lround(exact));
    if (whole * count > room + 1e-9)
        whole = int(std::floor(exact));
    return whole;
}

bool hasText(const std::optional<BarcodeLayoutText>& item) {
    return item && !item->text.isEmpty();
}

bool hasTexts(const BarcodeLayout& layout) {
    return hasText(layout.leftCaption) || hasText(layout.centreText) || hasText(layout.rightCaption) ||
           hasText(layout.header) || hasText(layout.footer);
}

bool isGrey(const tw::Color& c) {
    return c.red == c.green && c.green == c.blue;
}

bool textIsGrey(const std::optional<BarcodeLayoutText>& item) {
    return !hasText(item) || isGrey(item->attributes.color);
}

// Every colour the layout paints is a shade of grey; a symbol picture is taken to be in the
// bar and background colours of its grey neighbours only when the layout has no bars (the 2-D
// path), so it is checked pixel by pixel there.
bool paintsGreyOnly(const BarcodeLayout& layout) {
    if (!isGrey(layout.background) || !textIsGrey(layout.leftCaption) || !textIsGrey(layout.centreText) ||
        !textIsGrey(layout.rightCaption) || !textIsGrey(layout.header) || !textIsGrey(layout.footer))
        return false;
    if (layout.picture.isNull())
        return isGrey(layout.barColor);
    if (!layout.logo.isNull() || layout.picture.isVector())
        return false;
    const QImage symbol = layout.picture.image();
    if (symbol.colorCount() > 0) {
        const QList<QRgb> table = symbol.colorTable();
        return std::all_of(table.begin(), table.end(),
                           [](QRgb c) { return qAlpha(c) == 0 || (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)); });
    }
    const QImage argb = symbol.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 0 && (qRed(row[x]) != qGreen(row[x]) || qGreen(row[x]) != qBlue(row[x])))
                return false;
    }
    return true;
}

// Pixel buffers of finished pictures come back here when their last copy goes (on whichever
// thread that is), to hold the next picture: a batch of thousands then paints into memory it
// already has instead of asking the system for fresh pages (and faulting them in) each time.
struct PooledBuffer {
    std::unique_ptr<uchar[]> bytes;
    size_t capacity = 0;
};

class BufferPool {
  public:
    PooledBuffer* take(size_t bytes) {
        // The thread's own last buffers first: they are still in its core's caches, where one
        // from the shared pool was last written by another core and is fetched from there
        // line by line as the picture is painted.
        if (OwnBuffers* own = ownBuffers())
            if (PooledBuffer* found = own->take(bytes))
                return found;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            for (size_t i = free_.size(); i-- > 0;) {
                if (free_[i]->capacity >= bytes) {
                    PooledBuffer* found = free_[i];
                    free_[i] = free_.back();
                    free_.pop_back();
                    return found;
                }
            }
        }
        auto* made = new (std::nothrow) PooledBuffer;
        if (!made)
            return nullptr;
        made->bytes.reset(new (std::nothrow) uchar[bytes]);
        made->capacity = made->bytes ? bytes : 0;
        if (!made->bytes) {
            delete made;
            return nullptr;
        }
        return made;
    }
    void give(PooledBuffer* buffer) {
        if (OwnBuffers* own = ownBuffers())
            own->keep(buffer);
        else
            giveShared(buffer);
    }

  private:
    void giveShared(PooledBuffer* buffer) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (free_.size() < kKept) {
                free_.push_back(buffer);
                return;
            }
        }
        delete buffer;
    }

    // The few buffers a thread gave back last, newest last; handed to the shared pool when the
    // thread ends.
    struct OwnBuffers {
        std::vector<PooledBuffer*> kept;
        BufferPool* pool = nullptr;
        bool* gone = nullptr;
        ~OwnBuffers() {
            *gone = true;
            for (PooledBuffer* buffer : kept)
                pool->giveShared(buffer);
        }
        PooledBuffer* take(size_t bytes) {
            for (size_t i = kept.size(); i-- > 0;) {
                if (kept[i]->capacity >= bytes) {
                    PooledBuffer* found = kept[i];
                    kept.erase(kept.begin() + std::ptrdiff_t(i));
                    return found;
                }
            }
            return nullptr;
        }
        void keep(PooledBuffer* buffer) {
            if (kept.size() >= kKeptPerThread) {
                // The oldest goes to the shared pool.
                pool->giveShared(kept.front());
                kept.erase(kept.begin());
            }
            kept.push_back(buffer);
        }
    };
    // The thread's own buffers; none once they went with the ending thread (a picture freed by
    // another of its ending keeps goes to the shared pool).
    OwnBuffers* ownBuffers() {
        thread_local bool gone = false;
        if (gone)
            return nullptr;
        thread_local OwnBuffers own;
        own.pool = this;
        own.gone = &gone;
        return &own;
    }

    // Enough for every worker's pictures in flight; a picture kept longer simply keeps its own.
    static constexpr size_t kKept = 256;
    // A picture holds two or three pooled images at most while it is made.
    static constexpr size_t kKeptPerThread = 4;
    std::mutex mutex_;
    std::vector<PooledBuffer*> free_;
};

// Never destroyed: a picture may outlive every other static.
BufferPool& bufferPool() {
    static BufferPool* pool = new BufferPool;
    return *pool;
}

void returnBuffer(void* buffer) {
    bufferPool().give(static_cast<PooledBuffer*>(buffer));
}

// A new image whose pixels (not cleared) live in a pooled buffer, given back when the image
// and its copies are gone.
QImage pooledImage(int wide, int high, QImage::Format format) {
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype perLine = ((qsizetype(wide) * depth + 31) / 32) * 4;
    PooledBuffer* buffer = bufferPool().take(size_t(perLine) * size_t(high));
    if (!buffer)
        return QImage();
    return QImage(buffer->bytes.get(), wide, high, perLine, format, returnBuffer, buffer);
}

// The image as a 1-bit image when it holds at most two pixel values; null otherwise.
QImage asTwoColours(const QImage& image) {
    const int w = image.width();
    const int h = image.height();
    QImage bits = pooledImage(w, h, QImage::Format_Mono);
    if (bits.isNull())
        return QImage();
    const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(0))[0];
    QRgb second = first;
    bool seenSecond = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = bits.scanLine(y);
        for (int x0 = 0; x0 < w; x0 += 8) {
            const int n = std::min(8, w - x0);
            uint byte = 0;
            for (int i = 0; i < n; ++i) {
                const QRgb c = row[x0 + i];
                if (c == first)
                    continue;
                if (!seenSecond) {
                    second = c;
                    seenSecond = true;
                } else if (c != second) {
                    return QImage();
                }
                byte |= 0x80u >> i;
            }
            out[x0 >> 3] = uchar(byte);
        }
    }
    const bool opaque = !image.hasAlphaChannel();
    const auto toArgb = [&](QRgb c) { return opaque ? (c | 0xFF000000u) : qUnpremultiply(c); };
    bits.setColorTable({toArgb(first), toArgb(second)});
    return bits;
}

// Whether every colour the layout paints is one of the 16 grey levels 0, 17, ..., 255 (black and
// white above all): its picture then keeps those exactly with four bits a pixel, and only the
// antialiased edges of its texts are rounded to the nearest of the 16.
bool onSixteenGreyLevels(const BarcodeLayout& layout) {
    if (!layout.picture.isNull())
        return false;
    const auto onLevel = [](const tw::Color& c) {
        const long v = std::lround(std::clamp(c.red, 0.0, 1.0) * 255);
        return std::abs(c.red * 255 - double(v)) < 1e-6 && v % 17 == 0;
    };
    const auto textOnLevel = [&](const std::optional<BarcodeLayoutText>& item) {
        return !hasText(item) || onLevel(item->attributes.color);
    };
    return onLevel(layout.background) && onLevel(layout.barColor) && textOnLevel(layout.leftCaption) &&
           textOnLevel(layout.centreText) && textOnLevel(layout.rightCaption) && textOnLevel(layout.header) &&
           textOnLevel(layout.footer);
}

// An opaque image in shades of grey as one byte per pixel: a palette of the grey levels, so that
// it is written as a palette image without the filtering a grey image would get. With
// `sixteen`, the palette holds the 16 levels of onSixteenGreyLevels (four bits a pixel in the
// file); otherwise all 256.
// The palette of grey levels: the 16 of onSixteenGreyLevels, or all 256.
QList<QRgb> greyLevelTable(bool sixteen) {
    QList<QRgb> table;
    const int step = sixteen ? 17 : 1;
    for (int v = 0; v < 256; v += step)
        table.append(qRgb(v, v, v));
    return table;
}

// The index in greyLevelTable of an opaque grey pixel.
uchar greyLevelOf(QRgb pixel, bool sixteen) {
    return uchar(sixteen ? (qBlue(pixel) + 8) / 17 : qBlue(pixel));
}

QImage asGreyLevels(const QImage& rgb, bool sixteen) {
    QImage levels = pooledImage(rgb.width(), rgb.height(), QImage::Format_Indexed8);
    if (levels.isNull())
        return rgb;
    levels.setColorTable(greyLevelTable(sixteen));
    const int w = rgb.width();
    const int h = rgb.height();
    for (int y = 0; y < h; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = levels.scanLine(y);
        if (sixteen) {
            for (int x = 0; x < w; ++x)
                out[x] = uchar((qBlue(in[x]) + 8) / 17);
        } else {
            for (int x = 0; x < w; ++x)
                out[x] = uchar(qBlue(in[x]));
        }
    }
    return levels;
}

// Pictures up to this many bytes are painted in a buffer each thread keeps, so that a batch does
// not ask the system for fresh pages for every picture; larger ones get a buffer of their own.
constexpr size_t kReusedBufferBytes = size_t(8) << 20;

// A 32-bit image to paint on, not cleared. It lives until the thread paints the next one.
QImage paintingBuffer(int wide, int high, QImage::Format format) {
    const size_t bytes = size_t(wide) * size_t(high) * 4;
    if (bytes > kReusedBufferBytes)
        return QImage(wide, high, format);
    thread_local std::vector<uchar> buffer;
    if (buffer.size() < bytes)
        buffer.resize(bytes);
    return QImage(buffer.data(), wide, high, wide * 4, format);
}

QRgb premultiplied(const tw::Color& colour) {
    return qPremultiply(colour.toQColor().rgba());
}

void fillPixels(QImage& image, const QRect& area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + area.left(), row + area.right() + 1, colour);
    }
}

// Premultiplied `source` over `target`.
QRgb over(QRgb source, QRgb target) {
    const uint a = qAlpha(source);
    if (a == 255)
        return source;
    if (a == 0)
        return target;
    const uint keep = 255 - a;
    const auto channel = [&](int shift) {
        return (((source >> shift) & 0xFF) + (((target >> shift) & 0xFF) * keep + 127) / 255) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// The raster symbol with every pixel a block of whole pixels, laid over the picture inside `area`
// (the part of `unclipped` within the picture; `unclipped` holds a whole number of blocks each
// way). False, with nothing drawn, otherwise.
bool drawSymbolBlocks(QImage& image, const tw::Picture& symbol, const QRect& area, const QRect& unclipped) {
    if (symbol.isVector() || !symbol.isValid())
        return false;
    const QImage source = symbol.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (unclipped.width() % source.width() != 0 || unclipped.height() % source.height() != 0)
        return false;
    const int kx = unclipped.width() / source.width();
    const int ky = unclipped.height() / source.height();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine((y - unclipped.top()) / ky));
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int sx = 0; sx < source.width(); ++sx) {
            const int from = std::max(area.left(), unclipped.left() + sx * kx);
            const int to = std::min(area.right() + 1, unclipped.left() + (sx + 1) * kx);
            const QRgb c = in[sx];
            if (from >= to || qAlpha(c) == 0)
                continue;
            if (qAlpha(c) == 255) {
                std::fill(out + from, out + to, c);
            } else {
                for (int x = from; x < to; ++x)
                    out[x] = over(c, out[x]);
            }
        }
    }
    return true;
}

// A rectangle of the layout (points, origin at the bottom left) as whole pixels of a picture
// `high` pixels high (origin at the top left).
QRect onPixels(const tw::Rect& rect, double fx, double fy, int high) {
    const int x0 = int(std::lround(rect.minX() * fx));
    const int x1 = int(std::lround(rect.maxX() * fx));
    const int y0 = high - int(std::lround(rect.maxY() * fy));
    const int y1 = high - int(std::lround(rect.minY() * fy));
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

// The rows of a picture `high` pixels high that `item` may paint on, generously: its rectangle
// (the text starts at its top edge; a text drawn at a point has its own size there), with room
// above for tall glyphs and below for lines the rectangle was not made high enough for.
std::pair<int, int> textRows(const BarcodeLayoutText& item, double fy, int high) {
    const QRect r = onPixels(item.rect, 1.0, fy, high);
    const double em = std::max(1.0, item.attributes.font.pointSize) * fy;
    const int lines = int(item.text.count(QLatin1Char('\n'))) + 1;
    const int top = r.top() - int(std::ceil(2 * em)) - 2;
    const int bottom = std::max(r.bottom(), r.top()) + int(std::ceil((lines + 1) * 2 * em)) + 2;
    return {std::clamp(top, 0, high), std::clamp(bottom + 1, 0, high)};
}

// A linear barcode in shades of grey with its texts, straight into one byte a pixel: the
// background and bars are laid as grey levels, and only the bands of rows the texts touch are
// painted in 32 bits (antialiased over the bars beneath) and brought back. A batch of thousands
// of pictures then spends its time on the texts, not on converting whole pictures.
QImage paintGreyLinearWithTexts(const BarcodeLayout& snapped, int wide, int high, double fx, double fy,
                                double height, bool sixteen) {
    QImage levels = pooledImage(wide, high, QImage::Format_Indexed8);
    if (levels.isNull())
        return QImage();
    const QList<QRgb> table = greyLevelTable(sixteen);
    levels.setColorTable(table);
    const auto levelOf = [&](QRgb c) { return greyLevelOf(c, sixteen); };
    uchar* bits = levels.bits();
    const qsizetype perLine = levels.bytesPerLine();
    const uchar background = levelOf(premultiplied(snapped.background));
    const uchar bar = levelOf(premultiplied(snapped.barColor));
    // Between two consecutive bar ends (top or bottom) every row is the same: each such slab's
    // first row is laid bar by bar and copied down.
    std::vector<QRect> areas;
    std::vector<int> edges = {0, high};
    for (const tw::Rect& r : snapped.bars) {
        const QRect area = onPixels(r, fx, fy, high).intersected(QRect(0, 0, wide, high));
        if (area.isEmpty())
            continue;
        areas.push_back(area);
        edges.push_back(area.top());
        edges.push_back(area.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        uchar* first = bits + edges[i] * perLine;
        std::memset(first, background, size_t(wide));
        for (const QRect& area : areas)
            if (area.top() <= edges[i] && edges[i] <= area.bottom())
                std::memset(first + area.left(), bar, size_t(area.width()));
        for (int y = edges[i] + 1; y < edges[i + 1]; ++y)
            std::memcpy(bits + y * perLine, first, size_t(wide));
    }

    const std::optional<BarcodeLayoutText>* texts[] = {&snapped.leftCaption, &snapped.centreText,
                                                       &snapped.rightCaption, &snapped.header, &snapped.footer};
    std::vector<std::pair<int, int>> bands;
    for (const auto* text : texts)
        if (hasText(*text))
            bands.push_back(textRows(**text, fy, high));
    std::sort(bands.begin(), bands.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& band : bands) {
        if (band.first >= band.second)
            continue;
        if (!merged.empty() && band.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, band.second);
        else
            merged.push_back(band);
    }
    for (const auto& [top, bottom] : merged) {
        QImage rows = paintingBuffer(wide, bottom - top, QImage::Format_RGB32);
        if (rows.isNull())
            return QImage();
        const QRgb* grey = table.constData();
        for (int y = top; y < bottom; ++y) {
            const uchar* in = bits + y * perLine;
            QRgb* out = reinterpret_cast<QRgb*>(rows.scanLine(y - top));
            // Most rows repeat the one above.
            if (y > top && std::memcmp(in, in - perLine, size_t(wide)) == 0) {
                std::memcpy(out, rows.constScanLine(y - top - 1), size_t(wide) * 4);
                continue;
            }
            for (int x = 0; x < wide; ++x)
                out[x] = grey[in[x]];
        }
        {
            QPainter painter(&rows);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.translate(0, -top);
            painter.scale(fx, fy);
            tw::DrawingContext context = tw::DrawingContext::unflipped(painter, height);
            for (const auto* text : texts)
                Paint_Barcode_Layout_Text(context, *text, true);
        }
        for (int y = top; y < bottom; ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(rows.constScanLine(y - top));
            uchar* out = bits + y * perLine;
            for (int x = 0; x < wide; ++x)
                out[x] = levelOf(in[x]);
        }
    }
    return levels;
}

} // namespace

BarcodePixelLayout Snap_Barcode_Layout_To_Pixels(const BarcodeLayout& layout, double dpi) {
    BarcodePixelLayout out;
    out.layout = layout;
    const double scale = dpi / 72.0;
    const double width = layout.bounds.width();
    const double height = layout.bounds.height();
    if (!(scale > 0) || !(width > 0) || !(height > 0) || !std::isfinite(width * scale) ||
        !std::isfinite(height * scale) || width * scale > 1e9 || height * scale > 1e9)
        return out;
    out.pixelsWide = std::max(1, wholePixels(width * scale));
    out.pixelsHigh = std::max(1, wholePixels(height * scale));
    // Points to pixels in the snapped picture, and back.
    const double fx = out.pixelsWide / width;
    const double fy = out.pixelsHigh / height;
    const auto snappedY = [&](double y) { return std::round(y * fy) / fy; };
    BarcodeLayout& snapped = out.layout;

    if (!layout.bars.empty() && layout.barModule > 0) {
        const double module = layout.barModule;
        const double modules = std::round((width - 2.0 * layout.barStart) / module);
        const int whole = wholeModulePixels(module * fx, modules, out.pixelsWide);
        out.modulePixels = whole;
        const double perModule = whole > 0 ? whole : module * fx;
        const double left = std::round((out.pixelsWide - perModule * modules) / 2.0);
        // Pixel x of a point on the bars' grid; bar edges lie on module boundaries.
        const auto gridX = [&](double x) { return left + (x - layout.barStart) / module * perModule; };
        const auto edgeX = [&](double x) {
            return whole > 0 ? left + std::round((x - layout.barStart) / module) * perModule : std::round(gridX(x));
        };
        for (tw::Rect& bar : snapped.bars) {
            const double x0 = edgeX(bar.minX());
            const double x1 = edgeX(bar.maxX());
            const double y0 = snappedY(bar.minY());
            const double y1 = snappedY(bar.maxY());
            bar = tw::Rect(x0 / fx, y0, (x1 - x0) / fx, y1 - y0);
        }
        snapped.barStart = float(left / fx);
        // The side captions stay where they stand beside the bars.
        for (std::optional<BarcodeLayoutText>* side : {&snapped.leftCaption, &snapped.rightCaption})
            if (*side)
                (*side)->rect.origin.x = gridX((*side)->rect.minX()) / fx;
    }

    if (!layout.picture.isNull() && !layout.pictureRect.isEmpty()) {
        const tw::Rect& r = layout.pictureRect;
        double wide = r.width() * fx;
        double high = r.height() * fy;
        if (!layout.picture.isVector() && layout.picture.pixelsWide() > 0 && layout.picture.pixelsHigh() > 0) {
            const int sourceWide = layout.picture.pixelsWide();
            const int sourceHigh = layout.picture.pixelsHigh();
            // A module no wider than it is high: a PDF417 squeezed into a low frame keeps its rows at
            // least as high as its modules are wide, since decoders lose flatter rows.
            const int ky = wholeModulePixels(high / sourceHigh, sourceHigh, std::max(out.pixelsHigh, int(high)));
            const int kx = std::min(
                ky, wholeModulePixels(wide / sourceWide, sourceWide, std::max(out.pixelsWide, int(wide))));
            out.modulePixels = std::min(kx, ky);
            if (kx > 0 && ky > 0) {
                wide = double(kx) * sourceWide;
                high = double(ky) * sourceHigh;
            }
        }
        wide = std::max(1.0, std::round(wide));
        high = std::max(1.0, std::round(high));
        const double x0 = std::round((r.minX() + r.width() / 2) * fx - wide / 2);
        const double y0 = std::round((r.minY() + r.height() / 2) * fy - high / 2);
        snapped.pictureRect = tw::Rect(x0 / fx, y0 / fy, wide / fx, high / fy);
        if (!layout.logo.isNull()) {
            // The logo keeps its share of the symbol and its place at the centre.
            const double share = r.width() > 0 ? layout.logoRect.width() / r.width() : 0;
            const double side = snapped.pictureRect.width() * share;
            snapped.logoRect = tw::Rect(snapped.pictureRect.midX() - side / 2, snapped.pictureRect.midY() - side / 2,
                                        side, side);
        }
        if (!layout.logoBacking.isEmpty()) {
            // Its light square keeps its modules: whole modules of the snapped symbol.
            const double modules = r.width() > 0 ? layout.logoBacking.width() / r.width() : 0;
            const double side = snapped.pictureRect.width() * modules;
            snapped.logoBacking = tw::Rect(snapped.pictureRect.midX() - side / 2,
                                           snapped.pictureRect.midY() - side / 2, side, side);
        }
    }
    return out;
}

BarcodeLayout Snap_Barcode_Layout_To_Device(const BarcodeLayout& layout, const QTransform& toDevice,
                                            bool raster, double unitsPerInch, tw::Point* shift) {
    *shift = tw::Point{};
    const double sx = std::abs(toDevice.m11());
    const double sy = std::abs(toDevice.m22());
    const bool upright = toDevice.type() <= QTransform::TxScale && sx > 0 && sy > 0;
    if (!upright || layout.bars.empty() || !(layout.barModule > 0) || !(unitsPerInch > 0) ||
        !(layout.bounds.width() > 0) || !(layout.bounds.height() > 0))
        return layout;
    // One grid step in device units, and the grid's resolution in the layout's points.
    const double step = raster ? 1.0 : unitsPerInch / kBarcodeOutputDpi;
    const double dpi = 72.0 * sx / step;
    // A frame of whole grid steps, so that every step of the snapped layout is one of the grid's.
    BarcodeLayout exact = layout;
    const double pixels = std::max(1.0, std::round(layout.bounds.width() * dpi / 72.0));
    exact.bounds.size.width = pixels * 72.0 / dpi;
    const BarcodePixelLayout snapped = Snap_Barcode_Layout_To_Pixels(exact, dpi);
    if (snapped.pixelsWide <= 0)
        return layout;
    BarcodeLayout out = snapped.layout;
    out.bounds = layout.bounds;
    *shift = Shift_Onto_Device_Grid(toDevice, QPointF(layout.bounds.minX(), layout.bounds.maxY()), step);
    return out;
}

tw::Point Shift_Onto_Device_Grid(const QTransform& toDevice, QPointF corner, double step) {
    const bool upright = toDevice.type() <= QTransform::TxScale && toDevice.m11() != 0 && toDevice.m22() != 0;
    if (!upright || !(step > 0))
        return tw::Point{};
    const QPointF at = toDevice.map(corner);
    const double dx = std::round(at.x() / step) * step - at.x();
    const double dy = std::round(at.y() / step) * step - at.y();
    return tw::Point{dx / toDevice.m11(), dy / toDevice.m22()};
}

tw::Picture Paint_Barcode_Layout_In_Pixels(const BarcodeLayout& layout, double dpi) {
    const BarcodePixelLayout pixels = Snap_Barcode_Layout_To_Pixels(layout, dpi);
    const qint64 count = qint64(pixels.pixelsWide) * pixels.pixelsHigh;
    if (count <= 0 || count > tw::kMaxPicturePixels) {
        tw::logLine(QStringLiteral("Barcode picture of %1 x %2 points not drawn at %3 dpi")
                        .arg(layout.bounds.width())
                        .arg(layout.bounds.height())
                        .arg(dpi));
        return tw::Picture();
    }
    const bool opaque = tw::drawnOpacity(layout.background.alpha) >= 1.0;
    const tw::Size points{pixels.pixelsWide * 72.0 / dpi, pixels.pixelsHigh * 72.0 / dpi};
    if (opaque && layout.picture.isNull() && tw::drawnOpacity(layout.barColor.alpha) >= 1.0 && hasTexts(layout) &&
        paintsGreyOnly(layout)) {
        const QImage levels =
            paintGreyLinearWithTexts(pixels.layout, pixels.pixelsWide, pixels.pixelsHigh,
                                     pixels.pixelsWide / layout.bounds.width(),
                                     pixels.pixelsHigh / layout.bounds.height(), layout.bounds.height(),
                                     onSixteenGreyLevels(layout));
        if (!levels.isNull())
            return tw::Picture::fromImage(levels, points);
    }
    QImage image = paintingBuffer(pixels.pixelsWide, pixels.pixelsHigh,
                                  opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        tw::logLine(QStringLiteral("Not enough memory for a barcode picture of %1 x %2 pixels")
                        .arg(pixels.pixelsWide)
                        .arg(pixels.pixelsHigh));
        return tw::Picture();
    }
    // The background, bars and symbol lie on whole pixels and are written straight into the
    // picture (the painter would blend and, for large areas, hand the work to other threads);
    // texts and the logo are painted over them, in the layout's order.
    const BarcodeLayout& snapped = pixels.layout;
    const double height = layout.bounds.height();
    const double fx = pixels.pixelsWide / layout.bounds.width();
    const double fy = pixels.pixelsHigh / height;
    image.fill(layout.background.alpha > 0 ? premultiplied(layout.background) : 0u);
    const auto paint = [&](const std::function<void(QPainter&, tw::DrawingContext&)>& draw) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(fx, fy);
        tw::DrawingContext context = tw::DrawingContext::unflipped(painter, height);
        draw(painter, context);
    };
    if (snapped.picture.isNull()) {
        if (tw::drawnOpacity(snapped.barColor.alpha) >= 1.0) {
            for (const tw::Rect& bar : snapped.bars)
                fillPixels(image, onPixels(bar, fx, fy, image.height()).intersected(image.rect()),
                           premultiplied(snapped.barColor));
        } else {
            paint([&](QPainter& painter, tw::DrawingContext& context) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                for (const tw::Rect& bar : snapped.bars)
                    context.fillRect(bar, snapped.barColor);
            });
        }
        paint([&](QPainter&, tw::DrawingContext& context) {
            for (const auto* text : {&snapped.leftCaption, &snapped.centreText, &snapped.rightCaption,
                                     &snapped.header, &snapped.footer})
                Paint_Barcode_Layout_Text(context, *text, true);
        });
    } else {
        if (snapped.header)
            paint([&](QPainter&, tw::DrawingContext& context) {
                Paint_Barcode_Layout_Text(context, snapped.header, true);
            });
        const QRect whole = onPixels(snapped.pictureRect, fx, fy, image.height());
        if (!drawSymbolBlocks(image, snapped.picture, whole.intersected(image.rect()), whole)) {
            paint([&](QPainter& painter, tw::DrawingContext& context) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                tw::PictureDrawing symbol;
                symbol.interpolate = false;
                context.drawPicture(snapped.picture, snapped.pictureRect, symbol);
            });
        }
        if (!snapped.logoBacking.isEmpty())
            fillPixels(image, onPixels(snapped.logoBacking, fx, fy, image.height()).intersected(image.rect()),
                       layout.background.alpha > 0 ? premultiplied(layout.background) : 0u);
        if (!snapped.logo.isNull() || snapped.footer)
            paint([&](QPainter&, tw::DrawingContext& context) {
                if (!snapped.logo.isNull())
                    context.drawPicture(snapped.logo, snapped.logoRect);
                Paint_Barcode_Layout_Text(context, snapped.footer, true);
            });
    }

    if (!hasTexts(layout) && layout.logo.isNull()) {
        const QImage bits = asTwoColours(image);
        if (!bits.isNull())
            return tw::Picture::fromImage(bits, points);
    }
    if (opaque && paintsGreyOnly(layout))
        return tw::Picture::fromImage(asGreyLevels(image, onSixteenGreyLevels(layout)), points);
    // A copy of its own: the painting buffer is used again.
    QImage own = pooledImage(image.width(), image.height(), QImage::Format_ARGB32);
    if (own.isNull())
        return tw::Picture::fromImage(image.convertToFormat(QImage::Format_ARGB32), points);
    if (opaque) {
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(own.scanLine(y), image.constScanLine(y), size_t(image.width()) * 4);
    } else {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            QRgb* out = reinterpret_cast<QRgb*>(own.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out[x] = qUnpremultiply(in[x]);
        }
    }
    return tw::Picture::fromImage(own, points);
}
