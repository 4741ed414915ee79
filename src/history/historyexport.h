// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HISTORYEXPORT_H
#define HISTORYEXPORT_H

#include "history.h"
#include "savedfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Rounds written out for a spreadsheet: in the format of the history file,
// but with no field that a spreadsheet would run as a formula.
namespace HistoryExport {

// The header, then one line per round, in the order given.
QByteArray content(const QList<History::Round> &rounds);

using Outcome = SavedFile::Outcome;
using Result = SavedFile::Result;
// Puts the bytes in the file's place whole, or leaves it as it was: a new
// name, or a regular file to replace, at the end of links the user owns.
Result write(const QString &file, const QByteArray &bytes);

} // namespace HistoryExport

#endif // HISTORYEXPORT_H
