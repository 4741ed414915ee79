// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill.h"
#include "pointvalue.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <limits>

using PointValue::Decimal;

namespace {

// The value of a pattern from the definition of a binary floating-point
// format, computed in double, which holds every value of these small formats.
double definedFloat(int pattern, int exponentBits, int fractionBits)
{
    // Half the exponent range, rounded down: 4 exponent bits give 7, 5 give 15.
    const int bias = (1 << (exponentBits - 1)) - 1;
    const int exponentMask = (1 << exponentBits) - 1;
    // The shift binds tighter than the `&`, so this takes the single bit above the exponent and
    // fraction fields.
    const bool negative = pattern >> (exponentBits + fractionBits) & 1;
    const int exponentField = pattern >> fractionBits & exponentMask;
    const int fraction = pattern & ((1 << fractionBits) - 1);
    double value = 0;
    // An exponent field of all ones has no finite value. A field of zero drops the implied leading
    // 1 and keeps the exponent at 1 - bias, so with 4 and 3 bits pattern 0x01 is 1/8 * 2^-6 =
    // 2^-9, and pattern 0 comes out as zero without a case of its own.
    if (exponentField == exponentMask)
        value = fraction ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
    else if (exponentField == 0)
        value = std::ldexp(double(fraction) / (1 << fractionBits), 1 - bias);
    else
        value = std::ldexp(1.0 + double(fraction) / (1 << fractionBits), exponentField - bias);
    // Negating a zero gives -0.0, so the sign bit survives even where the magnitude is zero.
    return negative ? -value : value;
}

// The pattern a double is stored as: the nearest finite value, ties to the
// even pattern, beyond the largest finite value's half step an infinity.
int definedNearest(double value, int exponentBits, int fractionBits)
{
    const int bits = 1 + exponentBits + fractionBits;
    // `signbit` also sees the sign of -0.0, which `value < 0` would miss. The search below then
    // works on the magnitude alone and the sign is put back at the end. A NaN must not come in
    // here, since its comparisons are all false and the result would be a zero pattern.
    const int sign = std::signbit(value) ? 1 << (bits - 1) : 0;
    const int infinity = ((1 << exponentBits) - 1) << fractionBits;
    const double magnitude = std::fabs(value);
    int best = 0;
    // Positive finite patterns run in order of value from 0 up to the one just before infinity, so
    // trying each is a complete search. It is slow but leaves no rounding logic to get wrong the
    // same way as the code under test.
    for (int pattern = 1; pattern < infinity; ++pattern) {
        const double candidate = definedFloat(pattern, exponentBits, fractionBits);
        const double bestValue = definedFloat(best, exponentBits, fractionBits);
        const double distance = std::fabs(candidate - magnitude);
        const double bestDistance = std::fabs(bestValue - magnitude);
        // Two equally near candidates are neighbouring patterns, so exactly one is even. An even
        // newcomer replaces an odd best, while an odd newcomer at the same distance leaves the
        // even best in place.
        if (distance < bestDistance || (distance == bestDistance && pattern % 2 == 0))
            best = pattern;
    }
    // The last finite step decides where infinity begins. With 4 and 3 bits the largest value is
    // 240 and the one before it 224, so the step is 16 and everything from 248 up is infinity. The
    // limit itself counts, because a tie goes to the even pattern and infinity's, 0x78, is even.
    const double largest = definedFloat(infinity - 1, exponentBits, fractionBits);
    const double step = largest - definedFloat(infinity - 2, exponentBits, fractionBits);
    if (magnitude >= largest + step / 2)
        best = infinity;
    return sign | best;
}

double asDouble(const Decimal &number)
{
    return QString(PointValue::text(number, QLatin1Char('.'))).replace(QChar(0x221e), QStringLiteral("inf")).toDouble();
}

// Python's half-precision packing, a second implementation of binary16 that
// this project does not write; none where Python is not at hand.
std::optional<QStringList> python(const QString &program, const QByteArray &input = QByteArray())
{
    // An empty result tells the callers to skip. It stands for a missing interpreter, and equally
    // for a run that does not end within 60 seconds or that exits with an error.
    const QString interpreter = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (interpreter.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(interpreter, { QStringLiteral("-c"), program });
    process.write(input);
    // The scripts read standard input to its end, so without closing the channel they would wait
    // for more until the timeout. Data still buffered is sent first, while `waitForFinished` runs.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    // Empty parts are dropped so that the newline after the last printed line does not add an
    // entry that the callers' comparison would trip over.
    return QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in `_data` fills the table
// for the slot named before the suffix, which then runs once per row. Tests without such a partner
// run once and loop over their patterns themselves.
class TestPointValue : public QObject
{
    Q_OBJECT

private slots:
    void readAnswers_data();
    void readAnswers();
    void written_data();
    void written();
    void fixedPointEveryPattern_data();
    void fixedPointEveryPattern();
    void fixedPointPatterns_data();
    void fixedPointPatterns();
    void minifloatEveryPattern();
    void knownHalfPatterns_data();
    void knownHalfPatterns();
    void halfAgainstPython();
    void halfRoundingAgainstPython();
    void roundingTies_data();
    void roundingTies();
};

// The `written` column is the normal form an accepted answer is printed in: point as separator, no
// superfluous zeros, a digit before the separator, and a plain hyphen for either kind of minus.
void TestPointValue::readAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("number");
    QTest::addColumn<QString>("written");

    QTest::newRow("point") << QStringLiteral("2.75") << true << QStringLiteral("2.75");
    QTest::newRow("comma") << QStringLiteral("2,75") << true << QStringLiteral("2.75");
    QTest::newRow("blanks and trailing zeros") << QStringLiteral("  2.7500 ") << true << QStringLiteral("2.75");
    QTest::newRow("leading zeros") << QStringLiteral("0002.5") << true << QStringLiteral("2.5");
    QTest::newRow("plus") << QStringLiteral("+0.5") << true << QStringLiteral("0.5");
    QTest::newRow("hyphen") << QStringLiteral("-0.5") << true << QStringLiteral("-0.5");
    QTest::newRow("minus sign") << QStringLiteral("\u22120.5") << true << QStringLiteral("-0.5");
    QTest::newRow("no units") << QStringLiteral(".5") << true << QStringLiteral("0.5");
    QTest::newRow("no fraction") << QStringLiteral("5.") << true << QStringLiteral("5");
    QTest::newRow("whole") << QStringLiteral("120") << true << QStringLiteral("120");
    // The sign of a zero has to survive reading, since the floating-point formats and two of the
    // signed forms have a separate pattern for negative zero.
    QTest::newRow("negative zero") << QStringLiteral("-0.000") << true << QStringLiteral("-0");
    QTest::newRow("infinity sign") << QStringLiteral("\u221e") << true << QStringLiteral("\u221e");
    QTest::newRow("inf") << QStringLiteral("-INF") << true << QStringLiteral("-\u221e");
    QTest::newRow("infinity") << QStringLiteral("Infinity") << true << QStringLiteral("\u221e");
    QTest::newRow("nan") << QStringLiteral(" nan ") << true << QStringLiteral("NaN");
    // From here on the answers must be rejected. Their `written` column is only a filler and is
    // not compared.
    QTest::newRow("empty") << QString() << false << QString();
    QTest::newRow("sign alone") << QStringLiteral("-") << false << QString();
    QTest::newRow("separator alone") << QStringLiteral(".") << false << QString();
    QTest::newRow("two separators") << QStringLiteral("1.2.3") << false << QString();
    QTest::newRow("point and comma") << QStringLiteral("1,2.3") << false << QString();
    QTest::newRow("group separator") << QStringLiteral("1 000.5") << false << QString();
    QTest::newRow("exponent") << QStringLiteral("1e5") << false << QString();
    QTest::newRow("two signs") << QStringLiteral("+-1") << false << QString();
    QTest::newRow("letters") << QStringLiteral("0x1") << false << QString();
}

void TestPointValue::readAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, number);
    QFETCH(QString, written);

