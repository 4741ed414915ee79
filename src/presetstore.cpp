// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetstore.h"

#include "presetfile.h"

// Gives the program one shared object through which presets are listed, loaded, saved and removed,
// while PresetFile does the work on the file itself. The listing and loading calls ask PresetFile
// afresh each time and hand back what it found. Saving and removing pass it a callback that
// gathers the names, and on success send those names out with presetsChanged.
PresetStore *PresetStore::instance()
{
    static PresetStore store;
    return &store;
}

QString PresetStore::path()
{
    return PresetFile::path();
}

QString PresetStore::legacyPath()
{
    return PresetFile::legacyPath();
}

PresetStore::Listing PresetStore::list()
{
    Listing listing;
    listing.names = PresetFile::presetNames();
    return listing;
}

PresetStore::Listing PresetStore::listAtStart()
{
    Listing listing;
    listing.names = PresetFile::presetNamesAtStart(&listing.moved, &listing.unreadable);
    return listing;
}

// Starts from base and overwrites only the keys the preset holds, so a key it lacks keeps the
// value of base. An unknown name gives nullopt, not base.
std::optional<DrillSettings> PresetStore::load(const QString &name, const DrillSettings &base)
{
    const PresetFile::Presets presets = PresetFile::read();
    if (!presets.settings || !presets.names.contains(name))
        return std::nullopt;
    QSettings *settings = presets.settings.get();
    settings->beginGroup(name);
    DrillSettings loaded = base;
    for (const SettingKey &key : settingKeys()) {
        const QVariant value = settings->value(key.name);
        if (value.isValid())
            key.read(loaded, value.toString());
    }
    return loaded;
}

PresetStore::NameProblem PresetStore::nameProblem(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return NameProblem::Separator;
    // Refuses "general" and "GENERAL", while "General" spelled exactly so passes.
    if (name != QLatin1String("General") && name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return NameProblem::FoldsIntoGeneral;
    // Counted in code points: a character that takes two UTF-16 units counts once.
    if (name.toUcs4().size() > maxNameLength)
        return NameProblem::TooLong;
    return NameProblem::None;
}

PresetStore::Result PresetStore::save(const QString &name, const DrillSettings &settings)
{
    // Filled only by the callback, so the names sent out are those read when PresetFile ran it.
    QStringList names;
    const Result result = PresetFile::saveSection(
        name, PresetFile::sectionValues(settings), [&names] { names = PresetFile::presetNames(); });
    if (succeeded(result))
        emit presetsChanged(names);
    return result;
}

PresetStore::Result PresetStore::remove(const QString &name)
{
    QStringList names;
    const Result result = PresetFile::removeSection(name, [&names] { names = PresetFile::presetNames(); });
    if (succeeded(result))
        emit presetsChanged(names);
    return result;
}
