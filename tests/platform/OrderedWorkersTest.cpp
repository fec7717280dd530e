// Work made ahead and taken in order: what a make throws reaches the taker of that item, and
// what was made but never taken is handed back when the work stops, so a stopped batch can
// remove what it made for records it never reached.
#include "platform/OrderedWorkers.h"

#include <atomic>
#include <chrono>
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

// A worker's first item may cost far more than the rest (its thread's own fonts); a batch too
// short to repay that stays on the worker it has, one long enough is spread over more.
TEST(OrderedWorkers, WorkersAreStartedOnlyWhereTheyPay) {
    struct Case {
        const char* name;
        int count;
        std::chrono::milliseconds firstOnThread;
        std::chrono::microseconds perItem;
        bool spreads;
    };
    const Case cases[] = {
        {"short batch, costly start", 40, std::chrono::milliseconds(40), std::chrono::microseconds(0), false},
        {"long batch, cheap start", 400, std::chrono::milliseconds(0), std::chrono::microseconds(2000), true},
    };
    for (const Case& c : cases) {
        std::mutex mutex;
        std::set<std::thread::id> threads;
        tw::OrderedWorkers<int> ahead(
            c.count,
            [&](int i) {
                bool firstOnThread = false;
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    firstOnThread = threads.insert(std::this_thread::get_id()).second;
                }
                std::this_thread::sleep_for(firstOnThread ? c.firstOnThread + c.perItem : c.perItem);
                return i;
            },
            4);
        for (int i = 0; i < c.count; ++i)
            ASSERT_EQ(ahead.take(i), i) << c.name;
        const std::lock_guard<std::mutex> lock(mutex);
        if (c.spreads)
            EXPECT_GT(threads.size(), 1u) << c.name;
        else
            EXPECT_EQ(threads.size(), 1u) << c.name;
    }
}
