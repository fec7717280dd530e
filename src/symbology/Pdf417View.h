#pragma once
// The PDF417 view of the barcode window and the main window: turns a value into the picture
// of a PDF417 symbol stretched to the view's frame (the frame, not the module count, fixes the
// printed size) and paints that picture or its state. It holds no widget: a window shows it by
// calling drawRect from its paint event and passing its update as the redraw request.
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

    // Encodes the value (as ISO 8859-1) and builds the picture, passed through the resolution
    // pass at `resolution` dots per inch (the caller's USED_DPI_VALUE; 0 skips the pass, as the
    // live preview wants while the user types); returns the new state: 0 with a new picture, 1
    // for an empty value, 2 when the value cannot be encoded (the last good picture stays).
    int drawWithText(const QString& text, double resolution);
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
    tw::Picture pdf417Image;
    pdf417param p;
    tw::Rect frame_;
    std::function<void()> redrawRequest_;
};
