// The logo fit and the cache used from several threads.
#include "barcodegen/LogoCache.h"

#include <QImage>
#include <gtest/gtest.h>
#include <thread>

TEST(LogoFit, KeepsTheAspectInTheBox) {
    const struct {
        tw::Size picture;
        tw::Size box;
        tw::Size expected;
    } cases[] = {
        {{400, 100}, {200, 200}, {200, 50}},
        {{100, 400}, {200, 200}, {50, 200}},
        {{10, 10}, {200, 200}, {200, 200}}, // enlarged too
        {{300, 200}, {200, 100}, {150, 100}}, // wider, but the height would overflow
        {{200, 300}, {100, 200}, {100, 150}}, // taller, but the width would overflow
    };
    for (const auto& c : cases) {
        QImage image(int(c.picture.width), int(c.picture.height), QImage::Format_ARGB32);
        image.fill(Qt::red);
        const tw::Picture fitted = resizeImage(tw::Picture::fromImage(image, c.picture), c.box);
        EXPECT_EQ(fitted.size(), c.expected);
    }
    EXPECT_TRUE(resizeImage(tw::Picture(), {200, 200}).isNull());
    EXPECT_TRUE(Load_Fitted_Logo(QStringLiteral("/nonexistent/logo.png")).isNull());
}

TEST(LogoCacheThreads, ConcurrentAddsAndLookups) {
    LogoCache cache;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&cache, t] {
            for (int i = 0; i < 200; ++i) {
                const QString id = QStringLiteral("BAR_%1").arg(i);
                const QString path = QStringLiteral("/logo/%1.png").arg(t);
                if (!cache.getLogoItemWithID(id, path))
                    cache.addLogoItemWithImage(tw::Picture(), id, path);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(cache.count(), 800u);
    EXPECT_TRUE(cache.getLogoItemWithID(QStringLiteral("BAR_7"), QStringLiteral("/logo/3.png")).has_value());
    EXPECT_FALSE(cache.getLogoItemWithID(QStringLiteral("BAR_7"), QStringLiteral("/logo/9.png")).has_value());
}
