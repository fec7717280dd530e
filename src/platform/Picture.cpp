#include "platform/Picture.h"

#include "platform/PngHeader.h"

#include "platform/Log.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <exception>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tw {

namespace {

// Slots kept most recently used first within a byte budget, the least recently used let go first.
// A slot too large for the budget alone is still kept while it is the last one used. The owner
// guards it with its own lock; a Slot has `bytes`, `recent`, `listed` and `release()`, which
// hands over what it holds. What slots let go of goes to `letGo`, for the owner to drop once its
// lock is released: freeing megabytes of pixels while holding it would make every thread
// drawing pictures wait for the system.
template <typename Slot>
class RecentWithinBudget {
  public:
    using Held = decltype(std::declval<Slot&>().release());

    explicit RecentWithinBudget(qint64 budgetBytes) : budget_(budgetBytes) {}

    void add(Slot& slot, qint64 bytes, std::vector<Held>& letGo) {
        slot.bytes = bytes;
        total_ += bytes;
        recent_.push_front(&slot);
        slot.recent = recent_.begin();
        slot.listed = true;
        while (total_ > budget_ && recent_.size() > 1)
            remove(*recent_.back(), letGo);
    }
    void touch(Slot& slot) {
        if (slot.listed)
            recent_.splice(recent_.begin(), recent_, slot.recent);
    }
    void remove(Slot& slot, std::vector<Held>& letGo) {
        if (!slot.listed)
            return;
        recent_.erase(slot.recent);
        slot.listed = false;
        total_ -= slot.bytes;
        slot.bytes = 0;
        letGo.push_back(slot.release());
    }
    qint64 total() const { return total_; }

  private:
    const qint64 budget_;
    std::list<Slot*> recent_;
    qint64 total_ = 0;
};

// Where a kept picture's decoded pixels live while DecodedPixels keeps them; guarded by its mutex.
struct DecodedSlot {
    QImage decoded;
    std::optional<QImage::Format> readFormat; // when `decoded` has a palette instead
    bool undecodable = false;                 // logged once, never tried again
    qint64 bytes = 0;
    std::list<DecodedSlot*>::iterator recent; // its place among the decoded
    bool listed = false;
    QImage release() { return std::exchange(decoded, QImage()); }
};

// The decoded pixels of kept pictures, most recently used first, within a budget: a design's
// stored pictures are decoded when drawn and let go when others are drawn after them (the canvas
// keeps what it shows in its own raster cache at the window's resolution). A picture too large
// for the budget alone is still kept while it is the last one used. Copies handed out stay
// valid when a picture is let go: QImage shares its pixels.
class DecodedPixels {
  public:
    static constexpr qint64 kBudgetBytes = 32LL * 1024 * 1024;

    static DecodedPixels& instance() {
        static DecodedPixels* kept = new DecodedPixels; // used by workers until the very end
        return *kept;
    }

    // The pixels of `slot` as kept, or null (with `known` false) when it must be decoded.
    QImage find(DecodedSlot& slot, bool& known, std::optional<QImage::Format>& readFormat) {
        const std::lock_guard<std::mutex> lock(mutex_);
        known = slot.undecodable || !slot.decoded.isNull();
        recent_.touch(slot);
        readFormat = slot.readFormat;
        return slot.decoded;
    }

    // Keeps what was decoded for `slot` (unless another thread kept its own meanwhile) and
    // answers what is kept.
    QImage keep(DecodedSlot& slot, const QImage& pixels, std::optional<QImage::Format> readFormat,
                std::optional<QImage::Format>& keptFormat) {
        std::vector<QImage> letGo; // dropped after the lock
        const std::lock_guard<std::mutex> lock(mutex_);
        if (slot.decoded.isNull() && !slot.undecodable) {
            if (pixels.isNull()) {
                slot.undecodable = true;
            } else {
                slot.decoded = pixels;
                slot.readFormat = readFormat;
                recent_.add(slot, pixels.sizeInBytes(), letGo);
            }
        } else {
            recent_.touch(slot);
        }
        keptFormat = slot.readFormat;
        return slot.decoded;
    }

