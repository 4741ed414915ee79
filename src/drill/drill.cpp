// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill.h"

#include "pointdrill.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace Drill {

bool isWideRange(int rangeMax)
{
    return rangeMax > narrowFullScale;
}

int fullScaleValue(int rangeMax)
{
    return isWideRange(rangeMax) ? wideFullScale : narrowFullScale;
}

int digitWidth(int base, bool wideRange)
{
    const int fullScale = wideRange ? wideFullScale : narrowFullScale;
    return int(QString::number(fullScale, qBound(minBase, base, maxBase)).size());
}

int inverseWord(int value)
{
    // Masking before the shift keeps a negative value from being shifted left.
    return ((value >> 8) & 0xFF) + ((value & 0xFF) << 8);
}

QString inverse(const QString &text)
{
    QString reversed = text;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

bool twistBearsOn(Twist twist, int base, int rangeMax)
{
    switch (twist) {
    case Twist::DigitsReversed:
        return base == 2;
    case Twist::BytesExchanged:
        return isWideRange(rangeMax) && (base == 2 || base == 16);
    }
    return false;
}

bool twistBearsOn(Twist twist, const DrillSettings &settings)
{
    return twistBearsOn(twist, settings.baseSource, settings.rangeMax)
        || twistBearsOn(twist, settings.baseDestination, settings.rangeMax);
}

static bool twistSet(Twist twist, const DrillSettings &settings)
{
    return twist == Twist::DigitsReversed ? settings.binInverse : settings.endianBig;
}

bool twistApplies(Twist twist, int base, const DrillSettings &settings)
{
    return twistSet(twist, settings) && twistBearsOn(twist, base, settings.rangeMax);
}

bool twistApplies(Twist twist, const DrillSettings &settings)
{
    return twistSet(twist, settings) && twistBearsOn(twist, settings);
}

bool twistOffered(Twist twist, const DrillSettings &settings)
{
    // One twist needs a narrow range and the other a wide one, so that settings
    // made in the preset dialog never hold both.
    if (twist == Twist::DigitsReversed && isWideRange(settings.rangeMax))
        return false;
    return twistBearsOn(twist, settings);
}

bool swapsBytes(int base, const DrillSettings &settings)
{
    return twistApplies(Twist::BytesExchanged, base, settings);
}

bool reversesDigits(int base, const DrillSettings &settings)
{
    return twistApplies(Twist::DigitsReversed, base, settings);
}

DrillSettings bounded(const DrillSettings &settings, int maxRangeValue)
{
    DrillSettings result = settings;
    result.baseSource = qBound(minBase, settings.baseSource, maxBase);
    result.baseDestination = qBound(minBase, settings.baseDestination, maxBase);
    result.rangeMax = qBound(0, settings.rangeMax, maxRangeValue);
    result.rangeMin = qBound(0, settings.rangeMin, result.rangeMax);
    if (int(settings.signedForm) < int(SignedForm::Unsigned)
        || int(settings.signedForm) > int(SignedForm::SignAndMagnitude))
        result.signedForm = SignedForm::Unsigned;
    result.pointForm = PointForm(qBound(int(PointForm::None), int(settings.pointForm), int(PointForm::FloatingPoint)));
    result.fractionBits = PointDrill::boundedFractionBits(settings.fractionBits, patternBits(result));
    return result;
}

int drawValue(quint32 random, const DrillSettings &settings)
{
    const quint32 span = quint32(settings.rangeMax - settings.rangeMin) + 1;
    return settings.rangeMin + int(random % span);
}

QList<int> dealValues(quint32 seed, const DrillSettings &settings)
{
    QRandomGenerator generator(seed);
    QList<int> values;
    values.reserve(taskCount);
    for (int row = 0; row < taskCount; ++row)
        values.append(drawValue(generator.generate(), settings));
    return values;
}

QList<int> retryValues(quint32 seed, const QList<int> &missed, const DrillSettings &settings)
{
    QList<int> again;
    for (const int value : missed) {
        if (value >= settings.rangeMin && value <= settings.rangeMax && !again.contains(value)
            && again.size() < taskCount)
            again.append(value);
    }
    QRandomGenerator generator(seed);
    QList<int> rows(taskCount);
    std::iota(rows.begin(), rows.end(), 0);
    std::shuffle(rows.begin(), rows.end(), generator);

    QList<int> sorted = again;
    std::sort(sorted.begin(), sorted.end());
    const quint32 span = quint32(settings.rangeMax - settings.rangeMin) + 1;
    const bool others = span > quint32(sorted.size());
    QList<int> values(taskCount);
    for (int i = 0; i < taskCount; ++i) {
        if (i < again.size()) {
            values[rows[i]] = again[i];
            continue;
        }
        if (!others) {
            values[rows[i]] = drawValue(generator.generate(), settings);
            continue;
        }
        // The n-th value of the range that is not a missed one.
        int value = settings.rangeMin + int(generator.generate() % (span - quint32(sorted.size())));
        for (const int skipped : sorted) {
            if (skipped <= value)
                ++value;
        }
        values[rows[i]] = value;
    }
    return values;
}

namespace {

int digitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'z')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'Z')
        return c.unicode() - 'A' + 10;
    return -1;
}

