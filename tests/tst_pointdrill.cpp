// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction.h"
#include "drill.h"
#include "pointcorrection.h"
#include "pointdrill.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using PointDrill::Form;
using PointDrill::Reading;

namespace {

// Eight bits with four behind the point, so the signed whole number is divided by 16. The pattern
// 0xd4 is 212, or 212 - 256 = -44 in two's complement, and reads as -44 / 16 = -2.75.
const Reading q44TwosComplement { Form::FixedPoint, 8, 4, SignedForm::TwosComplement };
// One's complement has two zeros, and 0xff is the negative one. The rows that use this reading
// turn on that case.
const Reading q44OnesComplement { Form::FixedPoint, 8, 4, SignedForm::OnesComplement };
// The rows below expect a sign bit, five exponent bits and ten fraction bits here, so neither the
// 4 nor the Unsigned of this reading shows in the results. The width of 16 and the form settle the
// layout.
const Reading half { Form::FloatingPoint, 16, 4, SignedForm::Unsigned };
// One sign bit, four exponent bits with bias 7 and three fraction bits. 0x38 is 0 0111 000, so the
// exponent is 7 - 7 = 0 and the value is 1.
const Reading minifloat { Form::FloatingPoint, 8, 4, SignedForm::Unsigned };

QString same(const QString &text)
{
    return text;
}

// Leaves the text of the steps as it is, so that the expected lines can be written as plain
// strings and the last word of a line can be compared with an answer.
const PointCorrection::Style plain { same, same };

} // namespace

// addColumn and QFETCH look a column's type up in Qt's meta-type system, which is why the types
// used as columns are declared here. The macro specializes a template of Qt's and has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Reading)
Q_DECLARE_METATYPE(Drill::Mark)
Q_DECLARE_METATYPE(PointDrill::Slip)
Q_DECLARE_METATYPE(DrillSettings)
Q_DECLARE_METATYPE(PointForm)

class TestPointDrill : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the table of a test by name: the slot ending in _data runs first, and the test
    // then runs once for each row. Renaming one of a pair without the other leaves the test
    // without its rows.
    void written_data();
    void written();
    void decimalAnswers_data();
    void decimalAnswers();
    void patternAnswers_data();
    void patternAnswers();
    void slips_data();
    void slips();
    void workedSteps_data();
    void workedSteps();
    void stepsReachTheAnswer_data();
    void stepsReachTheAnswer();
    void bounded_data();
    void bounded();
    void drillRounds_data();
    void drillRounds();
};

// The task and the answer are separate columns because they can differ for one pattern: the task
// is a short decimal that leads back to the pattern, the answer its exact value.
void TestPointDrill::written_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QString>("hexadecimal");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");

    QTest::newRow("Q4.4 positive") << q44TwosComplement << 0x2c << QStringLiteral("0010.1100") << QStringLiteral("2c")
                                   << QStringLiteral("2,75") << QStringLiteral("2,75");
    QTest::newRow("Q4.4 negative") << q44TwosComplement << 0xd4 << QStringLiteral("1101.0100") << QStringLiteral("d4")
                                   << QStringLiteral("\u22122,75") << QStringLiteral("\u22122,75");
    // The sign of the zero is written in the task and in the answer, although a plain 0 is
    // accepted as well (see "negative zero as 0" below).
    QTest::newRow("one's complement negative zero")
        << q44OnesComplement << 0xff << QStringLiteral("1111.1111") << QStringLiteral("ff") << QStringLiteral("\u22120")
        << QStringLiteral("\u22120");
    // 0x2e66 has the exponent field 11 and the fraction 614, so its value is (1024 + 614) / 1024 ×
    // 2^-4 = 1638 / 16384 = 0.0999755859375. The task shows 0,1, which rounds to that same
    // pattern.
    QTest::newRow("half, a tenth") << half << 0x2e66 << QStringLiteral("0010111001100110") << QStringLiteral("2e66")
                                   << QStringLiteral("0,1") << QStringLiteral("0,0999755859375");
    QTest::newRow("half, minus infinity")
        << half << 0xfc00 << QStringLiteral("1111110000000000") << QStringLiteral("fc00")
        << QStringLiteral("\u2212\u221e") << QStringLiteral("\u2212\u221e");
    // 0x77 is 0 1110 111: 1.875 × 2^(14 - 7) = 240. The exponent field 1111 above it is left to
    // infinity and NaN.
    QTest::newRow("minifloat, largest") << minifloat << 0x77 << QStringLiteral("01110111") << QStringLiteral("77")
                                        << QStringLiteral("240") << QStringLiteral("240");
}

