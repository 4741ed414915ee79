// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction.h"

#include "pointcorrection.h"

#include <type_traits>
#include <variant>

// Explains an answer in lines of text, as HTML for a tooltip or as plain text to be spoken: first
// the slip that was made, if it has a wording, then the working step by step. richText and
// spokenText differ just in the Format they hand to lines, which picks the wording by the type of
// each step. Sums, groupings and signed patterns have functions of their own, and the working of a
// pattern with a point comes from PointCorrection as several lines. The numbers shown are mostly
// taken from the steps, not worked out again.
QString Correction::richText(const QList<Drill::Step> &steps, const QString &monospaceFamily, Drill::Slip slip)
{
    const QString fontFamily = monospaceFamily.toHtmlEscaped();
    // The members are the function for digits, the function for words and the line break. Words
    // are escaped before their placeholders are filled, so the markup added by digits and by the
    // line break is kept.
    const Format rich {
        [fontFamily](const QString &text) {
            // One call to arg fills both places, so a %1 or %2 in the font name or the digits
            // stays as it is.
            return QStringLiteral("<span style=\"font-family:'%1'\">%2</span>").arg(fontFamily, text.toHtmlEscaped());
        },
        [](const QString &text) { return text.toHtmlEscaped(); },
        QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;"),
    };
    // The lines keep their length: Qt would wrap a rich tooltip narrowly.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>")
        .arg(lines(steps, slip, rich).join(QStringLiteral("<br>")));
}

QString Correction::spokenText(const QList<Drill::Step> &steps, Drill::Slip slip)
{
    // The empty line break also tells sumLine and groupingLine to keep everything on one line.
    const Format spoken {
        [](const QString &text) { return Drill::spokenDigits(text); },
        [](const QString &text) { return text; },
        QString(),
    };
    return lines(steps, slip, spoken).join(QLatin1Char('\n'));
}

namespace {

// A number as the working writes it, with the minus sign U+2212.
QString numberText(int value)
{
    // The value is widened before the minus is applied, because the lowest int has no positive
    // counterpart in an int.
    return value < 0 ? QStringLiteral("\u2212%1").arg(-qint64(value)) : QString::number(value);
}

// The sign is held apart from the magnitude, so a negative zero is written with its minus, which
// an int could not show.
QString numberText(Drill::SignedNumber number)
{
    return number.negative ? QStringLiteral("\u2212%1").arg(number.magnitude) : QString::number(number.magnitude);
}

} // namespace

// The steps matter for OutOfRange alone, whose form and number of bits stand in the SignedRead
// step. Without such a step, and for None, the text is empty and lines adds nothing for it.
QString Correction::slipText(Drill::Slip slip, const QList<Drill::Step> &steps)
{
    // There is no default label, so that a compiler can warn when a new slip has no case here.
    switch (slip) {
    case Drill::Slip::None:
        break;
    case Drill::Slip::TaskCopied:
        return tr("Your answer is the task copied, not converted.");
    case Drill::Slip::SourceBase:
        return tr("Your answer is written in the base of the task.");
    case Drill::Slip::DigitsReversed:
        return tr("Your answer has the right digits in reverse order.");
    case Drill::Slip::BytesExchanged:
        return tr("Your answer has the two bytes of the 16-bit value exchanged.");
    case Drill::Slip::OneDigitWrong:
        return tr("Your answer has one digit wrong.");
    case Drill::Slip::OutOfRange:
        for (const Drill::Step &step : steps) {
            if (const auto *read = std::get_if<Drill::SignedRead>(&step))
                return rangeText(read->form, read->bits);
        }
        break;
    case Drill::Slip::ReadAsUnsigned:
        return tr("You read the pattern as unsigned.");
    case Drill::Slip::SignWrong:
        return tr("Your answer has the wrong sign.");
    case Drill::Slip::ReadAsTwosComplement:
        return tr("Your answer would be right in two's complement.");
    case Drill::Slip::ReadAsOnesComplement:
        return tr("Your answer would be right in one's complement.");
    case Drill::Slip::ReadAsSignAndMagnitude:
        return tr("Your answer would be right in sign and magnitude.");
    case Drill::Slip::FractionAsInteger:
        // The slips of patterns with a point take their wording from PointCorrection, which keeps
        // it in one place.
        return PointCorrection::slipText(PointDrill::Slip::FractionAsInteger);
    case Drill::Slip::BiasLeftOut:
        return PointCorrection::slipText(PointDrill::Slip::BiasLeftOut);
    case Drill::Slip::HiddenBitForgotten:
        return PointCorrection::slipText(PointDrill::Slip::HiddenBitForgotten);
    }
    return QString();
}

