// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyschedule.h"

namespace Review {

namespace {

// The last header among the lines, or the one given where there is none.
QByteArray lastHeader(const QByteArray &content, const QByteArray &before)
{
    // Goes from the end back, so the first header met is the last one. For "ab\ncd\n" the lines
    // seen are the empty one after the final break, then "cd", then "ab"; end is then -1 and the
    // loop stops.
    qsizetype end = content.size();
    while (end > 0) {
        const qsizetype start = content.lastIndexOf('\n', end - 1) + 1;
        QByteArrayView line = QByteArrayView(content).sliced(start, end - start);
        if (start == 0 && line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3);
        if (line.endsWith('\r'))
            line.chop(1);
        // A round's line starts with a digit, and is passed over at once.
        if (!line.isEmpty() && !(line.front() >= '0' && line.front() <= '9') && History::isHeader(line))
            return line.toByteArray();
        end = start - 1;
    }
    return before;
}

} // namespace

HistorySchedule::HistorySchedule(QObject *parent)
    : QObject(parent)
{
}

HistorySchedule::HistorySchedule(const QString &file, QObject *parent)
    : QObject(parent)
    , fixedFile(file)
{
}

QList<Card> HistorySchedule::dueCards(const DrillSettings &settings, const QDateTime &at)
{
    return current().due(settings, at);
}

int HistorySchedule::dueCount(const DrillSettings &settings, const QDateTime &at)
{
    return current().dueCount(settings, at);
}

DueCounts HistorySchedule::dueCounts(const DrillSettings &settings, const QDateTime &at)
{
    return current().dueCounts(settings, at);
}

qint64 HistorySchedule::lastRead() const
{
    return bytesRead;
}

// Returns a reference to a member that the next look may change, so callers must be done with it
// before then.
const Schedule &HistorySchedule::current()
{
    const QString now = fixedFile.isEmpty() ? History::path() : fixedFile;
    if (now != file) {
        forget();
        file = now;
    }
    History::Loaded loaded = History::loadAppended(&extent, file);
    bytesRead = loaded.content.size();
    // Just past the last line break, or 0 where there is none. What lies beyond is a line still
    // without its break.
    qsizetype lineEnd = loaded.content.lastIndexOf('\n') + 1;
    // Appended lines come without their header, so the last known one is put before them. A failed
    // takeLater may have applied some rounds already, hence the fresh start.
    if (loaded.problem == History::Problem::None && !loaded.whole && lineEnd > 0
        && !schedule.takeLater(columns + '\n' + loaded.content.left(lineEnd))) {
        // Rounds that came before others: all of them again, in time order.
        forget();
        loaded = History::loadAppended(&extent, file);
        bytesRead += loaded.content.size();
        lineEnd = loaded.content.lastIndexOf('\n') + 1;
    }
    if (loaded.problem != History::Problem::None) {
        forget();
        return schedule;
    }
    const QByteArray lines = loaded.content.left(lineEnd);
    // Only a whole read replaces the schedule; appended lines were taken in by takeLater above.
    if (loaded.whole)
        schedule = Schedule::ofContent(lines);
    columns = lastHeader(lines, loaded.whole ? History::firstHeader() : columns);
    if (lineEnd == loaded.content.size())
        return schedule;
    // The unfinished line goes into a copy. In schedule itself its round would count twice, as the
    // line is read again once complete.
    withLastLine = schedule;
    if (!withLastLine.takeLater(columns + '\n' + loaded.content.sliced(lineEnd)))
        withLastLine = Schedule::ofContent(History::load(file).content);
    return withLastLine;
}

void HistorySchedule::forget()
{
    // Leaves file and bytesRead alone: current() still loads from the one and adds to the other
    // after this call.
    extent = History::Extent();
    columns.clear();
    schedule = Schedule();
    withLastLine = Schedule();
}

} // namespace Review
