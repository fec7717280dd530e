#pragma once
// A picture with a size in points kept apart from its pixels, as label objects and
// barcodes need it: a 600 dpi barcode bitmap is still 100 points wide on the label.
// It holds either a raster image or a recorded vector drawing (so that bars stay
// sharp at any printer resolution). Copies share their data; a picture never changes
// once made, apart from its size in points. Safe to use on any thread.
#include "platform/Geometry.h"

#include <QImage>
#include <QPicture>
#include <functional>
#include <memory>

class QImageReader;
class QPainter;
class QRectF;

namespace tw {

class Picture {
  public:
    Picture() = default;

    // A raster picture; its size in points defaults to the image's own resolution
    // (72 dpi when the image carries none).
    static Picture fromImage(const QImage& image);
    static Picture fromImage(const QImage& image, Size sizeInPoints);
    // A recorded drawing, in points with the origin at the top-left of `sizeInPoints`.
    static Picture fromDrawing(const QPicture& drawing, Size sizeInPoints);
    // A drawing painted afresh wherever it is drawn: `paint` draws in points, origin at the
    // top-left of `sizeInPoints`, on the painter it is given, so a PDF page or a bitmap gets the
    // drawing itself rather than a recording of it played back. Calls are serialised; `paint`
    // may run on any thread and must leave nothing behind that a later call depends on.
    static Picture fromPainting(std::function<void(QPainter&)> paint, Size sizeInPoints);
    // Reads a picture file (any format Qt reads); null, with a log line, when it cannot be read
    // or holds more than kMaxPicturePixels.
    static Picture fromFile(const QString& path);
    // Reads encoded picture bytes (PNG, TIFF, JPEG, ...); null, with a log line, when they cannot
    // be read or hold more than kMaxPicturePixels.
    static Picture fromData(const QByteArray& data);
    // Keeps encoded picture bytes as they are, shown at `sizeInPoints`, and decodes them only
    // when their pixels are first needed (drawn, rendered or asked for); toPNG answers PNG bytes
    // unchanged. Null, with a log line, when the header cannot be read or states more than
    // kMaxPicturePixels; bytes whose body turns out unreadable decode to no pixels and draw
    // nothing (logged once).
    static Picture fromEncodedData(const QByteArray& data, Size sizeInPoints);
    // A stored raster (as fromEncodedData keeps it) shown as the drawing `draw` makes, made when
    // the picture is first drawn or asked about, on whichever thread that is; a null drawing shows
    // the stored raster instead, which it then is (isVector, image, pixels). Of the stored size in
    // points; storedPNG answers the stored bytes unchanged. `draw` is called again when its drawing
    // was let go (drawings are kept within a budget); it must be safe on any thread.
    static Picture drawnOnFirstUse(const Picture& stored, std::function<Picture()> draw);

    bool isNull() const { return !d_; }
    // A picture that can be drawn: not null, with a positive size and, for a raster, pixels.
    bool isValid() const;
    bool isVector() const;
    // Whether both are the same pixels or drawing (copies of one picture, whatever their size
    // in points): what a cache of a rendering keys on.
    bool sharesDataWith(const Picture& other) const { return d_ == other.d_; }

    Size size() const;
    // The same pixels or drawing shown at another size in points.
    Picture withSize(Size sizeInPoints) const;

    // The raster image itself; null for a vector picture.
    QImage image() const;
    // The recorded drawing (a painting recorded now); null for a raster picture.
    QPicture drawing() const;
    // Pixel extent: the raster's pixels, or for a drawing its size in points rounded up.
    int pixelsWide() const;
    int pixelsHigh() const;

    // Renders into a new ARGB image of exactly that many pixels (transparent background).
    QImage render(int pixelsWide, int pixelsHigh, bool smooth = true) const;
    // Renders at a resolution in dots per inch.
    QImage renderAtResolution(double dpi, bool smooth = true) const;

    // Draws stretched into `target` (in the painter's units) with an opacity from 0 to 1.
    // A smooth drawing interpolates; otherwise each pixel is a sharp square.
    void draw(QPainter& painter, const QRectF& target, double opacity = 1.0, bool smooth = true) const;

    // Renders into a new image of that many pixels in the given 32-bit format (transparent
    // background).
    QImage renderInto(int pixelsWide, int pixelsHigh, bool smooth, QImage::Format format) const;

    // PNG bytes of the raster (a drawing is rendered at 72 dpi first); empty when null. Made
    // once per picture and shared by every later call (snapshots of an unchanged design encode
    // nothing again).
    QByteArray toPNG() const;
    // The PNG bytes a picture drawn on first use was stored as; empty for any other picture.
    QByteArray storedPNG() const;
    // For archives read back in this process (undo snapshots, the pasteboard): a token naming a
    // picture drawn on first use while it lives (empty for any other picture), and the picture a
    // token names, at `sizeInPoints` (null once it is gone, or in another process).
    QByteArray liveToken() const;
    static Picture fromLiveToken(const QByteArray& token, Size sizeInPoints);

  private:
    // Stretches a small raster only when its pixels are needed.
    friend Picture Increase_DPI(const Picture& picture, double dpi);
    // A raster in memory small enough to look at pixel by pixel, and one whose every pixel is opaque.
    bool smallBitmap() const;
    bool smallOpaqueBitmap() const;
    // Draws the picture over the whole of `out`, as renderInto does.
    void paintOver(QImage& out, bool smooth) const;
    struct Data;
    // A picture of `data` shown at `sizeInPoints`: every way of making one ends here.
    static Picture holding(std::shared_ptr<const Data> data, Size sizeInPoints);
    std::shared_ptr<const Data> d_;
    Size size_;
};

// The most pixels a picture may have, read from a file or data or made by resolution: 256 MiB
// of 32-bit pixels, which a desktop decodes or draws in about a second. Anything larger is
// refused before any pixel is decoded or allocated.
constexpr qint64 kMaxPicturePixels = 8192LL * 8192LL;
// Qt's own limit on what an image reader allocates, in MiB: the same bound.
constexpr int kPictureAllocationLimitMiB = int(kMaxPicturePixels * 4 / (1024 * 1024));

// Readies a reader for decoding: Qt's allocation limit set to the bound, the file's orientation
// applied. False, with a log line naming `source`, when the size the picture's header states
// exceeds kMaxPicturePixels, or when it is in none of the program's picture formats: the caller
// must then not read it. A header that states no size passes, and the allocation limit stops a
// picture whose data lie about it.
bool admitPicture(QImageReader& reader, const QString& source);
// Whether the reader holds one of the program's picture formats (PNG, JPEG, GIF, BMP, TIFF),
// the only ones read; false for data that is no picture.
bool pictureFormatReadable(QImageReader& reader);
// The header's verdict alone, for a file that may be read later: a regular file whose stated
// size is within the bound (or states none). Logs a refusal as admitPicture does.
bool pictureFileWithinBound(const QString& path);

// The bytes of decoded pixels held for pictures kept encoded (Picture::fromEncodedData): they are
// let go, least recently used first, beyond a budget of a few tens of MiB, and decoded again
// when next needed.
qint64 decodedKeptPictureBytes();

// The picture at `dpi`: same size in points, ceil(dpi x size / 72) pixels each way, drawn with
// nearest-neighbour sampling into one buffer of 32-bit pixels (alpha not premultiplied). An
// invalid picture, or one that would exceed kMaxPicturePixels, writes a log line and gives a
// null picture.
Picture Increase_DPI(const Picture& picture, double dpi);

} // namespace tw
