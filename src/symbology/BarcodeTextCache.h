#pragma once
// What laying out a barcode text costs, kept across pictures: the outline of each glyph (per
// font, size and glyph) and the laid-out lines of each text (per font, size, kerning and text),
// so that a batch of pictures with the same header measures and outlines it once and a value
// line of digits reuses the digits' outlines. Both stores are bounded (the least recently used
// entry goes first) and kept per thread, so they are safe from any number of threads and never
// make one wait for another. Lines without outlines are also kept for the whole process.
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One run of glyphs of one font, as the font engine draws them.
struct LaidOutRun {
    QString family;
    QString styleName;
    int weight = 400;
    bool italic = false;
    double pointSize = 0;    // the glyphs' size, points
    QList<quint32> glyphs;
    QList<QPointF> baselines; // points, from the top-left of the line box, y down
    // The font engine's font of the run, for its glyph outlines (on the thread that laid it out).
    QRawFont raw;
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    double width = 0;    // without trailing blanks
    double height = 0;
    // The glyphs' outlines, in points, origin at the top-left of the line box, y down: made on
    // first use, since pictures in pixels draw the font engine's glyph images and never need them.
    mutable std::optional<QPainterPath> outlines;
};
using LaidOutText = std::vector<LaidOutLine>;

// The lines stored under `key`, made by `make` (outside any lock) when not stored.
std::shared_ptr<const LaidOutText> Cached_Barcode_Text(const QString& key,
                                                       const std::function<LaidOutText()>& make);

// The lines stored under `key` for the whole process, made by `make` (outside any lock, on the
// first thread that asks) when not stored, and kept without that thread's fonts (LaidOutRun::raw
// invalid): for measuring and glyph images, not for outlines. Each thread keeps the few it used
// last before the process-wide store, so threads seldom meet at its lock.
std::shared_ptr<const LaidOutText> Shared_Barcode_Text(const QString& key,
                                                       const std::function<LaidOutText()>& make);

// The family of a glyph run's font; empty for a font the engine made without a face (the boxes
// it draws for characters no installed font has), whose family the font engine cannot answer.
QString Raw_Font_Family(const QRawFont& font);

// The outline of glyph `glyph` of `font` at the font's pixel size; `fontKey` is
// Glyph_Outline_Font_Key of the font, made once for all its glyphs.
QString Glyph_Outline_Font_Key(const QRawFont& font);
QPainterPath Cached_Glyph_Outline(const QRawFont& font, const QString& fontKey, quint32 glyph);

// How many entries each store keeps at most, per thread.
constexpr int kCachedBarcodeTexts = 64;
constexpr int kCachedGlyphOutlines = 1024;
