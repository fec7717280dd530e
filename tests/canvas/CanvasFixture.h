#pragma once
// A canvas as the main window sets it up: a document, the selection holder, the grid and the
// view in its zooming scroll view, bound together, with a recording window as Main_App_wnd.
#include "RecordingCanvasWindow.h"
#include "canvas/GraphicsSelectionController.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "model/SKTDocument.h"
#include "model/Shape_Control.h"
#include "support/ManualClock.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <memory>

// Records every area marked for redisplay, in widget pixels.
class SpyGraphicView : public SKTGraphicView {
  public:
    using SKTGraphicView::SKTGraphicView;
    std::vector<QRect> marked;
    bool wholeViewMarked() const {
        return std::any_of(marked.begin(), marked.end(), [this](const QRect& r) { return r.contains(rect()); });
    }

  protected:
    void markForRedisplay(const QRect& widgetRect) override {
        marked.push_back(widgetRect);
        SKTGraphicView::markForRedisplay(widgetRect);
    }
};

struct CanvasFixture {
    ScopedManualClock clock;
    ScopedCanvasWindow window;
    SKTDocument document;
    GraphicsSelectionController selection;
    SKTGrid grid;
    std::unique_ptr<SKTZoomingScrollView> scrollView;
    SpyGraphicView* view = nullptr;

    explicit CanvasFixture(tw::Size label = {200, 100}, QSize viewport = {500, 300}) {
        Card_Shape = 0;
        scrollView = std::make_unique<SKTZoomingScrollView>();
        view = new SpyGraphicView(window.window);
        window->view = view;
        view->setFrameSize(label);
        scrollView->setDocumentView(view);
        scrollView->resize(viewport);
        scrollView->show(); // a hidden scroll area lays out its viewport only when shown
        selection.setDocument(&document);
        view->bind(SKTGraphicViewGraphicsBindingName, &document, SKTDocumentGraphicsKey);
        view->bind(SKTGraphicViewSelectionIndexesBindingName, &selection, SKTSelectionIndexesKey);
        view->bind(SKTGraphicViewGridBindingName, &grid, QString());
    }
    ~CanvasFixture() {
        view->unbind(SKTGraphicViewGraphicsBindingName);
        view->unbind(SKTGraphicViewSelectionIndexesBindingName);
        view->setGrid(nullptr);
        window->view = nullptr;
        Card_Shape = 0;
    }

    // A filled rectangle with a black outline, added behind the others.
    std::shared_ptr<Shape_Control> addShape(const tw::Rect& bounds, QColor color, const char* code = "R") {
        auto shape = std::make_shared<Shape_Control>();
        shape->setBounds(bounds);
        shape->Set_Shape_Type(QString::fromLatin1(code));
        shape->setFillColor(tw::Color::fromQColor(color));
        document.addInGraphics(shape);
        return shape;
    }

    // The canvas alone, drawn at the current zoom, on a transparent image.
    QImage renderCanvas() {
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // The colour at a label point of the canvas image.
    QColor at(const QImage& image, double x, double y) const {
        return image.pixelColor(int(x * view->zoomFactor()), int(y * view->zoomFactor()));
    }
};

// The changes of a document's graphics list its observers hear, with the number of graphics each
// inserted or removed.
class GraphicsChangeCounter : private tw::KeyValueObserver {
  public:
    struct Heard {
        tw::KeyValueChangeKind kind;
        size_t count;
    };
    std::vector<Heard> heard;

    explicit GraphicsChangeCounter(SKTDocument& document) : document_(document) {
        document_.addObserver(this, SKTDocumentGraphicsKey);
    }
    ~GraphicsChangeCounter() override { document_.removeObserver(this, SKTDocumentGraphicsKey); }

  private:
    void observeValueForKey(const QString&, tw::Observable&, const tw::KeyValueChange& change, const void*) override {
        heard.push_back({change.kind, change.indexes.size()});
    }
    SKTDocument& document_;
};
