// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction.h"

#include <type_traits>
#include <variant>

// Words the steps of a worked answer as lines of text, once as HTML for a tooltip and once as
// plain text to be spoken. richText and spokenText each fill a Format, made of a function for
// digits, a function for words and a line break, and pass it to lines. There the type of each step
// picks the wording, and sumLine writes out place values. An empty line break stands for plain
// text, in which no step is broken over several lines.
QString Correction::richText(const QList<Drill::Step> &steps, const QString &monospaceFamily)
{
    const QString fontFamily = monospaceFamily.toHtmlEscaped();
    // The words are escaped before their placeholders are filled, so the markup that digits and
    // the line break bring in stays markup. Whatever goes into a placeholder must therefore be
    // escaped already or be a plain number.
    const Format rich {
        [fontFamily](const QString &text) {
            // Both texts go in with one call to arg, so a %1 or %2 inside either of them is not
            // taken for a placeholder.
            return QStringLiteral("<span style=\"font-family:'%1'\">%2</span>").arg(fontFamily, text.toHtmlEscaped());
        },
        [](const QString &text) { return text.toHtmlEscaped(); },
        QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;"),
    };
    // The lines keep their length: Qt would wrap a rich tooltip narrowly.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(lines(steps, rich).join(QStringLiteral("<br>")));
}

QString Correction::spokenText(const QList<Drill::Step> &steps)
{
    const Format spoken {
        [](const QString &text) { return Drill::spokenDigits(text); },
        [](const QString &text) { return text; },
        QString(),
    };
    return lines(steps, spoken).join(QLatin1Char('\n'));
}

QStringList Correction::lines(const QList<Drill::Step> &steps, const Format &format)
{
    const auto &digits = format.digits;
    const auto &text = format.text;
    // std::visit calls this with the actual type of the step. Only the branch for that type is
    // compiled, so each branch can use fields that other types lack.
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
            // A remainder from 10 on is written as a letter, so the line names that digit too: 29
            // ÷ 16 = 1, remainder 13, the digit d.
            if (step.remainder < 10)
                return text(tr("%1 ÷ %2 = %3, remainder %4")).arg(dividend, divisor, quotient, remainder);
            return text(tr("%1 ÷ %2 = %3, remainder %4, the digit %5"))
                .arg(dividend, divisor, quotient, remainder, digits(QString::number(step.remainder, step.divisor)));
        } else if constexpr (std::is_same_v<T, Drill::RemaindersRead>) {
            // More digits than remainders means zeros in front: 5 in base 2 leaves three
            // remainders, yet may be shown as 00000101.
            if (step.digits.size() <= step.remainders.size()) {
                return text(tr("Remainders from the last to the first: %1 (base %2)"))
                    .arg(digits(step.digits), QString::number(step.base));
            }
            // A long number goes on a line of its own.
            const QString shown = (step.digits.size() > 8 ? format.lineBreak : QString()) + digits(step.digits);
            return text(tr("Remainders from the last to the first, with leading zeros: %1 (base %2)"))
                .arg(shown, QString::number(step.base));
        } else if constexpr (std::is_same_v<T, Drill::Grouping>) {
            // The groups go on lines of their own, four to a line.
            QString groups = format.lineBreak;
            for (qsizetype i = 0; i < step.groups.size(); ++i) {
                if (i > 0)
                    groups += i % 4 == 0 && !format.lineBreak.isEmpty() ? QStringLiteral(",") + format.lineBreak
                                                                        : QStringLiteral(", ");
                groups += digits(step.groups[i].first) + QStringLiteral(" = ") + digits(step.groups[i].second);
            }
            // Both wordings give the placeholders the same numbers, though in another order, so
            // one call to arg serves both.
            const QString words = step.fromBase < step.toBase
                ? tr("Each %1 digits of base %2 from the right make one digit of base %3: %4, together %5")
                : tr("Each digit of base %2 makes %1 digits of base %3: %4, together %5");
            return text(words).arg(QString::number(step.groupSize), QString::number(step.fromBase),
                QString::number(step.toBase), groups, digits(step.digits));
        } else {
            // A step type without a branch of its own ends up here and stops the build.
            static_assert(std::is_same_v<T, Drill::AnswerStep>);
            return text(tr("Right answer: %1")).arg(digits(step.answer));
        }
    };
    QStringList result;
    for (const Drill::Step &step : steps)
        result.append(std::visit(line, step));
    return result;
}

// A digit 0 adds nothing, so the sum leaves it out; a value of 0 has no sum.
QString Correction::sumLine(const Drill::PlaceValues &step, const Format &format)
{
    QStringList terms;
    for (qsizetype i = 0; i < step.digitValues.size(); ++i) {
        if (step.digitValues[i] != 0)
            terms.append(QStringLiteral("%1×%2").arg(step.digitValues[i]).arg(step.placeValues[i]));
    }
    const QString number = format.digits(step.digits);
    const QString base = QString::number(step.base);
    // Without an answer in the step the sum ends in the decimal value.
    const QString result = step.answer.isEmpty() ? QString::number(step.value) : format.digits(step.answer);
    if (terms.isEmpty())
        return format.text(tr("%1 (base %2) = %3")).arg(number, base, result);

    // The sum of a long number goes on lines of its own, eight place values to a line.
    const qsizetype perLine = 8;
    // The digits count as well as the terms: 0000000000000101 has two terms but sixteen digits, so
    // its sum still starts on a new line.
    const bool broken = !format.lineBreak.isEmpty() && qMax(step.digits.size(), terms.size()) > perLine;
    QString sum = broken ? format.lineBreak : QString();
    for (qsizetype i = 0; i < terms.size(); ++i) {
        if (i > 0)
            sum += broken && i % perLine == 0 ? format.lineBreak + QStringLiteral("+ ") : QStringLiteral(" + ");
        sum += terms[i];
    }
    return format.text(tr("%1 (base %2) = %3 = %4")).arg(number, base, sum, result);
}
