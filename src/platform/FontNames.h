#pragma once
// Fonts by the name a user sees, as the barcode setting record of design files stores them.
#include "platform/Font.h"

#include <QString>
#include <optional>

namespace tw {

// The name a user sees for a font: fontconfig's full name of the installed face a PostScript
// name names ("DejaVu Sans Bold"); a family name, or a name nothing installed carries, as held.
QString fontDisplayName(const QString& name);
// The name to hold for a display name: the PostScript name of the installed face with that
// PostScript or full name, or the name itself when it is a family (or has a configured
// stand-in); nothing when nothing resolves it.
std::optional<QString> fontNameForDisplayName(const QString& displayName);

} // namespace tw

#include <vector>

namespace tw {

// One installed typeface as the font panel lists it.
struct FontFace {
    QString family;
    QString style;
    QString name; // the name to hold: its PostScript name (its family when it has none)
};
// Every installed typeface, sorted by family and then style, each PostScript name once.
std::vector<FontFace> installedFontFaces();

} // namespace tw

// "%@ ( %0.2f )": a font as the panels' read-only font fields show it, its display name and size.
QString Font_Field_Text(const tw::Font& font);