// The blanks that QString::toInt skips around a number.
bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

QStringView withoutBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

std::optional<int> readNumber(QStringView text, int base)
{
    text = withoutBlanks(text);
    QString number;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        number.append(text.front());
        text = text.mid(1);
    }
    if (base == 16 && text.startsWith(u"0x", Qt::CaseInsensitive))
        text = text.mid(2);
    // QString::toInt reads more prefixes than these, "0b" in base 2 among
    // them, so every character is checked before it gets the text.
    const auto notADigit = [base](QChar c) {
        const int digit = digitValue(c);
        return digit < 0 || digit >= base;
    };
    if (text.isEmpty() || std::any_of(text.cbegin(), text.cend(), notADigit))
        return std::nullopt;
    number.append(text);
    bool read = false;
    const int value = number.toInt(&read, base);
    return read ? std::optional<int>(value) : std::nullopt;
}

int patternBits(const DrillSettings &settings)
{
    return isWideRange(settings.rangeMax) ? 16 : 8;
}

bool pointFormBearsOn(const DrillSettings &settings)
{
    const int source = settings.baseSource;
    const int destination = settings.baseDestination;
    return (source == 10 && (destination == 2 || destination == 16))
        || (destination == 10 && (source == 2 || source == 16));
}

bool signedFormBearsOn(const DrillSettings &settings)
{
    return (settings.baseSource == 10 || settings.baseDestination == 10)
        && pointForm(settings) != PointForm::FloatingPoint;
}

SignedForm signedForm(const DrillSettings &settings)
{
    if (!signedFormBearsOn(settings) || int(settings.signedForm) <= int(SignedForm::Unsigned)
        || int(settings.signedForm) > int(SignedForm::SignAndMagnitude))
        return SignedForm::Unsigned;
    return settings.signedForm;
}

PointForm pointForm(const DrillSettings &settings)
{
    if (!pointFormBearsOn(settings) || int(settings.pointForm) <= int(PointForm::None)
        || int(settings.pointForm) > int(PointForm::FloatingPoint))
        return PointForm::None;
    return settings.pointForm;
}

SignedNumber signedValue(int pattern, SignedForm form, int bits)
{
    const int half = 1 << (bits - 1);
    if (form == SignedForm::Unsigned || pattern < half)
        return { false, pattern };
    switch (form) {
    case SignedForm::Unsigned:
    case SignedForm::TwosComplement:
        break;
    case SignedForm::OnesComplement:
        return { true, (1 << bits) - 1 - pattern };
    case SignedForm::SignAndMagnitude:
        return { true, pattern - half };
    }
    return { true, (1 << bits) - pattern };
}

std::optional<int> signedPattern(SignedNumber number, SignedForm form, int bits)
{
    const int full = 1 << bits;
    const int half = full >> 1;
    const int magnitude = number.magnitude;
    if (magnitude < 0)
        return std::nullopt;
    if (!number.negative
        || (magnitude == 0 && form != SignedForm::OnesComplement && form != SignedForm::SignAndMagnitude)) {
        const int largest = form == SignedForm::Unsigned ? full - 1 : half - 1;
        return magnitude <= largest ? std::optional<int>(magnitude) : std::nullopt;
    }
    switch (form) {
    case SignedForm::Unsigned:
        break;
    case SignedForm::TwosComplement:
        return magnitude <= half ? std::optional<int>(full - magnitude) : std::nullopt;
    case SignedForm::OnesComplement:
        return magnitude < half ? std::optional<int>(full - 1 - magnitude) : std::nullopt;
    case SignedForm::SignAndMagnitude:
        return magnitude < half ? std::optional<int>(half + magnitude) : std::nullopt;
    }
    return std::nullopt;
}

