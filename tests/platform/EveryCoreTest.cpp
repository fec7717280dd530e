#include "platform/EveryCore.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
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

} // namespace
