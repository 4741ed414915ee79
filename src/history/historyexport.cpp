// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyexport.h"

namespace HistoryExport {

// Formats rounds as CSV in memory and, as a separate step, hands finished bytes to SavedFile.
QByteArray content(const QList<History::Round> &rounds)
{
    QByteArray bytes = History::header() + '\n';
    // An empty list leaves the header line alone.
    for (const History::Round &round : rounds)
        bytes += History::csvLine(round, History::Fields::ForSpreadsheet) + '\n';
    return bytes;
}

Result write(const QString &file, const QByteArray &bytes)
{
    return SavedFile::write(file, bytes);
}

} // namespace HistoryExport
