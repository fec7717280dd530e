#include "platform/EveryCore.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace tw {

namespace {

// One call's pieces: taken by whichever thread comes first.
struct Run {
    int count = 0;
    const std::function<void(int)>* work = nullptr;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable ended;
    int done = 0; // pieces ended, under `mutex`
    std::exception_ptr failure;

    // Does pieces until none is left to take. A thread that comes once all are taken touches
    // nothing of the call, which may have returned.
    void takePieces() {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            std::exception_ptr failed;
            try {
                (*work)(i);
            } catch (...) {
                failed = std::current_exception();
            }
            const std::lock_guard<std::mutex> lock(mutex);
            if (failed && !failure)
                failure = failed;
            if (++done == count)
                ended.notify_all();
        }
    }
};

} // namespace

void forEachOnEveryCore(int count, const std::function<void(int)>& work) {
    if (count <= 0)
        return;
    auto run = std::make_shared<Run>();
    run->count = count;
    run->work = &work;
    // On Qt's own pool: on its threads Qt converts and scales images inline, where on any other
    // thread it hands the rows to that pool and waits for them. A piece drawing pictures on the
    // calling thread would wait for the pool's threads to finish every other piece first; so the
    // calling thread only waits. Nothing of the program's own long work runs on that pool (the
    // jobs have a pool of their own), so its threads are soon free. A call made on one of its
    // threads does its pieces itself.
    QThreadPool* pool = QThreadPool::globalInstance();
    if (count == 1 || !pool || pool->contains(QThread::currentThread())) {
        run->takePieces();
    } else {
        const int helpers = std::min(count, std::max(1, pool->maxThreadCount()));
        for (int i = 0; i < helpers; ++i)
            pool->start([run] { run->takePieces(); });
    }
    {
        std::unique_lock<std::mutex> lock(run->mutex);
        run->ended.wait(lock, [&] { return run->done == run->count; });
    }
    if (run->failure)
        std::rethrow_exception(run->failure);
}

} // namespace tw
