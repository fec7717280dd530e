#pragma once
// Encapsulated PostScript of a picture: DSC-conforming EPSF-3.0, the picture drawn w x h points
// at the origin, its pixels deflated and ASCII85-encoded. A picture with transparency becomes a
// colour-keyed masked image, so its clear areas stay unpainted on whatever it is placed over; a
// vector picture is rasterised at 600 dpi first. Any thread.
#include "platform/Picture.h"

#include <QByteArray>

namespace tw {

// The EPS file's bytes; empty (with a log line) for an invalid picture.
QByteArray epsData(const Picture& picture);

} // namespace tw
