// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CHECKEDFILE_H
#define CHECKEDFILE_H

#include <QByteArray>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

#include <sys/stat.h>

// A file that the program keeps the user's data in, read and written so that
// no failure goes unnoticed: every byte read is checked against the file's
// size, a new version is put in place whole or not at all, and nothing that
// stands in the file's place can make either step block.
namespace CheckedFile {

using FileStatus = struct stat;

// Far more than any user's presets; a larger file is not read at all.
constexpr qint64 maxSize = 64 * 1024 * 1024;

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
    // Another user could have put the file or a link in its place; detail says which.
    Untrusted,
};
struct Result
{
    Outcome outcome = Outcome::Unchanged;
    // The owner's name for OwnedByOther, the number of names for HardLinked,
    // the cause in words for Untrusted.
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
        // Not to be read, or larger than maxSize.
        Unreadable,
        // Changed while it was read, time after time.
        Changing,
        Read,
    };
    State state = Missing;
    QString path;
    QByteArray bytes;
    FileStatus info {};
    // For a file not read because another user could have put it there.
    QString untrusted;
};

// A regular file of at most cap bytes opened for reading, or why not: no
// link in its place is followed, and nothing there can make the open block.
struct Opened
{
    enum State { Missing, NotAFile, TooLarge, Failed, Open };
    State state = Missing;
    int fd = -1;
    // An errno value, for Failed.
    int error = 0;
    FileStatus info {};
};
Opened openRegular(const QString &file, qint64 cap);

// Whether a file may be gone through to: a link is followed only where the
// user owns it, or root does, as the kernel's fs.protected_symlinks has it in
// shared folders. ownFolders holds the program's own files to more: every
// folder on the way is the user's (or root's) and no one else may write in
// it, and the file is the user's (or root's, or any for root), so that no
// one else can have put it there.
struct Trust
{
    // The file at the end of the links; empty for a loop or a chain too long.
    QString target;
    // Why not, in words, naming the link, folder or file at fault.
    QString problem;
};
Trust trustedTarget(const QString &file, bool ownFolders);

// Links in the file's place followed, as a writer follows them, to the name
// of the file they end in; empty for a loop or a chain too long.
QString linkTarget(const QString &file);
// Anything at all under the name: a file, a directory, a link, dangling or not.
bool somethingAt(const QString &file);
// Syncs the directory, so that a name put in it or taken out lasts through a
// crash. An error number, or 0.
int syncDirectory(const QString &directory);
// Makes the directory and any missing above it, each one synced into its
// parent, so that a file written there later is found after a crash too.
// The folders it makes are the user's alone, whatever the umask.
// An error number, or 0.
int makePath(const QString &directory);

Reading read(const QString &file);
// The same once the file has settled: a file that another program was writing
// into a moment ago may be half written still, as cp, editors and rsync
// --inplace write in bursts. Changing when it has not settled by the deadline.
// ours is the version that this process put in place last, settled at once;
// byAge counts only the time since the last write, not how the file came.
Reading readSettled(const QString &file, const QDeadlineTimer &deadline, const FileStatus &ours, bool byAge);

// What keeps this process from putting a new version in the place of the file
// it read: more than one name for it, or another owner.
std::optional<Result> refusal(const Reading &reading);

// Writes bytes beside replaced's file and puts them in its place, unless the
// file changed since it was read (InUse; the file is then as the other
// program left it). like is the file whose owner, group, mode and extended
// attributes the new version takes, if any. written tells what the new version
// is, and durable whether its directory was synced after it took its place.
// InUse with missed set: the new version is in place, but a program that had
// the file open wrote into it after that, and missed is what it holds once
// that program is done, or at the deadline.
Result write(const QByteArray &bytes, const Reading &replaced, const Reading *like, FileStatus *written, bool *durable,
    const QDeadlineTimer &deadline, QByteArray *missed);

// Removes the name, if the file read through it is still as read, and syncs
// its directory.
bool remove(const Reading &reading, const QString &name);

// The lock that Qt's own settings code takes to write the file, so that other
// programs writing it through Qt keep out as well. Not locked when it is held
// for longer than a change waits; problem says why.
std::unique_ptr<QLockFile> lock(const QString &file, Result *problem);

// What writers of this program left when they were killed: new and old
// versions beside the target the file's name links to, and the locks for
// taking a stale lock of the file away. Every writer holds the lock, so only
// the holder may take them away.
void removeLeftovers(const QString &file, const QString &target);

// How long a change waits for the lock, and when a lock without a living
// owner counts as stale, in milliseconds; tests set them, which wait for no
// one. Returns the waits in force before.
struct LockWaits
{
    int wait = 0;
    int staleAge = 0;
};
LockWaits setLockWaits(const LockWaits &waits);

} // namespace CheckedFile

#endif // CHECKEDFILE_H
