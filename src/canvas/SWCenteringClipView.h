#pragma once
// The viewport of the zooming scroll view: keeps the label centred along every axis where
// it is smaller than the visible area, limits scrolling to the label's edges elsewhere,
// and paints around it a grey gradient and a white label-shaped card with a soft shadow.
#include "platform/Geometry.h"

#include <QImage>
#include <QLinearGradient>
#include <QWidget>
#include <cstdint>
#include <optional>

class SKTGraphicView;

class SWCenteringClipView : public QWidget {
    Q_OBJECT

  public:
    explicit SWCenteringClipView(QWidget* parent = nullptr);

    void setDocumentView(SKTGraphicView* view);
    SKTGraphicView* documentView() const { return documentView_; }

    // Pixels per label point.
    void setFactor(double factor);
    double factor() const { return factor_; }
    // The visible area in label points: the viewport's size divided by the zoom.
    tw::Size visibleExtent() const;
    // The label point at the viewport's top-left corner (negative where the label is centred).
    tw::Point origin() const { return origin_; }

    // Scrolls to `proposed` as far as the label allows (constrainScrollPoint); answers
    // whether the origin changed.
    bool scrollToPoint(tw::Point proposed);
    // Re-centres after a change of geometry; stops once the origin no longer changes.
    void centerDocument();

    // The picture of the card with its shadow last laid down: never much larger than the
    // viewport, whatever the label's size and zoom.
    const QImage& shadowedCard() const { return shadowedCard_; }

  signals:
    // The origin or the document's placement changed: scroll bars and rulers follow.
    void geometryChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeDocumentView();

    SKTGraphicView* documentView_ = nullptr;
    double factor_ = 1.0;
    tw::Point origin_;
    std::optional<QLinearGradient> backgroundGradient_; // made on first drawing
    // The stretch of the card's picture (the canvas and kShadowMargin round it, in pixels from the
    // canvas's top-left) that covers `viewport` (in the same pixels) for a canvas of `card`.
    static QRect cardAreaNear(const QRect& viewport, const QSize& card);

    // The card with its shadow, in pixels around the canvas by kShadowMargin, for the stretch,
    // size, outline and zoom it was made at.
    static constexpr int kShadowMargin = 32;
    QImage shadowedCard_;
    QRect shadowedCardArea_;
    QSize shadowedCardSize_;
    int32_t shadowedCardShape_ = -1;
    double shadowedCardFactor_ = 0;
};
