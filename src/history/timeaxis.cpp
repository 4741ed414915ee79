// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeaxis.h"

namespace TimeAxis {

namespace {

// Picks calendar moments for a time axis and turns them into text. ticks() tries the steps of this
// table in order, finest first, and keeps the first one whose moments are few enough; for each it
// starts at firstTick() and goes on with next(). hoursOf() and monthsOf() sort the steps into
// hours, months and, where both give 0, days and weeks, and this decides both the arithmetic and
// the form of label(). No state is kept between calls.
constexpr Step steps[] = { Step::Hour, Step::ThreeHours, Step::SixHours, Step::TwelveHours, Step::Day, Step::TwoDays,
    Step::Week, Step::TwoWeeks, Step::Month, Step::Quarter, Step::HalfYear, Step::Year, Step::TwoYears, Step::FiveYears,
    Step::TenYears };

int hoursOf(Step step)
{
    switch (step) {
    case Step::Hour:
        return 1;
    case Step::ThreeHours:
        return 3;
    case Step::SixHours:
        return 6;
    case Step::TwelveHours:
        return 12;
    default:
        return 0;
    }
}

int monthsOf(Step step)
{
    switch (step) {
    case Step::Month:
        return 1;
    case Step::Quarter:
        return 3;
    case Step::HalfYear:
        return 6;
    case Step::Year:
        return 12;
    case Step::TwoYears:
        return 24;
    case Step::FiveYears:
        return 60;
    case Step::TenYears:
        return 120;
    default:
        return 0;
    }
}

// startOfDay() gives the first moment that exists on the date, which is later than 00:00 where a
// clock change skips midnight.
QDateTime midnight(const QDate &date)
{
    return date.startOfDay();
}

QDateTime next(const QDateTime &tick, Step step)
{
    if (const int hours = hoursOf(step))
        return tick.addSecs(hours * 3600);
    if (const int months = monthsOf(step))
        return midnight(tick.date().addMonths(months));
    // Only day and week steps get here, so what is left at the end of the chain is TwoWeeks.
    const int days = step == Step::Day ? 1 : step == Step::TwoDays ? 2 : step == Step::Week ? 7 : 14;
    return midnight(tick.date().addDays(days));
}

// The first tick at or after the moment.
QDateTime firstTick(const QDateTime &from, Step step, const QLocale &locale)
{
    const QDate date = from.date();
    if (const int hours = hoursOf(step)) {
        QDateTime tick(date, QTime(from.time().hour() / hours * hours, 0));
        while (tick < from)
            tick = tick.addSecs(hours * 3600);
        return tick;
    }
    if (const int months = monthsOf(step)) {
        // Months counted from year 0, so that quarters and years fall where a calendar has them.
        const int index = date.year() * 12 + date.month() - 1;
        // May 2024 has index 24292; for a quarter the remainder is 1, so start is 24291, which is
        // April 2024.
        int start = index - (index % months + months) % months;
        QDateTime tick = midnight(QDate(start / 12, start % 12 + 1, 1));
        while (tick < from) {
            start += months;
            tick = midnight(QDate(start / 12, start % 12 + 1, 1));
        }
        return tick;
    }
    QDate day = date;
    if (step == Step::Week || step == Step::TwoWeeks) {
        // Days since the week began: a Wednesday, 3, with Sunday, 7, as the first day gives (3 - 7
        // + 7) % 7 = 3.
        const int back = (day.dayOfWeek() - int(locale.firstDayOfWeek()) + 7) % 7;
        day = day.addDays(-back);
    }
    // Every other day or week by its Julian day, so that the ticks stay put as the history grows.
    if (step == Step::TwoDays && day.toJulianDay() % 2)
        day = day.addDays(-1);
    // Week starts share a weekday, so this quotient grows by one from each to the next, and every
    // other one is odd.
    if (step == Step::TwoWeeks && (day.toJulianDay() / 7) % 2)
        day = day.addDays(-7);
    QDateTime tick = midnight(day);
    while (tick < from)
        tick = next(tick, step);
    return tick;
}

} // namespace

Ticks ticks(const QDateTime &first, const QDateTime &last, int most, const QLocale &locale)
{
    const QDateTime from = first.toLocalTime();
    const QDateTime to = last.toLocalTime();
    most = qMax(1, most);
    Ticks result;
    for (const Step step : steps) {
        result.step = step;
        result.moments.clear();
        for (QDateTime tick = firstTick(from, step, locale); tick <= to; tick = next(tick, step)) {
            result.moments.append(tick);
            // One tick too many rejects the step, so a long span is not walked hour by hour. A
            // span without a full hour, such as 10:10 to 10:40, gives an empty list, which is
            // accepted at Step::Hour.
            if (result.moments.size() > most)
                break;
        }
        if (result.moments.size() <= most)
            return result;
    }
    return result;
}

QString label(const QDateTime &tick, Step step, const QLocale &locale)
{
    if (hoursOf(step))
        return locale.toString(tick.time(), QLocale::ShortFormat);
    // Year steps are taken out first, since monthsOf() is not 0 for them either.
    if (monthsOf(step) >= 12)
        return QString::number(tick.date().year());
    if (monthsOf(step))
        return locale.standaloneMonthName(tick.date().month(), QLocale::ShortFormat) + QLatin1Char(' ')
            + QString::number(tick.date().year());
    return locale.toString(tick.date(), QLocale::ShortFormat);
}

} // namespace TimeAxis
