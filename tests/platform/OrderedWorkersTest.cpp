// Work made ahead and taken in order: what a make throws reaches the taker of that item, and
// what was made but never taken is handed back when the work stops, so a stopped batch can
// remove what it made for records it never reached.
#include "platform/OrderedWorkers.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

TEST(OrderedWorkers, FailuresReachTheirTakerAndUntakenItemsAreDiscarded) {
    std::mutex mutex;
    std::set<int> discarded;
    std::atomic<bool> fourthBegun{false};
    {
        tw::OrderedWorkers<int> ahead(
            100,
            [&](int i) {
                if (i == 3)
                    fourthBegun = true;
                if (i == 1)
                    throw std::runtime_error("record 1");
                return i * 10;
            },
            3,
            [&](int& item) {
                const std::lock_guard<std::mutex> lock(mutex);
                discarded.insert(item);
            });
        EXPECT_EQ(ahead.take(0), 0);
        EXPECT_THROW(ahead.take(1), std::runtime_error);
        EXPECT_EQ(ahead.take(2), 20);
        while (!fourthBegun)
            std::this_thread::yield();
    } // stopped here: the fourth item at least was made and never taken
    EXPECT_EQ(discarded.count(30), 1u);
    for (const int item : discarded) {
        EXPECT_GE(item, 30); // nothing taken is handed back
        EXPECT_LT(item, 30 + 10 * 3 * tw::OrderedWorkers<int>::kAheadPerWorker + 10 * 3);
    }
}
