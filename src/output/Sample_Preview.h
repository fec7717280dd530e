#pragma once
// The schematic sheet the print and PDF export windows show while the user lays labels out:
// the paper, the printable area, one captioned cell per label, outlines and crop marks. It draws
// no label pictures. One view unit is one point of paper.
#include "output/SheetLayout.h"

#include <QImage>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

// What the preview reads of its window at each draw (GUI thread).
struct SamplePreviewState {
    SheetLayout layout;
    // The shared page setup's paper in points; absent: nothing is drawn.
    std::optional<QSizeF> printInfoPaper;
    bool PDF_View_Not_Print = false;
    int32_t pdf_export_opt = 0;
    int32_t mode = 1; // Barcode_Setting_Or_Designing_Mode
    int32_t Card_Shape = 0;
    bool hasLabelImage = false; // Barcode_Image exists
};

// Draws the sheet into `painter` (points, origin at the top left) over an area of `drawn` points
// (the PDF window's paper size is the area drawn).
void Draw_Sample_Sheet(QPainter& painter, const SamplePreviewState& state, QSizeF drawn);

class Sample_Preview : public QWidget {
  public:
    explicit Sample_Preview(QWidget* parent = nullptr);

    // Where the state comes from; read at every draw.
    std::function<SamplePreviewState()> source;

    // The snapshot of the sheet at the view's size (`preview_image`); null while there is no
    // page setup.
    QImage imageRepresentation() const;

    // Shows a page of `points`: the view takes the page's size, one pixel a point, scaled down
    // to at most kLongestPreviewSide pixels on its longer side (a 10 m stock would otherwise
    // ask for gigabytes), and draws the sheet scaled to fit.
    void showPage(QSizeF points);
    static constexpr int kLongestPreviewSide = 2400;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SamplePreviewState current() const { return source ? source() : SamplePreviewState{}; }
    // The page the view shows, in points: the one shown last, or the view's own size.
    QSizeF page() const;
    void drawScaled(QPainter& painter) const;

    QSizeF page_;
};
