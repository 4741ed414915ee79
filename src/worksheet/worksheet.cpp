// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet.h"

#include "correction.h"
#include "drill.h"
#include "pointdrill.h"
#include "radixiaversion.h"

#include <QRandomGenerator>
#include <QTextDocumentFragment>

#include <algorithm>

// The settings field is public and may hold values out of range, so the methods that deal,
// describe or title the sheet read it through here. That keeps the printed instructions and footer
// in step with the numbers dealt.
DrillSettings Worksheet::boundedSettings() const
{
    return Drill::bounded(settings);
}

// Deals the values first, then has the drill write each one as task and answer. All of it uses the
// one bounded copy of the settings, and the same seed, count and settings give the same list
// again.
QList<Worksheet::Task> Worksheet::tasks() const
{
    const DrillSettings dealt = boundedSettings();
    // A task count out of range is clamped, not refused: 0 deals one task and 500 deals 200.
    const QList<int> values = dealValues(seed, qBound(minTasks, taskCount, maxTasks), dealt);
    QList<Task> result;
    result.reserve(values.size());
    // Only this pairing gives a shortest form of its own; in every other case the right answer
    // itself serves as the shortest.
    const bool anyDecimal = Drill::pointForm(dealt) == PointForm::FloatingPoint && dealt.baseDestination == 10;
    for (int i = 0; i < values.size(); ++i) {
        const QString answer = Drill::rightAnswer(values[i], dealt);
        const QString shortest = anyDecimal
            ? PointDrill::decimalTask(values[i], PointDrill::readingOf(dealt), dealt.decimalSeparator)
            : answer;
        result.append({ i + 1, values[i], Drill::taskText(values[i], dealt), answer, shortest });
    }
    return result;
}

QString Worksheet::shownTitle() const
{
    // A title of nothing but blanks becomes empty here and so gets the default title too.
    const QString typed = title.simplified();
    return typed.isEmpty() ? defaultTitle(presetName, boundedSettings()) : typed;
}

// The order of the lines is fixed: the task, the digit order, the byte order, then either the
// reading with a point or the signed form. Unsigned numbers without a point add no last line.
QStringList Worksheet::instructions() const
{
    const DrillSettings dealt = boundedSettings();
    const int source = dealt.baseSource;
    const int destination = dealt.baseDestination;
    QStringList lines { tr("Write each number of base %1 in base %2.").arg(source).arg(destination) };
    if (Drill::reversesDigits(source, dealt) || Drill::reversesDigits(destination, dealt))
        lines.append(tr("Numbers in base 2 are written least significant digit first."));
    const bool sourceSwapped = Drill::swapsBytes(source, dealt);
    const bool destinationSwapped = Drill::swapsBytes(destination, dealt);
    if (sourceSwapped && destinationSwapped) {
        lines.append(
            tr("Numbers in base %1 and base %2 are written with the two bytes of their 16-bit value exchanged.")
                .arg(source)
                .arg(destination));
    } else if (sourceSwapped || destinationSwapped) {
        // Exactly one of the two flags is set in this branch, so testing the source is enough to
        // pick the base that is named.
        lines.append(tr("Numbers in base %1 are written with the two bytes of their 16-bit value exchanged.")
                         .arg(sourceSwapped ? source : destination));
    }
    // A reading with a point names its signed form itself.
    if (const QString reading = readingInstruction(dealt); !reading.isEmpty()) {
        // Going on to the switch below would state the signed form a second time.
        lines.append(reading);
        return lines;
    }
    const int bits = Drill::patternBits(dealt);
    switch (Drill::signedForm(dealt)) {
    case SignedForm::Unsigned:
        break;
    case SignedForm::TwosComplement:
        lines.append(tr("The numbers are signed, in %1-bit two's complement.").arg(bits));
        break;
    case SignedForm::OnesComplement:
        lines.append(tr("The numbers are signed, in %1-bit one's complement.").arg(bits));
        break;
    case SignedForm::SignAndMagnitude:
        lines.append(tr("The numbers are signed, in %1-bit sign and magnitude.").arg(bits));
        break;
    }
    return lines;
}

