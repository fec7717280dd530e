#pragma once
// Work made ahead on a pool of threads and taken in order on one: a batch uses every core and
// still hands its results on one by one, as a single loop would.
//
//   tw::OrderedWorkers<QByteArray> ahead(count, [](int i) { return encode(i); });
//   for (int i = 0; i < count; ++i)
//       write(ahead.take(i));
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tw {

template <typename T>
class OrderedWorkers {
  public:
    // Items made ahead of the one taken next, per worker: enough to keep every worker busy while
    // the taker is slow for a moment, few enough that memory stays bounded whatever the count.
    static constexpr int kAheadPerWorker = 8;

    // Makes items 0 to count - 1 with `make` on up to `workers` threads (0: one per core besides
    // the taker's). `discard` is given each item made but never taken, when the workers are stopped.
    // `aheadPerWorker` (0: kAheadPerWorker) sizes the window: a larger one keeps the other
    // workers busy longer while one is put aside by the system, for items that hold little.
    OrderedWorkers(int count, std::function<T(int)> make, int workers = 0, std::function<void(T&)> discard = {},
                   int aheadPerWorker = 0)
        : count_(std::max(0, count)), make_(std::move(make)), discard_(std::move(discard)) {
        start(workers, aheadPerWorker);
    }
    // The same with a maker of each worker's own: `makerPerThread` is called once on each worker's
    // thread, so what a maker keeps (a copy of a document, say) is never shared between threads.
    // A maker that cannot be made fails every item its worker takes up.
    using Maker = std::function<T(int)>;
    struct PerThread {
        std::function<Maker()> makerPerThread;
    };
    OrderedWorkers(int count, PerThread factory, int workers = 0, std::function<void(T&)> discard = {},
                   int aheadPerWorker = 0)
        : count_(std::max(0, count)), factory_(std::move(factory.makerPerThread)), discard_(std::move(discard)) {
        start(workers, aheadPerWorker);
    }
    ~OrderedWorkers() { stop(); }
    OrderedWorkers(const OrderedWorkers&) = delete;
    OrderedWorkers& operator=(const OrderedWorkers&) = delete;

    // Item `index`, waiting for it; items are taken in order from 0, each once. What `make`
    // threw for it is thrown here.
    T take(int index) {
        Made made;
        bool wakeWorkers = false;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            Slot& slot = slots_[size_t(index % window_)];
            const auto ready = [&] { return slot.ready && slot.index == index; };
            while (!ready() && anotherWorkerPays()) {
                pool_.emplace_back([this] { work(); });
                lock.unlock();
                lock.lock();
            }
            waiting_ = index;
            madeOne_.wait(lock, ready);
            waiting_ = -1;
            made = std::move(slot.made);
            slot.ready = false;
            taken_ = index + 1;
            wakeWorkers = idle_ > 0 && taken_ + window_ - next_ >= wakeAt_;
        }
        if (wakeWorkers)
            tookOne_.notify_one();
        if (made.failure)
            std::rethrow_exception(made.failure);
        return std::move(made.item);
    }

    // Ends the work: workers finish the item they are on, and every item made but not taken
    // goes to `discard`. Nothing can be taken afterwards.
    void stop() {
        std::vector<std::thread> pool;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
            pool.swap(pool_);
        }
        tookOne_.notify_all();
        for (std::thread& t : pool)
            t.join();
        for (Slot& slot : slots_) {
            if (discard_ && slot.ready && !slot.made.failure)
                discard_(slot.made.item);
            slot.ready = false;
        }
    }

  private:
    void start(int workers, int aheadPerWorker) {
        // The taker keeps a core of its own: it hands the items on in order, so every worker
        // waits whenever the system puts it aside for one of them.
        if (workers <= 0)
            workers = std::max(1, int(std::thread::hardware_concurrency()) - 1);
        workers = std::min(workers, count_);
        window_ = (aheadPerWorker > 0 ? aheadPerWorker : kAheadPerWorker) * std::max(1, workers);
        // A few items for each worker: with a long window, waiting for half of it to be free
        // would leave every worker asleep while the taker works through it alone.
        wakeAt_ = std::clamp(2 * std::max(1, workers), 1, std::max(1, window_ / 2));
        slots_.resize(size_t(window_));
        pool_.reserve(size_t(std::max(0, workers)));
        mostWorkers_ = workers;
        if (workers > 0)
            pool_.emplace_back([this] { work(); });
    }

    // Workers are started as the taker finds its next item not yet made, and only while what is
    // left to make would keep one more busy several times as long as a worker takes to start:
    // a worker's first item can cost far more than the rest (a thread's own fonts, say, which
    // threads load one at a time), so a short batch is made on the few workers that pay and a
    // long one is soon on all of them. Until one worker has made two items nothing is known.
    bool anotherWorkerPays() const {
        if (stopped_ || int(pool_.size()) >= mostWorkers_ || next_ >= count_ || itemsTimed_ == 0)
            return false;
        const double perItem = double(quickestItem_.count());
        const double start = std::max(0.0, double(firstItemTime_.count()) - perItem);
        const double leftPerWorker = perItem * double(count_ - next_) / double(pool_.size() + 1);
        return leftPerWorker >= kStartsPerShare * start;
    }

    struct Made {
        T item{};
        std::exception_ptr failure;
    };
    // Item `index` lives in slot index % window_ from its making to its taking: the window never
    // holds two items of one slot.
    struct Slot {
        Made made;
        int index = -1;
        bool ready = false;
    };

    // A thread is woken only when it sleeps and what it waits for has come: the taker when its
    // item is ready; sleeping workers once two items a worker are free in the window (at most
    // half of it), so each wakes to several items. Waking a thread for every item would cost
    // more than a small item takes to make, and would tie the taker, whose pace bounds the
    // whole, to a wake-up per item. The taker wakes one sleeping worker and each woken worker
    // the next while there is room: every wake-up costs its waker, and the taker's time is the
    // batch's.
    void work() {
        const auto born = Clock::now();
        Maker own;
        std::exception_ptr noMaker;
        if (factory_) {
            try {
                own = factory_();
            } catch (...) {
                noMaker = std::current_exception();
            }
        }
        const Maker& make = factory_ ? own : make_;
        bool first = true;
        for (;;) {
            int index = 0;
            bool passOn = false;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                ++idle_;
                tookOne_.wait(lock, [&] { return stopped_ || next_ >= count_ || next_ < taken_ + window_; });
                --idle_;
                if (stopped_ || next_ >= count_)
                    return;
                index = next_++;
                passOn = idle_ > 0 && next_ < count_ && next_ < taken_ + window_;
            }
            if (passOn)
                tookOne_.notify_one();
            const auto began = first ? born : Clock::now();
            Made made;
            try {
                if (noMaker)
                    std::rethrow_exception(noMaker);
                made.item = make(index);
            } catch (...) {
                made.failure = std::current_exception();
            }
            const auto ended = Clock::now();
            bool wake = false;
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                if (first)
                    firstItemTime_ = std::max(firstItemTime_, ended - began);
                else {
                    quickestItem_ = itemsTimed_ == 0 ? ended - began : std::min(quickestItem_, ended - began);
                    ++itemsTimed_;
                }
                Slot& slot = slots_[size_t(index % window_)];
                slot.made = std::move(made);
                slot.index = index;
                slot.ready = true;
                wake = waiting_ == index;
            }
            if (wake)
                madeOne_.notify_one();
            first = false;
        }
    }

    using Clock = std::chrono::steady_clock;
    // A worker is started only if its share of what is left is this many times its start.
    static constexpr double kStartsPerShare = 8;

    const int count_;
    const std::function<T(int)> make_;
    const std::function<Maker()> factory_;
    const std::function<void(T&)> discard_;
    int window_ = 0;
    std::mutex mutex_;
    std::condition_variable madeOne_; // the item the taker waits for is ready
    std::condition_variable tookOne_; // the window moved on, or the work stops
    int wakeAt_ = 1; // free places in the window at which sleeping workers are woken
    std::vector<Slot> slots_;
    int next_ = 0;     // the next item a worker makes
    int taken_ = 0;    // items taken so far
    int waiting_ = -1; // the item the taker sleeps on
    int idle_ = 0;     // workers asleep at the end of the window
    bool stopped_ = false;
    int mostWorkers_ = 0;
    Clock::duration firstItemTime_{};   // the longest a worker took from its start to its first item
    // The quickest of the other items: an item's own cost, whatever warmed up late or was put
    // aside by the system.
    Clock::duration quickestItem_{};
    long long itemsTimed_ = 0; // items timed besides the first on each worker
    std::vector<std::thread> pool_;
};

} // namespace tw