    qint64 total() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return recent_.total();
    }

    void forget(DecodedSlot& slot) {
        std::vector<QImage> letGo; // dropped after the lock
        const std::lock_guard<std::mutex> lock(mutex_);
        recent_.remove(slot, letGo);
    }

  private:
    std::mutex mutex_;
    RecentWithinBudget<DecodedSlot> recent_{kBudgetBytes};
};

// What a picture drawn on first use drew, while MadeDrawings keeps it; guarded by its mutex.
struct MadeSlot {
    Picture made;
    bool failed = false; // nothing could be drawn: the stored raster shows, for good
    qint64 bytes = 0;
    std::list<MadeSlot*>::iterator recent;
    bool listed = false;
    Picture release() { return std::exchange(made, Picture()); }
};

// The drawings made for pictures drawn on first use, most recently used first, within a budget:
// a barcode's drawing holds its symbol at the resolution it is made at (a QR Code at 600 dpi is
// megabytes), so a design drawn whole (printed, say) does not hold every one of them. The canvas
// keeps what it shows in its own raster cache; a drawing let go is made again when next needed.
class MadeDrawings {
  public:
    static constexpr qint64 kBudgetBytes = 64LL * 1024 * 1024;

    static MadeDrawings& instance() {
        static MadeDrawings* kept = new MadeDrawings; // used by workers until the very end
        return *kept;
    }

    Picture find(MadeSlot& slot, bool& failed) {
        const std::lock_guard<std::mutex> lock(mutex_);
        failed = slot.failed;
        recent_.touch(slot);
        return slot.made;
    }

    // Keeps what was made for `slot` (unless another thread kept its own meanwhile) and answers
    // what is kept; null when nothing could be drawn.
    Picture keep(MadeSlot& slot, const Picture& made, qint64 bytes) {
        std::vector<Picture> letGo; // dropped after the lock
        const std::lock_guard<std::mutex> lock(mutex_);
        if (slot.made.isNull() && !slot.failed) {
            if (made.isNull()) {
                slot.failed = true;
            } else {
                slot.made = made;
                recent_.add(slot, bytes, letGo);
            }
        }
        return slot.made;
    }

    void forget(MadeSlot& slot) {
        std::vector<Picture> letGo; // dropped after the lock
        const std::lock_guard<std::mutex> lock(mutex_);
        recent_.remove(slot, letGo);
    }

  private:
    std::mutex mutex_;
    RecentWithinBudget<MadeSlot> recent_{kBudgetBytes};
};

// Pictures drawn on first use, by their tokens, while they live.
class LivePictures {
  public:
    static LivePictures& instance() {
        static LivePictures* kept = new LivePictures; // used by workers until the very end
        return *kept;
    }
    QByteArray add(std::weak_ptr<const void> picture) {
        QByteArray token(16, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(token.data()), 4);
        const std::lock_guard<std::mutex> lock(mutex_);
        live_.emplace(token, std::move(picture));
        return token;
    }
    std::shared_ptr<const void> find(const QByteArray& token) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = live_.find(token);
        return found == live_.end() ? nullptr : found->second.lock();
    }
    void remove(const QByteArray& token) {
        const std::lock_guard<std::mutex> lock(mutex_);
        live_.erase(token);
    }

  private:
    std::mutex mutex_;
    std::map<QByteArray, std::weak_ptr<const void>> live_;
};

} // namespace

struct Picture::Data {
    Data() = default;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    ~Data();

