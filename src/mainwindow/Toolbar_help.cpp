/*
 * Makes a tool button for each toolbar that shows the action, with a minimum size and the bar's
 * look. The action remains the source of its text, icon and enabled state.
 */
#include "mainwindow/Toolbar_help.h"

#include <QToolBar>
#include <QToolButton>

Toolbar_help::Toolbar_help(QObject* parent) : QWidgetAction(parent) {}

QWidget* Toolbar_help::createWidget(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(this);
    button->setMinimumSize(minSize());
    if (auto* bar = qobject_cast<QToolBar*>(parent)) {
        button->setToolButtonStyle(bar->toolButtonStyle());
        button->setIconSize(bar->iconSize());
        // Keeps the button in step when the bar's style changes later.
        connect(bar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
        connect(bar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    }
    return button;
}
