// SPDX-License-Identifier: GPL-3.0-or-later
#include "history.h"

#include "checkedfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace History {

namespace {

constexpr int fieldCount = 11;
// Far beyond any round, and short enough that a number cannot overflow an int.
constexpr int maxDigits = 9;
// The widest offsets from UTC that time zones use.
constexpr int maxOffset = 14 * 3600;
// Milliseconds that an append waits for the others at most.
constexpr int lockWait = 2000;
// How often a history that shrinks while it is read is read again.
constexpr int readAttempts = 4;

// What one line holds, in the order of the header.
enum Field {
    Time,
    Preset,
    BaseSource,
    BaseDestination,
    RangeMin,
    RangeMax,
    BinInverse,
    EndianBig,
    Right,
    Seconds,
    Missed
};

QByteArray quoted(const QString &text, Fields fields)
{
    QByteArray field = text.toUtf8();
    if (fields == Fields::ForSpreadsheet && !field.isEmpty() && QByteArrayView("=+-@\t\r").contains(field.front()))
        field.prepend('\'');
    // Each round stays one line, so that a torn line cannot run into the next
    // round. The Save As prompt takes one line of text; only a hand edit of
    // the preset file can give a name a line break.
    field.replace('\r', ' ').replace('\n', ' ');
    if (!field.contains(',') && !field.contains('"'))
        return field;
    field.replace("\"", "\"\"");
    return '"' + field + '"';
}

QByteArray isoTime(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    const int offset = time.offsetFromUtc() / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", date.year(), date.month(), date.day(),
        clock.hour(), clock.minute(), clock.second(), offset < 0 ? '-' : '+', qAbs(offset) / 60, qAbs(offset) % 60);
    return text;
}

// A whole number of decimal digits only, as the file writes them.
std::optional<int> number(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<bool> truth(QByteArrayView text)
{
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

std::optional<int> digitsAt(QByteArrayView text, qsizetype from, qsizetype count)
{
    return number(text.sliced(from, count));
}

using Zones = QHash<int, QTimeZone>;

// yyyy-MM-ddTHH:mm:ss followed by Z or an offset +HH:mm or -HH:mm.
std::optional<QDateTime> parseTime(QByteArrayView text, Zones *zones)
{
    if (text.size() != 20 && text.size() != 25)
        return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    int offset = 0;
    if (text.size() == 20) {
        if (text[19] != 'Z')
            return std::nullopt;
    } else {
        const auto offsetHours = digitsAt(text, 20, 2), offsetMinutes = digitsAt(text, 23, 2);
        if ((text[19] != '+' && text[19] != '-') || text[22] != ':' || !offsetHours || !offsetMinutes
            || *offsetMinutes > 59)
            return std::nullopt;
        offset = (*offsetHours * 60 + *offsetMinutes) * 60 * (text[19] == '-' ? -1 : 1);
        if (qAbs(offset) > maxOffset)
            return std::nullopt;
    }
    const QDate date(*year, *month, *day);
    const QTime clock(*hour, *minute, *second);
    if (!date.isValid() || !clock.isValid())
        return std::nullopt;
    auto zone = zones->constFind(offset);
    if (zone == zones->cend())
        zone = zones->insert(offset, QTimeZone(offset));
    return QDateTime(date, clock, *zone);
}

// Splits a line into its fields as RFC 4180 quotes them, within the line.
std::optional<QList<QByteArray>> fields(QByteArrayView line)
{
    QList<QByteArray> result;
    qsizetype at = 0;
    while (true) {
        QByteArray field;
        if (at < line.size() && line[at] == '"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                if (line[at] == '"') {
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        field += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    closed = true;
                    break;
                }
                field += line[at++];
            }
            if (!closed || (at < line.size() && line[at] != ','))
                return std::nullopt;
        } else {
            const qsizetype end = line.indexOf(',', at);
            const QByteArrayView plain = line.sliced(at, (end < 0 ? line.size() : end) - at);
            if (plain.contains('"'))
                return std::nullopt;
            field = plain.toByteArray();
            at += plain.size();
        }
        result.append(field);
        if (result.size() > fieldCount)
            return std::nullopt;
        if (at >= line.size())
            return result;
        ++at;
    }
}

