// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HELPERSUPPORT_H
#define HELPERSUPPORT_H

#include <QByteArray>
#include <QFile>

#include <chrono>
#include <cstdio>

// The helper side of runTogether() in processsupport.h: says it is ready,
// waits for its line, and then for the moment the line names, so that all
// helpers set off within microseconds of each other.
inline bool waitForGo()
{
    std::puts("ready");
    std::fflush(stdout);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> words = input.readLine().trimmed().split(' ');
    if (words.value(0) != "go")
        return false;
    const auto at = std::chrono::system_clock::time_point(std::chrono::nanoseconds(words.value(1).toLongLong()));
    while (std::chrono::system_clock::now() < at) { }
    return true;
}

#endif // HELPERSUPPORT_H
