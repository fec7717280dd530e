#include "ImageToolScenarios.h"

#include "imagetools/ImageBrowser.h"
#include "imagetools/ImageToolWindows.h"
#include "imagetools/Image_Library.h"
#include "imagetools/MSSCanvas.h"
#include "imagetools/MSSCanvasController.h"
#include "imagetools/MSSScaledImage.h"
#include "platform/ModalRunner.h"

#include <QDialog>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <tuple>

void runPictureLibraryScenario(const QString& mode) {
    // The choice is made as the window opens, before the runner takes its picture.
    Image_Library& library = Image_Library::defaultInstance();
    auto chooseSecond = [&library] {
        if (library.imageBrowser->count() > 1)
            library.imageBrowser->selectIndex(1);
    };
    QObject::connect(library.imageBrowser->model(), &QAbstractItemModel::modelReset, library.window, chooseSecond,
                     Qt::QueuedConnection);
    imageToolWindows().Open_Image_Library_Window(mode);
}

namespace {
// A photo-like picture: sky, sun, hills and a lake.
QImage landscape(int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h * 0.6);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(250, 210, 160));
    p.fillRect(picture.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    p.drawEllipse(QPointF(w * 0.72, h * 0.3), h * 0.09, h * 0.09);
    for (const auto& [colour, base, lift] : {std::tuple{QColor(90, 120, 90), 0.62, 0.22}, std::tuple{QColor(60, 95, 70), 0.7, 0.16}}) {
        QPainterPath hill;
        hill.moveTo(0, h * base);
        hill.cubicTo(w * 0.3, h * (base - lift), w * 0.55, h * (base + 0.05), w, h * (base - lift / 2));
        hill.lineTo(w, h);
        hill.lineTo(0, h);
        hill.closeSubpath();
        p.setBrush(colour);
        p.drawPath(hill);
    }
    QLinearGradient lake(0, h * 0.78, 0, h);
    lake.setColorAt(0, QColor(120, 170, 210));
    lake.setColorAt(1, QColor(50, 90, 140));
    p.setBrush(lake);
    p.drawRect(QRectF(0, h * 0.8, w, h * 0.2));
    return picture;
}
} // namespace

void runCropCanvasScenario() {
    QDialog window;
    window.setObjectName(QStringLiteral("CropCanvasScenario"));
    window.resize(640, 440);
    auto* view = new MSSScaledImage(&window);
    view->setGeometry(0, 0, 640, 440);
    view->setImage(tw::Picture::fromImage(landscape(600, 400)));
    auto* canvas = new MSSCanvas;
    canvas->setAllowIntersections(true);
    auto controller = MSSCanvasController::canvasControllerForCanvas(canvas, view);
    // One selector, chosen and drawn with its handles, and a rubber band on its way.
    controller->addSelectorWithFrame(tw::Rect(250, 120, 220, 150));
    controller->currentSelector()->restoreOrigin();
    controller->setPickerWithFrame(tw::Rect(60, 40, 140, 90));
    canvas->show();
    tw::runModal(window);
}