// Unsigned has no wording here and gives an empty text, which lines leaves out.
QString Correction::rangeText(SignedForm form, int bits)
{
    const QPair<int, int> range = Drill::signedRange(form, bits);
    const QString lowest = numberText(range.first);
    const QString highest = numberText(range.second);
    switch (form) {
    case SignedForm::Unsigned:
        break;
    case SignedForm::TwosComplement:
        return tr("Your answer is outside the range of %1-bit two's complement: %2 to %3.")
            .arg(QString::number(bits), lowest, highest);
    case SignedForm::OnesComplement:
        return tr("Your answer is outside the range of %1-bit one's complement: %2 to %3.")
            .arg(QString::number(bits), lowest, highest);
    case SignedForm::SignAndMagnitude:
        return tr("Your answer is outside the range of %1-bit sign and magnitude: %2 to %3.")
            .arg(QString::number(bits), lowest, highest);
    }
    return QString();
}

// The top bit decides: a pattern below it stands for itself.
QString Correction::signedReadLine(const Drill::SignedRead &step)
{
    // With 8 bits full is 256 and half is 128, the value of the top bit. The shift is done in an
    // int, so bits must not exceed 30.
    const int full = 1 << step.bits;
    const int half = full / 2;
    const QString pattern = QString::number(step.pattern);
    const QString number = numberText(step.number);
    // Below half the forms agree, so the form is looked at only after this.
    if (step.pattern < half)
        return tr("Top bit 0 (%1 < %2), so the number is %1").arg(pattern, QString::number(half));
    switch (step.form) {
    case SignedForm::Unsigned:
    case SignedForm::TwosComplement:
        break;
    case SignedForm::OnesComplement:
        return tr("Top bit 1 (%1 ≥ %2), so \u2212(%3 \u2212 %1) = %4")
            .arg(pattern, QString::number(half), QString::number(full - 1), number);
    case SignedForm::SignAndMagnitude:
        return tr("Top bit 1 (%1 ≥ %2), so \u2212(%1 \u2212 %2) = %3").arg(pattern, QString::number(half), number);
    }
    return tr("Top bit 1 (%1 ≥ %2), so %1 \u2212 %3 = %4")
        .arg(pattern, QString::number(half), QString::number(full), number);
}

// The reverse of signedReadLine: it shows how a number becomes its pattern. The pattern itself
// comes with the step; only full and half are worked out here.
QString Correction::signedWrittenLine(const Drill::SignedWritten &step)
{
    const int full = 1 << step.bits;
    const int half = full / 2;
    const QString number = numberText(step.number);
    const QString magnitude = QString::number(step.number.magnitude);
    const QString pattern = QString::number(step.pattern);
    // The sign flag decides, not the value, so a negative zero goes on to the forms that have a
    // pattern for it.
    if (!step.number.negative)
        return tr("%1 is not negative, so the pattern is %1 itself").arg(number);
    const bool zero = step.number.magnitude == 0;
    switch (step.form) {
    case SignedForm::Unsigned:
    case SignedForm::TwosComplement:
        break;
    case SignedForm::OnesComplement: {
        const QString words
            = zero ? tr("%1 is the negative zero: %2 \u2212 %3 = %4") : tr("%1 is negative: %2 \u2212 %3 = %4");
        return words.arg(number, QString::number(full - 1), magnitude, pattern);
    }
    case SignedForm::SignAndMagnitude: {
        const QString words = zero ? tr("%1 is the negative zero: %2 + %3 = %4") : tr("%1 is negative: %2 + %3 = %4");
        return words.arg(number, QString::number(half), magnitude, pattern);
    }
    }
    return tr("%1 is negative: %2 \u2212 %3 = %4").arg(number, QString::number(full), magnitude, pattern);
}

