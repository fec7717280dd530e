#pragma once
// A full disk without root: in a forked child whose files may not grow past a limit, a write
// past it fails (EFBIG) as one on a full disk fails, instead of the signal killing the child.
// The limit holds for the whole process, so only the child carries it; it answers through its
// exit code and leaves at once (_exit: no handlers, no leak check of the copied heap).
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
