// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction.h"
#include "drill.h"
#include "drillnames.h"
#include "testsupport.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <climits>
#include <numeric>

// Checks the signed number drills by comparing what Drill and Correction return with a small model
// of the three signed forms, worked out independently here. Most rows carry a bit pattern and
// settings; the model turns the pattern into a sign and a magnitude, and helpers turn those into
// the decimal, binary or hex text expected on either side of a drill. The tests then climb from
// single conversions through ranges, both zeros and twisted patterns to the worked steps, their
// wording and the naming of a wrong answer's cause. The tests keep no state between them. The
// declaration below lets a form be a column of a data table.
Q_DECLARE_METATYPE(SignedForm)

namespace {

// The three forms worked out again from their definitions, so that the tests
// need not ask the code under test what a pattern stands for.
struct Number
{
    // The sign is kept apart from the magnitude because an int has no negative zero. With {true,
    // 0} and {false, 0} the tests can tell -0 from 0, which two of the forms write as different
    // patterns.
    bool negative = false;
    int magnitude = 0;
};

// Expects a pattern from 0 to 2^bits - 1. For 251 (11111011) in 8 bits, two's complement gives 123
// - 128 = -5, one's complement inverts the bits to 4 and gives -4, and sign and magnitude drops
// the top bit and gives -123.
Number oracle(int pattern, SignedForm form, int bits)
{
    // As many ones as the width has bits, 255 for 8. Shifted right by one it covers the bits below
    // the top one, 127 for 8.
    const int mask = (1 << bits) - 1;
    const bool topBit = (pattern >> (bits - 1)) & 1;
    switch (form) {
    case SignedForm::Unsigned:
        break;
    case SignedForm::TwosComplement: {
        // The top bit weighs -2^(w-1) instead of +2^(w-1).
        const int value = (pattern & (mask >> 1)) - (topBit ? 1 << (bits - 1) : 0);
        // A value of 0 counts as not negative, so this form yields a single zero. The lowest
        // pattern, 128 in 8 bits, gives 0 - 128 and so the magnitude 128, one more than the
        // largest positive number.
        return { value < 0, value < 0 ? -value : value };
    }
    // The inversion is masked because ~ also sets the bits above the width. The pattern of ones
    // alone, 255 in 8 bits, inverts to magnitude 0 with the sign set: the negative zero.
    case SignedForm::OnesComplement:
        // A negative number is the bits of its magnitude inverted.
        return { topBit, topBit ? ~pattern & mask : pattern };
    // The top bit alone, 128 in 8 bits, leaves magnitude 0 with the sign set, so here too a
    // negative zero comes out.
    case SignedForm::SignAndMagnitude:
        // The top bit is the sign, the others the magnitude.
        return { topBit, pattern & (mask >> 1) };
    }
    // Reached for the unsigned form, where the top bit is a digit like the others and the number
    // is the pattern itself.
    return { false, pattern };
}

// The sign comes from the flag and not from the value, so the negative zero is written "-0". The
// minus is the ASCII hyphen; the correction texts further down expect U+2212 instead.
QString written(const Number &number)
{
    return (number.negative ? QStringLiteral("-") : QString()) + QString::number(number.magnitude);
}

// Folds both zeros into 0, which suits finding a range or a neighbouring number. Where -0 has to
// differ from 0, the tests compare the Number or its text instead.
int valueOf(const Number &number)
{
    return number.negative ? -number.magnitude : number.magnitude;
}

// Goes from the top bit down and keeps leading zeros, so 5 in 8 bits is 00000101. Bits above the
// width are dropped silently.
QString bitsOf(int value, int bits)
{
    QString text;
    for (int bit = bits - 1; bit >= 0; --bit)
        text += (value >> bit) & 1 ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// Four bits make one hex digit, so the text has two digits for 8 bits and four for 16: 5 becomes
// "05" or "0005". The letters are lower case.
QString hexOf(int value, int bits)
{
    return QString::number(value, 16).rightJustified(bits / 4, QLatin1Char('0'));
}

// Takes the text by value and turns the copy round, so the caller's text stays as it was.
QString reversed(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

// Exchanges the two low bytes, 0x01f4 to 0xf401, and drops anything above 16 bits. Applied twice
// it gives the first value back, so the same helper serves for twisting and for undoing the twist.
int swapped(int value)
{
    return ((value & 0xff) << 8) | ((value >> 8) & 0xff);
}

// The unsigned form is left out on purpose: the tests that loop over this list expect negative
// numbers from patterns with the top bit set. The list is static, so the reference returned stays
// valid.
const QList<SignedForm> &forms()
{
    static const QList<SignedForm> all {
        SignedForm::TwosComplement,
        SignedForm::OnesComplement,
        SignedForm::SignAndMagnitude,
    };
    return all;
}

// Supplies the names of the table rows. Unsigned leaves the switch and takes the last return, as
// would a value that is none of the forms.
const char *formName(SignedForm form)
{
    switch (form) {
    case SignedForm::Unsigned:
        break;
    case SignedForm::TwosComplement:
        return "two's complement";
    case SignedForm::OnesComplement:
        return "one's complement";
    case SignedForm::SignAndMagnitude:
        return "sign and magnitude";
    }
    return "unsigned";
}

// Patterns of 16 bits at the edges of the forms and in between.
const QList<int> &sixteenBitPatterns()
{
    // 32767 and 32768 lie on the two sides of the top bit. The number -5 appears once for each
    // form: 65531 in two's complement, 65530 in one's complement and 32773 in sign and magnitude.
    // 32768 and 65535 are the negative zeros of sign and magnitude and of one's complement.
    static const QList<int> patterns { 0, 1, 5, 127, 128, 255, 256, 4660, 32766, 32767, 32768, 32769, 32773, 40000,
        65530, 65531, 65534, 65535 };
    return patterns;
}

// The digits of a text that a step shows, read in a base by Qt.
int readIn(const QString &digits, int base)
{
    // A text that is not a number in this base gives -1, which lies outside the values that digits
    // and patterns have here. The base goes up to 36, the most that Qt reads.
    bool ok = false;
    const int value = digits.toInt(&ok, base);
    return ok ? value : -1;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data fills the
// table for the slot of the same name without that ending, so the two have to be renamed together;
// the test then runs once for each row and fetches the columns by their names.
class TestSigned : public QObject
{
    Q_OBJECT

private slots:
    void everyNarrowPattern_data();
    void everyNarrowPattern();
    void widePatterns_data();
    void widePatterns();
    void ranges_data();
    void ranges();
    void bothZeros_data();
    void bothZeros();
    void twistsOnThePattern_data();
    void twistsOnThePattern();
    void noDecimalSide();
    void boundedForm_data();
    void boundedForm();
    void stepsFollowOn_data();
    void stepsFollowOn();
    void correctionTexts_data();
    void correctionTexts();
    void correctionLinesFit_data();
    void correctionLinesFit();
    void slips_data();
    void slips();
    void slipLines_data();
    void slipLines();
};

// A row stands for a form, not for a pattern: the test itself loops over the 256 patterns, and a
// failure in it therefore has to name the pattern.
void TestSigned::everyNarrowPattern_data()
{
    QTest::addColumn<SignedForm>("form");
    for (const SignedForm form : forms())
        QTest::newRow(formName(form)) << form;
}

// Every 8-bit pattern, from base 2 and 16 to base 10 and back.
void TestSigned::everyNarrowPattern()
{
    QFETCH(SignedForm, form);
    // No range is passed to these four, and the texts expected from them have 8 bits. The test
    // thus depends on the default maximum of record() being at most 255; a larger one would change
    // the width and with it the meaning of the patterns.
    const DrillSettings fromBinary = withForm(record(2, 10), form);
    const DrillSettings fromHex = withForm(record(16, 10), form);
    const DrillSettings toBinary = withForm(record(10, 2), form);
    const DrillSettings toHex = withForm(record(10, 16), form);
    for (int pattern = 0; pattern <= 255; ++pattern) {
        // Becomes the message of the checks that take one. The row name tells the form alone, so
        // without it a failure would not say which pattern was at fault.
        const QByteArray context = QByteArray::number(pattern);
        const Number number = oracle(pattern, form, 8);
        const QString decimal = written(number);

        // A pattern is shown in its full width. Pattern 5 is expected as 00000101 or 05, since the
        // place of the top bit decides the sign.
        QCOMPARE(Drill::taskText(pattern, fromBinary), bitsOf(pattern, 8));
        QCOMPARE(Drill::taskText(pattern, fromHex), hexOf(pattern, 8));
        QCOMPARE(Drill::rightAnswer(pattern, fromBinary), decimal);
        QVERIFY2(Drill::markAnswer(bitsOf(pattern, 8), decimal, fromBinary) == Drill::Mark::Ok, context);
        QVERIFY2(Drill::markAnswer(hexOf(pattern, 8), decimal, fromHex) == Drill::Mark::Ok, context);
        // One more or one less is another number, as long as the width holds it.
        QVERIFY2(
            Drill::markAnswer(bitsOf(pattern, 8), QString::number(valueOf(number) + 1), fromBinary) == Drill::Mark::No,
            context);

        QCOMPARE(Drill::taskText(pattern, toBinary), decimal);
        // taskValue() undoes taskText(), but gives the pattern and not the number: "-5" in two's
        // complement comes back as 251. It returns an optional, so the expected value is wrapped
        // in one too.
        QCOMPARE(Drill::taskValue(decimal, toBinary), std::optional<int>(pattern));
        QCOMPARE(Drill::rightAnswer(pattern, toBinary), bitsOf(pattern, 8));
        QCOMPARE(Drill::rightAnswer(pattern, toHex), hexOf(pattern, 8));
        QVERIFY2(Drill::markAnswer(decimal, bitsOf(pattern, 8), toBinary) == Drill::Mark::Ok, context);
        // The right answer is given in lower case, but an answer in capitals must count as well:
        // for 251 the right answer is "fb" and "FB" is marked Ok.
        QVERIFY2(Drill::markAnswer(decimal, hexOf(pattern, 8).toUpper(), toHex) == Drill::Mark::Ok, context);
        const bool zero = number.magnitude == 0;
        if (!zero) {
            // Flipping the lowest bit gives a pattern of another number. For -5 in two's
            // complement, 11111011 becomes 11111010, which is -6.
            QVERIFY2(Drill::markAnswer(decimal, bitsOf(pattern ^ 1, 8), toBinary) == Drill::Mark::No, context);
        }
    }
}

// The rows come in two groups. Those written by hand check the model and Drill alike; those
// computed by the model add the patterns at the edges that the hand-written table leaves out.
void TestSigned::widePatterns_data()
{
    QTest::addColumn<SignedForm>("form");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("decimal");

    // Written out by hand: what the oracle says is checked too.
    const struct
    {
        // One entry of the table holds a form and, for it, pairs of a 16-bit pattern and the
        // decimal text it must give. The text can say "-0", which a number could not.
        SignedForm form;
        QList<QPair<int, const char *>> numbers;
    } table[] = {
        { SignedForm::TwosComplement,
            { { 0, "0" }, { 1, "1" }, { 32767, "32767" }, { 32768, "-32768" }, { 32769, "-32767" }, { 40000, "-25536" },
                { 65531, "-5" }, { 65535, "-1" } } },
        { SignedForm::OnesComplement,
            { { 0, "0" }, { 32767, "32767" }, { 32768, "-32767" }, { 32769, "-32766" }, { 65530, "-5" },
                { 65534, "-1" }, { 65535, "-0" } } },
        { SignedForm::SignAndMagnitude,
            { { 0, "0" }, { 32767, "32767" }, { 32768, "-0" }, { 32769, "-1" }, { 32773, "-5" }, { 40000, "-7232" },
                { 65535, "-32767" } } },
    };
    for (const auto &row : table) {
        for (const auto &[pattern, decimal] : row.numbers)
            QTest::addRow("%s: %d", formName(row.form), pattern) << row.form << pattern << QString::fromLatin1(decimal);
    }
    // In these rows the expected text comes from the model itself, so the test's first check
    // cannot fail and the weight lies on the checks of Drill. The ending ", oracle" keeps their
    // names apart from the hand-written rows for the same pattern.
    for (const SignedForm form : forms()) {
        for (const int pattern : sixteenBitPatterns())
            QTest::addRow("%s: %d, oracle", formName(form), pattern)
                << form << pattern << written(oracle(pattern, form, 16));
    }
}

// 16-bit patterns in a wide range, in both directions.
void TestSigned::widePatterns()
{
    QFETCH(SignedForm, form);
    QFETCH(int, pattern);
    QFETCH(QString, decimal);

    // Comes before the checks of Drill, so that a mistake in the model shows up as such and not as
    // a wrong conversion.
    QCOMPARE(written(oracle(pattern, form, 16)), decimal);
    const DrillSettings fromBinary = withForm(record(2, 10, 0, 65535), form);
    const DrillSettings fromHex = withForm(record(16, 10, 0, 65535), form);
    const DrillSettings toBinary = withForm(record(10, 2, 0, 65535), form);
    // Octal is included because its digits do not divide 16 bits evenly: 65535 is 177777, six
    // digits of which the first stands for a single bit.
    const DrillSettings toOctal = withForm(record(10, 8, 0, 65535), form);
    QCOMPARE(Drill::taskText(pattern, fromBinary), bitsOf(pattern, 16));
    QCOMPARE(Drill::taskText(pattern, fromHex), hexOf(pattern, 16));
    QCOMPARE(Drill::rightAnswer(pattern, fromHex), decimal);
    QCOMPARE(Drill::markAnswer(hexOf(pattern, 16), decimal, fromHex), Drill::Mark::Ok);
    QCOMPARE(Drill::markAnswer(bitsOf(pattern, 16), decimal, fromBinary), Drill::Mark::Ok);

    QCOMPARE(Drill::taskText(pattern, toBinary), decimal);
    QCOMPARE(Drill::taskValue(decimal, toBinary), std::optional<int>(pattern));
    QCOMPARE(Drill::rightAnswer(pattern, toBinary), bitsOf(pattern, 16));
    QCOMPARE(Drill::markAnswer(decimal, bitsOf(pattern, 16), toBinary), Drill::Mark::Ok);
    // The right answer is filled up to six octal digits, but the next check accepts it without
    // leading zeros too. For pattern 5 the answer shown is 000005, and a plain 5 is marked Ok.
    QCOMPARE(Drill::rightAnswer(pattern, toOctal), QString::number(pattern, 8).rightJustified(6, QLatin1Char('0')));
    QCOMPARE(Drill::markAnswer(decimal, QString::number(pattern, 8), toOctal), Drill::Mark::Ok);

    // The range only says which patterns are dealt: a narrow one has 8 bits.
    if (pattern <= 255) {
        // The same pattern is another number in another width: 128 is 128 in 16 bits of two's
        // complement, but -128 in 8 bits.
        const DrillSettings narrow = withForm(record(2, 10, 0, 255), form);
        QCOMPARE(Drill::rightAnswer(pattern, narrow), written(oracle(pattern, form, 8)));
    }
}

// Two's complement reaches one further below zero than above it, because it spends no pattern on a
// second zero. The other two forms have the same limit on both sides.
void TestSigned::ranges_data()
{
    QTest::addColumn<SignedForm>("form");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("two's complement, 8 bits") << SignedForm::TwosComplement << 8 << -128 << 127;
    QTest::newRow("two's complement, 16 bits") << SignedForm::TwosComplement << 16 << -32768 << 32767;
    QTest::newRow("one's complement, 8 bits") << SignedForm::OnesComplement << 8 << -127 << 127;
    QTest::newRow("one's complement, 16 bits") << SignedForm::OnesComplement << 16 << -32767 << 32767;
    QTest::newRow("sign and magnitude, 8 bits") << SignedForm::SignAndMagnitude << 8 << -127 << 127;
    QTest::newRow("sign and magnitude, 16 bits") << SignedForm::SignAndMagnitude << 16 << -32767 << 32767;
}

// The range of a form is what its patterns stand for, and a number outside
// it has no pattern.
void TestSigned::ranges()
{
    QFETCH(SignedForm, form);
    QFETCH(int, bits);
    QFETCH(int, lowest);
    QFETCH(int, highest);

    // Both can start at 0 since each form has a pattern for it; the loop then only has to widen
    // the range. It goes through 256 patterns for 8 bits and 65536 for 16.
    int smallest = 0;
    int largest = 0;
    for (int pattern = 0; pattern < 1 << bits; ++pattern) {
        smallest = qMin(smallest, valueOf(oracle(pattern, form, bits)));
        largest = qMax(largest, valueOf(oracle(pattern, form, bits)));
    }
    QCOMPARE(smallest, lowest);
    QCOMPARE(largest, highest);
    // signedRange() returns the lowest number first. The check compares it with the limits written
    // in the table, which the loop has just confirmed from the patterns.
    QCOMPARE(Drill::signedRange(form, bits), qMakePair(lowest, highest));
    // The braces hold a sign and a magnitude, so -lowest + 1 is one step below the range. In 8
    // bits of two's complement that is -129 and in one's complement -128; neither has a pattern,
    // and the result must be empty instead of a pattern cut to the width.
    QCOMPARE(Drill::signedPattern({ true, -lowest + 1 }, form, bits), std::nullopt);
    QCOMPARE(Drill::signedPattern({ false, highest + 1 }, form, bits), std::nullopt);
    // The limits themselves belong to the range. Just the existence of a pattern is checked here;
    // which pattern a number gets is checked with the worked steps.
    QVERIFY(Drill::signedPattern({ true, -lowest }, form, bits).has_value());
    QVERIFY(Drill::signedPattern({ false, highest }, form, bits).has_value());
}

// The negative zero is the pattern of ones alone in one's complement and the top bit alone in sign
// and magnitude. Two's complement has no row, as it has no second zero; the end of the test covers
// it for both widths.
void TestSigned::bothZeros_data()
{
    QTest::addColumn<SignedForm>("form");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("negativeZero");
    QTest::newRow("one's complement, 8 bits") << SignedForm::OnesComplement << 8 << 255;
    QTest::newRow("one's complement, 16 bits") << SignedForm::OnesComplement << 16 << 65535;
    QTest::newRow("sign and magnitude, 8 bits") << SignedForm::SignAndMagnitude << 8 << 128;
    QTest::newRow("sign and magnitude, 16 bits") << SignedForm::SignAndMagnitude << 16 << 32768;
}

// Either zero is right for either pattern of zero, and either pattern for a decimal zero.
void TestSigned::bothZeros()
{
    QFETCH(SignedForm, form);
    QFETCH(int, bits);
    QFETCH(int, negativeZero);

    // The width is not set directly: it follows from the maximum of the range, 8 bits for 255 and
    // 16 for 65535.
    const int max = bits == 8 ? 255 : 65535;
    const DrillSettings fromBinary = withForm(record(2, 10, 0, max), form);
    const DrillSettings toBinary = withForm(record(10, 2, 0, max), form);
    // The ways to write zero that must count: with a minus, a plus or the minus sign U+2212, with
    // spaces around it and with leading zeros.
    const QStringList zeros { "0", "-0", "+0", QStringLiteral("\u22120"), " -0 ", "00", "-00" };
    for (const int pattern : { 0, negativeZero }) {
        const QString task = bitsOf(pattern, bits);
        QCOMPARE(Drill::taskText(pattern, fromBinary), task);
        for (const QString &zero : zeros)
            QVERIFY2(Drill::markAnswer(task, zero, fromBinary) == Drill::Mark::Ok, qPrintable(zero));
        // The neighbours of zero on both sides must stay wrong, so that leniency about the sign of
        // zero does not spread to other numbers.
        QCOMPARE(Drill::markAnswer(task, QStringLiteral("1"), fromBinary), Drill::Mark::No);
        QCOMPARE(Drill::markAnswer(task, QStringLiteral("-1"), fromBinary), Drill::Mark::No);
    }
    // The negative zero is shown as it is, and read back as its own pattern.
    QCOMPARE(Drill::rightAnswer(negativeZero, fromBinary), QStringLiteral("-0"));
    // Showing a task and reading it back must keep the sign of zero. In 8 bits of one's complement
    // "-0" leads back to 255 and "0" to 0; a plain int on the way would turn both into 0.
    QCOMPARE(Drill::taskText(negativeZero, toBinary), QStringLiteral("-0"));
    QCOMPARE(Drill::taskValue(QStringLiteral("-0"), toBinary), std::optional<int>(negativeZero));
    QCOMPARE(Drill::taskValue(QStringLiteral("0"), toBinary), std::optional<int>(0));
    // For marking an answer the two zeros are interchangeable, whichever of them the task shows. A
    // short "0" counts too, while the pattern of 1 does not.
    for (const QString &task : { QStringLiteral("0"), QStringLiteral("-0") }) {
        QCOMPARE(Drill::markAnswer(task, bitsOf(0, bits), toBinary), Drill::Mark::Ok);
        QCOMPARE(Drill::markAnswer(task, bitsOf(negativeZero, bits), toBinary), Drill::Mark::Ok);
        QCOMPARE(Drill::markAnswer(task, QStringLiteral("0"), toBinary), Drill::Mark::Ok);
        QCOMPARE(Drill::markAnswer(task, bitsOf(1, bits), toBinary), Drill::Mark::No);
    }

    // Two's complement has one zero: its pattern with the top bit alone is the smallest number.
    const DrillSettings twos = withForm(record(2, 10, 0, max), SignedForm::TwosComplement);
    // The top bit alone is 128 in 8 bits and must read as -128 here, though the same pattern is
    // the negative zero of sign and magnitude.
    QCOMPARE(Drill::rightAnswer(1 << (bits - 1), twos), QString::number(-(1 << (bits - 1))));
    // "-0" is accepted for the pattern 0 because its value is zero. The pattern of ones alone is
    // -1 in this form, so there "-0" must be wrong, unlike in one's complement.
    QCOMPARE(Drill::markAnswer(bitsOf(0, bits), QStringLiteral("-0"), twos), Drill::Mark::Ok);
    QCOMPARE(Drill::markAnswer(bitsOf(max, bits), QStringLiteral("-0"), twos), Drill::Mark::No);
}

// The decimal text in these rows is worked out from the pattern before the twist, and the twist is
// applied to the binary or hex text alone. Both directions share the same pair of texts, with task
// and answer exchanged.
void TestSigned::twistsOnThePattern_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");

    for (const SignedForm form : forms()) {
        const QByteArray name = formName(form);
        // 11111011 shown least significant bit first.
        const int pattern = 0xfb;
        // Pattern 251 is shown as 11011111 when reversed, yet its number stays the one of
        // 11111011: -5, -4 or -123 depending on the form.
        const QString decimal = written(oracle(pattern, form, 8));
        QTest::addRow("%s: 2->10 reversed", name.constData())
            << withForm(record(2, 10, 0, 255, true), form) << pattern << reversed(bitsOf(pattern, 8)) << decimal;
        QTest::addRow("%s: 10->2 reversed", name.constData())
            << withForm(record(10, 2, 0, 255, true), form) << pattern << decimal << reversed(bitsOf(pattern, 8));
        // 0x01f4 and 0xfff0 with their bytes exchanged.
        for (const int wide : { 0x01f4, 0xfff0, 0x8001 }) {
            // The exchange can move the sign bit: 0x01f4 is positive but shows as f401, and 0x8001
            // is negative but shows as 0180. Taking the sign from the digits as shown would
            // therefore give the wrong number.
            const QString number = written(oracle(wide, form, 16));
            QTest::addRow("%s: 16->10 swapped, %x", name.constData(), wide)
                << withForm(record(16, 10, 0, 65535, false, true), form) << wide << hexOf(swapped(wide), 16) << number;
            QTest::addRow("%s: 10->16 swapped, %x", name.constData(), wide)
                << withForm(record(10, 16, 0, 65535, false, true), form) << wide << number << hexOf(swapped(wide), 16);
            QTest::addRow("%s: 10->2 swapped, %x", name.constData(), wide)
                << withForm(record(10, 2, 0, 65535, false, true), form) << wide << number << bitsOf(swapped(wide), 16);
        }
    }
}

// The twists apply to the pattern as it is shown; the decimal side is never twisted.
void TestSigned::twistsOnThePattern()
{
    QFETCH(DrillSettings, settings);
    QFETCH(int, pattern);
    QFETCH(QString, task);
    QFETCH(QString, answer);

    QCOMPARE(Drill::taskText(pattern, settings), task);
    QCOMPARE(Drill::taskValue(task, settings), std::optional<int>(pattern));
    QCOMPARE(Drill::rightAnswer(pattern, settings), answer);
    QCOMPARE(Drill::markAnswer(task, answer, settings), Drill::Mark::Ok);
    // The pattern untwisted is another number, unless the twist leaves it as it is.
    const bool decimalTask = settings.baseSource == 10;
    // With a decimal task this is the answer of someone who forgot the twist, for instance
    // 11111011 where 11011111 is right. It must be marked wrong, as long as it differs from the
    // right answer.
    const QString untwisted = decimalTask
        ? (settings.baseDestination == 2 ? bitsOf(pattern, Drill::patternBits(settings)) : hexOf(pattern, 16))
        : QString::number(pattern);
    if (decimalTask && untwisted != answer)
        QCOMPARE(Drill::markAnswer(task, untwisted, settings), Drill::Mark::No);
}

// A form means nothing where neither side is decimal: the drill is as without it.
void TestSigned::noDecimalSide()
{
    // Uses base 2 to base 16, and asks signedForm() for the form in effect: it must be unsigned
    // although the settings still hold another one. The other checks compare a drill having a form
    // with the same drill lacking it, so they fix no result of their own.
    for (const SignedForm form : forms()) {
        const DrillSettings plain = record(2, 16, 0, 255);
        const DrillSettings withSigned = withForm(plain, form);
        QCOMPARE(Drill::signedForm(withSigned), SignedForm::Unsigned);
        for (const int pattern : { 0, 5, 128, 251, 255 }) {
            QCOMPARE(Drill::taskText(pattern, withSigned), Drill::taskText(pattern, plain));
            QCOMPARE(Drill::rightAnswer(pattern, withSigned), Drill::rightAnswer(pattern, plain));
        }
        QCOMPARE(Drill::markAnswer(QStringLiteral("11111011"), QStringLiteral("-5"), withSigned),
            Drill::markAnswer(QStringLiteral("11111011"), QStringLiteral("-5"), plain));
        // The number of steps is compared, not their content: an extra step for reading or writing
        // the sign would make the two differ.
        QCOMPARE(Drill::workedSteps(251, withSigned).size(), Drill::workedSteps(251, plain).size());
    }
}

// The columns are ints because some rows hold numbers that are no form. 4 and -1 lie just outside
// the valid 0 to 3, and the ends of int lie far outside; they must fall back to 0, unsigned.
void TestSigned::boundedForm_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("bounded");
    QTest::newRow("unsigned") << 0 << 0;
    QTest::newRow("two's complement") << 1 << 1;
    QTest::newRow("one's complement") << 2 << 2;
    QTest::newRow("sign and magnitude") << 3 << 3;
    QTest::newRow("4") << 4 << 0;
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("INT_MAX") << INT_MAX << 0;
    QTest::newRow("INT_MIN") << INT_MIN << 0;
}

void TestSigned::boundedForm()
{
    QFETCH(int, stored);
    QFETCH(int, bounded);
    DrillSettings settings = record(2, 10);
    // The cast does not check the number, so an invalid one reaches bounded() as it is, in the way
    // a hand-edited preset could bring it in.
    settings.signedForm = SignedForm(stored);
    QCOMPARE(int(Drill::bounded(settings).signedForm), bounded);
}

// In 8 bits the rows go through the full set of 256 patterns, in 16 bits through those at the
// edges. Base 8 and base 36 are among the bases because their digits do not line up with the bits
// of a pattern.
void TestSigned::stepsFollowOn_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<QList<int>>("patterns");

    QList<int> narrow(256);
    std::iota(narrow.begin(), narrow.end(), 0);
    for (const SignedForm form : forms()) {
        const QByteArray name = formName(form);
        for (const int other : { 2, 8, 16, 36 }) {
            QTest::addRow("%s: %d->10", name.constData(), other) << withForm(record(other, 10), form) << narrow;
            QTest::addRow("%s: 10->%d", name.constData(), other) << withForm(record(10, other), form) << narrow;
            QTest::addRow("%s: %d->10 wide", name.constData(), other)
                << withForm(record(other, 10, 0, 65535), form) << sixteenBitPatterns();
            QTest::addRow("%s: 10->%d wide", name.constData(), other)
                << withForm(record(10, other, 0, 65535), form) << sixteenBitPatterns();
        }
        QTest::addRow("%s: 2->10 reversed", name.constData()) << withForm(record(2, 10, 0, 255, true), form) << narrow;
        QTest::addRow("%s: 10->2 reversed", name.constData()) << withForm(record(10, 2, 0, 255, true), form) << narrow;
        QTest::addRow("%s: 16->10 swapped", name.constData())
            << withForm(record(16, 10, 0, 65535, false, true), form) << sixteenBitPatterns();
        QTest::addRow("%s: 10->2 swapped", name.constData())
            << withForm(record(10, 2, 0, 65535, false, true), form) << sixteenBitPatterns();
    }
}

// Each step of the working starts where the one before it ended, its
// arithmetic holds, and the last one is the right answer.
void TestSigned::stepsFollowOn()
{
    QFETCH(DrillSettings, settings);
    QFETCH(QList<int>, patterns);

    const SignedForm form = settings.signedForm;
    // Repeats the rule for the width: a maximum above 255 means 16 bits, otherwise 8. The model
    // needs the same width as Drill, or it would look for the sign in the wrong bit.
    const int bits = settings.rangeMax > 255 ? 16 : 8;
    const int source = settings.baseSource;
    const int destination = settings.baseDestination;
    const bool toPattern = source == 10;
    const int other = toPattern ? destination : source;
    // The number of digits of the largest pattern, to which shorter ones are filled up. For 255
    // that is 8 digits in base 2, 3 in base 8 (377) and 2 in base 16.
    const int width = int(QString::number((1 << bits) - 1, other).size());
    // A twist set in the settings takes effect only where the pattern side suits it: reversal
    // needs base 2, the exchange of bytes needs 16 bits and base 2 or 16. Elsewhere the working
    // must have no step for it.
    const bool reversedDigits = settings.binInverse && other == 2;
    const bool swappedBytes = settings.endianBig && bits == 16 && (other == 2 || other == 16);

    for (const int pattern : patterns) {
        const Number number = oracle(pattern, form, bits);
        const QList<Drill::Step> steps = Drill::workedSteps(pattern, settings);
        const QByteArray where = QByteArray("pattern ") + QByteArray::number(pattern);
        QVERIFY2(!steps.isEmpty(), where);
        // The last step is looked at first, because both directions compare with it. If it is of
        // another kind the pointer is null, so the check has to come before its use.
        const auto *answer = std::get_if<Drill::AnswerStep>(&steps.last());
        QVERIFY2(answer, where);
        QCOMPARE(answer->answer, Drill::rightAnswer(pattern, settings));
        QCOMPARE(Drill::markAnswer(Drill::taskText(pattern, settings), answer->answer, settings), Drill::Mark::Ok);

        // The place in the list of steps. It moves on only when a step of the expected kind is
        // found, so the steps have to come in the order in which the test asks for them.
        qsizetype at = 0;
        // The argument serves just to name the kind of step. If the step at this place is of
        // another kind, or the list is at its end, the result is null and the place stays, so that
        // the next call can try another kind on the same step.
        const auto next = [&](auto kind) {
            using T = decltype(kind);
            const T *step = at < steps.size() ? std::get_if<T>(&steps[at]) : nullptr;
            if (step)
                ++at;
            return step;
        };
        // What the working has reached: the text of the digits shown last.
        QString text = Drill::taskText(pattern, settings);
        // From a pattern to a decimal, the twists are undone first: the digits are turned back,
        // then the bytes. After that the digits are summed up, and the sign is read last.
        if (!toPattern) {
            if (reversedDigits) {
                const auto *step = next(Drill::DigitsReversed());
                QVERIFY2(step, where);
                QCOMPARE(step->before, text);
                QCOMPARE(step->after, reversed(text));
                text = step->after;
            }
            if (swappedBytes) {
                const auto *step = next(Drill::BytesExchanged());
                QVERIFY2(step, where);
                QCOMPARE(step->before, text);
                QCOMPARE(readIn(step->after, source), swapped(readIn(text, source)));
                text = step->after;
            }
            const auto *sum = next(Drill::PlaceValues());
            QVERIFY2(sum, where);
            // The values are compared, not the texts, because the sum may leave leading zeros out:
            // 00000101 is worked as 1 0 1.
            QCOMPARE(readIn(sum->digits, source), readIn(text, source));
            int total = 0;
            // The two lists run in parallel, a digit's value beside the weight of its place. For
            // 8005 in base 16 the products are 8×4096 and 5×1, which make 32773.
            for (qsizetype d = 0; d < sum->digitValues.size(); ++d) {
                QCOMPARE(sum->digitValues[d], readIn(sum->digits.mid(d, 1), source));
                total += sum->digitValues[d] * sum->placeValues[d];
            }
            QCOMPARE(total, pattern);
            QCOMPARE(sum->value, pattern);
            // The sum ends in the pattern's unsigned value; the rule goes on from there.
            QVERIFY(sum->answer.isEmpty());
            const auto *read = next(Drill::SignedRead());
            QVERIFY2(read, where);
            // Takes up the unsigned sum, 251 for instance, and gives the signed number, here -5 in
            // two's complement. Sign and magnitude are compared one by one, so a lost sign on a
            // zero would be noticed.
            QCOMPARE(read->pattern, sum->value);
            QCOMPARE(read->form, form);
            QCOMPARE(read->bits, bits);
            QCOMPARE(read->number.negative, number.negative);
            QCOMPARE(read->number.magnitude, number.magnitude);
            QCOMPARE(answer->answer, written(number));
        } else {
            // From a decimal to a pattern, the sign is dealt with first: this step turns the
            // number into an unsigned pattern, and the divisions then work on that.
            const auto *rule = next(Drill::SignedWritten());
            QVERIFY2(rule, where);
            QCOMPARE(rule->form, form);
            QCOMPARE(rule->bits, bits);
            QCOMPARE(rule->number.negative, text.startsWith(u'-'));
            // The sign and the digits are taken from the task's text, so that "-0" counts as
            // negative with magnitude 0. A negative text is read from its second character on.
            QCOMPARE(QString::number(rule->number.magnitude), text.mid(rule->number.negative ? 1 : 0));
            // For -5 in 8 bits the cases that follow give 256 - 5 = 251 in two's complement, 255 -
            // 5 = 250 in one's complement and 128 + 5 = 133 in sign and magnitude.
            QCOMPARE(rule->pattern, pattern);
            // The form's rule, from its definition.
            if (!rule->number.negative)
                QCOMPARE(rule->pattern, rule->number.magnitude);
            else if (form == SignedForm::TwosComplement)
                QCOMPARE(rule->pattern, (1 << bits) - rule->number.magnitude);
            else if (form == SignedForm::OnesComplement)
                QCOMPARE(rule->pattern, (1 << bits) - 1 - rule->number.magnitude);
            else
                QCOMPARE(rule->pattern, (1 << (bits - 1)) + rule->number.magnitude);

            int dividend = rule->pattern;
            QList<int> remainders;
            // Takes divisions until a step of another kind comes. Each must start from the
            // quotient of the one before: 251 ÷ 2 = 125, then 125 ÷ 2 = 62, and so on.
            while (const auto *division = next(Drill::Division())) {
                QCOMPARE(division->dividend, dividend);
                QCOMPARE(division->divisor, destination);
                // The product and the limits on the remainder belong together: 251 = 124×2 + 3
                // would pass the first check, and the second one rules it out.
                QCOMPARE(division->quotient * division->divisor + division->remainder, division->dividend);
                QVERIFY(division->remainder >= 0 && division->remainder < destination);
                // Division yields the last digit first, so each remainder goes to the front of the
                // list to get the order in which the digits are read.
                remainders.prepend(division->remainder);
                dividend = division->quotient;
            }
            // The divisions must go on until nothing is left. If they stopped early, the leading
            // digits would be missing.
            QCOMPARE(dividend, 0);
            const auto *read = next(Drill::RemaindersRead());
            QVERIFY2(read, where);
            QCOMPARE(read->remainders, remainders);
            // The digits are filled up to the full width while the remainders are not: 5 in base
            // 16 has the single remainder 5 but the digits "05".
            QCOMPARE(read->digits, QString::number(pattern, destination).rightJustified(width, QLatin1Char('0')));
            text = read->digits;

            // Beside the working, each form checks a negative number the other way:
            // from the bits of its magnitude, inverted or with the sign bit set.
            if (form == SignedForm::SignAndMagnitude && rule->number.negative) {
                // The magnitude is written in one bit less than the width, which leaves the front
                // free for the sign. For -5 in 8 bits, 0000101 becomes 10000101, the same 133 that
                // the rule gave.
                const auto *set = next(Drill::SignBitSet());
                QVERIFY2(set, where);
                QCOMPARE(set->magnitude, rule->number.magnitude);
                QCOMPARE(set->bits, bitsOf(rule->number.magnitude, bits - 1));
                QCOMPARE(set->withSign, QLatin1Char('1') + set->bits);
                QCOMPARE(set->withSign, bitsOf(rule->pattern, bits));
                QCOMPARE(set->pattern, rule->pattern);
            }
            // Both complements begin their check with the same inversion: 5 is 00000101, and
            // inverted 11111010. The size is compared before the loop, which reads both texts at
            // the same places.
            if (form != SignedForm::SignAndMagnitude && rule->number.negative) {
                const auto *inverted = next(Drill::BitsInverted());
                QVERIFY2(inverted, where);
                QCOMPARE(inverted->magnitude, rule->number.magnitude);
                QCOMPARE(inverted->bits, bitsOf(rule->number.magnitude, bits));
                QCOMPARE(inverted->inverted.size(), bits);
                for (int bit = 0; bit < bits; ++bit)
                    QVERIFY(inverted->inverted[bit] != inverted->bits[bit]);
                // In one's complement the inverted bits are already the pattern, so the step
                // carries its value, 250 for -5.
                if (form == SignedForm::OnesComplement) {
                    QCOMPARE(inverted->inverted, bitsOf(rule->pattern, bits));
                    QCOMPARE(inverted->pattern, rule->pattern);
                }
            }
            if (form == SignedForm::TwosComplement && rule->number.negative) {
                // The inversion was taken under a condition that includes this one, so it is the
                // step just behind the current place. Its own pattern must be -1, a mark that in
                // two's complement the inverted bits are not yet the result.
                const auto *inverted = std::get_if<Drill::BitsInverted>(&steps[at - 1]);
                QCOMPARE(inverted->pattern, -1);
                const auto *added = next(Drill::OneAdded());
                QVERIFY2(added, where);
                QCOMPARE(added->before, inverted->inverted);
                // Adds one to the inverted bits and keeps the sum within the width. 11111010
                // becomes 11111011 for -5, and for -128 the inverted 01111111 becomes 10000000.
                QCOMPARE(added->after, bitsOf((readIn(added->before, 2) + 1) & ((1 << bits) - 1), bits));
                QCOMPARE(added->after, bitsOf(rule->pattern, bits));
                QCOMPARE(added->pattern, rule->pattern);
            }
            // Goes on from the digits read out of the remainders; the check by inverted bits or
            // sign bit lies beside the working and leaves the text alone. The bytes are exchanged
            // before the digits are reversed, the opposite order of reading a pattern.
            if (swappedBytes) {
                const auto *step = next(Drill::BytesExchanged());
                QVERIFY2(step, where);
                QCOMPARE(step->before, text);
                QCOMPARE(readIn(step->after, destination), swapped(readIn(text, destination)));
                text = step->after;
            }
            if (reversedDigits) {
                const auto *step = next(Drill::DigitsReversed());
                QVERIFY2(step, where);
                QCOMPARE(step->before, text);
                QCOMPARE(step->after, reversed(text));
                text = step->after;
            }
            QCOMPARE(answer->answer, text);
        }
        // The answer must be the next step, and nothing may be left after it. A step that none of
        // the checks above asked for would be found here.
        QVERIFY2(next(Drill::AnswerStep()), where);
        QCOMPARE(at, steps.size());
    }
}

// Spoken digits are separated by blanks so that they are read one by one, and a minus is U+2212.
// These texts are compared literally, so a change to the wording in Correction needs the same
// change here.
void TestSigned::correctionTexts_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QStringList>("spoken");

