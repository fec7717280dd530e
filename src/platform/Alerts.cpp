#include "platform/Alerts.h"

#include "platform/Log.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QThread>

namespace tw {

namespace {

QMutex& presenterMutex() {
    static QMutex m;
    return m;
}
std::shared_ptr<AlertPresenter>& currentPresenter() {
    static std::shared_ptr<AlertPresenter> p;
    return p;
}

std::shared_ptr<AlertPresenter> presenter() {
    QMutexLocker lock(&presenterMutex());
    return currentPresenter();
}

// The box wraps its text between words only, so a word wider than the box (a long path, a file
// named as long as the system allows) would run past its edge, cut off. Such a word may break
// between any two of its characters: a zero-width space goes between them, which is not seen.
QString wrappable(const QString& text) {
    constexpr qsizetype kLongestWord = 30;
    QString out;
    out.reserve(text.size());
    qsizetype wordStart = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !text.at(at).isSpace())
            continue;
        const QStringView word = QStringView(text).mid(wordStart, at - wordStart);
        if (word.size() <= kLongestWord) {
            out += word;
        } else {
            for (qsizetype i = 0; i < word.size(); ++i) {
                out += word.at(i);
                // A character outside the basic plane stays whole.
                if (i + 1 < word.size() && !word.at(i).isHighSurrogate())
                    out += QChar(0x200B);
            }
        }
        if (at < text.size())
            out += text.at(at);
        wordStart = at + 1;
    }
    return out;
}

class MessageBoxPresenter : public AlertPresenter {
  public:
    int present(const AlertRequest& request) override { return presentWithCheckBox(request).button; }

    AlertAnswer presentWithCheckBox(const AlertRequest& request) override {
        QMessageBox box(request.style == AlertStyle::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                        QCoreApplication::applicationName(), wrappable(request.message));
        box.setInformativeText(wrappable(request.informativeText));
        // Assistive tools read the words as written, without the breaks put in for the eye.
        const std::pair<const char*, QString> spoken[] = {{"qt_msgbox_label", request.message},
                                                           {"qt_msgbox_informativelabel", request.informativeText}};
        for (const auto& [name, words] : spoken) {
            if (auto* label = box.findChild<QLabel*>(QLatin1String(name)))
                label->setAccessibleName(words);
        }
        box.setWindowModality(Qt::ApplicationModal);
        QList<QAbstractButton*> buttons;
        const QStringList titles =
            request.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : request.buttons;
        for (int i = 0; i < titles.size(); ++i) {
            const auto role = i == 0 ? QMessageBox::AcceptRole
                                     : (i == 1 ? QMessageBox::RejectRole : QMessageBox::DestructiveRole);
            buttons.append(box.addButton(titles[i], role));
        }
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
        QCheckBox* check = nullptr;
        if (!request.checkBox.caption.isEmpty()) {
            // The box owns it; a hidden one keeps its opening state, as the caller reads it.
            check = new QCheckBox(request.checkBox.caption);
            check->setChecked(request.checkBox.checked);
            box.setCheckBox(check);
            check->setVisible(request.checkBox.shown);
        }
        // Escape, and closing the box, answer the last button: "No" of a yes-no question, but
        // "Cancel" of a three-button one, never the "No" that would go on without saving.
        box.setEscapeButton(buttons.last());
        box.exec();
        const int index = buttons.indexOf(box.clickedButton());
        // Closing the box without a button answers the last one, as Escape would.
        return AlertAnswer{index >= 0 ? index : int(buttons.size()) - 1,
                           check ? check->isChecked() : request.checkBox.checked};
    }
};

} // namespace

std::shared_ptr<AlertPresenter> setAlertPresenter(std::shared_ptr<AlertPresenter> p) {
    QMutexLocker lock(&presenterMutex());
    auto previous = std::move(currentPresenter());
    currentPresenter() = std::move(p);
    return previous;
}

int runAlert(const AlertRequest& request) {
    auto p = presenter();
    if (!p) {
        logLine(request.message);
        return kAlertFirstButton;
    }
    return kAlertFirstButton + p->present(request);
}

AlertAnswer runAlertWithCheckBox(const AlertRequest& request) {
    auto p = presenter();
    if (!p) {
        logLine(request.message);
        return AlertAnswer{0, request.checkBox.checked};
    }
    return p->presentWithCheckBox(request);
}

void runOnGuiThreadAndWait(const std::function<void()>& work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(app, work, Qt::BlockingQueuedConnection);
}

int runAlertOnGuiThread(const AlertRequest& request) {
    int result = kAlertFirstButton;
    runOnGuiThreadAndWait([&] { result = runAlert(request); });
    return result;
}

std::shared_ptr<AlertPresenter> makeMessageBoxPresenter() {
    return std::make_shared<MessageBoxPresenter>();
}

} // namespace tw
