#pragma once
// A full disk, or a kill part-way through a write, without root: in a forked child whose files
// may not grow past a limit, a write past it fails (EFBIG) as one on a full disk fails, or, with
// the signal left to its default, ends the child there.
// The limit holds for the whole process, so only the child carries it; it answers through its
// exit code and leaves at once (_exit: no handlers, no leak check of the copied heap).
#include "platform/Log.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in the child and answers its exit code (0 to 255), or -1 when the child did not
// end by exiting.
inline int Run_With_File_Size_Limit(rlim_t limit, const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit bound{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &bound) != 0)
            ::_exit(254);
        const int code = body();
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    pid_t ended = -1;
    do
        ended = ::waitpid(child, &status, 0);
    while (ended < 0 && errno == EINTR);
    if (ended != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A kill part-way through a write: in a forked child whose files may not grow past `limit`, the
// write that would cross it ends the child with SIGXFSZ, after the bytes below the limit are
// written, as a kill at that moment would. Whether the child died so: not, when `body` ended
// without writing that far. No core is dumped, and the log is silenced, so that nothing but the
// write looked at can reach the limit.
inline bool Run_Killed_Past_File_Size(rlim_t limit, const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCore{0, 0};
        const rlimit bound{limit, limit};
        if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &bound) != 0)
            ::_exit(254);
        tw::setLogSink([](const QString&) {});
        body();
        ::_exit(0);
    }
    int status = 0;
    pid_t ended = -1;
    do
        ended = ::waitpid(child, &status, 0);
    while (ended < 0 && errno == EINTR);
    return ended == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

// The same limit on this process for a scope, without a fork: for a step that draws large
// pictures, which Qt hands to a pool of threads a forked child does not have. Only the soft limit
// is lowered, so it can be raised again at the end; SIGXFSZ is ignored meanwhile. Nothing else of
// the test may write a file past the limit while it holds.
class Scoped_File_Size_Limit {
  public:
    explicit Scoped_File_Size_Limit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit bound = saved_;
        bound.rlim_cur = limit;
        applied_ = ::setrlimit(RLIMIT_FSIZE, &bound) == 0;
    }
    ~Scoped_File_Size_Limit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    Scoped_File_Size_Limit(const Scoped_File_Size_Limit&) = delete;
    Scoped_File_Size_Limit& operator=(const Scoped_File_Size_Limit&) = delete;
    bool applied() const { return applied_; }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool applied_ = false;
};
