#include "platform/EveryCore.h"

#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(EveryCore, EachPieceOnceAndAFailureReachesTheCallerAfterAll) {
    for (const int count : {0, 1, 2, 7, 500}) {
        std::vector<std::atomic<int>> done(static_cast<size_t>(count));
        tw::forEachOnEveryCore(count, [&](int i) { ++done[size_t(i)]; });
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(done[size_t(i)].load(), 1) << "piece " << i << " of " << count;
    }

    // A failing piece ends nothing else: every other piece is still done before the caller hears.
    std::atomic<int> ended{0};
    EXPECT_THROW(tw::forEachOnEveryCore(64,
                                        [&](int i) {
                                            if (i == 5)
                                                throw std::runtime_error("piece 5");
                                            ++ended;
                                        }),
                 std::runtime_error);
    EXPECT_EQ(ended.load(), 63);

    // A piece that asks for every core again does its own pieces.
    std::atomic<int> inner{0};
    tw::forEachOnEveryCore(16, [&](int) { tw::forEachOnEveryCore(8, [&](int) { ++inner; }); });
    EXPECT_EQ(inner.load(), 128);
}

// Work started and dropped before it is waited for (a design replaced before it was shown)
// begins nothing more: only the pieces already under way end, and they are waited for.
TEST(EveryCore, WorkDroppedBeginsNoMorePieces) {
    std::atomic<int> begun{0};
    std::atomic<bool> open{false};
    std::thread opener;
    {
        tw::WorkOnEveryCore work(1000, [&](int) {
            ++begun;
            while (!open.load())
                std::this_thread::yield();
        });
        while (begun.load() == 0)
            std::this_thread::yield();
        opener = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            open = true;
        });
    } // every piece under way is held at the gate until the opener lets it through
    opener.join();
    const int ended = begun.load();
    EXPECT_GE(ended, 1);
    EXPECT_LE(ended, QThreadPool::globalInstance()->maxThreadCount());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(begun.load(), ended); // nothing begun after the work was dropped
}

} // namespace
