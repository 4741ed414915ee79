// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PDFTOOLS_H
#define PDFTOOLS_H

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

// A PDF read back as a user's tools read it: poppler's pdftotext, pdffonts
// and pdfinfo (Debian's poppler-utils, which tools/deps.sh installs).
namespace PdfTools {

// Empty when the tools are there, else what is missing.
inline QString missing()
{
    for (const char *tool : { "pdftotext", "pdffonts", "pdfinfo" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (poppler-utils; tools/deps.sh installs it)")
                .arg(QLatin1String(tool));
    }
    return QString();
}

inline QByteArray run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

// The file of a PDF held in memory, for the tools to read.
class PdfFile
{
public:
    explicit PdfFile(const QByteArray &pdf)
    {
        QFile out(path());
        written = out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size();
    }
    QString path() const
    {
        return dir.filePath(QStringLiteral("sheet.pdf"));
    }
    bool written = false;

private:
    QTemporaryDir dir;
};

// The text of every page in the layout of the page, UTF-8; pages stand
// apart by form feeds.
inline QString layoutText(const QString &file)
{
    return QString::fromUtf8(
        run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), file, QStringLiteral("-") }));
}
// The text in the order it was drawn, whatever columns it stands in.
inline QString drawnText(const QString &file)
{
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), file, QStringLiteral("-") }));
}
inline QByteArray layoutBytes(const QString &file)
{
    return run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), file, QStringLiteral("-") });
}

inline QStringList pages(const QString &text)
{
    QStringList split = text.split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed as well.
    if (!split.isEmpty() && split.last().trimmed().isEmpty())
        split.removeLast();
    return split;
}

inline int pageCount(const QString &file)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), { file }));
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline QString pageSize(const QString &file)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), { file }));
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^Page size:\\s+(.*)$"), QRegularExpression::MultilineOption).match(info);
    return match.captured(1).trimmed();
}

struct Font
{
    QString name;
    bool embedded = false;
};

// The fonts that pdffonts lists, with its "emb" column.
inline QList<Font> fonts(const QString &file)
{
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("pdffonts"), { file })).split(QLatin1Char('\n'));
    QList<Font> found;
    // The columns stand where the dashes under the header stand.
    if (lines.size() < 2)
        return found;
    const QList<QString> dashes = lines[1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (dashes.size() < 4)
        return found;
    const qsizetype embColumn = dashes[0].size() + 1 + dashes[1].size() + 1 + dashes[2].size() + 1;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        found.append({ lines[i].section(QLatin1Char(' '), 0, 0), lines[i].mid(embColumn, 3) == QLatin1String("yes") });
    }
    return found;
}

// "12. 0a1f" and the text after it in a cell: the number, the task and, in
// a key, the answer, as they stand in the text of a page; a signed decimal
// number with its minus, a number with a point.
struct Entry
{
    QString task;
    QString answer;
};
inline std::map<int, Entry> entries(const QString &text)
{
    std::map<int, Entry> found;
    // A number is digits, with a sign, and with a point or a comma between
    // digits where it has one; or an infinity, or NaN.
    static const QString number = QStringLiteral("(NaN|[-\u2212]?\u221e|[-\u2212]?[0-9a-z]+(?:[.,][0-9a-z]+)?)");
    static const QRegularExpression cell(QStringLiteral("(?:^|\\s)(\\d+)\\.\\s+") + number
        + QStringLiteral("(?=\\s|$)(?:[ \\t]+(?:→[ \\t]+)?") + number + QStringLiteral("(?=\\s|$))?"));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        auto matches = cell.globalMatch(line);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            found[match.captured(1).toInt()] = { match.captured(2), match.captured(3) };
        }
    }
    return found;
}

} // namespace PdfTools

#endif // PDFTOOLS_H
