#include "export/BatchPlacing.h"

#include <algorithm>
#include <utility>

BatchPlacing::BatchPlacing(int threads) {
    threads_.reserve(size_t(std::max(1, threads)));
    for (int i = 0; i < std::max(1, threads); ++i)
        threads_.emplace_back([this] { work(); });
}

BatchPlacing::~BatchPlacing() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    handedOver_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void BatchPlacing::place(int record, const QString& named, StagedFile staged) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        Item item;
        item.outcome.record = record;
        item.outcome.named = named;
        item.outcome.staged = std::move(staged);
        items_.push_back(std::move(item));
    }
    handedOver_.notify_one();
}

std::vector<BatchPlacing::Outcome> BatchPlacing::takeOutcomes(int leftAtMost) {
    std::vector<Outcome> out;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        while (!items_.empty() && items_.front().done) {
            out.push_back(std::move(items_.front().outcome));
            items_.pop_front();
        }
        if (int(items_.size()) <= std::max(0, leftAtMost))
            return out;
        placed_.wait(lock, [this] { return items_.front().done; });
    }
}

int BatchPlacing::outstanding() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return int(items_.size());
}

void BatchPlacing::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Items are never removed before they are done, so the one picked stays where it is.
        const auto next = [this] {
            return std::find_if(items_.begin(), items_.end(), [](const Item& i) { return !i.started; });
        };
        handedOver_.wait(lock, [&] { return stopping_ || next() != items_.end(); });
        auto found = next();
        if (found == items_.end())
            return; // stopping, and nothing left to place
        Item& item = *found;
        item.started = true;
        lock.unlock();
        item.outcome.placed = Put_Staged_File_If_Free(item.outcome.staged, item.outcome.named);
        lock.lock();
        item.done = true;
        placed_.notify_all();
    }
}
