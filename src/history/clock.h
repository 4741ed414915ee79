// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CLOCK_H
#define CLOCK_H

#include <QDateTime>
#include <QtGlobal>

#include <functional>

// Where the program takes the time from: the system's clocks, or the ones a
// test hands in to the parts that read them.
struct Clock
{
    // The seed of each deal: the calendar time in whole seconds, so that two
    // deals within one second are the same.
    std::function<quint32()> seed;
    // The moment of a Check, as the history keeps it, and the moment at which
    // the review schedule is looked at.
    std::function<QDateTime()> now;
    // A steady count of milliseconds, for how long a round took.
    std::function<qint64()> steadyMilliseconds;

    static Clock system();
    // The system's clocks, but a calendar that stands at the moment.
    static Clock standingAt(const QDateTime &moment);
};

#endif // CLOCK_H
