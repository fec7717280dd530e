#pragma once
// A picture turned into the bytes of an image file. Every encoder answers bytes in memory, so the
// caller writes them beside the target and renames them over it: a failed encoding never leaves
// half a file behind. Safe on any thread.
#include "platform/Picture.h"

#include <QByteArray>
#include <QString>

namespace tw {

enum class PictureFormat { PNG, JPEG, BMP, TIFF, GIF, PDF, EPS };

// The format an extension names, compared ignoring case: "jpg", "jpeg", "jpe" and "jfif" are
// JPEG, "tiff" and "tif" TIFF; anything unknown (or no extension) is PNG.
PictureFormat pictureFormatForExtension(const QString& extension);

// Dots per inch each way. A bitmap made at a resolution holds ceil(dpi x points / 72) pixels, so
// the pixel count alone only bounds the dpi it was made at; of the values that give exactly this
// many pixels the roundest is taken (600 for 834 pixels over 100 points), so the file records the
// resolution the picture was rendered at rather than 600.48.
struct PictureResolution {
    double x = 72.0;
    double y = 72.0;
};
PictureResolution pictureResolution(const Picture& picture);

// The file's bytes; empty (with a log line) when the picture is invalid or cannot be encoded.
// Bitmap formats record the picture's resolution in their own field (GIF has none); formats
// without alpha get the picture flattened on white; PDF is one page of the picture's size in
// points, a vector picture staying vector; EPS comes from epsData().
QByteArray encodePicture(const Picture& picture, PictureFormat format);

} // namespace tw
