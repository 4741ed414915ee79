// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SETTINGSINFORCE_H
#define SETTINGSINFORCE_H

#include "drill.h"
#include "drillsettings.h"

#include <QChar>
#include <QObject>
#include <QString>

// The settings the drill deals under, the name of the preset they came from
// and that preset's own settings as it was last loaded or saved. The program
// has one of them, which the window hands to each part; a test makes its own.
class SettingsInForce : public QObject
{
    Q_OBJECT

public:
    // The largest maximum of a range that the preset dialog offers.
    static constexpr int maxRangeValue = Drill::wideFullScale;

    explicit SettingsInForce(QObject *parent = nullptr);

    // The process's one.
    static SettingsInForce *instance();

    // Always within the limits a drill needs, and with the decimal
    // separator of the window's language.
    DrillSettings settings() const
    {
        DrillSettings settings = inForce;
        settings.decimalSeparator = separator;
        return settings;
    }
    // Brought into those limits here, once, whatever a hand-edited preset asked for.
    void setSettings(const DrillSettings &settings);

    QString presetName() const
    {
        return name;
    }
    // Whether the settings differ from the preset's as it was loaded or saved.
    bool isModified() const
    {
        return inForce != asStored;
    }
    // The preset's name as the preset dialog's title gives it: with a "*"
    // where the settings were changed since it was loaded or saved.
    QString markedName() const;

    // False, with nothing changed, when the file no longer holds the preset.
    bool load(const QString &presetName);
    // How numbers with a point are written on the decimal side; no setting
    // of a preset, so no change of the settings.
    void setDecimalSeparator(QChar decimalSeparator)
    {
        separator = decimalSeparator;
    }

    // A preset's settings as they were just loaded or saved put in force.
    void setPreset(const QString &presetName, const DrillSettings &settings);
    // Back to the settings every start begins with.
    void reset();

signals:
    void changed();

private:
    void putInForce(const DrillSettings &settings, const QString &presetName, bool stored);

    DrillSettings inForce;
    DrillSettings asStored;
    QString name = defaultPresetName();
    QChar separator = DrillSettings().decimalSeparator;
};

#endif // SETTINGSINFORCE_H
