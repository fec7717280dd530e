#include "mainwindow/PanelTexts.h"
#include "platform/AccessibleNames.h"

#include "platform/FontNames.h"

#include <QGroupBox>
#include <QLabel>

void applyCaptions(QWidget* window, const UnitCaptions& captions) {
    for (const auto& [name, text] : captions) {
        if (auto* label = window->findChild<QLabel*>(name))
            label->setText(text);
        else if (auto* box = window->findChild<QGroupBox*>(name))
            box->setTitle(text);
    }
    // The controls these captions stand beside are named by them.
    tw::nameControlsByTheirCaptions(window);
}
