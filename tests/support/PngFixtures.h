#pragma once
// PNG files made byte by byte, so that a test can state any size in the header, as a picture
// bomb or a lying file does, without the pixels behind it.
#include <QByteArray>
#include <QtEndian>

namespace testpng {

inline quint32 crc32Of(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray chunk(const char* type, const QByteArray& data) {
    QByteArray out(4, '\0');
    qToBigEndian(quint32(data.size()), out.data());
    const QByteArray body = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32Of(body), crc.data());
    return out + body + crc;
}

// A sound one-bit grey PNG of that size whose first rows are present and white: what a picture
// bomb looks like up to where a reader would start allocating.
inline QByteArray bilevelPng(quint32 width, quint32 height) {
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 1; // bit depth
    header[9] = 0; // grey
    // Each row: filter byte 0, then white pixels.
    const QByteArray row = QByteArray(1, '\0') + QByteArray(qsizetype((width + 7) / 8), '\xFF');
    const QByteArray rows = row.repeated(4);
    const QByteArray zlib = qCompress(rows).mid(4); // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) +
           chunk("IEND", QByteArray());
}

} // namespace testpng
