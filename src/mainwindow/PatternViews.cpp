#include "mainwindow/PatternViews.h"

#include "mainwindow/SKTWindowController.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// The main window's picture as one tile; none while there is no main window.
QImage tileOf(tw::Picture SKTWindowController::*picture) {
    const SKTWindowController* controller = SKTWindowController::defaultInstance();
    if (!controller)
        return QImage();
    const tw::Picture& p = controller->*picture;
    if (!p.isValid())
        return QImage();
    return p.isVector() ? p.render(p.pixelsWide(), p.pixelsHigh()) : p.image();
}

void fillWithPattern(QWidget& view, const QRect& area, const QImage& tile, QPoint phase) {
    if (tile.isNull())
        return;
    QPainter painter(&view);
    painter.save();
    // The phase is fixed to a corner, never to the area being redrawn: a partial repaint must
    // continue the tiles it cuts through.
    painter.setBrushOrigin(phase);
    painter.fillRect(area, QBrush(tile));
    painter.restore();
}

} // namespace

Repeat_Image::Repeat_Image(QWidget* parent) : tw::ImageView(parent) {}

void Repeat_Image::paintEvent(QPaintEvent* event) {
    fillWithPattern(*this, event->rect(), tileOf(&SKTWindowController::banner_image), QPoint(0, 0));
    tw::ImageView::paintEvent(event);
}

Promotion_Pattern::Promotion_Pattern(QWidget* parent) : tw::ImageView(parent) {}

void Promotion_Pattern::paintEvent(QPaintEvent* event) {
    fillWithPattern(*this, event->rect(), tileOf(&SKTWindowController::promotion_pattern_image),
                    -mapTo(window(), QPoint(0, 0)));
    tw::ImageView::paintEvent(event);
}
