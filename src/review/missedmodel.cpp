// SPDX-License-Identifier: GPL-3.0-or-later
#include "missedmodel.h"

#include "pointdrill.h"

// Presents a list of cards to a view as a read-only table, one row to a card. setCards swaps the
// whole list within a model reset, and data then answers for each cell by role. The wording of a
// cell comes from text, which the display role and the accessible role share, save that a task is
// spelled out for the latter. Numbers and dates follow the locale given at construction.
MissedModel::MissedModel(const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , locale(locale)
{
}

// A valid parent is a cell, and the cells of a table have no rows beneath them.
int MissedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(cards.size());
}

int MissedModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MissedModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= cards.size())
        return QVariant();
    const Review::Card &card = cards[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return text(card, index.column());
    case Qt::AccessibleTextRole:
        // A screen reader says the digits of a task one by one.
        if (index.column() == TaskColumn)
            return Drill::spokenDigits(text(card, TaskColumn));
        return text(card, index.column());
    case Qt::ToolTipRole:
        if (index.column() == TaskColumn)
            return tr("The value %1 in base %2")
                .arg(locale.toString(card.value), locale.toString(card.skill.baseSource));
        // A retired card has no due time, so it gets no tip here.
        if (index.column() == BoxColumn && card.box >= 1 && card.box <= Review::lastBox)
            return tr("Due on %1").arg(locale.toString(card.due.toLocalTime(), QLocale::ShortFormat));
        return QVariant();
    case Qt::TextAlignmentRole: {
        const bool figure = index.column() == MissesColumn;
        return int(Qt::AlignVCenter | (figure ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return QVariant();
    }
}

QString MissedModel::text(const Review::Card &card, int column) const
{
    switch (column) {
    case TaskColumn: {
        // The skill holds no decimal separator, so it is chosen from the language part of the
        // locale's name: "de" of "de_DE".
        DrillSettings settings = Review::settingsOf(card.skill);
        settings.decimalSeparator = PointDrill::decimalSeparatorOf(locale.name().section(QLatin1Char('_'), 0, 0));
        return Drill::taskText(card.value, settings);
    }
    case MissesColumn:
        return locale.toString(card.misses);
    case LastMissColumn:
        return locale.toString(card.lastMiss.toLocalTime(), QLocale::ShortFormat);
    case BoxColumn:
        return card.box == Review::retiredBox ? tr("retired") : locale.toString(card.box);
    }
    return QString();
}

QVariant MissedModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers, and other roles of the column headers, are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TaskColumn:
        return tr("Task");
    case MissesColumn:
        return tr("Misses");
    case LastMissColumn:
        return tr("Last missed");
    case BoxColumn:
        return tr("Box");
    }
    return QVariant();
}

void MissedModel::setCards(const QList<Review::Card> &cards)
{
    // The list may change only between these two calls: views drop their old indexes on the reset,
    // and would otherwise ask for rows that are gone.
    beginResetModel();
    this->cards = cards;
    endResetModel();
}
