#include "barcodegen/BarcodeBatch.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Pictures made ahead of the one being delivered, per worker.
constexpr int kAheadPerWorker = 8;

tw::Picture renderSafely(const std::function<tw::Picture(int)>& render, int index) {
    try {
        return render(index);
    } catch (...) {
        return tw::Picture();
    }
}

} // namespace

int Render_Barcode_Records(int count, const std::function<tw::Picture(int)>& render,
                           const std::function<bool(int, const tw::Picture&)>& deliver, int workers) {
    if (count <= 0)
        return 0;
    if (workers <= 0)
        workers = int(std::max(1u, std::thread::hardware_concurrency()));
    workers = std::min(workers, count);
    if (workers == 1) {
        for (int i = 0; i < count; ++i)
            if (!deliver(i, renderSafely(render, i)))
                return i + 1;
        return count;
    }

    const int window = kAheadPerWorker * workers;
    std::mutex mutex;
    std::condition_variable madeOne; // the record the calling thread waits for is ready
    std::condition_variable tookOne; // the window moved on, or the batch stops
    std::map<int, tw::Picture> ready;
    int next = 0;         // the next record a worker takes
    int delivering = 0;   // the record the calling thread delivers next
    bool waiting = false; // the calling thread sleeps until `delivering` is ready
    int idle = 0;         // workers asleep at the end of the window
    bool stop = false;

    // A thread is woken only when it sleeps and what it waits for has come: the calling thread
    // when the record it waits for is ready, a worker when the window moves on. Waking every
    // thread for every record would cost more than a small picture takes to make.
    const auto work = [&] {
        for (;;) {
            int index = 0;
            {
                std::unique_lock<std::mutex> lock(mutex);
                ++idle;
                tookOne.wait(lock, [&] { return stop || next >= count || next < delivering + window; });
                --idle;
                if (stop || next >= count)
                    return;
                index = next++;
            }
            tw::Picture picture = renderSafely(render, index);
            bool wake = false;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ready.emplace(index, std::move(picture));
                wake = waiting && index == delivering;
            }
            if (wake)
                madeOne.notify_one();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(size_t(workers));
    for (int w = 0; w < workers; ++w)
        pool.emplace_back(work);

    const auto finish = [&] {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        tookOne.notify_all();
        for (std::thread& t : pool)
            t.join();
    };
    int delivered = 0;
    try {
        for (int i = 0; i < count; ++i) {
            tw::Picture picture;
            bool wakeWorker = false;
            {
                std::unique_lock<std::mutex> lock(mutex);
                waiting = true;
                madeOne.wait(lock, [&] { return ready.count(i) != 0; });
                waiting = false;
                const auto it = ready.find(i);
                picture = std::move(it->second);
                ready.erase(it);
                delivering = i + 1;
                wakeWorker = idle > 0;
            }
            if (wakeWorker)
                tookOne.notify_one();
            ++delivered;
            if (!deliver(i, picture))
                break;
        }
    } catch (...) {
        // The workers must not outlive what they work on.
        finish();
        throw;
    }
    finish();
    return delivered;
}
