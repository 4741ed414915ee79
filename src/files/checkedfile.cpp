// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkedfile.h"

#include "platformfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace CheckedFile {

namespace {

constexpr int linkDepth = 40;
// How often a file that changes while it is read is read again.
constexpr int readAttempts = 4;
// A file that another program wrote into this recently may be half written.
constexpr qint64 settleTime = 50'000'000;
// A change holds the lock for well under a second; a lock that is not given
// up within a few seconds is kept by something else, and the user hears of it.
int lockWait = 3000;
// A lock file without a living owner, or without any owner written in it yet,
// is taken over once it is this old; a living owner's lock is never taken.
int staleLockAge = 1000;
// No lock file of Qt's holds more than a few lines; Qt would read a larger
// one whole, however large, looking for them.
constexpr qint64 maxLockSize = 4096;
// The longest pause between tries for the lock, in milliseconds; pauses
// differ, so that waiting writers do not keep trying in step.
constexpr int lockRetry = 10;
// What the new versions of this program's writers are called until they take
// the file's place, so that one left by a killed writer is known for one.
const QByteArray newVersionMark = QByteArrayLiteral(".radixia-");

QByteArray encoded(const QString &file)
{
    return QFile::encodeName(file);
}

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

qint64 now()
{
    timespec time {};
    clock_gettime(CLOCK_REALTIME, &time);
    return nanoseconds(time);
}

bool sameState(const FileStatus &a, const FileStatus &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && nanoseconds(a.st_mtim) == nanoseconds(b.st_mtim);
}

QString directoryOf(const QString &file)
{
    return QFileInfo(file).absolutePath();
}

// Every byte the descriptor gives, and as many as the file had all along.
Reading::State readAll(int fd, Reading *reading)
{
    FileStatus before {};
    if (::fstat(fd, &before) != 0)
        return Reading::Unreadable;
    if (!S_ISREG(before.st_mode))
        return Reading::NotAFile;
    if (before.st_size > maxSize)
        return Reading::Unreadable;
    QByteArray bytes(qsizetype(before.st_size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        if (total > maxSize)
            return Reading::Unreadable;
        if (total == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            return Reading::Unreadable;
        total += qMax<ssize_t>(got, 0);
    }
    if (::fstat(fd, &reading->info) != 0)
        return Reading::Unreadable;
    if (total != reading->info.st_size || !sameState(before, reading->info))
        return Reading::Changing;
    bytes.truncate(total);
    reading->bytes = bytes;
    return Reading::Read;
}

Reading readOnce(const QString &file)
{
    Reading reading;
    reading.path = file;
    const Opened opened = openRegular(file, maxSize);
    switch (opened.state) {
    case Opened::Missing:
        reading.state = Reading::Missing;
        break;
    case Opened::NotAFile:
        reading.state = Reading::NotAFile;
        break;
    case Opened::TooLarge:
    case Opened::Failed:
        reading.state = Reading::Unreadable;
        break;
    case Opened::Open:
        reading.state = readAll(opened.fd, &reading);
        // Nothing was written through it, so closing it can lose nothing.
        ::close(opened.fd);
        break;
    }
    return reading;
}

// How much longer a file must rest before it counts as written in full. One
// whose last change was a write into it (its change time is its modification
// time) may be in the middle of being rewritten in place; a file put in place
// whole by a rename, or last touched long enough ago, has settled. byAge
// leaves renames out: a file that a change put back has a new change time too.
qint64 unsettledFor(const FileStatus &info, const FileStatus &ours, bool byAge)
{
    if ((!byAge && nanoseconds(info.st_ctim) != nanoseconds(info.st_mtim)) || sameState(info, ours))
        return 0;
    const qint64 age = now() - nanoseconds(info.st_mtim);
    return age >= settleTime || age < -settleTime ? 0 : settleTime - age;
}

QString ownerName(uid_t owner)
{
    passwd entry {};
    passwd *found = nullptr;
    char buffer[1024];
    if (getpwuid_r(owner, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(owner);
}

// Extended attributes, access control lists among them.
bool copyAttributes(const QString &from, int to)
{
    const QByteArray source = encoded(from);
    const ssize_t size = ::llistxattr(source, nullptr, 0);
    if (size <= 0)
        return size == 0 || errno == ENOTSUP;
    QByteArray names(size, '\0');
    if (::llistxattr(source, names.data(), size_t(size)) != size)
        return false;
    names.chop(1);
    for (const QByteArray &name : names.split('\0')) {
        const ssize_t length = ::lgetxattr(source, name, nullptr, 0);
        QByteArray value(qMax<ssize_t>(length, 0), '\0');
        QByteArray present(value.size(), '\0');
        if (length < 0 || ::lgetxattr(source, name, value.data(), size_t(length)) != length)
            return false;
        const bool same = ::fgetxattr(to, name, present.data(), size_t(length)) == length && present == value;
        if (!same && ::fsetxattr(to, name, value.constData(), size_t(length), 0) != 0)
            return false;
    }
    return true;
}

// The new version takes the old one's owner (when root saves a user's file),
// group, mode with the setgid bit, and extended attributes, or is not written.
// A group that the user is not in cannot be given: the new version keeps the
// user's own then, with no more access for it than everyone has.
bool keepAttributes(const Reading &like, int fd)
{
    const FileStatus &info = like.info;
    const bool root = geteuid() == 0;
    const bool groupKept = ::fchown(fd, root ? info.st_uid : uid_t(-1), info.st_gid) == 0;
    if (!groupKept && (root || errno != EPERM))
        return false;
    mode_t mode = info.st_mode & 07777;
    if (!groupKept)
        mode = (mode & ~mode_t(S_ISGID | S_IRWXG)) | ((mode & S_IRWXO) << 3);
    FileStatus now {};
    if (!copyAttributes(like.path, fd) || ::fchmod(fd, mode) != 0 || ::fstat(fd, &now) != 0)
        return false;
    return (now.st_mode & 07777) == mode && (!groupKept || now.st_gid == info.st_gid)
        && (!root || now.st_uid == info.st_uid);
}

// A version written whole counts as settled at once: its modification time
// differs from the change time that its last write left. It is also later
// than that of the version it replaces, for the settings caches of other
// programs, which take a file of the same size and time for the same.
bool markWritten(int fd, const Reading &replaced)
{
    qint64 time = now();
    if (replaced.state == Reading::Read)
        time = qMax(time, (nanoseconds(replaced.info.st_mtim) / 1'000'000 + 1) * 1'000'000);
    const timespec times[2] = { { 0, UTIME_OMIT }, { time_t(time / 1'000'000'000), long(time % 1'000'000'000) } };
    return ::futimens(fd, times) == 0;
}

// Whether the descriptor gives the very bytes read, and the file is as it was
// then; compared a block at a time, so that a large file is not held twice.
bool readsAsRead(int fd, const Reading &replaced)
{
    FileStatus before {};
    if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode) || !sameState(before, replaced.info))
        return false;
    const QByteArray &expected = replaced.bytes;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), size_t(block.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (total + got > expected.size()
            || QByteArrayView(block.constData(), got) != QByteArrayView(expected).sliced(total, got))
            return false;
        total += got;
    }
    FileStatus after {};
    return total == expected.size() && ::fstat(fd, &after) == 0 && sameState(after, replaced.info);
}

// Whether the file is still the very file read, unchanged.
bool isAsRead(const Reading &replaced)
{
    FileStatus info {};
    const QByteArray name = encoded(replaced.path);
    if (replaced.path.isEmpty() || ::lstat(name, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool asRead = readsAsRead(fd, replaced);
    ::close(fd);
    return asRead;
}

// The same, with the file kept open when it is; -1 otherwise.
int openIfAsRead(const QByteArray &name, const Reading &replaced)
{
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0 && readsAsRead(fd, replaced))
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// What a file that another program writes into holds once it has rested
// for a while, as it would before a change reads it; or by the deadline.
QByteArray settledContent(int fd, const QDeadlineTimer &deadline)
{
    FileStatus info {};
    while (::fstat(fd, &info) == 0 && now() - nanoseconds(info.st_mtim) < settleTime && !deadline.hasExpired())
        QThread::usleep(1000);
    Reading settled;
    return ::lseek(fd, 0, SEEK_SET) == 0 && readAll(fd, &settled) == Reading::Read ? settled.bytes : QByteArray();
}

// Every byte, or a failure: a write that comes up short and cannot go on has
// failed, though the toolkit's writers would count it as done.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            errno = wrote == 0 ? ENOSPC : errno;
            return false;
        }
        done += wrote;
    }
    return true;
}

// A new version of a file, beside it: a file without a name where the file
// system allows, which a killed writer cannot leave behind, or else one under
// a name with newVersionMark. It goes again unless it takes the file's place.
class NewVersion
{
public:
    enum class Exchange { Done, FileChanged, WrittenLate, Unsupported, Failed };

