// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MOODLEREADER_H
#define MOODLEREADER_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <optional>

// Question files read back the way Moodle's importers take them, written
// from what they were seen to do, as an oracle for the tests: GIFT by its
// blocks, comments, escapes and braces; Moodle XML as XML.
namespace MoodleReader {

struct Answer
{
    QString text;
    double fraction = 0;
    QString feedback;
    // Numerical answers only.
    std::optional<double> tolerance;
};

struct Question
{
    QString type;
    QString name;
    QString idNumber;
    QString text;
    QString textFormat;
    QString generalFeedback;
    // Short answers: whether letter case must match.
    bool caseSensitive = false;
    QList<Answer> answers;
};

struct Bank
{
    // Each category line or question, in the order of the file.
    QStringList categories;
    // Where each category stood: the number of questions before it.
    QList<int> categoryAt;
    QList<Question> questions;
    // What the reader could not take, a line a problem.
    QStringList problems;
};

namespace Detail {

// A GIFT text with its escapes undone: "\n" is a line break, "\x" is x.
inline QString unescaped(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            plain.append(next == u'n' ? QChar(u'\n') : next);
        } else {
            plain.append(text[i]);
        }
    }
    return plain.trimmed();
}

// Where the first of the characters stands that no backslash escapes, from from on.
inline qsizetype unescapedIndex(const QString &text, const QString &wanted, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
            continue;
        }
        if (QStringView(text).mid(i).startsWith(wanted))
            return i;
    }
    return -1;
}

// Splits at each unescaped character of the set, keeping the character at
// the head of its part.
inline QStringList splitBefore(const QString &text, const QString &markers)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            part.append(text[i]);
            part.append(text[++i]);
            continue;
        }
        if (markers.contains(text[i]) && !part.trimmed().isEmpty()) {
            parts.append(part);
            part.clear();
        }
        part.append(text[i]);
    }
    if (!part.trimmed().isEmpty())
        parts.append(part);
    return parts;
}

inline Answer giftAnswer(QString part, bool numerical, QStringList &problems)
{
    Answer answer;
    const QChar kind = part.front();
    part = part.mid(1);
    answer.fraction = kind == u'=' ? 100 : 0;
    if (kind == u'~')
        problems.append(QStringLiteral("a ~ answer makes a multiple-choice question: ") + part);
    if (part.startsWith(u'%')) {
        const qsizetype end = part.indexOf(u'%', 1);
        answer.fraction = part.mid(1, end - 1).toDouble();
        part = part.mid(end + 1);
    }
    const qsizetype hash = unescapedIndex(part, QStringLiteral("#"));
    if (hash >= 0) {
        answer.feedback = unescaped(part.mid(hash + 1));
        part = part.left(hash);
    }
    if (numerical) {
        const QStringList numberAndTolerance = part.trimmed().split(u':');
        bool read = false;
        numberAndTolerance.value(0).toDouble(&read);
        // Moodle takes an answer it cannot read as a number for "*", which any response matches.
        answer.text = read ? numberAndTolerance.value(0) : QStringLiteral("*");
        answer.tolerance = numberAndTolerance.value(1, QStringLiteral("0")).toDouble();
    } else {
        answer.text = unescaped(part);
    }
    return answer;
}

inline void giftQuestion(const QString &block, Bank &bank)
{
    Question question;
    QString rest = block.trimmed();
    if (rest.startsWith(QLatin1String("::"))) {
        const qsizetype end = unescapedIndex(rest, QStringLiteral("::"), 2);
        question.name = unescaped(rest.mid(2, end - 2));
        rest = rest.mid(end + 2).trimmed();
    }
    if (rest.startsWith(u'[')) {
        const qsizetype end = rest.indexOf(u']');
        question.textFormat = rest.mid(1, end - 1);
        rest = rest.mid(end + 1);
    }
    const qsizetype open = unescapedIndex(rest, QStringLiteral("{"));
    qsizetype close = -1;
    for (qsizetype at = unescapedIndex(rest, QStringLiteral("}")); at >= 0;
         at = unescapedIndex(rest, QStringLiteral("}"), at + 1))
        close = at;
    if (open < 0 || close < open) {
        bank.problems.append(QStringLiteral("no answers in braces: ") + block);
        return;
    }
    question.text = unescaped(rest.left(open));
    QString answers = rest.mid(open + 1, close - open - 1).trimmed();
    const qsizetype general = unescapedIndex(answers, QStringLiteral("####"));
    if (general >= 0) {
        question.generalFeedback = unescaped(answers.mid(general + 4));
        answers = answers.left(general);
    }
    const bool numerical = answers.startsWith(u'#');
    if (numerical)
        answers = answers.mid(1);
    question.type = numerical ? QStringLiteral("numerical") : QStringLiteral("shortanswer");
    // Short answers imported from GIFT never match letter case.
    question.caseSensitive = false;
    for (const QString &part : splitBefore(answers.trimmed(), QStringLiteral("=~")))
        question.answers.append(giftAnswer(part.trimmed(), numerical, bank.problems));
    bank.questions.append(question);
}

} // namespace Detail