QPair<int, int> signedRange(SignedForm form, int bits)
{
    const int half = 1 << (bits - 1);
    switch (form) {
    case SignedForm::Unsigned:
        return { 0, 2 * half - 1 };
    case SignedForm::TwosComplement:
        return { -half, half - 1 };
    case SignedForm::OnesComplement:
    case SignedForm::SignAndMagnitude:
        break;
    }
    return { -(half - 1), half - 1 };
}

QString signedText(SignedNumber number)
{
    const QString magnitude = QString::number(number.magnitude);
    return number.negative ? QLatin1Char('-') + magnitude : magnitude;
}

std::optional<SignedNumber> readSigned(QStringView text)
{
    text = withoutBlanks(text);
    SignedNumber number;
    if (text.startsWith(u'-') || text.startsWith(u'\u2212')) {
        number.negative = true;
        text = text.mid(1);
    } else if (text.startsWith(u'+')) {
        text = text.mid(1);
    }
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // Every whole number is a number, however large: one beyond an int is
    // held as the largest int, which no form's width holds either.
    bool read = false;
    const qlonglong magnitude = text.toLongLong(&read, 10);
    number.magnitude
        = read && magnitude <= std::numeric_limits<int>::max() ? int(magnitude) : std::numeric_limits<int>::max();
    return number;
}

namespace {

// A value that a signed drill deals: a pattern of its width.
bool isSignedPattern(int value, const DrillSettings &settings)
{
    return signedForm(settings) != SignedForm::Unsigned && value >= 0 && value < (1 << patternBits(settings));
}

// A pattern that the decimal side of a signed drill shows as a signed number.
bool isSignedDecimal(int value, int base, const DrillSettings &settings)
{
    return base == 10 && isSignedPattern(value, settings);
}

// Digits typed least significant first: the sign still stands in front of
// them, where it is written whatever the order of the digits.
std::optional<int> readReversed(QStringView text, int base)
{
    text = withoutBlanks(text);
    QString sign;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        sign = text.front();
        text = text.mid(1);
    }
    // Reversed, a blank after the sign or a sign behind the digits would come
    // to stand where it is allowed.
    if (!text.isEmpty() && (isBlank(text.front()) || text.back() == u'+' || text.back() == u'-'))
        return std::nullopt;
    return readNumber(sign + inverse(text.toString()), base);
}

// A value that a drill with a point deals: a pattern of its width.
bool isPointPattern(int value, const DrillSettings &settings)
{
    return pointForm(settings) != PointForm::None && value >= 0 && value < (1 << patternBits(settings));
}

// The pattern side of a drill with a point. Where its bytes are exchanged the
// binary point would stand among bits of the other byte, so it is left out.
QString pointPatternWritten(int pattern, int base, const DrillSettings &settings)
{
    const PointDrill::Reading reading = PointDrill::readingOf(settings);
    const QString text = swapsBytes(base, settings)
        ? QString::number(inverseWord(pattern), base).rightJustified(digitWidth(base, true), u'0')
        : PointDrill::patternText(pattern, base, reading);
    return reversesDigits(base, settings) ? inverse(text) : text;
}

std::optional<int> pointValueWrittenIn(QStringView text, int base, const DrillSettings &settings)
{
    PointDrill::Reading reading = PointDrill::readingOf(settings);
    if (base == 10) {
        const std::optional<PointValue::Decimal> number = PointValue::read(text);
        if (!number)
            return std::nullopt;
        if (reading.form == PointForm::FloatingPoint)
            return PointValue::nearestFloat(*number, PointValue::floatFormat(reading.bits));
        return PointValue::fixedPointPattern(*number, reading.bits, reading.fractionBits, reading.signedForm);
    }
    // A pattern has bits, not a sign.
    if (text.contains(u'-') || text.contains(u'+') || text.contains(u'\u2212'))
        return std::nullopt;
    if (swapsBytes(base, settings))
        reading.form = PointForm::None;
    const QString untwisted = reversesDigits(base, settings) ? inverse(text.trimmed().toString()) : text.toString();
    std::optional<int> pattern = PointDrill::readPattern(untwisted, base, reading);
    if (pattern && swapsBytes(base, settings))
        pattern = inverseWord(*pattern);
    return pattern;
}

} // namespace

