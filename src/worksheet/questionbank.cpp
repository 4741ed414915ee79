// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionbank.h"

#include "correction.h"
#include "drill.h"
#include "pointdrill.h"

#include <algorithm>

namespace {

// The fill zeros stand on the right of a number written least significant digit first.
QString withoutFill(const QString &written, bool reversed)
{
    QString text = written;
    if (reversed) {
        while (text.size() > 1 && text.endsWith(QLatin1Char('0')))
            text.chop(1);
    } else {
        while (text.size() > 1 && text.startsWith(QLatin1Char('0')))
            text.remove(0, 1);
    }
    return text;
}

// The two agree on every plain decimal whole number: digits after an optional minus.
bool isPlainDecimal(const QString &text)
{
    const QStringView digits = QStringView(text).mid(text.startsWith(QLatin1Char('-')) ? 1 : 0);
    return !digits.isEmpty()
        && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool containsText(const QList<QuestionBank::Answer> &answers, const QString &text)
{
    return std::any_of(answers.cbegin(), answers.cend(),
        [&text](const QuestionBank::Answer &answer) { return answer.text.compare(text, Qt::CaseInsensitive) == 0; });
}

// A plain decimal number the way a numerical question stores it: without
// leading zeros, and "-0" as 0.
QString numberText(const QString &text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    QString digits = text.mid(negative ? 1 : 0);
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return negative && digits != QLatin1String("0") ? QLatin1Char('-') + digits : digits;
}

// A number with a point as a pupil types it: with either decimal separator,
// in floating point also as its shortest decimal; a fixed-point pattern in
// base 2 also without its point.
QStringList pointForms(int value, const QString &written, const DrillSettings &settings)
{
    QStringList forms;
    if (settings.baseDestination != 10) {
        forms.append(QString(written).remove(u'.'));
        return forms;
    }
    const PointDrill::Reading reading = PointDrill::readingOf(settings);
    for (const QString &decimal : { written, PointDrill::decimalTask(value, reading, settings.decimalSeparator) }) {
        forms.append(decimal);
        forms.append(QString(decimal).replace(u'.', u',').replace(u'\u2212', u'-'));
        forms.append(QString(decimal).replace(u',', u'.').replace(u'\u2212', u'-'));
    }
    return forms;
}

} // namespace

QuestionBank QuestionBank::of(const Worksheet &sheet)
{
    const DrillSettings dealt = sheet.boundedSettings();
    const int count = qBound(minQuestions, sheet.taskCount, maxQuestions);
    QuestionBank bank;
    bank.category = tr("%1 · base %2 to base %3 · seed %4")
                        .arg(sheet.presetName)
                        .arg(dealt.baseSource)
                        .arg(dealt.baseDestination)
                        .arg(sheet.seed);
    bank.description = sheet.footer();
    const QList<int> values = Worksheet::dealValues(sheet.seed, count, dealt);
    bank.questions.reserve(values.size());
    for (int i = 0; i < values.size(); ++i)
        bank.questions.append(question(i + 1, count, values[i], sheet));
    return bank;
}

QStringList QuestionBank::rightForms(int value, const DrillSettings &settings)
{
    const QString task = Drill::taskText(value, settings);
    const QString written = Drill::rightAnswer(value, settings);
    const QString shortest = withoutFill(written, Drill::reversesDigits(settings.baseDestination, settings));
    QStringList candidates { written, shortest };
    if (Drill::pointForm(settings) != PointForm::None)
        candidates += pointForms(value, written, settings);
    QStringList forms;
    for (const QString &form : std::as_const(candidates)) {
        if (!forms.contains(form) && Drill::markAnswer(task, form, settings) == Drill::Mark::Ok)
            forms.append(form);
    }
    return forms;
}

QString QuestionBank::questionText(const QString &task, const Worksheet &sheet)
{
    const DrillSettings dealt = sheet.boundedSettings();
    QStringList lines {
        tr("Write the number %1 of base %2 in base %3.").arg(task).arg(dealt.baseSource).arg(dealt.baseDestination)
    };
    // The sheet's own first line asks for every number at once; its twists
    // and its signed form hold for this one.
    lines.append(sheet.instructions().mid(1));
    return lines.join(QLatin1Char('\n'));
}

QuestionBank::Question QuestionBank::question(int number, int count, int value, const Worksheet &sheet)
{
    const DrillSettings dealt = sheet.boundedSettings();
    const int source = dealt.baseSource;
    const int destination = dealt.baseDestination;
    Question question;
    question.number = number;
    question.value = value;
    question.task = Drill::taskText(value, dealt);
    // Numbered to one width, so that the platform's list, sorted by name, keeps the sheet's order.
    const int width = qMax(2, int(QString::number(count).size()));
    question.name = tr("%1 · %2 (base %3) to base %4")
                        .arg(number, width, 10, QLatin1Char('0'))
                        .arg(question.task)
                        .arg(source)
                        .arg(destination);
    question.idNumber = QStringLiteral("radixia-%1-%2").arg(sheet.seed).arg(number);
    question.text = questionText(question.task, sheet);
    question.generalFeedback = Worksheet::stepLines(value, dealt).join(QLatin1Char('\n'));

    const QStringList right = rightForms(value, dealt);
    for (const QString &form : right)
        question.answers.append({ form, 100, QString() });

    // Each slip from the writings it comes of, kept where the drill names the writing that slip.
    using Slip = Drill::Slip;
    const bool taskReversed = Drill::reversesDigits(source, dealt);
    QList<QPair<QString, Slip>> candidates {
        { question.task, Slip::TaskCopied },
        { withoutFill(question.task, taskReversed), Slip::TaskCopied },
        { QString::number(value, source), Slip::SourceBase },
        // A signed pattern worked out in base 10 and left there.
        { QString::number(value), Slip::SourceBase },
    };
    for (const QString &form : right) {
        const QString reversed = Drill::inverse(form);
        candidates << qMakePair(reversed, Slip::DigitsReversed)
                   << qMakePair(withoutFill(reversed, false), Slip::DigitsReversed);
    }
    const QString swapped = Drill::rightAnswer(Drill::inverseWord(value), dealt);
    candidates << qMakePair(swapped, Slip::BytesExchanged)
               << qMakePair(withoutFill(swapped, Drill::reversesDigits(destination, dealt)), Slip::BytesExchanged);

    // The drill names the slip of each writing; a number with its leading
    // zeros left out is the writing a numerical question sees.
    QList<QPair<QString, Drill::Slip>> slips;
    const auto isTaken = [&question, &slips](const QString &text) {
        return containsText(question.answers, text)
            || std::any_of(slips.cbegin(), slips.cend(),
                [&text](const auto &slip) { return slip.first.compare(text, Qt::CaseInsensitive) == 0; });
    };
    const auto slipOf = [&](const QString &text) {
        if (Drill::markAnswer(question.task, text, dealt) == Drill::Mark::Ok)
            return Drill::Slip::None;
        return Drill::slip(value, text, dealt);
    };
    for (const auto &candidate : std::as_const(candidates)) {
        if (!candidate.first.isEmpty() && !isTaken(candidate.first) && slipOf(candidate.first) == candidate.second)
            slips.append(candidate);
    }

    // Where every answer is a plain decimal number, a numerical question reads
    // a response as the drill does, and takes "+5" and "005" as well.
    const auto isDecimal = [](const QString &text) { return isPlainDecimal(text); };
    question.numerical = destination == 10 && std::all_of(right.cbegin(), right.cend(), isDecimal)
        && std::all_of(slips.cbegin(), slips.cend(), [](const auto &slip) { return isPlainDecimal(slip.first); });
    if (question.numerical) {
        question.answers.clear();
        for (const QString &form : right) {
            if (!containsText(question.answers, numberText(form)))
                question.answers.append({ numberText(form), 100, QString() });
        }
        const QList<QPair<QString, Drill::Slip>> written = slips;
        slips.clear();
        for (const auto &slip : written) {
            // "06" for 60 is its digits reversed, "6" is not.
            const QString number = numberText(slip.first);
            if (!isTaken(number) && slipOf(number) == slip.second)
                slips.append({ number, slip.second });
        }
    }
    const QList<Drill::Step> steps = Drill::workedSteps(value, dealt);
    for (const auto &slip : std::as_const(slips))
        question.answers.append({ slip.first, 0, Correction::slipText(slip.second, steps) });
    return question;
}