    const DrillSettings twosFromBinary = withForm(record(2, 10), SignedForm::TwosComplement);
    QTest::newRow("two's complement: 11111011")
        << twosFromBinary << 0xfb
        << QStringList { "1 1 1 1 1 0 1 1 (base 2) = 1×128 + 1×64 + 1×32 + 1×16 + 1×8 + 1×2 + 1×1 = 251",
               "Top bit 1 (251 ≥ 128), so 251 − 256 = −5", "Right answer: − 5" };
    // The pattern is 00000101, but the sum begins at the first digit that is not zero and leaves
    // out digits of value 0: 4 + 1 = 5.
    QTest::newRow("two's complement: 00000101") << twosFromBinary << 5
                                                << QStringList { "1 0 1 (base 2) = 1×4 + 1×1 = 5",
                                                       "Top bit 0 (5 < 128), so the number is 5", "Right answer: 5" };
    QTest::newRow("one's complement: 11111111")
        << withForm(record(2, 10), SignedForm::OnesComplement) << 0xff
        << QStringList { "1 1 1 1 1 1 1 1 (base 2) = 1×128 + 1×64 + 1×32 + 1×16 + 1×8 + 1×4 + 1×2 + 1×1 = 255",
               "Top bit 1 (255 ≥ 128), so −(255 − 255) = −0", "Right answer: − 0" };
    QTest::newRow("sign and magnitude: 8005")
        << withForm(record(16, 10, 0, 65535), SignedForm::SignAndMagnitude) << 0x8005
        << QStringList { "8 0 0 5 (base 16) = 8×4096 + 5×1 = 32773",
               "Top bit 1 (32773 ≥ 32768), so −(32773 − 32768) = −5", "Right answer: − 5" };
    QTest::newRow("two's complement: -5")
        << withForm(record(10, 2), SignedForm::TwosComplement) << 0xfb
        << QStringList { "−5 is negative: 256 − 5 = 251", "251 ÷ 2 = 125, remainder 1", "125 ÷ 2 = 62, remainder 1",
               "62 ÷ 2 = 31, remainder 0", "31 ÷ 2 = 15, remainder 1", "15 ÷ 2 = 7, remainder 1",
               "7 ÷ 2 = 3, remainder 1", "3 ÷ 2 = 1, remainder 1", "1 ÷ 2 = 0, remainder 1",
               "Remainders from the last to the first: 1 1 1 1 1 0 1 1 (base 2)",
               "Check: 5 is 0 0 0 0 0 1 0 1 in base 2, its bits inverted 1 1 1 1 1 0 1 0",
               "1 1 1 1 1 0 1 0 + 1 = 1 1 1 1 1 0 1 1, which is 251", "Right answer: 1 1 1 1 1 0 1 1" };
    // Shows two special wordings at once: the negative zero is named as such, and a remainder
    // above 9 is followed by its digit, 15 by f.
    QTest::newRow("one's complement: -0 in hex")
        << withForm(record(10, 16), SignedForm::OnesComplement) << 0xff
        << QStringList { "−0 is the negative zero: 255 − 0 = 255", "255 ÷ 16 = 15, remainder 15, the digit f",
               "15 ÷ 16 = 0, remainder 15, the digit f", "Remainders from the last to the first: f f (base 16)",
               "Check: 0 is 0 0 0 0 0 0 0 0 in base 2, its bits inverted 1 1 1 1 1 1 1 1, which is 255",
               "Right answer: f f" };
    QTest::newRow("one's complement: -48")
        << withForm(record(10, 2), SignedForm::OnesComplement) << 0xcf
        << QStringList { "−48 is negative: 255 − 48 = 207", "207 ÷ 2 = 103, remainder 1", "103 ÷ 2 = 51, remainder 1",
               "51 ÷ 2 = 25, remainder 1", "25 ÷ 2 = 12, remainder 1", "12 ÷ 2 = 6, remainder 0",
               "6 ÷ 2 = 3, remainder 0", "3 ÷ 2 = 1, remainder 1", "1 ÷ 2 = 0, remainder 1",
               "Remainders from the last to the first: 1 1 0 0 1 1 1 1 (base 2)",
               "Check: 48 is 0 0 1 1 0 0 0 0 in base 2, its bits inverted 1 1 0 0 1 1 1 1, which is 207",
               "Right answer: 1 1 0 0 1 1 1 1" };
    QTest::newRow("sign and magnitude: -5 reversed")
        << withForm(record(10, 2, 0, 255, true), SignedForm::SignAndMagnitude) << 0x85
        << QStringList { "−5 is negative: 128 + 5 = 133", "133 ÷ 2 = 66, remainder 1", "66 ÷ 2 = 33, remainder 0",
               "33 ÷ 2 = 16, remainder 1", "16 ÷ 2 = 8, remainder 0", "8 ÷ 2 = 4, remainder 0",
               "4 ÷ 2 = 2, remainder 0", "2 ÷ 2 = 1, remainder 0", "1 ÷ 2 = 0, remainder 1",
               "Remainders from the last to the first: 1 0 0 0 0 1 0 1 (base 2)",
               "Check: 5 is 0 0 0 0 1 0 1 in 7 bits, with the sign bit 1 in front 1 0 0 0 0 1 0 1, which is 133",
               "1 0 0 0 0 1 0 1: digits reversed, 1 0 1 0 0 0 0 1", "Right answer: 1 0 1 0 0 0 0 1" };
    // Leading zeros are mentioned because the single remainder 5 is filled up to 05. In the rows
    // where the remainders fill the width, that remark is missing.
    QTest::newRow("5 in 8 bits") << withForm(record(10, 16), SignedForm::TwosComplement) << 5
                                 << QStringList { "5 is not negative, so the pattern is 5 itself",
                                        "5 ÷ 16 = 0, remainder 5",
                                        "Remainders from the last to the first, with leading zeros: 0 5 (base 16)",
                                        "Right answer: 0 5" };
}

