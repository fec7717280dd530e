#pragma once
// A font named as the designs name it (a PostScript name such as "Arial-BoldMT"
// or a family name such as "Helvetica") at a size in points. Every measurement is
// taken at 72 points per inch, so one point is one unit of label geometry.
#include <QFont>
#include <QString>
#include <optional>

namespace tw {

struct Font {
    QString name;
    double pointSize = 12;

    bool isNull() const { return name.isEmpty(); }

    // The Qt font this name resolves to, sized so that one point is one pixel of a 72 dpi device.
    QFont toQFont() const;

    double capHeight() const;
    double ascender() const;  // above the baseline, positive
    double descender() const; // below the baseline, positive
    double lineHeight() const;
    double widthOf(const QString& text) const;

    friend bool operator==(const Font&, const Font&) = default;
};

// "%@::::%0.2f" (name, size), the form saved designs carry.
QString fontToString(const Font& f);
// Reader of that form: the name before the first "::::" and the number the rest starts with
// as the size (0, negative or unreadable gives 12). A name this system cannot resolve
// (fontNameResolves) gives `fallback`'s face at the size read: a stand-in face never changes the
// size the design was made with. Nothing when the text holds no "::::".
std::optional<Font> fontFromString(const QString& s, const Font& fallback);

// The family, weight and slant that a PostScript or family name stands for on this system.
// Unknown names fall back to the default sans-serif family.
QFont resolveFontName(const QString& name);
// True when fontconfig resolves the name to an installed face, a family, a configured
// stand-in (Arial -> Liberation Sans) or a generic family under Qt's name for it ("Sans
// Serif"); false when it has only its catch-all default for it.
bool fontNameResolves(const QString& name);

} // namespace tw
