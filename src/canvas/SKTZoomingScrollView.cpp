/*
 * Joins a centring clip view, two scroll bars, two rulers and a hidden step pop-up into one
 * zoomable view of the label. The clip view owns the real scroll position, in label points; bars
 * and rulers are derived from it in pixels whenever it reports a geometry change. A user's scroll
 * goes the other way, from the bars to the clip view, and the syncing_ flag keeps the two
 * directions from feeding each other. Zoom enters through setFactor, called directly or by the
 * observer of the bound "factor" value.
 */
#include "canvas/SKTZoomingScrollView.h"

#include "canvas/CanvasRuler.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SWCenteringClipView.h"
#include "canvas/ZoomSteps.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <cmath>

namespace {
// Serves as the observer context and is compared by address, so adding, removing and checking must
// all use this one array.
const char kFactorBindingContext[] = "com.rovuzideradi.SKTZoomingScrollView.factor";
}

SKTZoomingScrollView::SKTZoomingScrollView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("_zoomingScrollView"));
    clipView_ = new SWCenteringClipView;
    setViewport(clipView_);
    horizontalRuler_ = new CanvasRuler(Qt::Horizontal, this);
    verticalRuler_ = new CanvasRuler(Qt::Vertical, this);
    horizontalRuler_->hide();
    verticalRuler_->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The clip view emits this even when its origin stayed put, so both handlers must be cheap and
    // safe to repeat.
    connect(clipView_, &SWCenteringClipView::geometryChanged, this, [this] {
        syncScrollBars();
        syncRulers();
    });
    validateFactorPopUpButton();
}

// The container was given a pointer to this object, so the binding must end before the object
// does. The container itself is held by a plain pointer and must outlive the binding.
SKTZoomingScrollView::~SKTZoomingScrollView() { unbind(SKTZoomingScrollViewFactor); }

void SKTZoomingScrollView::setDocumentView(SKTGraphicView* view) {
    clipView_->setDocumentView(view);
    tile();
}

SKTGraphicView* SKTZoomingScrollView::documentView() const { return clipView_->documentView(); }

void SKTZoomingScrollView::validateFactorPopUpButton() {
    if (_factorPopUpButton)
        return;
    _factorPopUpButton = new QComboBox(this);
    _factorPopUpButton->setObjectName(QStringLiteral("_factorPopUpButton"));
    for (int step = 0; step < Zoom_Step_Count; ++step) {
        const QString label = Zoom_Step_Label(step);
        const QString translated = QCoreApplication::translate("SKTZoomingScrollView", label.toUtf8().constData());
        _factorPopUpButton->addItem(translated.isEmpty() ? label : translated,
                                    double(Get_Factor_According_Index(step)));
    }
    _factorPopUpButton->adjustSize();
    // It holds the current step and carries the binding; it is never on screen.
    _factorPopUpButton->hide();
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so selecting a step in
    // applyBoundFactor writes nothing back. When bound, the choice goes to the container alone and
    // the zoom follows from its change notice.
    connect(_factorPopUpButton, &QComboBox::activated, this, [this](int index) {
        const double factor = _factorPopUpButton->itemData(index).toDouble();
        if (factorContainer_)
            factorContainer_->setValueForKey(factorKeyPath_, factor);
        else
            setFactor(factor);
    });
}

void SKTZoomingScrollView::setFactor(double factor) {
    // Written as a negated comparison so that NaN is refused too; the factor is later a divisor.
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    _factor = factor;
    clipView_->setFactor(factor);
    tile();
}

bool SKTZoomingScrollView::bind(const QString& name, tw::Observable* container, const QString& keyPath) {
    if (name != SKTZoomingScrollViewFactor || !container)
        return false;
    // The old binding goes first, while its container and key path are still stored for
    // removeObserver.
    unbind(SKTZoomingScrollViewFactor);
    validateFactorPopUpButton();
    factorContainer_ = container;
    factorKeyPath_ = keyPath;
    factorContainer_->addObserver(this, factorKeyPath_, kFactorBindingContext);
    applyBoundFactor();
    return true;
}

void SKTZoomingScrollView::unbind(const QString& name) {
    if (name != SKTZoomingScrollViewFactor || !factorContainer_)
        return;
    factorContainer_->removeObserver(this, factorKeyPath_, kFactorBindingContext);
    factorContainer_ = nullptr;
    factorKeyPath_.clear();
}

void SKTZoomingScrollView::observeValueForKey(const QString&, tw::Observable&, const tw::KeyValueChange&,
                                              const void* context) {
    if (context == kFactorBindingContext)
        applyBoundFactor();
}

