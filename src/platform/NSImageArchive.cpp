#include "platform/NSImageArchive.h"

#include "platform/NSKeyedArchive.h"
#include "platform/Picture.h"
#include "platform/PngHeader.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QQueue>
#include <QSet>
#include <cmath>

namespace tw {

namespace {

// Values looked at while searching an archive for the picture, at most.
constexpr int kMaxVisits = 20000;

bool isTIFF(const QByteArray& d) {
    return d.startsWith(QByteArrayView("II*\0", 4)) || d.startsWith(QByteArrayView("MM\0*", 4));
}
bool isPNG(const QByteArray& d) {
    return d.startsWith("\x89PNG\r\n\x1a\n");
}

qint64 declaredPixels(const QByteArray& bytes) {
    if (const QSize png = pngDeclaredSize(bytes); png.isValid())
        return qint64(png.width()) * qint64(png.height());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = pictureFormatReadable(reader) ? reader.size() : QSize();
    return size.isValid() ? qint64(size.width()) * qint64(size.height()) : -1;
}

// The first picture the archive embeds, shown at `size` when that is a size (then kept as read
// and decoded when first drawn), else at its own.
Picture firstEmbeddedPicture(const NSKeyedArchive& archive, qint64 maxPixels, Size size) {
    const bool sized = size.width > 0 && size.height > 0 && std::isfinite(size.width) && std::isfinite(size.height);
    QQueue<PlistValue> pending;
    QSet<quint64> seen;
    pending.enqueue(archive.root());
    int visits = 0;
    while (!pending.isEmpty() && visits++ < kMaxVisits) {
        PlistValue v = pending.dequeue();
        if (v.isUid()) {
            if (seen.contains(v.toUid()))
                continue;
            seen.insert(v.toUid());
            v = archive.resolve(v);
        }
        if (v.isData()) {
            const QByteArray bytes = v.toData();
            if ((isTIFF(bytes) || isPNG(bytes)) && declaredPixels(bytes) <= maxPixels) {
                const Picture picture = sized ? Picture::fromEncodedData(bytes, size) : Picture::fromData(bytes);
                if (!picture.isNull())
                    return picture;
            }
        } else if (v.isDict()) {
            const PlistDict& d = v.toDict();
            for (auto it = d.constBegin(); it != d.constEnd(); ++it)
                if (it.key() != QLatin1String("$class"))
                    pending.enqueue(it.value());
        } else if (v.isArray()) {
            for (const PlistValue& item : v.toArray())
                pending.enqueue(item);
        }
    }
    return Picture();
}

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(image) ? bytes : QByteArray();
}

} // namespace

Picture pictureFromNSImageArchive(const QByteArray& data, qint64 maxPixels) {
    const auto archive = NSKeyedArchive::fromData(data);
    if (!archive)
        return Picture();
    const Size size = sizeFromString(archive->member(archive->root(), QStringLiteral("NSSize")).toString());
    return firstEmbeddedPicture(*archive, maxPixels, size);
}

QByteArray nsImageArchive(const Picture& picture, double drawingDpi) {
    if (!picture.isValid())
        return QByteArray();
    // A raster's PNG bytes are its own (those it was read from, or made once): not encoded again.
    // So are those of a stored raster shown as a drawing: it goes back as it came.
    const QByteArray stored = picture.storedPNG();
    const QByteArray png = !stored.isEmpty()     ? stored
                           : picture.isVector() ? pngOf(picture.renderAtResolution(drawingDpi))
                                                : picture.toPNG();
    if (png.isEmpty())
        return QByteArray();

    // An image holds an array of representations, each an array of its kind (0: bitmap
    // data) and its data.
    NSKeyedArchiveBuilder builder;
    const PlistValue arrayClass = builder.classReference(
        {QStringLiteral("NSMutableArray"), QStringLiteral("NSArray"), QStringLiteral("NSObject")});
    const PlistValue representation = builder.add(PlistValue(PlistDict{
        {QStringLiteral("$class"), arrayClass},
        {QStringLiteral("NS.objects"),
         PlistValue(PlistArray{builder.add(PlistValue::integer(0)), builder.add(PlistValue(png))})},
    }));
    const PlistValue representations = builder.add(PlistValue(PlistDict{
        {QStringLiteral("$class"), arrayClass},
        {QStringLiteral("NS.objects"), PlistValue(PlistArray{representation})},
    }));
    const PlistValue root = builder.add(PlistValue(PlistDict{
        {QStringLiteral("$class"),
         builder.classReference({QStringLiteral("NSImage"), QStringLiteral("NSObject")})},
        {QStringLiteral("NSSize"), PlistValue(toString(picture.size()))},
        {QStringLiteral("NSReps"), representations},
    }));
    return builder.finish(root);
}

} // namespace tw
