#include "symbology/BarcodeTextCache.h"

#include <QHash>
#include <QRawFont>
#include <list>
#include <mutex>

namespace {

// A map that forgets its least recently used entry beyond `capacity`. Each thread keeps its own:
// workers rendering a batch side by side then never wait for one another (a shared store's
// lock, held by a thread the system has put aside, stalls every other), at the price of
// measuring a header once per thread.
template <typename Value> class BoundedStore {
  public:
    explicit BoundedStore(int capacity) : capacity_(capacity) {}

    bool find(const QString& key, Value& value) {
        const auto it = index_.constFind(key);
        if (it == index_.cend())
            return false;
        order_.splice(order_.begin(), order_, it.value());
        value = it.value()->second;
        return true;
    }

    void insert(const QString& key, const Value& value) {
        if (index_.contains(key))
            return;
        order_.emplace_front(key, value);
        index_.insert(key, order_.begin());
        if (int(order_.size()) > capacity_) {
            index_.remove(order_.back().first);
            order_.pop_back();
        }
    }

  private:
    using Entry = std::pair<QString, Value>;
    const int capacity_;
    std::list<Entry> order_;
    QHash<QString, typename std::list<Entry>::iterator> index_;
};

BoundedStore<std::shared_ptr<const LaidOutText>>& texts() {
    thread_local BoundedStore<std::shared_ptr<const LaidOutText>> store(kCachedBarcodeTexts);
    return store;
}

BoundedStore<std::shared_ptr<const LaidOutText>>& sharedTextsOfThread() {
    thread_local BoundedStore<std::shared_ptr<const LaidOutText>> store(16);
    return store;
}

std::mutex& sharedTextsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Under sharedTextsMutex().
BoundedStore<std::shared_ptr<const LaidOutText>>& sharedTexts() {
    static BoundedStore<std::shared_ptr<const LaidOutText>> store(kCachedBarcodeTexts);
    return store;
}

BoundedStore<QPainterPath>& glyphs() {
    thread_local BoundedStore<QPainterPath> store(kCachedGlyphOutlines);
    return store;
}

} // namespace

std::shared_ptr<const LaidOutText> Cached_Barcode_Text(const QString& key,
                                                       const std::function<LaidOutText()>& make) {
    std::shared_ptr<const LaidOutText> lines;
    if (texts().find(key, lines))
        return lines;
    lines = std::make_shared<const LaidOutText>(make());
    texts().insert(key, lines);
    return lines;
}

std::shared_ptr<const LaidOutText> Shared_Barcode_Text(const QString& key,
                                                       const std::function<LaidOutText()>& make) {
    std::shared_ptr<const LaidOutText> lines;
    if (sharedTextsOfThread().find(key, lines))
        return lines;
    {
        const std::lock_guard<std::mutex> lock(sharedTextsMutex());
        sharedTexts().find(key, lines);
    }
    if (!lines) {
        LaidOutText made = make();
        for (LaidOutLine& line : made)
            for (LaidOutRun& run : line.runs)
                run.raw = QRawFont();
        lines = std::make_shared<const LaidOutText>(std::move(made));
        const std::lock_guard<std::mutex> lock(sharedTextsMutex());
        sharedTexts().insert(key, lines);
    }
    sharedTextsOfThread().insert(key, lines);
    return lines;
}

QString Raw_Font_Family(const QRawFont& font) {
    // A font without a face has no size either, and asking its family reads past an empty list.
    if (!font.isValid() || !(font.pixelSize() > 0))
        return QString();
    return font.familyName();
}

QString Glyph_Outline_Font_Key(const QRawFont& font) {
    // Boxes have no size of their own: their height tells them apart.
    return QStringLiteral("%1\x1f%2\x1f%3\x1f%4\x1f%5\x1f")
        .arg(Raw_Font_Family(font), font.styleName())
        .arg(font.pixelSize() > 0 ? font.pixelSize() : -font.ascent(), 0, 'g', 17)
        .arg(font.weight())
        .arg(int(font.style()));
}

QPainterPath Cached_Glyph_Outline(const QRawFont& font, const QString& fontKey, quint32 glyph) {
    const QString key = fontKey + QString::number(glyph);
    QPainterPath outline;
    if (glyphs().find(key, outline))
        return outline;
    outline = font.pathForGlyph(glyph);
    glyphs().insert(key, outline);
    return outline;
}