QString writtenIn(int value, int base, const DrillSettings &settings)
{
    if (isPointPattern(value, settings)) {
        if (base != 10)
            return pointPatternWritten(value, base, settings);
        // A floating-point task shows the shortest decimal of its pattern;
        // the right answer is the pattern's exact value.
        const PointDrill::Reading reading = PointDrill::readingOf(settings);
        return base == settings.baseSource ? PointDrill::decimalTask(value, reading, settings.decimalSeparator)
                                           : PointDrill::decimalAnswer(value, reading, settings.decimalSeparator);
    }
    if (isSignedDecimal(value, base, settings))
        return signedText(signedValue(value, signedForm(settings), patternBits(settings)));
    if (swapsBytes(base, settings))
        value = inverseWord(value);
    // A negative value has no digits of its own; write its 32 bits instead.
    const QString digits = QString::number(uint(value), base);
    const QString text
        = QStringLiteral("%1").arg(digits, digitWidth(base, isWideRange(settings.rangeMax)), QLatin1Char('0'));
    return reversesDigits(base, settings) ? inverse(text) : text;
}

std::optional<int> valueWrittenIn(QStringView text, int base, const DrillSettings &settings)
{
    if (pointForm(settings) != PointForm::None)
        return pointValueWrittenIn(text, base, settings);
    const SignedForm form = signedForm(settings);
    if (form != SignedForm::Unsigned && base == 10) {
        const std::optional<SignedNumber> number = readSigned(text);
        return number ? signedPattern(*number, form, patternBits(settings)) : std::nullopt;
    }
    // A pattern has bits, not a sign.
    if (form != SignedForm::Unsigned && text.contains(u'-'))
        return std::nullopt;
    std::optional<int> value = reversesDigits(base, settings) ? readReversed(text, base) : readNumber(text, base);
    if (value && swapsBytes(base, settings))
        value = inverseWord(*value);
    return value;
}

QString taskText(int value, const DrillSettings &settings)
{
    return writtenIn(value, settings.baseSource, settings);
}

std::optional<int> taskValue(QStringView taskText, const DrillSettings &settings)
{
    return valueWrittenIn(taskText, settings.baseSource, settings);
}

QString rightAnswer(int value, const DrillSettings &settings)
{
    return writtenIn(value, settings.baseDestination, settings);
}

namespace {

// In a signed form both zeros are right, and a decimal number that the width
// cannot hold is a wrong number, not a mistyped one.
Mark markSigned(int task, const QString &answer, const DrillSettings &settings)
{
    const SignedForm form = signedForm(settings);
    const int bits = patternBits(settings);
    const int right = signedValue(task, form, bits).value();
    if (settings.baseDestination == 10) {
        const std::optional<SignedNumber> number = readSigned(answer);
        if (!number)
            return Mark::Error;
        return number->value() == right ? Mark::Ok : Mark::No;
    }
    const std::optional<int> pattern = valueWrittenIn(answer, settings.baseDestination, settings);
    if (!pattern)
        return Mark::Error;
    if (*pattern < 0 || *pattern >= (1 << bits))
        return Mark::No;
    return signedValue(*pattern, form, bits).value() == right ? Mark::Ok : Mark::No;
}

// A decimal answer names the number the pattern stands for; a pattern
// answer is the pattern dealt, or, for a NaN, any NaN.
Mark markPoint(const QString &taskText, const QString &answer, const DrillSettings &settings)
{
    const std::optional<int> task = taskValue(taskText, settings);
    if (!task)
        return Mark::Error;
    const PointDrill::Reading reading = PointDrill::readingOf(settings);
    if (settings.baseDestination == 10)
        return PointDrill::markDecimal(answer, *task, reading);
    return PointDrill::markPatternRead(valueWrittenIn(answer, settings.baseDestination, settings), *task, reading);
}

} // namespace

Mark markAnswer(const QString &taskText, const QString &answer, const DrillSettings &settings)
{
    if (pointForm(settings) != PointForm::None)
        return markPoint(taskText, answer, settings);
    const std::optional<int> task = taskValue(taskText, settings);
    if (task && signedForm(settings) != SignedForm::Unsigned)
        return markSigned(*task, answer, settings);
    const std::optional<int> number = valueWrittenIn(answer, settings.baseDestination, settings);
    if (!task || !number)
        return Mark::Error;
    return *task == *number ? Mark::Ok : Mark::No;
}