    const std::optional<Decimal> read = PointValue::read(answer);
    // A failed `QCOMPARE` returns from the test at once, so the dereference below is reached only
    // when there is a value.
    QCOMPARE(read.has_value(), number);
    if (number)
        QCOMPARE(PointValue::text(*read, QLatin1Char('.')), written);
}

void TestPointValue::written_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("comma");

    QTest::newRow("fraction") << QStringLiteral("0.0625") << QStringLiteral("0.0625") << QStringLiteral("0,0625");
    QTest::newRow("whole with zeros") << QStringLiteral("65500") << QStringLiteral("65500") << QStringLiteral("65500");
    QTest::newRow("both parts") << QStringLiteral("-12.375") << QStringLiteral("-12.375") << QStringLiteral("-12,375");
    // Small numbers are written out in full, without an exponent, which `read` would not take
    // back.
    QTest::newRow("small") << QStringLiteral("0.00000006") << QStringLiteral("0.00000006")
                           << QStringLiteral("0,00000006");
}

void TestPointValue::written()
{
    QFETCH(QString, number);
    QFETCH(QString, point);
    QFETCH(QString, comma);

    const Decimal read = PointValue::read(number).value();
    QCOMPARE(PointValue::text(read, QLatin1Char('.')), point);
    QCOMPARE(PointValue::text(read, QLatin1Char(',')), comma);
}

