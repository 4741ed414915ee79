// SPDX-License-Identifier: GPL-3.0-or-later
#include "classlist.h"
#include "worksheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "name|ID|line" a pupil, and "line" a line that names none.
QStringList pupilsOf(const ClassList &list)
{
    // A pupil without an ID number leaves its place empty, as in "Ann Lee||1". Name and ID go in
    // by one call, so a "%2" within a name is not replaced by the ID.
    QStringList pupils;
    for (const ClassList::Pupil &pupil : list.pupils)
        pupils.append(QStringLiteral("%1|%2|%3").arg(pupil.name, pupil.idNumber).arg(pupil.line));
    return pupils;
}

// Keeps the line numbers alone, so the rows do not depend on the wording of the reasons.
QList<int> problemLines(const ClassList &list)
{
    QList<int> lines;
    for (const ClassList::Problem &problem : list.problems)
        lines.append(problem.line);
    return lines;
}

// The fields of a line of a CSV file that a spreadsheet reads.
QStringList csvFields(const QString &line)
{
    // One pass with a single state, inside quotes or not. In "Lee, Ann",17 the first quote opens,
    // the comma within is kept, the second quote closes, and the next comma ends the field: Lee,
    // Ann and 17.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Must be tested before the single quote below, which would toggle the state twice and
        // lose the character. The extra step passes over the second quote of the pair.
        if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
            field.append(c);
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            fields.append(field);
            field.clear();
        } else {
            field.append(c);
        }
    }
    // No comma follows the last field. A line that ends in a comma thus yields an empty last
    // field, which is how an empty score is seen.
    fields.append(field);
    return fields;
}

// pupilLines(2) is "Pupil 1,1001" and "Pupil 2,1002", a line each. The ID numbers differ, as a
// repeated one would turn its line into a problem.
QByteArray pupilLines(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "Pupil " + QByteArray::number(i) + "," + QByteArray::number(1000 + i) + "\n";
    return bytes;
}

} // namespace

// Takes class lists from bytes or a file to pupils and problems, then on to the seeds and the
// marks. pupilsOf() and problemLines() flatten a parsed list into values that a row can state, and
// csvFields() reads the marks back independently of the code that writes them.
class TestClassList : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void wholeList_data();
    void wholeList();
    void readFromFile();
    void seedsOfPupils();
    void marksForTheGradeImport();
};

