#pragma once
// The off-screen barcode view: one is made for each rendering of a barcode picture. It holds
// either a linear or postal barcode object or a ready two-dimensional symbol picture (QR Code,
// PDF417, DataMatrix), sizes its frame for it and draws it by the barcode layout into PDF data
// or a vector picture.
//
// The settings (fonts, margins, colours, switches of the window the main-window mode selects)
// are one value taken when the view is made, and the drawing happens on the calling thread, so
// a view is safe to make and draw on a worker thread. A view never touches a widget.
#include "platform/DrawingContext.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"
#include "symbology/BarcodeLayout.h"
#include "symbology/BarcodeRenderSettings.h"

#include <QByteArray>
#include <cstdint>

class NKDBarcode;
class QPainter;

class NKDBarcodeOffscreenView {
  public:
    // `initWithBarcode`: a frame as wide as the widest of the bars, the printed header, the
    // printed footer and the value line (Linear_Value_Line_Width), and as high as the barcode, or as the layout needs to keep a postal code's
    // bars clear of its texts when that is more; the view adds no margin. The barcode is not
    // owned and must outlive the view. It is drawn with the render settings it was given. A
    // barcode of more than kMaxBarcodeModules modules gets an empty frame: nothing is drawn.
    explicit NKDBarcodeOffscreenView(NKDBarcode& barcode);

    // `initWithBarcodeImage`: the frame is the whole picture the window sized (symbol, header
    // and footer bands, margins), taken from the settings' `width` and `height`; in label
    // design a size of 0 is replaced by the symbol's own. When the centre logo will be drawn
    // (and always in advanced-QR mode), the logo divider becomes 8 for a symbol narrower than
    // 50 points, else 7; otherwise the view keeps the divider the settings carry. The view keeps
    // its own, so that views made on other threads cannot change it; a caller that keeps the
    // global `qr_logo_divider` writes `logoDivider()` back to it.
    NKDBarcodeOffscreenView(const tw::Picture& image, const BarcodeRenderSettings& settings);

    NKDBarcodeOffscreenView(const NKDBarcodeOffscreenView&) = delete;
    NKDBarcodeOffscreenView& operator=(const NKDBarcodeOffscreenView&) = delete;

    const tw::Rect& frame() const { return frame_; }
    tw::Rect bounds() const { return tw::Rect(0, 0, frame_.width(), frame_.height()); }
    bool fromImageOrBarcode() const { return fromImageOrBarcode_; }
    NKDBarcode* barcode() const { return barcode_; }
    void setBarcode(NKDBarcode* barcode) { barcode_ = barcode; }
    const tw::Picture& image_2d() const { return image_2d_; }
    // The view keeps its own copy.
    void setBarcode_Image_2D(const tw::Picture& image) { image_2d_ = image; }
    int32_t logoDivider() const { return logoDivider_; }
    const BarcodeRenderSettings& settings() const { return settings_; }

    // Paints the whole view into `context`, the view's unflipped space (points, origin at the
    // bottom left).
    void drawRect(tw::DrawingContext& context) const;

    // One page, page 1.
    bool knowsPageRange(int& firstPage, int& pageCount) const;
    // The barcode's own size whatever the page; (0, 0, 0, 0) for a two-dimensional view.
    tw::Rect rectForPage(int page) const;

    // PDF data of one page showing what the view draws inside `rect` (view coordinates); empty
    // when the rectangle has no area or the PDF cannot be made. The page box takes whole points,
    // so a fractional size gains a sliver of empty page on the right and at the bottom.
    QByteArray dataWithPDFInsideRect(const tw::Rect& rect) const;
    // The same drawing as a vector picture the size of `rect` in points, painted afresh wherever it
    // is drawn; null when the rectangle has no area.
    tw::Picture pictureInsideRect(const tw::Rect& rect) const;
    // The whole view painted straight onto a bitmap at `dpi`, its geometry on whole pixels (see
    // BarcodePixels.h); null when the view has no area or the bitmap would be too large.
    tw::Picture pixelsAtResolution(double dpi) const;

  private:
    void Init_for_setting_mode(const tw::Picture& image);
    void Init_for_designing_mode(const tw::Picture& image);
    void Draw_rect_for_setting_mode(tw::DrawingContext& context) const;
    void Draw_rect_for_designing_mode(tw::DrawingContext& context) const;
    void drawWithSettings(tw::DrawingContext& context, bool logFailures) const;
    // What drawRect paints, as geometry.
    BarcodeLayout layout() const;
    // Draws what lies inside `rect` onto a painter whose units are points, origin at the top
    // left of the page, clipped to the rectangle.
    void renderInside(QPainter& painter, const tw::Rect& rect) const;
    // The picture of pictureInsideRect: a painting of the layout.
    tw::Picture paintingInside(const tw::Rect& rect) const;

    NKDBarcode* barcode_ = nullptr;
    bool fromImageOrBarcode_ = false;
    tw::Picture image_2d_;
    tw::Rect frame_;
    BarcodeRenderSettings settings_;
    int32_t logoDivider_ = 7;
};
