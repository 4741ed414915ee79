// SPDX-License-Identifier: GPL-3.0-or-later
#include "history.h"

#include "checkedfile.h"
#include "platformfiles.h"
#include "savedfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace History {

namespace {

// Milliseconds that an append waits for the others at most.
constexpr int lockWait = 2000;
// How often a history that shrinks while it is read is read again.
constexpr int readAttempts = 4;
// How far back from its end an append looks for the file's last header.
// Further back than a year of rounds, it writes the header once more instead.
constexpr off_t headerSearch = 16 * 1024 * 1024;
// Longer than any header of ours.
constexpr qsizetype longestHeader = 4096;

// The error number for something other than a file in the history's place.
int notAFile(const struct stat &status)
{
    return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
}

// Opens the file at the end of any links for appending and for reading its
// last bytes, and creates it, the user's alone, where there is none. Nothing
// that stands in its place can make it wait, and only a regular file is kept
// open, reached through folders and links that no one else could have changed.
int openForAppend(const QString &file, int *error, QString *cause)
{
    const CheckedFile::Trust trust = CheckedFile::trustedTarget(file, true);
    if (!trust.problem.isEmpty()) {
        *error = EPERM;
        *cause = trust.problem;
        return -1;
    }
    if (trust.target.isEmpty()) {
        *error = ELOOP;
        return -1;
    }
    if ((*error = CheckedFile::makePath(QFileInfo(trust.target).absolutePath())))
        return -1;
    const QByteArray name = QFile::encodeName(trust.target);
    struct stat status
    {
    };
    if (::lstat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        *error = notAFile(status);
        return -1;
    }
    constexpr int flags = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int descriptor = ::open(name.constData(), flags);
    if (descriptor < 0 && errno == ENOENT) {
        descriptor = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0600);
        // A umask can take bits from the user too.
        if (descriptor >= 0)
            ::fchmod(descriptor, 0600);
        else if (errno == EEXIST)
            descriptor = ::open(name.constData(), flags);
    }
    if (descriptor < 0) {
        *error = errno;
        return -1;
    }
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        *error = S_ISREG(status.st_mode) ? errno : notAFile(status);
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Processes of this program that append at the same moment take turns, so
// that none looks at the end of the file while another's line is half
// there. One that holds the file for longer than this is not waited for.
void takeTurn(int descriptor)
{
    const QDeadlineTimer deadline(lockWait);
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR)
        && !deadline.hasExpired())
        QThread::usleep(100 + QRandomGenerator::global()->bounded(400));
}

// The bytes of the file from one offset to another, or fewer where it ends before.
QByteArray bytesAt(int descriptor, off_t from, off_t to)
{
    QByteArray bytes(qsizetype(to - from), Qt::Uninitialized);
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::pread(descriptor, bytes.data() + total, size_t(bytes.size() - total), from + total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        total += got;
    }
    bytes.truncate(total);
    return bytes;
}

// Where the last header that starts between two offsets starts, or -1.
// A header starts a line; the file is read backwards a piece at a time.
off_t lastHeaderStart(int descriptor, off_t from, off_t to)
{
    constexpr off_t piece = 64 * 1024;
    for (off_t end = to; end > from;) {
        const off_t begin = qMax(from, end - piece);
        // The byte before the piece says whether a line starts at its first
        // byte, and the bytes after it finish a header that starts in it.
        const off_t readFrom = qMax<off_t>(0, begin - 1);
        const QByteArray bytes = bytesAt(descriptor, readFrom, qMin(to, end + off_t(longestHeader)));
        const auto headerAt = [&](qsizetype at) {
            const qsizetype lineEnd = bytes.indexOf('\n', at);
            QByteArrayView line = QByteArrayView(bytes).sliced(at, (lineEnd < 0 ? bytes.size() : lineEnd) - at);
            if (line.endsWith('\r'))
                line.chop(1);
            return isHeader(line);
        };
        const auto lineBreakBefore = [&bytes](qsizetype end) {
            return qsizetype(PlatformFiles::lastIndexOf(bytes.constData(), '\n', size_t(end)));
        };
        for (qsizetype at = lineBreakBefore(bytes.size()); at >= 0; at = lineBreakBefore(at)) {
            const off_t line = readFrom + at + 1;
            // A round's line starts with a digit, and is passed over at once.
            const char first = at + 1 < bytes.size() ? bytes[at + 1] : '0';
            if (line >= begin && line < end && !(first >= '0' && first <= '9') && headerAt(at + 1))
                return line;
        }
        // At the start of the file, after a mark of the byte order where an editor put one.
        const int mark = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        if (begin == 0 && headerAt(mark))
            return mark;
        end = begin;
    }
    return -1;
}