    explicit NewVersion(const QString &file)
        : target(encoded(file))
    {
        fd = PlatformFiles::openUnnamed(encoded(directoryOf(file)), 0600);
        if (fd < 0 && errno != EISDIR && errno != EOPNOTSUPP)
            return;
        if (fd < 0) {
            QByteArray pattern = target + newVersionMark + "XXXXXX";
            fd = ::mkostemp(pattern.data(), O_CLOEXEC);
            if (fd < 0)
                return;
            name = pattern;
        }
        // The user's alone, whatever the umask, unless it takes the mode of a file it replaces.
        if (::fchmod(fd, 0600) != 0)
            drop();
    }
    NewVersion(const NewVersion &) = delete;
    NewVersion &operator=(const NewVersion &) = delete;
    ~NewVersion()
    {
        drop();
    }

    int handle() const
    {
        return fd;
    }

    // In one step, and only while nothing stands there (EEXIST otherwise).
    bool putInPlaceOfNothing()
    {
        if (name.isEmpty())
            return PlatformFiles::linkUnnamed(fd, target) == 0;
        if (::link(name, target) != 0)
            return false;
        ::unlink(name);
        name.clear();
        return true;
    }

    // Changes places with the file that was read, and then looks at the file
    // it took the place of: a write into it since the reading, or a version
    // that another program put in its place meanwhile, is put back. A program
    // that had the file open can still write into it once it has gone: what
    // it then holds is in missed.
    Exchange exchangeWith(const Reading &replaced, const QDeadlineTimer &deadline, QByteArray *missed)
    {
        if (name.isEmpty() && !linkBeside())
            return Exchange::Failed;
        if (PlatformFiles::exchange(name, target) != 0)
            return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ? Exchange::Unsupported : Exchange::Failed;
        if (const int displaced = openIfAsRead(name, replaced); displaced >= 0) {
            ::unlink(name);
            name.clear();
            return writtenSince(displaced, replaced, deadline, missed) ? Exchange::WrittenLate : Exchange::Done;
        }
        if (PlatformFiles::exchange(name, target) == 0 || ::rename(name, target) == 0)
            return Exchange::FileChanged;
        // The other program's version must not go with this one's name.
        name.clear();
        return Exchange::Failed;
    }

