// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRESETFILE_H
#define PRESETFILE_H

#include "checkedfile.h"
#include "drill.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>

// Where the presets live and the few rules about the file itself. Every
// operation reads the file's bytes itself, checks them, and lets a settings
// object of its own parse a private copy; nothing is kept open in between.
namespace PresetFile {

QString path();
QString legacyPath();

// The presets as one reading of the file found them.
struct Presets
{
    // Null when not even an empty copy could be made.
    std::unique_ptr<QSettings> settings;
    QStringList names;
};
Presets read();

// The top-level sections of the file, as the Preset menu lists them.
QStringList presetNames();

using CheckedFile::Outcome;
using CheckedFile::Result;
using CheckedFile::succeeded;

// The same at a start: first moves a preset file from the old location when
// nothing stands where the file belongs. Until a move succeeds, the presets
// are read from the old file; moved says how the move went, and unreadable
// whether a file stands there that could not be read, so that no preset of it
// is listed.
QStringList presetNamesAtStart(Result *moved = nullptr, bool *unreadable = nullptr);

// What keeps a name from being stored as a preset of its own.
enum class NameProblem {
    None,
    // "/" or "\" would nest groups that the menu can neither list nor load.
    Separator,
    // Other programs' writers keep every spelling of "general" but "General" itself as "General".
    FoldsIntoGeneral,
    TooLong,
};
constexpr int maxNameLength = 255;
NameProblem nameProblem(const QString &name);

// A preset's keys with their values, in the order Save As writes them.
using SectionValues = QList<std::pair<QString, QVariant>>;
SectionValues sectionValues(const DrillSettings &settings);

// Each change reads the file under its lock, rewrites the preset's own lines
// and no others, checks that the result holds the change and every other
// preset, and puts it in the file's place in one step; a failed write
// leaves the file as it was. After a change that succeeded, whileListed runs
// while presetNames() answers from that check instead of reading once more.
Result saveSection(const QString &name, const SectionValues &values, const std::function<void()> &whileListed = {});
Result removeSection(const QString &name, const std::function<void()> &whileListed = {});

} // namespace PresetFile

#endif // PRESETFILE_H
