// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionbank.h"

#include "correction.h"
#include "drill.h"

#include <algorithm>

namespace {

// The slips that a single wrong answer stands for, each worth a feedback line.
bool isExactSlip(Drill::Slip slip)
{
    switch (slip) {
    case Drill::Slip::TaskCopied:
    case Drill::Slip::SourceBase:
    case Drill::Slip::DigitsReversed:
    case Drill::Slip::BytesExchanged:
        return true;
    default:
        return false;
    }
}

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
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool containsText(const QList<QuestionBank::Answer> &answers, const QString &text)
{
    return std::any_of(answers.cbegin(), answers.cend(), [&text](const QuestionBank::Answer &answer) {
        return answer.text.compare(text, Qt::CaseInsensitive) == 0;
    });
}

// A number the way a numerical question stores it: "-0" is 0 there.
QString numberText(const QString &text)
{
    return QString::number(Drill::readNumber(text, 10).value_or(0));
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
    QStringList forms;
    for (const QString &form : { written, shortest }) {
        if (!forms.contains(form) && Drill::markAnswer(task, form, settings) == Drill::Mark::Ok)
            forms.append(form);
    }
    return forms;
}

QString QuestionBank::questionText(const QString &task, const Worksheet &sheet)
{
    const DrillSettings dealt = sheet.boundedSettings();
    QStringList lines { tr("Write the number %1 of base %2 in base %3.")
                            .arg(task)
                            .arg(dealt.baseSource)
                            .arg(dealt.baseDestination) };
    // The sheet's own first line asks for every number at once; its twists hold for this one.
    lines.append(sheet.instructions().mid(1));
    const int bits = Drill::patternBits(dealt);
    switch (Drill::signedForm(dealt)) {
    case SignedForm::Unsigned:
        break;
    case SignedForm::TwosComplement:
        lines.append(tr("Numbers in base 10 are signed: %1-bit two's complement.").arg(bits));
        break;
    case SignedForm::OnesComplement:
        lines.append(tr("Numbers in base 10 are signed: %1-bit one's complement.").arg(bits));
        break;
    case SignedForm::SignAndMagnitude:
        lines.append(tr("Numbers in base 10 are signed: %1-bit sign and magnitude.").arg(bits));
        break;
    }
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

    // Each slip from the writings it comes of; the drill names which slip a writing is.
    QStringList candidates { question.task, withoutFill(question.task, Drill::reversesDigits(source, dealt)),
        QString::number(value, source), QString::number(value) };
    for (const QString &form : right) {
        const QString reversed = Drill::inverse(form);
        candidates << reversed << withoutFill(reversed, false);
    }
    const int swapped = Drill::inverseWord(value);
    const QString swappedText = Drill::rightAnswer(swapped, dealt);
    candidates << swappedText << withoutFill(swappedText, Drill::reversesDigits(destination, dealt));

    const QList<Drill::Step> steps = Drill::workedSteps(value, dealt);
    QList<Answer> slips;
    for (const QString &candidate : std::as_const(candidates)) {
        if (candidate.isEmpty() || containsText(question.answers, candidate) || containsText(slips, candidate))
            continue;
        if (Drill::markAnswer(question.task, candidate, dealt) == Drill::Mark::Ok)
            continue;
        const Drill::Slip slip = Drill::slip(value, candidate, dealt);
        if (isExactSlip(slip))
            slips.append({ candidate, 0, Correction::slipText(slip, steps) });
    }

    // Where every answer is a plain decimal number, a numerical question reads
    // a response as the drill does and takes "+5" and "005" as well.
    question.numerical = destination == 10
        && std::all_of(question.answers.cbegin(), question.answers.cend(),
            [](const Answer &answer) { return isPlainDecimal(answer.text); })
        && std::all_of(
            slips.cbegin(), slips.cend(), [](const Answer &answer) { return isPlainDecimal(answer.text); });
    if (question.numerical) {
        // One answer a number, as the platform compares numbers.
        QList<Answer> numbers;
        for (const Answer &answer : std::as_const(question.answers) + slips) {
            const QString text = numberText(answer.text);
            if (!containsText(numbers, text))
                numbers.append({ text, answer.fraction, answer.feedback });
        }
        question.answers = numbers;
    } else {
        question.answers.append(slips);
    }
    return question;
}
