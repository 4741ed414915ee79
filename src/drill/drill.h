// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DRILL_H
#define DRILL_H

#include "drillsettings.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

#include <optional>
#include <variant>

// The rules of a conversion drill, free of any widget, so that they can be
// tested on their own. The window only moves texts between these functions
// and its labels and fields.

namespace Drill {

constexpr int taskCount = 10;
constexpr int minBase = 2;
constexpr int maxBase = 36;
constexpr int narrowFullScale = 255;
constexpr int wideFullScale = 65535;

enum class Mark { Ok, No, Error };

bool isWideRange(int rangeMax);
int fullScaleValue(int rangeMax);
int digitWidth(int base, bool wideRange);

int inverseWord(int value);
QString inverse(const QString &text);

// Which twist applies. The digit reversal bears on numbers written in base 2;
// the byte swap on numbers written in base 2 or 16 in a wide range.
enum class Twist { DigitsReversed, BytesExchanged };
// Whether the twist, set or not, would change how a number in the base is
// written in a range of that maximum; and on either base of the settings.
bool twistBearsOn(Twist twist, int base, int rangeMax);
bool twistBearsOn(Twist twist, const DrillSettings &settings);
// Whether it is set and bears on a number in the base; and on either base,
// which makes it part of the skill and of the settings summary.
bool twistApplies(Twist twist, int base, const DrillSettings &settings);
bool twistApplies(Twist twist, const DrillSettings &settings);
// Whether the preset dialog offers it: where it bears on either base, and
// the digit reversal only in a narrow range.
bool twistOffered(Twist twist, const DrillSettings &settings);
bool swapsBytes(int base, const DrillSettings &settings);
bool reversesDigits(int base, const DrillSettings &settings);

// Brings a record into the limits that a drill needs: both bases in 2 to 36,
// 0 <= rangeMin <= rangeMax <= maxRangeValue, and a signed form that is one of
// SignedForm's, else unsigned.
DrillSettings bounded(const DrillSettings &settings, int maxRangeValue = wideFullScale);

// One task value from one raw draw of the generator; settings must be bounded.
int drawValue(quint32 random, const DrillSettings &settings);
// The values of one Start: the generator seeded once, then one draw per row.
QList<int> dealValues(quint32 seed, const DrillSettings &settings);
// The values of a Retry: each of the missed values once, in rows chosen at
// random, and in the other rows values drawn from the range that are none of
// them, as long as the range holds others.
QList<int> retryValues(quint32 seed, const QList<int> &missed, const DrillSettings &settings);
// A whole number written in a base: blanks around it, a "+" or "-" sign and,
// in base 16, a "0x" prefix; every other character must be a digit of the base.
std::optional<int> readNumber(QStringView text, int base);

// Signed numbers. A drill in a signed form deals bit patterns of the range's
// width; on its decimal side a pattern stands for the number it has in the form.

// The width of a pattern: 8 bits in a narrow range, 16 in a wide one.
int patternBits(const DrillSettings &settings);
// Whether a reading with a point, set or not, bears on the settings: where
// one base is 10 and the other 2 or 16, the pattern's side.
bool pointFormBearsOn(const DrillSettings &settings);
// Whether a signed form, set or not, bears on them: where one of the bases is
// 10, unless floating point, which has a sign bit of its own, is in force.
bool signedFormBearsOn(const DrillSettings &settings);
// The form that the decimal side reads patterns in: the setting where it
// bears on the settings, and otherwise unsigned.
SignedForm signedForm(const DrillSettings &settings);
// The reading with a point of the decimal side: the setting where it bears
// on the settings; otherwise none.
PointForm pointForm(const DrillSettings &settings);
// A number as a person writes it, its sign apart from its magnitude: one's
// complement and sign and magnitude have a zero of either sign.
struct SignedNumber
{
    bool negative = false;
    int magnitude = 0;