// An empty result means that the numbers have no point, and instructions() then names the signed
// form by itself. Expects settings that are already bounded.
QString Worksheet::readingInstruction(const DrillSettings &dealt)
{
    const int bits = Drill::patternBits(dealt);
    switch (Drill::pointForm(dealt)) {
    case PointForm::None:
        break;
    case PointForm::FixedPoint: {
        const int fractionBits = dealt.fractionBits;
        // The pattern's full width is split in two, so in the signed forms the sign bit counts
        // among the integer bits: 8 bits with 3 fraction bits read as Q5.3.
        const int integerBits = bits - fractionBits;
        switch (Drill::signedForm(dealt)) {
        case SignedForm::Unsigned:
            return tr("Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, unsigned.")
                .arg(bits)
                .arg(integerBits)
                .arg(fractionBits);
        case SignedForm::TwosComplement:
            return tr("Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, two's complement.")
                .arg(bits)
                .arg(integerBits)
                .arg(fractionBits);
        case SignedForm::OnesComplement:
            return tr("Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, one's complement.")
                .arg(bits)
                .arg(integerBits)
                .arg(fractionBits);
        case SignedForm::SignAndMagnitude:
            return tr(
                "Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, sign and magnitude.")
                .arg(bits)
                .arg(integerBits)
                .arg(fractionBits);
        }
        // Each signed form listed above returns its own sentence; any other value ends in the
        // empty string.
        break;
    }
    case PointForm::FloatingPoint:
        // Every width other than 16 is described as the 8-bit format, so a further floating-point
        // width would need a text of its own here.
        return bits == 16
            ? tr("Each number in base 10 stands for a pattern of 16 bits in IEEE 754 half precision: a sign bit, "
                 "5 exponent bits of bias 15 and 10 fraction bits.")
            : tr("Each number in base 10 stands for an 8-bit minifloat: a sign bit, 4 exponent bits of bias 7 "
                 "and 3 fraction bits.");
    }
    return QString();
}

QString Worksheet::settingsText() const
{
    const DrillSettings dealt = boundedSettings();
    QStringList parts {
        tr("base %1 to base %2").arg(dealt.baseSource).arg(dealt.baseDestination),
        tr("numbers %1 to %2").arg(dealt.rangeMin).arg(dealt.rangeMax),
    };
    // Only the twists that change a number of the sheet, as the instructions name them.
    if (Drill::reversesDigits(dealt.baseSource, dealt) || Drill::reversesDigits(dealt.baseDestination, dealt))
        parts.append(tr("binary least significant digit first"));
    // One mention covers either base or both, whereas instructions() says which base is meant.
    if (Drill::swapsBytes(dealt.baseSource, dealt) || Drill::swapsBytes(dealt.baseDestination, dealt))
        parts.append(tr("bytes exchanged"));
    const int bits = Drill::patternBits(dealt);
    switch (Drill::signedForm(dealt)) {
    case SignedForm::Unsigned:
        break;
    case SignedForm::TwosComplement:
        parts.append(tr("two's complement, %1 bits").arg(bits));
        break;
    case SignedForm::OnesComplement:
        parts.append(tr("one's complement, %1 bits").arg(bits));
        break;
    case SignedForm::SignAndMagnitude:
        parts.append(tr("sign and magnitude, %1 bits").arg(bits));
        break;
    }
    switch (Drill::pointForm(dealt)) {
    case PointForm::None:
        break;
    case PointForm::FixedPoint:
        parts.append(tr("fixed point Q%1.%2").arg(bits - dealt.fractionBits).arg(dealt.fractionBits));
        break;
    case PointForm::FloatingPoint:
        parts.append(
            bits == 16 ? tr("floating point, IEEE 754 half precision") : tr("floating point, 8-bit minifloat"));
        break;
    }
    return parts.join(QStringLiteral(" · "));
}

QString Worksheet::footer() const
{
    // The parts of settingsText() are joined by the same separator, so the footer reads as one
    // flat list.
    return QStringList { presetName, settingsText(), tr("seed %1").arg(seed),
        QStringLiteral("Radixia %1").arg(QStringLiteral(RADIXIA_VERSION)) }
        .join(QStringLiteral(" · "));
}

QString Worksheet::defaultTitle(const QString &presetName, const DrillSettings &settings)
{
    return tr("%1: base %2 to base %3").arg(presetName).arg(settings.baseSource).arg(settings.baseDestination);
}