// Checks the writing functions against the table, then feeds what they wrote back in: the binary
// text must read as the pattern again, and both decimal texts must be marked right.
void TestPointDrill::written()
{
    QFETCH(Reading, reading);
    QFETCH(int, pattern);
    QFETCH(QString, binary);
    QFETCH(QString, hexadecimal);
    QFETCH(QString, task);
    QFETCH(QString, answer);

    QCOMPARE(PointDrill::patternText(pattern, 2, reading), binary);
    QCOMPARE(PointDrill::patternText(pattern, 16, reading), hexadecimal);
    QCOMPARE(PointDrill::decimalTask(pattern, reading, QLatin1Char(',')), task);
    QCOMPARE(PointDrill::decimalAnswer(pattern, reading, QLatin1Char(',')), answer);
    // For fixed point the text read here contains the point, so writing and reading have to agree
    // on where it stands.
    QCOMPARE(PointDrill::readPattern(binary, 2, reading), std::optional<int>(pattern));
    // The short decimal has to count as right too, although it is not the exact value of a rounded
    // floating-point pattern.
    QCOMPARE(PointDrill::markDecimal(task, pattern, reading), Drill::Mark::Ok);
    QCOMPARE(PointDrill::markDecimal(answer, pattern, reading), Drill::Mark::Ok);
}

// The marks separate two kinds of failure: Error for text that cannot be read as a number, No for
// a number that is readable but wrong.
void TestPointDrill::decimalAnswers_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Drill::Mark>("mark");

    QTest::newRow("Q4.4 point") << q44TwosComplement << 0x2c << QStringLiteral("2.75") << Drill::Mark::Ok;
    // Blanks around the number, a plus sign, a comma for the point and trailing zeros do not
    // change the mark.
    QTest::newRow("Q4.4 comma, blanks, zeros")
        << q44TwosComplement << 0x2c << QStringLiteral(" +2,7500 ") << Drill::Mark::Ok;
    // 2.7 × 16 is 43.2, while the pattern holds 44.
    QTest::newRow("Q4.4 near") << q44TwosComplement << 0x2c << QStringLiteral("2.7") << Drill::Mark::No;
    QTest::newRow("Q4.4 hyphen") << q44TwosComplement << 0xd4 << QStringLiteral("-2.75") << Drill::Mark::Ok;
    QTest::newRow("Q4.4 wrong sign") << q44TwosComplement << 0xd4 << QStringLiteral("2.75") << Drill::Mark::No;
    QTest::newRow("Q4.4 no number") << q44TwosComplement << 0x2c << QStringLiteral("2.75.") << Drill::Mark::Error;
    // Infinity is readable even where the reading has no pattern for it, so the mark is No and not
    // Error.
    QTest::newRow("Q4.4 infinity") << q44TwosComplement << 0x2c << QStringLiteral("inf") << Drill::Mark::No;
    // In fixed point the sign of a zero may be left out. Floating point is stricter: "zero for
    // negative zero" below is marked No.
    QTest::newRow("negative zero as 0") << q44OnesComplement << 0xff << QStringLiteral("0") << Drill::Mark::Ok;
    QTest::newRow("half exact") << half << 0x2e66 << QStringLiteral("0.0999755859375") << Drill::Mark::Ok;
    QTest::newRow("half shortest") << half << 0x2e66 << QStringLiteral("0.1") << Drill::Mark::Ok;
    // Neighbouring halves lie 2^-14, about 0.000061, apart here. 0.09998 is only about 0.0000044
    // from the stored value, so it rounds to the same pattern.
    QTest::newRow("half stored alike") << half << 0x2e66 << QStringLiteral("0.09998") << Drill::Mark::Ok;
    // This is exactly 1639 / 16384, the value of the next pattern, 0x2e67. It is close to 0.1 as
    // well, but it is stored differently.
    QTest::newRow("half neighbour's value") << half << 0x2e66 << QStringLiteral("0.10003662109375") << Drill::Mark::No;
    // The next half after 1 is 1 + 2^-10 = 1.0009765625, which puts the tie at 1.00048828125. This
    // row and the next lie on either side of it: 1.0004 rounds down to 0x3c00, 1.0005 up to
    // 0x3c01.
    QTest::newRow("half below the tie") << half << 0x3c00 << QStringLiteral("1.0004") << Drill::Mark::Ok;
    QTest::newRow("half above the tie") << half << 0x3c00 << QStringLiteral("1.0005") << Drill::Mark::No;
    QTest::newRow("infinity sign") << half << 0x7c00 << QStringLiteral("\u221e") << Drill::Mark::Ok;
    QTest::newRow("inf in capitals") << half << 0x7c00 << QStringLiteral("INF") << Drill::Mark::Ok;
    // The largest finite half is 65504, and from 65520 on rounding to nearest gives infinity.
    // 70000 would therefore be stored as 0x7c00.
    QTest::newRow("too large is infinite") << half << 0x7c00 << QStringLiteral("70000") << Drill::Mark::Ok;
    QTest::newRow("the other infinity") << half << 0x7c00 << QStringLiteral("-inf") << Drill::Mark::No;
    QTest::newRow("NaN") << half << 0x7e00 << QStringLiteral("NaN") << Drill::Mark::Ok;
    // 0x7c01 is a NaN with another fraction than 0x7e00. The decimal text cannot tell them apart,
    // so the one word answers both.
    QTest::newRow("another NaN") << half << 0x7c01 << QStringLiteral("nan") << Drill::Mark::Ok;
    QTest::newRow("NaN for a number") << half << 0x3c00 << QStringLiteral("NaN") << Drill::Mark::No;
    QTest::newRow("negative zero") << half << 0x8000 << QStringLiteral("\u22120") << Drill::Mark::Ok;
    QTest::newRow("zero for negative zero") << half << 0x8000 << QStringLiteral("0") << Drill::Mark::No;
    // The smallest half above zero is 2^-24, about 0.00000006. 0.00000001 is less than half of
    // that and rounds to zero.
    QTest::newRow("tiny is zero") << half << 0x0000 << QStringLiteral("0.00000001") << Drill::Mark::Ok;
    QTest::newRow("minifloat one") << minifloat << 0x38 << QStringLiteral("1,0") << Drill::Mark::Ok;
}

