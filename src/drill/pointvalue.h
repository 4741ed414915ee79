// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef POINTVALUE_H
#define POINTVALUE_H

#include "drillsettings.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// Bit patterns read as numbers with a point: fixed point, where the pattern's
// integer value counts in units of 2^-n, and the small IEEE 754 binary
// floating-point formats. Every value such a pattern has is a finite decimal
// (or an infinity, or not a number), so the rules below work on exact decimals
// and never on the machine's own floating point.
namespace PointValue {

// An exact decimal number: digits × 10^exponent, or an infinity, or NaN.
struct Decimal
{
    enum class Kind { Finite, Infinity, NaN };

    Kind kind = Kind::Finite;
    bool negative = false;
    // The significant digits, with neither leading nor trailing zeros: empty for zero.
    QByteArray digits;
    int exponent = 0;

    bool isZero() const
    {
        return kind == Kind::Finite && digits.isEmpty();
    }
};

bool operator==(const Decimal &a, const Decimal &b);
inline bool operator!=(const Decimal &a, const Decimal &b)
{
    return !(a == b);
}

// Magnitude × 2^exponent, exactly.
Decimal exactly(qint64 magnitude, int exponent, bool negative = false);
// -1, 0 or 1 as a is below, equal to or above b; both finite.
int compare(const Decimal &a, const Decimal &b);

// A decimal answer: blanks around it, a sign ("+", "-" or the minus sign
// U+2212) or none, digits with at most one decimal separator, a point or a
// comma, and any number of zeros before or after; or an infinity ("∞", "inf",
// "infinity" in any case, with a sign) or "NaN" in any case.
std::optional<Decimal> read(QStringView text);
// The decimal written with the separator given, no exponent and no group
// separators: "0.15625", "-3", "∞", "-∞", "NaN"; minus is what a negative
// number starts with.
QString text(const Decimal &number, QChar separator, QStringView minus = u"-");

// Fixed point: the pattern's integer value in the signed form, over 2^fractionBits.
Decimal fixedPointValue(int pattern, int bits, int fractionBits, SignedForm form);
// The pattern of a fixed-point number, where the width holds it exactly.
std::optional<int> fixedPointPattern(const Decimal &number, int bits, int fractionBits, SignedForm form);

// A binary floating-point format of a sign bit, the exponent's bits with their
// bias, and the fraction's bits, with subnormals, signed zeros, infinities and
// NaNs as IEEE 754 defines them.
struct FloatFormat
{
    int exponentBits = 5;
    int fractionBits = 10;

    int bits() const
    {
        return 1 + exponentBits + fractionBits;
    }
    int bias() const
    {
        return (1 << (exponentBits - 1)) - 1;
    }
    int exponentMask() const
    {
        return (1 << exponentBits) - 1;
    }
};
// At 16 bits IEEE 754 binary16 (5 exponent bits, bias 15, 10 fraction bits);
// at 8 bits the teaching minifloat of 4 exponent bits, bias 7, 3 fraction bits.
FloatFormat floatFormat(int bits);

// The fields of a pattern.
struct FloatFields
{
    bool negative = false;
    int exponentField = 0;
    int fraction = 0;
};
FloatFields fields(int pattern, const FloatFormat &format);
bool isNaN(int pattern, const FloatFormat &format);

// The exact value of a pattern.
Decimal floatValue(int pattern, const FloatFormat &format);
// The pattern a number is stored as: rounded to the nearest value, ties to the
// even pattern, too large a magnitude to an infinity; a NaN as the quiet NaN
// with no payload and the sign given.
int nearestFloat(const Decimal &number, const FloatFormat &format);
// The shortest decimal that is stored as the pattern again, the nearest to its
// exact value where several are as short; an infinity and NaN as they are.
Decimal shortestFloat(int pattern, const FloatFormat &format);

} // namespace PointValue

#endif // POINTVALUE_H
