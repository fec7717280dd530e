#include "symbology/BarcodeTextCache.h"

#include <QHash>
#include <QRawFont>
#include <list>
#include <mutex>

namespace {

// A map that forgets its least recently used entry beyond `capacity`.
template <typename Value> class BoundedStore {
  public:
    explicit BoundedStore(int capacity) : capacity_(capacity) {}

    bool find(const QString& key, Value& value) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto it = index_.constFind(key);
        if (it == index_.cend())
            return false;
        order_.splice(order_.begin(), order_, it.value());
        value = it.value()->second;
        return true;
    }

    void insert(const QString& key, const Value& value) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (index_.contains(key))
            return; // another thread made it meanwhile; both are the same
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
    std::mutex mutex_;
    std::list<Entry> order_;
    QHash<QString, typename std::list<Entry>::iterator> index_;
};

BoundedStore<std::shared_ptr<const LaidOutText>>& texts() {
    static BoundedStore<std::shared_ptr<const LaidOutText>> store(kCachedBarcodeTexts);
    return store;
}

BoundedStore<QPainterPath>& glyphs() {
    static BoundedStore<QPainterPath> store(kCachedGlyphOutlines);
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

QPainterPath Cached_Glyph_Outline(const QRawFont& font, quint32 glyph) {
    const QString key = QStringLiteral("%1\x1f%2\x1f%3\x1f%4\x1f%5\x1f%6")
                            .arg(font.familyName(), font.styleName())
                            .arg(font.pixelSize(), 0, 'g', 17)
                            .arg(font.weight())
                            .arg(int(font.style()))
                            .arg(glyph);
    QPainterPath outline;
    if (glyphs().find(key, outline))
        return outline;
    outline = font.pathForGlyph(glyph);
    glyphs().insert(key, outline);
    return outline;
}