void TestPointValue::fixedPointEveryPattern_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("fractionBits");
    QTest::addColumn<SignedForm>("form");

    // Splits 8 bits as Q7.1, Q4.4 and Q1.7 in each of the four signed forms, twelve rows in all.
    // The form's number in the row name keeps the names distinct.
    for (const int fractionBits : { 1, 4, 7 }) {
        for (const SignedForm form : { SignedForm::Unsigned, SignedForm::TwosComplement, SignedForm::OnesComplement,
                 SignedForm::SignAndMagnitude }) {
            QTest::addRow("8 bits, Q%d.%d, form %d", 8 - fractionBits, fractionBits, int(form))
                << 8 << fractionBits << form;
        }
    }
    QTest::newRow("16 bits, Q8.8, two's complement") << 16 << 8 << SignedForm::TwosComplement;
    QTest::newRow("16 bits, Q1.15, unsigned") << 16 << 15 << SignedForm::Unsigned;
}

// Every pattern's value is its integer value in the form over 2^n, and that
// value, typed back, gives the pattern again.
void TestPointValue::fixedPointEveryPattern()
{
    QFETCH(int, bits);
    QFETCH(int, fractionBits);
    QFETCH(SignedForm, form);

    for (int pattern = 0; pattern < (1 << bits); ++pattern) {
        const Drill::SignedNumber whole = Drill::signedValue(pattern, form, bits);
        // Scaling by a power of two is exact in a double for integers this small. In Q4.4 two's
        // complement, 0xd4 is -44, and -44 / 16 = -2.75.
        const double expected = std::ldexp(double(whole.value()), -fractionBits);
        const Decimal value = PointValue::fixedPointValue(pattern, bits, fractionBits, form);
        QCOMPARE(asDouble(value), expected);
        // The stricter of the two checks. One's complement and sign and magnitude each have two
        // zeros, which the comparison as doubles treats as equal. Getting the same pattern back
        // requires the decimal to carry the zero's sign.
        QCOMPARE(PointValue::fixedPointPattern(value, bits, fractionBits, form), std::optional<int>(pattern));
    }
}

void TestPointValue::fixedPointPatterns_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<SignedForm>("form");
    QTest::addColumn<int>("pattern");

    // Q4.4 in 8 bits; -1 where the width cannot hold the number exactly.
    QTest::newRow("2.75") << QStringLiteral("2.75") << SignedForm::TwosComplement << 0x2c;
    // The three negative forms all start from 2.75 * 16 = 44 = 0x2c: 256 - 44 = 0xd4, 255 - 44 =
    // 0xd3, and the sign bit set on 0x2c gives 0xac.
    QTest::newRow("-2.75 two's complement") << QStringLiteral("-2.75") << SignedForm::TwosComplement << 0xd4;
    QTest::newRow("-2.75 one's complement") << QStringLiteral("-2.75") << SignedForm::OnesComplement << 0xd3;
    QTest::newRow("-2.75 sign and magnitude") << QStringLiteral("-2.75") << SignedForm::SignAndMagnitude << 0xac;
    // The range is lopsided: -8 * 16 = -128 just fits, while 8 * 16 = 128 is one more than the
    // largest value, 127.
    QTest::newRow("-8 two's complement") << QStringLiteral("-8") << SignedForm::TwosComplement << 0x80;
    QTest::newRow("8 two's complement") << QStringLiteral("8") << SignedForm::TwosComplement << -1;
    QTest::newRow("15.9375 unsigned") << QStringLiteral("15.9375") << SignedForm::Unsigned << 0xff;
    QTest::newRow("16 unsigned") << QStringLiteral("16") << SignedForm::Unsigned << -1;
    // 0.03125 * 16 is 0.5, and 0.1 * 16 is 1.6. Neither is whole, and the conversion must refuse
    // rather than round.
    QTest::newRow("a step too fine") << QStringLiteral("0.03125") << SignedForm::Unsigned << -1;
    QTest::newRow("0.1") << QStringLiteral("0.1") << SignedForm::Unsigned << -1;
    // A double would take this number for 1 and find pattern 0x10, so the row holds only if the
    // digits are handled exactly.
    QTest::newRow("many digits") << QStringLiteral("1.0000000000000000000000001") << SignedForm::Unsigned << -1;
    QTest::newRow("negative unsigned") << QStringLiteral("-1") << SignedForm::Unsigned << -1;
}

