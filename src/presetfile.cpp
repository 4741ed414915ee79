// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetfile.h"

#include "presetbytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <optional>

#include <cerrno>

namespace PresetFile {

namespace {

using CheckedFile::Reading;
using PresetBytes::Entries;

// How often a change is read and made anew when the file changes under it,
// and how long in all it waits for a file that another program writes into
// to settle; with the wait for the lock, a change ends within five seconds.
constexpr int attempts = 4;
constexpr int settleWait = 1500;

QString directoryOf(const QString &file)
{
    return QFileInfo(file).absolutePath();
}

// A settings format that no file has: QSettings names where a file of its own
// would be without opening anything there.
QString placeOf(const QString &organization, const QString &application)
{
    static const QSettings::Format probe = QSettings::registerFormat(
        QStringLiteral("radixia-place"), [](QIODevice &, QSettings::SettingsMap &) { return true; },
        [](QIODevice &, const QSettings::SettingsMap &) { return false; });
    const QString probed = QSettings(probe, QSettings::UserScope, organization, application).fileName();
    return probed.left(probed.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".ini");
}

// ---- Reading, checked

// A move from the legacy location that the start could not complete: until
// one does, the presets are read from the legacy file.
bool legacyPending = false;

// The presets as they are on disk now.
Reading presetsOnDisk()
{
    Reading reading = CheckedFile::read(CheckedFile::linkTarget(path()));
    if (reading.state == Reading::Missing && legacyPending)
        reading = CheckedFile::read(legacyPath());
    return reading;
}

// What a reading gives to list: a file that is not there, or could not be
// read, lists no presets.
QByteArray bytesToList(const Reading &reading)
{
    return reading.state == Reading::Read ? reading.bytes : QByteArray();
}

// Why the last copy could not be made, to tell a full disk from other causes.
int copyError = 0;

std::unique_ptr<QSettings> settingsIn(const QString &place, const QByteArray &readable)
{
    static quint64 copies = 0;
    QTemporaryFile copy(QStringLiteral("%1/radixia-presets-%2-XXXXXX.ini").arg(place).arg(++copies));
    if (!copy.open() || copy.write(readable) != readable.size() || !copy.flush()) {
        copyError = errno;
        return nullptr;
    }
    // Reads the whole copy at once; it is not needed after that.
    auto settings = std::make_unique<QSettings>(copy.fileName(), QSettings::IniFormat);
    return settings->status() == QSettings::AccessError ? nullptr : std::move(settings);
}

// A settings object on a copy of what the reader may see of the bytes, under a
// name that no settings object of this process has seen: the toolkit keeps
// what it read of a file by name, and believes it while the file's size and
// time look the same. A full disk may leave room in the user's runtime
// directory, which is kept in memory.
std::unique_ptr<QSettings> settingsOn(const QByteArray &bytes)
{
    const QByteArray readable = PresetBytes::readable(bytes);
    std::unique_ptr<QSettings> settings = settingsIn(QDir::tempPath(), readable);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!settings && runtime.startsWith(QLatin1Char('/')))
        settings = settingsIn(runtime, readable);
    return settings;
}

// The top-level groups of some bytes, with the number of keys in each.
struct Listing
{
    QByteArray bytes;
    QMap<QString, qsizetype> keys;
};

// Parses only bytes that differ from those of the last listing.
std::optional<Listing> listingOf(const QByteArray &bytes, QSettings *parsed = nullptr)
{
    static Listing last;
    if (bytes == last.bytes)
        return last;
    const std::unique_ptr<QSettings> own = parsed ? nullptr : settingsOn(bytes);
    QSettings *settings = parsed ? parsed : own.get();
    if (!settings)
        return std::nullopt;
    Listing listing { bytes, {} };
    for (const QString &key : settings->allKeys()) {
        if (const qsizetype slash = key.indexOf(QLatin1Char('/')); slash >= 0)
            ++listing.keys[key.left(slash)];
    }
    last = listing;
    return listing;
}

// Without room for a copy anywhere, the names come from the lines of the file
// as the reader divides them.
QStringList namesOf(const QByteArray &bytes, QSettings *parsed = nullptr)
{
    const std::optional<Listing> listing = listingOf(bytes, parsed);
    return listing ? listing->keys.keys() : PresetBytes::presetNames(bytes);
}

const QStringList *listedNames = nullptr;

void listWhile(const QStringList &names, const std::function<void()> &whileListed)
{
    if (!whileListed)
        return;
    listedNames = &names;
    whileListed();
    listedNames = nullptr;
}

// ---- Changing

// The bytes a change starts from: the file's, or while a move from the
// legacy location is pending and there is no file yet, the legacy file's, so
// that the change completes the move.
struct Base
{
    Reading file;
    Reading legacy;
    const Reading &start() const
    {
        return legacy.state == Reading::Read ? legacy : file;
    }
};

Base readBase(const QString &target, const QDeadlineTimer &deadline)
{
    Base base { CheckedFile::readSettled(target, deadline), Reading() };
    if (base.file.state == Reading::Missing && legacyPending)
        base.legacy = CheckedFile::read(legacyPath());
    legacyPending = legacyPending && base.legacy.state != Reading::Missing;
    return base;
}

std::optional<Result> unusable(const Base &base, bool saving)
{
    const Reading::State file = base.file.state;
    const Reading::State legacy = base.legacy.state;
    if (file == Reading::Changing || legacy == Reading::Changing)
        return Result { Outcome::InUse, QString() };
    if (file == Reading::Unreadable || legacy == Reading::Unreadable || legacy == Reading::NotAFile
        || (saving && file == Reading::NotAFile))
        return Result { Outcome::Unreadable, QString() };
    return std::nullopt;
}

Entries entriesOf(const SectionValues &values)
{
    Entries entries;
    for (const auto &[key, value] : values)
        entries.append({ key, value.toString().toUtf8() });
    return entries;
}

// The new version as the reader takes it: it holds the change, and every
// other preset with as many keys as before.
std::optional<Listing> verified(
    const QByteArray &edited, const Listing &before, const QString &name, const Entries *entries)
{
    const std::unique_ptr<QSettings> settings = settingsOn(edited);
    std::optional<Listing> after = settings ? listingOf(edited, settings.get()) : std::nullopt;
    if (!after || after->keys.contains(name) != bool(entries))
        return std::nullopt;
    QMap<QString, qsizetype> others = after->keys;
    QMap<QString, qsizetype> othersBefore = before.keys;
    others.remove(name);
    othersBefore.remove(name);
    const auto holds = [&](const std::pair<QString, QByteArray> &entry) {
        return settings->value(name + QLatin1Char('/') + entry.first).toByteArray() == entry.second;
    };
    if (others != othersBefore || (entries && !std::all_of(entries->cbegin(), entries->cend(), holds)))
        return std::nullopt;
    return after;
}

// A copy that could not be made for the check says why; a check that failed
// leaves the file unwritten.
Result unverified()
{
    const Result cause = CheckedFile::failure(copyError);
    return cause.outcome == Outcome::DiskFull ? cause : Result { Outcome::NotWritten, QString() };
}

// Writers of earlier versions left names of their own beside the file when
// they were killed. Every writer holds the lock, so under it they are a dead
// writer's. New versions with a random name look like a user's backups and stay.
void removeLeftovers(const QString &target)
{
    const QFileInfo file(target);
    const QRegularExpression scratch(
        QStringLiteral("^%1\\.\\d+-[0-9a-f]{16}\\.new(\\..+)?$").arg(QRegularExpression::escape(file.fileName())));
    const QDir directory = file.absoluteDir();
    const QStringList names = directory.entryList(
        { file.fileName() + QStringLiteral(".*.new*") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (scratch.match(name).hasMatch())
            QFile::remove(directory.filePath(name));
    }
}

Result unchanged(const QStringList &names, QLockFile *lock, const std::function<void()> &whileListed)
{
    if (lock)
        lock->unlock();
    listWhile(names, whileListed);
    return { Outcome::Unchanged, QString() };
}

// entries is null for removing the preset.
Result change(const QString &name, const Entries *entries, const std::function<void()> &whileListed)
{
    const QString file = path();
    const QString target = CheckedFile::linkTarget(file);
    if (name.isEmpty())
        return { Outcome::NotWritten, QString() };
    // A loop of links, or no directory for the file: there is no file, and
    // nothing to take out of one.
    const bool noFile = target.isEmpty() || !QFileInfo(directoryOf(target)).isDir();
    if (!entries && noFile && !legacyPending)
        return unchanged(QStringList(), nullptr, whileListed);
    if (target.isEmpty())
        return { Outcome::Unreadable, QString() };
    if (!QDir().mkpath(directoryOf(target)) || !QDir().mkpath(directoryOf(file)))
        return CheckedFile::failure(errno);
    Result lockProblem;
    const std::unique_ptr<QLockFile> lock = CheckedFile::lock(file, &lockProblem);
    if (lock->isLocked())
        removeLeftovers(target);
    const QDeadlineTimer settling(settleWait);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const Base base = readBase(target, settling);
        if (const std::optional<Result> problem = unusable(base, entries))
            return *problem;
        const QByteArray &bytes = base.start().bytes;
        const QByteArray edited
            = entries ? PresetBytes::withEntries(bytes, name, *entries) : PresetBytes::withoutPreset(bytes, name);
        if (edited == bytes)
            return unchanged(namesOf(bytes), lock.get(), whileListed);
        if (!lock->isLocked())
            return lockProblem;
        if (const std::optional<Result> refused = CheckedFile::refusal(base.file))
            return *refused;
        const std::optional<Listing> before = listingOf(bytes);
        std::optional<Listing> after;
        const auto check = [&]() -> std::optional<Result> {
            after = before ? verified(edited, *before, name, entries) : std::nullopt;
            return after ? std::nullopt : std::optional<Result>(unverified());
        };
        const Reading &like = base.start();
        bool durable = false;
        const Result written
            = CheckedFile::write(edited, base.file, like.state == Reading::Read ? &like : nullptr, check, &durable);
        // The file changed since it was read: the change is made anew.
        if (written.outcome == Outcome::InUse)
            continue;
        if (!succeeded(written))
            return written;
        if (base.legacy.state == Reading::Read) {
            legacyPending = false;
            if (durable)
                CheckedFile::remove(base.legacy);
        }
        const QStringList names = after->keys.keys();
        lock->unlock();
        listWhile(names, whileListed);
        return written;
    }
    return { Outcome::InUse, QString() };
}

// Anything in the file's place means there is nothing to move. The legacy
// file goes once its copy is synced, and the directory after it.
Result moveLegacy(const QString &file)
{
    const QString legacy = legacyPath();
    legacyPending = !CheckedFile::somethingAt(file) && CheckedFile::read(legacy).state != Reading::Missing;
    if (!legacyPending)
        return { Outcome::Unchanged, QString() };
    if (!QDir().mkpath(directoryOf(file)))
        return CheckedFile::failure(errno);
    Result problem;
    const std::unique_ptr<QLockFile> lock = CheckedFile::lock(file, &problem);
    if (!lock->isLocked())
        return problem;
    // Another start may have moved it meanwhile.
    legacyPending = !CheckedFile::somethingAt(file);
    if (!legacyPending)
        return { Outcome::Unchanged, QString() };
    removeLeftovers(file);
    const Reading copied = CheckedFile::read(legacy);
    if (copied.state != Reading::Read)
        return { copied.state == Reading::Changing ? Outcome::InUse : Outcome::Unreadable, QString() };
    Reading nothing;
    nothing.path = file;
    bool durable = false;
    const Result written = CheckedFile::write(copied.bytes, nothing, &copied, {}, &durable);
    legacyPending = written.outcome != Outcome::Written;
    if (!legacyPending && durable)
        CheckedFile::remove(copied);
    return written;
}

} // namespace

