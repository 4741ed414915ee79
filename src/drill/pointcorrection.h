// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef POINTCORRECTION_H
#define POINTCORRECTION_H

#include "pointdrill.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// The working of a task of a pattern with a point, in words, one step a line:
// from the pattern to its number by its fields, or from the number to its
// pattern by its binary digits. Each step ends where the next one begins, and
// the last line gives the right answer as a task would be written.
class PointCorrection
{
    Q_DECLARE_TR_FUNCTIONS(PointCorrection)

public:
    // How digits are set (as they are, in a monospace font, or one by one),
    // and how the words around them are (as they are, or escaped for rich text).
    using Digits = std::function<QString(const QString &)>;
    struct Style
    {
        Digits digits;
        Digits words;
    };

    // The pattern side is the one of base 2 or 16, the other base 10; the
    // pattern is the one dealt, and the twists of the pattern side are left to
    // the caller, as it writes them.
    static QStringList lines(int pattern, int sourceBase, int destinationBase, const PointDrill::Reading &reading,
        QChar separator, const Style &style);
    // What went wrong, in a sentence; empty for no slip.
    static QString slipText(PointDrill::Slip slip);

private:
    static QStringList fixedPointToDecimal(
        int pattern, const PointDrill::Reading &reading, QChar separator, const Style &style);
    static QStringList floatToDecimal(
        int pattern, const PointDrill::Reading &reading, QChar separator, const Style &style);
    static QStringList decimalToFixedPoint(
        int pattern, const PointDrill::Reading &reading, QChar separator, const Style &style);
    static QStringList decimalToFloat(
        int pattern, const PointDrill::Reading &reading, QChar separator, const Style &style);
    static QString wholeInFormLine(int pattern, const PointDrill::Reading &reading, const Style &style);
    static QString patternOfWholeLine(
        Drill::SignedNumber whole, int pattern, const PointDrill::Reading &reading, const Style &style);
    static QString placeValuesLine(
        Drill::SignedNumber whole, const PointDrill::Reading &reading, QChar separator, const Style &style);
    static QString roundingLine(
        const QString &kept, const QString &after, bool more, const QString &stored, const Style &style);
};

#endif // POINTCORRECTION_H
