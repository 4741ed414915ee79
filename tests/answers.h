// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ANSWERS_H
#define ANSWERS_H

#include "drill.h"

#include <QString>

#include <algorithm>

// The drill's rules worked out again the way a learner applies them, so that
// tests can answer tasks without asking the code under test what is right.
namespace Answers {

inline bool swapped(int base, const DrillSettings &s)
{
    return s.endianBig && s.rangeMax > 255 && (base == 2 || base == 16);
}

inline bool reversed(int base, const DrillSettings &s)
{
    return s.binInverse && base == 2;
}

inline int swapBytes(int value)
{
    return ((value & 0xff) << 8) | ((value >> 8) & 0xff);
}

// The value a task text stands for, or -1 when the text is no number of the source base.
inline int taskValue(QString text, const DrillSettings &s)
{
    if (reversed(s.baseSource, s))
        std::reverse(text.begin(), text.end());
    bool ok = false;
    const int value = text.toInt(&ok, s.baseSource);
    if (!ok || value < 0)
        return -1;
    return swapped(s.baseSource, s) ? swapBytes(value) : value;
}

inline QString rightAnswer(int value, const DrillSettings &s)
{
    QString text = QString::number(swapped(s.baseDestination, s) ? swapBytes(value) : value, s.baseDestination);
    if (reversed(s.baseDestination, s))
        std::reverse(text.begin(), text.end());
    return text;
}

// The right answer as a task in the destination base shows it: with the fill
// zeros up to the digits of the full scale, and reversed where that applies.
inline QString shownAnswer(int value, const DrillSettings &s)
{
    const int base = s.baseDestination;
    const int width = int(QString::number(s.rangeMax > 255 ? 65535 : 255, base).size());
    QString text
        = QString::number(swapped(base, s) ? swapBytes(value) : value, base).rightJustified(width, QLatin1Char('0'));
    if (reversed(base, s))
        std::reverse(text.begin(), text.end());
    return text;
}

} // namespace Answers

#endif // ANSWERS_H
