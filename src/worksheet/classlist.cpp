// SPDX-License-Identifier: GPL-3.0-or-later
#include "classlist.h"

#include "checkedfile.h"
#include "worksheet.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// With a problem set, values holds just the fields before the faulty one, so problem has to be
// looked at first.
struct Fields
{
    QStringList values;
    QString problem;
};

// The fields of one line: separated by commas, blanks around them dropped,
// a field in double quotes taken as it stands with "" for a quote.
Fields splitFields(const QString &line)
{
    Fields fields;
    qsizetype i = 0;
    const qsizetype end = line.size();
    // One field a turn. The end is tested after the field is added, so "a," gives two fields, "a"
    // and an empty one, and an empty line gives one.
    while (true) {
        while (i < end && isBlank(line[i]))
            ++i;
        QString value;
        if (i < end && line[i] == u'"') {
            ++i;
            bool closed = false;
            while (i < end && !closed) {
                // The doubled quote is tested before the single one, which would otherwise close
                // the field too early: "a ""b"", c" in quotes gives a "b", c with its comma kept.
                if (line[i] == u'"' && i + 1 < end && line[i + 1] == u'"') {
                    value.append(u'"');
                    i += 2;
                } else if (line[i] == u'"') {
                    closed = true;
                    ++i;
                } else {
                    value.append(line[i++]);
                }
            }
            // The file is cut into lines before this, so a quoted field cannot run on to the next
            // line.
            if (!closed) {
                fields.problem = ClassList::tr("a quote is opened and not closed");
                return fields;
            }
            while (i < end && isBlank(line[i]))
                ++i;
            if (i < end && line[i] != u',') {
                fields.problem = ClassList::tr("text follows a closing quote");
                return fields;
            }
        } else {
            while (i < end && line[i] != u',') {
                if (line[i] == u'"') {
                    fields.problem
                        = ClassList::tr("a name or ID number with a quote in it needs double quotes around it");
                    return fields;
                }
                value.append(line[i++]);
            }
            // Blanks in front are skipped already; this drops those before the comma.
            value = value.trimmed();
        }
        fields.values.append(value);
        if (i >= end)
            return fields;
        ++i; // the comma
    }
}

// A bijection of the 31-bit numbers that scatters neighbours far apart.
quint32 scattered(quint32 x)
{
    // Each step can be undone within 31 bits: a shifted exclusive or, and a product with an odd
    // number. The mask after each product drops the top bit before a shift could bring it down, so
    // no two inputs meet. An even factor would break this. Zero stays zero.
    constexpr quint32 mask = 0x7FFFFFFF;
    x &= mask;
    x ^= x >> 15;
    x = (x * 0x2C1B3C6DU) & mask;
    x ^= x >> 12;
    x = (x * 0x297A2D39U) & mask;
    x ^= x >> 15;
    return x;
}

