// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DRILLSETTINGS_H
#define DRILLSETTINGS_H

#include <QChar>
#include <QLatin1String>
#include <QList>
#include <QString>

// How the decimal side of a drill reads a bit pattern as a signed number. The
// pattern has the width of the range: 8 bits while it is narrow, 16 while it is
// wide. The values are those a preset stores.
enum class SignedForm { Unsigned, TwosComplement, OnesComplement, SignAndMagnitude };

// How the decimal side reads a bit pattern with a point: not at all, as fixed
// point with fractionBits after the point, or as binary floating point. The
// values are those a preset stores.
enum class PointForm { None, FixedPoint, FloatingPoint };

// What a drill deals: the bases, the range of values, the two twists, the
// signed form and the reading with a point. The member initializers are the
// settings every start begins with.
struct DrillSettings
{
    int baseSource = 2;
    int baseDestination = 10;
    int rangeMin = 0;
    int rangeMax = 255;
    bool binInverse = false;
    bool endianBig = false;
    SignedForm signedForm = SignedForm::Unsigned;
    PointForm pointForm = PointForm::None;
    int fractionBits = 4;
    // How a number with a point is written on the decimal side: the decimal
    // separator of the window's language. It is no setting of a preset, so it
    // is neither stored nor compared.
    QChar decimalSeparator = u'.';
};

bool operator==(const DrillSettings &a, const DrillSettings &b);
inline bool operator!=(const DrillSettings &a, const DrillSettings &b)
{
    return !(a == b);
}

// The name that settings carry while no preset has been loaded or saved.
inline QString defaultPresetName()
{
    return QStringLiteral("Noname");
}

// One setting as a preset stores it: its key, and the member that holds it,
// a whole number, a truth value, or a signed form or reading with a point,
// which are stored as their numbers.
struct SettingKey
{
    QLatin1String name;
    int DrillSettings::*number = nullptr;
    bool DrillSettings::*truth = nullptr;
    SignedForm DrillSettings::*form = nullptr;
    PointForm DrillSettings::*point = nullptr;

    // The text of the stored value: "16", "true", "false".
    QString text(const DrillSettings &settings) const;
    // Takes in a stored text the way Qt converts one: a whole number, or 0
    // where the text is none; false only for "", "0" and "false" in any case.
    void read(DrillSettings &settings, const QString &text) const;
};

// Every key of a preset, in the order Save As writes them.
const QList<SettingKey> &settingKeys();

#endif // DRILLSETTINGS_H