void TestPointValue::fixedPointPatterns()
{
    QFETCH(QString, number);
    QFETCH(SignedForm, form);
    QFETCH(int, pattern);

    const std::optional<int> found = PointValue::fixedPointPattern(PointValue::read(number).value(), 8, 4, form);
    // Valid patterns are 0 to 255, so -1 can stand for no result without clashing with one.
    QCOMPARE(found.value_or(-1), pattern);
}

// The minifloat of 8 bits against its definition: every pattern's exact
// value, and the shortest decimal of each stored as that pattern again.
void TestPointValue::minifloatEveryPattern()
{
    const PointValue::FloatFormat format = PointValue::floatFormat(8);
    QCOMPARE(format.bits(), 8);
    QCOMPARE(format.bias(), 7);
    for (int pattern = 0; pattern < 256; ++pattern) {
        // The 4 and 3 here are the format's exponent and fraction bits. They are spelled out
        // rather than taken from `format`, so that the definition stays independent of the code it
        // checks.
        const double expected = definedFloat(pattern, 4, 3);
        const Decimal exact = PointValue::floatValue(pattern, format);
        const Decimal shortest = PointValue::shortestFloat(pattern, format);
        // Several patterns are NaN but the decimal has a single NaN kind, so the way back is only
        // required to end at some NaN, not at the same pattern.
        if (std::isnan(expected)) {
            QVERIFY(PointValue::isNaN(pattern, format));
            QCOMPARE(exact.kind, Decimal::Kind::NaN);
            QVERIFY(PointValue::isNaN(PointValue::nearestFloat(exact, format), format));
            continue;
        }
        QCOMPARE(asDouble(exact), expected);
        // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
        QCOMPARE(std::signbit(asDouble(exact)), std::signbit(expected));
        QCOMPARE(PointValue::nearestFloat(exact, format), pattern);
        QCOMPARE(PointValue::nearestFloat(shortest, format), pattern);
        // Judges the shortest decimal by the definition as well, so that a mistake shared by
        // `shortestFloat` and `nearestFloat` cannot hide itself.
        QCOMPARE(definedNearest(asDouble(shortest), 4, 3), pattern);
        QVERIFY(shortest.digits.size() <= exact.digits.size());
    }
    QCOMPARE(PointValue::text(PointValue::floatValue(0x77, format), QLatin1Char('.')), QStringLiteral("240"));
    QCOMPARE(PointValue::text(PointValue::floatValue(0x01, format), QLatin1Char('.')), QStringLiteral("0.001953125"));
    // Anything between about 0.00098 and 0.00293 is stored as 0x01, so 0.001 would also do with
    // one digit. Of the equally short decimals the one nearest the exact 0.001953125 is wanted,
    // which is 0.002.
    QCOMPARE(PointValue::text(PointValue::shortestFloat(0x01, format), QLatin1Char('.')), QStringLiteral("0.002"));
}

