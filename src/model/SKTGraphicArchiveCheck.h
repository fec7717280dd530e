#pragma once
// The check of a graphic archive that may come from another program (the pasteboard):
// it must hold only what this program's writer writes, within bounds that keep every later
// use of the graphic (drawing, measuring, rendering its barcode) cheap and safe.
#include "model/SKTGraphic.h"

// Numbers: finite, and no larger than this in magnitude (settings); rectangles keep the layout
// bounds (model/LayoutBounds.h).
inline constexpr double kMaxArchivedMagnitude = 1.0e6;
inline constexpr double kMaxArchivedFontSize = 10000;
inline constexpr qsizetype kMaxArchivedFontNameLength = 1024;
inline constexpr qsizetype kMaxArchivedStringLength = 1 << 20;
// Pixels one stored picture may decode to, and all pictures of one paste together.
inline constexpr qint64 kMaxArchivedPicturePixels = 32LL * 1024 * 1024;
inline constexpr qint64 kMaxPastedPicturePixels = 128LL * 1024 * 1024;
// Graphics one paste may hold.
inline constexpr qsizetype kMaxPastedGraphics = 10000;

struct GraphicArchiveCheck {
    bool sound = false;
    // What the archive's pictures decode to; counted only when the archive is sound.
    qint64 picturePixels = 0;
};

// Checks each key that a graphic of the recorded kind reads: a key may be missing (it reads as zero),
// but one that is present must hold the type written and lie within the bounds above. The
// recorded class must be one of the six kinds.
GraphicArchiveCheck Check_Graphic_Archive(const tw::KeyedUnarchiver& coder);
