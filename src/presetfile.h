// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRESETFILE_H
#define PRESETFILE_H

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
// operation opens its own settings object and lets it go when it is done.
namespace PresetFile {

// For reading only: every change goes through saveSection or removeSection.
std::unique_ptr<QSettings> open();
QString path();
QString legacyPath();

// The top-level sections of the file, as the Preset menu lists them.
QStringList presetNames();
// The same at a start: first moves a preset file from the old location when
// nothing stands where the file belongs. Whatever the move manages, the
// presets that are in place are listed.
QStringList presetNamesAtStart();

// What keeps a name from being stored as a preset of its own.
enum class NameProblem {
    None,
    // "/" or "\" would nest groups that the menu can neither list nor load.
    Separator,
    // The file keeps every spelling of "general" but "General" itself as "General".
    FoldsIntoGeneral,
    TooLong,
};
constexpr int maxNameLength = 255;
NameProblem nameProblem(const QString &name);

// A preset's keys with their values, in the order Save As writes them.
using SectionValues = QList<std::pair<QString, QVariant>>;
SectionValues sectionValues(const DrillSettings &settings);

enum class Outcome {
    Written,
    // The file held what was asked for already: nothing needed writing.
    Unchanged,
    // The change had to be written and was not; the file is as it was.
    NotWritten,
    // Another program kept the file locked for longer than a save waits.
    InUse,
};
inline bool succeeded(Outcome outcome)
{
    return outcome == Outcome::Written || outcome == Outcome::Unchanged;
}

// Each change reads the file as it is on disk under the file's lock, writes
// the result beside it, checks what was written and only then puts it in
// the file's place, so that a failed write leaves the file as it was and
// nothing of it is left to be written later. After a change that succeeded,
// whileListed runs while presetNames() still answers from what was just
// read back, instead of reading the whole file once more.
Outcome saveSection(const QString &name, const SectionValues &values, const std::function<void()> &whileListed = {});
Outcome removeSection(const QString &name, const std::function<void()> &whileListed = {});

} // namespace PresetFile

#endif // PRESETFILE_H
