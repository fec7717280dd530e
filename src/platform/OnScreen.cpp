#include "platform/OnScreen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tw {

void moveOntoScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!window.isWindow() || !window.isVisible() || !screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // The right and bottom edges first, then the left and top, so a window larger than the area
    // keeps its title bar and top left corner in sight.
    const int x = std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height()));
    if (QPoint(x, y) != frame.topLeft())
        window.move(x, y);
}

OnScreenKeeper::OnScreenKeeper(QWidget& window) : window_(&window) {
    window.installEventFilter(this);
}

OnScreenKeeper::~OnScreenKeeper() {
    if (window_)
        window_->removeEventFilter(this);
}

bool OnScreenKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (window_ && watched == window_ && event->type() == QEvent::Resize)
        moveOntoScreen(*window_);
    return QObject::eventFilter(watched, event);
}

} // namespace tw