// The words of a signed correction, for a screen reader and in the tooltip.
void TestSigned::correctionTexts()
{
    QFETCH(DrillSettings, settings);
    QFETCH(int, pattern);
    QFETCH(QStringList, spoken);

    const QList<Drill::Step> steps = Drill::workedSteps(pattern, settings);
    // Each step is expected to take one line of the spoken text, so splitting at the line breaks
    // gives a list to compare with the table.
    QCOMPARE(Correction::spokenText(steps).split(u'\n'), spoken);

    // The tooltip says the same in rich text.
    const QString rich = Correction::richText(steps, QStringLiteral("Mono"));
    // The rich text is turned back into the spoken one on a copy. The search runs over the
    // unchanged original, so the replacements do not shift the places of later matches.
    QString heard = rich;
    static const QRegularExpression digits(QStringLiteral("<span style=\"font-family:'Mono'\">([^<]*)</span>"));
    for (auto match = digits.globalMatch(rich); match.hasNext();) {
        const QRegularExpressionMatch span = match.next();
        heard.replace(span.captured(0), Drill::spokenDigits(span.captured(1)));
    }
    // The order matters. Breaks followed by an indent merely wrap a long line and go first; the
    // other breaks then separate the steps. Tags are removed before &lt; is turned back, since the
    // "<" of "5 < 128" could otherwise be taken for the start of a tag.
    heard.remove(QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;"))
        .replace(QLatin1String("<br>"), QLatin1String("\n"))
        .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
        .replace(QLatin1String("&lt;"), QLatin1String("<"));
    QCOMPARE(heard.split(u'\n'), spoken);
}

// Wide patterns are used because they make the longest lines: 16 bits give up to 16 products in a
// sum, and digits in base 2 take the most room.
void TestSigned::correctionLinesFit_data()
{
    QTest::addColumn<DrillSettings>("settings");
    for (const SignedForm form : forms()) {
        const QByteArray name = formName(form);
        QTest::addRow("%s: 2->10 wide", name.constData()) << withForm(record(2, 10, 0, 65535), form);
        QTest::addRow("%s: 10->2 wide", name.constData()) << withForm(record(10, 2, 0, 65535), form);
        QTest::addRow("%s: 10->2 wide swapped", name.constData())
            << withForm(record(10, 2, 0, 65535, false, true), form);
        QTest::addRow("%s: 36->10 wide", name.constData()) << withForm(record(36, 10, 0, 65535), form);
    }
}

// No line of a signed correction is much wider than the window.
void TestSigned::correctionLinesFit()
{
    QFETCH(DrillSettings, settings);
    for (const int pattern : sixteenBitPatterns()) {
        // The line about an answer outside the range is included, so that its length is checked
        // too, once for each pattern.
        QString rich = Correction::richText(
            Drill::workedSteps(pattern, settings), QStringLiteral("Monospace"), Drill::Slip::OutOfRange);
        // A non-breaking space has to count as one character and a break has to end a line. Both
        // are replaced before the tags are removed, because that step would delete the breaks as
        // well and join the lines.
        rich.replace(QLatin1String("&nbsp;"), QLatin1String(" ")).replace(QLatin1String("<br>"), QLatin1String("\n"));
        rich.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        for (const QString &line : rich.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(QStringLiteral("%1 characters: %2").arg(line.size()).arg(line)));
    }
}

// Several rows fit more than one explanation, and so fix which one wins. For -5 the answer -4
// differs in one digit, but is reported as one's complement; 11111011 lies far outside the range,
// but is reported as the task copied.
void TestSigned::slips_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Drill::Slip>("slip");

    using Drill::Slip;
    // 11111011 is -5 in two's complement, -4 in one's, -123 in sign and magnitude.
    const DrillSettings fromBinary = withForm(record(2, 10), SignedForm::TwosComplement);
    QTest::newRow("the unsigned value") << fromBinary << 0xfb << "251" << Slip::ReadAsUnsigned;
    QTest::newRow("200") << fromBinary << 0xc8 << "200" << Slip::ReadAsUnsigned;
    QTest::newRow("11111111 as 255") << fromBinary << 0xff << "255" << Slip::ReadAsUnsigned;
    QTest::newRow("16 bits as unsigned") << withForm(record(16, 10, 0, 65535), SignedForm::TwosComplement) << 0xfffb
                                         << "65531" << Slip::ReadAsUnsigned;
    QTest::newRow("above the range") << fromBinary << 0xfb << "300" << Slip::OutOfRange;
    // This number and the next do not fit into an int. They must still be recognised as outside
    // the range and not be taken for text that is no number.
    QTest::newRow("2^31") << fromBinary << 0xfb << "2147483648" << Slip::OutOfRange;
    QTest::newRow("beyond 32 bits") << fromBinary << 0xfb << "-99999999999" << Slip::OutOfRange;
    // The right answer is -128, so one digit is wrong as well; being outside the range comes
    // first.
    QTest::newRow("one beyond") << fromBinary << 0x80 << "-129" << Slip::OutOfRange;
    QTest::newRow("sign left out") << fromBinary << 0xfb << "5" << Slip::SignWrong;
    QTest::newRow("read in one's complement") << fromBinary << 0xfb << "-4" << Slip::ReadAsOnesComplement;
    QTest::newRow("read in sign and magnitude") << fromBinary << 0xfb << "-123" << Slip::ReadAsSignAndMagnitude;
    QTest::newRow("the task copied") << fromBinary << 0xfb << "11111011" << Slip::TaskCopied;
    QTest::newRow("one digit") << fromBinary << 0xfb << "-6" << Slip::OneDigitWrong;
    // 11100101 is 229 - 256 = -27. Its digits are turned round to 72 while the minus stays in
    // front.
    QTest::newRow("reversed") << fromBinary << 0xe5 << "-72" << Slip::DigitsReversed;
    QTest::newRow("simply wrong") << fromBinary << 0xfb << "-47" << Slip::None;
    QTest::newRow("right") << fromBinary << 0xfb << "-5" << Slip::None;
    QTest::newRow("right with U+2212") << fromBinary << 0xfb << QStringLiteral("\u22125") << Slip::None;
    // A text that cannot be read as a number is wrong, but has no explanation.
    QTest::newRow("no number") << fromBinary << 0xfb << "-5-" << Slip::None;
    QTest::newRow("positive in range") << fromBinary << 5 << "6" << Slip::OneDigitWrong;
    QTest::newRow("a zero has no wrong sign") << fromBinary << 0 << "-1" << Slip::None;

    const DrillSettings magnitude = withForm(record(2, 10), SignedForm::SignAndMagnitude);
    // 10000101 is -5 in sign and magnitude, -123 in two's complement, -122 in one's.
    QTest::newRow("sign and magnitude: unsigned") << magnitude << 0x85 << "133" << Slip::ReadAsUnsigned;
    QTest::newRow("sign and magnitude: sign") << magnitude << 0x85 << "5" << Slip::SignWrong;
    QTest::newRow("sign and magnitude: two's") << magnitude << 0x85 << "-123" << Slip::ReadAsTwosComplement;
    QTest::newRow("sign and magnitude: one's") << magnitude << 0x85 << "-122" << Slip::ReadAsOnesComplement;
    // Pattern 128 is the negative zero here, so a plain 0 is a right answer and must not be
    // reported as a wrong sign.
    QTest::newRow("sign and magnitude: both zeros right") << magnitude << 0x80 << "0" << Slip::None;

    // In 16 bits with the bytes exchanged: 01f4 shows as f401, which is -3071.
    QTest::newRow("swap not undone") << withForm(record(16, 10, 0, 65535, false, true), SignedForm::TwosComplement)
                                     << 0x01f4 << "-3071" << Slip::BytesExchanged;

    const DrillSettings toBinary = withForm(record(10, 2), SignedForm::TwosComplement);
    // 00000101 is the pattern of 5 where -5 was asked, so the sign is what went wrong. The next
    // two rows hold -5 written in the other forms, 11111010 and 10000101.
    QTest::newRow("to a pattern: the magnitude's") << toBinary << 0xfb << "00000101" << Slip::SignWrong;
    QTest::newRow("to a pattern: one's complement") << toBinary << 0xfb << "11111010" << Slip::ReadAsOnesComplement;
    QTest::newRow("to a pattern: sign and magnitude") << toBinary << 0xfb << "10000101" << Slip::ReadAsSignAndMagnitude;
    QTest::newRow("to a pattern: left in base 10") << toBinary << 0xfb << "251" << Slip::SourceBase;
    QTest::newRow("to a pattern: reversed") << toBinary << 0xfb << "11011111" << Slip::DigitsReversed;
    QTest::newRow("to a pattern: one bit") << toBinary << 0xfb << "11110011" << Slip::OneDigitWrong;
    // "10" could also be read as a binary 2. Since it equals the task's own text, it is taken as
    // copied.
    QTest::newRow("to a pattern: a positive task copied") << toBinary << 10 << "10" << Slip::TaskCopied;
    // 11000111 is -57.
    QTest::newRow("to a pattern: a negative task copied") << toBinary << 0xc7 << "-57" << Slip::TaskCopied;
    QTest::newRow("to a pattern: a negative task copied with U+2212")
        << toBinary << 0xc7 << QStringLiteral("\u221257") << Slip::TaskCopied;
    // Pattern 0xc6 is 198, and 198 - 255 = -57. The copy is recognised in spite of the blanks and
    // the leading zero.
    QTest::newRow("to a pattern: a negative task copied in hex")
        << withForm(record(10, 16), SignedForm::OnesComplement) << 0xc6 << " -057 " << Slip::TaskCopied;
    QTest::newRow("to a pattern: the magnitude with a minus") << toBinary << 0xc7 << "-111001" << Slip::None;
    // The right answer is 11111011 reversed, 11011111, and the one given differs from it in a
    // single bit. The comparison thus uses the digits as they are asked for, after the twist.
    QTest::newRow("to a pattern: reversed, one bit")
        << withForm(record(10, 2, 0, 255, true), SignedForm::TwosComplement) << 0xfb << "11011101"
        << Slip::OneDigitWrong;
    QTest::newRow("to a pattern: a minus") << toBinary << 0xfb << "-101" << Slip::None;
    QTest::newRow("to a pattern: right") << toBinary << 0xfb << "11111011" << Slip::None;
    // The pattern of ones alone is the other zero of one's complement and counts as right, so
    // there is nothing to explain.
    QTest::newRow("to a pattern: the other zero")
        << withForm(record(10, 2), SignedForm::OnesComplement) << 0 << "11111111" << Slip::None;
}

