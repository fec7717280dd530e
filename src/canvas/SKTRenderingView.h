#pragma once
// The off-screen label renderer: draws an array of label objects with the label base and
// border, without widgets, into PDF data, a vector picture or (objects alone) TIFF data.
// Every label image of the program comes from here. The page is the canvas view's bounds:
// the label in points, whatever the zoom. A request holds no state afterwards.
#include "model/RenderingViewServices.h"
#include "model/SKTError.h"
#include "platform/DrawingContext.h"
#include "platform/Picture.h"

#include <memory>
#include <optional>
#include <vector>

class SKTGraphic;

class SKTRenderingView : public RenderingView {
  public:
    using GraphicList = std::vector<std::shared_ptr<SKTGraphic>>;

    // Copies the array and the title.
    SKTRenderingView(const tw::Rect& frame, GraphicList graphics, QString printJobTitle);

    tw::Rect frame() const { return frame_; }
    bool isFlipped() const { return true; }
    bool isOpaque() const { return false; }
    QString printJobTitle() const override { return _printJobTitle; }

    // Base, the printed visible objects back to front, border; no handles, grid or marquee.
    void drawRect(tw::DrawingContext& context, const tw::Rect& dirty);
    // The objects of a label as output shows them: printed and visible ones, back to front.
    static void drawPrintedGraphics(tw::DrawingContext& context, const GraphicList& graphics);
    void drawPage(QPainter& painter) override;

    // The render frame: the canvas view's bounds, the zero rectangle without a canvas.
    static tw::Rect renderFrame();

    // One page of the canvas size, no margins, vector throughout; empty without a canvas.
    static QByteArray pdfDataWithGraphics_data(const GraphicList& graphics);
    // The label as a recorded vector drawing of the canvas size; none on failure (logged)
    // or without a canvas. `print_box` is NO at every call and YES is treated alike.
    static std::optional<tw::Picture> image_From_Card_Graphics(const GraphicList& graphics, bool print_box);
    // The second form: none for an absent array; the job title "Print".
    static std::optional<tw::Picture> image_From_Card_Graphics(const GraphicList* graphics);
    // The objects alone at one pixel per point of their drawing bounds' union, each clipped
    // to its own bounds and drawn whatever its print flag; no data and error 3 when the
    // union is empty.
    static QByteArray tiffDataWithGraphics(const GraphicList& graphics, std::optional<SKTError>* error);
    // The label inside `rect` (label points) as EPS, through the platform's EPS writer; empty
    // without a canvas or for an empty rectangle.
    static QByteArray dataWithEPSInsideRect(const GraphicList& graphics, const tw::Rect& rect);

  private:
    static std::optional<tw::Picture> recordedLabel(const GraphicList& graphics, const QString& title);

    tw::Rect frame_;
    GraphicList _graphics;
    QString _printJobTitle;
};

// The document's renderer.
class SKTRenderingServices : public RenderingViewServices {
  public:
    std::unique_ptr<RenderingView> initWithFrame(const tw::Rect& frame, std::vector<std::shared_ptr<SKTGraphic>> graphics,
                                                 const QString& jobTitle) override;
    QByteArray pdfDataWithGraphics_data(const std::vector<std::shared_ptr<SKTGraphic>>& graphics) override;
    QByteArray tiffDataWithGraphics(const std::vector<std::shared_ptr<SKTGraphic>>& graphics,
                                    std::optional<SKTError>* error) override;
};