void TestClassList::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("pupils");
    QTest::addColumn<QList<int>>("problems");

    // The blanks around the second ID number are dropped.
    QTest::newRow("names alone and with ID numbers")
        << QByteArray("Ann Lee\nBo Chen, 2024-17 \n")
        << QStringList { QStringLiteral("Ann Lee||1"), QStringLiteral("Bo Chen|2024-17|2") } << QList<int> {};
    QTest::newRow("blank and comment lines skipped, still counted")
        << QByteArray("# 7.B, spring\n\n   \n  # another\nAnn\n") << QStringList { QStringLiteral("Ann||5") }
        << QList<int> {};
    // On the third line blanks just inside the quotes are trimmed too, and a blank between the
    // closing quote and the comma is accepted.
    QTest::newRow("a comma and a quote in double quotes")
        << QByteArray("\"Lee, Ann\",17\n\"Ann \"\"Nan\"\" Lee\"\n\" \"\"quoted\"\" \" , \"1,2\"\n")
        << QStringList { QStringLiteral("Lee, Ann|17|1"), QStringLiteral("Ann \"Nan\" Lee||2"),
               QStringLiteral("\"quoted\"|1,2|3") }
        << QList<int> {};
    // Neither the byte order mark nor the carriage returns may end up in a name or an ID number.
    QTest::newRow("Cyrillic and Czech in UTF-8, a spreadsheet's mark and line ends")
        << QStringLiteral("\uFEFFАнна Петрова,42\r\nJiří Šťastný\r\n").toUtf8()
        << QStringList { QStringLiteral("Анна Петрова|42|1"), QStringLiteral("Jiří Šťastný||2") } << QList<int> {};
    QTest::newRow("a quote not closed, text after it, a bare quote")
        << QByteArray("\"Ann\nBo\nCy \"x\" Lee\n\"Di\" Lee, 4\nEd\n")
        << QStringList { QStringLiteral("Bo||2"), QStringLiteral("Ed||5") } << QList<int> { 1, 3, 4 };
    // A quoted empty name counts as no name, just as a missing one does.
    QTest::newRow("no name, or more than two fields")
        << QByteArray(",17\n\"\",18\nAnn,19,extra\nBo,20\n") << QStringList { QStringLiteral("Bo|20|4") }
        << QList<int> { 1, 2, 3 };
    // The limit holds for each field by itself: 100 characters pass, while 101 in the name or in
    // the ID number do not.
    QTest::newRow("a name of 100 characters, and lines too long")
        << (QByteArray(100, 'a') + "\n" + QByteArray(101, 'b') + "\nCy," + QByteArray(101, '7') + "\n")
        << QStringList { QString(100, u'a') + QStringLiteral("||1") } << QList<int> { 2, 3 };
    // The first holder of a number keeps it and the second becomes a problem. An empty ID number
    // is none, so Cy and Di do not clash.
    QTest::newRow("an ID number twice") << QByteArray("Ann,17\nBo,17\nCy,\nDi,\n")
                                        << QStringList { QStringLiteral("Ann|17|1"), QStringLiteral("Cy||3"),
                                               QStringLiteral("Di||4") }
                                        << QList<int> { 2 };
    // One bad byte costs its own line only; the lines around it are still decoded.
    QTest::newRow("a line not in UTF-8") << QByteArray("Ann\nJos\xE9\nBo\n")
                                         << QStringList { QStringLiteral("Ann||1"), QStringLiteral("Bo||3") }
                                         << QList<int> { 2 };
}

// Each line read as a pupil, or named as one that could not be read.
void TestClassList::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, pupils);
    QFETCH(QList<int>, problems);
    const ClassList list = ClassList::parse(bytes, 1);
    QCOMPARE(pupilsOf(list), pupils);
    QCOMPARE(problemLines(list), problems);
    for (const ClassList::Problem &problem : list.problems)
        QVERIFY(!problem.reason.isEmpty());
    // Problems alone do not make a list unusable, and each row has at least one pupil.
    QVERIFY(list.usable());
}

void TestClassList::wholeList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pupils");
    QTest::addColumn<bool>("usable");
    QTest::newRow("an empty file") << QByteArray() << 0 << false;
    QTest::newRow("only comments and bad lines") << QByteArray("# 7.B\n\n\"Ann\n") << 0 << false;
    QTest::newRow("one pupil") << pupilLines(1) << 1 << true;
    QTest::newRow("200 pupils") << pupilLines(ClassList::maxPupils) << ClassList::maxPupils << true;
    // The pupil beyond the limit is still in the list: it is refused as a whole and not cut short.
    QTest::newRow("201 pupils") << pupilLines(ClassList::maxPupils + 1) << ClassList::maxPupils + 1 << false;
}

// A list to use names one pupil at least and no more than a class holds.
void TestClassList::wholeList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pupils);
    QFETCH(bool, usable);
    const ClassList list = ClassList::parse(bytes, 9);
    QCOMPARE(list.pupils.size(), pupils);
    QCOMPARE(list.usable(), usable);
    // The error is empty exactly when the list is usable.
    QCOMPARE(list.error.isEmpty(), usable);
}

