// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRESETFILE_H
#define PRESETFILE_H

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>

// Where the presets live and the few rules about the file itself. Every
// operation opens its own settings object and lets it go when it is done.
namespace PresetFile {

std::unique_ptr<QSettings> open();
QString path();
QString legacyPath();

// Moves a preset file from the old location to target once, when there is no
// file at target. The old file goes only after an identical copy is in place.
// True when the file was moved.
bool migrateLegacy(const QString &target);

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

// Applies a change to one preset's section and writes the file. When the write
// fails, the section is put back as it was, so that every settings object in
// this process goes on seeing what the file really holds. After a write that
// went through, whileOpen runs before the settings object is let go: settings
// objects opened meanwhile on the file share what this one has read instead of
// reading the whole file again.
bool changeSection(
    const QString &name, const std::function<void(QSettings &)> &change, const std::function<void()> &whileOpen = {});

} // namespace PresetFile

#endif // PRESETFILE_H