QStringList Correction::lines(const QList<Drill::Step> &steps, Drill::Slip slip, const Format &format)
{
    const auto &digits = format.digits;
    const auto &text = format.text;
    const auto line = [&](const auto &step) -> QString {
        using T = std::decay_t<decltype(step)>;
        if constexpr (std::is_same_v<T, Drill::DigitsReversed>) {
            return text(tr("%1: digits reversed, %2")).arg(digits(step.before), digits(step.after));
        } else if constexpr (std::is_same_v<T, Drill::BytesExchanged>) {
            return text(tr("%1: bytes exchanged, %2")).arg(digits(step.before), digits(step.after));
        } else if constexpr (std::is_same_v<T, Drill::PlaceValues>) {
            return sumLine(step, format);
        } else if constexpr (std::is_same_v<T, Drill::Division>) {
            const QString dividend = QString::number(step.dividend);
            const QString divisor = QString::number(step.divisor);
            const QString quotient = QString::number(step.quotient);
            const QString remainder = QString::number(step.remainder);
            // From 10 on the digit is a letter, so it is named beside the remainder: 13 in base 16
            // is the digit d.
            if (step.remainder < 10)
                return text(tr("%1 ÷ %2 = %3, remainder %4")).arg(dividend, divisor, quotient, remainder);
            return text(tr("%1 ÷ %2 = %3, remainder %4, the digit %5"))
                .arg(dividend, divisor, quotient, remainder, digits(QString::number(step.remainder, step.divisor)));
        } else if constexpr (std::is_same_v<T, Drill::RemaindersRead>) {
            // If there are more digits than remainders, zeros were put in front, and the wording
            // says so.
            if (step.digits.size() <= step.remainders.size()) {
                return text(tr("Remainders from the last to the first: %1 (base %2)"))
                    .arg(digits(step.digits), QString::number(step.base));
            }
            // A long number goes on a line of its own.
            const QString shown = (step.digits.size() > 8 ? format.lineBreak : QString()) + digits(step.digits);
            return text(tr("Remainders from the last to the first, with leading zeros: %1 (base %2)"))
                .arg(shown, QString::number(step.base));
        } else if constexpr (std::is_same_v<T, Drill::Grouping>) {
            return groupingLine(step, format);
        } else if constexpr (std::is_same_v<T, Drill::SignedRead>) {
            return text(signedReadLine(step));
        } else if constexpr (std::is_same_v<T, Drill::SignedWritten>) {
            return text(signedWrittenLine(step));
        } else if constexpr (std::is_same_v<T, Drill::BitsInverted>) {
            // Sixteen bits go on a line of their own.
            const QString inverted = (step.inverted.size() > 8 ? format.lineBreak : QString()) + digits(step.inverted);
            // A pattern below 0 means that there is no value to give yet, and the line ends with
            // the inverted bits.
            if (step.pattern >= 0) {
                return text(tr("Check: %1 is %2 in base 2, its bits inverted %3, which is %4"))
                    .arg(QString::number(step.magnitude), digits(step.bits), inverted, QString::number(step.pattern));
            }
            return text(tr("Check: %1 is %2 in base 2, its bits inverted %3"))
                .arg(QString::number(step.magnitude), digits(step.bits), inverted);
        } else if constexpr (std::is_same_v<T, Drill::SignBitSet>) {
            const QString withSign = (step.withSign.size() > 8 ? format.lineBreak : QString()) + digits(step.withSign);
            // The count of bits is that of the magnitude alone, without the sign bit: 56 is
            // 0111000 in 7 bits, and with the sign bit 10111000, which is 184.
            return text(tr("Check: %1 is %2 in %3 bits, with the sign bit 1 in front %4, which is %5"))
                .arg(QString::number(step.magnitude), digits(step.bits), QString::number(step.bits.size()), withSign,
                    QString::number(step.pattern));
        } else if constexpr (std::is_same_v<T, Drill::OneAdded>) {
            // For example 11000111 + 1 = 11001000, which is 200.
            return text(tr("%1 + 1 = %2, which is %3"))
                .arg(digits(step.before), digits(step.after), QString::number(step.pattern));
        } else if constexpr (std::is_same_v<T, Drill::PointWorking>) {
            // std::visit needs a result for every type of step, but the loop below handles this
            // one itself and does not come here.
            return QString();
        } else {
            // A new type of step without a branch fails to compile here instead of being shown as
            // an answer.
            static_assert(std::is_same_v<T, Drill::AnswerStep>);
            return text(tr("Right answer: %1")).arg(digits(step.answer));
        }
    };
    QStringList result;
    if (const QString said = slipText(slip, steps); !said.isEmpty())
        result.append(text(said));
    for (const Drill::Step &step : steps) {
        // The working of a pattern with a point takes several lines.
        if (const auto *working = std::get_if<Drill::PointWorking>(&step)) {
            // This appends a whole list of lines, where the other steps append one line each. The
            // same digits and text functions are passed on, so these lines match the rest.
            result += PointCorrection::lines(working->pattern, working->sourceBase, working->destinationBase,
                PointDrill::readingOf(working->settings), working->settings.decimalSeparator, { digits, text });
        } else {
            result.append(std::visit(line, step));
        }
    }
    return result;
}

