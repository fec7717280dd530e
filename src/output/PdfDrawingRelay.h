#pragma once
// A paint device that hands every drawing on to a PDF page's painter, so that recorded pictures
// replay into the page as compactly as the PDF writer can hold them: a filled path made only of
// separate upright rectangles (barcode bars, as a recording gives them back) goes on as
// rectangles, which the writer puts as one `re` each under one transform, in place of five
// points each in page units; bars of one height on a grid of modules go in whole modules.
// Everything else goes on as it came: paths, polygons, text (still text), images, and the state
// (transform, clip, pen, brush, font, opacity, hints); the clip and the transform only when
// something is drawn under them, and only where they changed. A frame, when set, bounds whatever
// is drawn as the edges of a picture of its own size would: a recording that replaces or lifts the
// clip (a barcode's recording clips to itself, replacing the label's outline) stays inside it;
// the printed sheet's labels go through a relay for that alone (Draw_Framed_Picture).
#include <QPaintDevice>
#include <QRectF>
#include <QTransform>
#include <memory>

class QPainter;

class PdfDrawingRelay : public QPaintDevice {
  public:
    // Draws on `target`, which must stay active while a painter draws here.
    explicit PdfDrawingRelay(QPainter& target);
    ~PdfDrawingRelay() override;
    PdfDrawingRelay(const PdfDrawingRelay&) = delete;
    PdfDrawingRelay& operator=(const PdfDrawingRelay&) = delete;

    // The page's own transform, applied after every transform given here (at once, too).
    void setBase(const QTransform& base);
    // A rectangle in this device's units outside which nothing drawn here reaches the page,
    // whatever clip the drawing sets or lifts; an empty one bounds nothing.
    void setFrame(const QRectF& frame);
    QPaintEngine* paintEngine() const override;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    class Engine;
    QPainter& target_;
    std::unique_ptr<Engine> engine_;
};
