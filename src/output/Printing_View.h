#pragma once
// Sheets of labels on any paged device: QPrinter for printing and the print preview, QPdfWriter
// for PDF export. One view per job, used on the thread that runs the job; it draws only into the
// painter it is given, never on a screen. Page coordinates have their origin at the bottom left
// and y upward; they are turned into the painter's once, by Page_To_Device_Rect.
#include "output/SheetJob.h"
#include "output/SheetPlan.h"

#include <QPointF>
#include <QRectF>
#include <atomic>

class QPagedPaintDevice;
class QPainter;

class Printing_View {
  public:
    // `initWithFrame:`: the job's paper is the view's frame.
    explicit Printing_View(const SheetJob& job);

    QRectF Page_Size_rect;
    bool its_print_not_preview = true;

    bool isFlipped() const { return false; }
    // Sets `length` to the sheet count; `first` stays.
    bool knowsPageRange(int& first, int& length);
    QRectF rectForPage(int) const { return Page_Size_rect; }
    // The sheets of the job; a preview shows at most 50 and says so, once per view.
    int numberOfPages();

    // Draws sheet `sheet` (from 0) with `painter`, whose units are points with the origin at the
    // sheet's top left.
    void drawRect(QPainter& painter, int sheet);

    // A real job draws its pictures at 600 dpi; a preview as they come.
    tw::Picture Change_dpi_for_image(const tw::Picture& picture) const;
    // Crop marks around `rect` (page coordinates) while the layout asks for them.
    void Draw_Margin_rect(QPainter& painter, const QRectF& rect) const;
    void Draw_Line(QPainter& painter, QPointF start, QPointF end) const;
    // "Label" becomes "Label N" in grey; any other text is red. Bold 11 pt, centred in `rect`.
    void Draw_Label_String(QPainter& painter, const QRectF& rect, const QString& text, int row, int col) const;

  private:
    const SheetJob& job_;
    SheetPlan plan_;
    bool limitShown_ = false;
    std::atomic<bool> restored_{false};
};

// Draws every sheet of `view`'s job onto `device` (a page each); false when the device's painter
// cannot begin (the printing service refused the job), with nothing drawn.
bool Print_Sheets(Printing_View& view, QPagedPaintDevice& device);