void TestPointDrill::decimalAnswers()
{
    QFETCH(Reading, reading);
    QFETCH(int, pattern);
    QFETCH(QString, answer);
    QFETCH(Drill::Mark, mark);

    QCOMPARE(PointDrill::markDecimal(answer, pattern, reading), mark);
}

// A pattern typed with a point is lined up at the point and filled with zeros on both sides.
// Without a point it is lined up at its right end, as a whole number is.
void TestPointDrill::patternAnswers_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Drill::Mark>("mark");

    QTest::newRow("bits") << q44TwosComplement << 2 << 0x2c << QStringLiteral("00101100") << Drill::Mark::Ok;
    QTest::newRow("bits with the point") << q44TwosComplement << 2 << 0x2c << QStringLiteral("0010.1100")
                                         << Drill::Mark::Ok;
    // 10.11 is filled up to 0010.1100, which is 0x2c. The same digits without the point would be
    // 1011, or 0x0b.
    QTest::newRow("short, with the point")
        << q44TwosComplement << 2 << 0x2c << QStringLiteral(" 10.11 ") << Drill::Mark::Ok;
    QTest::newRow("comma as the point") << q44TwosComplement << 2 << 0x2c << QStringLiteral("10,11") << Drill::Mark::Ok;
    QTest::newRow("without leading zeros")
        << q44TwosComplement << 2 << 0x2c << QStringLiteral("101100") << Drill::Mark::Ok;
    // Filled up around its point this is 1011.0000, or 0xb0. It is a readable pattern, but the
    // wrong one, so the mark is No.
    QTest::newRow("point misplaced") << q44TwosComplement << 2 << 0x2c << QStringLiteral("1011.00") << Drill::Mark::No;
    // Five digits after the point do not fit the four fraction bits. That the fifth is a zero does
    // not help: the answer counts as unreadable.
    QTest::newRow("too many fraction bits")
        << q44TwosComplement << 2 << 0x2c << QStringLiteral("10.11000") << Drill::Mark::Error;
    QTest::newRow("two points") << q44TwosComplement << 2 << 0x2c << QStringLiteral("1.0.11") << Drill::Mark::Error;
    QTest::newRow("point alone") << q44TwosComplement << 2 << 0x2c << QStringLiteral(".") << Drill::Mark::Error;
    QTest::newRow("hexadecimal") << q44TwosComplement << 16 << 0xd4 << QStringLiteral("D4") << Drill::Mark::Ok;
    // The point is accepted in base 2 only, even though in Q4.4 it would fall exactly between two
    // hexadecimal digits.
    QTest::newRow("no point in base 16") << q44TwosComplement << 16 << 0xd4 << QStringLiteral("d.4")
                                         << Drill::Mark::Error;
    QTest::newRow("half") << half << 16 << 0x2e66 << QStringLiteral("2e66") << Drill::Mark::Ok;
    QTest::newRow("no point in floating point")
        << half << 2 << 0x3c00 << QStringLiteral("0011110000.000000") << Drill::Mark::Error;
    // 0xfc01 differs from 0x7e00 in its sign and in its fraction, but both have the exponent all
    // ones and a fraction other than 0, which is what makes a NaN.
    QTest::newRow("any NaN") << half << 16 << 0x7e00 << QStringLiteral("fc01") << Drill::Mark::Ok;
    QTest::newRow("infinity for NaN") << half << 16 << 0x7e00 << QStringLiteral("7c00") << Drill::Mark::No;
    // A lone 0 is filled up to 0x0000, which is positive zero. The sign bit of 0x8000 has to be
    // typed.
    QTest::newRow("zero for negative zero") << half << 16 << 0x8000 << QStringLiteral("0") << Drill::Mark::No;
    QTest::newRow("negative zero") << half << 16 << 0x8000 << QStringLiteral("8000") << Drill::Mark::Ok;
}

