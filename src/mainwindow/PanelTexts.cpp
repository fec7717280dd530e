#include "mainwindow/PanelTexts.h"
#include "platform/AccessibleNames.h"

#include "platform/FontNames.h"

#include <QGroupBox>
#include <QLabel>

void applyCaptions(QWidget* window, const UnitCaptions& captions) {
    bool changed = false;
    for (const auto& [name, text] : captions) {
        if (auto* label = window->findChild<QLabel*>(name)) {
            changed = changed || label->text() != text;
            label->setText(text);
        } else if (auto* box = window->findChild<QGroupBox*>(name)) {
            changed = changed || box->title() != text;
            box->setTitle(text);
        }
    }
    // The controls these captions stand beside are named by them; captions shown again as they
    // were (every design opened in the same unit) leave the names as they are.
    if (changed)
        tw::nameControlsByTheirCaptions(window);
}
