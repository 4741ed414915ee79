// SPDX-License-Identifier: GPL-3.0-or-later
// A class's set of sheets read back with pdftotext, and the marks beside it.
#include "classlist.h"
#include "pdftools.h"
#include "testsupport.h"
#include "worksheet.h"
#include "worksheetpdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Lets the enum travel through a test column and QFETCH, which store it in a QVariant. It has to
// stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(Worksheet::Key)

namespace {

// Three pupils: a plain one, one whose name holds a comma and thus needs quotes, and one in
// Cyrillic without an ID number.
const QByteArray classFile
    = "Ann Lee,2024-17\n\"Nov\xC3\xA1k, Ji\xC5\x99\xC3\xAD\",2024-18\n"
      "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB0\n";

// The preset name and the bases come back in the heading of later pages, and the task count in the
// score field, so a change here changes what the tests look for.
Worksheet sheetOf(int tasks, Worksheet::Key key)
{
    Worksheet sheet;
    sheet.settings = record(16, 2, 0, 65535, false, false);
    sheet.presetName = QStringLiteral("Bytes");
    sheet.taskCount = tasks;
    sheet.key = key;
    sheet.seed = 2026;
    return sheet;
}

// "number. task" of each task on a page, in order.
QStringList tasksOf(const QString &page)
{
    // Number and text are kept together, so the right tasks under wrong numbers would not compare
    // equal.
    QStringList tasks;
    for (const auto &[number, entry] : PdfTools::entries(page))
        tasks.append(QStringLiteral("%1. %2").arg(number).arg(entry.task));
    return tasks;
}

// Compares the count of written bytes, so a short write fails too. The file is closed on return,
// before anyone reads it.
bool writeAll(const QString &file, const QByteArray &content)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
}

// Gives empty bytes for a file that cannot be opened, so callers compare with content that is not
// empty.
QByteArray readAll(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

// Renders or saves sets for one fixed class and checks the result from outside, through the text
// of the PDF and the files in a temporary folder. sheetOf() and pupils() give the same input at
// each call, so a set can be compared with sheets rendered one by one. The save tests follow the
// marks file through success, refusal beforehand and failure afterwards.
class TestClassSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPupilsPages_data();
    void everyPupilsPages();
    void nameFitsItsField();
    void marksBesideThePdf_data();
    void marksBesideThePdf();
    void nothingWrittenWhereTheMarksCannotGo_data();
    void nothingWrittenWhereTheMarksCannotGo();
    void marksThatFailAfterTheSheetsAreSaid();

private:
    // Parsed anew each time with the same class seed, so separate calls give equal pupils with
    // equal seeds.
    QList<ClassList::Pupil> pupils() const
    {
        return ClassList::parse(classFile, 2026).pupils;
    }
};

void TestClassSet::initTestCase()
{
    // Runs before the other tests; a failure here stops them all, with a text that says what is
    // lacking.
    const QString missing = PdfTools::missing();
    if (!missing.isEmpty())
        QFAIL(qPrintable(missing));
}

void TestClassSet::everyPupilsPages_data()
{
    QTest::addColumn<int>("tasks");
    QTest::addColumn<Worksheet::Key>("key");
    // The first row should fit a page for each pupil, and the second makes sheets and key run over
    // several, which brings in the headings of later pages.
    QTest::newRow("a page each, answers") << 12 << Worksheet::Key::Answers;
    QTest::newRow("pages each, steps") << 200 << Worksheet::Key::Steps;
    QTest::newRow("no key") << 40 << Worksheet::Key::None;
}

