// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CHECKEDFILE_H
#define CHECKEDFILE_H

#include <QByteArray>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>

// A file that the program keeps the user's data in, read and written so that
// no failure goes unnoticed: every byte read is checked against the file's
// size, a new version is put in place whole or not at all, and nothing that
// stands in the file's place can make either step block.
namespace CheckedFile {

using FileStatus = struct stat;

enum class Outcome {
    Written,
    // The file held what was asked for already: nothing needed writing.
    Unchanged,
    // The change had to be written and was not; the file is as it was.
    NotWritten,
    // Another program kept the file locked, or kept writing it, for longer than a change waits.
    InUse,
    DiskFull,
    NoPermission,
    // Someone else's file, which a new version would take from them.
    OwnedByOther,
    // A file with more than one name, which a new version would part.
    HardLinked,
    // The file could not be read, so nothing could be merged with it.
    Unreadable,
};
struct Result
{
    Outcome outcome = Outcome::Unchanged;
    // The owner's name for OwnedByOther, the number of names for HardLinked.
    QString detail;
};
inline bool succeeded(const Result &result)
{
    return result.outcome == Outcome::Written || result.outcome == Outcome::Unchanged;
}
// The outcome of a call that failed with the error number.
Result failure(int error);

// The bytes of a file, and what the file was when they were read.
struct Reading
{
    enum State {
        Missing,
        // A directory, a device, a pipe, a socket or a loop of links.
        NotAFile,
        Unreadable,
        // Changed while it was read, time after time.
        Changing,
        Read,
    };
    State state = Missing;
    QString path;
    QByteArray bytes;
    FileStatus info {};
};

// Links in the file's place followed, as a writer follows them, to the name
// of the file they end in; empty for a loop or a chain too long.
QString linkTarget(const QString &file);
// Anything at all under the name: a file, a directory, a link, dangling or not.
bool somethingAt(const QString &file);

Reading read(const QString &file);
// The same once the file has settled: a file that another program was writing
// into a moment ago may be half written still, as cp, editors and rsync
// --inplace write in bursts. Changing when it has not settled by the deadline.
Reading readSettled(const QString &file, const QDeadlineTimer &deadline);

// What keeps this process from putting a new version in the place of the file
// it read: more than one name for it, or another owner.
std::optional<Result> refusal(const Reading &reading);

// Writes bytes beside replaced's file and puts them in its place, unless
// beforeCommit finds a problem or the file changed since it was read (InUse).
// like is the file whose owner, group, mode and extended attributes the new
// version takes, if any. durable tells whether the directory was synced after
// the new version took its place.
Result write(const QByteArray &bytes, const Reading &replaced, const Reading *like,
    const std::function<std::optional<Result>()> &beforeCommit, bool *durable);

// Removes the file, if it still is as read, and syncs its directory.
bool remove(const Reading &reading);

// The lock that Qt's own settings code takes to write the file, so that other
// programs writing it through Qt keep out as well. Not locked when it is held
// for longer than a change waits; problem says why.
std::unique_ptr<QLockFile> lock(const QString &file, Result *problem);

} // namespace CheckedFile

#endif // CHECKEDFILE_H
