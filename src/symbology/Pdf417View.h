#pragma once
// The PDF417 view of the barcode window and the main window: turns a value into the picture
// of a PDF417 symbol in the view's frame (the frame, not the module count, fixes the printed
// size; at a resolution its modules are whole pixels, centred in the frame) and paints that
// picture or its state. It holds no widget: a window shows it by calling drawRect from its paint
// event and passing its update as the redraw request.
#include "symbology/Pdf417Encoder.h"

#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <QString>
#include <functional>

class QPainter;

class pdf417View {
  public:
    // The states of getImageState.
    static constexpr int ImageReady = 0;
    static constexpr int NothingToShow = 1;
    static constexpr int DrawingFailed = 2;

    // initWithFrame: error level 2, nothing to show.
    explicit pdf417View(const tw::Rect& frame = tw::Rect());

    void setFrame(const tw::Rect& frame);
    void setFrameSize(tw::Size size);
    tw::Rect frame() const { return frame_; }
    // The view's own coordinates: the frame's size at the origin.
    tw::Rect bounds() const { return tw::Rect(tw::Point{}, frame_.size); }

    // Encodes the value (as ISO 8859-1) and builds the picture at `resolution` dots per inch (the
    // caller's USED_DPI_VALUE): every module and row the same whole number of pixels, a row at
    // least as high as a module is wide, centred on white pixels that fill the frame rounded up to
    // whole pixels; 0 keeps one pixel per module and row at the frame's size, as the live preview
    // wants while the user types. Returns the new state: 0 with a new picture, 1 for an empty
    // value, 2 when the value cannot be encoded or the frame gives a module or a row less than a
    // pixel at the resolution (the last good picture stays).
    int drawWithText(const QString& text, double resolution);
    // The modules across (start and stop patterns included) and the rows of the last symbol
    // encoded, whether or not its picture could be made; 0 when none was.
    int symbolColumns() const { return symbolColumns_; }
    int symbolRows() const { return symbolRows_; }
    // The last good picture (pictures share their pixels, so this is a cheap copy).
    tw::Picture getImage() const { return pdf417Image; }
    int getImageState() const { return imageState; }

    // Stored as given and logged; the encoder cuts it to what fits.
    void setErrorLevel(int level);
    int getErrorLevel() const { return errorLevel; }

    // Paints the view (in its own coordinates) into the painter.
    void drawRect(QPainter& painter, const tw::Rect& dirtyRect) const;

    // Called whenever the view needs painting again.
    void setRedrawRequest(std::function<void()> request) { redrawRequest_ = std::move(request); }

  private:
    void _drawEmptyString();
    void setNeedsDisplay() const;
    int fail();

    int errorLevel = 2;
    int imageState = NothingToShow;
    int symbolColumns_ = 0;
    int symbolRows_ = 0;
    tw::Picture pdf417Image;
    pdf417param p;
    tw::Rect frame_;
    std::function<void()> redrawRequest_;
};