    int value() const
    {
        return negative ? -magnitude : magnitude;
    }
};
// The number a pattern of the width (0 to 2^bits - 1) stands for in a form.
SignedNumber signedValue(int pattern, SignedForm form, int bits);
// The pattern of a number in a form, or none where the width cannot hold it.
std::optional<int> signedPattern(SignedNumber number, SignedForm form, int bits);
// The smallest and the largest number of a form in a width.
QPair<int, int> signedRange(SignedForm form, int bits);
// "-5", "-0", "127".
QString signedText(SignedNumber number);
// A decimal number with blanks around it and a sign, "-", the minus sign
// U+2212 or "+", or none; every other character must be a digit. A magnitude
// too large for an int reads as the largest int, beyond every form's range.
std::optional<SignedNumber> readSigned(QStringView text);

// How a value is shown in a base: zero-padded to the digits of the full scale,
// with the byte swap and the digit reversal wherever they apply to that base;
// in a signed form, in base 10, as the signed number without fill zeros.
QString writtenIn(int value, int base, const DrillSettings &settings);
// The value a text written in a base stands for, with the twists undone.
std::optional<int> valueWrittenIn(QStringView text, int base, const DrillSettings &settings);

QString taskText(int value, const DrillSettings &settings);
std::optional<int> taskValue(QStringView taskText, const DrillSettings &settings);
// The answer written the way a task in the destination base is shown.
QString rightAnswer(int value, const DrillSettings &settings);
Mark markAnswer(const QString &taskText, const QString &answer, const DrillSettings &settings);

// The working from a task to its right answer, one step a line, as data; the
// window puts it into words. Digits are written as in a task: lower-case letters.

// A twist undone or applied: the digits read from the other end.
struct DigitsReversed
{
    QString before;
    QString after;
};
// A twist undone or applied: the two bytes of the 16-bit value exchanged.
struct BytesExchanged
{
    QString before;
    QString after;
};
// The value as the sum of its digits' place values, leading zeros left out.
struct PlaceValues
{
    int base = 10;
    QString digits;
    QList<int> digitValues;
    QList<int> placeValues;
    int value = 0;
    // Where base 10 is the destination, the sum ends in the right answer:
    // the value with the answer's leading zeros. Empty otherwise.
    QString answer;
};
// One line of the repeated division by the destination base.
struct Division
{
    int dividend = 0;
    int divisor = 2;
    int quotient = 0;
    int remainder = 0;
};
// The remainders of the divisions from the last to the first, which are the
// digits, with the leading zeros that the right answer is written with.
struct RemaindersRead
{
    int base = 2;
    QList<int> remainders;
    QString digits;
};
// Where one base is a power of the other, each digit of the larger base
// stands for a group of digits of the smaller one: no need to go through base 10.
struct Grouping
{
    int fromBase = 2;
    int toBase = 16;
    int groupSize = 4;
    // Each group in the base converted from against its digits in the base
    // converted to, the most significant first, from the task's digits with
    // their fill zeros: together they hold every digit of the answer, the
    // first group perhaps a zero or two more.
    QList<QPair<QString, QString>> groups;
    // The digits together, with the leading zeros of the right answer.
    QString digits;
};
// A pattern read in a signed form: its top bit, and the form's rule.
struct SignedRead
{
    SignedForm form = SignedForm::TwosComplement;
    int bits = 8;
    int pattern = 0;
    SignedNumber number;
};
// A number written in a signed form: the form's rule gives its pattern.
struct SignedWritten
{
    SignedForm form = SignedForm::TwosComplement;
    int bits = 8;
    SignedNumber number;
    int pattern = 0;
};
// The check of a negative number's pattern from the bits of its magnitude:
// inverted, which is the pattern in one's complement and, with 1 added
// (OneAdded), in two's complement.
struct BitsInverted
{
    int magnitude = 0;
    QString bits;
    QString inverted;
    // The pattern the inverted bits are, or -1 where 1 is still to be added.
    int pattern = -1;
};
struct OneAdded
{
    QString before;
    QString after;
    int pattern = 0;
};
// The check of a negative number's sign and magnitude: the magnitude in the
// bits below the top one, and the sign bit 1 set in front of them.
struct SignBitSet
{
    int magnitude = 0;
    QString bits;
    QString withSign;
    int pattern = 0;
};
// The working of a pattern with a point, between its pattern and its number,
// both sides written plainly, without the twists.
struct PointWorking
{
    int pattern = 0;
    int sourceBase = 2;
    int destinationBase = 10;
    DrillSettings settings;
};
struct AnswerStep
{
    QString answer;
};
using Step = std::variant<DigitsReversed, BytesExchanged, PlaceValues, Division, RemaindersRead, Grouping, SignedRead,
    SignedWritten, BitsInverted, OneAdded, SignBitSet, PointWorking, AnswerStep>;

// How many digits of the smaller base make one digit of the larger, or 0 when
// neither base is a higher power of the other.
int groupSize(int base, int otherBase);
// The steps for a dealt value (0 to 65535) under bounded settings; the last one
// is the right answer.
QList<Step> workedSteps(int value, const DrillSettings &settings);

// The slips that explain a wrong answer, each a line before the steps.
enum class Slip {
    None,
    TaskCopied, // the task's digits as they stand
    SourceBase, // the value written in the base of the task
    DigitsReversed, // the right digits, read from the other end
    BytesExchanged, // the value with the two bytes of its 16 bits exchanged
    OneDigitWrong, // all the right digits but one
    OutOfRange, // a decimal number that the width cannot hold in the signed form
    ReadAsUnsigned, // the pattern's unsigned value, where the signed form reads it as another
    SignWrong, // the right magnitude with the other sign
    ReadAsTwosComplement, // right in another signed form than the drill's
    ReadAsOnesComplement,
    ReadAsSignAndMagnitude,
    FractionAsInteger, // a pattern with a point read as a whole number
    BiasLeftOut, // a floating-point exponent field taken as the exponent
    HiddenBitForgotten, // a floating-point significand taken as 0.f
};
// The slip that explains an answer to a dealt value, where a known one does;
// None for a right answer and for one that is simply wrong.
Slip slip(int value, QStringView answer, const DrillSettings &settings);

// Digits one by one with a blank between them, so that a screen reader says
// "0 1 b 5" instead of reading a number in words; a "-" becomes the minus sign,
// which it reads as "minus".
QString spokenDigits(QStringView digits);

} // namespace Drill

#endif // DRILL_H