    // Where the names cannot be exchanged: the file that was read is moved
    // aside, and the new version linked into the free name, which fails
    // rather than replace a version that another program put there
    // meanwhile; that version is then the one to change. The file moved
    // aside is kept open, so that what a program that had it open writes into
    // it after is seen as above. For that moment, no file stands at the name.
    Exchange replace(const Reading &replaced, const QDeadlineTimer &deadline, QByteArray *missed)
    {
        if (name.isEmpty() && !linkBeside())
            return Exchange::Failed;
        const int displaced = openIfAsRead(target, replaced);
        if (displaced < 0)
            return Exchange::FileChanged;
        const Exchange moved = moveAsideAndLink(displaced, replaced);
        if (moved != Exchange::Done) {
            const int error = errno;
            ::close(displaced);
            errno = error;
            return moved;
        }
        return writtenSince(displaced, replaced, deadline, missed) ? Exchange::WrittenLate : Exchange::Done;
    }

private:
    // A name beside the file that is this process's own, for the file it moves aside.
    QByteArray placeholder() const
    {
        QByteArray pattern = target + newVersionMark + "XXXXXX";
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            return QByteArray();
        ::close(fd);
        return pattern;
    }

    Exchange moveAsideAndLink(int displaced, const Reading &replaced)
    {
        const QByteArray aside = placeholder();
        if (aside.isEmpty())
            return Exchange::Failed;
        if (::rename(target, aside) != 0) {
            const int error = errno;
            ::unlink(aside);
            errno = error;
            return Exchange::Failed;
        }
        // Another program's version that came between the check and the move,
        // or a write into the file read, goes back in place, to be changed anew.
        FileStatus read {};
        FileStatus movedAside {};
        if (::fstat(displaced, &read) != 0 || ::lstat(aside, &movedAside) != 0 || read.st_dev != movedAside.st_dev
            || read.st_ino != movedAside.st_ino || !sameState(read, replaced.info)) {
            if (::link(aside, target) == 0)
                ::unlink(aside);
            return Exchange::FileChanged;
        }
        if (::link(name, target) != 0) {
            const int error = errno;
            if (error == EEXIST) {
                ::unlink(aside);
                return Exchange::FileChanged;
            }
            if (::link(aside, target) == 0)
                ::unlink(aside);
            errno = error;
            return Exchange::Failed;
        }
        ::unlink(name);
        name.clear();
        ::unlink(aside);
        return Exchange::Done;
    }