void TestPointDrill::patternAnswers()
{
    QFETCH(Reading, reading);
    QFETCH(int, base);
    QFETCH(int, pattern);
    QFETCH(QString, answer);
    QFETCH(Drill::Mark, mark);

    QCOMPARE(PointDrill::markPattern(answer, base, pattern, reading), mark);
}

// For a wrong answer the program works out which typical mistake would give just that number. The
// rows make the mistakes one at a time; a right, unreadable or unexplained answer gives None.
void TestPointDrill::slips_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<PointDrill::Slip>("slip");

    // 44 is the pattern 0x2c read as a whole number, without the division by 16.
    QTest::newRow("fixed point not divided")
        << q44TwosComplement << 0x2c << QStringLiteral("44") << PointDrill::Slip::FractionAsInteger;
    QTest::newRow("fixed point wrong sign")
        << q44TwosComplement << 0xd4 << QStringLiteral("2.75") << PointDrill::Slip::SignWrong;
    QTest::newRow("fixed point simply wrong")
        << q44TwosComplement << 0x2c << QStringLiteral("3") << PointDrill::Slip::None;
    // 0x3e00 is 1.5: exponent field 15, fraction 512.
    QTest::newRow("bias left out") << half << 0x3e00 << QStringLiteral("49152") << PointDrill::Slip::BiasLeftOut;
    // Without the hidden 1 the fraction alone is left: 512 / 1024 × 2^0 = 0.5. The row before
    // keeps the 1 but takes the exponent field 15 as it stands: 1.5 × 2^15 = 49152.
    QTest::newRow("hidden bit forgotten")
        << half << 0x3e00 << QStringLiteral("0.5") << PointDrill::Slip::HiddenBitForgotten;
    // The fraction 512 is added to the hidden 1 without being divided by 1024: 1 + 512 = 513.
    QTest::newRow("fraction as a whole number")
        << half << 0x3e00 << QStringLiteral("513") << PointDrill::Slip::FractionAsInteger;
    QTest::newRow("floating point wrong sign")
        << half << 0x3e00 << QStringLiteral("-1.5") << PointDrill::Slip::SignWrong;
    QTest::newRow("right") << half << 0x3e00 << QStringLiteral("1.5") << PointDrill::Slip::None;
    QTest::newRow("no number") << half << 0x3e00 << QStringLiteral("x") << PointDrill::Slip::None;
}

void TestPointDrill::slips()
{
    QFETCH(Reading, reading);
    QFETCH(int, pattern);
    QFETCH(QString, answer);
    QFETCH(PointDrill::Slip, slip);

    QCOMPARE(PointDrill::slip(answer, pattern, reading), slip);
    // A slip that is recognized must also have a text to show for it; None is left out of the
    // check.
    if (slip != PointDrill::Slip::None)
        QVERIFY(!PointCorrection::slipText(slip).isEmpty());
}