int groupSize(int base, int otherBase)
{
    const int smaller = qMin(base, otherBase);
    const int larger = qMax(base, otherBase);
    if (smaller < minBase || smaller == larger)
        return 0;
    int power = smaller;
    int digits = 1;
    while (power < larger) {
        power *= smaller;
        ++digits;
    }
    return power == larger ? digits : 0;
}

namespace {

QString padded(const QString &digits, int width)
{
    return digits.rightJustified(width, QLatin1Char('0'));
}

PlaceValues placeValues(int value, int base, int answerWidth)
{
    PlaceValues step;
    step.base = base;
    step.digits = QString::number(value, base);
    step.value = value;
    if (answerWidth > 0)
        step.answer = padded(QString::number(value), answerWidth);
    int placeValue = 1;
    for (qsizetype i = step.digits.size() - 1; i >= 0; --i) {
        step.digitValues.prepend(digitValue(step.digits[i]));
        step.placeValues.prepend(placeValue);
        placeValue *= base;
    }
    return step;
}

void appendDivisions(QList<Step> &steps, int value, int base, int answerWidth)
{
    RemaindersRead read;
    read.base = base;
    int dividend = value;
    do {
        const Division division { dividend, base, dividend / base, dividend % base };
        steps.append(division);
        read.remainders.prepend(division.remainder);
        dividend = division.quotient;
    } while (dividend > 0);
    for (int remainder : std::as_const(read.remainders))
        read.digits.append(QString::number(remainder, base));
    read.digits = padded(read.digits, answerWidth);
    steps.append(read);
}

// The groups come from the digits as the task shows them, fill zeros and
// all, so that every digit of the answer is one of a group's.
Grouping grouping(int value, int fromBase, int toBase, int size, bool wide)
{
    Grouping step { fromBase, toBase, size, {}, padded(QString::number(value, toBase), digitWidth(toBase, wide)) };
    const QString digits = padded(QString::number(value, fromBase), digitWidth(fromBase, wide));
    if (fromBase < toBase) {
        const QString whole = padded(digits, int((digits.size() + size - 1) / size * size));
        for (qsizetype at = 0; at < whole.size(); at += size) {
            const QString group = whole.mid(at, size);
            step.groups.append({ group, QString::number(group.toInt(nullptr, fromBase), toBase) });
        }
    } else {
        for (const QChar digit : digits)
            step.groups.append({ QString(digit), padded(QString::number(digitValue(digit), toBase), size) });
    }
    return step;
}

} // namespace

