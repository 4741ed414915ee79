// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsinforce.h"

#include "presetstore.h"

#include <optional>

SettingsInForce::SettingsInForce(QObject *parent)
    : QObject(parent)
{
}

SettingsInForce *SettingsInForce::instance()
{
    static SettingsInForce settings;
    return &settings;
}

void SettingsInForce::setSettings(const DrillSettings &settings)
{
    putInForce(settings, name, false);
}

QString SettingsInForce::markedName() const
{
    return isModified() ? name + QLatin1Char('*') : name;
}

bool SettingsInForce::load(const QString &presetName)
{
    // A missing key keeps its setting in force, but the signed form and the
    // reading with a point came after most presets were written: those
    // without them are unsigned ones, with no point.
    DrillSettings base = inForce;
    base.signedForm = SignedForm::Unsigned;
    base.pointForm = PointForm::None;
    base.fractionBits = DrillSettings().fractionBits;
    const std::optional<DrillSettings> loaded = PresetStore::instance()->load(presetName, base);
    if (!loaded)
        return false;
    putInForce(*loaded, presetName, true);
    return true;
}

void SettingsInForce::setPreset(const QString &presetName, const DrillSettings &settings)
{
    putInForce(settings, presetName, true);
}

void SettingsInForce::reset()
{
    putInForce(DrillSettings(), defaultPresetName(), true);
}

void SettingsInForce::putInForce(const DrillSettings &settings, const QString &presetName, bool stored)
{
    const DrillSettings bounded = Drill::bounded(settings, maxRangeValue);
    const bool wasModified = isModified();
    const bool differs = bounded != inForce || presetName != name;
    inForce = bounded;
    name = presetName;
    if (stored)
        asStored = bounded;
    if (differs || wasModified != isModified())
        emit changed();
}
