// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointdrill.h"

#include <QLocale>

namespace PointDrill {

namespace {

// PointValue::read takes this sign as well as the ASCII hyphen, so a number written here can be
// typed back as an answer.
constexpr char16_t minusSign = u'\u2212';

// The largest pattern of the width sets the count: for 8 bits that is 255, "11111111" in base 2
// and "ff" in base 16, so 8 and 2 digits.
int patternDigitCount(int base, int bits)
{
    return int(QString::number((1 << bits) - 1, base).size());
}

bool isFixedPointBinary(int base, const Reading &reading)
{
    return base == 2 && reading.form == Form::FixedPoint;
}

// Binary digits alone, as many as may stand there.
std::optional<int> binaryDigits(QStringView digits, int most)
{
    // The limit on length also keeps the sum below within an int. An empty text passes and gives
    // 0, which lets ".11" and "10." be read.
    if (digits.size() > most)
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (c != u'0' && c != u'1')
            return std::nullopt;
        value = value * 2 + (c == u'1');
    }
    return value;
}

// Expects a text with a point or a comma in it. The fraction is filled up with zeros on its right:
// with 4 fraction bits "10.11" gives 2 << 4 = 32 and 3 << 2 = 12, together 44, the same as
// "0010.1100".
std::optional<int> pointedPattern(QStringView text, const Reading &reading)
{
    // A second separator stays in one of the two parts, where binaryDigits refuses it.
    const qsizetype point = text.indexOf(u'.') >= 0 ? text.indexOf(u'.') : text.indexOf(u',');
    const QStringView whole = text.left(point);
    const QStringView fraction = text.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // The whole part may be wider than the reading, up to 31 bits with the fraction, so the shift
    // below stays within a positive int. Too wide a pattern is thus read and marked wrong, not
    // unreadable.
    const std::optional<int> wholeValue = binaryDigits(whole, 31 - reading.fractionBits);
    const std::optional<int> fractionValue = binaryDigits(fraction, reading.fractionBits);
    if (!wholeValue || !fractionValue)
        return std::nullopt;
    return (*wholeValue << reading.fractionBits) | (*fractionValue << (reading.fractionBits - fraction.size()));
}

PointValue::Decimal withSign(PointValue::Decimal number, bool negative)
{
    number.negative = negative;
    return number;
}

} // namespace

Reading readingOf(const DrillSettings &settings)
{
    // The width comes first, because the fraction bits of the settings are bounded by it.
    const int bits = Drill::patternBits(settings);
    return { Drill::pointForm(settings), bits, boundedFractionBits(settings.fractionBits, bits),
        Drill::signedForm(settings) };
}

QChar decimalSeparatorOf(const QString &languageCode)
{
    const QString point = QLocale(languageCode).decimalPoint();
    // A separator of more than one character cannot be given as a QChar, so a plain point stands
    // in for it.
    return point.size() == 1 ? point.front() : QChar(u'.');
}

int boundedFractionBits(int fractionBits, int bits)
{
    // For 8 bits, 0 becomes 1 and 12 becomes 7, which leaves at least one bit on each side of the
    // point.
    return qBound(1, fractionBits, bits - 1);
}

QString patternText(int pattern, int base, const Reading &reading)
{
    // The padding has to come before the point, whose place is counted from the left: 44 in 8 bits
    // becomes "00101100", then "0010.1100" with 4 fraction bits.
    QString digits = QString::number(pattern, base).rightJustified(patternDigitCount(base, reading.bits), u'0');
    if (isFixedPointBinary(base, reading))
        digits.insert(reading.bits - reading.fractionBits, u'.');
    return digits;
}

std::optional<int> readPattern(QStringView text, int base, const Reading &reading)
{
    const QStringView trimmed = text.trimmed();
    // A text without a point is read as the whole pattern, so the value of its digits counts from
    // the last bit and not from the point.
    if (isFixedPointBinary(base, reading) && (trimmed.contains(u'.') || trimmed.contains(u',')))
        return pointedPattern(trimmed, reading);
    return Drill::readNumber(trimmed, base);
}

PointValue::Decimal value(int pattern, const Reading &reading)
{
    if (reading.form == Form::FloatingPoint)
        return PointValue::floatValue(pattern, PointValue::floatFormat(reading.bits));
    return PointValue::fixedPointValue(pattern, reading.bits, reading.fractionBits, reading.signedForm);
}

QString decimalTask(int pattern, const Reading &reading, QChar separator)
{
    if (reading.form == Form::FloatingPoint)
        return PointValue::text(
            PointValue::shortestFloat(pattern, PointValue::floatFormat(reading.bits)), separator, { &minusSign, 1 });
    return decimalAnswer(pattern, reading, separator);
}