    QImage image; // the pixels of a raster made in memory or read at once
    QPicture drawing;
    // A painting: drawn by this call in place of a recording.
    std::function<void(QPainter&)> paint;
    // Replaying a recorded drawing reads through the drawing's own buffer, which its copies share:
    // one replay at a time, whichever thread draws.
    mutable std::mutex replaying;
    bool vector = false;
    // A raster kept as read: its PNG bytes and the size their header states, decoded on use. A
    // design of hundreds of stored barcode pictures opens without decoding any; decoded pixels
    // are kept within a budget shared by all such pictures (see DecodedPixels), so drawing them
    // all once does not hold them all decoded.
    QByteArray encoded;
    QSize encodedPixels;
    // A small raster (a 2D symbol's modules) stretched without smoothing over encodedPixels,
    // made on use and kept as decoded pixels are. A screen shows it smaller than it is made: a
    // raster device draws it from a buffer of the drawing thread's own.
    Picture stretchedFrom;
    // A raster's PNG bytes once asked for: every later snapshot or archive shares them.
    mutable std::once_flag pngOnce;
    mutable QByteArray png;

    // Drawn on first use: the raster a file stored, shown as what `drawLater` draws once it has
    // been asked for. A design of hundreds of stored barcodes opens without drawing any of them;
    // what is drawn is kept within a budget shared by all such pictures (see MadeDrawings).
    std::function<Picture()> drawLater;
    Picture stored;
    mutable MadeSlot made;
    // Its recording, made once (a recording asked for, as a PDF writer may).
    mutable std::once_flag recordedOnce;
    mutable QPicture recorded;
    // Names it in archives read back in this process: an undo snapshot archives the stored bytes
    // and this rather than drawing and recording every barcode of a design it was just opened.
    QByteArray token;
    // What a picture drawn on first use shows: the drawing, or the stored raster when none came.
    Picture shown() const;
    // What a drawing made on first use weighs in their budget: a raster its pixels; a painting
    // (a barcode's bars and value line, a 2D symbol's modules, stretched only where drawn) far
    // less than the raster a file stores of it.
    static qint64 weightOf(const Picture& drawing);

    bool keptEncoded() const { return !encoded.isEmpty(); }
    bool stretched() const { return stretchedFrom.isValid(); }
    // Pixels made on use and kept within the decoded pixels' budget.
    bool madeOnUse() const { return keptEncoded() || stretched(); }
    // Such pixels made afresh; `readFormat` as decodeKept sets it.
    QImage madeAfresh(std::optional<QImage::Format>& readFormat) const;
    // The stretched raster drawn into `out`, of encodedPixels in Format_ARGB32.
    void stretchInto(QImage& out) const;
    // The stretched pixels to draw on `painter`: those kept, or on a raster device a buffer of
    // this thread's, valid until its next call.
    QImage stretchedPixelsFor(const QPainter& painter) const;
    // The pixels to draw (kept with a palette when that holds the same colours).
    QImage pixels() const;
    // The pixels in the format the decoder gave.
    QImage pixelsAsRead() const;

    mutable DecodedSlot slot;
};

namespace {

Size naturalSizeOf(const QImage& image) {
    const double dpmX = image.dotsPerMeterX();
    const double dpmY = image.dotsPerMeterY();
    // Qt stamps 96 dpi (3780 dots per metre) on images that carry no resolution; treat those as 72.
    const double dpiX = dpmX > 0 && std::lround(dpmX) != 3780 ? dpmX * 0.0254 : 72.0;
    const double dpiY = dpmY > 0 && std::lround(dpmY) != 3780 ? dpmY * 0.0254 : 72.0;
    return Size{image.width() * 72.0 / dpiX, image.height() * 72.0 / dpiY};
}

} // namespace

Picture Picture::fromImage(const QImage& image) {
    if (image.isNull())
        return Picture();
    return fromImage(image, naturalSizeOf(image));
}

Picture Picture::fromImage(const QImage& image, Size sizeInPoints) {
    if (image.isNull())
        return Picture();
    auto d = std::make_shared<Data>();
    d->image = image;
    return holding(std::move(d), sizeInPoints);
}

