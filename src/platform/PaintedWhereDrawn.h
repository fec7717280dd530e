#pragma once
// Vector pictures that are painted rather than recorded. While a PaintedWhereDrawn lives on a
// thread, the barcode pictures made there are painted afresh wherever they are drawn instead
// of being recorded (QPicture) and played back: a recording keeps every symbol image as PNG,
// packed when recorded and unpacked on each replay, which a picture drawn once onto the screen
// does not need. They look as the recorded pictures do (texts as outlines); a RecordingForPdf
// on the same thread still makes them for a PDF.
#include "platform/ScopedThreadFlag.h"

namespace tw {

class PaintedWhereDrawn : private ScopedThreadFlag {
  public:
    PaintedWhereDrawn();

    // Whether one lives on the calling thread.
    static bool active();
};

} // namespace tw
