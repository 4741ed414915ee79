// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HISTORY_H
#define HISTORY_H

#include "historyformat.h"

#include <QByteArray>
#include <QString>

// The history of rounds: one line of CSV per checked round in a file that is
// only ever appended to, so that several windows and processes can add their
// rounds at once and nothing already written can be lost.
namespace History {

// Where the history is kept: digitrain/history.csv in the user's data folder.
// The environment is read at each call.
QString path();

// The largest history that is read: far more than a lifetime of rounds, and
// little enough to hold in memory at once.
constexpr qint64 maxFileSize = 256 * 1024 * 1024;

// Why the history could not be read.
enum class Problem {
    None,
    // A folder, a device, a named pipe or a socket in its place, or a loop of links.
    NotAFile,
    // Larger than maxFileSize.
    TooLarge,
    // The system refused; error says why.
    Unreadable,
};

struct Loaded
{
    // Empty when the file is not there yet.
    QByteArray content;
    Problem problem = Problem::None;
    // An errno value, for Unreadable.
    int error = 0;
    // Every byte of the file, rather than what was appended after an Extent.
    bool whole = true;
};
// The bytes of the history, read without ever blocking: links are followed
// to where they end, and only a regular file of at most maxFileSize is opened.
// A last line that another process is still writing is left out.
Loaded load(const QString &file = path());

// Where a load ended, for reading only what is appended after it.
struct Extent
{
    quint64 device = 0;
    quint64 inode = 0;
    // Just after the last line break read.
    qint64 end = 0;
    // The bytes before end, which tell a file changed in place from one that grew.
    QByteArray tail;
};
// What was appended to the file since the load that ended at extent, read as
// load reads it; the whole file where it is another, shorter, or changed
// before that end. Where it is read, extent is moved to where it ended.
Loaded loadAppended(Extent *extent, const QString &file = path());

struct Reading
{
    Parsed parsed;
    Problem problem = Problem::None;
    int error = 0;
};
Reading read(const QString &file = path());

struct Appended
{
    bool written = false;
    // What stopped the write, as an errno value.
    int error = 0;
    // The same in words, where the error number alone would not say it.
    QString cause;
};
// Adds one round with a single write at the end of the file, after a line
// break of its own when the file ends in a torn line, and after the header
// when the file's last header is another: a new file starts with it, and a
// file of an older version gets it once, before the first round of this one.
// Nothing is written to a history larger than is read, nor through a folder
// or link that another user could have changed.
Appended append(const Round &round, const QString &file = path());

} // namespace History

#endif // HISTORY_H
