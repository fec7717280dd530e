/*
 * Builds the font fields' text, size fixed to two decimals.
 */
#include "panels/FontFieldText.h"

#include "platform/FontNames.h"

QString Font_Field_Text(const tw::Font& font) {
    return QStringLiteral("%1 ( %2 )").arg(tw::fontDisplayName(font.name)).arg(font.pointSize, 0, 'f', 2);
}
