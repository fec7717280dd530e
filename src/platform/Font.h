#pragma once
// A font named as the designs name it (a PostScript name such as "Arial-BoldMT"
// or a family name such as "Helvetica") at a size in points. Every measurement is
// taken at 72 points per inch, so one point is one unit of label geometry.
#include <QFont>
#include <QString>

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
// Lenient reader of that form; an unreadable size gives 12 (an empty name resolves to the default family).
Font fontFromString(const QString& s);

// The family, weight and slant that a PostScript or family name stands for on this system.
// Unknown names fall back to the default sans-serif family.
QFont resolveFontName(const QString& name);

} // namespace tw
