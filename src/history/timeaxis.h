// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TIMEAXIS_H
#define TIMEAXIS_H

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

// The dated ticks of a time axis, at steps a reader counts in: hours, days,
// weeks, months or years, on the hour, at midnight, on the first day of the
// week, of the month, of the year.
namespace TimeAxis {

enum class Step {
    Hour,
    ThreeHours,
    SixHours,
    TwelveHours,
    Day,
    TwoDays,
    Week,
    TwoWeeks,
    Month,
    Quarter,
    HalfYear,
    Year,
    TwoYears,
    FiveYears,
    TenYears,
};

struct Ticks
{
    Step step = Step::Day;
    // In the local time, from the first to the last.
    QList<QDateTime> moments;
};

// The ticks from first to last at the finest step that gives no more than
// most of them. The week starts on the locale's first day of the week.
Ticks ticks(const QDateTime &first, const QDateTime &last, int most, const QLocale &locale);

// How a tick at that step is labelled: the time of day for hours, the date
// for days and weeks, the month and year for months, the year for years.
QString label(const QDateTime &tick, Step step, const QLocale &locale);

} // namespace TimeAxis

#endif // TIMEAXIS_H