// Expects bounded settings with rangeMin no greater than rangeMax. The generator is local and
// seeded afresh, and a draw does not depend on count, so a longer deal begins with the values of a
// shorter one.
QList<int> Worksheet::dealValues(quint32 seed, int count, const DrillSettings &settings)
{
    QRandomGenerator generator(seed);
    const quint32 span = quint32(settings.rangeMax - settings.rangeMin) + 1;
    QList<int> values;
    values.reserve(count);
    // The values dealt since the range was last used up, in order.
    QList<int> used;
    for (int i = 0; i < count; ++i) {
        // A used-up range starts a new round. With the range 0 to 3 and 10 tasks, two rounds deal
        // all four values and a third deals two of them.
        if (quint32(used.size()) >= span)
            used.clear();
        // The n-th value of the range that is not used yet, n from the drill's draw.
        DrillSettings rest = settings;
        // The range shrinks by one for each used value, so the draw picks a place among the unused
        // values, not yet the value itself.
        rest.rangeMax = settings.rangeMin + int(span - quint32(used.size())) - 1;
        int value = Drill::drawValue(generator.generate(), rest);
        // Steps over the used values, which must be in ascending order. In the range 1 to 5 with 2
        // and 3 used, the draw is from 1 to 3; a draw of 2 moves to 3, then to 4, the second
        // unused value. In descending order it would stop at 3, a duplicate.
        for (const int skipped : std::as_const(used)) {
            if (skipped <= value)
                ++value;
        }
        // Inserting at the lower bound keeps the ascending order that the loop above relies on,
        // while values keeps the order of dealing.
        used.insert(std::lower_bound(used.begin(), used.end(), value), value);
        values.append(value);
    }
    return values;
}

QStringList Worksheet::stepLines(int value, const DrillSettings &settings)
{
    // The rich text keeps each number whole, where the spoken one spells it
    // out digit by digit; its line breaks are for a tooltip, and a page wraps
    // the lines at its own width.
    const QString rich = Correction::richText(Drill::workedSteps(value, settings), QStringLiteral("monospace"));
    // Line breaks and paragraphs of the rich text both come out as newlines here, and the markup
    // is gone.
    const QStringList broken = QTextDocumentFragment::fromHtml(rich).toPlainText().split(QLatin1Char('\n'));
    QStringList lines;
    for (const QString &line : broken) {
        if (line.trimmed().isEmpty())
            continue;
        // A leading blank marks the continuation of the line before, so "a = b" followed by "  +
        // c" becomes "a = b + c". The test has to come before simplified(), which strips that
        // blank. An indented first line has nothing to join and stands alone.
        if (line.front().isSpace() && !lines.isEmpty())
            lines.last() = (lines.last() + QLatin1Char(' ') + line).simplified();
        else
            lines.append(line.simplified());
    }
    return lines;
}

Worksheet::Paper Worksheet::paperFor(const QLocale &locale)
{
    // The countries whose C library locales print on Letter.
    static const QList<QLocale::Territory> letter {
        QLocale::UnitedStates,
        QLocale::Canada,
        QLocale::Mexico,
        QLocale::Chile,
        QLocale::Colombia,
        QLocale::CostaRica,
        QLocale::DominicanRepublic,
        QLocale::ElSalvador,
        QLocale::Guatemala,
        QLocale::Nicaragua,
        QLocale::Panama,
        QLocale::Philippines,
        QLocale::PuertoRico,
        QLocale::Venezuela,
        QLocale::UnitedStatesVirginIslands,
    };
    // Only the territory counts, not the language: English for the United States gives Letter,
    // English for the United Kingdom A4.
    return letter.contains(locale.territory()) ? Paper::Letter : Paper::A4;
}

Worksheet::Paper Worksheet::defaultPaper()
{
    // The order is the precedence: the first variable that is not empty decides, and the later
    // ones are not looked at. An empty variable counts as unset.
    for (const char *variable : { "LC_ALL", "LC_PAPER", "LANG" }) {
        const QString name = qEnvironmentVariable(variable);
        if (name.isEmpty())
            continue;
        // The C locale prints on A4, where QLocale would read it as the United States.
        if (name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) || name == QLatin1String("POSIX"))
            return Paper::A4;
        return paperFor(QLocale(name));
    }
    return Paper::A4;
}

// The upper bound is exclusive, so the seed runs from 1 to 999999, well within maxSeed. It comes
// from the global generator, which is apart from the seeded one in dealValues().
quint32 Worksheet::newSeed()
{
    // Short enough to read off the footer and type in again.
    return QRandomGenerator::global()->bounded(1U, 1000000U);
}
