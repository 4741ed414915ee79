// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef POINTDRILL_H
#define POINTDRILL_H

#include "drill.h"
#include "pointvalue.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// A drill of bit patterns read as numbers with a point. One side of it writes
// the pattern in base 2 or 16, the other, base 10, the number it stands for.
// The twists of the pattern side are the drill's own and are applied around
// these rules; here the pattern side is written plainly.
namespace PointDrill {

using Form = PointForm;

struct Reading
{
    Form form = Form::None;
    // The width of the pattern: 8 or 16.
    int bits = 8;
    // Fixed point: the bits after the point, 1 to bits - 1.
    int fractionBits = 4;
    // Fixed point: how the pattern's integer value is read.
    SignedForm signedForm = SignedForm::Unsigned;
};

// The reading of drill settings, where one with a point applies.
Reading readingOf(const DrillSettings &settings);

// The decimal separator of a language, by its code ("en", "cs"): a point in
// English, a comma in Czech and Russian, whatever a country writes.
QChar decimalSeparatorOf(const QString &languageCode);

// The bits after the point that the width allows, the value given brought
// into 1 to bits - 1.
int boundedFractionBits(int fractionBits, int bits);

// The pattern's digits in base 2, padded to the width, with the binary point
// in fixed point ("0010.1100"), or in base 16 padded to the width's digits.
QString patternText(int pattern, int base, const Reading &reading);
// The pattern a text in base 2 or 16 stands for; in base 2 a fixed-point
// pattern may give its point, wherever it stands, or leave it out.
std::optional<int> readPattern(QStringView text, int base, const Reading &reading);

// The number a pattern stands for, exactly.
PointValue::Decimal value(int pattern, const Reading &reading);
// The decimal side as a task shows it: the exact value in fixed point, the
// shortest decimal stored as the pattern in floating point.
QString decimalTask(int pattern, const Reading &reading, QChar separator);
// The decimal side as the right answer writes it: the exact value.
QString decimalAnswer(int pattern, const Reading &reading, QChar separator);

// A decimal answer to a pattern: "Ok" for its exact value or, in floating
// point, any decimal stored as the same pattern (any NaN for a NaN);
// "Error" where the answer is no decimal number.
Drill::Mark markDecimal(QStringView answer, int pattern, const Reading &reading);
// A pattern answer to a decimal task of a dealt pattern: "Ok" for that
// pattern, or any NaN where the pattern is one.
Drill::Mark markPattern(QStringView answer, int base, int pattern, const Reading &reading);
// The same for a pattern already read from the answer, twists undone; none
// where it could not be read.
Drill::Mark markPatternRead(std::optional<int> typed, int pattern, const Reading &reading);

// The slips of reading a pattern that explain a decimal answer.
enum class Slip {
    None,
    FractionAsInteger, // the pattern's integer value, not divided by 2^n, or the fraction bits taken as a whole number
    BiasLeftOut, // the exponent field taken as the exponent
    HiddenBitForgotten, // a normal number's significand taken as 0.f
    SignWrong, // the right magnitude with the other sign
};
Slip slip(QStringView answer, int pattern, const Reading &reading);

} // namespace PointDrill

#endif // POINTDRILL_H