inline Bank readGift(const QByteArray &bytes)
{
    Bank bank;
    const QString text = QString::fromUtf8(bytes);
    // Questions and category lines are blocks of lines between blank lines.
    QStringList blocks { QString() };
    QStringList ids { QString() };
    for (const QString &line : text.split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            blocks.append(QString());
            ids.append(QString());
            continue;
        }
        if (line.trimmed().startsWith(QLatin1String("//"))) {
            const QString comment = line.trimmed().mid(2).trimmed();
            if (comment.startsWith(QLatin1String("[id:")) && comment.endsWith(u']'))
                ids.last() = comment.mid(4, comment.size() - 5);
            continue;
        }
        blocks.last() += line + u'\n';
    }
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const QString block = blocks[i].trimmed();
        if (block.isEmpty())
            continue;
        if (block.startsWith(QLatin1String("$CATEGORY:"))) {
            // The whole block: a question without a blank line before it ends up in the name.
            bank.categories.append(block.mid(10).trimmed());
            bank.categoryAt.append(int(bank.questions.size()));
            continue;
        }
        Detail::giftQuestion(block, bank);
        if (!bank.questions.isEmpty())
            bank.questions.last().idNumber = ids[i];
    }
    return bank;
}

namespace Detail {

// Outside CDATA, Moodle's XML parser drops the blanks between two entities:
// "&lt; &gt;" becomes "<>". The characters written as entities stand for them.
inline QString withEntityBlanksDropped(const QString &text)
{
    static const QString entities = QStringLiteral("<>&\"'");
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace() && !kept.isEmpty() && entities.contains(kept.back())) {
            qsizetype next = i;
            while (next < text.size() && text[next].isSpace())
                ++next;
            if (next < text.size() && entities.contains(text[next])) {
                i = next - 1;
                continue;
            }
        }
        kept.append(text[i]);
    }
    return kept;
}

inline QString elementText(QXmlStreamReader &xml)
{
    QString text;
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isCharacters())
            text += xml.isCDATA() ? xml.text().toString() : withEntityBlanksDropped(xml.text().toString());
        else if (xml.isStartElement())
            xml.skipCurrentElement();
    }
    return text.trimmed();
}

// The <text> of the element the reader stands on, its other children read past.
inline QString textOf(QXmlStreamReader &xml, QString *format = nullptr)
{
    if (format)
        *format = xml.attributes().value(QLatin1String("format")).toString();
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("text"))
            text = elementText(xml);
        else
            xml.skipCurrentElement();
    }
    return text;
}

inline Answer xmlAnswer(QXmlStreamReader &xml)
{
    Answer answer;
    answer.fraction = xml.attributes().value(QLatin1String("fraction")).toDouble();
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("text"))
            answer.text = elementText(xml);
        else if (name == QLatin1String("feedback"))
            answer.feedback = textOf(xml);
        else if (name == QLatin1String("tolerance"))
            answer.tolerance = xml.readElementText().toDouble();
        else
            xml.skipCurrentElement();
    }
    return answer;
}

} // namespace Detail

inline Bank readMoodleXml(const QByteArray &bytes)
{
    Bank bank;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("quiz")) {
        bank.problems.append(QStringLiteral("no quiz"));
        return bank;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("question")) {
            xml.skipCurrentElement();
            continue;
        }
        Question question;
        question.type = xml.attributes().value(QLatin1String("type")).toString();
        while (xml.readNextStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("category")) {
                bank.categories.append(Detail::textOf(xml));
                bank.categoryAt.append(int(bank.questions.size()));
            } else if (name == QLatin1String("name")) {
                question.name = Detail::textOf(xml);
            } else if (name == QLatin1String("questiontext")) {
                question.text = Detail::textOf(xml, &question.textFormat);
            } else if (name == QLatin1String("generalfeedback")) {
                question.generalFeedback = Detail::textOf(xml);
            } else if (name == QLatin1String("idnumber")) {
                question.idNumber = xml.readElementText().trimmed();
            } else if (name == QLatin1String("usecase")) {
                question.caseSensitive = xml.readElementText().trimmed() == QLatin1String("1");
            } else if (name == QLatin1String("answer")) {
                question.answers.append(Detail::xmlAnswer(xml));
            } else {
                xml.skipCurrentElement();
            }
        }
        if (question.type != QLatin1String("category"))
            bank.questions.append(question);
    }
    if (xml.hasError())
        bank.problems.append(xml.errorString());
    return bank;
}

} // namespace MoodleReader

#endif // MOODLEREADER_H