// A digit 0 adds nothing, so the sum leaves it out; a value of 0 has no sum.
// The value of each letter digit is named once, ahead of the sum.
QString Correction::sumLine(const Drill::PlaceValues &step, const Format &format)
{
    // Digits and their values run in parallel, so the index of a value also finds its character in
    // step.digits.
    QStringList terms;
    QStringList letters;
    qsizetype lettersLength = 0;
    QList<int> named;
    for (qsizetype i = 0; i < step.digitValues.size(); ++i) {
        const int digit = step.digitValues[i];
        if (digit != 0)
            terms.append(QStringLiteral("%1×%2").arg(digit).arg(step.placeValues[i]));
        // A letter that occurs again is not named again: ff gives f = 15 once, but two terms.
        if (digit >= 10 && !named.contains(digit)) {
            named.append(digit);
            const QString value = QStringLiteral(" = %1").arg(digit);
            letters.append(format.digits(step.digits.mid(i, 1)) + value);
            // Counted by hand because format.digits may add markup that takes no room on the
            // screen. The 3 stands for the digit, the comma and the blank, so f = 15 counts 3 + 5
            // = 8.
            lettersLength += 3 + value.size();
        }
    }
    const QString number = format.digits(step.digits);
    const QString base = QString::number(step.base);
    // An empty answer means that the sum ends in the decimal value.
    const QString result = step.answer.isEmpty() ? QString::number(step.value) : format.digits(step.answer);
    if (terms.isEmpty())
        return format.text(tr("%1 (base %2) = %3")).arg(number, base, result);

    // The sum of a long number goes on lines of its own, eight place values to a line.
    const qsizetype perLine = 8;
    // An estimate of the visible line without its fixed words and result. For 1f4 in base 16 it is
    // 3 digits, 8 for the letter and 19 for 1×256 + 15×16 + 4×1, together 30, which stays on one
    // line.
    const qsizetype length = step.digits.size() + lettersLength + terms.join(QStringLiteral(" + ")).size();
    const bool broken
        = !format.lineBreak.isEmpty() && (qMax(step.digits.size(), terms.size()) > perLine || length > 56);
    QString sum = broken ? format.lineBreak : QString();
    // A broken sum of ten terms has eight on its first line; the next line starts with the plus
    // sign and holds the other two.
    for (qsizetype i = 0; i < terms.size(); ++i) {
        if (i > 0)
            sum += broken && i % perLine == 0 ? format.lineBreak + QStringLiteral("+ ") : QStringLiteral(" + ");
        sum += terms[i];
    }
    // The letters need a wording of their own, as an empty list would leave a stray comma after
    // the base.
    if (letters.isEmpty())
        return format.text(tr("%1 (base %2) = %3 = %4")).arg(number, base, sum, result);
    return format.text(tr("%1 (base %2, %3) = %4 = %5"))
        .arg(number, base, letters.join(QStringLiteral(", ")), sum, result);
}

// Each group against its digit, a letter digit with its value between them
// (1111 = 15 = f). The groups go on lines of their own.
QString Correction::groupingLine(const Drill::Grouping &step, const Format &format)
{
    const bool fromSmaller = step.fromBase < step.toBase;
    QStringList groups;
    bool lettersNamed = false;
    for (const auto &[from, to] : step.groups) {
        // One side of each pair is a single digit of the larger base, and that is the side that
        // may be a letter.
        const QString &largerDigit = fromSmaller ? to : from;
        // Base 36 reads every letter digit, whatever the larger base is: f is 15 and z is 35.
        const int value = largerDigit.toInt(nullptr, 36);
        QString group = format.digits(from) + QStringLiteral(" = ");
        if (value >= 10) {
            group += QStringLiteral("%1 = ").arg(value);
            lettersNamed = true;
        }
        groups.append(group + format.digits(to));
    }
    // One named letter makes its group longer, so the whole list then goes three to a line.
    const qsizetype perLine = lettersNamed ? 3 : 4;
    QString joined = format.lineBreak;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        // The comma stays at the end of the line and the break takes the place of the blank. With
        // no line break the groups are simply listed.
        if (i > 0)
            joined += i % perLine == 0 && !format.lineBreak.isEmpty() ? QStringLiteral(",") + format.lineBreak
                                                                      : QStringLiteral(", ");
        joined += groups[i];
    }
    // The two wordings name the same placeholders in a different order, so the call below fits
    // both.
    const QString words = fromSmaller
        ? tr("Each %1 digits of base %2 from the right make one digit of base %3: %4, together %5")
        : tr("Each digit of base %2 makes %1 digits of base %3: %4, together %5");
    return format.text(words).arg(QString::number(step.groupSize), QString::number(step.fromBase),
        QString::number(step.toBase), joined, format.digits(step.digits));
}