// The full list of lines is compared, so a change in wording, in the number of steps or in their
// order shows here. The tables cover both directions, because the steps to base 10 and from it are
// different.
void TestPointDrill::workedSteps_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("sourceBase");
    QTest::addColumn<int>("destinationBase");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("Q4.4 to base 10") << q44TwosComplement << 0xd4 << 2 << 10
                                     << QStringList {
                                            QStringLiteral("11010100 as a whole number in two's complement: \u221244"),
                                            QStringLiteral("\u221244 ÷ 2^4 = \u221244 ÷ 16 = \u22122.75"),
                                            QStringLiteral(
                                                "Check, place by place: \u2212(0010.1100) = \u2212(2 + 0.5 + 0.25) = "
                                                "\u22122.75"),
                                        };
    // The steps start from the decimal number, so the sign has to be put into the bits: 44 is
    // 00101100, inverted 11010011, plus 1 gives 11010100. The line for base 16 comes after the
    // point has been placed.
    QTest::newRow("Q4.4 to base 16") << q44TwosComplement << 0xd4 << 10 << 16
                                     << QStringList {
                                            QStringLiteral("\u22122.75 × 2^4 = \u22122.75 × 16 = \u221244"),
                                            QStringLiteral(
                                                "\u221244 in 8-bit two's complement: 44 = 00101100, the bits "
                                                "inverted 11010011, plus 1: 11010100"),
                                            QStringLiteral("With the point before the last 4 bits: 1101.0100"),
                                            QStringLiteral("11010100 = d4 (base 16)"),
                                        };
    // From base 16 the working needs one more line at the start, which turns the digits into bits;
    // the fields are then cut from those.
    QTest::newRow("half to base 10") << half << 0x3e00 << 16 << 10
                                     << QStringList {
                                            QStringLiteral("3e00 (base 16) = 0011111000000000"),
                                            QStringLiteral("Sign bit 0: positive"),
                                            QStringLiteral("Exponent 01111 = 15, less the bias 15: 15 \u2212 15 = 0"),
                                            QStringLiteral("Fraction 1000000000 with its hidden 1: 1.1000000000 (base "
                                                           "2) = 1.5"),
                                            QStringLiteral("1.5 × 2^0 = 1.5"),
                                        };
    // The working starts from the short 0.1 of the task, not from the exact stored value, since
    // that is the number the user sees. Its expansion never ends, so it is cut with an ellipsis,
    // and the digits after the tenth decide the rounding.
    QTest::newRow("a tenth to half") << half << 0x2e66 << 10 << 2
                                     << QStringList {
                                            QStringLiteral("0.1 is positive: sign bit 0"),
                                            QStringLiteral("0.1 in base 2: 0.00011001100110011…"),
                                            QStringLiteral("Normalised: 1.1001100110011… × 2^\u22124"),
                                            QStringLiteral("The fraction to 10 bits: 1001100110, then 011…: less than "
                                                           "half, so it stays 1001100110"),
                                            QStringLiteral("Biased exponent: \u22124 + 15 = 11 = 01011"),
                                            QStringLiteral("Together: 0 01011 1001100110 = 0010111001100110"),
                                        };
    // The stored value is 65504, but the task shows 65500, which rounds to it. That gives an
    // example of rounding up: the digits after the tenth are 111, more than half, and 1111111110
    // becomes 1111111111.
    QTest::newRow("largest half") << half << 0x7bff << 10 << 2
                                  << QStringList {
                                         QStringLiteral("65500 is positive: sign bit 0"),
                                         QStringLiteral("65500 in base 2: 1111111111011100"),
                                         QStringLiteral("Normalised: 1.1111111110111 × 2^15"),
                                         QStringLiteral("The fraction to 10 bits: 1111111110, then 111: more than "
                                                        "half, so it is rounded up to 1111111111"),
                                         QStringLiteral("Biased exponent: 15 + 15 = 30 = 11110"),
                                         QStringLiteral("Together: 0 11110 1111111111 = 0111101111111111"),
                                     };
    // An exponent field of 0 counts as exponent 1 and drops the hidden 1. The value is 2^-10 ×
    // 2^-14 = 2^-24.
    QTest::newRow("smallest subnormal") << half << 0x0001 << 2 << 10
                                        << QStringList {
                                               QStringLiteral("Sign bit 0: positive"),
                                               QStringLiteral("Exponent 00000: a subnormal number, with the exponent 1 "
                                                              "\u2212 15 = \u221214 and no hidden 1"),
                                               QStringLiteral("Fraction 0000000001: 0.0000000001 (base 2) = "
                                                              "0.0009765625"),
                                               QStringLiteral("0.0009765625 × 2^\u221214 = 0.000000059604644775390625"),
                                           };
    // The working stops at the exponent and the fraction, as there is no value to compute. The
    // last line still ends in the word that is the answer.
    QTest::newRow("NaN") << half << 0x7e00 << 2 << 10
                         << QStringList {
                                QStringLiteral("Sign bit 0: positive"),
                                QStringLiteral("Exponent 11111, all ones, and a fraction 1000000000 other than 0: not "
                                               "a number, NaN"),
                            };
}

