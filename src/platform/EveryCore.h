#pragma once
// Independent pieces of one piece of work, done on every core at once, the calling thread among
// them; returns when all are done. For drawing and computing only: a piece must never wait for
// the calling thread (a message box, a widget), which waits for the pieces.
//
//   tw::forEachOnEveryCore(int(jobs.size()), [&](int i) { jobs[i].pixels = draw(jobs[i]); });
#include <functional>

namespace tw {

// Calls work(0) to work(count - 1), each once, on the calling thread and the process's worker
// threads. What a piece throws is thrown here, once every piece has ended.
void forEachOnEveryCore(int count, const std::function<void(int)>& work);

} // namespace tw