Picture Picture::fromPainting(std::function<void(QPainter&)> paint, Size sizeInPoints) {
    if (!paint)
        return Picture();
    auto d = std::make_shared<Data>();
    d->paint = std::move(paint);
    d->vector = true;
    return holding(std::move(d), sizeInPoints);
}

Picture Picture::drawnOnFirstUse(const Picture& stored, std::function<Picture()> draw) {
    if (!stored.isValid() || !draw)
        return stored;
    auto d = std::make_shared<Data>();
    d->drawLater = std::move(draw);
    d->stored = stored;
    d->vector = true;
    d->token = LivePictures::instance().add(std::weak_ptr<const Data>(d));
    return holding(std::move(d), stored.size());
}

qint64 Picture::Data::weightOf(const Picture& drawing) {
    constexpr qint64 kPaintingBytes = 64 * 1024;
    if (!drawing.d_)
        return 0;
    const Data& d = *drawing.d_;
    if (d.paint || d.drawLater)
        return kPaintingBytes;
    if (d.vector)
        return std::max<qint64>(kPaintingBytes, d.drawing.size());
    if (d.keptEncoded())
        return d.encoded.size(); // its decoded pixels count in their own budget
    if (d.stretched())
        return weightOf(d.stretchedFrom);
    return d.image.sizeInBytes();
}

Picture Picture::Data::shown() const {
    MadeDrawings& kept = MadeDrawings::instance();
    bool failed = false;
    const Picture found = kept.find(made, failed);
    if (failed)
        return stored;
    if (!found.isNull())
        return found;
    // Drawn outside the lock: two threads may both draw it once, never wait on each other.
    Picture drawing;
    try {
        drawing = drawLater();
    } catch (const std::exception& e) {
        logLine(QString::fromUtf8(e.what()));
    }
    const Picture shown = kept.keep(made, drawing.isValid() ? drawing : Picture(), weightOf(drawing));
    return shown.isNull() ? stored : shown;
}

Picture Picture::holding(std::shared_ptr<const Data> data, Size sizeInPoints) {
    Picture p;
    p.d_ = std::move(data);
    p.size_ = sizeInPoints;
    return p;
}

Picture Picture::fromDrawing(const QPicture& drawing, Size sizeInPoints) {
    auto d = std::make_shared<Data>();
    d->drawing = drawing;
    d->vector = true;
    return holding(std::move(d), sizeInPoints);
}

namespace {
void logPictureRefused(const QString& source, QSize stated) {
    logLine(QStringLiteral("Picture %1 of %2 x %3 pixels not read: more than %4 pixels")
                .arg(source, QString::number(stated.width()), QString::number(stated.height()),
                     QString::number(kMaxPicturePixels)));
}
} // namespace

bool pictureFormatReadable(QImageReader& reader) {
    // The program's picture formats. Qt's other readers (the icon formats among them) take chunk
    // lengths from the data and allocate them before reading, beyond the allocation limit's
    // reach: a few hostile bytes could ask for gigabytes.
    static const QList<QByteArray> readable = {"png", "jpeg", "jpg", "gif", "bmp", "tiff", "tif"};
    return readable.contains(reader.format().toLower());
}

bool admitPicture(QImageReader& reader, const QString& source) {
    // Set once for the process; every reader of the program passes here first.
    static const bool limitSet = [] {
        QImageReader::setAllocationLimit(kPictureAllocationLimitMiB);
        return true;
    }();
    (void)limitSet;
    if (!pictureFormatReadable(reader)) {
        const QByteArray format = reader.format();
        if (!format.isEmpty())
            logLine(QStringLiteral("Picture %1 not read: the %2 format is not one of the program's picture formats")
                        .arg(source, QString::fromLatin1(format)));
        return false;
    }
    reader.setAutoTransform(true);
    const QSize stated = reader.size();
    if (stated.isValid() && qint64(stated.width()) * qint64(stated.height()) > kMaxPicturePixels) {
        logPictureRefused(source, stated);
        return false;
    }
    return true;
}

