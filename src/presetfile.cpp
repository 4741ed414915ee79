// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <signal.h>
#include <unistd.h>

namespace PresetFile {

namespace {

// A save holds the lock for well under a second; a lock that is not given up
// within a few seconds is kept by something else, and the user hears of it.
constexpr int lockWait = 3000;
// A lock file without a living owner, or without any owner written in it yet,
// is taken over once it is this old; a living owner's lock is never taken.
constexpr int staleLockAge = 1000;
// The longest pause between tries, in milliseconds; pauses differ, so that
// waiting writers do not keep trying in step.
constexpr int lockRetry = 10;
constexpr int linkDepth = 64;

const QStringList *listedNames = nullptr;

std::unique_ptr<QSettings> openAt(const QString &organization, const QString &application)
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organization, application);
}

// The lock that QSettings itself takes to write the file, so that programs
// writing it through QSettings keep out as well. QLockFile's own waiting
// sleeps a tenth of a second and longer between tries, which writers that
// hold the lock for a few milliseconds each would turn into seconds.
std::unique_ptr<QLockFile> takeLock(const QString &file)
{
    auto lock = std::make_unique<QLockFile>(file + QStringLiteral(".lock"));
    lock->setStaleLockTime(staleLockAge);
    const QDeadlineTimer deadline(lockWait);
    while (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError && !deadline.hasExpired())
        QThread::msleep(1 + QRandomGenerator::global()->bounded(lockRetry));
    return lock;
}

// Anything at all under the name: a file, a directory, a link, dangling or not.
bool somethingAt(const QString &file)
{
    const QFileInfo info(file);
    return info.exists() || info.isSymLink();
}

// Where a write lands: a link is followed to the file it names, as QSaveFile
// does. A loop of links stays where it is and reads as unreadable.
QString writtenPath(const QString &file)
{
    QFileInfo info(file);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == linkDepth)
            return file;
        info.setFile(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

bool readAll(const QString &file, QByteArray *content)
{
    QFile source(file);
    if (!QFileInfo(file).isFile() || !source.open(QIODevice::ReadOnly))
        return false;
    *content = source.readAll();
    return source.error() == QFileDevice::NoError;
}

bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Names created beside a file for one operation, and removed with it unless
// kept. A name that this process never used before gives a settings object
// that reads the file from disk instead of from what the process holds.
class Scratch
{
public:
    Scratch() = default;
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    ~Scratch()
    {
        for (const QString &name : std::as_const(names))
            QFile::remove(name);
    }

    // A new empty file.
    QString create(const QString &beside)
    {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const QString name = candidate(beside);
            QFile file(name);
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                names.append(name);
                return name;
            }
            if (!QFileInfo::exists(name))
                return QString();
        }
        return QString();
    }

    // A second name for the file itself, or else a copy of its content.
    QString linkTo(const QString &file)
    {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const QString name = candidate(file);
            if (::link(QFile::encodeName(file).constData(), QFile::encodeName(name).constData()) == 0) {
                names.append(name);
                return name;
            }
            if (errno != EEXIST)
                break;
        }
        QByteArray content;
        const QString copy = readAll(file, &content) ? create(file) : QString();
        if (copy.isEmpty() || !writeAll(copy, content) || !QFile::setPermissions(copy, QFileInfo(file).permissions()))
            return QString();
        return copy;
    }

    void keep(const QString &name)
    {
        names.removeAll(name);
    }

    // The whole content or nothing: a short write is a failed one.
    static bool writeAll(const QString &name, const QByteArray &content)
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()
            || !file.flush())
            return false;
        file.close();
        QByteArray written;
        return file.error() == QFileDevice::NoError && readAll(name, &written) && written == content;
    }

private:
    static QString candidate(const QString &beside)
    {
        return QStringLiteral("%1.%2-%3.new")
            .arg(beside)
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    }

    QStringList names;
};