    // Whether the file that was taken out of place was written into since it
    // was read; what it holds once settled is then in missed. Closes it.
    static bool writtenSince(int displaced, const Reading &replaced, const QDeadlineTimer &deadline, QByteArray *missed)
    {
        FileStatus after {};
        const bool written = ::fstat(displaced, &after) != 0 || !sameState(after, replaced.info);
        if (written)
            *missed = settledContent(displaced, deadline);
        ::close(displaced);
        return written;
    }

    bool linkBeside()
    {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 16; ++attempt) {
            QByteArray candidate = target + newVersionMark;
            for (int i = 0; i < 6; ++i)
                candidate += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
            if (PlatformFiles::linkUnnamed(fd, candidate) == 0) {
                name = candidate;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    // Keeps the error of the call that failed.
    void drop()
    {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty())
            ::unlink(name);
        fd = -1;
        name.clear();
        errno = error;
    }

    QByteArray target;
    QByteArray name;
    int fd = -1;
};

// Something other than a file in the lock's place, or in QLockFile's own
// place for removing a stale one, could block or never end when read.
// A regular file too large for a lock is none of Qt's, and goes.
bool lockPlaceIsClear(const QString &lock)
{
    for (const QString &name : { lock, lock + QStringLiteral(".rmlock") }) {
        FileStatus info {};
        if (::lstat(encoded(name), &info) != 0)
            continue;
        if (!S_ISREG(info.st_mode))
            return false;
        if (info.st_size > maxLockSize && ::unlink(encoded(name)) != 0 && errno != ENOENT)
            return false;
    }
    return true;
}

// QLockFile takes a stale lock away under a lock of its own, and that one, if
// stale, under one more, and so on; each is held for a moment only. One that
// has stood for longer was left by a killed process, and would count as held
// for half a minute.
void removeOldRemovalLocks(const QString &lock)
{
    const QFileInfo info(lock);
    const QDir directory = info.absoluteDir();
    const QString removal = info.fileName() + QStringLiteral(".rmlock");
    for (const QString &name : directory.entryList({ removal + QLatin1Char('*') }, QDir::Files | QDir::Hidden)) {
        const QByteArray path = encoded(directory.filePath(name));
        FileStatus status {};
        if (name.mid(info.fileName().size()).remove(QStringLiteral(".rmlock")).isEmpty() && ::lstat(path, &status) == 0
            && S_ISREG(status.st_mode) && now() - nanoseconds(status.st_mtim) > qint64(staleLockAge) * 1'000'000)
            ::unlink(path);
    }
}

} // namespace

Result failure(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return { Outcome::DiskFull, QString() };
    case EACCES:
    case EPERM:
    case EROFS:
        return { Outcome::NoPermission, QString() };
    default:
        return { Outcome::NotWritten, QString() };
    }
}