// A bound value that is not a number leaves the zoom alone. Comparing as float lets a factor that
// passed through single precision still match its step; one that matches no step keeps the
// pop-up's selection but is applied all the same.
void SKTZoomingScrollView::applyBoundFactor() {
    const auto factor = tw::numberValue(factorContainer_->valueForKey(factorKeyPath_));
    if (!factor)
        return;
    // The pop-up selects the item whose factor equals the bound value.
    for (int i = 0; i < _factorPopUpButton->count(); ++i)
        if (float(_factorPopUpButton->itemData(i).toDouble()) == float(*factor))
            _factorPopUpButton->setCurrentIndex(i);
    setFactor(*factor);
}

void SKTZoomingScrollView::setRulersVisible(bool visible) {
    rulersVisible_ = visible;
    tile();
}

// The margins come first because placeRulers reads the viewport geometry they produce.
void SKTZoomingScrollView::tile() {
    const int margin = rulersVisible_ ? CanvasRuler::Thickness : 0;
    setViewportMargins(margin, margin, 0, 0);
    horizontalRuler_->setVisible(rulersVisible_);
    verticalRuler_->setVisible(rulersVisible_);
    placeRulers();
    syncScrollBars();
    syncRulers();
}

void SKTZoomingScrollView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    tile();
}

void SKTZoomingScrollView::syncScrollBars() {
    if (syncing_)
        return;
    // Setting a bar's range or value calls scrollContentsBy, which would send the rounded pixel
    // position back as a new origin.
    syncing_ = true;
    const SKTGraphicView* view = documentView();
    const tw::Size document = view ? view->bounds().size : tw::Size{};
    const tw::Size visible = clipView_->visibleExtent();
    const tw::Point origin = clipView_->origin();
    const double f = clipView_->factor();
    // For example, a 300 point wide label with 200 points visible at factor 2 gives a maximum of
    // 200 pixels, and origin 50 gives the value 100.
    auto setBar = [&](QScrollBar* bar, double documentExtent, double visibleExtent, double at, int page) {
        // Scroll bars count pixels; a label that fits has nothing to scroll.
        const int maximum = documentExtent > visibleExtent ? int(std::lround((documentExtent - visibleExtent) * f)) : 0;
        bar->setRange(0, maximum);
        bar->setPageStep(std::max(1, page));
        bar->setSingleStep(10);
        bar->setValue(maximum > 0 ? int(std::lround(at * f)) : 0);
    };
    setBar(horizontalScrollBar(), document.width, visible.width, origin.x, viewport()->width());
    setBar(verticalScrollBar(), document.height, visible.height, origin.y, viewport()->height());
    syncing_ = false;
}

void SKTZoomingScrollView::syncRulers() {
    const SKTGraphicView* view = documentView();
    // The canvas position inside the clip view is the pixel where the label's zero lies, negative
    // once scrolled.
    const QPoint at = view ? view->pos() : QPoint();
    horizontalRuler_->setMapping(at.x(), clipView_->factor());
    verticalRuler_->setMapping(at.y(), clipView_->factor());
}

void SKTZoomingScrollView::placeRulers() {
    if (!rulersVisible_)
        return;
    const QRect area = viewport()->geometry();
    const int margin = CanvasRuler::Thickness;
    horizontalRuler_->setGeometry(area.x(), area.y() - margin, area.width(), margin);
    verticalRuler_->setGeometry(area.x() - margin, area.y(), margin, area.height());
}

bool SKTZoomingScrollView::viewportEvent(QEvent* event) {
    // The viewport may be laid out again without this view resizing (a page shown after the
    // window was resized, a pane below it shown): the rulers follow it.
    if (event->type() == QEvent::Resize)
        placeRulers();
    // Returning false passes the event on to the clip view's own handlers.
    if (event->type() == QEvent::Paint || event->type() == QEvent::Resize)
        return false;
    return QAbstractScrollArea::viewportEvent(event);
}

void SKTZoomingScrollView::scrollContentsBy(int, int) {
    if (syncing_)
        return;
    const double f = clipView_->factor();
    // An axis whose bar has no range keeps the clip view's origin, which is negative where the
    // label is centred; a bar can't express that.
    tw::Point proposed = clipView_->origin();
    if (horizontalScrollBar()->maximum() > 0)
        proposed.x = horizontalScrollBar()->value() / f;
    if (verticalScrollBar()->maximum() > 0)
        proposed.y = verticalScrollBar()->value() / f;
    clipView_->scrollToPoint(proposed);
}
