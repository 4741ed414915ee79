// SPDX-License-Identifier: GPL-3.0-or-later
#include "questionfile.h"

#include "worksheetpdf.h"

#include <QFileInfo>
#include <QXmlStreamWriter>

namespace {

// XML 1.0 holds no other control characters, and a GIFT text no line break;
// a preset name may hold either.
QString printable(const QString &text, bool keepLineBreaks)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n' && keepLineBreaks) {
            result.append(c);
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result.append(c);
            result.append(text[++i]);
        } else if (c.isSurrogate() || c == u'\uFFFE' || c == u'\uFFFF') {
            result.append(QChar(QChar::ReplacementCharacter));
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            result.append(QLatin1Char(' '));
        } else {
            result.append(c);
        }
    }
    return result;
}

// Moodle types an uploaded file by its content and refuses one that looks
// like HTML; a "<" that opens a tag is what makes it look so, in GIFT and,
// for newer readers of content, in the CDATA of Moodle XML as well, and in a
// plain text it is only ever the preset's name that holds one.
QString notLikeHtml(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i + 1 < result.size(); ++i) {
        const QChar next = result[i + 1];
        if (result[i] == u'<' && (next.isLetter() || next == u'!' || next == u'?' || next == u'/'))
            result[i] = QChar(u'\u2039');
    }
    return result;
}

QString giftText(const QString &text)
{
    const QString plain = notLikeHtml(printable(text, true));
    QString escaped;
    escaped.reserve(plain.size() * 2);
    for (const QChar c : plain) {
        if (c == u'\n') {
            escaped.append(QLatin1String("\\n"));
            continue;
        }
        if (QStringView(u"\\~=#{}:").contains(c))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return escaped;
}

// A category's name has its own rule: a "/" parts it from the next, and "//" is a "/" within it.
QString categoryName(const QString &name)
{
    return printable(name, false).simplified().replace(QLatin1Char('/'), QLatin1String("//"));
}

void writeText(QXmlStreamWriter &xml, const QString &element, const QString &text, bool withFormat = true)
{
    xml.writeStartElement(element);
    if (withFormat)
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
    xml.writeStartElement(QStringLiteral("text"));
    // Outside CDATA the importer drops the blanks between two entities. In
    // CDATA a tag still makes the file look like HTML to those who type it by
    // its content.
    if (!text.isEmpty())
        xml.writeCDATA(notLikeHtml(printable(text, true)));
    xml.writeEndElement();
    xml.writeEndElement();
}

void writeQuestion(QXmlStreamWriter &xml, const QuestionBank::Question &question)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(
        QStringLiteral("type"), question.numerical ? QStringLiteral("numerical") : QStringLiteral("shortanswer"));
    writeText(xml, QStringLiteral("name"), question.name, false);
    writeText(xml, QStringLiteral("questiontext"), question.text);
    writeText(xml, QStringLiteral("generalfeedback"), question.generalFeedback);
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("idnumber"), question.idNumber);
    if (!question.numerical)
        xml.writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
    for (const QuestionBank::Answer &answer : question.answers) {
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"), QString::number(answer.fraction));
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
        xml.writeStartElement(QStringLiteral("text"));
        xml.writeCDATA(answer.text);
        xml.writeEndElement();
        writeText(xml, QStringLiteral("feedback"), answer.feedback);
        if (question.numerical)
            xml.writeTextElement(QStringLiteral("tolerance"), QStringLiteral("0"));
        xml.writeEndElement();
    }
    if (question.numerical) {
        // No units: the answer is the number alone.
        xml.writeTextElement(QStringLiteral("unitgradingtype"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("unitpenalty"), QStringLiteral("0.1000000"));
        xml.writeTextElement(QStringLiteral("showunits"), QStringLiteral("3"));
        xml.writeTextElement(QStringLiteral("unitsleft"), QStringLiteral("0"));
    }
    xml.writeEndElement();
}

} // namespace

std::optional<QuestionFile::Format> QuestionFile::formatFor(const QString &file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("gift") || suffix == QLatin1String("txt"))
        return Format::Gift;
    if (suffix == QLatin1String("xml"))
        return Format::MoodleXml;
    return std::nullopt;
}

QString QuestionFile::categoryPath(const QuestionBank &bank)
{
    return QStringLiteral("$course$/top/Radixia/") + categoryName(bank.category);
}

QByteArray QuestionFile::gift(const QuestionBank &bank)
{
    QString out;
    const QString comment = notLikeHtml(printable(bank.description, false));
    out += QStringLiteral("// %1\n").arg(comment);
    // The importer takes the rest of the line as it stands, and would take the
    // next question into the name without the blank line after it.
    out += QStringLiteral("$CATEGORY: %1\n\n").arg(notLikeHtml(categoryPath(bank)));
    for (const QuestionBank::Question &question : bank.questions) {
        out += QStringLiteral("// [id:%1]\n").arg(question.idNumber);
        out += QStringLiteral("::%1::[plain]%2{%3\n")
                   .arg(giftText(question.name), giftText(question.text),
                       question.numerical ? QStringLiteral("#") : QString());
        for (const QuestionBank::Answer &answer : question.answers) {
            out += QLatin1String("\t=");
            if (answer.fraction != 100)
                out += QStringLiteral("%%1%").arg(answer.fraction);
            out += question.numerical ? answer.text + QLatin1String(":0") : giftText(answer.text);
            if (!answer.feedback.isEmpty())
                out += QLatin1Char('#') + giftText(answer.feedback);
            out += QLatin1Char('\n');
        }
        if (!question.generalFeedback.isEmpty())
            out += QStringLiteral("\t####%1\n").arg(giftText(question.generalFeedback));
        out += QLatin1String("}\n\n");
    }
    return out.toUtf8();
}

QByteArray QuestionFile::moodleXml(const QuestionBank &bank)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));

    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    writeText(xml, QStringLiteral("category"), categoryPath(bank), false);
    writeText(xml, QStringLiteral("info"), bank.description);
    xml.writeEndElement();

    for (const QuestionBank::Question &question : bank.questions)
        writeQuestion(xml, question);
    xml.writeEndElement();
    xml.writeEndDocument();
    bytes.append('\n');
    return bytes;
}

QByteArray QuestionFile::inFormat(const QuestionBank &bank, Format format)
{
    return format == Format::Gift ? gift(bank) : moodleXml(bank);
}

QuestionFile::Saved QuestionFile::save(const Worksheet &sheet, const QString &file)
{
    Saved saved;
    const std::optional<Format> format = formatFor(file);
    if (!format) {
        saved.reason = tr("a question file is named .gift, .txt or .xml");
        return saved;
    }
    const QuestionBank bank = QuestionBank::of(sheet);
    const WorksheetPdf::Saved written = WorksheetPdf::write(inFormat(bank, *format), file);
    saved.written = written.written;
    saved.reason = written.reason;
    saved.questions = saved.written ? int(bank.questions.size()) : 0;
    return saved;
}
