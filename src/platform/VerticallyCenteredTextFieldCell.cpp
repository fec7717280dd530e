/*
 * Paints a word-wrapped label by measuring the wrapped text and drawing it from a top edge that
 * centres it.
 */
#include "platform/VerticallyCenteredTextFieldCell.h"

#include <QPainter>

VerticallyCenteredTextFieldCell::VerticallyCenteredTextFieldCell(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
}

QRectF VerticallyCenteredTextFieldCell::titleRectForBounds(const QRectF& bounds, qreal textHeight) {
    // In bounds 40 high, text 16 high gives an offset of 12 and a rectangle 28 high, so the bottom
    // edge stays put. Taller text gives a negative offset.
    const qreal offset = (bounds.height() - textHeight) / 2.0;
    return QRectF(bounds.x(), bounds.y() + offset, bounds.width(), bounds.height() - offset);
}

void VerticallyCenteredTextFieldCell::paintEvent(QPaintEvent*) {
    const QRect bounds = contentsRect();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRect measured = fontMetrics().boundingRect(bounds, flags, text());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(titleRectForBounds(bounds, measured.height()), flags, text());
}