bool pictureFileWithinBound(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    return admitPicture(reader, path);
}

namespace {

// Decodes what the reader holds when the bound admits it; a failure is logged with the reader's
// reason (the allocation limit among them).
QImage readAdmitted(QImageReader& reader, const QString& source) {
    if (!admitPicture(reader, source))
        return QImage();
    QImage image = reader.read();
    if (image.isNull())
        logLine(QStringLiteral("Picture %1 not read: %2").arg(source, reader.errorString()));
    return image;
}

} // namespace

namespace {

// The same pixels with a palette when they use at most 256 colours (a barcode picture's bars,
// background and the smoothed edges of its digits): a quarter of the memory, exactly the same
// colours. Otherwise the image as it is.
QImage withExactPalette(const QImage& image) {
    if (image.depth() != 32 || image.isNull())
        return image;
    const QImage argb = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    const bool opaque = argb.format() == QImage::Format_RGB32;
    // Open addressing over 512 slots: colour -> index.
    constexpr int kSlots = 512;
    QRgb keys[kSlots];
    int values[kSlots];
    std::fill(std::begin(values), std::end(values), -1);
    QList<QRgb> table;
    QImage indexed(argb.width(), argb.height(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return image;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        QRgb last = 0;
        int lastIndex = -1;
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = opaque ? (in[x] | 0xFF000000u) : in[x];
            if (c == last && lastIndex >= 0) {
                out[x] = uchar(lastIndex);
                continue;
            }
            unsigned slot = (c * 2654435761u) >> 23;
            while (values[slot] >= 0 && keys[slot] != c)
                slot = (slot + 1) % kSlots;
            if (values[slot] < 0) {
                if (table.size() == 256)
                    return image;
                keys[slot] = c;
                values[slot] = int(table.size());
                table.append(c);
            }
            last = c;
            lastIndex = values[slot];
            out[x] = uchar(lastIndex);
        }
    }
    indexed.setColorTable(table);
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    return indexed;
}

} // namespace

Picture::Data::~Data() {
    if (madeOnUse())
        DecodedPixels::instance().forget(slot);
    if (!token.isEmpty())
        LivePictures::instance().remove(token);
    if (drawLater)
        MadeDrawings::instance().forget(made);
}

namespace {

// Decodes kept PNG bytes; `readFormat` is set when the pixels answered have a palette instead.
QImage decodeKept(const QByteArray& encoded, std::optional<QImage::Format>& readFormat) {
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QImage read = readAdmitted(reader, QStringLiteral("data of %1 bytes").arg(encoded.size()));
    QImage pixels = withExactPalette(read);
    if (pixels.format() != read.format())
        readFormat = read.format();
    return pixels;
}

} // namespace

QImage Picture::Data::madeAfresh(std::optional<QImage::Format>& readFormat) const {
    if (!stretched())
        return decodeKept(encoded, readFormat);
    QImage out(encodedPixels, QImage::Format_ARGB32);
    if (!out.isNull())
        stretchInto(out);
    return out;
}

void Picture::Data::stretchInto(QImage& out) const {
    stretchedFrom.paintOver(out, false);
}

QImage Picture::Data::stretchedPixelsFor(const QPainter& painter) const {
    const QPaintDevice* device = painter.device();
    // Beyond this a buffer of its own per thread would hold too much for too long.
    constexpr qint64 kMostReusedPixels = 2048LL * 2048LL;
    if (!device || device->devType() != QInternal::Image ||
        qint64(encodedPixels.width()) * encodedPixels.height() > kMostReusedPixels)
        return pixels();
    bool known = false;
    std::optional<QImage::Format> format;
    const QImage kept = DecodedPixels::instance().find(slot, known, format);
    if (known)
        return kept;
    thread_local QImage reused;
    if (reused.size() != encodedPixels || reused.format() != QImage::Format_ARGB32 || !reused.isDetached())
        reused = QImage(encodedPixels, QImage::Format_ARGB32);
    if (reused.isNull())
        return pixels();
    stretchInto(reused);
    return reused;
}