void TestPointDrill::workedSteps()
{
    QFETCH(Reading, reading);
    QFETCH(int, pattern);
    QFETCH(int, sourceBase);
    QFETCH(int, destinationBase);
    QFETCH(QStringList, lines);

    QCOMPARE(PointCorrection::lines(pattern, sourceBase, destinationBase, reading, QLatin1Char('.'), plain), lines);
}

void TestPointDrill::stepsReachTheAnswer_data()
{
    QTest::addColumn<Reading>("reading");

    QTest::newRow("minifloat") << minifloat;
    QTest::newRow("half") << half;
    QTest::newRow("Q4.4 two's complement") << q44TwosComplement;
    // One bit before the point, which is the sign, and seven after it. Here 0x80 is a negative
    // zero.
    QTest::newRow("Q1.7 sign and magnitude") << Reading { Form::FixedPoint, 8, 7, SignedForm::SignAndMagnitude };
    QTest::newRow("Q8.8 unsigned") << Reading { Form::FixedPoint, 16, 8, SignedForm::Unsigned };
}

// From every pattern to its number and back: the last step ends in the right
// answer, and the digits the rounding names are those of the pattern stored.
void TestPointDrill::stepsReachTheAnswer()
{
    QFETCH(Reading, reading);

    // The groups are the sign, the exponent, the fraction and the joined pattern, in that order;
    // the checks below use their numbers.
    static const QRegularExpression together(QStringLiteral("^Together: (\\d) (\\d+) (\\d+) = ([01]+)$"));
    // Matches a line that ends in a binary expansion. The groups are the digits before the point,
    // those after it if there are any, and the ellipsis that marks an expansion cut short.
    static const QRegularExpression binary(QStringLiteral(" in base 2: ([01]+)(?:\\.([01]*))?(…?)$"));
    // The 8-bit readings go through all 256 patterns. The 16-bit ones take every seventh from 0,
    // which makes 9363; as 7 is odd, the low bits still run through their combinations instead of
    // staying fixed.
    const int step = reading.bits == 16 ? 7 : 1;
    for (int pattern = 0; pattern < (1 << reading.bits); pattern += step) {
        // Filled with leading zeros to the full width, since the fields taken from the working are
        // compared with it as text.
        const QString bits = QString::number(pattern, 2).rightJustified(reading.bits, u'0');
        const QString answer = PointDrill::decimalAnswer(pattern, reading, QLatin1Char('.'));
        const QStringList toDecimal = PointCorrection::lines(pattern, 2, 10, reading, QLatin1Char('.'), plain);
        // last() must not be called on an empty list, so this check has to come first. The same
        // goes for toPattern below.
        QVERIFY2(!toDecimal.isEmpty(), qPrintable(bits));
        // The answer contains no blank, so the last word of the line is the whole of it: "1.5 ×
        // 2^0 = 1.5" gives "1.5". This also holds for NaN and the infinities.
        QVERIFY2(toDecimal.last().section(QLatin1Char(' '), -1) == answer,
            qPrintable(bits + QStringLiteral(": ") + toDecimal.last()));

        const QStringList toPattern = PointCorrection::lines(pattern, 10, 2, reading, QLatin1Char('.'), plain);
        QVERIFY2(!toPattern.isEmpty(), qPrintable(bits));
        // In base 2 the line that places the point is the last one. Fixed point has no fields to
        // put together, so the rest of the loop is for floating point.
        if (reading.form == Form::FixedPoint) {
            QCOMPARE(toPattern.last(),
                QStringLiteral("With the point before the last %1 bits: %2")
                    .arg(reading.fractionBits)
                    .arg(PointDrill::patternText(pattern, 2, reading)));
            continue;
        }
        const QRegularExpressionMatch parts = together.match(toPattern.last());
        QVERIFY2(parts.hasMatch(), qPrintable(toPattern.last()));
        QCOMPARE(parts.captured(4), bits);
        // The three fields, joined without their blanks, must be the same bits as the pattern on
        // the right of the equals sign.
        QCOMPARE(parts.captured(1) + parts.captured(2) + parts.captured(3), bits);
        for (const QString &line : toPattern) {
            const QRegularExpressionMatch expansion = binary.match(line);
            if (!expansion.hasMatch())
                continue;
            // The binary digits shown are the task's value cut short, never more.
            const QString task = PointDrill::decimalTask(pattern, reading, QLatin1Char('.')).remove(QChar(0x2212));
            const double value = task.toDouble();
            double shown = expansion.captured(1).toLongLong(nullptr, 2);
            const QString fraction = expansion.captured(2);
            // The first digit after the point, at place 0, is worth 2^-1, so "11" adds 0.5 + 0.25.
            // Powers of two are exact in a double, and the sum adds no rounding of its own.
            for (int place = 0; place < fraction.size(); ++place)
                shown += fraction.at(place) == u'1' ? std::ldexp(1.0, -place - 1) : 0.0;
            // Without an ellipsis the digits must give the value itself. With one, the value must
            // lie above them by less than one unit of the last digit: 0.1 cut to 17 places is
            // 13107 / 131072, and 0.1 lies between that and 13108 / 131072.
            if (expansion.captured(3).isEmpty())
                QCOMPARE(shown, value);
            else
                QVERIFY2(shown < value && value < shown + std::ldexp(1.0, -int(fraction.size())), qPrintable(line));
        }
    }
}