std::optional<QString> utf8(const QByteArray &bytes)
{
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QList<int>> missedValues(QByteArrayView text, const DrillSettings &settings)
{
    QList<int> values;
    if (text.isEmpty())
        return values;
    qsizetype at = 0;
    while (true) {
        const qsizetype end = text.indexOf(' ', at);
        const std::optional<int> value = number(text.sliced(at, (end < 0 ? text.size() : end) - at));
        if (!value || *value < settings.rangeMin || *value > settings.rangeMax || values.size() == Drill::taskCount)
            return std::nullopt;
        values.append(*value);
        if (end < 0)
            return values;
        at = end + 1;
    }
}

std::optional<Round> parseLine(QByteArrayView line, Zones *zones)
{
    if (line.endsWith('\r'))
        line.chop(1);
    const std::optional<QList<QByteArray>> split = fields(line);
    if (!split || split->size() != fieldCount)
        return std::nullopt;
    const QList<QByteArray> &field = *split;

    Round round;
    const std::optional<QDateTime> time = parseTime(field[Time], zones);
    const std::optional<QString> preset = utf8(field[Preset]);
    const auto source = number(field[BaseSource]), destination = number(field[BaseDestination]);
    const auto rangeMin = number(field[RangeMin]), rangeMax = number(field[RangeMax]);
    const auto binInverse = truth(field[BinInverse]), endianBig = truth(field[EndianBig]);
    const auto right = number(field[Right]), seconds = number(field[Seconds]);
    if (!time || !preset || !source || !destination || !rangeMin || !rangeMax || !binInverse || !endianBig || !right
        || !seconds)
        return std::nullopt;
    round.time = *time;
    round.preset = *preset;
    round.settings = { *source, *destination, *rangeMin, *rangeMax, *binInverse, *endianBig };
    round.right = *right;
    round.seconds = *seconds;
    // A line that breaks the rules of a drill was not written by one.
    if (Drill::bounded(round.settings) != round.settings || round.right > Drill::taskCount)
        return std::nullopt;
    const std::optional<QList<int>> missed = missedValues(field[Missed], round.settings);
    // Every row not marked "Ok" leaves its value, so a line cut short in its
    // list of values is told apart from a whole one.
    if (!missed || missed->size() != Drill::taskCount - round.right)
        return std::nullopt;
    round.missed = *missed;
    return round;
}

// Like QDir::mkpath, but never steps over what stands in the way, and says
// what stopped it.
int makeFolder(const QString &folder)
{
    const QStringList parts = QDir::cleanPath(folder).split(QLatin1Char('/'));
    QString made;
    for (const QString &part : parts) {
        made += part + QLatin1Char('/');
        if (part.isEmpty())
            continue;
        const QByteArray name = QFile::encodeName(made);
        if (::mkdir(name.constData(), 0777) == 0 || errno != EEXIST)
            continue;
        struct stat status
        {
        };
        if (::stat(name.constData(), &status) != 0)
            return errno;
        if (!S_ISDIR(status.st_mode))
            return ENOTDIR;
    }
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(folder).constData(), &status) == 0 ? 0 : errno;
}

// The error number for something other than a file in the history's place.
int notAFile(const struct stat &status)
{
    return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
}

// Opens the file at the end of any links for appending and for reading its
// last bytes, and creates it where there is none. Nothing that stands in its
// place can make it wait, and only a regular file is kept open.
int openForAppend(const QString &file, int *error)
{
    const QString target = CheckedFile::linkTarget(file);
    if (target.isEmpty()) {
        *error = ELOOP;
        return -1;
    }
    if ((*error = makeFolder(QFileInfo(target).absolutePath())))
        return -1;
    const QByteArray name = QFile::encodeName(target);
    struct stat status
    {
    };
    if (::lstat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        *error = notAFile(status);
        return -1;
    }
    const int descriptor
        = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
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

Loaded failed(Problem problem, int error = 0)
{
    Loaded loaded;
    loaded.problem = problem;
    loaded.error = error;
    return loaded;
}

// Every byte of a file of the given size, checked against it.
Loaded readRegular(int descriptor, off_t size)
{
    Loaded loaded;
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
        && after.st_size > size)
        loaded.content.truncate(loaded.content.lastIndexOf('\n') + 1);
    return loaded;
}

