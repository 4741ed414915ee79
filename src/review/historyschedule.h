// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HISTORYSCHEDULE_H
#define HISTORYSCHEDULE_H

#include "review.h"

#include <QObject>

namespace Review {

// The schedule of the history file, kept from one look to the next. The file
// only grows, so each look reads only the lines appended since the one
// before; a file that shrank, was changed in place or was replaced is read
// anew, and so is one whose new rounds come before those already taken in.
class HistorySchedule : public QObject
{
    Q_OBJECT

public:
    // The history at History::path() as it is at each look, unless a file is given.
    explicit HistorySchedule(QObject *parent = nullptr);
    explicit HistorySchedule(const QString &file, QObject *parent = nullptr);

    // As Review::dueCards and Review::dueCount, from what is known of the file.
    QList<Card> dueCards(const DrillSettings &settings, const QDateTime &at);
    int dueCount(const DrillSettings &settings, const QDateTime &at);
    DueCounts dueCounts(const DrillSettings &settings, const QDateTime &at);
    // How many bytes of the file the last look read.
    qint64 lastRead() const;

private:
    // The schedule of the file as it stands.
    const Schedule &current();
    void forget();

    QString fixedFile;
    QString file;
    History::Extent extent;
    // The last header read: the shape of the lines appended after it.
    QByteArray columns;
    Schedule schedule;
    // With a last line that has no line break yet, which is read again once it has one.
    Schedule withLastLine;
    qint64 bytesRead = 0;
};

} // namespace Review

#endif // HISTORYSCHEDULE_H
