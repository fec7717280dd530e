#include "platform/DesignHold.h"

#include "platform/AssistiveSetGate.h"
#include "platform/Log.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QThread>
#include <QWidget>
#include <atomic>

namespace tw {

namespace {

std::atomic<int>& holds() {
    static std::atomic<int> count{0};
    return count;
}

QPointer<QWidget>& heldArea() {
    static QPointer<QWidget> area;
    return area;
}

// The windows of their own held with the design.
QList<QPointer<QWidget>>& keptWindows() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

QPointer<QWidget>& focusBeforeHold() {
    static QPointer<QWidget> focus;
    return focus;
}

bool onGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// A modal window opened without runModal (a message box) covers the window too: Qt tells the
// covered window, and the area follows.
class BlockWatcher final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
            designHoldChanged();
        return QObject::eventFilter(watched, event);
    }
};

QPointer<BlockWatcher>& blockWatcher() {
    static QPointer<BlockWatcher> watcher;
    return watcher;
}

bool holdsControl(const QWidget& control) {
    const QWidget* area = heldArea();
    return area && (area == &control || area->isAncestorOf(&control));
}

// The window held with the design that `control` is in; null for any other.
const QWidget* keptWindowOf(const QWidget& control) {
    const QWidget* window = control.window();
    for (const QPointer<QWidget>& kept : keptWindows())
        if (kept == window)
            return window;
    return nullptr;
}

// A window opened on `held` (a chooser of a colour well in the area, a window opened while the Fonts
// panel was active) is the user's to work in and to close: only `held`'s own controls are held.
void spareWindowsOpenedOn(QWidget& held) {
    for (QWidget* child : held.findChildren<QWidget*>())
        if (child->isWindow() && !child->isEnabled())
            child->setEnabled(true);
}

// Whether the design `window` writes into is held now. A window lent to a running modal window
// writes into that window's settings, which are held while a window opened over it runs (a message
// box too) or a job reads them.
bool heldFor(const QWidget& window) {
    if (!designHeld())
        return false;
    const auto* owner = qobject_cast<const QDialog*>(window.parentWidget());
    if (!owner || !isRunningModal(*owner))
        return true;
    const QWidget* modal = QApplication::activeModalWidget();
    return holds().load() > 0 || innermostRunningModal() != owner || (modal && modal != owner);
}

// A value, a text or a step an assistive tool sets on a control of the held area, or of a window
// held with the design, is refused as a press is: what the control shows stays what the design and
// the output have.
bool refusedSet(QWidget& control) {
    const QWidget* kept = keptWindowOf(control);
    const bool refused = kept ? refuseWhileHeldFor(*kept) : holdsControl(control) && refuseWhileDesignHeld();
    if (!refused)
        return false;
    logLine(QStringLiteral("A value set on %1 was refused: an open window or a job holds the design")
                .arg(control.objectName()));
    return true;
}

// A job ends on its own thread: the area is brought up to date on the GUI thread.
void changedFromAnyThread() {
    if (onGuiThread()) {
        designHoldChanged();
        return;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { designHoldChanged(); }, Qt::QueuedConnection);
}

} // namespace

DesignHold::DesignHold() {
    ++holds();
    changedFromAnyThread();
}

DesignHold::~DesignHold() {
    --holds();
    changedFromAnyThread();
}

bool designHeld() {
    if (holds().load() > 0 || modalRunOn())
        return true;
    QWidget* modal = QApplication::activeModalWidget();
    return modal && (!heldArea() || modal != heldArea()->window());
}

bool refuseWhileDesignHeld() {
    if (!designHeld())
        return false;
    // The window the action waits for comes to the front, where the user can finish with it.
    if (!raiseInnermostRunningModal()) {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->raise();
            modal->activateWindow();
        }
    }
    return true;
}

void setHeldArea(QWidget* area) {
    if (heldArea() == area)
        return;
    if (heldArea()) {
        heldArea()->setEnabled(true);
        if (QWidget* window = heldArea()->window())
            window->removeEventFilter(blockWatcher());
    }
    heldArea() = area;
    gateAssistiveSets(area, refusedSet);
    if (!area)
        return;
    if (!blockWatcher())
        blockWatcher() = new BlockWatcher(qApp);
    area->window()->installEventFilter(blockWatcher());
    designHoldChanged();
}

bool enabledApartFromHold(const QWidget& widget) {
    const QWidget* area = heldArea();
    if (!area || (area != &widget && !area->isAncestorOf(&widget)))
        return widget.isEnabled();
    // Below the area (isEnabledTo stops short of it), and above it.
    const bool below = &widget == area || widget.isEnabledTo(area);
    const bool above = !area->parentWidget() || area->parentWidget()->isEnabled();
    return below && above;
}

void designHoldChanged() {
    keptWindows().removeAll(nullptr);
    for (const QPointer<QWidget>& kept : keptWindows()) {
        const bool held = heldFor(*kept);
        kept->setEnabled(!held);
        if (held)
            spareWindowsOpenedOn(*kept);
    }
    QWidget* area = heldArea();
    if (!area)
        return;
    const bool held = designHeld();
    if (held && area->isEnabled()) {
        // Disabling takes the keyboard focus out of the area; it comes back with the area.
        QWidget* focus = area->window()->focusWidget();
        focusBeforeHold() = focus && area->isAncestorOf(focus) ? focus : nullptr;
        area->setEnabled(false);
    } else if (!held && !area->isEnabled()) {
        area->setEnabled(true);
        if (QWidget* focus = focusBeforeHold(); focus && focus->isEnabled() && !focus->hasFocus())
            focus->setFocus(Qt::OtherFocusReason);
        focusBeforeHold() = nullptr;
    }
    if (held)
        spareWindowsOpenedOn(*area);
}

void holdWithTheDesign(QWidget& window) {
    if (!keptWindows().contains(&window))
        keptWindows().append(&window);
    gateAssistiveSets(&window, refusedSet);
    designHoldChanged();
}

bool refuseWhileHeldFor(const QWidget& window) {
    return heldFor(window) && refuseWhileDesignHeld();
}

QWidget* windowToOpenOn() {
    if (QDialog* running = innermostRunningModal())
        return running;
    QWidget* active = QApplication::activeWindow();
    for (const QPointer<QWidget>& kept : keptWindows())
        if (kept && active && (kept == active || kept->isAncestorOf(active)))
            active = nullptr;
    if (active)
        return active;
    return heldArea() ? heldArea()->window() : nullptr;
}

} // namespace tw
