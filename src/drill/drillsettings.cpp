// SPDX-License-Identifier: GPL-3.0-or-later
#include "drillsettings.h"

#include <QVariant>

#include <algorithm>

// Compares, writes and reads drill settings by way of one table of keys, so that a setting added
// there is compared and stored alike. Each entry holds one member pointer that is not null; the
// branches test number, form and point in turn and leave truth as the last case. A member without
// an entry, such as decimalSeparator, has no part in the comparison.
bool operator==(const DrillSettings &a, const DrillSettings &b)
{
    const QList<SettingKey> &keys = settingKeys();
    return std::all_of(keys.cbegin(), keys.cend(), [&](const SettingKey &key) {
        if (key.number)
            return a.*key.number == b.*key.number;
        if (key.form)
            return a.*key.form == b.*key.form;
        if (key.point)
            return a.*key.point == b.*key.point;
        return a.*key.truth == b.*key.truth;
    });
}

QString SettingKey::text(const DrillSettings &settings) const
{
    if (number)
        return QString::number(settings.*number);
    if (form)
        return QString::number(int(settings.*form));
    if (point)
        return QString::number(int(settings.*point));
    return settings.*truth ? QStringLiteral("true") : QStringLiteral("false");
}

void SettingKey::read(DrillSettings &settings, const QString &text) const
{
    // Text that is no number converts to 0, which for the two enumerations is the first value:
    // Unsigned or None.
    const QVariant value(text);
    if (number)
        settings.*number = value.toInt();
    else if (form)
        settings.*form = SignedForm(value.toInt());
    else if (point)
        settings.*point = PointForm(value.toInt());
    else
        settings.*truth = value.toBool();
}

const QList<SettingKey> &settingKeys()
{
    // Built once, on the first call. The nullptrs shift a pointer to the field of its type:
    // "endianBig" fills truth, "pointForm" fills point.
    static const QList<SettingKey> keys {
        { QLatin1String("baseSource"), &DrillSettings::baseSource },
        { QLatin1String("baseDestination"), &DrillSettings::baseDestination },
        { QLatin1String("rangeMin"), &DrillSettings::rangeMin },
        { QLatin1String("rangeMax"), &DrillSettings::rangeMax },
        { QLatin1String("binInverse"), nullptr, &DrillSettings::binInverse },
        { QLatin1String("endianBig"), nullptr, &DrillSettings::endianBig },
        { QLatin1String("signedForm"), nullptr, nullptr, &DrillSettings::signedForm },
        { QLatin1String("pointForm"), nullptr, nullptr, nullptr, &DrillSettings::pointForm },
        { QLatin1String("fractionBits"), &DrillSettings::fractionBits },
    };
    return keys;
}
