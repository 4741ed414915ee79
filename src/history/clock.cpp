// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock.h"

#include <chrono>
#include <ctime>

// Builds clocks from lambdas that read the system's time at each call, not when the Clock is made.
Clock Clock::system()
{
    return {
        [] { return quint32(std::time(nullptr)); },
        [] { return QDateTime::currentDateTime(); },
        [] {
            const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
            return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
        },
    };
}

Clock Clock::standingAt(const QDateTime &moment)
{
    // Just the calendar is replaced below; the seed and the steady count keep running.
    Clock clock = system();
    clock.now = [moment] { return moment; };
    return clock;
}
