#pragma once
// A window whose content grows (a tool going on to its next screen) keeps its top left corner, so
// it can run past the right or bottom edge of a small screen. These keep it whole on its screen.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tw {

// Moves a shown window back onto the available area of its screen, as far as its size allows.
void moveOntoScreen(QWidget& window);

// While it lives, moves `window` back onto its screen whenever the window is resized; a window the
// user moves partly off the screen stays where it was put until it grows again.
class OnScreenKeeper : public QObject {
  public:
    explicit OnScreenKeeper(QWidget& window);
    ~OnScreenKeeper() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> window_;
};

} // namespace tw
