#pragma once
// The size a PNG declares in its header, read from the bytes themselves: telling a picture's size
// this way costs no image reader (whose set-up takes a lock every thread shares), which counts for
// a design of hundreds of stored barcode pictures, each kept as read and decoded when first drawn.
#include <QByteArrayView>
#include <QSize>

namespace tw {

// The width and height in pixels of a PNG whose header is sound (signature, a first chunk that is
// the header with its checksum, and values the format allows, each side at most the million
// pixels the PNG decoder takes); an invalid size for any other bytes.
QSize pngDeclaredSize(QByteArrayView bytes);

} // namespace tw