QImage Picture::Data::pixels() const {
    if (!madeOnUse())
        return image;
    DecodedPixels& kept = DecodedPixels::instance();
    bool known = false;
    std::optional<QImage::Format> format;
    const QImage found = kept.find(slot, known, format);
    if (known)
        return found;
    // Decoded outside the lock: two threads may both decode a picture once, never wait on it.
    const QImage pixels = madeAfresh(format);
    std::optional<QImage::Format> keptFormat;
    return kept.keep(slot, pixels, format, keptFormat);
}

QImage Picture::Data::pixelsAsRead() const {
    if (!madeOnUse())
        return image;
    DecodedPixels& kept = DecodedPixels::instance();
    bool known = false;
    std::optional<QImage::Format> format;
    QImage pixels = kept.find(slot, known, format);
    if (!known) {
        const QImage decoded = madeAfresh(format);
        pixels = kept.keep(slot, decoded, format, format);
    }
    // Kept with a palette to save memory; handed out as decoded, for callers that work on pixels.
    return format && !pixels.isNull() ? pixels.convertToFormat(*format) : pixels;
}

Picture Picture::fromEncodedData(const QByteArray& data, Size sizeInPoints) {
    const QSize stated = pngDeclaredSize(data);
    if (stated.isValid()) {
        if (qint64(stated.width()) * qint64(stated.height()) > kMaxPicturePixels) {
            logPictureRefused(QStringLiteral("data of %1 bytes").arg(data.size()), stated);
            return Picture();
        }
        auto d = std::make_shared<Data>();
        d->encoded = data;
        d->encodedPixels = stated;
        return holding(std::move(d), sizeInPoints);
    }
    // Other encodings (TIFF may turn itself by its orientation) are read at once.
    const Picture read = fromData(data);
    return read.isNull() ? read : read.withSize(sizeInPoints);
}

Picture Picture::fromFile(const QString& path) {
    // Only a regular file is opened: a named pipe would block the reader until someone writes.
    if (!QFileInfo(path).isFile())
        return Picture();
    QImageReader reader(path);
    const QImage image = readAdmitted(reader, path);
    if (image.isNull())
        return Picture();
    return fromImage(image);
}

Picture Picture::fromData(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = readAdmitted(reader, QStringLiteral("data of %1 bytes").arg(data.size()));
    if (image.isNull())
        return Picture();
    return fromImage(image);
}

bool Picture::isValid() const {
    if (!d_ || !(size_.width > 0) || !(size_.height > 0))
        return false;
    return d_->vector || d_->madeOnUse() || !d_->image.isNull();
}

bool Picture::isVector() const {
    // A picture drawn on first use is what it shows: the stored raster where nothing drew it.
    if (d_ && d_->drawLater)
        return d_->shown().isVector();
    return d_ && d_->vector;
}

Size Picture::size() const {
    return size_;
}

Picture Picture::withSize(Size sizeInPoints) const {
    Picture p = *this;
    p.size_ = sizeInPoints;
    return p;
}

QImage Picture::image() const {
    if (d_ && d_->drawLater)
        return d_->shown().image();
    if (!d_ || d_->vector)
        return QImage();
    return d_->pixelsAsRead();
}

QPicture Picture::drawing() const {
    if (!d_ || !d_->vector)
        return QPicture();
    if (d_->drawLater) {
        // Recorded as shown, whichever it shows, in the points of the size it was made at, as
        // every recording of a picture is.
        std::call_once(d_->recordedOnce, [this] {
            QPainter painter(&d_->recorded);
            const Size at = d_->stored.size();
            d_->shown().draw(painter, QRectF(0, 0, at.width, at.height));
        });
        return d_->recorded;
    }
    if (!d_->paint)
        return d_->drawing;
    QPicture recorded;
    QPainter painter(&recorded);
    {
        const std::lock_guard replay(d_->replaying);
        d_->paint(painter);
    }
    painter.end();
    return recorded;
}

