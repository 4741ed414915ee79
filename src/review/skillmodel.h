// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SKILLMODEL_H
#define SKILLMODEL_H

#include "review.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QLocale>

// The skills of the history as a table, one row each, in the order given:
// its bases, twists and range, its level, and how its rounds and cards stand.
class SkillModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        BasesColumn,
        TwistsColumn,
        RangeColumn,
        LevelColumn,
        RoundsColumn,
        RightColumn,
        SecondsColumn,
        DueColumn,
        RetiredColumn,
        ColumnCount
    };

    SkillModel(QList<Review::Progress> skills, const QLocale &locale, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const Review::Progress &skill(int row) const;
    // The rows are shown on these, the plain rows and the alternate ones.
    void setBackgrounds(const QColor &base, const QColor &alternate);

    // What the level of the skill in the row means, what the next level asks,
    // and what its share right counts, in sentences to show and to be read out.
    QString explanation(int row) const;

    static QString levelText(Review::Level level);
    // What a level asks of the last rounds, and what the next one asks more.
    static QString levelRule(Review::Level level);
    // The colour that a level's word is written in, as an addition to the word,
    // with enough contrast against each background; none for Started.
    static QColor levelColour(Review::Level level, const QList<QColor> &backgrounds);

private:
    QString text(const Review::Progress &skill, int column) const;
    static QString headerTip(int section);

    QList<Review::Progress> skills;
    QLocale locale;
    QList<QColor> backgrounds;
};

#endif // SKILLMODEL_H
