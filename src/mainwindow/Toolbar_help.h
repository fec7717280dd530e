#pragma once
// A toolbar item that never shrinks below 42 by 27 points, so its title and picture stay whole
// in a crowded toolbar.
#include <QSize>
#include <QWidgetAction>

class Toolbar_help : public QWidgetAction {
    Q_OBJECT

  public:
    explicit Toolbar_help(QObject* parent = nullptr);
    static QSize minSize() { return QSize(42, 27); }

  protected:
    QWidget* createWidget(QWidget* parent) override;
};
