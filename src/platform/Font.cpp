#include "platform/Font.h"
#include "platform/FontNames.h"

#include "platform/NumberFormat.h"
#include "platform/TextNumbers.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QMutex>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <utility>
#include <vector>

namespace tw {

namespace {

const char* const kFallbackFamily = "Liberation Sans";

struct ResolvedName {
    QString family;
    int weight = QFont::Normal;
    bool italic = false;
    bool fallback = false; // only fontconfig's catch-all stands for the name
};

int weightFromFontconfig(int fcWeight) {
    if (fcWeight >= FC_WEIGHT_BLACK)
        return QFont::Black;
    if (fcWeight >= FC_WEIGHT_EXTRABOLD)
        return QFont::ExtraBold;
    if (fcWeight >= FC_WEIGHT_BOLD)
        return QFont::Bold;
    if (fcWeight >= FC_WEIGHT_DEMIBOLD)
        return QFont::DemiBold;
    if (fcWeight >= FC_WEIGHT_MEDIUM)
        return QFont::Medium;
    if (fcWeight >= FC_WEIGHT_REGULAR)
        return QFont::Normal;
    if (fcWeight >= FC_WEIGHT_LIGHT)
        return QFont::Light;
    return QFont::Thin;
}

// Exact match on the PostScript name of an installed face.
bool lookupPostScriptName(const QString& name, ResolvedName& out) {
    FcPattern* pattern = FcPatternCreate();
    const QByteArray utf8 = name.toUtf8();
    FcPatternAddString(pattern, FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(utf8.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    bool found = false;
    if (set && set->nfont > 0) {
        FcChar8* family = nullptr;
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        if (FcPatternGetString(set->fonts[0], FC_FAMILY, 0, &family) == FcResultMatch) {
            FcPatternGetInteger(set->fonts[0], FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(set->fonts[0], FC_SLANT, 0, &slant);
            out.family = QString::fromUtf8(reinterpret_cast<const char*>(family));
            out.weight = weightFromFontconfig(weight);
            out.italic = slant != FC_SLANT_ROMAN;
            found = true;
        }
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

// "Arial-BoldItalicMT" -> family "Arial", bold, italic: the naming the office typefaces use.
ResolvedName splitPostScriptStyle(const QString& name) {
    ResolvedName out;
    QString family = name;
    QString style;
    const int dash = name.indexOf(QLatin1Char('-'));
    if (dash > 0) {
        family = name.left(dash);
        style = name.mid(dash + 1);
    }
    if (family.endsWith(QLatin1String("MT")) || family.endsWith(QLatin1String("PS")))
        family.chop(2);
    const QString lower = style.toLower();
    if (lower.contains(QLatin1String("bold")) || lower.contains(QLatin1String("black")) ||
        lower.contains(QLatin1String("heavy")))
        out.weight = QFont::Bold;
    else if (lower.contains(QLatin1String("light")))
        out.weight = QFont::Light;
    out.italic = lower.contains(QLatin1String("italic")) || lower.contains(QLatin1String("oblique"));
    out.family = family;
    return out;
}

QString matchedFamily(const QString& family) {
    FcPattern* pattern = FcPatternCreate();
    const QByteArray utf8 = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString out;
    FcChar8* got = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch)
        out = QString::fromUtf8(reinterpret_cast<const char*>(got));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return out;
}

// True when fontconfig has the family or a configured stand-in for it (Arial -> Liberation Sans),
// false when it would only fall back to its catch-all default.
bool familyExists(const QString& family) {
    static const QString catchAll = matchedFamily(QStringLiteral("tagwright-no-such-family"));
    const QString got = matchedFamily(family);
    if (got.isEmpty())
        return false;
    return got.compare(catchAll, Qt::CaseInsensitive) != 0 || got.compare(family, Qt::CaseInsensitive) == 0;
}

// Qt's names of the generic families, which it hands out as the system's own font ("Sans Serif"
// under a desktop without a font setting), and fontconfig's aliases for them.
QString genericAlias(const QString& name) {
    static const std::pair<const char*, const char*> generic[] = {
        {"Sans Serif", "sans-serif"}, {"Sans-Serif", "sans-serif"}, {"Sans", "sans-serif"},
        {"Serif", "serif"},           {"Monospace", "monospace"},   {"Mono", "monospace"},
    };
    for (const auto& [qtName, alias] : generic)
        if (name.compare(QLatin1String(qtName), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(alias);
    return QString();
}

ResolvedName resolve(const QString& name) {
    ResolvedName out;
    if (name.isEmpty()) {
        out.family = QString::fromLatin1(kFallbackFamily);
        out.fallback = true;
        return out;
    }
    if (lookupPostScriptName(name, out))
        return out;
    if (const QString alias = genericAlias(name); !alias.isEmpty()) {
        out.family = matchedFamily(alias);
        if (!out.family.isEmpty())
            return out;
    }
    if (familyExists(name)) {
        out.family = name;
        return out;
    }
    out = splitPostScriptStyle(name);
    if (!familyExists(out.family)) {
        out.family = QString::fromLatin1(kFallbackFamily);
        out.fallback = true;
    }
    return out;
}

ResolvedName cachedResolve(const QString& name) {
    static QMutex mutex;
    static QHash<QString, ResolvedName> cache;
    QMutexLocker lock(&mutex);
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    const ResolvedName r = resolve(name);
    cache.insert(name, r);
    return r;
}

} // namespace

bool fontNameResolves(const QString& name) {
    return !cachedResolve(name).fallback;
}

namespace {

// One property of the first installed face whose `key` property is `value`.
QString faceProperty(const char* key, const QString& value, const char* wanted) {
    FcPattern* pattern = FcPatternCreate();
    const QByteArray utf8 = value.toUtf8();
    FcPatternAddString(pattern, key, reinterpret_cast<const FcChar8*>(utf8.constData()));
    FcObjectSet* objects = FcObjectSetBuild(wanted, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    QString out;
    FcChar8* got = nullptr;
    if (set && set->nfont > 0 && FcPatternGetString(set->fonts[0], wanted, 0, &got) == FcResultMatch)
        out = QString::fromUtf8(reinterpret_cast<const char*>(got));
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return out;
}

} // namespace

QString fontDisplayName(const QString& name) {
    if (name.isEmpty())
        return name;
    const QString full = faceProperty(FC_POSTSCRIPT_NAME, name, FC_FULLNAME);
    return full.isEmpty() ? name : full;
}

std::optional<QString> fontNameForDisplayName(const QString& displayName) {
    if (displayName.isEmpty())
        return std::nullopt;
    // fontconfig matches these names ignoring case and blanks: hold the face's own spelling.
    const QString exact = faceProperty(FC_POSTSCRIPT_NAME, displayName, FC_POSTSCRIPT_NAME);
    if (!exact.isEmpty())
        return exact;
    const QString postScript = faceProperty(FC_FULLNAME, displayName, FC_POSTSCRIPT_NAME);
    if (!postScript.isEmpty())
        return postScript;
    if (familyExists(displayName))
        return displayName;
    return std::nullopt;
}

std::vector<FontFace> installedFontFaces() {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_POSTSCRIPT_NAME, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    std::vector<FontFace> faces;
    auto text = [](FcPattern* face, const char* key) {
        FcChar8* got = nullptr;
        return FcPatternGetString(face, key, 0, &got) == FcResultMatch
                   ? QString::fromUtf8(reinterpret_cast<const char*>(got))
                   : QString();
    };
    for (int i = 0; set && i < set->nfont; ++i) {
        FontFace f{text(set->fonts[i], FC_FAMILY), text(set->fonts[i], FC_STYLE),
                   text(set->fonts[i], FC_POSTSCRIPT_NAME)};
        if (f.family.isEmpty())
            continue;
        if (f.name.isEmpty())
            f.name = f.family;
        faces.push_back(f);
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::sort(faces.begin(), faces.end(), [](const FontFace& a, const FontFace& b) {
        const int byFamily = a.family.compare(b.family, Qt::CaseInsensitive);
        if (byFamily != 0)
            return byFamily < 0;
        return a.style.compare(b.style, Qt::CaseInsensitive) < 0;
    });
    // The same face installed twice (two formats, two folders) is listed once.
    std::vector<FontFace> unique;
    QSet<QString> seen;
    for (const FontFace& f : faces)
        if (!seen.contains(f.name)) {
            seen.insert(f.name);
            unique.push_back(f);
        }
    return unique;
}

QFont resolveFontName(const QString& name) {
    const ResolvedName r = cachedResolve(name);
    QFont f(r.family);
    f.setWeight(QFont::Weight(r.weight));
    f.setItalic(r.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

namespace {

// Metrics are taken from the font set this many pixels per point and scaled back. At label
// sizes of a few pixels per point the font engine rounds advances and heights to whole
// pixels, by rules that differ with the machine's font configuration; at this size the
// rounding is below 1/64 point and every machine measures alike.
constexpr double kMeasuringScale = 64.0;
constexpr double kLargestMeasuredSize = 2000.0;

QFontMetricsF scaledMetrics(const Font& font) {
    QFont f = font.toQFont();
    const double points = std::clamp(font.pointSize > 0 ? font.pointSize : 12.0, 0.01, kLargestMeasuredSize);
    f.setPixelSize(std::max(1, int(std::lround(points * kMeasuringScale))));
    return QFontMetricsF(f);
}

// The vertical metrics of a font, taken once per process: every barcode picture asks for its
// texts' heights, and the font engine's metrics object is dear to make - on every thread anew,
// since each thread keeps its own font engines. Each thread keeps the few it uses last before
// the process-wide list, so a batch's workers seldom meet at its lock.
struct VerticalMetrics {
    double capHeight = 0;
    double ascent = 0;
    double descent = 0;
    double height = 0;
};

using KeptMetrics = std::vector<std::pair<Font, VerticalMetrics>>;

// The metrics kept for `font` in `kept`, most recently used first; null when none.
const VerticalMetrics* keptMetrics(KeptMetrics& kept, const Font& font) {
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i].first == font) {
            std::rotate(kept.begin(), kept.begin() + qsizetype(i), kept.begin() + qsizetype(i) + 1);
            return &kept.front().second;
        }
    }
    return nullptr;
}

void keepMetrics(KeptMetrics& kept, size_t most, const Font& font, const VerticalMetrics& metrics) {
    if (kept.size() == most)
        kept.pop_back();
    kept.insert(kept.begin(), {font, metrics});
}

VerticalMetrics sharedVerticalMetrics(const Font& font) {
    static QMutex mutex;
    static KeptMetrics shared;
    // Taken under the lock: the workers of a batch all start by asking for the same font, and
    // one of them making it while the others wait costs less than each making it.
    const QMutexLocker lock(&mutex);
    if (const VerticalMetrics* found = keptMetrics(shared, font))
        return *found;
    const QFontMetricsF metrics = scaledMetrics(font);
    const VerticalMetrics made{metrics.capHeight() / kMeasuringScale, metrics.ascent() / kMeasuringScale,
                               metrics.descent() / kMeasuringScale, metrics.height() / kMeasuringScale};
    keepMetrics(shared, 64, font, made);
    return made;
}

const VerticalMetrics& verticalMetrics(const Font& font) {
    thread_local KeptMetrics kept;
    if (const VerticalMetrics* found = keptMetrics(kept, font))
        return *found;
    keepMetrics(kept, 8, font, sharedVerticalMetrics(font));
    return kept.front().second;
}

} // namespace

QFont Font::toQFont() const {
    QFont f = resolveFontName(name);
    f.setPointSizeF(pointSize > 0 ? pointSize : 12.0);
    return f;
}

double Font::capHeight() const {
    return verticalMetrics(*this).capHeight;
}
double Font::ascender() const {
    return verticalMetrics(*this).ascent;
}
double Font::descender() const {
    return verticalMetrics(*this).descent;
}
double Font::lineHeight() const {
    return verticalMetrics(*this).height;
}
double Font::widthOf(const QString& text) const {
    return scaledMetrics(*this).horizontalAdvance(text) / kMeasuringScale;
}

QString fontToString(const Font& f) {
    return f.name + QStringLiteral("::::") + cFormat("%0.2f", f.pointSize);
}

std::optional<Font> fontFromString(const QString& s, const Font& fallback) {
    const qsizetype sep = s.indexOf(QStringLiteral("::::"));
    if (sep < 0)
        return std::nullopt;
    const QString name = s.left(sep);
    const double read = textDoubleValue(s.mid(sep + 4));
    const double size = std::isfinite(read) && read > 0 ? read : 12.0;
    return Font{fontNameResolves(name) ? name : fallback.name, size};
}

} // namespace tw

QString Font_Field_Text(const tw::Font& font) {
    return QStringLiteral("%1 ( %2 )").arg(tw::fontDisplayName(font.name), QString::number(font.pointSize, 'f', 2));
}
