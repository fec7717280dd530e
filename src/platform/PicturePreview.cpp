#include "platform/PicturePreview.h"

#include "platform/Log.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

namespace tw {

namespace {

// Beyond this a preview or an icon is no longer a preview.
constexpr int kLargestPreview = 8192;

int boundedSide(int size) {
    return std::clamp(size, 1, kLargestPreview);
}

QImage readPreview(QImageReader& reader, const QString& path, int side) {
    if (!admitPicture(reader, path))
        return QImage();
    const QSize stored = reader.size();
    // Scaled while decoding where the format allows, so a large photo never decodes whole.
    if (stored.isValid() && std::max(stored.width(), stored.height()) > side) {
        QSize scaled = stored.scaled(side, side, Qt::KeepAspectRatio);
        reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        // A file that is no picture at all is simply shown by its icon; a picture that fails
        // (damaged, or larger than its header said) is worth a line.
        if (reader.error() != QImageReader::UnsupportedFormatError)
            logLine(QStringLiteral("Picture %1 not read: %2").arg(path, reader.errorString()));
        return image;
    }
    if (std::max(image.width(), image.height()) > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

Picture genericFileIcon(int size) {
    const int side = boundedSide(size);
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(side / 100.0, side / 100.0);
    const double fold = 22;
    QPainterPath page;
    page.moveTo(18, 6);
    page.lineTo(82 - fold, 6);
    page.lineTo(82, 6 + fold);
    page.lineTo(82, 94);
    page.lineTo(18, 94);
    page.closeSubpath();
    painter.setPen(QPen(QColor(128, 128, 128), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawPath(page);
    QPainterPath corner;
    corner.moveTo(82 - fold, 6);
    corner.lineTo(82 - fold, 6 + fold);
    corner.lineTo(82, 6 + fold);
    corner.closeSubpath();
    painter.setBrush(QColor(215, 215, 215));
    painter.drawPath(corner);
    painter.setPen(QPen(QColor(190, 190, 190), 3, Qt::SolidLine, Qt::RoundCap));
    for (double y = 42; y <= 78; y += 12)
        painter.drawLine(QPointF(30, y), QPointF(70, y));
    painter.end();
    return Picture::fromImage(icon, Size{double(side), double(side)});
}

bool isGenericFileIcon(const Picture& picture) {
    if (picture.isNull() || picture.isVector())
        return false;
    const int side = picture.pixelsWide();
    if (side != picture.pixelsHigh() || side != boundedSide(side))
        return false;
    // Asked of every label's picture: a photo is told apart by two pixels, the icon's clear
    // corner and its pale page, before anything is painted or converted.
    const QImage stored = picture.image();
    if (stored.isNull() || stored.pixelColor(0, 0).alpha() != 0)
        return false;
    const QColor page = stored.pixelColor(side / 2, side * 3 / 10);
    if (page.alpha() < 250 || page.red() < 240 || page.green() < 240 || page.blue() < 240)
        return false;
    // Compared unpremultiplied, as an archive stores it, with a little slack for the rounding
    // of its soft edges on the way.
    const QImage held = stored.convertToFormat(QImage::Format_ARGB32);
    const QImage icon = genericFileIcon(side).image().convertToFormat(QImage::Format_ARGB32);
    if (held.size() != icon.size())
        return false;
    constexpr int kSlack = 2;
    for (int y = 0; y < held.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(held.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
        for (int x = 0; x < held.width(); ++x) {
            if (std::abs(qAlpha(a[x]) - qAlpha(b[x])) > kSlack)
                return false;
            // Where it is nearly clear the colour means little and rounds far.
            if (qAlpha(b[x]) < 32)
                continue;
            if (std::abs(qRed(a[x]) - qRed(b[x])) > kSlack || std::abs(qGreen(a[x]) - qGreen(b[x])) > kSlack ||
                std::abs(qBlue(a[x]) - qBlue(b[x])) > kSlack)
                return false;
        }
    }
    return true;
}

Picture previewOfPictureFile(const QString& path, int size) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    const QImage preview = readPreview(reader, path, boundedSide(size));
    if (preview.isNull())
        return {};
    return Picture::fromImage(preview, Size{double(preview.width()), double(preview.height())});
}

QString unreadablePictureMessage(const QString& path) {
    return QStringLiteral("The picture \"%1\" could not be read.").arg(QFileInfo(path).fileName());
}

Picture pictureWithPreviewOfFile(const QString& path, int size, bool asIcon) {
    if (!asIcon)
        if (Picture preview = previewOfPictureFile(path, size); !preview.isNull())
            return preview;
    return genericFileIcon(boundedSide(size));
}

Picture pictureWithPreviewOfData(const QByteArray& data, int size, bool asIcon) {
    if (data.isEmpty())
        return {};
    if (asIcon)
        return genericFileIcon(size);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage preview = readPreview(reader, QStringLiteral("(picture data)"), boundedSide(size));
    if (preview.isNull())
        return {};
    return Picture::fromImage(preview, Size{double(preview.width()), double(preview.height())});
}

} // namespace tw