// Each pupil's pages are those of the sheet of the pupil's seed, a page that
// comes loose names the pupil, and a part of the key follows for each.
void TestClassSet::everyPupilsPages()
{
    QFETCH(int, tasks);
    QFETCH(Worksheet::Key, key);
    const Worksheet sheet = sheetOf(tasks, key);
    const QList<ClassList::Pupil> dealt = pupils();
    WorksheetPdf::Pages pages;
    const PdfTools::PdfFile file(WorksheetPdf::render(sheet, dealt, &pages));
    QVERIFY(file.written);
    const QStringList read = PdfTools::pages(PdfTools::layoutText(file.path()));
    // The page count and the split text must agree before pages are taken by index below.
    QCOMPARE(PdfTools::pageCount(file.path()), pages.sheet + pages.key);
    QCOMPARE(read.size(), pages.sheet + pages.key);

    // Runs on from pupil to pupil and is not reset, as the set holds the sheets one after another.
    int page = 0;
    int keyPages = 0;
    for (const ClassList::Pupil &pupil : dealt) {
        // The same sheet with the pupil's seed, rendered without a class, tells which tasks and
        // how many pages to expect.
        Worksheet alone = sheet;
        alone.seed = pupil.seed;
        WorksheetPdf::Pages own;
        const PdfTools::PdfFile single(WorksheetPdf::render(alone, &own));
        const QStringList expected = PdfTools::pages(PdfTools::layoutText(single.path()));
        for (int i = 0; i < own.sheet; ++i, ++page) {
            QCOMPARE(tasksOf(read[page]), tasksOf(expected[i]));
            // The first page has the name in its field. Later ones carry it in the heading beside
            // the preset and the bases.
            const QString header = i == 0 ? QStringLiteral("Name: %1").arg(pupil.name)
                                          : QStringLiteral("Bytes: base 16 to base 2 · %1").arg(pupil.name);
            QVERIFY2(read[page].contains(header), qPrintable(read[page].left(200)));
            QVERIFY(read[page].contains(QStringLiteral("seed %1").arg(pupil.seed)));
        }
        keyPages += own.key;
    }
    QCOMPARE(pages.key, keyPages);
    // Both sides are truth values: there are no key pages exactly when no key was asked for.
    QCOMPARE(pages.key == 0, key == Worksheet::Key::None);
    // The parts of the key in the order of the sheets, each page headed by its pupil.
    int part = 0;
    QString heading;
    // By now page has passed all the sheets and stands at the first page of the key. With no key
    // it equals the page count and the loop does not run.
    for (int i = page; i < read.size(); ++i) {
        const QString first = read[i].trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
        // A part that runs over several pages repeats its heading, so a new part is counted only
        // when the heading changes.
        if (first == heading)
            continue;
        heading = first;
        // Checked before dealt[part] is read, so a surplus part fails here and does not reach past
        // the list.
        QVERIFY(part < dealt.size());
        QCOMPARE(heading, QStringLiteral("Key: %1 · seed %2").arg(dealt[part].name).arg(dealt[part].seed));
        ++part;
    }
    QCOMPARE(part, key == Worksheet::Key::None ? 0 : int(dealt.size()));
}

// A name longer than its field is cut short there, and the date and score keep their places.
void TestClassSet::nameFitsItsField()
{
    // Eleven times nine characters, less the last blank, make 98: within the field limit of the
    // list, yet too wide for the printed field.
    const QString longName = QStringLiteral("Wolfgang ").repeated(11).trimmed();
    QVERIFY(longName.size() <= ClassList::maxFieldLength);
    const ClassList list = ClassList::parse(longName.toUtf8() + "\nAl\n", 1);
    QCOMPARE(list.pupils.size(), 2);
    const PdfTools::PdfFile file(WorksheetPdf::render(sheetOf(10, Worksheet::Key::None), list.pupils));
    const QStringList read = PdfTools::pages(PdfTools::layoutText(file.path()));
    QCOMPARE(read.size(), 2);
    // Matches the whole line, so Date and Score must still stand after the name. The 10 is the
    // task count passed to sheetOf(), and the capture ends at the last character that is not a
    // blank.
    static const QRegularExpression fields(
        QStringLiteral("^Name: (.*\\S) +Date: +Score: +/ ?10$"), QRegularExpression::MultilineOption);
    // A cut name ends in an ellipsis, the character 0x2026.
    const QString cut = fields.match(read[0]).captured(1);
    QVERIFY2(cut.startsWith(QLatin1String("Wolfgang Wolfgang")) && cut.endsWith(QChar(0x2026)),
        qPrintable(read[0].left(300)));
    QVERIFY(cut.size() < longName.size());
    // The short name on the other sheet comes out whole.
    QCOMPARE(fields.match(read[1]).captured(1), QStringLiteral("Al"));
}

void TestClassSet::marksBesideThePdf_data()
{
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("marks");
    QTest::newRow(".pdf") << QStringLiteral("7b.pdf") << QStringLiteral("7b-marks.csv");
    // The extension is recognised in capitals too, and the stem keeps its case.
    QTest::newRow(".PDF") << QStringLiteral("7B.PDF") << QStringLiteral("7B-marks.csv");
    QTest::newRow("no extension") << QStringLiteral("7b") << QStringLiteral("7b-marks.csv");
    // Only the last extension goes: 7b.csv.pdf leaves 7b.csv, and the marks become
    // 7b.csv-marks.csv.
    QTest::newRow("a name of the class list's") << QStringLiteral("7b.csv.pdf") << QStringLiteral("7b.csv-marks.csv");
}

