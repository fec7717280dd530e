#pragma once
// The smallest screen the program is made for, 1280 x 800, and the check that a window fits it:
// its frame whole on the screen, and the buttons that end it (or the parts a test names)
// shown whole, not cut off by the window's edge or by a parent. A test binary that uses it runs
// the offscreen platform with a screen of that size: screen-1280x800.json beside this file,
// given as "-platform offscreen:configfile=<path>" (tagwright_test's SMALL_SCREEN does it).
#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace screenfit {

inline const QSize kScreen(1280, 800);

// Whether the test runs on the small screen at all.
inline ::testing::AssertionResult onTheSmallScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->geometry().size() == kScreen)
        return ::testing::AssertionSuccess();
    const QSize size = screen ? screen->geometry().size() : QSize();
    return ::testing::AssertionFailure()
           << "the screen is " << size.width() << " x " << size.height()
           << "; run the binary with -platform offscreen:configfile=tests/support/screen-1280x800.json";
}

// Whether `widget` is shown and lies whole inside each of its parents up to its window.
inline bool shownWhole(const QWidget* widget) {
    if (!widget->isVisible())
        return false;
    const QWidget* window = widget->window();
    QRect area(QPoint(0, 0), widget->size());
    for (const QWidget* w = widget; w != window; w = w->parentWidget()) {
        area.translate(w->pos());
        if (!w->parentWidget()->rect().contains(area))
            return false;
    }
    return true;
}

inline QString describe(const QWidget* w) {
    const QString title = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
    return QStringLiteral("\"%1\"").arg(title);
}

// Shows `window` as the program opens it (at its own size), lets it lay out, and checks that its
// frame lies whole on the screen and that each of `parts` (object names), or with none given each
// of its OK, Cancel, Close and Done buttons, is shown whole. At least one such button must be
// there.
inline ::testing::AssertionResult fitsTheScreen(QWidget* window, const QStringList& parts = {}) {
    if (!window->isVisible())
        window->show();
    QCoreApplication::processEvents();
    const QRect placed = window->frameGeometry();
    const QSize frame = placed.size();
    if (frame.width() > kScreen.width() || frame.height() > kScreen.height())
        return ::testing::AssertionFailure() << describe(window).toStdString() << " is " << frame.width() << " x "
                                             << frame.height();
    // A window that grew keeps its top left corner unless it is moved: it can be small enough and
    // still run past the screen's edge.
    if (window->screen() && !window->screen()->availableGeometry().contains(placed))
        return ::testing::AssertionFailure() << describe(window).toStdString() << " runs off the screen: from "
                                             << placed.left() << ", " << placed.top() << " to " << placed.right()
                                             << ", " << placed.bottom();
    QList<const QWidget*> checked;
    if (parts.isEmpty()) {
        static const QStringList closers = {QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Close"),
                                            QStringLiteral("Done")};
        for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->window() == window && b->isVisibleTo(window) &&
                closers.contains(b->text().remove(QLatin1Char('&')).trimmed()))
                checked << b;
        if (checked.isEmpty())
            return ::testing::AssertionFailure() << describe(window).toStdString() << " has no OK, Cancel or Close";
    } else {
        for (const QString& name : parts) {
            const QWidget* part = window->findChild<QWidget*>(name);
            if (!part)
                return ::testing::AssertionFailure() << describe(window).toStdString() << " has no " << name.toStdString();
            checked << part;
        }
    }
    for (const QWidget* part : checked)
        if (!shownWhole(part)) {
            const QString what = qobject_cast<const QAbstractButton*>(part)
                                     ? qobject_cast<const QAbstractButton*>(part)->text()
                                     : part->objectName();
            return ::testing::AssertionFailure() << describe(window).toStdString() << ": " << what.toStdString()
                                                 << " is not shown whole in its " << frame.width() << " x "
                                                 << frame.height() << " frame";
        }
    return ::testing::AssertionSuccess();
}

} // namespace screenfit
