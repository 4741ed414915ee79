// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SETTINGSSUMMARY_H
#define SETTINGSSUMMARY_H

#include "drillsettings.h"

#include <QGroupBox>

class QGridLayout;
class QLabel;
class SettingsInForce;

// The settings of the drill window's round, above its tasks: the bases and the
// range, and the twists and the signed form where they apply.
class SettingsSummary : public QGroupBox
{
    Q_OBJECT

public:
    explicit SettingsSummary(const SettingsInForce *settingsInForce, QWidget *parent = nullptr);

    // Tells the settings in force in the language in force.
    void showSettings();
    // The reading with a point, where one applies, with the signed form of
    // fixed point: "Fixed point Q4.4, two's complement"; else empty.
    static QString readingText(const DrillSettings &settings);

private:
    QLabel *addLabel(const QString &objectName, int row, int column);

    const SettingsInForce *const settingsInForce;
    QGridLayout *settingsLayout;
    QLabel *basesLabel;
    QLabel *rangeLabel;
    QLabel *inverseLabel;
    QLabel *endianLabel;
    QLabel *signedLabel;
    QLabel *pointLabel;
};

#endif // SETTINGSSUMMARY_H
