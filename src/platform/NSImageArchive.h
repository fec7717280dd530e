#pragma once
// Pictures in the original platform's keyed-archive form, as the barcode records of
// design files store the rendered barcode.
#include "platform/Picture.h"

#include <QByteArray>

namespace tw {

// The picture of an archived image: the first embedded TIFF or PNG that decodes, at the
// archived size in points (its own size when the archive gives none). A null picture when
// the archive holds neither (a PDF representation, say) or is not an image archive; the
// caller then renders the picture again. An embedded picture whose header declares more
// than `maxPixels` pixels is passed over without being decoded.
Picture pictureFromNSImageArchive(const QByteArray& data, qint64 maxPixels = kMaxPicturePixels);

// Archives a picture as an image with one PNG representation and its size in points. A
// drawing is rendered at `drawingDpi` first. Empty for a picture that cannot be drawn.
QByteArray nsImageArchive(const Picture& picture, double drawingDpi = 300);

} // namespace tw