// A missing file, a folder, a path through a plain file: no list, and a reason that names the file.
void TestClassList::readFromFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("7b.csv"));
    {
        // The block closes the file, so that read() finds both lines on disk.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("Ann,1\nBo,2\n");
    }
    const ClassList read = ClassList::read(file, 5);
    QVERIFY(read.usable());
    QCOMPARE(pupilsOf(read), (QStringList { QStringLiteral("Ann|1|1"), QStringLiteral("Bo|2|2") }));
    // The seed follows from the class seed and the line in the file, here 5 and 2, for the pupil
    // at index 1.
    QCOMPARE(read.pupils[1].seed, ClassList::pupilSeed(5, 2));

    for (const QString &unreadable :
        { dir.filePath(QStringLiteral("missing.csv")), dir.path(), file + QStringLiteral("/inside.csv") }) {
        const ClassList list = ClassList::read(unreadable, 5);
        QVERIFY2(!list.usable(), qPrintable(unreadable));
        QVERIFY(list.pupils.isEmpty());
        QVERIFY2(list.error.contains(QDir::toNativeSeparators(unreadable)), qPrintable(list.error));
    }
}

// No two lines of a class share a seed, the same class seed gives the same
// seeds again, the next class seed other ones, and each is a seed a sheet takes.
void TestClassList::seedsOfPupils()
{
    // Both ends of the range are tried. At maxSeed the next class seed lies beyond what a sheet
    // takes, and its pupils must still get other seeds.
    for (const quint32 classSeed : { 0U, 1U, 2U, 123456U, Worksheet::maxSeed }) {
        QSet<quint32> seeds;
        QSet<quint32> nextClass;
        // Goes well past the largest class, because blank and comment lines count towards a
        // pupil's line number.
        for (int line = 1; line <= 1000; ++line) {
            const quint32 seed = ClassList::pupilSeed(classSeed, line);
            QVERIFY(seed <= Worksheet::maxSeed);
            QCOMPARE(ClassList::pupilSeed(classSeed, line), seed);
            seeds.insert(seed);
            nextClass.insert(ClassList::pupilSeed(classSeed + 1, line));
        }
        // A set drops repeats, so 1000 entries mean that no two lines shared a seed.
        QCOMPARE(seeds.size(), 1000);
        QVERIFY(!seeds.intersects(nextClass));
    }
    // Distinct seeds deal distinct sheets.
    Worksheet first;
    first.seed = ClassList::pupilSeed(7, 1);
    // Copied from the first sheet, so the seed is all that differs between the two.
    Worksheet second = first;
    second.seed = ClassList::pupilSeed(7, 2);
    QList<QString> firstTexts;
    QList<QString> secondTexts;
    for (const Worksheet::Task &task : first.tasks())
        firstTexts.append(task.text);
    for (const Worksheet::Task &task : second.tasks())
        secondTexts.append(task.text);
    QVERIFY(firstTexts != secondTexts);
}

// The marks read back as a spreadsheet reads them: the header, a row a pupil
// with its seed and task count, and the score left empty.
void TestClassList::marksForTheGradeImport()
{
    const ClassList list
        = ClassList::parse(QStringLiteral("\"Lee, Ann\",17\n\"Ann \"\"Nan\"\" Lee\"\nАнна,Я-1\n").toUtf8(), 3);
    QVERIFY(list.usable());
    const QByteArray csv = ClassList::marksCsv(list.pupils, 40);
    // The three bytes are the UTF-8 byte order mark, which mid(3) removes before the text is
    // split.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    // The header, three pupils and the empty piece after the final line end make five.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.last(), QString());
    QCOMPARE(csvFields(lines[0]),
        (QStringList { QStringLiteral("Name"), QStringLiteral("ID number"), QStringLiteral("Seed"),
            QStringLiteral("Tasks"), QStringLiteral("Score") }));
    for (int i = 0; i < list.pupils.size(); ++i) {
        const ClassList::Pupil &pupil = list.pupils[i];
        // Row i + 1 belongs to pupil i, as the header takes row 0. The second pupil has no ID
        // number and must still fill that column with an empty field.
        QCOMPARE(csvFields(lines[i + 1]),
            (QStringList { pupil.name, pupil.idNumber, QString::number(pupil.seed), QStringLiteral("40"), QString() }));
    }
    QCOMPARE(list.pupils[2].name, QStringLiteral("Анна"));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestClassList suite;
    // The result is the number of failed tests, so the process exits with 0 only when all pass.
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_classlist.moc"
