// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HISTORYMODEL_H
#define HISTORYMODEL_H

#include "history.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>
#include <QStringList>

// The rounds of the history as a table, newest first, narrowed down to the
// rounds of one source and one destination base where asked.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        DateColumn,
        PresetColumn,
        BasesColumn,
        RangeColumn,
        ScoreColumn,
        TimeColumn,
        MissedColumn,
        ColumnCount
    };

    HistoryModel(QList<History::Round> rounds, const QLocale &locale, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A base of 0 lets every base through.
    void setFilter(int baseSource, int baseDestination);
    // The bases that the rounds of the history were drilled in, in order.
    QList<int> sourceBases() const;
    QList<int> destinationBases() const;
    int roundCount() const;
    // A round shown in the given row.
    const History::Round &round(int row) const;

private:
    QString text(const History::Round &round, int column) const;
    static QStringList missedTasks(const History::Round &round);

    // Newest first.
    QList<History::Round> rounds;
    // The indices of the rounds shown, in the order of rounds.
    QList<int> shown;
    QLocale locale;
};

#endif // HISTORYMODEL_H
