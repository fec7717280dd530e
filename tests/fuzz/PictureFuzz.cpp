// Picture data and files of every format Qt reads here, as pasted bytes, stored pictures and
// picture objects' files bring them: decoded whole and as a bounded preview, then drawn. The
// seeds are small pictures written by Qt's own writers in each format, each also cut short,
// and headers that state a size far larger than their data.
#include "FuzzSupport.h"
#include "platform/Picture.h"
#include "platform/PicturePreview.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

QImage sample() {
    QImage image(9, 7, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(1, 1, 4, 5, QColor(200, 30, 30));
    painter.fillRect(5, 2, 3, 4, QColor(20, 90, 200, 128));
    painter.end();
    return image;
}

QByteArray written(const QImage& image, const QByteArray& format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

// The PNG with its header's width and height replaced (the header's check sum is left as is:
// readers that check it refuse the file, the others must not trust it).
QByteArray lyingPng(const QByteArray& png, quint32 width, quint32 height) {
    QByteArray out = png;
    if (out.size() >= 24) {
        qToBigEndian(width, out.data() + 16);
        qToBigEndian(height, out.data() + 20);
    }
    return out;
}

QByteArray lyingBmp(const QByteArray& bmp, qint32 width, qint32 height) {
    QByteArray out = bmp;
    if (out.size() >= 26) {
        qToLittleEndian(width, out.data() + 18);
        qToLittleEndian(height, out.data() + 22);
    }
    return out;
}

QByteArray lyingGif(const QByteArray& gif, quint16 width, quint16 height) {
    QByteArray out = gif;
    if (out.size() >= 10) {
        qToLittleEndian(width, out.data() + 6);
        qToLittleEndian(height, out.data() + 8);
    }
    return out;
}

// An icon file whose table of contents states a 2 GB entry before the PNG it really holds: a
// reader that allocates what the table states asks for gigabytes from a few hundred bytes.
QByteArray lyingIcns(const QByteArray& png) {
    auto chunk = [](const char* type, quint32 length) {
        QByteArray out(type, 4);
        out.resize(8);
        qToBigEndian(length, out.data() + 4);
        return out;
    };
    const QByteArray body = chunk("TOC ", 16) + chunk("icp4", 0x7FFFFFF0) + chunk("icp4", quint32(8 + png.size())) + png;
    return chunk("icns", quint32(8 + body.size())) + body;
}

std::vector<fuzz::Seed> seeds() {
    std::vector<fuzz::Seed> all;
    const QImage image = sample();
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        const QByteArray bytes = written(image, format);
        if (bytes.isEmpty())
            continue;
        const QString name = QString::fromLatin1(format);
        all.push_back({QStringLiteral("whole.%1").arg(name), bytes});
        all.push_back({QStringLiteral("cut.%1").arg(name), bytes.left(bytes.size() * 2 / 3)});
        all.push_back({QStringLiteral("header.%1").arg(name), bytes.left(std::min<qsizetype>(bytes.size(), 40))});
    }
    const QByteArray png = written(image, "png");
    all.push_back({QStringLiteral("lying-65000.png"), lyingPng(png, 65000, 65000)});
    all.push_back({QStringLiteral("lying-wide.png"), lyingPng(png, 0x7FFFFFFF, 1)});
    all.push_back({QStringLiteral("lying-8192.png"), lyingPng(png, 8192, 8193)});
    const QByteArray bmp = written(image, "bmp");
    all.push_back({QStringLiteral("lying-65000.bmp"), lyingBmp(bmp, 65000, -65000)});
    all.push_back({QStringLiteral("lying-65000.gif"), lyingGif(written(image, "gif"), 65000, 65000)});
    all.push_back({QStringLiteral("lying-toc.icns"), lyingIcns(png)});
    return all;
}

void draw(const tw::Picture& picture) {
    if (picture.isValid()) {
        (void)picture.render(16, 16);
        (void)tw::Increase_DPI(picture.withSize(tw::Size{8, 8}), 144);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    draw(tw::Picture::fromData(bytes));

    // A picture object's file, read as a preview and whole.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    draw(tw::pictureWithPreviewOfFile(path, 800, false));
    (void)tw::pictureFileWithinBound(path);
    draw(tw::Picture::fromFile(path));
    return 0;
}
