#pragma once
// Texts laid out once and drawn or measured again from that layout until something it depends on
// changes. Shaping a text is most of what drawing it costs, and a canvas repaints the same texts
// over and over; a job drawing many labels draws the same fixed texts on each.
//
// A layout depends on the text, the font (name and size), the letter spacing, the horizontal
// alignment, the width its lines wrap at and whether they wrap: those are its key, so a change of
// any of them finds no layout and makes a new one. Colour, shadow, the rectangle's height and
// position and the painter's zoom are applied when drawing and are not part of it.
//
// Qt's text layouts and fonts belong to the thread that made them: a cache serves one thread at a
// time, the one on which a UsingTextLayoutCache for it lives. A thread with none lays every text
// out afresh, as before.
#include <QCache>
#include <QString>
#include <QTextLayout>
#include <memory>

#include "platform/Geometry.h"

namespace tw {

struct TextStyle;

class TextLayoutCache {
  public:
    // Enough for the texts of several large designs; least recently used layouts go first.
    static constexpr qint64 kDefaultBudgetBytes = 8 * 1024 * 1024;

    explicit TextLayoutCache(qint64 budgetBytes = kDefaultBudgetBytes);
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    // Layouts kept now.
    int count() const { return int(entries_.count()); }
    void clear() { entries_.clear(); }

    // What one laid-out text keeps: its measure and, once it has been drawn, the layout itself.
    struct Entry {
        Size size;
        std::unique_ptr<QTextLayout> layout;
    };
    struct Key {
        QString text;
        QString fontName;
        double pointSize = 0;
        double kerning = 0;
        int alignment = 0;
        double lineWidth = 0;
        bool wrap = false;
        friend bool operator==(const Key&, const Key&) = default;
    };
    // The entry of `key`, or null; it stays valid until the next insertion.
    Entry* find(const Key& key) { return entries_.object(key); }
    // Keeps `entry` under `key` and answers it where it now lies; an entry larger than the whole
    // budget is not kept and is handed back through `entry` untouched (null answered).
    Entry* insert(const Key& key, std::unique_ptr<Entry>& entry);

    // The cache in use on the calling thread; null when none is.
    static TextLayoutCache* current();

  private:
    QCache<Key, Entry> entries_;
};

size_t qHash(const TextLayoutCache::Key& key, size_t seed = 0);

// While it lives, text drawing and measuring on this thread reuse the layouts of `cache`. Scopes
// nest; each must end on the thread it began on.
class UsingTextLayoutCache {
  public:
    explicit UsingTextLayoutCache(TextLayoutCache& cache);
    ~UsingTextLayoutCache();
    UsingTextLayoutCache(const UsingTextLayoutCache&) = delete;
    UsingTextLayoutCache& operator=(const UsingTextLayoutCache&) = delete;

  private:
    TextLayoutCache* previous_;
};

} // namespace tw