// The form is an int column here so that rows can hold numbers outside the enumeration, such as a
// damaged setting might.
void TestPointDrill::bounded_data()
{
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<int>("pointForm");
    QTest::addColumn<int>("fractionBits");
    QTest::addColumn<PointForm>("boundedForm");
    QTest::addColumn<int>("boundedBits");

    QTest::newRow("in range") << 255 << 1 << 4 << PointForm::FixedPoint << 4;
    // A form above the last one becomes the last, FloatingPoint, and one below the first becomes
    // None.
    QTest::newRow("form too large") << 255 << 7 << 4 << PointForm::FloatingPoint << 4;
    QTest::newRow("form negative") << 255 << -1 << 4 << PointForm::None << 4;
    QTest::newRow("no fraction bits") << 255 << 1 << 0 << PointForm::FixedPoint << 1;
    // With a range up to 255 there are 8 bits, and at least one must stay before the point, so 8
    // becomes 7. The range up to 65535 has 16 bits and allows 15; the lower limit is 1.
    QTest::newRow("all the bits, narrow") << 255 << 1 << 8 << PointForm::FixedPoint << 7;
    QTest::newRow("fifteen bits, wide") << 65535 << 1 << 15 << PointForm::FixedPoint << 15;
    QTest::newRow("too many, wide") << 65535 << 1 << 99 << PointForm::FixedPoint << 15;
}

void TestPointDrill::bounded()
{
    QFETCH(int, rangeMax);
    QFETCH(int, pointForm);
    QFETCH(int, fractionBits);
    QFETCH(PointForm, boundedForm);
    QFETCH(int, boundedBits);

    DrillSettings settings;
    settings.rangeMax = rangeMax;
    settings.pointForm = PointForm(pointForm);
    settings.fractionBits = fractionBits;
    const DrillSettings result = Drill::bounded(settings);
    QCOMPARE(result.pointForm, boundedForm);
    QCOMPARE(result.fractionBits, boundedBits);
}