void TestPointValue::knownHalfPatterns_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("shortest");

    QTest::newRow("one") << 0x3c00 << QStringLiteral("1") << QStringLiteral("1");
    // The neighbours' midpoints are 65488 and 65520. 65500 lies between them with three
    // significant digits, so it is enough to identify 65504.
    QTest::newRow("largest") << 0x7bff << QStringLiteral("65504") << QStringLiteral("65500");
    QTest::newRow("smallest subnormal") << 0x0001 << QStringLiteral("0.000000059604644775390625")
                                        << QStringLiteral("0.00000006");
    // 0.333 is too far off to be stored as this pattern, so four digits are needed. 0.3332 would
    // fit too, but 0.3333 is slightly nearer to the exact value.
    QTest::newRow("a third") << 0x3555 << QStringLiteral("0.333251953125") << QStringLiteral("0.3333");
    QTest::newRow("a tenth") << 0x2e66 << QStringLiteral("0.0999755859375") << QStringLiteral("0.1");
    QTest::newRow("infinity") << 0x7c00 << QStringLiteral("\u221e") << QStringLiteral("\u221e");
    QTest::newRow("minus infinity") << 0xfc00 << QStringLiteral("-\u221e") << QStringLiteral("-\u221e");
    QTest::newRow("negative zero") << 0x8000 << QStringLiteral("-0") << QStringLiteral("-0");
    QTest::newRow("zero") << 0x0000 << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("NaN") << 0x7e00 << QStringLiteral("NaN") << QStringLiteral("NaN");
    QTest::newRow("one and a half") << 0x3e00 << QStringLiteral("1.5") << QStringLiteral("1.5");
}

void TestPointValue::knownHalfPatterns()
{
    QFETCH(int, pattern);
    QFETCH(QString, exact);
    QFETCH(QString, shortest);

    const PointValue::FloatFormat half = PointValue::floatFormat(16);
    QCOMPARE(PointValue::text(PointValue::floatValue(pattern, half), QLatin1Char('.')), exact);
    QCOMPARE(PointValue::text(PointValue::shortestFloat(pattern, half), QLatin1Char('.')), shortest);
    // Unlike the test of the minifloat, this sends the shortest decimal through its text and
    // `read`, the way a typed answer arrives.
    if (!PointValue::isNaN(pattern, half))
        QCOMPARE(PointValue::nearestFloat(PointValue::read(shortest).value(), half), pattern);
}

// Every half-precision pattern: its exact value as Python unpacks it, and its
// shortest decimal packed by Python into the same pattern.
void TestPointValue::halfAgainstPython()
{
    const PointValue::FloatFormat half = PointValue::floatFormat(16);
    QByteArray decimals;
    // All lines are collected first and handed to one Python process, as starting one per pattern
    // would take far too long.
    for (int pattern = 0; pattern < 0x10000; ++pattern) {
        if (PointValue::isNaN(pattern, half))
            continue;
        // UTF-8 because the infinity sign has no Latin-1 code. The script splits each line at the
        // blanks, so the order must stay pattern, exact, shortest.
        decimals += QByteArray::number(pattern) + ' '
            + PointValue::text(PointValue::floatValue(pattern, half), QLatin1Char('.')).toUtf8() + ' '
            + PointValue::text(PointValue::shortestFloat(pattern, half), QLatin1Char('.')).toUtf8() + '\n';
    }
    const std::optional<QStringList> disagreements = python(QStringLiteral(R"(
import struct, sys
def number(text):
    return float(text.replace('\u221e', 'inf'))
for line in sys.stdin:
    pattern, exact, shortest = line.split()
    pattern = int(pattern)
    value = struct.unpack('<e', struct.pack('<H', pattern))[0]
    if number(exact) != value or str(number(exact)) != str(value):
        print('value', pattern, exact, value)
    if struct.unpack('<H', struct.pack('<e', number(shortest)))[0] != pattern:
        print('shortest', pattern, shortest)
print('done')
)"),
        decimals);
    if (!disagreements)
        QSKIP("python3 is not at hand");
    // The script prints one line per disagreement and "done" at its end, so "done" alone shows
    // both that it read everything and that nothing differed.
    QCOMPARE(disagreements->join(QLatin1Char('\n')), QStringLiteral("done"));
}