// What this process knows of the file it appended to last: up to where it
// has looked, and whether the last header up to there is this version's.
struct Looked
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t end = -1;
    bool current = false;
};
Looked looked;
QBasicMutex lookedMutex;

// Whether the file's last header is this version's, looking only at what
// other processes appended since this one looked, where it can.
bool lastHeaderIsCurrent(int descriptor, const struct stat &status)
{
    const QMutexLocker locker(&lookedMutex);
    const bool known = looked.device == status.st_dev && looked.inode == status.st_ino && looked.end >= 0
        && looked.end <= status.st_size;
    off_t line = lastHeaderStart(
        descriptor, known ? looked.end : qMax<off_t>(0, status.st_size - headerSearch), status.st_size);
    if (line < 0)
        return known && looked.current;
    QByteArray text = bytesAt(descriptor, line, qMin<off_t>(status.st_size, line + longestHeader));
    text.truncate(text.indexOf('\n'));
    if (text.endsWith('\r'))
        text.chop(1);
    return text == header();
}

void remember(const struct stat &status, off_t end)
{
    const QMutexLocker locker(&lookedMutex);
    looked = { status.st_dev, status.st_ino, end, end >= 0 };
}

Loaded failed(Problem problem, int error = 0)
{
    Loaded loaded;
    loaded.problem = problem;
    loaded.error = error;
    return loaded;
}

// How many bytes before the end of a load are kept to compare: more than a round's line.
constexpr qsizetype extentTail = 512;

// Where a file that grew since the load that ended at extent is to be read
// from: that end, or the start for another file or one changed before it.
off_t appendedFrom(int descriptor, const struct stat &status, const Extent &extent)
{
    if (extent.end <= 0 || extent.device != quint64(status.st_dev) || extent.inode != quint64(status.st_ino)
        || extent.end > status.st_size)
        return 0;
    const off_t end = off_t(extent.end);
    return bytesAt(descriptor, end - off_t(extent.tail.size()), end) == extent.tail ? end : 0;
}

void moveExtent(Extent *extent, const struct stat &status, off_t from, const QByteArray &content)
{
    const qsizetype lineEnd = content.lastIndexOf('\n') + 1;
    extent->device = quint64(status.st_dev);
    extent->inode = quint64(status.st_ino);
    extent->end = qint64(from) + lineEnd;
    // A tail of the bytes before, where this piece is shorter.
    const QByteArray before = from > 0 && lineEnd < extentTail ? extent->tail : QByteArray();
    extent->tail = (before + content.left(lineEnd)).right(extentTail);
}