namespace {

// Undoes the twists of a task, in the reverse order of their making.
void appendTaskUntwisted(QList<Step> &steps, int value, const DrillSettings &settings)
{
    const int source = settings.baseSource;
    const QString task = taskText(value, settings);
    const QString unreversed = reversesDigits(source, settings) ? inverse(task) : task;
    if (reversesDigits(source, settings))
        steps.append(DigitsReversed { task, unreversed });
    if (swapsBytes(source, settings)) {
        steps.append(BytesExchanged {
            unreversed, padded(QString::number(value, source), digitWidth(source, isWideRange(settings.rangeMax))) });
    }
}

// Applies the twists of the destination to its digits, and gives the answer.
void appendAnswerTwisted(QList<Step> &steps, int value, const DrillSettings &settings)
{
    const int destination = settings.baseDestination;
    const int width = digitWidth(destination, isWideRange(settings.rangeMax));
    QString written = padded(QString::number(value, destination), width);
    if (swapsBytes(destination, settings)) {
        const QString swapped = padded(QString::number(inverseWord(value), destination), width);
        steps.append(BytesExchanged { written, swapped });
        written = swapped;
    }
    if (reversesDigits(destination, settings))
        steps.append(DigitsReversed { written, inverse(written) });
    steps.append(AnswerStep { rightAnswer(value, settings) });
}

// A negative number's pattern worked out again from the bits of its magnitude,
// as a teacher checks it beside the division.
void appendNegativeCheck(QList<Step> &steps, int magnitude, int pattern, SignedForm form, int bits)
{
    const QString patternBits = padded(QString::number(pattern, 2), bits);
    if (form == SignedForm::SignAndMagnitude) {
        steps.append(SignBitSet { magnitude, padded(QString::number(magnitude, 2), bits - 1), patternBits, pattern });
        return;
    }
    const QString magnitudeBits = padded(QString::number(magnitude, 2), bits);
    QString inverted = magnitudeBits;
    for (QChar &bit : inverted)
        bit = bit == u'0' ? u'1' : u'0';
    if (form == SignedForm::OnesComplement) {
        steps.append(BitsInverted { magnitude, magnitudeBits, inverted, pattern });
        return;
    }
    steps.append(BitsInverted { magnitude, magnitudeBits, inverted });
    steps.append(OneAdded { inverted, patternBits, pattern });
}

// From a pattern to its signed number, from a signed number to its pattern.
QList<Step> signedSteps(int pattern, const DrillSettings &settings)
{
    const SignedForm form = signedForm(settings);
    const int bits = patternBits(settings);
    const SignedNumber number = signedValue(pattern, form, bits);
    QList<Step> steps;
    if (settings.baseDestination == 10 && settings.baseSource != 10) {
        appendTaskUntwisted(steps, pattern, settings);
        steps.append(placeValues(pattern, settings.baseSource, 0));
        steps.append(SignedRead { form, bits, pattern, number });
        steps.append(AnswerStep { rightAnswer(pattern, settings) });
    } else if (settings.baseSource == 10 && settings.baseDestination != 10) {
        steps.append(SignedWritten { form, bits, number, pattern });
        const int destination = settings.baseDestination;
        appendDivisions(steps, pattern, destination, digitWidth(destination, isWideRange(settings.rangeMax)));
        if (number.negative)
            appendNegativeCheck(steps, number.magnitude, pattern, form, bits);
        appendAnswerTwisted(steps, pattern, settings);
    } else {
        // Only a hand-made preset asks for base 10 on both sides.
        steps.append(AnswerStep { rightAnswer(pattern, settings) });
    }
    return steps;
}

// Between a pattern and its number with a point, the pattern side's twists
// undone or applied around the working.
QList<Step> pointSteps(int pattern, const DrillSettings &settings)
{
    const int source = settings.baseSource;
    const int destination = settings.baseDestination;
    QList<Step> steps;
    if (source != 10)
        appendTaskUntwisted(steps, pattern, settings);
    steps.append(PointWorking { pattern, source, destination, settings });
    if (destination != 10) {
        const PointDrill::Reading reading = PointDrill::readingOf(settings);
        QString written = PointDrill::patternText(pattern, destination, reading);
        if (swapsBytes(destination, settings)) {
            const QString plain = QString::number(pattern, destination).rightJustified(written.size(), u'0');
            const QString swapped
                = QString::number(inverseWord(pattern), destination).rightJustified(written.size(), u'0');
            steps.append(BytesExchanged { plain, swapped });
            written = swapped;
        }
        if (reversesDigits(destination, settings))
            steps.append(DigitsReversed { written, inverse(written) });
    }
    steps.append(AnswerStep { rightAnswer(pattern, settings) });
    return steps;
}

} // namespace

QList<Step> workedSteps(int value, const DrillSettings &settings)
{
    const int source = settings.baseSource;
    const int destination = settings.baseDestination;
    const bool wide = isWideRange(settings.rangeMax);
    QList<Step> steps;
    if (value < 0) {
        steps.append(AnswerStep { rightAnswer(value, settings) });
        return steps;
    }

    if (isPointPattern(value, settings))
        return pointSteps(value, settings);
    if (isSignedPattern(value, settings))
        return signedSteps(value, settings);

    appendTaskUntwisted(steps, value, settings);

    // The steps write the answer with the leading zeros of the last line.
    const int width = digitWidth(destination, wide);
    if (source == destination) {
        // Only a hand-made preset asks for this; there is nothing to convert.
    } else if (const int size = groupSize(source, destination)) {
        steps.append(grouping(value, source, destination, size, wide));
    } else {
        if (source != 10)
            steps.append(placeValues(value, source, destination == 10 ? width : 0));
        if (destination != 10)
            appendDivisions(steps, value, destination, width);
    }
    appendAnswerTwisted(steps, value, settings);
    return steps;
}

namespace {

QString withoutLeadingZeros(const QString &digits)
{
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == u'0')
        ++first;
    return digits.mid(first);
}

// How many digits two numbers differ in, aligned on the right.
qsizetype differingDigits(const QString &one, const QString &other)
{
    const qsizetype width = qMax(one.size(), other.size());
    const QString a = padded(one, int(width));
    const QString b = padded(other, int(width));
    qsizetype differing = 0;
    for (qsizetype i = 0; i < width; ++i)
        differing += a[i] != b[i];
    return differing;
}

bool isDigitCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
}