QString decimalAnswer(int pattern, const Reading &reading, QChar separator)
{
    return PointValue::text(value(pattern, reading), separator, { &minusSign, 1 });
}

Drill::Mark markDecimal(QStringView answer, int pattern, const Reading &reading)
{
    const std::optional<PointValue::Decimal> number = PointValue::read(answer);
    if (!number)
        return Drill::Mark::Error;
    // In floating point the answer is rounded to a pattern first, so a shortened decimal is as
    // good as the exact one. The two zeros are different patterns here, so "0" does not answer a
    // negative zero.
    if (reading.form == Form::FloatingPoint) {
        const PointValue::FloatFormat format = PointValue::floatFormat(reading.bits);
        const int stored = PointValue::nearestFloat(*number, format);
        const bool right
            = stored == pattern || (PointValue::isNaN(stored, format) && PointValue::isNaN(pattern, format));
        return right ? Drill::Mark::Ok : Drill::Mark::No;
    }
    // The kind is checked first because compare goes by sign and digits and has no case for
    // infinity or NaN. It takes both zeros as equal.
    const bool right = number->kind == PointValue::Decimal::Kind::Finite
        && PointValue::compare(*number, value(pattern, reading)) == 0;
    return right ? Drill::Mark::Ok : Drill::Mark::No;
}

Drill::Mark markPattern(QStringView answer, int base, int pattern, const Reading &reading)
{
    return markPatternRead(readPattern(answer, base, reading), pattern, reading);
}

Drill::Mark markPatternRead(std::optional<int> typed, int pattern, const Reading &reading)
{
    if (!typed)
        return Drill::Mark::Error;
    if (*typed == pattern)
        return Drill::Mark::Ok;
    // The range is checked before isNaN, which ignores bits above the width: in 8 bits 0x17F would
    // otherwise pass for the NaN 0x7F.
    if (reading.form == Form::FloatingPoint && *typed >= 0 && *typed < (1 << reading.bits)) {
        const PointValue::FloatFormat format = PointValue::floatFormat(reading.bits);
        if (PointValue::isNaN(pattern, format) && PointValue::isNaN(*typed, format))
            return Drill::Mark::Ok;
    }
    return Drill::Mark::No;
}

// Works out the value each slip would give and returns the first that equals the answer exactly; a
// rounded form of a wrong value is not recognized.
Slip slip(QStringView answer, int pattern, const Reading &reading)
{
    const std::optional<PointValue::Decimal> number = PointValue::read(answer);
    if (!number || number->kind != PointValue::Decimal::Kind::Finite
        || markDecimal(answer, pattern, reading) == Drill::Mark::Ok)
        return Slip::None;
    const auto is = [&number](const PointValue::Decimal &wrong) { return PointValue::compare(*number, wrong) == 0; };
    const PointValue::Decimal right = value(pattern, reading);
    if (reading.form == Form::FixedPoint) {
        // The pattern 0010.1100 is 2.75, and an answer of 44 is its integer value before the
        // division by 16.
        const Drill::SignedNumber whole = Drill::signedValue(pattern, reading.signedForm, reading.bits);
        if (is(PointValue::exactly(whole.magnitude, 0, whole.negative)))
            return Slip::FractionAsInteger;
    } else {
        const PointValue::FloatFormat format = PointValue::floatFormat(reading.bits);
        const PointValue::FloatFields fields = PointValue::fields(pattern, format);
        // Fields of all zeros or all ones have no hidden bit or no finite value, so these three
        // slips are tried for normal numbers alone.
        const bool normal = fields.exponentField != 0 && fields.exponentField != format.exponentMask();
        if (normal) {
            const int exponent = fields.exponentField - format.bias();
            // With 3 fraction bits and a fraction field of 5 the significand is 8 + 5 = 13, that
            // is 13/8 = 1.625. Leaving out the hidden bit gives 5/8, and taking the fraction as a
            // whole number gives 1 + 5 = 6, both times the same power of two.
            const qint64 significand = (qint64(1) << format.fractionBits) | fields.fraction;
            if (is(PointValue::exactly(significand, fields.exponentField - format.fractionBits, fields.negative)))
                return Slip::BiasLeftOut;
            if (is(PointValue::exactly(fields.fraction, exponent - format.fractionBits, fields.negative)))
                return Slip::HiddenBitForgotten;
            if (is(PointValue::exactly(1 + fields.fraction, exponent, fields.negative)))
                return Slip::FractionAsInteger;
        }
    }
    // Zero is left out because compare does not tell its signs apart: "0" for a negative zero
    // would otherwise count as a wrong sign.
    if (right.kind == PointValue::Decimal::Kind::Finite && !right.isZero() && is(withSign(right, !right.negative)))
        return Slip::SignWrong;
    return Slip::None;
}

} // namespace PointDrill