// A wrong answer that a known slip explains; an answer with a slip is never right.
void TestSigned::slips()
{
    QFETCH(DrillSettings, settings);
    QFETCH(int, pattern);
    QFETCH(QString, answer);
    QFETCH(Drill::Slip, slip);

    QCOMPARE(Drill::slip(pattern, answer, settings), slip);
    const Drill::Mark mark = Drill::markAnswer(Drill::taskText(pattern, settings), answer, settings);
    // The rule holds one way only: a wrong answer may be without an explanation, as -47 is for -5.
    if (slip != Drill::Slip::None)
        QVERIFY(mark != Drill::Mark::Ok);
}

// The expected lines name the form, the width and the limits, with U+2212 as the minus. The limits
// must agree with those that the test of the ranges checks.
void TestSigned::slipLines_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<Drill::Slip>("slip");
    QTest::addColumn<QString>("line");

    using Drill::Slip;
    // The maximum sets the width that the line names: 255 for 8-bit and 65535 for 16-bit.
    const auto fromBinary = [](SignedForm form, int max = 255) { return withForm(record(2, 10, 0, max), form); };
    QTest::newRow("range, two's complement, 8 bits")
        << fromBinary(SignedForm::TwosComplement) << 0xfb << Slip::OutOfRange
        << "Your answer is outside the range of 8-bit two's complement: −128 to 127.";
    QTest::newRow("range, two's complement, 16 bits")
        << fromBinary(SignedForm::TwosComplement, 65535) << 0xfffb << Slip::OutOfRange
        << "Your answer is outside the range of 16-bit two's complement: −32768 to 32767.";
    QTest::newRow("range, one's complement")
        << fromBinary(SignedForm::OnesComplement) << 0xfb << Slip::OutOfRange
        << "Your answer is outside the range of 8-bit one's complement: −127 to 127.";
    QTest::newRow("range, sign and magnitude")
        << fromBinary(SignedForm::SignAndMagnitude, 65535) << 0xfb << Slip::OutOfRange
        << "Your answer is outside the range of 16-bit sign and magnitude: −32767 to 32767.";
    QTest::newRow("unsigned") << fromBinary(SignedForm::TwosComplement) << 0xff << Slip::ReadAsUnsigned
                              << "You read the pattern as unsigned.";
    QTest::newRow("sign") << fromBinary(SignedForm::TwosComplement) << 0xfb << Slip::SignWrong
                          << "Your answer has the wrong sign.";
    QTest::newRow("two's") << fromBinary(SignedForm::OnesComplement) << 0xfb << Slip::ReadAsTwosComplement
                           << "Your answer would be right in two's complement.";
    QTest::newRow("one's") << fromBinary(SignedForm::TwosComplement) << 0xfb << Slip::ReadAsOnesComplement
                           << "Your answer would be right in one's complement.";
    QTest::newRow("sign and magnitude") << fromBinary(SignedForm::TwosComplement) << 0xfb
                                        << Slip::ReadAsSignAndMagnitude
                                        << "Your answer would be right in sign and magnitude.";
}

// The slip is said first, in a line of its own.
void TestSigned::slipLines()
{
    QFETCH(DrillSettings, settings);
    QFETCH(int, pattern);
    QFETCH(Drill::Slip, slip);
    QFETCH(QString, line);

    const QList<Drill::Step> steps = Drill::workedSteps(pattern, settings);
    // slipText() gets the slip and the steps but no settings, so the form and the width it names
    // have to be found in the steps.
    QCOMPARE(Correction::slipText(slip, steps), line);
    const QStringList spoken = Correction::spokenText(steps, slip).split(u'\n');
    QCOMPARE(spoken.first(), line);
    // After the first line the text must be the same as without a slip, so naming the slip adds a
    // line and changes nothing in the working.
    QCOMPARE(spoken.mid(1), Correction::spokenText(steps).split(u'\n'));
    // The tooltip is rich text, so the line is looked for in its escaped form.
    QVERIFY(Correction::richText(steps, QStringLiteral("Mono"), slip).contains(line.toHtmlEscaped()));
}

// Runs the tests without a GUI application, so no display is needed. The include after it brings
// in the meta-object code, which a Q_OBJECT class defined in a source file needs.
QTEST_GUILESS_MAIN(TestSigned)
#include "tst_signed.moc"
