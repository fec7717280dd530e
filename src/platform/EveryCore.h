#pragma once
// Independent pieces of one piece of work, done on every core at once. For drawing and
// computing only: a piece must never wait for the thread that started it (a message box, a
// widget), which may be waiting for the pieces.
//
//   tw::forEachOnEveryCore(int(jobs.size()), [&](int i) { jobs[i].pixels = draw(jobs[i]); });
//
// or, to go on meanwhile and take the results later:
//   tw::WorkOnEveryCore drawing(int(jobs.size()), [&](int i) { ... });
//   ... other work, touching nothing the pieces touch ...
//   drawing.wait();
#include <functional>
#include <memory>

namespace tw {

// Calls work(0) to work(count - 1), each once, on the process's worker threads, and returns when
// all have ended. What a piece throws is thrown here, once every piece has ended.
void forEachOnEveryCore(int count, const std::function<void(int)>& work);

// The same, started at construction and not waited for until wait(). Destroyed before that, it
// begins no piece that has not begun and waits for those under way (without throwing), so that
// no piece outlives what it works on.
class WorkOnEveryCore {
  public:
    WorkOnEveryCore(int count, std::function<void(int)> work);
    ~WorkOnEveryCore();
    WorkOnEveryCore(const WorkOnEveryCore&) = delete;
    WorkOnEveryCore& operator=(const WorkOnEveryCore&) = delete;

    // Returns once every piece has ended; throws what the first failing piece threw.
    void wait();

  private:
    struct Run;
    std::shared_ptr<Run> run_;
};

} // namespace tw