// Quotes a field only when it holds a comma, a quote or a line break: a "b" becomes "a ""b""",
// which splitFields() reads back as it was.
QString csvField(const QString &value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')))
        return value;
    return QLatin1Char('"') + QString(value).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

// A faulty line goes to problems and the reading goes on; error is set only at the end, for the
// list as a whole.
ClassList ClassList::parse(const QByteArray &bytes, quint32 classSeed)
{
    ClassList list;
    QByteArray text = bytes;
    // A spreadsheet saving UTF-8 puts a byte order mark first.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // Cut before decoding, so that bad bytes cost only their own line; in UTF-8 a newline byte is
    // never part of another character. The empty piece after a final newline is skipped as blank.
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Skipped lines count too. The seed hangs on this number, so a line put in higher up
        // changes the seeds of the pupils below it.
        const int lineNumber = int(index) + 1;
        QByteArray raw = lines[index];
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A new stateless decoder for each line, so that a character cut off at the end counts as
        // an error here and does not spill into the next line. The error is known only once the
        // text has been converted.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder.decode(raw);
        if (decoder.hasError()) {
            list.problems.append({ lineNumber, tr("not in UTF-8") });
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const Fields fields = splitFields(line);
        QString problem = fields.problem;
        // The first problem found is the one told, as each later test asks whether one is set. A
        // trailing comma counts as a field, so "a,b," is refused.
        if (problem.isEmpty() && fields.values.size() > 2)
            problem = tr("more than a name and an ID number");
        // A missing field reads as empty. Runs of blanks inside a name become one, even in a
        // quoted field.
        const QString name = fields.values.value(0).simplified();
        const QString idNumber = fields.values.value(1).trimmed();
        if (problem.isEmpty() && name.isEmpty())
            problem = tr("no name");
        if (problem.isEmpty() && (name.size() > maxFieldLength || idNumber.size() > maxFieldLength))
            problem = tr("a name or ID number longer than %1 characters").arg(maxFieldLength);
        // Only ID numbers have to differ, compared exactly; two pupils may share a name or have no
        // number. The earlier line stays and the later one is refused.
        if (problem.isEmpty() && !idNumber.isEmpty()) {
            for (const Pupil &earlier : std::as_const(list.pupils)) {
                if (earlier.idNumber == idNumber) {
                    problem = tr("the ID number %1 is on line %2 already").arg(idNumber).arg(earlier.line);
                    break;
                }
            }
        }
        if (!problem.isEmpty()) {
            list.problems.append({ lineNumber, problem });
            continue;
        }
        list.pupils.append({ name, idNumber, lineNumber, pupilSeed(classSeed, lineNumber) });
    }
    // 200 pupils are accepted and 201 refused. The pupils read stay in the list even with an
    // error, so callers have to ask usable().
    if (list.pupils.isEmpty())
        list.error = tr("the class list names no pupil");
    else if (list.pupils.size() > maxPupils)
        list.error = tr("the class list names %1 pupils, more than %2").arg(list.pupils.size()).arg(maxPupils);
    return list;
}

// A file that cannot be read gives a list without pupils and with an error; otherwise parse()
// decides.
ClassList ClassList::read(const QString &file, quint32 classSeed)
{
    const CheckedFile::Reading reading = CheckedFile::read(file);
    const QString shown = QDir::toNativeSeparators(file);
    ClassList list;
    switch (reading.state) {
    case CheckedFile::Reading::Read:
        return parse(reading.bytes, classSeed);
    case CheckedFile::Reading::Missing:
        list.error = tr("there is no class list %1").arg(shown);
        break;
    case CheckedFile::Reading::NotAFile:
        list.error = tr("the class list %1 is not a file").arg(shown);
        break;
    case CheckedFile::Reading::Unreadable:
    case CheckedFile::Reading::Changing:
        list.error = tr("the class list %1 cannot be read").arg(shown);
        break;
    }
    return list;
}

// For one class seed, different lines get different seeds, because adding an odd multiple of the
// line and scattering the sum can both be undone in 31 bits. Changing a constant here or in
// scattered() deals other sheets for the same class seed.
quint32 ClassList::pupilSeed(quint32 classSeed, int line)
{
    static_assert(Worksheet::maxSeed == 0x7FFFFFFF, "a pupil's seed spans the seeds a sheet takes");
    // An odd step keeps the lines of one class apart; the scattering keeps
    // the next class seed from giving the same sheets a line further on.
    return scattered(scattered(classSeed) + quint32(line) * 0x9E3779B9U);
}

QByteArray ClassList::marksCsv(const QList<Pupil> &pupils, int taskCount)
{
    // The mark makes a spreadsheet read the names in UTF-8; the grade import
    // maps its columns by what the header calls them, in Moodle's words.
    QString out = QStringLiteral("\uFEFFName,ID number,Seed,Tasks,Score\r\n");
    for (const Pupil &pupil : pupils) {
        // The comma at the end keeps the row at the header's five columns, with Score left empty.
        out += QStringLiteral("%1,%2,%3,%4,\r\n")
                   .arg(csvField(pupil.name), csvField(pupil.idNumber))
                   .arg(pupil.seed)
                   .arg(taskCount);
    }
    return out.toUtf8();
}

bool ClassList::writtenOver(const QString &classFile, const QString &pdfFile)
{
    const QString list = QFileInfo(classFile).canonicalFilePath();
    // A canonical path is empty for a file that does not exist. Without this test a missing class
    // list would match a PDF not yet written, and every new name would be refused.
    if (list.isEmpty())
        return false;
    // Both files of a class save are compared with links resolved. A list named "7b-marks.csv" is
    // thus protected from a save to "7b.pdf" beside it.
    for (const QString &written : { pdfFile, marksFile(pdfFile) }) {
        if (QFileInfo(written).canonicalFilePath() == list)
            return true;
    }
    return false;
}

QString ClassList::marksFile(const QString &pdfFile)
{
    QString base = pdfFile;
    // "7b.pdf" and "7b.PDF" both give "7b-marks.csv"; a name without the suffix keeps its whole
    // length, so "7b" gives the same.
    if (base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QLatin1String("-marks.csv");
}
