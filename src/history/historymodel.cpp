// SPDX-License-Identifier: GPL-3.0-or-later
#include "historymodel.h"

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// The set drops repeats and sorts, so rounds in bases 16, 2 and 16 give 2, 16. The member pointer
// lets one loop serve both the source and the destination base.
QList<int> basesOf(const QList<History::Round> &rounds, int DrillSettings::*base)
{
    std::set<int> bases;
    for (const History::Round &round : rounds)
        bases.insert(round.settings.*base);
    return QList<int>(bases.cbegin(), bases.cend());
}

} // namespace

HistoryModel::HistoryModel(QList<History::Round> rounds, const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , locale(locale)
{
    // Sorting on the moments alone keeps it quick; rounds of the same second
    // keep the order of the file, the later one first.
    QList<qint64> moments;
    moments.reserve(rounds.size());
    for (const History::Round &round : std::as_const(rounds))
        moments.append(round.time.toSecsSinceEpoch());
    QList<int> order(rounds.size());
    // Filled from the back, so the indices start out as n-1 down to 0. The stable sort leaves
    // equal moments in that order, which is what puts the later line of the file first.
    std::iota(order.rbegin(), order.rend(), 0);
    std::stable_sort(order.begin(), order.end(), [&moments](int a, int b) { return moments[a] > moments[b]; });
    // Put in that order where they are, so that a long history is not held twice.
    for (qsizetype start = 0; start < order.size(); ++start) {
        // -1 marks a place already filled by an earlier cycle; following it again would move its
        // round away.
        if (order[start] < 0)
            continue;
        History::Round first = std::move(rounds[start]);
        qsizetype at = start;
        while (order[at] != start) {
            const qsizetype from = order[at];
            rounds[at] = std::move(rounds[from]);
            order[at] = -1;
            at = from;
        }
        rounds[at] = std::move(first);
        order[at] = -1;
    }
    // Up to here the bare name means the parameter, which hides the member. The member must be set
    // before setFilter, which reads it to fill shown.
    this->rounds = std::move(rounds);
    setFilter(0, 0);
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a cell has no children, so only the invalid root index has rows.
    return parent.isValid() ? 0 : int(shown.size());
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= shown.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return text(round(index.row()), index.column());
    // A screen reader says the digits of each task one by one, the tasks apart.
    if (role == Qt::AccessibleTextRole && index.column() == MissedColumn) {
        QStringList spoken;
        for (const QString &task : missedTasks(round(index.row())))
            spoken.append(Drill::spokenDigits(task));
        return spoken.join(QStringLiteral(", "));
    }
    if (role == Qt::TextAlignmentRole) {
        const bool figure = index.column() == ScoreColumn || index.column() == TimeColumn;
        return int(Qt::AlignVCenter | (figure ? Qt::AlignRight : Qt::AlignLeft));
    }
    return QVariant();
}

QString HistoryModel::text(const History::Round &round, int column) const
{
    const DrillSettings &s = round.settings;
    switch (column) {
    case DateColumn:
        // The stored offset is that of the Check; shown in the zone of this machine, the hour and
        // even the date can differ from it.
        return locale.toString(round.time.toLocalTime(), QLocale::ShortFormat);
    case PresetColumn:
        return round.preset;
    case BasesColumn:
        return tr("%1 → %2").arg(locale.toString(s.baseSource), locale.toString(s.baseDestination));
    case RangeColumn:
        return tr("%1 – %2").arg(locale.toString(s.rangeMin), locale.toString(s.rangeMax));
    case ScoreColumn:
        return tr("%1 from %2").arg(locale.toString(round.right), locale.toString(Drill::taskCount));
    case TimeColumn:
        return tr("%1 s").arg(locale.toString(round.seconds));
    case MissedColumn:
        return missedTasks(round).join(QLatin1Char(' '));
    }
    return QString();
}

// Each missed value as its task was written, so that a pattern of a signed
// form reads as the pattern that was asked, not as the value behind it.
QStringList HistoryModel::missedTasks(const History::Round &round)
{
    QStringList tasks;
    tasks.reserve(round.missed.size());
    for (const int value : round.missed)
        tasks.append(Drill::taskText(value, round.settings));
    return tasks;
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row numbers and the other roles are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case DateColumn:
        return tr("Date");
    case PresetColumn:
        return tr("Preset");
    case BasesColumn:
        return tr("Bases");
    case RangeColumn:
        return tr("Range");
    case ScoreColumn:
        return tr("Score");
    case TimeColumn:
        return tr("Time");
    case MissedColumn:
        return tr("Missed values");
    }
    return QVariant();
}

void HistoryModel::setFilter(int baseSource, int baseDestination)
{
    // Row numbers take on new meanings here, so the change to shown has to stay between the begin
    // and end of the reset for views to drop their old indexes.
    beginResetModel();
    shown.clear();
    for (int i = 0; i < rounds.size(); ++i) {
        const DrillSettings &s = rounds[i].settings;
        // The two tests are joined, so 2 and 0 keep every round from base 2, whatever its
        // destination. If those are rounds 0 and 2 of three, shown is 0, 2 and row 1 means round
        // 2.
        if ((baseSource == 0 || s.baseSource == baseSource)
            && (baseDestination == 0 || s.baseDestination == baseDestination))
            shown.append(i);
    }
    endResetModel();
}

QList<int> HistoryModel::sourceBases() const
{
    // Read from all rounds rather than those shown, so the bases on offer do not shrink once a
    // filter is set.
    return basesOf(rounds, &DrillSettings::baseSource);
}

QList<int> HistoryModel::destinationBases() const
{
    return basesOf(rounds, &DrillSettings::baseDestination);
}

int HistoryModel::roundCount() const
{
    // Counts the filtered-out rounds too, unlike rowCount.
    return int(rounds.size());
}

// The row must be below rowCount(), as it is not checked here. It counts within the current
// filter, so a row kept across setFilter may name another round.
const History::Round &HistoryModel::round(int row) const
{
    return rounds[shown[row]];
}
