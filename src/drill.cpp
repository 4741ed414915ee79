// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <algorithm>

namespace Drill {

bool isWideRange(int rangeMax)
{
    return rangeMax > narrowFullScale;
}

int fullScaleValue(int rangeMax)
{
    return isWideRange(rangeMax) ? wideFullScale : narrowFullScale;
}

int digitWidth(int base, bool wideRange)
{
    const int fullScale = wideRange ? wideFullScale : narrowFullScale;
    return int(QString::number(fullScale, qBound(minBase, base, maxBase)).size());
}

int inverseWord(int value)
{
    // Masking before the shift keeps a negative value from being shifted left.
    return ((value >> 8) & 0xFF) + ((value & 0xFF) << 8);
}

QString inverse(const QString &text)
{
    QString reversed = text;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

bool swapsBytes(int base, const DrillSettings &settings)
{
    return settings.endianBig && isWideRange(settings.rangeMax) && (base == 2 || base == 16);
}

bool reversesDigits(int base, const DrillSettings &settings)
{
    return settings.binInverse && base == 2;
}

DrillSettings bounded(const DrillSettings &settings, int maxRangeValue)
{
    DrillSettings result = settings;
    result.baseSource = qBound(minBase, settings.baseSource, maxBase);
    result.baseDestination = qBound(minBase, settings.baseDestination, maxBase);
    result.rangeMax = qBound(0, settings.rangeMax, maxRangeValue);
    result.rangeMin = qBound(0, settings.rangeMin, result.rangeMax);
    return result;
}

int drawValue(quint32 random, const DrillSettings &settings)
{
    const quint32 span = quint32(settings.rangeMax - settings.rangeMin) + 1;
    return settings.rangeMin + int(random % span);
}

QList<int> dealValues(quint32 seed, const DrillSettings &settings)
{
    QRandomGenerator generator(seed);
    QList<int> values;
    values.reserve(taskCount);
    for (int row = 0; row < taskCount; ++row)
        values.append(drawValue(generator.generate(), settings));
    return values;
}

QString taskText(int value, const DrillSettings &settings)
{
    const int base = settings.baseSource;
    if (swapsBytes(base, settings))
        value = inverseWord(value);
    // A negative value has no digits of its own; write its 32 bits instead.
    const QString digits = QString::number(uint(value), base);
    const QString text
        = QStringLiteral("%1").arg(digits, digitWidth(base, isWideRange(settings.rangeMax)), QLatin1Char('0'));
    return reversesDigits(base, settings) ? inverse(text) : text;
}

Mark markAnswer(const QString &taskText, const QString &answer, const DrillSettings &settings)
{
    const int source = settings.baseSource;
    const int destination = settings.baseDestination;

    bool taskRead = false;
    int task = (reversesDigits(source, settings) ? inverse(taskText) : taskText).toInt(&taskRead, source);
    bool answerRead = false;
    int number = (reversesDigits(destination, settings) ? inverse(answer) : answer).toInt(&answerRead, destination);
    if (!taskRead || !answerRead)
        return Mark::Error;

    if (swapsBytes(source, settings))
        task = inverseWord(task);
    if (swapsBytes(destination, settings))
        number = inverseWord(number);
    return task == number ? Mark::Ok : Mark::No;
}

} // namespace Drill