// Digits and letters alone, after a "+" that may stand in front of them.
bool isDigitsText(QStringView typed)
{
    if (typed.startsWith(u'+'))
        typed = typed.mid(1);
    return !typed.isEmpty() && std::all_of(typed.cbegin(), typed.cend(), isDigitCharacter);
}

// The digits of a text in a base in the order they are read, most significant
// first: without a sign, without the "0x" of base 16, the digit reversal undone.
QString digitsAsRead(const QString &text, int base, const DrillSettings &settings)
{
    QString digits = text;
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits.remove(0, 1);
    if (base == 16 && digits.startsWith(QLatin1String("0x")))
        digits.remove(0, 2);
    return reversesDigits(base, settings) ? inverse(digits) : digits;
}

// The same magnitude of another sign, or a number right in another signed form.
Slip signSlip(int pattern, int typedNumber, int right, const DrillSettings &settings, bool typedIsPattern)
{
    if (typedNumber == -right && right != 0)
        return Slip::SignWrong;
    const int bits = patternBits(settings);
    const SignedForm drilled = signedForm(settings);
    const std::pair<SignedForm, Slip> others[] = {
        { SignedForm::TwosComplement, Slip::ReadAsTwosComplement },
        { SignedForm::OnesComplement, Slip::ReadAsOnesComplement },
        { SignedForm::SignAndMagnitude, Slip::ReadAsSignAndMagnitude },
    };
    for (const auto &[form, slip] : others) {
        if (form == drilled)
            continue;
        // A pattern typed for a number is read in the other form; a number
        // typed for a pattern is what the other form reads the pattern as.
        const bool rightThere = typedIsPattern ? signedValue(typedNumber, form, bits).value() == right
                                               : signedValue(pattern, form, bits).value() == typedNumber;
        if (rightThere)
            return slip;
    }
    return Slip::None;
}

Slip signedSlip(int pattern, const QString &typed, const DrillSettings &settings)
{
    const SignedForm form = signedForm(settings);
    const int bits = patternBits(settings);
    const SignedNumber rightNumber = signedValue(pattern, form, bits);
    const int right = rightNumber.value();
    const QString task = taskText(pattern, settings);
    const QString rightText = rightAnswer(pattern, settings);
    const bool wide = isWideRange(settings.rangeMax);
    const bool swapSeen = wide && inverseWord(pattern) != pattern;

    if (settings.baseDestination == 10) {
        const std::optional<SignedNumber> number = readSigned(typed);
        if (number && number->value() == right)
            return Slip::None;
        // The task's own digits, as they stand or read in its base.
        if (std::all_of(typed.cbegin(), typed.cend(), isDigitCharacter)) {
            if (withoutLeadingZeros(typed) == withoutLeadingZeros(task))
                return Slip::TaskCopied;
            if (valueWrittenIn(typed, settings.baseSource, settings) == pattern)
                return Slip::SourceBase;
        }
        if (!number)
            return Slip::None;
        const QString digits = QString::number(number->magnitude);
        if (swapSeen && number->value() == signedValue(inverseWord(pattern), form, bits).value())
            return Slip::BytesExchanged;
        // A pattern that stands for itself would have been right.
        if (number->value() == pattern)
            return Slip::ReadAsUnsigned;
        const QPair<int, int> range = signedRange(form, bits);
        if (number->value() < range.first || number->value() > range.second)
            return Slip::OutOfRange;
        if (const Slip sign = signSlip(pattern, number->value(), right, settings, false); sign != Slip::None)
            return sign;
        const QString rightDigits = QString::number(rightNumber.magnitude);
        if (number->negative == rightNumber.negative && digits != rightDigits) {
            if (withoutLeadingZeros(inverse(digits)) == rightDigits)
                return Slip::DigitsReversed;
            if (differingDigits(digits, rightDigits) == 1)
                return Slip::OneDigitWrong;
        }
        return Slip::None;
    }

    const int destination = settings.baseDestination;
    const std::optional<int> typedPattern = valueWrittenIn(typed, destination, settings);
    const bool inWidth = typedPattern && *typedPattern >= 0 && *typedPattern < (1 << bits);
    if (inWidth && signedValue(*typedPattern, form, bits).value() == right)
        return Slip::None;
    // The task is a signed number here: a copy of it may well have its sign.
    const std::optional<SignedNumber> typedNumber = readSigned(typed);
    const std::optional<SignedNumber> taskNumber = readSigned(task);
    if (typedNumber && taskNumber && typedNumber->negative == taskNumber->negative
        && typedNumber->magnitude == taskNumber->magnitude)
        return Slip::TaskCopied;
    if (!isDigitsText(typed))
        return Slip::None;
    // The pattern worked out in base 10 and left there.
    if (readNumber(typed, 10) == pattern)
        return Slip::SourceBase;
    const QString asRead = digitsAsRead(typed, destination, settings);
    const QString rightAsRead = digitsAsRead(rightText, destination, settings);
    if (withoutLeadingZeros(inverse(asRead)) == withoutLeadingZeros(rightAsRead))
        return Slip::DigitsReversed;
    if (swapSeen && typedPattern == inverseWord(pattern))
        return Slip::BytesExchanged;
    if (inWidth) {
        if (const Slip sign = signSlip(pattern, *typedPattern, right, settings, true); sign != Slip::None)
            return sign;
    }
    if (typedPattern && differingDigits(asRead, rightAsRead) == 1)
        return Slip::OneDigitWrong;
    return Slip::None;
}