int Picture::pixelsWide() const {
    if (!d_)
        return 0;
    if (d_->drawLater)
        return d_->shown().pixelsWide();
    if (d_->madeOnUse())
        return d_->encodedPixels.width();
    return d_->vector ? int(std::ceil(size_.width)) : d_->image.width();
}

int Picture::pixelsHigh() const {
    if (!d_)
        return 0;
    if (d_->drawLater)
        return d_->shown().pixelsHigh();
    if (d_->madeOnUse())
        return d_->encodedPixels.height();
    return d_->vector ? int(std::ceil(size_.height)) : d_->image.height();
}

void Picture::draw(QPainter& painter, const QRectF& target, double opacity, bool smooth) const {
    if (!isValid() || target.isEmpty())
        return;
    if (d_->drawLater) {
        d_->shown().draw(painter, target, opacity, smooth);
        return;
    }
    painter.save();
    painter.setOpacity(painter.opacity() * std::clamp(opacity, 0.0, 1.0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    if (d_->vector) {
        painter.translate(target.topLeft());
        painter.scale(target.width() / size_.width, target.height() / size_.height);
        if (d_->paint) {
            const std::lock_guard replay(d_->replaying);
            d_->paint(painter);
            painter.restore();
            return;
        }
        // A recorded drawing replays scaled by the device's resolution over the one it was
        // recorded at (QPicture's own, the default screen resolution): a 1200 dpi PDF writer or
        // printer would show it 12.5 times too large. Undone here, so the drawing keeps its size
        // in the painter's units on every device.
        if (const QPaintDevice* device = painter.device()) {
            const double recordedX = d_->drawing.logicalDpiX();
            const double recordedY = d_->drawing.logicalDpiY();
            const double deviceX = device->logicalDpiX();
            const double deviceY = device->logicalDpiY();
            if (recordedX > 0 && recordedY > 0 && deviceX > 0 && deviceY > 0)
                painter.scale(recordedX / deviceX, recordedY / deviceY);
        }
        const std::lock_guard replay(d_->replaying);
        painter.drawPicture(0, 0, d_->drawing);
    } else {
        const QImage pixels = d_->stretched() ? d_->stretchedPixelsFor(painter) : d_->pixels();
        // A recording keeps each image as PNG, made when recorded and read on every replay: a
        // barcode symbol of two colours goes with its palette, a quarter of the bytes to
        // compress and inflate, the same colours.
        const bool recording = painter.device() && painter.device()->devType() == QInternal::Picture &&
                               (pixels.format() == QImage::Format_ARGB32 || pixels.format() == QImage::Format_RGB32);
        if (!pixels.isNull())
            painter.drawImage(target, recording ? withExactPalette(pixels) : pixels);
    }
    painter.restore();
}

bool Picture::smallBitmap() const {
    // Looked at pixel by pixel, and made anew on use: only small ones are worth it.
    constexpr qint64 kMostPixels = 256 * 256;
    if (!isValid() || d_->vector || d_->drawLater || d_->madeOnUse())
        return false;
    const QImage& image = d_->image;
    return !image.isNull() && qint64(image.width()) * image.height() <= kMostPixels;
}

bool Picture::smallOpaqueBitmap() const {
    if (!smallBitmap())
        return false;
    const QImage& image = d_->image;
    if (!image.hasAlphaChannel())
        return true;
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

QImage Picture::render(int wide, int high, bool smooth) const {
    return renderInto(wide, high, smooth, QImage::Format_ARGB32_Premultiplied);
}

QImage Picture::renderInto(int wide, int high, bool smooth, QImage::Format format) const {
    if (!isValid() || wide <= 0 || high <= 0 || qint64(wide) * high > kMaxPicturePixels)
        return QImage();
    QImage out(wide, high, format);
    if (out.isNull())
        return QImage();
    paintOver(out, smooth);
    return out;
}

void Picture::paintOver(QImage& out, bool smooth) const {
    // A small opaque bitmap (a 2D symbol's modules) stretched over the whole buffer sets every
    // pixel of it to what it would be over a clear one: nothing to clear first. Clearing is a
    // large part of drawing a symbol at 600 dpi.
    const bool coversAll = !smooth && smallOpaqueBitmap();
    if (!coversAll)
        out.fill(Qt::transparent);
    QPainter painter(&out);
    if (coversAll)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    draw(painter, QRectF(0, 0, out.width(), out.height()), 1.0, smooth);
    painter.end();
}

QImage Picture::renderAtResolution(double dpi, bool smooth) const {
    if (!isValid() || !(dpi > 0))
        return QImage();
    const double w = std::ceil(dpi * size_.width / 72.0);
    const double h = std::ceil(dpi * size_.height / 72.0);
    if (w * h > double(kMaxPicturePixels))
        return QImage();
    return render(int(w), int(h), smooth);
}

QByteArray Picture::toPNG() const {
    // A raster's pixels are written whatever its size in points: an archive read with a size of
    // no area must write its pixels again, or the next reader refuses what this one accepted.
    if (!d_)
        return QByteArray();
    if (d_->drawLater && !d_->shown().isVector())
        return d_->stored.toPNG();
    const auto encode = [](const QImage& img) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return bytes;
    };
    // A drawing's rendering depends on this copy's size in points: made each time.
    if (d_->vector)
        return isValid() ? encode(renderAtResolution(72.0)) : QByteArray();
    if (d_->keptEncoded())
        return d_->encoded;
    if (d_->stretched()) {
        std::call_once(d_->pngOnce, [&] { d_->png = encode(d_->pixels()); });
        return d_->png;
    }
    if (d_->image.isNull())
        return QByteArray();
    std::call_once(d_->pngOnce, [&] { d_->png = encode(d_->image); });
    return d_->png;
}

QByteArray Picture::storedPNG() const {
    return d_ && d_->drawLater ? d_->stored.toPNG() : QByteArray();
}

QByteArray Picture::liveToken() const {
    return d_ ? d_->token : QByteArray();
}

Picture Picture::fromLiveToken(const QByteArray& token, Size sizeInPoints) {
    if (token.isEmpty())
        return Picture();
    std::shared_ptr<const void> found = LivePictures::instance().find(token);
    if (!found)
        return Picture();
    return holding(std::static_pointer_cast<const Data>(std::move(found)), sizeInPoints);
}

qint64 decodedKeptPictureBytes() {
    return DecodedPixels::instance().total();
}

Picture Increase_DPI(const Picture& picture, double dpi) {
    if (!picture.isValid() || !(dpi > 0)) {
        logLine(QStringLiteral("Invalid image"));
        return Picture();
    }
    const double w = std::ceil(dpi * picture.size().width / 72.0);
    const double h = std::ceil(dpi * picture.size().height / 72.0);
    if (!(w >= 1 && h >= 1) || w * h > double(kMaxPicturePixels)) {
        logLine(QStringLiteral("Picture of %1 x %2 pixels refused at %3 dpi").arg(w).arg(h).arg(dpi));
        return Picture();
    }
    // A small raster is stretched when its pixels are needed: a 2D symbol made for the screen
    // is drawn there far smaller than at 600 dpi.
    if (picture.smallBitmap()) {
        auto d = std::make_shared<Picture::Data>();
        d->stretchedFrom = picture;
        d->encodedPixels = QSize(int(w), int(h));
        return Picture::holding(std::move(d), picture.size());
    }
    // Drawn straight into the final format: one buffer of the full size, never two.
    const QImage pixels = picture.renderInto(int(w), int(h), false, QImage::Format_ARGB32);
    if (pixels.isNull()) {
        logLine(QStringLiteral("Invalid image"));
        return Picture();
    }
    return Picture::fromImage(pixels, picture.size());
}

} // namespace tw