QString path()
{
    return placeOf(QStringLiteral("digitrain"), QStringLiteral("config"));
}

QString legacyPath()
{
    return placeOf(QStringLiteral("Ormwick"), QStringLiteral("digitrain"));
}

Presets read()
{
    const QByteArray bytes = bytesToList(presetsOnDisk());
    Presets presets;
    presets.settings = settingsOn(bytes);
    presets.names = namesOf(bytes, presets.settings.get());
    return presets;
}

QStringList presetNames()
{
    if (listedNames)
        return *listedNames;
    return namesOf(bytesToList(presetsOnDisk()));
}

QStringList presetNamesAtStart(Result *moved, bool *unreadable)
{
    const Result result = moveLegacy(path());
    if (moved)
        *moved = result;
    const Reading reading = presetsOnDisk();
    if (unreadable)
        *unreadable = reading.state == Reading::Unreadable || reading.state == Reading::Changing;
    return namesOf(bytesToList(reading));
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
    SectionValues values;
    for (const SettingKey &key : settingKeys())
        values.append({ key.name, key.text(settings) });
    return values;
}

Result saveSection(const QString &name, const SectionValues &values, const std::function<void()> &whileListed)
{
    const Entries entries = entriesOf(values);
    return change(name, &entries, whileListed);
}

Result removeSection(const QString &name, const std::function<void()> &whileListed)
{
    return change(name, nullptr, whileListed);
}

} // namespace PresetFile