Loaded loadOnce(const QString &file)
{
    if (file.isEmpty())
        return Loaded();
    const QString target = CheckedFile::linkTarget(file);
    if (target.isEmpty())
        return failed(Problem::NotAFile);
    const QByteArray name = QFile::encodeName(target);
    struct stat status
    {
    };
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Loaded() : failed(Problem::Unreadable, errno);
    if (!S_ISREG(status.st_mode))
        return failed(Problem::NotAFile);
    if (status.st_size > maxFileSize)
        return failed(Problem::TooLarge);
    // Nothing put in its place meanwhile can make the open or the reads wait.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return failed(errno == ELOOP ? Problem::NotAFile : Problem::Unreadable, errno);
    Loaded loaded;
    if (::fstat(descriptor, &status) != 0)
        loaded = failed(Problem::Unreadable, errno);
    else if (!S_ISREG(status.st_mode))
        loaded = failed(Problem::NotAFile);
    else if (status.st_size > maxFileSize)
        loaded = failed(Problem::TooLarge);
    else
        loaded = readRegular(descriptor, status.st_size);
    ::close(descriptor);
    return loaded;
}

} // namespace

bool operator==(const Round &a, const Round &b)
{
    return a.time == b.time && a.time.offsetFromUtc() == b.time.offsetFromUtc() && a.preset == b.preset
        && a.settings == b.settings && a.right == b.right && a.seconds == b.seconds && a.missed == b.missed;
}

QByteArray header()
{
    return QByteArrayLiteral(
        "time,preset,baseSource,baseDestination,rangeMin,rangeMax,binInverse,endianBig,right,seconds,missed");
}

QByteArray csvLine(const Round &round, Fields fields)
{
    const auto truthText = [](bool value) { return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false"); };
    const DrillSettings &s = round.settings;
    QByteArray line = isoTime(round.time);
    line += ',' + quoted(round.preset, fields);
    for (const int value : { s.baseSource, s.baseDestination, s.rangeMin, s.rangeMax })
        line += ',' + QByteArray::number(value);
    line += ',' + truthText(s.binInverse) + ',' + truthText(s.endianBig);
    line += ',' + QByteArray::number(round.right) + ',' + QByteArray::number(round.seconds) + ',';
    for (qsizetype i = 0; i < round.missed.size(); ++i)
        line += (i ? " " : "") + QByteArray::number(round.missed[i]);
    return line;
}

std::optional<Round> parseLine(QByteArrayView line)
{
    Zones zones;
    return parseLine(line, &zones);
}

Parsed parse(const QByteArray &content)
{
    Parsed parsed;
    parsed.rounds.reserve(content.count('\n') + 1);
    const QByteArray headerLine = header();
    Zones zones;
    // Rounds of one preset share the text of its name.
    QHash<QString, QString> names;
    qsizetype at = 0;
    while (at < content.size()) {
        qsizetype end = content.indexOf('\n', at);
        if (end < 0)
            end = content.size();
        QByteArrayView line = QByteArrayView(content).sliced(at, end - at);
        at = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line == headerLine)
            continue;
        std::optional<Round> round = parseLine(line, &zones);
        if (!round) {
            ++parsed.skipped;
            continue;
        }
        auto name = names.constFind(round->preset);
        if (name == names.cend())
            name = names.insert(round->preset, round->preset);
        round->preset = *name;
        parsed.rounds.append(std::move(*round));
    }
    return parsed;
}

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
        return { false, ENOENT };
    int error = 0;
    const int descriptor = openForAppend(file, &error);
    if (descriptor < 0)
        return { false, error };

    // The file is looked at in turn with the other processes, and closing it ends the turn.
    takeTurn(descriptor);
    QByteArray data = csvLine(round) + '\n';
    const off_t size = ::lseek(descriptor, 0, SEEK_END);
    char last = 0;
    if (size == 0)
        data.prepend(header() + '\n');
    // A line torn by a kill or a full disk stays as it is, on a line of its own.
    else if (size > 0 && (::pread(descriptor, &last, 1, size - 1) != 1 || last != '\n'))
        data.prepend('\n');

    ssize_t written = 0;
    {
        const SizeLimitSignalIgnored ignored;
        do {
            written = ::write(descriptor, data.constData(), size_t(data.size()));
        } while (written < 0 && errno == EINTR);
    }
    // A short write means that the file system took no more.
    error = written < 0 ? errno : written < data.size() ? ENOSPC : 0;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    return { error == 0, error };
}

SizeLimitSignalIgnored::SizeLimitSignalIgnored()
    : previous(std::signal(SIGXFSZ, SIG_IGN))
{
}

SizeLimitSignalIgnored::~SizeLimitSignalIgnored()
{
    std::signal(SIGXFSZ, previous);
}

} // namespace History