// Every byte of a file of the given size from an offset, checked against it.
Loaded readRegular(int descriptor, off_t size, off_t from = 0)
{
    Loaded loaded;
    loaded.whole = from == 0;
    size -= from;
    if (from > 0 && ::lseek(descriptor, from, SEEK_SET) != from)
        return failed(Problem::Unreadable, errno);
    loaded.content = QByteArray(qsizetype(size), Qt::Uninitialized);
    qsizetype total = 0;
    while (total < size) {
        const ssize_t got = ::read(descriptor, loaded.content.data() + total, size_t(size - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(Problem::Unreadable, errno);
        // Shorter than it was a moment ago: replaced or cut, and read again.
        if (got == 0)
            return failed(Problem::Unreadable, EAGAIN);
        total += got;
    }
    // A round that another process is appending right now may be in part
    // only; it is read whole the next time.
    struct stat after
    {
    };
    if (!loaded.content.isEmpty() && !loaded.content.endsWith('\n') && ::fstat(descriptor, &after) == 0
        && after.st_size > size + from)
        loaded.content.truncate(loaded.content.lastIndexOf('\n') + 1);
    return loaded;
}

Loaded loadOnce(const QString &file, Extent *extent = nullptr)
{
    if (file.isEmpty())
        return Loaded();
    const QString target = CheckedFile::linkTarget(file);
    const CheckedFile::Opened opened = CheckedFile::openRegular(target, maxFileSize);
    switch (opened.state) {
    case CheckedFile::Opened::Missing:
        return Loaded();
    case CheckedFile::Opened::NotAFile:
        return failed(Problem::NotAFile);
    case CheckedFile::Opened::TooLarge:
        return failed(Problem::TooLarge);
    case CheckedFile::Opened::Failed:
        return failed(Problem::Unreadable, opened.error);
    case CheckedFile::Opened::Open:
        break;
    }
    Loaded loaded;
    if (!extent) {
        loaded = readRegular(opened.fd, opened.info.st_size);
    } else {
        const off_t from = appendedFrom(opened.fd, opened.info, *extent);
        loaded = readRegular(opened.fd, opened.info.st_size, from);
        if (loaded.problem == Problem::None)
            moveExtent(extent, opened.info, from, loaded.content);
    }
    ::close(opened.fd);
    return loaded;
}

} // namespace

QString path()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a home there is no place for it, rather than one at the root.
    if (data.isEmpty())
        return QString();
    return data + QStringLiteral("/digitrain/history.csv");
}

Loaded load(const QString &file)
{
    Loaded loaded;
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        loaded = loadOnce(file);
        if (loaded.problem != Problem::Unreadable || loaded.error != EAGAIN)
            break;
    }
    return loaded;
}

Loaded loadAppended(Extent *extent, const QString &file)
{
    Loaded loaded;
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        loaded = loadOnce(file, extent);
        if (loaded.problem != Problem::Unreadable || loaded.error != EAGAIN)
            break;
    }
    // Nothing there, or nothing to read: whatever comes next is read whole.
    if (loaded.problem != Problem::None || (loaded.whole && loaded.content.isEmpty()))
        *extent = Extent();
    return loaded;
}

Reading read(const QString &file)
{
    Loaded loaded = load(file);
    Reading reading;
    reading.problem = loaded.problem;
    reading.error = loaded.error;
    if (loaded.problem == Problem::None)
        reading.parsed = parse(loaded.content);
    return reading;
}

Appended append(const Round &round, const QString &file)
{
    if (file.isEmpty())
        return { false, ENOENT, QString() };
    int error = 0;
    QString cause;
    const int descriptor = openForAppend(file, &error, &cause);
    if (descriptor < 0)
        return { false, error, cause };

    // The file is looked at in turn with the other processes, and closing it ends the turn.
    takeTurn(descriptor);
    QByteArray data = csvLine(round) + '\n';
    struct stat status
    {
    };
    char last = 0;
    if (::fstat(descriptor, &status) != 0) {
        error = errno;
        ::close(descriptor);
        return { false, error, QString() };
    }
    // Rounds past the size that is read would never be seen again.
    if (status.st_size > maxFileSize) {
        ::close(descriptor);
        return { false, EFBIG,
            QCoreApplication::translate("History",
                "the history is larger than %1 MiB, which is as much as Radixia reads; move it elsewhere, and a new "
                "one starts")
                .arg(maxFileSize / (1024 * 1024)) };
    }
    if (status.st_size == 0 || !lastHeaderIsCurrent(descriptor, status))
        data.prepend(header() + '\n');
    // A line torn by a kill or a full disk stays as it is, on a line of its own.
    if (status.st_size > 0 && (::pread(descriptor, &last, 1, status.st_size - 1) != 1 || last != '\n'))
        data.prepend('\n');

    ssize_t written = 0;
    {
        const SavedFile::SizeLimitSignalIgnored ignored;
        do {
            written = ::write(descriptor, data.constData(), size_t(data.size()));
        } while (written < 0 && errno == EINTR);
    }
    // A short write means that the file system took no more.
    error = written < 0 ? errno : written < data.size() ? ENOSPC : 0;
    remember(status, error == 0 ? ::lseek(descriptor, 0, SEEK_CUR) : -1);
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    return { error == 0, error, QString() };
}

} // namespace History
