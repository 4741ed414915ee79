// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetstore.h"

#include <QFileInfo>
#include <QSettings>

#include <cerrno>

namespace {

using CheckedFile::Reading;
using PresetIni::Document;
using Outcome = PresetStore::Outcome;
using Result = PresetStore::Result;

// How often a change is read and made anew when the file changes under it,
// and how long in all it waits for a file that another program writes into
// to settle; with the wait for the lock, a change ends within five seconds.
constexpr int attempts = 4;
constexpr int settleWait = 1500;

QString directoryOf(const QString &file)
{
    return QFileInfo(file).absolutePath();
}

// The presets of a file that another user could have put in place are not
// taken: one of them could deal or write anything.
Reading readTrusted(const QString &file)
{
    const CheckedFile::Trust trust = CheckedFile::trustedTarget(file, true);
    if (trust.problem.isEmpty())
        return CheckedFile::read(trust.target);
    Reading refused;
    refused.path = trust.target;
    refused.state = Reading::Unreadable;
    refused.untrusted = trust.problem;
    return refused;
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

PresetIni::Entries entriesOf(const DrillSettings &settings)
{
    PresetIni::Entries entries;
    for (const SettingKey &key : settingKeys())
        entries.append({ key.name, key.text(settings).toLatin1() });
    return entries;
}

// The new version as the reader takes it: it holds the change, and every
// other preset and key as it was.
bool holdsChange(const Document &before, const Document &after, const QString &name, const PresetIni::Entries *entries)
{
    if (after.holdsPreset(name) != bool(entries) || !before.agreesExcept(after, name))
        return false;
    for (const auto &[key, value] : entries ? *entries : PresetIni::Entries()) {
        if (after.value(name + QLatin1Char('/') + key) != QString::fromLatin1(value))
            return false;
    }
    return true;
}

} // namespace

// The bytes a change starts from: the file's, or while a move from the
// legacy location is pending and there is no file yet, the legacy file's, so
// that the change completes the move.
struct PresetStore::Base
{
    Reading file;
    Reading legacy;
    const Reading &start() const
    {
        return legacy.state == Reading::Read ? legacy : file;
    }
};

PresetStore *PresetStore::instance()
{
    static PresetStore store;
    return &store;
}

QString PresetStore::path()
{
    return placeOf(QStringLiteral("digitrain"), QStringLiteral("config"));
}

QString PresetStore::legacyPath()
{
    return placeOf(QStringLiteral("Ormwick"), QStringLiteral("digitrain"));
}

const Document &PresetStore::parsed(const QByteArray &bytes)
{
    if (!lastParsed || lastBytes != bytes)
        lastParsed = std::make_unique<Document>(bytes);
    else
        lastParsed->shareBytes(bytes);
    lastBytes = bytes;
    return *lastParsed;
}

CheckedFile::Reading PresetStore::presetsOnDisk() const
{
    Reading reading = readTrusted(path());
    if (reading.state == Reading::Missing && legacyPending)
        reading = readTrusted(legacyPath());
    return reading;
}

PresetStore::Listing PresetStore::list()
{
    const Reading reading = presetsOnDisk();
    Listing listing;
    listing.unreadable = reading.state == Reading::Unreadable || reading.state == Reading::Changing;
    listing.cause = reading.untrusted;
    if (reading.state == Reading::Read)
        listing.names = parsed(reading.bytes).presetNames();
    return listing;
}

PresetStore::Listing PresetStore::listAtStart()
{
    const Result moved = moveLegacy();
    Listing listing = list();
    listing.moved = moved;
    return listing;
}

std::optional<DrillSettings> PresetStore::load(const QString &name, const DrillSettings &base)
{
    const Reading reading = presetsOnDisk();
    if (reading.state != Reading::Read)
        return std::nullopt;
    const Document &document = parsed(reading.bytes);
    if (!document.holdsPreset(name))
        return std::nullopt;
    DrillSettings loaded = base;
    for (const SettingKey &key : settingKeys()) {
        if (const std::optional<QString> text = document.value(name + QLatin1Char('/') + key.name))
            key.read(loaded, *text);
    }
    return loaded;
}

PresetStore::NameProblem PresetStore::nameProblem(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return NameProblem::Separator;
    if (name != QLatin1String("General") && name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return NameProblem::FoldsIntoGeneral;
    if (name.toUcs4().size() > maxNameLength)
        return NameProblem::TooLong;
    return NameProblem::None;
}

Result PresetStore::save(const QString &name, const DrillSettings &settings)
{
    const PresetIni::Entries entries = entriesOf(settings);
    return change(name, &entries);
}

Result PresetStore::remove(const QString &name)
{
    return change(name, nullptr);
}

PresetStore::Base PresetStore::readBase(const QString &target, const QDeadlineTimer &deadline, bool byAge)
{
    Base base { CheckedFile::readSettled(target, deadline, ours, byAge), Reading() };
    if (base.file.state == Reading::Missing && legacyPending)
        base.legacy = readTrusted(legacyPath());
    legacyPending = legacyPending && base.legacy.state != Reading::Missing;
    return base;
}

std::optional<Result> PresetStore::unusable(const Base &base, bool saving)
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

Result PresetStore::withPresetsChanged(const Result &result, const QStringList &names)
{
    emit presetsChanged(names);
    return result;
}

// entries is null for removing the preset.
Result PresetStore::change(const QString &name, const PresetIni::Entries *entries)
{
    const QString file = path();
    if (name.isEmpty())
        return { Outcome::NotWritten, QString() };
    const CheckedFile::Trust trust = CheckedFile::trustedTarget(file, true);
    if (!trust.problem.isEmpty())
        return { Outcome::Untrusted, trust.problem };
    const QString &target = trust.target;
    // A loop of links, or no directory for the file: there is no file, and
    // nothing to take out of one.
    const bool noFile = target.isEmpty() || !QFileInfo(directoryOf(target)).isDir();
    if (!entries && noFile && !legacyPending)
        return withPresetsChanged({ Outcome::Unchanged, QString() }, QStringList());
    if (target.isEmpty())
        return { Outcome::Unreadable, QString() };
    if (const int error = CheckedFile::makePath(directoryOf(target)); error != 0)
        return CheckedFile::failure(error);
    if (const int error = CheckedFile::makePath(directoryOf(file)); error != 0)
        return CheckedFile::failure(error);
    Result lockProblem;
    const std::unique_ptr<QLockFile> lock = CheckedFile::lock(file, &lockProblem);
    if (lock->isLocked())
        CheckedFile::removeLeftovers(file, target);
    const QDeadlineTimer settling(settleWait);
    // What a write into the file that a change replaced left, to be made anew on.
    QByteArray missed;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // A file that was put back after another program changed it has to rest.
        const Base base = readBase(target, settling, attempt > 0);
        if (const std::optional<Result> problem = unusable(base, entries))
            return *problem;
        const bool rebased = !missed.isEmpty() && base.file.state == Reading::Read;
        const QByteArray &bytes = rebased ? missed : base.start().bytes;
        const Document &before = parsed(bytes);
        const QByteArray edited = entries ? before.withEntries(name, *entries) : before.withoutPreset(name);
        if (edited == bytes && !rebased) {
            lock->unlock();
            return withPresetsChanged({ Outcome::Unchanged, QString() }, before.presetNames());
        }
        if (!lock->isLocked())
            return lockProblem;
        if (const std::optional<Result> refused = CheckedFile::refusal(base.file))
            return *refused;
        auto after = std::make_unique<Document>(edited);
        if (!holdsChange(before, *after, name, entries))
            return { Outcome::NotWritten, QString() };
        // The version read is no longer needed once the new one is checked;
        // a file of many presets is then held as two versions, not three.
        lastParsed = std::move(after);
        lastBytes = edited;
        const Reading &like = base.start();
        bool durable = false;
        const Result written = CheckedFile::write(
            edited, base.file, like.state == Reading::Read ? &like : nullptr, &ours, &durable, settling, &missed);
        // The file changed since it was read: the change is made anew.
        if (written.outcome == Outcome::InUse)
            continue;
        if (!succeeded(written))
            return written;
        if (base.legacy.state == Reading::Read) {
            legacyPending = false;
            if (durable)
                CheckedFile::remove(base.legacy, legacyPath());
        }
        lock->unlock();
        return withPresetsChanged(written, lastParsed->presetNames());
    }
    return { Outcome::InUse, QString() };
}

// Anything in the file's place means there is nothing to move. The legacy
// file goes once its copy is synced, and the directory after it.
Result PresetStore::moveLegacy()
{
    const QString file = path();
    const QString legacy = CheckedFile::linkTarget(legacyPath());
    legacyPending = !CheckedFile::somethingAt(file) && (legacy.isEmpty() || CheckedFile::somethingAt(legacy));
    if (!legacyPending)
        return { Outcome::Unchanged, QString() };
    if (const CheckedFile::Trust trust = CheckedFile::trustedTarget(file, true); !trust.problem.isEmpty())
        return { Outcome::Untrusted, trust.problem };
    if (const int error = CheckedFile::makePath(directoryOf(file)); error != 0)
        return CheckedFile::failure(error);
    Result problem;
    const std::unique_ptr<QLockFile> lock = CheckedFile::lock(file, &problem);
    if (!lock->isLocked())
        return problem;
    // Another start may have moved it meanwhile.
    legacyPending = !CheckedFile::somethingAt(file);
    if (!legacyPending)
        return { Outcome::Unchanged, QString() };
    CheckedFile::removeLeftovers(file, file);
    const Reading copied = readTrusted(legacyPath());
    if (copied.state != Reading::Read)
        return { copied.state == Reading::Changing ? Outcome::InUse : Outcome::Unreadable, QString() };
    Reading nothing;
    nothing.path = file;
    bool durable = false;
    QByteArray missed;
    const Result written
        = CheckedFile::write(copied.bytes, nothing, &copied, &ours, &durable, QDeadlineTimer(settleWait), &missed);
    legacyPending = written.outcome != Outcome::Written;
    if (!legacyPending && durable)
        CheckedFile::remove(copied, legacyPath());
    return written;
}
