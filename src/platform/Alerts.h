#pragma once
// Modal alerts behind one replaceable presenter: message boxes in the program,
// scripted answers in tests. An alert asked for on a worker thread is shown on the
// GUI thread while the worker waits; the GUI thread never waits for a worker.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tw {

enum class AlertStyle { Informational, Warning };

// An optional check box under the text ("Apply to All" and the like). A hidden one still has a
// state: the one it opened with is the one it answers.
struct AlertCheckBox {
    QString caption; // empty: the alert has no check box
    bool shown = false;
    bool checked = false;
};

struct AlertRequest {
    QString message;
    QString informativeText;
    QStringList buttons; // in the order they were added; the first is the default
    AlertStyle style = AlertStyle::Informational;
    AlertCheckBox checkBox = {};
    // The button that Escape and closing the box answer: the one that changes nothing and gives
    // nothing away. -1: the last button ("No", "Cancel"), where questions put it.
    int escapeButton = -1;
};

// The button index chosen and the check box's state at that moment.
struct AlertAnswer {
    int button = 0;
    bool checked = false;
};

// Codes of the first, second and third button, as callers compare them.
constexpr int kAlertFirstButton = 1000;
constexpr int kAlertSecondButton = 1001;
constexpr int kAlertThirdButton = 1002;

class AlertPresenter {
  public:
    virtual ~AlertPresenter() = default;
    // Shows the alert modally on the GUI thread; answers the index of the button chosen.
    virtual int present(const AlertRequest& request) = 0;
    // The same, also answering the check box's state. Presenters that show no check box keep
    // this one: the box then answers the state it opened with.
    virtual AlertAnswer presentWithCheckBox(const AlertRequest& request) {
        return AlertAnswer{present(request), request.checkBox.checked};
    }
};

// Installs the presenter; returns the previous one. Nothing is shown while none is installed:
// every alert then answers its first button and the text goes to the log.
std::shared_ptr<AlertPresenter> setAlertPresenter(std::shared_ptr<AlertPresenter> presenter);

// Runs the alert on the calling thread, which must be the GUI thread; answers 1000 + button index.
int runAlert(const AlertRequest& request);
// The same for an alert with a check box; answers the button index (not 1000 + index) and the
// check box's state at the answer.
AlertAnswer runAlertWithCheckBox(const AlertRequest& request);
// Runs the alert on the GUI thread, blocking the calling thread until it is answered.
int runAlertOnGuiThread(const AlertRequest& request);

// Runs `work` on the GUI thread and waits for it; runs it at once on the GUI thread itself
// or when there is no application object.
void runOnGuiThreadAndWait(const std::function<void()>& work);

// The presenter of the program: the application-modal message box AlertBox.
std::shared_ptr<AlertPresenter> makeMessageBoxPresenter();

} // namespace tw