QString linkTarget(const QString &file)
{
    QString at = file;
    for (int depth = 0; depth <= linkDepth && !at.isEmpty(); ++depth) {
        FileStatus info {};
        if (::lstat(encoded(at), &info) != 0 || !S_ISLNK(info.st_mode))
            return at;
        at = QFileInfo(at).symLinkTarget();
    }
    return QString();
}

bool somethingAt(const QString &file)
{
    FileStatus info {};
    return ::lstat(encoded(file), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

Reading read(const QString &file)
{
    Reading reading;
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        reading = readOnce(file);
        if (reading.state != Reading::Changing)
            break;
    }
    return reading;
}

int syncDirectory(const QString &directory)
{
    const int fd = ::open(encoded(directory), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Some file systems cannot sync a directory, and need not.
    int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

Opened openRegular(const QString &file, qint64 cap)
{
    Opened opened;
    if (file.isEmpty()) {
        opened.state = Opened::NotAFile;
        return opened;
    }
    const QByteArray name = encoded(file);
    if (::lstat(name, &opened.info) != 0) {
        opened.error = errno;
        opened.state = errno == ENOENT || errno == ENOTDIR ? Opened::Missing : Opened::Failed;
        return opened;
    }
    if (!S_ISREG(opened.info.st_mode)) {
        opened.state = Opened::NotAFile;
        return opened;
    }
    if (opened.info.st_size > cap) {
        opened.state = Opened::TooLarge;
        return opened;
    }
    // Never blocks, not even on something put in the file's place meanwhile.
    opened.fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (opened.fd < 0) {
        opened.error = errno;
        opened.state = errno == ELOOP ? Opened::NotAFile : Opened::Failed;
        return opened;
    }
    if (::fstat(opened.fd, &opened.info) != 0)
        opened.error = errno;
    else if (!S_ISREG(opened.info.st_mode))
        opened.state = Opened::NotAFile;
    else if (opened.info.st_size > cap)
        opened.state = Opened::TooLarge;
    else
        opened.state = Opened::Open;
    if (opened.state != Opened::Open) {
        if (opened.error != 0)
            opened.state = Opened::Failed;
        ::close(opened.fd);
        opened.fd = -1;
    }
    return opened;
}

Trust trustedTarget(const QString &file, bool ownFolders)
{
    const auto trusted = [](uid_t owner) { return owner == geteuid() || owner == 0; };
    const auto text = [](const char *problem, const QString &where, uid_t owner) {
        return QCoreApplication::translate("CheckedFile", problem)
            .arg(QDir::toNativeSeparators(where), ownerName(owner));
    };
    Trust trust;
    QString at = file;
    for (int depth = 0; depth <= linkDepth && !at.isEmpty(); ++depth) {
        FileStatus info {};
        if (ownFolders) {
            const QString folder = directoryOf(at);
            if (::stat(encoded(folder), &info) == 0) {
                if (!trusted(info.st_uid)) {
                    trust.problem
                        = text(QT_TRANSLATE_NOOP("CheckedFile", "%1 is a folder owned by %2"), folder, info.st_uid);
                    return trust;
                }
                if (info.st_mode & (S_IWGRP | S_IWOTH)) {
                    trust.problem
                        = text(QT_TRANSLATE_NOOP("CheckedFile", "%1 is a folder that other users may write in"), folder,
                            info.st_uid);
                    return trust;
                }
            }
        }
        const bool present = ::lstat(encoded(at), &info) == 0;
        if (!present || !S_ISLNK(info.st_mode)) {
            trust.target = at;
            if (ownFolders && present && !trusted(info.st_uid) && geteuid() != 0)
                trust.problem = text(QT_TRANSLATE_NOOP("CheckedFile", "%1 is owned by %2"), at, info.st_uid);
            return trust;
        }
        if (!trusted(info.st_uid)) {
            trust.problem = text(QT_TRANSLATE_NOOP("CheckedFile", "%1 is a link owned by %2"), at, info.st_uid);
            return trust;
        }
        at = QFileInfo(at).symLinkTarget();
    }
    return trust;
}

int makePath(const QString &directory)
{
    const QString clean = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
    FileStatus info {};
    if (::stat(encoded(clean), &info) == 0)
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const QString parent = QFileInfo(clean).path();
    if (parent == clean)
        return ENOENT;
    if (const int error = makePath(parent))
        return error;
    if (::mkdir(encoded(clean), 0700) == 0) {
        // A umask can take bits from the user too.
        ::chmod(encoded(clean), 0700);
    } else if (errno != EEXIST) {
        return errno;
    }
    if (::stat(encoded(clean), &info) != 0 || !S_ISDIR(info.st_mode))
        return ENOTDIR;
    return syncDirectory(parent);
}

Reading readSettled(const QString &file, const QDeadlineTimer &deadline, const FileStatus &ours, bool byAge)
{
    for (;;) {
        Reading reading = read(file);
        const qint64 rest = reading.state == Reading::Read ? unsettledFor(reading.info, ours, byAge) : 0;
        if (rest == 0)
            return reading;
        if (deadline.hasExpired()) {
            reading.state = Reading::Changing;
            return reading;
        }
        QThread::usleep(ulong(qMin(rest / 1000, deadline.remainingTime() * 1000) + 1000));
    }
}

std::optional<Result> refusal(const Reading &reading)
{
    if (reading.state != Reading::Read)
        return std::nullopt;
    if (reading.info.st_nlink > 1)
        return Result { Outcome::HardLinked, QString::number(reading.info.st_nlink) };
    if (geteuid() != 0 && reading.info.st_uid != geteuid())
        return Result { Outcome::OwnedByOther, ownerName(reading.info.st_uid) };
    return std::nullopt;
}

Result write(const QByteArray &bytes, const Reading &replaced, const Reading *like, FileStatus *written, bool *durable,
    const QDeadlineTimer &deadline, QByteArray *missed)
{
    *durable = false;
    missed->clear();
    NewVersion file(replaced.path);
    const int fd = file.handle();
    if (fd < 0)
        return failure(errno);
    if (like && !keepAttributes(*like, fd))
        return { Outcome::NoPermission, QString() };
    // On NFS, closing a descriptor is where a failed write shows: a copy of it
    // is closed before the version takes the file's place.
    int duplicate = -1;
    if (!writeAll(fd, bytes) || !markWritten(fd, replaced) || ::fdatasync(fd) != 0 || (duplicate = ::dup(fd)) < 0
        || ::close(duplicate) != 0 || ::fstat(fd, written) != 0)
        return failure(errno);
    if (replaced.state != Reading::Read) {
        if (!file.putInPlaceOfNothing())
            return errno == EEXIST ? Result { Outcome::InUse, QString() } : failure(errno);
    } else {
        switch (file.exchangeWith(replaced, deadline, missed)) {
        case NewVersion::Exchange::Done:
            break;
        case NewVersion::Exchange::FileChanged:
        case NewVersion::Exchange::WrittenLate:
            return { Outcome::InUse, QString() };
        case NewVersion::Exchange::Unsupported:
            switch (file.replace(replaced, deadline, missed)) {
            case NewVersion::Exchange::Done:
                break;
            case NewVersion::Exchange::Failed:
            case NewVersion::Exchange::Unsupported:
                return failure(errno);
            case NewVersion::Exchange::FileChanged:
            case NewVersion::Exchange::WrittenLate:
                return { Outcome::InUse, QString() };
            }
            break;
        case NewVersion::Exchange::Failed:
            return failure(errno);
        }
    }
    *durable = syncDirectory(directoryOf(replaced.path)) == 0;
    return { Outcome::Written, QString() };
}

bool remove(const Reading &reading, const QString &name)
{
    return isAsRead(reading) && ::unlink(encoded(name)) == 0 && syncDirectory(directoryOf(name)) == 0;
}

std::unique_ptr<QLockFile> lock(const QString &file, Result *problem)
{
    const QString name = file + QStringLiteral(".lock");
    auto lock = std::make_unique<QLockFile>(name);
    lock->setStaleLockTime(staleLockAge);
    // QLockFile's own waiting sleeps a tenth of a second and longer between
    // tries, which writers that hold the lock for a few milliseconds each
    // would turn into seconds.
    const QDeadlineTimer deadline(lockWait);
    while (lockPlaceIsClear(name) && !lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError) {
            const bool denied = lock->error() == QLockFile::PermissionError;
            *problem = { denied ? Outcome::NoPermission : Outcome::NotWritten, QString() };
            return lock;
        }
        if (deadline.hasExpired())
            break;
        removeOldRemovalLocks(name);
        QThread::msleep(1 + QRandomGenerator::global()->bounded(lockRetry));
    }
    if (!lock->isLocked())
        *problem = { Outcome::InUse, QString() };
    else
        ::chmod(encoded(name), 0600);
    return lock;
}

LockWaits setLockWaits(const LockWaits &waits)
{
    const LockWaits before { lockWait, staleLockAge };
    lockWait = waits.wait;
    staleLockAge = waits.staleAge;
    return before;
}

void removeLeftovers(const QString &file, const QString &target)
{
    // Earlier versions named theirs after the process and a random number.
    // Once the lock is held, whoever takes one of QLockFile's locks for
    // taking it away finds it alive and leaves it: they may all go too.
    const auto remove = [](const QString &beside, const QString &pattern) {
        const QFileInfo info(beside);
        const QRegularExpression leftover(
            QStringLiteral("^%1(%2)$").arg(QRegularExpression::escape(info.fileName()), pattern));
        const QDir directory = info.absoluteDir();
        const QStringList names = directory.entryList(
            { info.fileName() + QStringLiteral(".*") }, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names) {
            if (leftover.match(name).hasMatch())
                QFile::remove(directory.filePath(name));
        }
    };
    const QString versions = QStringLiteral("\\.\\d+-[0-9a-f]{16}\\.new(\\..+)?|%1[A-Za-z0-9]{6}")
                                 .arg(QRegularExpression::escape(QString::fromLatin1(newVersionMark)));
    const QString removalLocks = QStringLiteral("\\.lock(\\.rmlock)+");
    if (QFileInfo(file).absoluteDir() == QFileInfo(target).absoluteDir()
        && QFileInfo(file).fileName() == QFileInfo(target).fileName()) {
        remove(file, versions + QLatin1Char('|') + removalLocks);
    } else {
        remove(target, versions);
        remove(file, removalLocks);
    }
}

} // namespace CheckedFile