// A decimal answer: the slips of reading a pattern with a point; a pattern
// answer: the task copied, or the right digits from the other end.
Slip pointSlip(int pattern, const QString &typed, const DrillSettings &settings)
{
    const QString task = taskText(pattern, settings);
    const QString right = rightAnswer(pattern, settings);
    const auto digitsOf = [](QString text) { return withoutLeadingZeros(text.remove(u'.').remove(u',')); };
    if (markAnswer(task, typed, settings) == Mark::Ok)
        return Slip::None;
    if (digitsOf(typed) == digitsOf(task))
        return Slip::TaskCopied;
    if (settings.baseDestination != 10)
        return digitsOf(inverse(typed)) == digitsOf(right) ? Slip::DigitsReversed : Slip::None;
    switch (PointDrill::slip(typed, pattern, PointDrill::readingOf(settings))) {
    case PointDrill::Slip::None:
        break;
    case PointDrill::Slip::FractionAsInteger:
        return Slip::FractionAsInteger;
    case PointDrill::Slip::BiasLeftOut:
        return Slip::BiasLeftOut;
    case PointDrill::Slip::HiddenBitForgotten:
        return Slip::HiddenBitForgotten;
    case PointDrill::Slip::SignWrong:
        return Slip::SignWrong;
    }
    return Slip::None;
}

} // namespace

Slip slip(int value, QStringView answer, const DrillSettings &settings)
{
    const QString typed = answer.trimmed().toString().toLower();
    if (!typed.isEmpty() && isPointPattern(value, settings))
        return pointSlip(value, typed, settings);
    if (!typed.isEmpty() && isSignedPattern(value, settings))
        return signedSlip(value, typed, settings);
    if (value < 0 || !isDigitsText(typed))
        return Slip::None;
    const int destination = settings.baseDestination;
    const std::optional<int> typedValue = valueWrittenIn(typed, destination, settings);
    if (typedValue == value)
        return Slip::None;

    // The task copied and the base of the task explain an answer that is no
    // number of the destination as well as one that is.
    if (withoutLeadingZeros(typed) == withoutLeadingZeros(taskText(value, settings)))
        return Slip::TaskCopied;
    if (readNumber(typed, settings.baseSource) == value
        || valueWrittenIn(typed, settings.baseSource, settings) == value)
        return Slip::SourceBase;
    if (!typedValue)
        return Slip::None;
    const QString asRead = digitsAsRead(typed, destination, settings);
    const QString right = digitsAsRead(rightAnswer(value, settings), destination, settings);
    if (withoutLeadingZeros(inverse(asRead)) == withoutLeadingZeros(right))
        return Slip::DigitsReversed;
    // Only a range of 16-bit values has two bytes to exchange.
    if (isWideRange(settings.rangeMax) && inverseWord(value) != value && typedValue == inverseWord(value))
        return Slip::BytesExchanged;
    if (differingDigits(asRead, right) == 1)
        return Slip::OneDigitWrong;
    return Slip::None;
}

QString spokenDigits(QStringView digits)
{
    QString spoken;
    spoken.reserve(digits.size() * 2);
    for (const QChar digit : digits) {
        if (!spoken.isEmpty())
            spoken.append(QLatin1Char(' '));
        spoken.append(digit == u'-' ? QChar(u'\u2212') : digit);
    }
    return spoken;
}

} // namespace Drill
