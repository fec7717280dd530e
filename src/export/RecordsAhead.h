#pragma once
// Records made ahead on every core and taken in record order. A batch loop takes record i, then
// i + 1, and so on, on its own thread; meanwhile worker threads make the next records, at most a
// few per worker ahead of the one taken, so memory stays bounded whatever the batch's length.
// Everything that must happen in order (naming, asking about existing files, writing) stays on
// the loop's thread; only the making is spread. Destroying it drops what was made ahead and
// waits for the workers to finish the record they are on.
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

template <typename Made>
class RecordsAhead {
  public:
    // Makes one record on one worker's thread.
    using Maker = std::function<Made(int record)>;
    // Called once on each worker's thread for that worker's own maker, so state a maker keeps
    // (a copy of the design) is never shared between threads.
    using MakerFactory = std::function<Maker()>;

    // Records `first` up to `end` (exclusive) on `workers` threads (0: one per core). A maker
    // that throws makes that record a default `Made`.
    RecordsAhead(int first, int end, int workers, MakerFactory factory)
        : next_(first), taken_(first), end_(end) {
        if (workers <= 0)
            workers = int(std::max(1u, std::thread::hardware_concurrency()));
        workers = std::max(1, std::min(workers, end - first));
        window_ = kAheadPerWorker * workers;
        for (int w = 0; w < workers && first < end; ++w)
            threads_.emplace_back([this, factory] { work(factory); });
    }

    ~RecordsAhead() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        moved_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }

    RecordsAhead(const RecordsAhead&) = delete;
    RecordsAhead& operator=(const RecordsAhead&) = delete;

    // Record `record`, waiting for it; records are taken in order, and one taken out of order
    // drops those before it. A record outside the range is a default `Made`.
    Made take(int record) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (record < taken_ || record >= end_)
            return Made();
        if (record > taken_) {
            ready_.erase(ready_.begin(), ready_.lower_bound(record));
            taken_ = record;
            next_ = std::max(next_, record);
            moved_.notify_all();
        }
        made_.wait(lock, [&] { return ready_.count(record) != 0; });
        const auto it = ready_.find(record);
        Made result = std::move(it->second);
        ready_.erase(it);
        taken_ = record + 1;
        lock.unlock();
        moved_.notify_all();
        return result;
    }

  private:
    // Records made ahead of the one taken, per worker.
    static constexpr int kAheadPerWorker = 4;

    void work(const MakerFactory& factory) {
        Maker make;
        try {
            make = factory();
        } catch (...) {
        }
        for (;;) {
            int record = 0;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                moved_.wait(lock, [&] { return stop_ || next_ >= end_ || next_ < taken_ + window_; });
                if (stop_ || next_ >= end_)
                    return;
                record = next_++;
            }
            Made result;
            try {
                if (make)
                    result = make(record);
            } catch (...) {
                result = Made();
            }
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                // A record passed over while it was made is not kept.
                if (record >= taken_)
                    ready_.emplace(record, std::move(result));
            }
            made_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable made_;  // a record is ready
    std::condition_variable moved_; // the window moved on, or the batch stops
    std::map<int, Made> ready_;
    int next_;   // the next record a worker takes
    int taken_;  // the record the loop takes next
    int end_;
    int window_ = 1;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};
