// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HISTORYEXPORT_H
#define HISTORYEXPORT_H

#include "history.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Rounds written out for a spreadsheet: in the format of the history file,
// but with no field that a spreadsheet would run as a formula.
namespace HistoryExport {

// The header, then one line per round, in the order given.
QByteArray content(const QList<History::Round> &rounds);

enum class Outcome {
    Written,
    // Something other than a regular file stands at the name: it is left alone.
    NotAFile,
    // Nothing has been changed at the name.
    NotWritten,
    // The file is in place, but its folder could not be synced after it.
    NotSynced,
};
struct Result
{
    Outcome outcome = Outcome::NotWritten;
    // An errno value, for NotWritten and NotSynced where the system gave one.
    int error = 0;
    // What Qt said, where the system gave no errno value.
    QString reason;
};
// Puts the bytes in the file's place whole, or leaves it as it was: a new
// name, or a regular file to replace, at the end of any links.
Result write(const QString &file, const QByteArray &bytes);

} // namespace HistoryExport

#endif // HISTORYEXPORT_H
