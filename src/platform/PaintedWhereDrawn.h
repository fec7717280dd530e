#pragma once
// Vector pictures that are painted rather than recorded. While a PaintedWhereDrawn lives on a
// thread, the record labels made there are painted afresh wherever they are drawn instead of
// being recorded (QPicture) and played back: a recording keeps every symbol image as PNG, packed
// when recorded and unpacked on each replay, which a label drawn once onto a sheet does not need.
// They keep their texts as outlines; a RecordingForPdf on the same thread still makes them for a
// PDF. (Barcode pictures are painted where drawn always.)
#include "platform/ScopedThreadFlag.h"

namespace tw {

class PaintedWhereDrawn : private ScopedThreadFlag {
  public:
    PaintedWhereDrawn();

    // Whether one lives on the calling thread.
    static bool active();
};

} // namespace tw
