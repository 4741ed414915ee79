// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FULLDISK_H
#define FULLDISK_H

#include <csignal>

#include <sys/resource.h>

// A disk that takes no more than room bytes per file while this lasts, for
// root as well, whom permission bits would not stop: with no room every write
// into a file fails. It ends with its scope, or earlier with end(), for
// example inside the answer to the warning that the failed write brings up.
//
// A write beyond the limit also raises SIGXFSZ, whose default action ends the
// process; a real full disk raises nothing, so the signal is ignored while
// this lasts. Where the code under test must cope with the signal itself,
// keep its default action: the test then dies if the code lets it through.
class FullDisk
{
public:
    enum class Signal { Ignored, EndsProcess };

    explicit FullDisk(rlim_t room = 0, Signal signal = Signal::Ignored)
        : ignoring(signal == Signal::Ignored)
    {
        if (ignoring)
            previous = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
    ~FullDisk()
    {
        end();
    }

    void end()
    {
        if (!active)
            return;
        setrlimit(RLIMIT_FSIZE, &saved);
        if (ignoring)
            std::signal(SIGXFSZ, previous);
        active = false;
    }

private:
    rlimit saved {};
    const bool ignoring;
    void (*previous)(int) = nullptr;
    bool active = true;
};

#endif // FULLDISK_H
