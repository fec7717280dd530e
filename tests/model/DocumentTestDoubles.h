/*
 * The fakes give fixed answers and keep what they were called with in public fields, so a test can
 * check a call without drawing a page or opening a window. The renderer's two data methods
 * remember the last graphics list, while initWithFrame stores its arguments in the view it
 * returns. SwitchableGraphic is a working SKTGraphic whose flags change what it answers about undo
 * keys and names.
 */
#pragma once
// Stand-ins for what the document asks of the renderer and the main window, and a
// graphic whose undo keys and key names a test controls.
#include "model/SKTDocument.h"
#include "model/SKTGraphic.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

class FakeRenderingView : public RenderingView {
  public:
    tw::Rect frame;
    SKTDocument::GraphicList graphics;
    QString jobTitle;
    void drawPage(QPainter&) override {}
    QString printJobTitle() const override { return jobTitle; }
};

class FakeRenderer : public RenderingViewServices {
  public:
    SKTDocument::GraphicList lastGraphics;
    std::optional<SKTError> tiffError; // reported, with no data, when set

    // Leaves lastGraphics alone: the list moves into the view, where a test reads it.
    std::unique_ptr<RenderingView> initWithFrame(const tw::Rect& frame, SKTDocument::GraphicList graphics,
                                                 const QString& jobTitle) override {
        auto view = std::make_unique<FakeRenderingView>();
        view->frame = frame;
        view->graphics = std::move(graphics);
        view->jobTitle = jobTitle;
        return view;
    }
    QByteArray pdfDataWithGraphics_data(const SKTDocument::GraphicList& graphics) override {
        lastGraphics = graphics;
        return QByteArrayLiteral("%PDF-fake");
    }
    QByteArray tiffDataWithGraphics(const SKTDocument::GraphicList& graphics,
                                    std::optional<SKTError>* error) override {
        // Recorded before the error branch, so the list can be checked after a failed call too.
        lastGraphics = graphics;
        if (tiffError) {
            // A caller may pass null when it does not want the error. On success the caller's
            // error is left as it was.
            if (error)
                *error = tiffError;
            return {};
        }
        // QByteArrayLiteral takes its length from the literal, so the zero byte stays inside and
        // the data is 8 bytes long, not 3.
        return QByteArrayLiteral("II*\0fake");
    }
};

class FakeWindowController : public DocumentWindowController {
  public:
    explicit FakeWindowController(SKTDocument& d) : document(&d) {}
    // Not owned; the document must outlive any use of this pointer.
    SKTDocument* document;
};

class FakeWindowControllerFactory : public WindowControllerFactory {
  public:
    int made = 0;
    std::unique_ptr<DocumentWindowController> makeWindowController(SKTDocument& document) override {
        ++made;
        return std::make_unique<FakeWindowController>(document);
    }
};

// A graphic that can drop "fillColor" from its undo keys (announcing it, as the text
// object does for its bounds) and that observes one extra key, "label", whose
// presentable name it may fail to give.
class SwitchableGraphic : public SKTGraphic {
  public:
    QString label;
    bool fillColorIsUndoable = true;
    bool namesLabel = true;

    void setLabel(const QString& text) {
        changeValueForKey(QStringLiteral("label"), [&] { label = text; });
    }
    // The flag has to change between the two calls, because keysForValuesToObserveForUndo works
    // out its set from it: asked before, it still includes the fill colour, and asked after
    // switching off, it does not.
    void setFillColorUndoable(bool on) {
        willChangeValueForKey(SKTGraphicKeysForValuesToObserveForUndoKey);
        fillColorIsUndoable = on;
        didChangeValueForKey(SKTGraphicKeysForValuesToObserveForUndoKey);
    }
    QVariant valueForKey(const QString& key) const override {
        if (key == QLatin1String("label"))
            return label;
        return SKTGraphic::valueForKey(key);
    }
    bool setValueForKey(const QString& key, const QVariant& value) override {
        if (key == QLatin1String("label")) {
            // Goes through setLabel, so a change by key is announced like a direct one.
            setLabel(value.toString());
            return true;
        }
        return SKTGraphic::setValueForKey(key, value);
    }
    QSet<QString> keysForValuesToObserveForUndo() const override {
        QSet<QString> keys = SKTGraphic::keysForValuesToObserveForUndo();
        keys.insert(QStringLiteral("label"));
        if (!fillColorIsUndoable)
            keys.remove(SKTGraphicFillColorKey);
        return keys;
    }
    std::optional<QString> presentablePropertyNameForKey(const QString& key) const override {
        // With namesLabel off the answer is an empty optional, although "label" is still among the
        // observed keys.
        if (key == QLatin1String("label"))
            return namesLabel ? std::optional<QString>(QStringLiteral("Label")) : std::nullopt;
        return SKTGraphic::presentablePropertyNameForKey(key);
    }
};
