#pragma once
// Vector pictures recorded for a PDF. While a RecordingForPdf lives on a thread, the drawings made
// there into a recording (QPicture) keep the forms that stay what they are in a PDF: barcode texts
// as text in their font (embedded once, searchable, a fraction of the outlines' bytes) rather than
// as outlines. Recordings for the screen and for images keep the outlines, which look the same on
// every device, whatever its resolution.
namespace tw {

class RecordingForPdf {
  public:
    RecordingForPdf();
    ~RecordingForPdf();
    RecordingForPdf(const RecordingForPdf&) = delete;
    RecordingForPdf& operator=(const RecordingForPdf&) = delete;

    // Whether one lives on the calling thread.
    static bool active();

  private:
    bool previous_;
};

} // namespace tw
