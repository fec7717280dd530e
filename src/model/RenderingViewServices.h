#pragma once
// What the document asks of the off-screen label renderer: a view that draws the label's
// graphics when printed, and the label drawn into PDF and TIFF data. The canvas subsystem
// implements it; until it exists, and in tests, a stand-in does.
#include "model/SKTError.h"
#include "platform/Geometry.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class SKTGraphic;

class QPainter;

// An off-screen view holding its own copy of the graphics array and of the job title.
class RenderingView {
  public:
    virtual ~RenderingView() = default;
    // Draws the page (the label in points, origin at its top-left) into `painter`, whose
    // units are points.
    virtual void drawPage(QPainter& painter) = 0;
    virtual QString printJobTitle() const = 0;
};

class RenderingViewServices {
  public:
    virtual ~RenderingViewServices() = default;

    // A view of `frame` drawing `graphics`, with the label background and border, when
    // displayed or printed; `jobTitle` names the print job.
    virtual std::unique_ptr<RenderingView> initWithFrame(const tw::Rect& frame,
                                                         std::vector<std::shared_ptr<SKTGraphic>> graphics,
                                                         const QString& jobTitle) = 0;
    // PDF data of the graphics drawn as on the label.
    virtual QByteArray pdfDataWithGraphics_data(const std::vector<std::shared_ptr<SKTGraphic>>& graphics) = 0;
    // TIFF data of the graphics, exactly as large as the union of their drawing bounds;
    // empty data and, when `error` is given, SKTErrorNothingToRender when that union is empty.
    virtual QByteArray tiffDataWithGraphics(const std::vector<std::shared_ptr<SKTGraphic>>& graphics,
                                            std::optional<SKTError>* error) = 0;
};