// The marks go beside the PDF under a name of their own, and a class list
// named after the PDF is left as it was.
void TestClassSet::marksBesideThePdf()
{
    QFETCH(QString, pdf);
    QFETCH(QString, marks);
    const QTemporaryDir folder;
    QVERIFY(writeAll(folder.filePath(QStringLiteral("7b.csv")), classFile));
    const QList<ClassList::Pupil> dealt = pupils();
    const WorksheetPdf::Saved saved
        = WorksheetPdf::saveClass(sheetOf(5, Worksheet::Key::Answers), dealt, folder.filePath(pdf));
    QVERIFY2(saved.written, qPrintable(saved.reason));
    QCOMPARE(saved.marksUnwritten, QString());
    QCOMPARE(ClassList::marksFile(folder.filePath(pdf)), folder.filePath(marks));
    QCOMPARE(readAll(folder.filePath(marks)), ClassList::marksCsv(dealt, 5));
    QVERIFY(readAll(folder.filePath(pdf)).startsWith("%PDF-"));
    QCOMPARE(readAll(folder.filePath(QStringLiteral("7b.csv"))), classFile);
    QStringList expected { QStringLiteral("7b.csv"), marks, pdf };
    expected.sort();
    // Hidden files are listed as well, so a temporary file left behind by the save would show.
    QStringList written = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    written.sort();
    QCOMPARE(written, expected);
}

void TestClassSet::nothingWrittenWhereTheMarksCannotGo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("link to nothing") << QStringLiteral("dangling");
    QTest::newRow("link to a device") << QStringLiteral("device");
}

// Checked before the sheets are written: the PDF there before stays.
void TestClassSet::nothingWrittenWhereTheMarksCannotGo()
{
    QFETCH(QString, kind);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("7b.pdf"));
    const QString marks = folder.filePath(QStringLiteral("7b-marks.csv"));
    // Known content, compared again after the refused save to show that the PDF was not touched.
    QVERIFY(writeAll(pdf, "last week's\n"));
    // Each kind puts something other than a plain file under the name of the marks. The links
    // count by what they lead to: nothing in one case, a device in the other.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(marks));
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(marks).constData(), 0600), 0);
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone.csv")), marks));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), marks));
    const WorksheetPdf::Saved saved = WorksheetPdf::saveClass(sheetOf(5, Worksheet::Key::Answers), pupils(), pdf);
    QVERIFY(!saved.written);
    QCOMPARE(saved.reason, QStringLiteral("%1 stands where the marks go, and is not a file").arg(marks));
    QCOMPARE(readAll(pdf), QByteArray("last week's\n"));
    // QDir::System is needed for the pipe and the broken link to be listed at all.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList { QStringLiteral("7b-marks.csv"), QStringLiteral("7b.pdf") }));
}

// A file of the system where the marks go, which no new version can be put
// beside: the sheets are written, and the marks' failure is told apart.
void TestClassSet::marksThatFailAfterTheSheetsAreSaid()
{
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("7b.pdf"));
    const QString marks = folder.filePath(QStringLiteral("7b-marks.csv"));
    if (!QFileInfo(QStringLiteral("/proc/version")).isFile())
        QSKIP("no /proc/version, a file beside which nothing can be written");
    // The link leads to a regular file, so the check made beforehand lets it pass and the failure
    // comes only when the marks are written.
    QVERIFY(QFile::link(QStringLiteral("/proc/version"), marks));
    const WorksheetPdf::Saved saved = WorksheetPdf::saveClass(sheetOf(5, Worksheet::Key::Answers), pupils(), pdf);
    // The save as a whole counts as not written although the PDF is there; marksUnwritten tells
    // this case from a refusal beforehand.
    QVERIFY(!saved.written);
    QCOMPARE(saved.marksUnwritten, marks);
    QVERIFY(!saved.reason.isEmpty());
    QVERIFY(readAll(pdf).startsWith("%PDF-"));
    // The target of the link must still hold the kernel's own text.
    QVERIFY(readAll(QStringLiteral("/proc/version")).startsWith("Linux"));
}

// Unlike a test without a GUI, rendering pages needs an application object that provides fonts.
QTEST_MAIN(TestClassSet)
#include "tst_classset.moc"
