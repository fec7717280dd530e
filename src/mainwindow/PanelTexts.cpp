#include "mainwindow/PanelTexts.h"

#include "platform/FontNames.h"

#include <QGroupBox>
#include <QLabel>

QString Font_Field_Text(const tw::Font& font) {
    return QStringLiteral("%1 ( %2 )").arg(tw::fontDisplayName(font.name)).arg(font.pointSize, 0, 'f', 2);
}

void applyCaptions(QWidget* window, const UnitCaptions& captions) {
    for (const auto& [name, text] : captions) {
        if (auto* label = window->findChild<QLabel*>(name))
            label->setText(text);
        else if (auto* box = window->findChild<QGroupBox*>(name))
            box->setTitle(text);
    }
}
