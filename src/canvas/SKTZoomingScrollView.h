#pragma once
// The scroll view around the canvas: zooms the label by one of the eight steps, keeps the
// current step in a hidden pop-up (the holder of the "factor" binding, never shown), and
// shows or hides the two rulers.
#include "platform/Observable.h"

#include <QAbstractScrollArea>

class CanvasRuler;
class QComboBox;
class SKTGraphicView;
class SWCenteringClipView;

inline const QString SKTZoomingScrollViewFactor = QStringLiteral("factor");

class SKTZoomingScrollView : public QAbstractScrollArea, private tw::KeyValueObserver {
    Q_OBJECT

  public:
    explicit SKTZoomingScrollView(QWidget* parent = nullptr);
    ~SKTZoomingScrollView() override;

    void setDocumentView(SKTGraphicView* view);
    SKTGraphicView* documentView() const;
    SWCenteringClipView* clipView() const { return clipView_; }

    // Creates the pop-up once: items "25%" ... "400%" carrying their factors, hidden.
    void validateFactorPopUpButton();
    QComboBox* factorPopUpButton() const { return _factorPopUpButton; }

    // Shows the label at `factor` times its size.
    void setFactor(double factor);
    double factor() const { return _factor; }

    // "factor": two ways with `keyPath` of `container` (a number); the pop-up selects the
    // step of the bound value and choosing an item writes its factor back. False for any
    // other name.
    bool bind(const QString& name, tw::Observable* container, const QString& keyPath);
    void unbind(const QString& name);

    void setRulersVisible(bool visible);
    bool rulersVisible() const { return rulersVisible_; }
    CanvasRuler* horizontalRulerView() const { return horizontalRuler_; }
    CanvasRuler* verticalRulerView() const { return verticalRuler_; }

    // Lays out the rulers and brings scroll bars and rulers in line with the clip view.
    void tile();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // The clip view paints and lays out itself; the scroll area would take those events.
    bool viewportEvent(QEvent* event) override;

  private:
    void observeValueForKey(const QString& key, tw::Observable& object, const tw::KeyValueChange& change,
                            const void* context) override;
    void applyBoundFactor();
    void placeRulers();
    void syncScrollBars();
    void syncRulers();

    QComboBox* _factorPopUpButton = nullptr;
    double _factor = 1.0;
    SWCenteringClipView* clipView_ = nullptr;
    CanvasRuler* horizontalRuler_ = nullptr;
    CanvasRuler* verticalRuler_ = nullptr;
    bool rulersVisible_ = false;
    bool syncing_ = false;
    tw::Observable* factorContainer_ = nullptr;
    QString factorKeyPath_;
};
