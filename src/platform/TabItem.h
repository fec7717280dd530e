#pragma once
#include <QString>

class QWidget;

// A tab item kept to be removed from its tab view and put back: its page stays alive meanwhile.
struct TabItem {
    QWidget* page = nullptr;
    QString label;
};
