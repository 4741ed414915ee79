// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointvalue.h"

#include "drill.h"

#include <limits>

namespace PointValue {

namespace {

constexpr char16_t minusSign = u'\u2212';
constexpr char16_t infinitySign = u'\u221e';

// Brings a number to its one form, without zeros at either end, on which the comparisons rely.
// "02500" with exponent -3 becomes "25" with exponent -1, and zero becomes no digits with exponent
// 0.
void normalize(Decimal &number)
{
    qsizetype leading = 0;
    while (leading < number.digits.size() && number.digits.at(leading) == '0')
        ++leading;
    number.digits.remove(0, leading);
    qsizetype trailing = 0;
    while (trailing < number.digits.size() && number.digits.at(number.digits.size() - 1 - trailing) == '0')
        ++trailing;
    number.digits.chop(trailing);
    number.exponent = number.digits.isEmpty() ? 0 : number.exponent + int(trailing);
}

// Long multiplication on decimal digits, from the last one up, so that no value is limited by an
// integer type: "625" times 5 leaves 125 with a carry of 3, which is put in front to give "3125".
void multiply(QByteArray &digits, int factor)
{
    int carry = 0;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const int product = (digits.at(i) - '0') * factor + carry;
        digits[i] = char('0' + product % 10);
        carry = product / 10;
    }
    while (carry > 0) {
        digits.prepend(char('0' + carry % 10));
        carry /= 10;
    }
}

// Where the leading digit stands: 1 for the units, 0 for the tenths.
int leadPosition(const Decimal &number)
{
    // Holds for normalized digits; a leading zero would move the position up by one.
    return int(number.digits.size()) + number.exponent;
}

int compareMagnitudes(const Decimal &a, const Decimal &b)
{
    // Zero has no leading digit to place, so it is settled before the positions are compared.
    if (a.isZero() || b.isZero())
        return int(!a.isZero()) - int(!b.isZero());
    if (leadPosition(a) != leadPosition(b))
        return leadPosition(a) < leadPosition(b) ? -1 : 1;
    const qsizetype length = qMax(a.digits.size(), b.digits.size());
    for (qsizetype i = 0; i < length; ++i) {
        // Digits missing at the end count as zeros, so 2.5 is compared with 2.51 as 2.50.
        const char x = i < a.digits.size() ? a.digits.at(i) : '0';
        const char y = i < b.digits.size() ? b.digits.at(i) : '0';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// The digits kept up to count significant ones, and that with one more unit in
// its last place.
Decimal truncated(const Decimal &number, qsizetype count)
{
    Decimal cut = number;
    cut.digits = number.digits.left(count);
    // Each digit cut off raises the exponent by one, so the rest keep their places: 2.75 cut to
    // one digit is 2, not 0.02.
    cut.exponent = number.exponent + int(number.digits.size() - cut.digits.size());
    normalize(cut);
    return cut;
}

Decimal oneUnitMore(const Decimal &number, qsizetype count)
{
    Decimal more = number;
    more.digits = number.digits.left(count);
    more.exponent = number.exponent + int(number.digits.size() - more.digits.size());
    qsizetype i = more.digits.size() - 1;
    // Nines turn to zeros and the carry moves left: 19.96 kept to three digits goes from 199 to
    // 200, that is 20. When all are nines, i ends below 0 and a new 1 goes in front.
    while (i >= 0 && more.digits.at(i) == '9')
        more.digits[i--] = '0';
    if (i < 0)
        more.digits.prepend('1');
    else
        more.digits[i] = char(more.digits.at(i) + 1);
    normalize(more);
    return more;
}

// A value of the format as magnitude × 2^exponent. The pattern after the
// largest finite one, the infinity's, stands for the power of two that
// continues the scale, which is what rounding compares against.
struct Dyadic
{
    qint64 magnitude = 0;
    int exponent = 0;
};

// The sign bit must be clear, or it would be taken into the exponent field.
Dyadic dyadicOf(int positivePattern, const FloatFormat &format)
{
    const int exponentField = positivePattern >> format.fractionBits;
    const int fraction = positivePattern & ((1 << format.fractionBits) - 1);
    // A zero field has no hidden bit and uses the exponent of field 1, so the scale runs on
    // evenly: with 3 fraction bits, patterns 7 and 8 have magnitudes 7 and 8 at the same exponent.
    if (exponentField == 0)
        return { fraction, 1 - format.bias() - format.fractionBits };
    return { (qint64(1) << format.fractionBits) | fraction, exponentField - format.bias() - format.fractionBits };
}

Decimal decimalOf(const Dyadic &value)
{
    return exactly(value.magnitude, value.exponent);
}

// Takes a pattern below the infinity's. Both values are brought to the smaller exponent, added,
// and halved by lowering the exponent by one: 15 × 2^0 and 8 × 2^1 give 15 + 16 = 31, then 31 ×
// 2^-1 = 15.5.
Decimal midpoint(int pattern, const FloatFormat &format)
{
    const Dyadic low = dyadicOf(pattern, format);
    const Dyadic high = dyadicOf(pattern + 1, format);
    const int exponent = qMin(low.exponent, high.exponent);
    const qint64 sum = (low.magnitude << (low.exponent - exponent)) + (high.magnitude << (high.exponent - exponent));
    return exactly(sum, exponent - 1);
}

int infinityPattern(const FloatFormat &format)
{
    return format.exponentMask() << format.fractionBits;
}

int signBit(const FloatFormat &format)
{
    return 1 << (format.bits() - 1);
}

} // namespace

bool operator==(const Decimal &a, const Decimal &b)
{
    if (a.kind != b.kind)
        return false;
    // Two NaNs are equal here whatever their signs, while 0 and negative zero differ, unlike in
    // compare.
    if (a.kind == Decimal::Kind::NaN)
        return true;
    return a.negative == b.negative && a.digits == b.digits && a.exponent == b.exponent;
}

// The magnitude must not be negative, as its minus would land among the digits; the sign goes in
// by its own argument and is kept for zero too. For 44 × 2^-4 the digits become 44 × 625 = 27500
// with exponent -4, normalized to 275 and -2, which is 2.75.
Decimal exactly(qint64 magnitude, int exponent, bool negative)
{
    Decimal number;
    number.negative = negative;
    number.digits = QByteArray::number(magnitude);
    if (exponent >= 0) {
        for (int i = 0; i < exponent; ++i)
            multiply(number.digits, 2);
    } else {
        // m × 2^-k = m × 5^k × 10^-k
        for (int i = 0; i < -exponent; ++i)
            multiply(number.digits, 5);
        number.exponent = exponent;
    }
    normalize(number);
    return number;
}

int compare(const Decimal &a, const Decimal &b)
{
    // A negative zero does not count as below zero, so it equals a positive one. Between two
    // numbers below zero the larger magnitude is the smaller number, hence the turned result at
    // the end.
    const bool aBelowZero = a.negative && !a.isZero();
    const bool bBelowZero = b.negative && !b.isZero();
    if (aBelowZero != bBelowZero)
        return aBelowZero ? -1 : 1;
    const int magnitudes = compareMagnitudes(a, b);
    return aBelowZero ? -magnitudes : magnitudes;
}

std::optional<Decimal> read(QStringView text)
{
    QStringView rest = text.trimmed();
    Decimal number;
    if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-' || rest.front() == minusSign)) {
        number.negative = rest.front() != u'+';
        rest = rest.mid(1);
    }
    if (rest == QStringView(&infinitySign, 1) || rest.compare(u"inf", Qt::CaseInsensitive) == 0
        || rest.compare(u"infinity", Qt::CaseInsensitive) == 0) {
        number.kind = Decimal::Kind::Infinity;
        return number;
    }
    if (rest.compare(u"nan", Qt::CaseInsensitive) == 0) {
        number.kind = Decimal::Kind::NaN;
        return number;
    }
    // One point or comma may stand anywhere among the digits, so ".5" and "5." are read. Grouping
    // spaces and forms like "1e3" are refused, and "1,000" is 1.
    bool separatorSeen = false;
    bool digitSeen = false;
    for (const QChar c : rest) {
        if (c >= u'0' && c <= u'9') {
            number.digits.append(char(c.unicode()));
            digitSeen = true;
            // Digits after the separator are kept with the rest and counted in the exponent:
            // "2,75" gives 275 and -2.
            if (separatorSeen)
                --number.exponent;
        } else if ((c == u'.' || c == u',') && !separatorSeen) {
            separatorSeen = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digitSeen)
        return std::nullopt;
    normalize(number);
    return number;
}

// A NaN is written without its sign, while infinity and zero keep theirs.
QString text(const Decimal &number, QChar separator, QStringView minus)
{
    if (number.kind == Decimal::Kind::NaN)
        return QStringLiteral("NaN");
    QString written = number.negative ? minus.toString() : QString();
    if (number.kind == Decimal::Kind::Infinity)
        return written + QChar(infinitySign);
    if (number.isZero())
        return written + QLatin1Char('0');
    const QString digits = QString::fromLatin1(number.digits);
    if (number.exponent >= 0)
        return written + digits + QString(number.exponent, QLatin1Char('0'));
    const int units = leadPosition(number);
    // With no digit before the separator a 0 is written, then the zeros up to the first digit: "5"
    // with exponent -3 has its lead at -2 and becomes 0.005.
    if (units <= 0)
        return written + QLatin1Char('0') + separator + QString(-units, QLatin1Char('0')) + digits;
    return written + digits.left(units) + separator + digits.mid(units);
}

Decimal fixedPointValue(int pattern, int bits, int fractionBits, SignedForm form)
{
    const Drill::SignedNumber number = Drill::signedValue(pattern, form, bits);
    // The division by 2^fractionBits is done through the exponent, so nothing is rounded.
    return exactly(number.magnitude, -fractionBits, number.negative);
}

// Gives no pattern unless the number is an exact multiple of the smallest unit; nothing is rounded
// to fit.
std::optional<int> fixedPointPattern(const Decimal &number, int bits, int fractionBits, SignedForm form)
{
    // Up to 18 digits fit in a qint64, so the conversion below cannot overflow.
    if (number.kind != Decimal::Kind::Finite || number.digits.size() > 18)
        return std::nullopt;
    qint64 digits = number.digits.isEmpty() ? 0 : number.digits.toLongLong();
    const qint64 limit = qint64(1) << bits;
    // digits × 10^exponent × 2^fractionBits must be a whole number the width holds.
    qint64 units = 0;
    if (number.exponent >= 0) {
        units = digits;
        for (int i = 0; i < number.exponent; ++i) {
            // Checking before each step keeps the product small, however large the exponent is.
            if (units >= limit)
                return std::nullopt;
            units *= 10;
        }
        if (units >= limit)
            return std::nullopt;
        units <<= fractionBits;
    } else {
        const int places = -number.exponent;
        // The last digit of a normalized number is not 0, so a number with n decimal places needs
        // at least n fraction bits.
        if (places > fractionBits)
            return std::nullopt;
        // Dividing by 10 per place is dividing by 5 here and taking one bit off the shift below.
        // For 2.75 with 4 fraction bits, 275 / 25 = 11 and 11 << 2 = 44; 0.1 fails at once, as 1
        // is not a multiple of 5.
        for (int i = 0; i < places; ++i) {
            if (digits % 5 != 0)
                return std::nullopt;
            digits /= 5;
        }
        units = digits << (fractionBits - places);
    }
    if (units >= limit)
        return std::nullopt;
    return Drill::signedPattern({ number.negative, int(units) }, form, bits);
}

FloatFormat floatFormat(int bits)
{
    // With the sign bit these make 1 + 5 + 10 = 16 and 1 + 4 + 3 = 8 bits.
    return bits > 8 ? FloatFormat { 5, 10 } : FloatFormat { 4, 3 };
}

FloatFields fields(int pattern, const FloatFormat &format)
{
    // The mask on the exponent field drops the sign bit, and anything above it, after the shift.
    return { (pattern & signBit(format)) != 0, (pattern >> format.fractionBits) & format.exponentMask(),
        pattern & ((1 << format.fractionBits) - 1) };
}

bool isNaN(int pattern, const FloatFormat &format)
{
    const FloatFields parts = fields(pattern, format);
    return parts.exponentField == format.exponentMask() && parts.fraction != 0;
}

Decimal floatValue(int pattern, const FloatFormat &format)
{
    const FloatFields parts = fields(pattern, format);
    Decimal value;
    // These patterns must be caught before dyadicOf, which would read them as ordinary powers of
    // two.
    if (parts.exponentField == format.exponentMask()) {
        value.kind = parts.fraction != 0 ? Decimal::Kind::NaN : Decimal::Kind::Infinity;
        value.negative = parts.negative;
        return value;
    }
    // The sign bit is cleared for dyadicOf and put back afterwards, so a negative zero keeps its
    // sign.
    value = decimalOf(dyadicOf(pattern & ~signBit(format), format));
    value.negative = parts.negative;
    return value;
}

// Finds the pattern by bisection over the positive patterns, then rounds to the nearer neighbour,
// and adds the sign bit at the end.
int nearestFloat(const Decimal &number, const FloatFormat &format)
{
    const int sign = number.negative ? signBit(format) : 0;
    const int infinity = infinityPattern(format);
    // The top fraction bit makes the fraction nonzero, without which the pattern would be
    // infinity. Callers that compare NaNs use isNaN, as this is one pattern of several.
    if (number.kind == Decimal::Kind::NaN)
        return sign | infinity | (1 << (format.fractionBits - 1));
    if (number.kind == Decimal::Kind::Infinity)
        return sign | infinity;
    Decimal magnitude = number;
    magnitude.negative = false;
    // Positive patterns grow with their values: the last one not above the number.
    int below = 0;
    int above = infinity;
    while (below < above) {
        // The middle is rounded up because below may be set to it: with below 0 and above 1 a
        // middle of 0 would repeat without end.
        const int middle = below + (above - below + 1) / 2;
        if (compareMagnitudes(decimalOf(dyadicOf(middle, format)), magnitude) <= 0)
            below = middle;
        else
            above = middle - 1;
    }
    int pattern = below;
    // At the infinity's pattern there is no next value to round to.
    if (pattern < infinity) {
        const int side = compareMagnitudes(magnitude, midpoint(pattern, format));
        // A tie goes to the pattern with an even last bit. The largest finite pattern is odd, so a
        // number halfway to the next power of two becomes infinity. Adding one may carry into the
        // exponent field, which is right as the patterns follow their values.
        if (side > 0 || (side == 0 && (pattern & 1)))
            ++pattern;
    }
    return sign | pattern;
}

Decimal shortestFloat(int pattern, const FloatFormat &format)
{
    const Decimal exact = floatValue(pattern, format);
    if (exact.kind != Decimal::Kind::Finite || exact.isZero())
        return exact;
    // The first length that works is the shortest. With 3 fraction bits 0.1015625 lies between
    // neighbours 0.09375 and 0.109375, and its one-digit cut 0.1 is already stored as the same
    // pattern.
    for (qsizetype count = 1; count < exact.digits.size(); ++count) {
        const Decimal shorter = truncated(exact, count);
        const Decimal longer = oneUnitMore(exact, count);
        const bool shorterStored = nearestFloat(shorter, format) == pattern;
        const bool longerStored = nearestFloat(longer, format) == pattern;
        if (shorterStored && longerStored) {
            // The nearer of the two: the digits cut off against a half unit.
            const QByteArray rest = exact.digits.mid(count);
            // The exact digits have no trailing zeros, so a lone "5" is the one true tie, and "51"
            // is above the half. A tie goes to the even last digit.
            const int half = rest == "5" ? 0 : (rest.at(0) >= '5' ? 1 : -1);
            if (half < 0 || (half == 0 && (exact.digits.at(count - 1) - '0') % 2 == 0))
                return shorter;
            return longer;
        }
        if (shorterStored)
            return shorter;
        if (longerStored)
            return longer;
    }
    // No shorter form rounds back to the pattern, so all the digits are needed.
    return exact;
}

} // namespace PointValue
