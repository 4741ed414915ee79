// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FILESIZELIMIT_H
#define FILESIZELIMIT_H

#include <csignal>

#include <sys/resource.h>

// A disk that takes no more than room bytes per file, for root as well. A
// write that starts at the limit raises SIGXFSZ, whose default action ends
// the process: the program's own writes must not be ended by it. Where code
// of Qt's own writes too, the signal can be ignored for the while.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t room, bool ignoreSignal = false)
        : ignoring(ignoreSignal)
    {
        if (ignoring)
            previous = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        if (ignoring)
            std::signal(SIGXFSZ, previous);
    }

private:
    rlimit saved {};
    const bool ignoring;
    void (*previous)(int) = nullptr;
};

#endif // FILESIZELIMIT_H