// The rows change only the settings they need and leave the others at their defaults. Later rows
// copy earlier settings, so a change to q44 also reaches reversed and octal, and one to swapped
// also reaches nan.
void TestPointDrill::drillRounds_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<QStringList>("wrong");

    DrillSettings q44;
    q44.pointForm = PointForm::FixedPoint;
    q44.signedForm = SignedForm::TwosComplement;
    // 212 is the pattern read as an unsigned whole number, and 2.75 has lost the sign. Hyphen and
    // minus sign, point and comma are all accepted.
    QTest::newRow("Q4.4 to base 10") << q44 << 0xd4 << QStringLiteral("1101.0100")
                                     << QStringList { QStringLiteral("-2.75"), QStringLiteral("\u22122,75") }
                                     << QStringList { QStringLiteral("212"), QStringLiteral("2.75") };
    DrillSettings reversed = q44;
    reversed.binInverse = true;
    reversed.baseSource = 10;
    reversed.baseDestination = 2;
    reversed.decimalSeparator = u',';
    // The task is the value of 0xd4 = 11010100 read normally, and the answer is that pattern with
    // its bits in reverse order, 00101011. The unreversed pattern is wrong, and so is a minus in
    // front of bits that already contain the sign.
    QTest::newRow("Q4.4 reversed, from base 10")
        << reversed << 0xd4 << QStringLiteral("\u22122,75")
        << QStringList { QStringLiteral("0010.1011"), QStringLiteral("00101011") }
        << QStringList { QStringLiteral("11010100"), QStringLiteral("-0010.1011") };
    DrillSettings swapped;
    swapped.baseSource = 16;
    swapped.rangeMax = 65535;
    swapped.endianBig = true;
    swapped.pointForm = PointForm::FloatingPoint;
    swapped.signedForm = SignedForm::TwosComplement;
    // Only the written pattern has its two bytes exchanged: 0x3c00 is shown as 003c but still
    // means 1. 15360 is 0x3c00 taken as a whole number.
    QTest::newRow("half, bytes exchanged")
        << swapped << 0x3c00 << QStringLiteral("003c") << QStringList { QStringLiteral("1"), QStringLiteral("1.0004") }
        << QStringList { QStringLiteral("15360"), QStringLiteral("1.0005") };
    DrillSettings nan = swapped;
    nan.baseSource = 10;
    nan.baseDestination = 16;
    nan.endianBig = false;
    // The task says only NaN, so any NaN pattern is right, also one with the sign bit set such as
    // fe00. 7c00 has the fraction 0 and is infinity.
    QTest::newRow("NaN, to base 16") << nan << 0x7c01 << QStringLiteral("NaN")
                                     << QStringList { QStringLiteral("7c01"), QStringLiteral("7e00"),
                                            QStringLiteral("fe00") }
                                     << QStringList { QStringLiteral("7c00"), QStringLiteral("-7e00") };
    DrillSettings octal = q44;
    octal.baseSource = 8;
    // From base 8 to base 10 the fixed-point form has no effect: 324 is 3 × 64 + 2 × 8 + 4 = 212,
    // and two's complement makes that -44, with no division by 16.
    QTest::newRow("no point where neither side is 2 or 16")
        << octal << 0xd4 << QStringLiteral("324") << QStringList { QStringLiteral("-44") }
        << QStringList { QStringLiteral("-2.75") };
}

// Whole rounds of the drill's own rules: the task as written, the answers it
// marks "Ok" and those it does not, and the working ending in the answer.
void TestPointDrill::drillRounds()
{
    QFETCH(DrillSettings, settings);
    QFETCH(int, value);
    QFETCH(QString, task);
    QFETCH(QStringList, right);
    QFETCH(QStringList, wrong);

    QCOMPARE(Drill::taskText(value, settings), task);
    // Marking gets the task as text and not the value, so the rows also check that a task can be
    // read back under the same settings.
    for (const QString &answer : right)
        QVERIFY2(Drill::markAnswer(task, answer, settings) == Drill::Mark::Ok, qPrintable(answer));
    // Either No or Error will do here, because some of these answers are wrong numbers and others
    // are not readable at all.
    for (const QString &answer : wrong)
        QVERIFY2(Drill::markAnswer(task, answer, settings) != Drill::Mark::Ok, qPrintable(answer));
    const QString rightAnswer = Drill::rightAnswer(value, settings);
    // The answer the program shows as right must pass its own marking.
    QCOMPARE(Drill::markAnswer(task, rightAnswer, settings), Drill::Mark::Ok);
    const QStringList lines = Correction::spokenText(Drill::workedSteps(value, settings)).split(u'\n');
    // One line would be the bare answer without any working. The check also makes the call to
    // last() below valid.
    QVERIFY(lines.size() > 1);
    // The steps were turned into their spoken form above, so the answer has to go through
    // spokenDigits() before the two can be compared.
    QVERIFY2(lines.last().endsWith(Drill::spokenDigits(rightAnswer)), qPrintable(lines.last()));
}

// The functions tested here work on numbers and text and need no application object, so this main
// makes none. A test that opens widgets would need QTEST_MAIN instead.
QTEST_APPLESS_MAIN(TestPointDrill)
#include "tst_pointdrill.moc"
