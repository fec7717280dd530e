#include "canvas/SWCenteringClipView.h"

#include "canvas/Centring.h"
#include "canvas/SKTGraphicView.h"
#include "model/CardOutline.h"
#include "model/Globals.h"
#include "platform/DrawingContext.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

SWCenteringClipView::SWCenteringClipView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("clipView"));
    setAutoFillBackground(false);
}

void SWCenteringClipView::setDocumentView(SKTGraphicView* view) {
    if (documentView_)
        documentView_->removeEventFilter(this);
    documentView_ = view;
    if (documentView_) {
        documentView_->setParent(this);
        documentView_->installEventFilter(this);
        documentView_->setZoomFactor(factor_);
        documentView_->show();
    }
    centerDocument();
}

void SWCenteringClipView::setFactor(double factor) {
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    // The origin stays where it is, as far as the new visible extent allows.
    factor_ = factor;
    if (documentView_)
        documentView_->setZoomFactor(factor_);
    centerDocument();
    update();
}

tw::Size SWCenteringClipView::visibleExtent() const { return {width() / factor_, height() / factor_}; }

bool SWCenteringClipView::scrollToPoint(tw::Point proposed) {
    const tw::Size document = documentView_ ? documentView_->bounds().size : tw::Size{};
    const tw::Point constrained = constrainScrollPoint(document, visibleExtent(), proposed);
    if (constrained == origin_)
        return false;
    origin_ = constrained;
    placeDocumentView();
    return true;
}

void SWCenteringClipView::centerDocument() {
    // Constraining is idempotent on whole points: the second round finds nothing to change.
    for (int round = 0; round < 3 && scrollToPoint(origin_); ++round) {
    }
    placeDocumentView();
}

void SWCenteringClipView::placeDocumentView() {
    if (documentView_) {
        const QPoint at(int(std::lround(-origin_.x * factor_)), int(std::lround(-origin_.y * factor_)));
        if (documentView_->pos() != at) {
            documentView_->move(at);
            update();
        }
    }
    emit geometryChanged();
}

void SWCenteringClipView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    centerDocument();
}

bool SWCenteringClipView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == documentView_ && event->type() == QEvent::Resize) {
        centerDocument();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void SWCenteringClipView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!backgroundGradient_) {
        // Light grey at the top to a darker grey at the bottom.
        backgroundGradient_.emplace(0, 0, 0, 1);
        backgroundGradient_->setCoordinateMode(QGradient::ObjectMode);
        backgroundGradient_->setColorAt(0, QColor::fromRgbF(0.88f, 0.88f, 0.88f));
        backgroundGradient_->setColorAt(1, QColor::fromRgbF(0.78f, 0.78f, 0.78f));
    }
    painter.fillRect(rect(), *backgroundGradient_);
    if (!documentView_)
        return;

    // The white card under the canvas, in the label's outline, casting the shadow: 3 to the
    // right and 3 down on the screen, whatever the zoom. Blurring it is the costliest part of a
    // repaint, and the canvas above repaints this view with it: it is made once per label size,
    // outline, zoom and stretch of the card in view, and laid down on whole pixels, where it comes
    // out as drawn in place. Only the stretch near the viewport is made: a label of metres at
    // 400 % would be a picture of gigabytes.
    const QRect under = documentView_->geometry();
    const QRect near = cardAreaNear(rect().translated(-under.topLeft()), under.size());
    if (near.isEmpty())
        return;
    const int32_t shape = Card_Shape.load();
    const qreal ratio = devicePixelRatioF();
    if (shadowedCard_.isNull() || shadowedCardArea_ != near || shadowedCardSize_ != under.size() ||
        shadowedCardShape_ != shape || shadowedCardFactor_ != factor_ || shadowedCard_.devicePixelRatio() != ratio) {
        // Let the old picture go before the new one is made.
        shadowedCard_ = QImage();
        QImage card(near.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        card.setDevicePixelRatio(ratio);
        card.fill(Qt::transparent);
        QPainter cardPainter(&card);
        cardPainter.setRenderHint(QPainter::Antialiasing);
        QTransform toCard;
        toCard.translate(-near.x(), -near.y());
        toCard.scale(factor_, factor_);
        const tw::Path outline = Card_Outline_Path(documentView_->bounds(), shape).transformed(toCard);
        {
            // The context gives the painter its saved state back when it goes, before the end.
            tw::DrawingContext context = tw::DrawingContext::flipped(cardPainter);
            tw::Shadow shadow;
            shadow.color = tw::Color::black();
            shadow.offset = {3.0, -3.0};
            shadow.blurRadius = 15.0;
            context.drawWithShadow(shadow, outline.bounds(),
                                   [&](tw::DrawingContext& c) { c.fill(outline, tw::Color::white()); });
        }
        cardPainter.end();
        shadowedCard_ = std::move(card);
        shadowedCardArea_ = near;
        shadowedCardSize_ = under.size();
        shadowedCardShape_ = shape;
        shadowedCardFactor_ = factor_;
    }
    painter.drawImage(under.topLeft() + near.topLeft(), shadowedCard_);
}

QRect SWCenteringClipView::cardAreaNear(const QRect& viewport, const QSize& card) {
    // The shadow reaches kShadowMargin past the card; the blur of a stretch cut out of a larger
    // card is right only kShadowMargin inside the cut, so the viewport is widened by as much.
    // The widened viewport is taken out to whole steps of a grid, so a scroll within a step lays
    // down the picture kept.
    constexpr int kStep = 256;
    const QRect widened = viewport.adjusted(-kShadowMargin, -kShadowMargin, kShadowMargin, kShadowMargin);
    const auto down = [](int v) { return v >= 0 ? v / kStep * kStep : -((-v + kStep - 1) / kStep) * kStep; };
    const auto up = [&](int v) { return -down(-v); };
    const QRect snapped(QPoint(down(widened.left()), down(widened.top())),
                        QPoint(up(widened.right() + 1) - 1, up(widened.bottom() + 1) - 1));
    const QRect whole(-kShadowMargin, -kShadowMargin, card.width() + 2 * kShadowMargin,
                      card.height() + 2 * kShadowMargin);
    return snapped.intersected(whole);
}
