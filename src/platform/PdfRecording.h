#pragma once
// Vector pictures made for a PDF. While a RecordingForPdf lives on a thread, the pictures made
// there are painted afresh where they are placed (the design mode's record labels, as barcodes
// always are) rather than recorded and played back, and the drawings made there into a
// recording (QPicture) or onto a PDF page keep the forms that stay what they are in a PDF:
// barcode texts as text in their font (embedded once, searchable, a fraction of the outlines'
// bytes) rather than as outlines. Pictures for the screen and for images keep the outlines,
// which look the same on every device, whatever its resolution.
#include "platform/ScopedThreadFlag.h"

namespace tw {

class RecordingForPdf : private ScopedThreadFlag {
  public:
    RecordingForPdf();

    // Whether one lives on the calling thread.
    static bool active();
};

} // namespace tw
