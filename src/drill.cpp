// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <algorithm>
#include <numeric>

// Deals the numbers of an exercise, writes them as task and answer texts in the bases of the
// settings, reads such texts back and marks answers. writtenIn and valueWrittenIn mirror each
// other: writing exchanges bytes and then reverses digits, reading undoes the two in the opposite
// order. Drawing needs a range whose lower end is not above its upper end, which bounded provides.
// Nothing is kept between calls; the random numbers depend on the seed passed in.
bool operator==(const DrillSettings &a, const DrillSettings &b)
{
    return a.baseSource == b.baseSource && a.baseDestination == b.baseDestination && a.rangeMin == b.rangeMin
        && a.rangeMax == b.rangeMax && a.binInverse == b.binInverse && a.endianBig == b.endianBig;
}

namespace Drill {

bool isWideRange(int rangeMax)
{
    return rangeMax > narrowFullScale;
}

int fullScaleValue(int rangeMax)
{
    return isWideRange(rangeMax) ? wideFullScale : narrowFullScale;
}

// The width is that of the largest value of the range's kind, not of rangeMax itself, so all tasks
// of one exercise are padded alike.
int digitWidth(int base, bool wideRange)
{
    const int fullScale = wideRange ? wideFullScale : narrowFullScale;
    return int(QString::number(fullScale, qBound(minBase, base, maxBase)).size());
}

// Exchanges the two low bytes and drops anything above them: 0x1234 gives 0x12 + 0x3400 = 0x3412.
// A second call restores a value of 16 bits.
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

bool swapsBytes(int base, const DrillSettings &settings)
{
    // In bases 2 and 16 a byte is a whole number of digits, eight or two, so the exchange can be
    // seen in the text.
    return settings.endianBig && isWideRange(settings.rangeMax) && (base == 2 || base == 16);
}

bool reversesDigits(int base, const DrillSettings &settings)
{
    return settings.binInverse && base == 2;
}

DrillSettings bounded(const DrillSettings &settings, int maxRangeValue)
{
    DrillSettings result = settings;
    result.baseSource = qBound(minBase, settings.baseSource, maxBase);
    result.baseDestination = qBound(minBase, settings.baseDestination, maxBase);
    // The upper end comes first because it limits the lower one: a range of 300 to 200 becomes 200
    // to 200, given a maxRangeValue of at least 200.
    result.rangeMax = qBound(0, settings.rangeMax, maxRangeValue);
    result.rangeMin = qBound(0, settings.rangeMin, result.rangeMax);
    return result;
}

int drawValue(quint32 random, const DrillSettings &settings)
{
    // Both ends can be drawn, hence the 1: the range 10 to 20 has a span of 11, and the random
    // number 25 gives 10 + 25 % 11 = 13.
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
    // Missed values outside the present range, repeats and those beyond taskCount are left out.
    QList<int> again;
    for (const int value : missed) {
        if (value >= settings.rangeMin && value <= settings.rangeMax && !again.contains(value)
            && again.size() < taskCount)
            again.append(value);
    }
    QRandomGenerator generator(seed);
    // A shuffled list of row numbers spreads the missed values over the exercise; the rows after
    // them get other values.
    QList<int> rows(taskCount);
    std::iota(rows.begin(), rows.end(), 0);
    std::shuffle(rows.begin(), rows.end(), generator);

    QList<int> sorted = again;
    std::sort(sorted.begin(), sorted.end());
    const quint32 span = quint32(settings.rangeMax - settings.rangeMin) + 1;
    // When the missed values fill the whole range, no other is left to draw, and the remainder
    // below would divide by zero.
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
        // This needs the missed values in ascending order. In the range 0 to 9 with 3 and 5
        // missed, a draw of 4 moves past 3 to 5 and past 5 to 6.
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

} // namespace

std::optional<int> readNumber(QStringView text, int base)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    QString number;
    // The sign is set aside so that a prefix can follow it: -0x1F in base 16 becomes -1F, which is
    // -31. A second sign fails the digit check.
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
    // A number too large for an int gives no value.
    return read ? std::optional<int>(value) : std::nullopt;
}

QString writtenIn(int value, int base, const DrillSettings &settings)
{
    if (swapsBytes(base, settings))
        value = inverseWord(value);
    // A negative value has no digits of its own; write its 32 bits instead.
    const QString digits = QString::number(uint(value), base);
    const QString text
        = QStringLiteral("%1").arg(digits, digitWidth(base, isWideRange(settings.rangeMax)), QLatin1Char('0'));
    // Reversing comes after padding, so leading zeros move to the end: 00000110 becomes 01100000.
    return reversesDigits(base, settings) ? inverse(text) : text;
}

std::optional<int> valueWrittenIn(QStringView text, int base, const DrillSettings &settings)
{
    std::optional<int> value
        = reversesDigits(base, settings) ? readNumber(inverse(text.toString()), base) : readNumber(text, base);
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

Mark markAnswer(const QString &taskText, const QString &answer, const DrillSettings &settings)
{
    const std::optional<int> task = taskValue(taskText, settings);
    const std::optional<int> number = valueWrittenIn(answer, settings.baseDestination, settings);
    if (!task || !number)
        return Mark::Error;
    // Values are compared, not texts, so f, F and 0F are the same answer in base 16.
    return *task == *number ? Mark::Ok : Mark::No;
}

} // namespace Drill