// Random decimals of up to eight digits, rounded by the drill and by Python.
void TestPointValue::halfRoundingAgainstPython()
{
    const PointValue::FloatFormat half = PointValue::floatFormat(16);
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    QRandomGenerator random(20270103);
    QByteArray lines;
    for (int i = 0; i < 20000; ++i) {
        // Up to 99999999 with 0 to 15 decimal places, which reaches well beyond overflow and below
        // the smallest subnormal. The limits also matter for Python, which rounds to a double
        // first: a decimal this short that is not itself a tie differs from one by at least about
        // 8e-15 of its size, far more than a double's rounding error, so rounding twice does no
        // harm.
        const QByteArray digits = QByteArray::number(random.bounded(1, 100000000));
        const int places = int(random.bounded(0, 16));
        Decimal number = PointValue::read(QString::fromLatin1(digits)).value();
        // Lowering the exponent moves the decimal point without touching the digits: 12345678 with
        // 3 places becomes 12345.678.
        number.exponent -= places;
        number.negative = random.bounded(2) == 1;
        lines += PointValue::text(number, QLatin1Char('.')).toLatin1() + ' '
            + QByteArray::number(PointValue::nearestFloat(number, half)) + '\n';
    }
    // Packing a value too large for half precision raises an error in Python instead of giving an
    // infinity, so the script supplies the infinity of the matching sign.
    const std::optional<QStringList> disagreements = python(QStringLiteral(R"(
import struct, sys
for line in sys.stdin:
    text, pattern = line.split()
    try:
        packed = struct.unpack('<H', struct.pack('<e', float(text)))[0]
    except OverflowError:
        packed = 0xfc00 if text.startswith('-') else 0x7c00
    if packed != int(pattern):
        print(text, pattern, packed)
print('done')
)"),
        lines);
    if (!disagreements)
        QSKIP("python3 is not at hand");
    QCOMPARE(disagreements->join(QLatin1Char('\n')), QStringLiteral("done"));
}

void TestPointValue::roundingTies_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("pattern");

    // Halfway between 1 (0x3c00) and the next value, 1 + 2^-10: to the even one.
    QTest::newRow("tie to even below") << QStringLiteral("1.00048828125") << 0x3c00;
    // This row and the next differ from the tie by less than a double can hold. Rounded through a
    // double, both would become the tie and give 0x3c00, so this one needs exact decimal
    // arithmetic.
    QTest::newRow("just above the tie") << QStringLiteral("1.0004882812500000000000000001") << 0x3c01;
    QTest::newRow("just below the tie") << QStringLiteral("1.0004882812499999999999999999") << 0x3c00;
    // Halfway between 1 + 2^-10 and 1 + 2^-9: up, to the even one.
    QTest::newRow("tie to even above") << QStringLiteral("1.00146484375") << 0x3c02;
    // Halfway between the largest value and what would come next: an infinity.
    QTest::newRow("overflow at the tie") << QStringLiteral("65520") << 0x7c00;
    // The limit is 65504 plus half a step of 32, or 65520. Just short of it the number still
    // rounds down to the largest value.
    QTest::newRow("below the overflow tie") << QStringLiteral("65519.99999") << 0x7bff;
    QTest::newRow("negative overflow") << QStringLiteral("-1000000") << 0xfc00;
    // Half the smallest subnormal: a tie between 0 and it, so 0.
    QTest::newRow("underflow tie") << QStringLiteral("0.0000000298023223876953125") << 0x0000;
    // One more in the last digit than the tie, again too little for a double to show, must already
    // round up to the smallest subnormal.
    QTest::newRow("above the underflow tie") << QStringLiteral("0.0000000298023223876953126") << 0x0001;
    // Less than half the smallest subnormal, so the magnitude becomes zero, but the sign stays and
    // gives negative zero.
    QTest::newRow("negative underflow") << QStringLiteral("-0.00000001") << 0x8000;
    // Pins the one pattern chosen for NaN, where the tests over every pattern accept any of them.
    QTest::newRow("NaN") << QStringLiteral("NaN") << 0x7e00;
    QTest::newRow("minus infinity") << QStringLiteral("-inf") << 0xfc00;
}

void TestPointValue::roundingTies()
{
    QFETCH(QString, number);
    QFETCH(int, pattern);

    QCOMPARE(PointValue::nearestFloat(PointValue::read(number).value(), PointValue::floatFormat(16)), pattern);
}

// No application object is created. `QProcess` manages without one here because `python` blocks in
// `waitForFinished` instead of relying on an event loop. The moc file is included below because
// the `Q_OBJECT` class is declared in this source file and not in a header.
QTEST_APPLESS_MAIN(TestPointValue)
#include "tst_pointvalue.moc"
