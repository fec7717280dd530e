#pragma once
// GIF encoding through giflib: at most 256 colours (exact when the picture has no more than 255,
// else quantised), fully transparent pixels mapped to a transparent index declared in a
// graphic-control block, partly transparent ones flattened on white. Any thread.
#include <QByteArray>

class QImage;

namespace tw {

// The GIF file's bytes; empty (with a log line) when the image is null, too large for GIF's
// 16-bit sides, or giflib fails.
QByteArray gifData(const QImage& image);

} // namespace tw