// A process killed halfway through a change leaves its names beside the file,
// and QSettings' own files for them; they go once their process is gone.
void removeLeftovers(const QString &beside)
{
    const QFileInfo file(beside);
    const QRegularExpression scratchName(
        QStringLiteral("^%1\\.(\\d+)-[0-9a-f]{16}\\.new(\\..+)?$").arg(QRegularExpression::escape(file.fileName())));
    const QStringList names
        = QDir(file.absolutePath())
              .entryList({ file.fileName() + QStringLiteral(".*.new*") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = scratchName.match(name);
        if (match.hasMatch() && ::kill(pid_t(match.captured(1).toLongLong()), 0) != 0 && errno == ESRCH)
            QFile::remove(file.absoluteDir().filePath(name));
    }
}

bool isList(const QVariant &value)
{
    return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
}

// Values set in this process are numbers and truth values, which the file
// gives back as text; a list with empty items comes back as a list of texts.
bool sameValue(const QVariant &meant, const QVariant &found)
{
    if (meant.metaType() == found.metaType())
        return meant == found;
    if (isList(meant) && isList(found))
        return meant.toStringList() == found.toStringList();
    const int type = meant.typeId();
    return (type == QMetaType::Int || type == QMetaType::Bool) && found.typeId() == QMetaType::QString
        && meant.toString() == found.toString();
}

// The file keeps a section named "general" in any letter case as "General".
QString asReadBack(const QString &section)
{
    return section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0 ? QStringLiteral("General") : section;
}

bool sameKeys(QSettings &meant, QSettings &found, const QString &section, const QString &readBack)
{
    meant.beginGroup(section);
    found.beginGroup(readBack);
    const QStringList keys = meant.allKeys();
    // A key spelled so that no lookup finds it comes back under another spelling.
    const bool same = std::all_of(keys.cbegin(), keys.cend(), [&](const QString &key) {
        return !meant.contains(key) || (found.contains(key) && sameValue(meant.value(key), found.value(key)));
    });
    found.endGroup();
    meant.endGroup();
    return same;
}

// What a hand edit wrote in a way the file does not keep comes back respelled
// or merged; every preset must still be there, with the values it had.
bool holdsEveryPreset(QSettings &meant, QSettings &found)
{
    const QStringList sections = meant.childGroups();
    const QStringList foundSections = found.childGroups();
    QHash<QString, int> spellings;
    for (const QString &section : sections)
        ++spellings[asReadBack(section)];
    for (const QString &section : sections) {
        const QString readBack = asReadBack(section);
        if (section.isEmpty())
            continue;
        // Sections merged into one keep whichever values the file lists last.
        const bool same = spellings.value(readBack) == 1 ? sameKeys(meant, found, section, readBack)
                                                         : foundSections.contains(readBack);
        if (!same)
            return false;
    }
    return true;
}

// Whether the file that found reads holds what meant holds. A file that
// went through the file's own writer before comes back key for key.
bool holdsSame(QSettings &meant, QSettings &found, const QString &removed)
{
    const QStringList keys = found.allKeys();
    if (meant.allKeys() == keys) {
        return std::all_of(keys.cbegin(), keys.cend(),
            [&](const QString &key) { return sameValue(meant.value(key), found.value(key)); });
    }
    if (!removed.isEmpty()) {
        found.beginGroup(asReadBack(removed));
        const bool gone = found.allKeys().isEmpty();
        found.endGroup();
        if (!gone)
            return false;
    }
    return holdsEveryPreset(meant, found);
}

// Whether the file holds what the change asks for already.
bool holdsAlready(QSettings *settings, const QString &name, const SectionValues *values)
{
    if (!settings)
        return !values;
    settings->beginGroup(name);
    const bool held = values
        ? std::all_of(values->cbegin(), values->cend(),
            [settings](const std::pair<QString, QVariant> &entry) {
                return settings->contains(entry.first) && sameValue(entry.second, settings->value(entry.first));
            })
        : settings->allKeys().isEmpty();
    settings->endGroup();
    return held;
}

// Never writes into the file in place: with a second name for the file, that
// would change the file itself before it is checked.
std::unique_ptr<QSettings> settingsOn(const QString &file)
{
    auto settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    settings->setAtomicSyncRequired(true);
    return settings;
}

void apply(QSettings &settings, const QString &name, const SectionValues *values)
{
    if (!values) {
        settings.remove(name);
        return;
    }
    for (const auto &[key, value] : *values)
        settings.setValue(QStringLiteral("%1/%2").arg(name, key), value);
}

// A settings object on the file anywhere takes it as unchanged while its size
// and time look the same, so each version gets a later time than the last.
bool laterThan(const QString &file, const QDateTime &previous)
{
    if (!previous.isValid() || QFileInfo(file).lastModified() > previous)
        return true;
    QFile written(file);
    return written.open(QIODevice::ReadOnly)
        && written.setFileTime(previous.addMSecs(1), QFileDevice::FileModificationTime);
}

void listWhile(const QStringList &names, const std::function<void()> &whileListed)
{
    if (!whileListed)
        return;
    listedNames = &names;
    whileListed();
    listedNames = nullptr;
}

bool isReadableFile(const QString &file)
{
    QFile readable(file);
    return QFileInfo(file).isFile() && readable.open(QIODevice::ReadOnly);
}

// Writes what settings holds, reads it back under a name of its own, and puts
// it in target's place only when it holds the same. removed names a section
// that must be gone.
bool commit(QSettings &settings, const QString &target, const QDateTime &previous, const QString &removed,
    Scratch &scratch, QStringList *listed)
{
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        return false;
    const QString checking = scratch.create(target);
    if (checking.isEmpty() || !renameOver(settings.fileName(), checking))
        return false;
    QSettings written(checking, QSettings::IniFormat);
    if (written.status() == QSettings::AccessError || !holdsSame(settings, written, removed)
        || !laterThan(checking, previous) || !renameOver(checking, target))
        return false;
    scratch.keep(checking);
    *listed = written.childGroups();
    return true;
}

// values is null for removing the section.
Outcome change(const QString &name, const SectionValues *values, const std::function<void()> &whileListed)
{
    if (name.isEmpty())
        return Outcome::NotWritten;
    const QString file = path();
    const QString target = writtenPath(file);
    const QString directory = QFileInfo(target).absolutePath();
    // Without a directory there is no file, and nothing to take out of it.
    if (!values && !QFileInfo(directory).isDir()) {
        listWhile(QStringList(), whileListed);
        return Outcome::Unchanged;
    }
    if (!QDir().mkpath(directory) || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return Outcome::NotWritten;

    const std::unique_ptr<QLockFile> lock = takeLock(file);
    if (lock->isLocked())
        removeLeftovers(target);
    const QFileInfo before(target);
    const bool exists = somethingAt(target);
    // Outlives the settings objects, which may still write to its names as they go.
    Scratch scratch;
    std::unique_ptr<QSettings> settings;
    if (exists && isReadableFile(target)) {
        const QString reading = scratch.linkTo(target);
        if (reading.isEmpty())
            return Outcome::NotWritten;
        settings = settingsOn(reading);
        if (settings->status() == QSettings::AccessError)
            return Outcome::NotWritten;
    }
    QStringList listed;
    Outcome outcome = Outcome::Unchanged;
    if (holdsAlready(settings.get(), name, values)) {
        listed = settings ? settings->childGroups() : QStringList();
    } else {
        // A file that cannot be read cannot be merged with, and must not be written over.
        if (exists && (!settings || !before.isWritable()))
            return Outcome::NotWritten;
        if (!lock->isLocked())
            return lock->error() == QLockFile::LockFailedError ? Outcome::InUse : Outcome::NotWritten;
        if (!settings) {
            const QString fresh = scratch.create(target);
            if (fresh.isEmpty())
                return Outcome::NotWritten;
            settings = settingsOn(fresh);
        }
        apply(*settings, name, values);
        if (!commit(*settings, target, exists ? before.lastModified() : QDateTime(), values ? QString() : name, scratch,
                &listed))
            return Outcome::NotWritten;
        outcome = Outcome::Written;
    }
    lock->unlock();
    listWhile(listed, whileListed);
    return outcome;
}

// Puts copy in the place of target only while nothing stands there.
bool placeWhereNothingStands(const QString &copy, const QString &target)
{
    if (::link(QFile::encodeName(copy).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    // Without hard links, the lock has to keep other starts away.
    return errno != EEXIST && !somethingAt(target) && renameOver(copy, target);
}

// Anything at target means there is nothing to move. The old file goes only
// once the file in place holds its content; a file this start did not create
// is never removed.
void migrateLegacy(const QString &target)
{
    const QString legacy = legacyPath();
    if (somethingAt(target) || !QFileInfo(legacy).isFile() || !QDir().mkpath(QFileInfo(target).absolutePath()))
        return;
    const std::unique_ptr<QLockFile> lock = takeLock(target);
    if (!lock->isLocked() || somethingAt(target))
        return;
    removeLeftovers(target);
    QByteArray content;
    if (!readAll(legacy, &content))
        return;
    Scratch scratch;
    const QString copy = scratch.create(target);
    if (copy.isEmpty() || !Scratch::writeAll(copy, content))
        return;
    QFile::setPermissions(copy, QFileInfo(legacy).permissions());
    if (!placeWhereNothingStands(copy, target))
        return;
    QByteArray placed;
    QByteArray legacyNow;
    if (readAll(target, &placed) && placed == content && readAll(legacy, &legacyNow) && legacyNow == content)
        QFile::remove(legacy);
}

} // namespace

std::unique_ptr<QSettings> open()
{
    return openAt(QStringLiteral("digitrain"), QStringLiteral("config"));
}

QString path()
{
    return open()->fileName();
}

QString legacyPath()
{
    return openAt(QStringLiteral("Ormwick"), QStringLiteral("digitrain"))->fileName();
}

QStringList presetNames()
{
    return listedNames ? *listedNames : open()->childGroups();
}

QStringList presetNamesAtStart()
{
    migrateLegacy(path());
    return presetNames();
}

NameProblem nameProblem(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return NameProblem::Separator;
    if (name != QLatin1String("General") && name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return NameProblem::FoldsIntoGeneral;
    if (name.toUcs4().size() > maxNameLength)
        return NameProblem::TooLong;
    return NameProblem::None;
}

SectionValues sectionValues(const DrillSettings &settings)
{
    return {
        { QStringLiteral("baseSource"), settings.baseSource },
        { QStringLiteral("baseDestination"), settings.baseDestination },
        { QStringLiteral("rangeMin"), settings.rangeMin },
        { QStringLiteral("rangeMax"), settings.rangeMax },
        { QStringLiteral("binInverse"), settings.binInverse },
        { QStringLiteral("endianBig"), settings.endianBig },
    };
}

Outcome saveSection(const QString &name, const SectionValues &values, const std::function<void()> &whileListed)
{
    return change(name, &values, whileListed);
}

Outcome removeSection(const QString &name, const std::function<void()> &whileListed)
{
    return change(name, nullptr, whileListed);
}

} // namespace PresetFile
