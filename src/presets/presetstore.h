// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRESETSTORE_H
#define PRESETSTORE_H

#include "checkedfile.h"
#include "drillsettings.h"
#include "presetini.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The preset file, from its bytes on disk to the presets in it: one per
// process, so that every window hears of every change. QSettings only says
// where the file lives; the bytes are read, parsed and written here.
class PresetStore : public QObject
{
    Q_OBJECT

public:
    using Outcome = CheckedFile::Outcome;
    using Result = CheckedFile::Result;

    static PresetStore *instance();

    // Where QSettings keeps the IniFormat, UserScope file of digitrain/config,
    // which QSettings::setPath moves; and the file of older versions.
    static QString path();
    static QString legacyPath();

    static bool succeeded(const Result &result)
    {
        return CheckedFile::succeeded(result);
    }

    struct Listing
    {
        // Sorted as the Preset menu lists them.
        QStringList names;
        // A file stands there that could not be read, so none of its presets is listed.
        bool unreadable = false;
        // Why, in words, where another user could have put the file there.
        QString cause;
        // At a start: how a move from the old location went.
        Result moved;
    };
    Listing list();
    // The same at a start, which first moves the file from the old location
    // when nothing stands where the file belongs.
    Listing listAtStart();

    // The preset's settings, each key it lacks or holds no value of ours in
    // left as in base; nothing when the file does not hold the preset.
    std::optional<DrillSettings> load(const QString &name, const DrillSettings &base);

    // What keeps a name from being stored as a preset of its own.
    enum class NameProblem {
        None,
        // "/" or "\" would nest groups that the menu can neither list nor load.
        Separator,
        // Other programs' writers keep every spelling of "general" but "General" itself as "General".
        FoldsIntoGeneral,
        TooLong,
    };
    static constexpr int maxNameLength = 255;
    static NameProblem nameProblem(const QString &name);

    // Rewrites the preset's own lines and no others; a failed change leaves
    // the file as it was. Both tell presetsChanged when they succeed.
    Result save(const QString &name, const DrillSettings &settings);
    Result remove(const QString &name);

signals:
    // A Save As or Delete succeeded; the presets the file holds now.
    void presetsChanged(const QStringList &names);

private:
    struct Base;

    using QObject::QObject;
    const PresetIni::Document &parsed(const QByteArray &bytes);
    CheckedFile::Reading presetsOnDisk() const;
    Base readBase(const QString &target, const QDeadlineTimer &deadline, bool byAge);
    static std::optional<Result> unusable(const Base &base, bool saving);
    // Tells presetsChanged, and hands the result on.
    Result withPresetsChanged(const Result &result, const QStringList &names);
    Result change(const QString &name, const PresetIni::Entries *entries);
    Result moveLegacy();

    // A move from the legacy location that the start could not complete:
    // until one does, the presets are read from the legacy file.
    bool legacyPending = false;
    // The version this process put in place last.
    CheckedFile::FileStatus ours {};
    // The last bytes parsed, which the next change often starts from.
    QByteArray lastBytes;
    std::unique_ptr<PresetIni::Document> lastParsed;
};

#endif // PRESETSTORE_H
