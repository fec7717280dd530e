/*
 * Paints a colour on a button and lets a click replace it. A click opens the chooser, and an
 * accepted colour goes through the same slot that callers can use, which stores it, repaints and
 * then emits the signal.
 */
#include "platform/ColorWell.h"

#include "platform/ModalRunner.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionButton>

namespace tw {

ColorWell::ColorWell(QWidget* parent) : QPushButton(parent) {
    setMinimumSize(44, 24);
    connect(this, &QPushButton::clicked, this, &ColorWell::openChooser);
}

void ColorWell::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ColorWell::chooseColor(const QColor& color) {
    setColor(color);
    emit colorChanged(color_);
}

void ColorWell::openChooser() {
    QColorDialog chooser(color_, this);
    chooser.setObjectName(QStringLiteral("ColorChooser"));
    chooser.setOption(QColorDialog::ShowAlphaChannel);
    // Cancelling leaves the colour unchanged and emits nothing.
    if (runModal(chooser) == QDialog::Accepted && chooser.selectedColor().isValid())
        chooseColor(chooser.selectedColor());
}

void ColorWell::paintEvent(QPaintEvent* event) {
    // The button is drawn first, since the swatch is painted over it.
    QPushButton::paintEvent(event);
    QPainter painter(this);
    const QRect swatch = rect().adjusted(6, 5, -6, -5);
    painter.fillRect(swatch, color_);
    painter.setPen(QColor(60, 60, 60));
    // An outline of one pixel reaches one pixel past the rectangle's width and height, so the
    // rectangle is shrunk to keep it on the swatch.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

} // namespace tw
