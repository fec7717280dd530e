#pragma once
// The property-panel routing finds its controls by name under the window, so a row works
// whichever construction step built its control; the controls no step builds yet are added
// here, each only when the window lacks it.
#include <QString>
#include <QWidget>

class QMainWindow;

namespace routing {

// The control named `name` under `window`; null when there is none.
template <typename T> T* control(const QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

// Whether `sender` is the window's control named `name`.
inline bool is(const QObject* sender, const QWidget* window, const char* name) {
    return sender && sender == control<QObject>(window, name);
}

// Shows or hides each named control that exists.
void setShown(const QWidget* window, std::initializer_list<const char*> names, bool shown);
// Enables or disables each named control that exists (a group box with all its controls).
void setEnabled(const QWidget* window, std::initializer_list<const char*> names, bool enabled);

// Adds, in their pages, the routed controls the window does not hold yet.
void addMissingControls(QMainWindow& window);

} // namespace routing
