#pragma once
// The program's one font panel: a non-modal window listing the installed families, their
// typefaces and a size, shared by every font button of every window. Escape closes it.
//
// Use (one font button):
//   auto* panel = tw::FontPanel::shared();          // created on first use
//   panel->setTarget(this, [this] { takeFont(); });  // the last button pressed decides
//   panel->setPanelFont(currentFont);                // the font the button stands for
//   panel->orderFront();
// and in the action:
//   currentFont = tw::FontPanel::shared()->convertFont(currentFont);
//
// The action runs on each change the user makes in the panel, as long as its target lives;
// the next `setTarget` replaces both. While the design is held (a modal window or a job works
// from it) the panel is held with it and a change is refused, unless the panel was opened from
// the modal window that runs (see holdWithTheDesign). Nothing in the panel is modal, so no test
// waits on it: a test picks a family, a typeface or a size in the panel's own controls, as a user
// would.
#include "platform/Font.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QListWidget;
class QDoubleSpinBox;

namespace tw {

class FontPanel : public QWidget {
    Q_OBJECT

  public:
    // The shared panel (GUI thread only); made, hidden, on the first call.
    static FontPanel* shared();

    // Makes `action` the panel's action for as long as `target` lives; replaces the last ones.
    void setTarget(QObject* target, std::function<void()> action);
    QObject* target() const { return target_; }

    // Shows `font` as the selection (one font) and forgets the user's last change;
    // announces nothing.
    void setPanelFont(const Font& font);
    // The font the panel shows now.
    Font panelFont() const { return font_; }

    // `font` with the user's last change applied: a typeface chosen gives that face at
    // `font`'s size, a size chosen gives `font`'s face at that size; no change gives `font`.
    Font convertFont(const Font& font) const;

    // Shows the panel in front of the other windows, without taking them modal. While a modal
    // window runs, the panel belongs to it (so that it takes input) and closes when it ends.
    void orderFront();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    enum class Change { None, Face, Size };

    explicit FontPanel(QWidget* parent = nullptr);
    void fillFamilies();
    void showFamilyFaces(const QString& family, const QString& selectName);
    void userChoseFamily();
    void userChoseFace();
    void userChoseSize(double size);
    // Whether the design's hold refuses the user's change now; the panel is put back when it does.
    bool refusedWhileHeld();
    void announce();

    QListWidget* families_ = nullptr;
    QListWidget* faces_ = nullptr;
    QDoubleSpinBox* size_ = nullptr;
    QPointer<QObject> target_;
    std::function<void()> action_;
    Font font_;
    Change lastChange_ = Change::None;
    bool filling_ = false;
};

} // namespace tw
