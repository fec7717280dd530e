#include "platform/TextLayoutCache.h"
#include "DrawingProbe.h"
#include "platform/TextLayout.h"

#include <gtest/gtest.h>
#include <functional>
#include <thread>

namespace {

using namespace tw;
using tw::test::renderProbe;

struct Drawn {
    QString text = QStringLiteral("Reused layout wraps here");
    TextStyle style;
    Rect rect{10, 10, 150, 80};
};

Drawn base() {
    Drawn d;
    d.style.font = Font{QStringLiteral("Liberation Sans"), 16};
    d.style.alignment = Qt::AlignLeft;
    return d;
}

QImage draw(const Drawn& d) {
    return renderProbe(200, 110, true, [&](DrawingContext& ctx) { drawText(ctx, d.text, d.style, d.rect); });
}

} // namespace

// A layout is reused only while everything it depends on is the same: after any change, what is
// drawn through the cache is what a fresh layout draws.
TEST(TextLayoutCache, AnyChangeDrawsTheNewLayout) {
    const struct {
        const char* change;
        std::function<void(Drawn&)> apply;
    } changes[] = {
        {"text", [](Drawn& d) { d.text = QStringLiteral("Another text entirely"); }},
        {"font", [](Drawn& d) { d.style.font.name = QStringLiteral("Liberation Serif"); }},
        {"size", [](Drawn& d) { d.style.font.pointSize = 22; }},
        {"letter spacing", [](Drawn& d) { d.style.kerning = 2; }},
        {"alignment", [](Drawn& d) { d.style.alignment = Qt::AlignRight; }},
        {"box width", [](Drawn& d) { d.rect.size.width = 70; }},
        {"box height", [](Drawn& d) { d.rect.size.height = 18; }},
        {"box position", [](Drawn& d) { d.rect.origin = {30, 25}; }},
        {"colour", [](Drawn& d) { d.style.color = Color::rgb(1, 0, 0); }},
        {"shadow", [](Drawn& d) { d.style.shadow = Shadow{Color::rgb(0, 0, 1), Point{3, 3}, 2}; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        Drawn changed = base();
        c.apply(changed);
        const QImage baseFresh = draw(base());
        const QImage fresh = draw(changed);
        ASSERT_NE(fresh, baseFresh);

        TextLayoutCache cache;
        const UsingTextLayoutCache using_(cache);
        EXPECT_EQ(draw(base()), baseFresh);
        const int kept = cache.count();
        EXPECT_EQ(kept, 1);
        EXPECT_EQ(draw(base()), baseFresh);
        EXPECT_EQ(cache.count(), kept) << "the same text kept twice";
        EXPECT_EQ(draw(changed), fresh);
        // And back: the first layout is still the right one.
        EXPECT_EQ(draw(base()), baseFresh);
    }
}

// Measuring through the cache answers what measuring afresh does, before and after the text was
// drawn at that width.
TEST(TextLayoutCache, MeasuresAsAFreshLayoutDoes) {
    const Drawn d = base();
    const Size wrapped = measureWrappedText(d.text, d.style, d.rect.width());
    const Size unwrapped = measureText(d.text, d.style);
    TextLayoutCache cache;
    const UsingTextLayoutCache using_(cache);
    EXPECT_EQ(measureWrappedText(d.text, d.style, d.rect.width()), wrapped);
    draw(d);
    EXPECT_EQ(measureWrappedText(d.text, d.style, d.rect.width()), wrapped);
    EXPECT_EQ(measureText(d.text, d.style), unwrapped);
    EXPECT_NE(measureWrappedText(d.text, d.style, 60), wrapped);
}

// A cache serves the thread it is used on: a worker with a cache of its own draws what the GUI
// thread draws from its own, at the same time, and a thread with none lays out afresh.
TEST(TextLayoutCache, EachThreadDrawsFromItsOwn) {
    const QImage expected = draw(base());
    TextLayoutCache mine;
    const UsingTextLayoutCache using_(mine);
    QImage withCache, without;
    std::thread worker([&] {
        EXPECT_EQ(TextLayoutCache::current(), nullptr);
        without = draw(base());
        TextLayoutCache theirs;
        const UsingTextLayoutCache usingTheirs(theirs);
        for (int i = 0; i < 20; ++i)
            withCache = draw(base());
    });
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(draw(base()), expected);
    worker.join();
    EXPECT_EQ(withCache, expected);
    EXPECT_EQ(without, expected);
    EXPECT_EQ(TextLayoutCache::current(), &mine);
}

// Kept within its budget, least recently used first.
TEST(TextLayoutCache, KeepsWithinItsBudget) {
    TextLayoutCache cache(16 * 1024);
    const UsingTextLayoutCache using_(cache);
    Drawn d = base();
    for (int i = 0; i < 200; ++i) {
        d.text = QStringLiteral("Text number %1").arg(i);
        draw(d);
    }
    EXPECT_GT(cache.count(), 0);
    EXPECT_LT(cache.count(), 20);
    // A text longer than the whole budget is drawn, and not kept.
    cache.clear();
    d.text = QString(2000, QLatin1Char('x'));
    d.rect.size.width = 10000;
    EXPECT_FALSE(tw::test::inkBox(draw(d)).isEmpty());
    EXPECT_EQ(cache.count(), 0);
}
