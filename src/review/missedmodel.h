// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MISSEDMODEL_H
#define MISSEDMODEL_H

#include "review.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>

// The values of one skill that were ever missed, as a table in the order
// given: each as its task is written in the source base, how often it was
// missed, when last, and its box.
class MissedModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { TaskColumn, MissesColumn, LastMissColumn, BoxColumn, ColumnCount };

    explicit MissedModel(const QLocale &locale, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setCards(const QList<Review::Card> &cards);

private:
    QString text(const Review::Card &card, int column) const;

    QList<Review::Card> cards;
    QLocale locale;
};

#endif // MISSEDMODEL_H
