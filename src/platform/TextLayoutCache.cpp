/*
 * Prices each entry by an estimate of its bytes, so the budget bounds memory rather than a count,
 * and keeps a per-thread pointer to the cache in use, which scopes set and put back.
 */
#include "platform/TextLayoutCache.h"

#include <QHashFunctions>

namespace tw {

namespace {

thread_local TextLayoutCache* currentCache = nullptr;

// About what an entry holds: its key and, with a layout, the layout's engine and its glyphs,
// clusters and advances for every character.
qint64 bytesOf(const TextLayoutCache::Key& key, const TextLayoutCache::Entry& entry) {
    const qint64 keyBytes = 128 + 2 * qint64(key.text.size() + key.fontName.size());
    if (!entry.layout)
        return keyBytes;
    // A 20-character text with a 10-character font name costs 188 when only measured, 188 + 1024 +
    // 1280 = 2492 with its layout.
    return keyBytes + 1024 + 64 * qint64(key.text.size());
}

} // namespace

TextLayoutCache::TextLayoutCache(qint64 budgetBytes) : entries_(budgetBytes) {}

TextLayoutCache::~TextLayoutCache() = default;

TextLayoutCache::Entry* TextLayoutCache::insert(const Key& key, std::unique_ptr<Entry>& entry) {
    const qint64 cost = bytesOf(key, *entry);
    // Checked before the release, since QCache deletes an object dearer than its whole budget.
    if (cost > entries_.maxCost())
        return nullptr;
    Entry* kept = entry.release();
    // Deletes an entry already under this key, as when a text first measured is now drawn.
    entries_.insert(key, kept, cost);
    return kept;
}

TextLayoutCache* TextLayoutCache::current() {
    return currentCache;
}

size_t qHash(const TextLayoutCache::Key& key, size_t seed) {
    return qHashMulti(seed, key.text, key.fontName, key.pointSize, key.kerning, key.alignment, key.lineWidth,
                      key.wrap);
}

UsingTextLayoutCache::UsingTextLayoutCache(TextLayoutCache& cache) : previous_(currentCache) {
    currentCache = &cache;
}

UsingTextLayoutCache::~UsingTextLayoutCache() {
    currentCache = previous_;
}

} // namespace tw
