#include "platform/EveryCore.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

namespace tw {

// One call's pieces: taken one at a time by whichever thread comes first.
struct WorkOnEveryCore::Run : std::enable_shared_from_this<Run> {
    int count = 0;
    std::function<void(int)> work;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable ended;
    int done = 0; // pieces ended, under `mutex`
    std::exception_ptr failure;

    // Does the next piece, if one is left; false when none was.
    bool takePiece() {
        const int i = next.fetch_add(1);
        if (i >= count)
            return false;
        std::exception_ptr failed;
        try {
            work(i);
        } catch (...) {
            failed = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mutex);
        if (failed && !failure)
            failure = failed;
        if (++done == count)
            ended.notify_all();
        return true;
    }

    // A worker's turn: one piece, then back in the pool's queue behind whatever came meanwhile.
    // Qt's own drawing hands the rows of a large fill to the same pool and waits for them; a
    // helper that kept its thread until every piece was done would hold up the window's paint.
    void helpOn(QThreadPool* pool) {
        if (takePiece() && next.load() < count)
            pool->start([self = shared_from_this(), pool] { self->helpOn(pool); });
    }

    // No piece not yet taken is taken any more; they count as ended.
    void cancel() {
        const int taken = std::min(next.exchange(count), count);
        const std::lock_guard<std::mutex> lock(mutex);
        done += count - taken;
        if (done == count)
            ended.notify_all();
    }

    void waitForAll() {
        std::unique_lock<std::mutex> lock(mutex);
        ended.wait(lock, [&] { return done == count; });
    }
};

WorkOnEveryCore::WorkOnEveryCore(int count, std::function<void(int)> work) : run_(std::make_shared<Run>()) {
    run_->count = std::max(count, 0);
    run_->work = std::move(work);
    if (run_->count == 0)
        return;
    // On Qt's own pool: on its threads Qt converts and scales images inline, where on any other
    // thread it hands the rows to that pool and waits for them. A piece drawing pictures on the
    // calling thread would wait for the pool's threads to finish other pieces first; so the
    // calling thread only waits. Nothing of the program's own long work runs on that pool (the
    // jobs have a pool of their own), so its threads are soon free. A call made on one of its
    // threads does its pieces itself.
    QThreadPool* pool = QThreadPool::globalInstance();
    if (run_->count == 1 || !pool || pool->contains(QThread::currentThread())) {
        while (run_->takePiece()) {
        }
        return;
    }
    const int helpers = std::min(run_->count, std::max(1, pool->maxThreadCount()));
    for (int i = 0; i < helpers; ++i)
        pool->start([run = run_, pool] { run->helpOn(pool); });
}

WorkOnEveryCore::~WorkOnEveryCore() {
    run_->cancel();
    run_->waitForAll();
}

void WorkOnEveryCore::wait() {
    run_->waitForAll();
    if (run_->failure)
        std::rethrow_exception(std::exchange(run_->failure, nullptr));
}

void forEachOnEveryCore(int count, const std::function<void(int)>& work) {
    WorkOnEveryCore pieces(count, work);
    pieces.wait();
}

} // namespace tw
