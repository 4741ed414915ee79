// SPDX-License-Identifier: GPL-3.0-or-later
#include "fulldisk.h"
#include "guitestbase.h"
#include "history.h"
#include "historyplot.h"
#include "historywindow.h"
#include "markcolours.h"
#include "messagebox.h"
#include "palettes.h"
#include "processhelpers.h"
#include "review.h"
#include "timeaxis.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <csignal>
#include <cstring>
#include <future>
#include <memory>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// QTest keeps the columns of a data table in QVariants, and these declarations let it hold and
// fetch these types.
Q_DECLARE_METATYPE(History::Round)
Q_DECLARE_METATYPE(History::Problem)
Q_DECLARE_METATYPE(History::Kind)
Q_DECLARE_METATYPE(TimeAxis::Step)

namespace {

// Spelled out here and not taken from History::header(), so that a change of the file format by
// mistake fails the tests. It has 16 columns; the older shapes below are its first 14, 13 and 11.
const QByteArray headerLine = "time,preset,baseSource,baseDestination,rangeMin,rangeMax,binInverse,endianBig,right,"
                              "seconds,missed,kind,asked,signedForm,pointForm,fractionBits";
// What the versions with signed numbers but before numbers with a point wrote.
const QByteArray signedHeaderLine = "time,preset,baseSource,baseDestination,rangeMin,rangeMax,binInverse,endianBig,"
                                    "right,seconds,missed,kind,asked,signedForm";
// What the versions with kind and asked but before signed numbers wrote.
const QByteArray askedHeaderLine = "time,preset,baseSource,baseDestination,rangeMin,rangeMax,binInverse,endianBig,"
                                   "right,seconds,missed,kind,asked";
// What the versions before kind and asked wrote.
const QByteArray oldHeaderLine
    = "time,preset,baseSource,baseDestination,rangeMin,rangeMax,binInverse,endianBig,right,seconds,missed";

// The offset in the time's text is kept in the round, since the file writes it back. Without the
// last two arguments the round is one whose action and values asked are unknown, as the first
// versions left them.
History::Round makeRound(const char *time, const QString &preset, const DrillSettings &settings, int right, int seconds,
    const QList<int> &missed, History::Kind kind = History::Kind::Unknown, const QList<int> &asked = {})
{
    History::Round round;
    round.time = QDateTime::fromString(QString::fromLatin1(time), Qt::ISODate);
    round.preset = preset;
    round.settings = settings;
    round.right = right;
    round.seconds = seconds;
    round.missed = missed;
    round.kind = kind;
    round.asked = asked;
    return round;
}

// A history of rounds as a user would find it: a few rounds in several bases,
// not in the order of their times, and two lines that are no rounds.
const QList<QByteArray> fixtureLines = {
    "2026-03-02T10:00:00+01:00,Hex,16,10,0,1000,false,false,8,30,17 999,start,1 17 2 3 999 4 5 6 7 8,0,0,4",
    "2026-03-01T09:00:00+01:00,Noname,2,10,0,255,false,false,10,25,,start,1 2 3 4 5 6 7 8 9 10,0,0,4",
    "2026-03-04T08:15:00+01:00,Noname,2,10,0,255,false,false,6,61,5 6 7 255,retry,5 6 1 7 2 255 3 4 8 9,0,0,4",
    "2026-03-03T20:45:30-05:00,\"Hex, wide\",16,2,0,65535,false,true,9,44,65535,start,65535 1 2 3 4 5 6 7 8 9,0,0,4",
    "2026-03-05T07:00:00+02:00,Hex,16,10,0,1000,false,false,7,38,1 2 3,review,1 2 3 10 20 30 40 50 60 70,0,0,4",
};

QByteArray fixtureFile()
{
    // Five rounds and two lines that are none: one in the middle and one at the end. Tests count
    // on 5 rounds read and 2 lines skipped.
    QByteArray content = headerLine + '\n';
    content += fixtureLines[0] + '\n' + fixtureLines[1] + '\n';
    content += "a line a hand edit left behind\n";
    content += fixtureLines[2] + '\n' + fixtureLines[3] + '\n' + fixtureLines[4] + '\n';
    // Cut in the middle of the range and without a line break, like a write that was interrupted.
    // appendAfterTornLine() and others need the file to end this way.
    content += "2026-03-06T07:00:00+02:00,Hex,16,10,0,10";
    return content;
}

// A line of the fixture without its last columns, as versions before wrote it.
QByteArray withoutLastColumns(const QByteArray &line, int count)
{
    // Steps back one comma at a time, each search starting left of the comma found before. With a
    // count of 2, a line ending in "9 10,0,0,4" is cut to "9 10,0". The columns cut off hold no
    // quoted commas, so plain commas are enough.
    qsizetype end = line.size();
    for (int i = 0; i < count; ++i)
        end = line.lastIndexOf(',', end - 1);
    return line.left(end);
}

// A line of the fixture as the versions before kind and asked wrote it.
QByteArray oldShape(const QByteArray &line)
{
    // 16 columns less 5 leave 11, the last of them the missed values.
    return withoutLastColumns(line, 5);
}

// A line of the fixture as the versions before signed numbers wrote it.
QByteArray askedShape(const QByteArray &line)
{
    // 16 columns less 3 leave 13, the last of them the values asked.
    return withoutLastColumns(line, 3);
}

// A line of the fixture as the versions before numbers with a point wrote it.
QByteArray signedShape(const QByteArray &line)
{
    // 16 columns less 2 leave 14, the last of them the signed form.
    return withoutLastColumns(line, 2);
}

// The same history as those versions wrote it.
QByteArray oldFixtureFile()
{
    // Unlike fixtureFile() it holds rounds alone and ends with a line break, so nothing in it is
    // skipped.
    QByteArray content = oldHeaderLine + '\n';
    for (const QByteArray &line : fixtureLines)
        content += oldShape(line) + '\n';
    return content;
}

// A skill at each level: ten right each time in four skills, three rounds
// over eight days (Mastered), three in one day (Proficient), three with a
// miss (Familiar), one round (Started); looked at on March 9.
QByteArray levelsFixture()
{
    // A round with all ten right, its missed field empty. The day is put behind a "0", so it has
    // to be a single digit, 1 to 9.
    const auto right = [](int day, const QByteArray &bases) {
        return "2026-03-0" + QByteArray::number(day) + "T09:00:00+01:00,Noname," + bases
            + ",0,255,false,false,10,30,,start,1 2 3 4 5 6 7 8 9 10";
    };
    // Nine right and the value 5 missed. Three such rounds have the scores for Proficient, but the
    // card for 5 keeps their skill at Familiar.
    const QByteArray missed = ",0,255,false,false,9,30,5,start,5 1 2 3 4 6 7 8 9 10";
    // The lines stop after the values asked, three columns short of what this header names. They
    // are read all the same, as a line of an older version after a newer header is.
    QByteArray content = headerLine + '\n';
    for (const QByteArray &line :
        { right(1, "10,2"), right(5, "10,2"), right(9, "10,2"), right(2, "8,2"), right(2, "8,2"), right(2, "8,2"),
            "2026-03-01T09:00:00+01:00,Noname,2,16" + missed, "2026-03-02T09:00:00+01:00,Noname,2,16" + missed,
            "2026-03-03T09:00:00+01:00,Noname,2,16" + missed, right(3, "3,10") })
        content += line + '\n';
    return content;
}

QDateTime levelsMoment()
{
    // Three hours after the last round of the Mastered skill. The clock is part of the fixture,
    // because the level depends on which cards are due by then.
    return QDateTime::fromString(QStringLiteral("2026-03-09T12:00:00+01:00"), Qt::ISODate);
}

QByteArray readAll(const QString &file)
{
    QFile in(file);
    // A file that cannot be opened gives a text that no test expects, so that it is not taken for
    // an empty file in a comparison.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
}

bool writeAll(const QString &file, const QByteArray &content)
{
    // Makes the folders on the way first, since a fresh test has no data folder. Mind that this
    // gives them ordinary modes and not those the program would choose.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(content) == content.size();
}

// Acts as user nobody, whom permission bits stop, unlike root.
class AsNobody
{
public:
    // Changes only the effective user, so the real one stays root and the destructor can go back.
    // Make it just before the action under test and release it before looking at the results.
    AsNobody()
    {
        // Fails where the tests do not run as root; the object then changes nothing, and a test
        // has to look at "active" before it relies on it.
        active = ::seteuid(65534) == 0;
    }
    // A copy would become root again at its own end, while the first object still counts on being
    // nobody.
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;
    ~AsNobody()
    {
        // Going on as nobody would fail the tests after this one for reasons that have nothing to
        // do with them, so the whole run ends here.
        if (active && ::seteuid(0) != 0)
            qFatal("cannot become root again");
    }
    bool active = false;
};

// A reader or writer that waits in open() for the other end of a named pipe
// gets it, and goes on.
void letWaitersGo(const QString &fifo)
{
    const QByteArray name = QFile::encodeName(fifo);
    // The reading end comes first: without blocking it opens even when no writer is there, and it
    // releases a writer that waits. Opening the writing end without blocking works only while a
    // reader exists, which this line provides.
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
    // An end that did not open is negative and is passed over. Closing both lets the other side
    // see the end of the pipe.
    for (const int end : { reader, writer }) {
        if (end >= 0)
            ::close(end);
    }
}

// Every file and folder below a folder, with the content of each file.
QStringList snapshot(const QString &folder)
{
    QStringList entries;
    // Hidden and System bring in temporary files, pipes and links that lead nowhere, which a
    // failed write might leave behind and a plain listing would miss.
    QDirIterator it(
        folder, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QFileInfo info(entry);
        // The kind is asked before anything is read: opening a named pipe to read it would wait
        // for a writer. A link to a file counts as the file, so a change made through the link
        // shows in its content.
        if (info.isDir())
            entries.append(info.filePath() + QStringLiteral("/"));
        else if (info.isFile())
            entries.append(info.filePath() + QStringLiteral(" = ") + readAll(entry));
        else
            entries.append(info.filePath() + QStringLiteral(" (neither file nor folder)"));
    }
    // The order in which a folder is listed is not fixed; sorted, two snapshots compare equal when
    // nothing has changed.
    entries.sort();
    return entries;
}

} // namespace

// The history file, and the window that shows it, each test with a history
// of its own and no main window.
class TestHistory : public GuiTestBase
{
    Q_OBJECT

public:
    TestHistory()
        : GuiTestBase(Window::None)
    {
    }

private slots:
    void header();
    void roundsAsLines_data();
    void roundsAsLines();
    void unknownAsked_data();
    void unknownAsked();
    void lineBreakInPresetName();
    void lines_data();
    void lines();
    void parseKeepsEveryRound();
    void headersByName_data();
    void headersByName();
    void pathFollowsEnvironment();
    void newFileStartsWithHeader_data();
    void newFileStartsWithHeader();
    void appendAfterTornLine();
    void appendToAnOlderShape_data();
    void appendToAnOlderShape();
    void appendAfterOtherPrograms();
    void appendFails_data();
    void appendFails();
    void fullDiskMidLine();
    void newFilesAreTheUsers_data();
    void newFilesAreTheUsers();
    void appendOnlyThroughOwnFolders_data();
    void appendOnlyThroughOwnFolders();
    void noAppendBeyondWhatIsRead();
    void appendsFromProcessesAtOnce_data();
    void appendsFromProcessesAtOnce();

    void checkKeepsWhatWasAsked();

    void windowListsNewestFirst();
    void windowFollowsLanguage();
    void windowWithoutHistory();
    void missesWrittenAsTasks_data();
    void missesWrittenAsTasks();
    void unreadableHistory_data();
    void unreadableHistory();
    void historyBehindALink();
    void filter_data();
    void filter();
    void exportAsksForAFile();
    void exportShown();
    void exportFails_data();
    void exportFails();
    void exportThroughALink();
    void exportForSpreadsheets_data();
    void exportForSpreadsheets();
    void exportSyncsItsFolder();
    void plotSpeaksTheLanguage_data();
    void plotSpeaksTheLanguage();
    void plotReadable_data();
    void plotReadable();
    void movingMeans_data();
    void movingMeans();
    void timeAxis_data();
    void timeAxis();
    void keyboard();

    void progressOfEachSkill();
    void progressInTheLanguage();
    void progressNamesTheReading();
    void progressLevels_data();
    void progressLevels();
    void progressExplainsLevels_data();
    void progressExplainsLevels();
    void progressRoom_data();
    void progressRoom();
    void progressHeaderTipsWrap();
    void progressKeyboard();
    void progressReadAsTables();

private:
    QString skillCell(HistoryWindow *window, int row, int column) const;
    QStringList missedTasks(HistoryWindow *window) const;
    QString historyFile() const
    {
        return root->historyFile();
    }
    // Both the language and the clock are given, as the texts of the window depend on the one and
    // the cards due on the other. A test that checks cards or levels passes a standing clock.
    std::unique_ptr<HistoryWindow> openWindow(
        const QLocale &locale = QLocale(QStringLiteral("en_US")), const Clock &clock = Clock::system());
    std::unique_ptr<HistoryWindow> openWindow(const Clock &clock)
    {
        return openWindow(QLocale(QStringLiteral("en_US")), clock);
    }
    QString cell(HistoryWindow *window, int row, int column) const;
};

void TestHistory::header()
{
    // The one place that holds the program's header to the text written out above; the other tests
    // build their files from that text.
    QCOMPARE(History::header(), headerLine);
}

void TestHistory::roundsAsLines_data()
{
    QTest::addColumn<History::Round>("round");
    QTest::addColumn<QByteArray>("line");

    using History::Kind;
    // The lines of this table end with the values asked; the test adds the last three columns from
    // the round's settings, so that each row need not repeat them. The missed values 5, 17 and 200
    // stand in the order in which they were asked.
    QTest::newRow("three missed") << makeRound("2026-03-01T09:30:05+01:00", "Noname", DrillSettings(), 7, 42,
        { 5, 17, 200 }, Kind::Start, { 1, 5, 2, 3, 17, 4, 200, 6, 7, 8 })
                                  << QByteArray("2026-03-01T09:30:05+01:00,Noname,2,10,0,255,false,false,7,42,5 17 200,"
                                                "start,1 5 2 3 17 4 200 6 7 8");
    // With nothing missed the field stays empty, which gives the two commas after the 12 seconds.
    QTest::newRow("all right") << makeRound(
        "2026-12-31T23:59:59+01:00", "Hex", record(16, 10), 10, 12, {}, Kind::Retry, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 })
                               << QByteArray("2026-12-31T23:59:59+01:00,Hex,16,10,0,255,false,false,10,12,,retry,0 1 2 "
                                             "3 4 5 6 7 8 9");
    // A range of two values has to repeat them over ten rows. Repeats are kept in both lists, and
    // with none right the list of the missed equals that of the asked.
    QTest::newRow("none right, values twice")
        << makeRound("2026-01-02T03:04:05+00:00", "Noname", record(10, 2, 3, 4), 0, 7, { 3, 4, 3, 3, 4, 4, 3, 4, 3, 3 },
               Kind::Review, { 3, 4, 3, 3, 4, 4, 3, 4, 3, 3 })
        << QByteArray(
               "2026-01-02T03:04:05+00:00,Noname,10,2,3,4,false,false,0,7,3 4 3 3 4 4 3 4 3 3,review,3 4 3 3 4 4 "
               "3 4 3 3");
    // No action is given, so the line ends in two empty fields after the missed value. The offset
    // of minus five and a half hours checks that its sign and its minutes survive.
    QTest::newRow("offset west, twists") << makeRound(
        "2026-07-04T12:00:00-05:30", "Swap", record(2, 16, 0, 65535, true, true), 9, 100000, { 65535 })
                                         << QByteArray("2026-07-04T12:00:00-05:30,Swap,2,16,0,65535,true,true,9,100000,"
                                                       "65535,,");
    QTest::newRow("comma in the preset") << makeRound("2026-03-01T09:30:05+01:00", "Hex, wide", record(16, 10), 10, 1,
        {}) << QByteArray("2026-03-01T09:30:05+01:00,\"Hex, wide\",16,10,0,255,false,false,10,1,,,");
    // A field with quotes is put in quotes itself and each quote inside is doubled, as CSV has it.
    QTest::newRow("quotes in the preset") << makeRound("2026-03-01T09:30:05+01:00", "say \"hi\"", record(16, 10), 10, 1,
        {}) << QByteArray("2026-03-01T09:30:05+01:00,\"say \"\"hi\"\"\",16,10,0,255,false,false,10,1,,,");
    QTest::newRow("Czech preset") << makeRound("2026-03-01T09:30:05+01:00", QStringLiteral("Šestnáctková"),
        record(16, 10), 10, 1,
        {}) << QStringLiteral("2026-03-01T09:30:05+01:00,Šestnáctková,16,10,0,255,false,false,10,1,,,").toUtf8();
    QTest::newRow("empty preset") << makeRound("2026-03-01T09:30:05+01:00", "", record(16, 10), 10, 1, {})
                                  << QByteArray("2026-03-01T09:30:05+01:00,,16,10,0,255,false,false,10,1,,,");
    // The missed value is kept as its pattern, 251, and not as the number it stands for: in eight
    // bits of two's complement that is 251 - 256 = -5. The range 0 to 255 is one of patterns too.
    QTest::newRow("two's complement") << makeRound("2026-03-01T09:30:05+01:00", "Signed",
        withForm(record(2, 10), SignedForm::TwosComplement), 9, 3, { 251 }, Kind::Start,
        { 251, 1, 2, 3, 4, 5, 6, 7, 8, 9 })
                                      << QByteArray("2026-03-01T09:30:05+01:00,Signed,2,10,0,255,false,false,9,3,251,"
                                                    "start,251 1 2 3 4 5 6 7 8 9");
}

// Each round is written in the newest shape, and read back as it was. The
// signed form and the reading with a point come last, after the columns of each row.
void TestHistory::roundsAsLines()
{
    QFETCH(History::Round, round);
    QFETCH(QByteArray, line);
    QVERIFY(round.time.isValid());
    line += ',' + QByteArray::number(int(round.settings.signedForm)) + ','
        + QByteArray::number(int(round.settings.pointForm)) + ',' + QByteArray::number(round.settings.fractionBits);
    QCOMPARE(History::csvLine(round), line);
    const std::optional<History::Round> read = History::parseLine(line);
    QVERIFY(read);
    QVERIFY(*read == round);
    // Compared on its own, because two QDateTimes are equal when they mean the same instant,
    // whatever their offsets; a lost offset would pass the line before.
    QCOMPARE(read->time.offsetFromUtc(), round.time.offsetFromUtc());
}

void TestHistory::unknownAsked_data()
{
    QTest::addColumn<History::Kind>("kind");
    QTest::addColumn<QList<int>>("asked");
    QTest::newRow("nothing asked") << History::Kind::Start << QList<int>();
    // Ten rows are dealt, so nine values cannot be the whole round.
    QTest::newRow("nine values") << History::Kind::Start << QList<int> { 5, 1, 2, 3, 4, 6, 7, 8, 9 };
    // The round below has missed 5, which is not in this list, so the two contradict each other.
    QTest::newRow("a missed value not asked") << History::Kind::Retry << QList<int> { 1, 2, 3, 4, 6, 7, 8, 9, 10, 11 };
    QTest::newRow("a value beyond the range") << History::Kind::Review << QList<int> { 5, 1, 2, 3, 4, 6, 7, 8, 9, 256 };
    QTest::newRow("asked, but by no known action")
        << History::Kind::Unknown << QList<int> { 5, 1, 2, 3, 4, 6, 7, 8, 9, 10 };
}

// A round whose action or values asked are not known in full goes in with
// neither, rather than as a line that could not be read back.
void TestHistory::unknownAsked()
{
    QFETCH(History::Kind, kind);
    QFETCH(QList<int>, asked);
    // Nine right and one missed, so everything but the action and the values asked is in order.
    const History::Round round
        = makeRound("2026-03-01T09:30:05+01:00", "Noname", DrillSettings(), 9, 4, { 5 }, kind, asked);
    const QByteArray line = History::csvLine(round);
    // After the missed 5 both fields are empty, whichever of the two was at fault in the row; the
    // score, the time and the settings are kept.
    QCOMPARE(line, QByteArray("2026-03-01T09:30:05+01:00,Noname,2,10,0,255,false,false,9,4,5,,,0,0,4"));
    const std::optional<History::Round> read = History::parseLine(line);
    QVERIFY(read);
    QCOMPARE(read->kind, History::Kind::Unknown);
    QVERIFY(read->asked.isEmpty());
}

// One round, one line: a line break in a name would split the round.
void TestHistory::lineBreakInPresetName()
{
    const History::Round round = makeRound("2026-03-01T09:30:05+01:00", "two\nlines\r", DrillSettings(), 10, 1, {});
    // Each line break in the name turns into one blank, the "\n" in the middle as well as the "\r"
    // at the end, which is why the name reads back with a blank behind it.
    const QByteArray line = History::csvLine(round);
    QVERIFY(!line.contains('\n') && !line.contains('\r'));
    const std::optional<History::Round> read = History::parseLine(line);
    QVERIFY(read);
    QCOMPARE(read->preset, QStringLiteral("two lines "));
}

void TestHistory::lines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("isRound");

    // Seven right and three missed, all three among the ten asked and in the same order. Each row
    // below spoils one of these agreements or one field, so a refusal has a single cause.
    const QByteArray good
        = "2026-03-01T09:30:05+01:00,Noname,2,10,0,255,false,false,7,42,5 17 200,start,1 5 2 3 17 4 200 6 7 8,0,0,4";
    const QByteArray beforeSigned = askedShape(good);
    const QByteArray beforePoint = signedShape(good);
    // Replaces one field of the good line, counted from 0: 0 is the time, 1 the preset, 2 to 5
    // bases and range, 6 and 7 the twists, 8 the score, 9 the seconds, 10 the missed values, 11
    // the action, 12 the values asked, 13 to 15 the reading. Plain commas split it, as the good
    // line has no quoted field.
    const auto with = [&good](int field, const QByteArray &text) {
        QList<QByteArray> fields = good.split(',');
        fields[field] = text;
        return fields.join(',');
    };
    QTest::newRow("a round") << good << true;
    // What is left of a Windows line ending once the file has been split at its line feeds.
    QTest::newRow("ending in CR LF") << good + '\r' << true;
    QTest::newRow("time in UTC with Z") << with(0, "2026-03-01T08:30:05Z") << true;
    QTest::newRow("quoted plain preset") << with(1, "\"Noname\"") << true;
    // The missed 5 is found among ten equal values; neither a range of one value nor repeats are
    // an error.
    QTest::newRow("single value range") << QByteArray(
        "2026-03-01T09:30:05+01:00,x,2,10,5,5,false,false,9,1,5,retry,5 5 5 5 5 5 5 5 5 5")
                                        << true;
    QTest::newRow("in the old shape") << oldShape(good) << true;
    // Both fields may be empty, but only together: further down an action without values and
    // values without an action are refused.
    QTest::newRow("neither kind nor asked") << oldShape(good) + ",,,0,0,4" << true;
    QTest::newRow("in the shape before signed numbers") << beforeSigned << true;
    QTest::newRow("neither kind nor asked, before signed numbers") << oldShape(good) + ",," << true;
    QTest::newRow("in the shape before numbers with a point") << beforePoint << true;
    QTest::newRow("neither kind nor asked, before numbers with a point") << oldShape(good) + ",,,0" << true;
    QTest::newRow("fixed point") << with(14, "1") << true;
    QTest::newRow("floating point") << with(14, "2") << true;
    QTest::newRow("seven bits after the point") << with(15, "7") << true;
    QTest::newRow("one's complement") << with(13, "2") << true;
    // An action this version does not know costs the round nothing else: the line still counts. An
    // unknown signed form or reading is refused instead, since the values could not be read
    // without it.
    QTest::newRow("an action of a later version") << with(11, "worksheet") << true;

    QTest::newRow("the header") << headerLine << false;
    QTest::newRow("the old header") << oldHeaderLine << false;
    // A header with a column this version does not know is still no round.
    QTest::newRow("a later version's header") << headerLine + ",speed" << false;
    QTest::newRow("torn in the time") << good.left(15) << false;
    QTest::newRow("torn after the bases") << good.left(40) << false;
    // Cutting four characters turns "5 17 200" into "5 17". Two missed values do not go with seven
    // right out of ten, and so the tear is noticed although each field is well formed.
    QTest::newRow("torn in the missed values") << oldShape(good).left(oldShape(good).size() - 4) << false;
    // Nine characters are the missed values and the comma before them, so the line has ten fields,
    // one fewer than the oldest shape.
    QTest::newRow("torn before the missed values") << oldShape(good).left(oldShape(good).size() - 9) << false;
    // Leaves the action as "st" and nothing after it. An unknown action alone would be let
    // through, but twelve fields are the number of no shape.
    QTest::newRow("torn in the action") << good.left(good.indexOf(",start") + 3) << false;
    // Keeps the comma after the action, so the line has the 13 fields of a known shape; it falls
    // because the values asked are empty.
    QTest::newRow("torn after the action") << good.left(good.indexOf(",start") + 7) << false;
    // Loses the last of the ten values asked and then gets the columns of the reading back, so
    // only the count of nine gives it away.
    QTest::newRow("torn in the values asked") << beforeSigned.left(beforeSigned.size() - 2) + ",0,0,4" << false;
    // The known forms are 0 to 3, and the readings with a point below are 0 to 2.
    QTest::newRow("a signed form of a later version") << with(13, "4") << false;
    QTest::newRow("no signed form") << with(13, "") << false;
    QTest::newRow("a signed form with a sign") << with(13, "+1") << false;
    QTest::newRow("a reading with a point of a later version") << with(14, "3") << false;
    QTest::newRow("no reading with a point") << with(14, "") << false;
    QTest::newRow("no bits after the point") << with(15, "") << false;
    QTest::newRow("no bit after the point") << with(15, "0") << false;
    // The range up to 255 has patterns of eight bits, so 1 to 7 bits may follow the point: the row
    // with 7 above is accepted, 0 and 8 are not.
    QTest::newRow("as many bits after the point as the pattern has") << with(15, "8") << false;
    QTest::newRow("time without offset") << with(0, "2026-03-01T09:30:05") << false;
    QTest::newRow("time with milliseconds") << with(0, "2026-03-01T09:30:05.123+01:00") << false;
    QTest::newRow("no such day") << with(0, "2026-02-30T09:30:05+01:00") << false;
    QTest::newRow("year 0") << with(0, "0000-03-01T09:30:05+01:00") << false;
    QTest::newRow("hour 24") << with(0, "2026-03-01T24:00:00+01:00") << false;
    QTest::newRow("offset of a day") << with(0, "2026-03-01T09:30:05+24:00") << false;
    QTest::newRow("base 1") << with(2, "1") << false;
    QTest::newRow("base 37") << with(3, "37") << false;
    QTest::newRow("base with a sign") << with(2, "+2") << false;
    // The maximum of the good line is 255, so a minimum of 256 turns the range round.
    QTest::newRow("minimum above maximum") << with(4, "256") << false;
    QTest::newRow("maximum beyond 65535") << with(5, "65536") << false;
    QTest::newRow("truth as yes") << with(6, "yes") << false;
    QTest::newRow("truth capitalised") << with(7, "False") << false;
    QTest::newRow("eleven right") << with(8, "11") << false;
    QTest::newRow("negative seconds") << with(9, "-3") << false;
    // Eleven digits are more than a 32-bit int can hold, the largest being 2147483647.
    QTest::newRow("overlong seconds") << with(9, "12345678901") << false;
    QTest::newRow("missed value beyond the range") << with(10, "5 17 256") << false;
    QTest::newRow("two blanks between values") << with(10, "5  17 200") << false;
    QTest::newRow("blank after the values") << with(10, "5 17 200 ") << false;
    // Seven right and four missed would make eleven rows.
    QTest::newRow("more missed than wrong") << with(10, "5 17 200 3") << false;
    QTest::newRow("an action without values asked") << with(12, "") << false;
    QTest::newRow("values asked without an action") << with(11, "") << false;
    QTest::newRow("eleven values asked") << with(12, "1 5 2 3 17 4 200 6 7 8 9") << false;
    QTest::newRow("a value asked beyond the range") << with(12, "1 5 2 3 17 4 200 6 7 256") << false;
    // The 17 among the values asked has become 18, while the missed values still name 17.
    QTest::newRow("a missed value not asked") << with(12, "1 5 2 3 18 4 200 6 7 8") << false;
    // Asked as 17 and then 5, but missed as 5 and then 17. The missed values are written row by
    // row, so their order has to follow that of the values asked.
    QTest::newRow("missed values out of row order") << with(12, "1 17 2 3 5 4 200 6 7 8") << false;
    QTest::newRow("a field more") << good + ",x" << false;
    // Fifteen fields are no shape that any version wrote: 11, 13, 14 and 16 are accepted. The rows
    // before and after try 17 and 12.
    QTest::newRow("a field less") << withoutLastColumns(good, 1) << false;
    QTest::newRow("four fields less") << withoutLastColumns(good, 4) << false;
    QTest::newRow("quote never closed") << with(1, "\"Noname") << false;
    QTest::newRow("quote inside a plain field") << with(1, "No\"name") << false;
    QTest::newRow("text after the closing quote") << with(1, "\"No\"name") << false;
    // The bytes ff and fe occur nowhere in UTF-8.
    QTest::newRow("preset not UTF-8") << with(1, "Hex\xff\xfe") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestHistory::lines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, isRound);
    QCOMPARE(History::parseLine(line).has_value(), isRound);
}

// Whatever lies between the rounds, every round is read, in the order of the file.
void TestHistory::parseKeepsEveryRound()
{
    const History::Parsed parsed = History::parse(fixtureFile());
    // Each round is written again and compared with its line, which checks its content and its
    // place in the file at once.
    QCOMPARE(parsed.rounds.size(), fixtureLines.size());
    for (int i = 0; i < fixtureLines.size(); ++i)
        QCOMPARE(History::csvLine(parsed.rounds[i]), fixtureLines[i]);
    // The hand edit and the torn last line; not the header.
    QCOMPARE(parsed.skipped, 2);

    // Starts with a byte order mark and mixes both kinds of line ending; it has a blank line, a
    // line that is not UTF-8, a second header and a last round without a line break.
    const QByteArray mixed = "\xEF\xBB\xBF" + headerLine + "\r\n\r\n" + fixtureLines[0] + "\r\n\xff\xfe\n" + headerLine
        + '\n' + fixtureLines[1];
    const History::Parsed read = History::parse(mixed);
    QCOMPARE(read.rounds.size(), 2);
    // Only the line that is not UTF-8 counts as left out. The blank line and the repeated header
    // do not, since the window tells the user this number as lines it could not use.
    QCOMPARE(read.skipped, 1);
    QCOMPARE(History::csvLine(read.rounds[1]), fixtureLines[1]);
}

void TestHistory::headersByName_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QByteArray>>("rounds");
    const auto lines = [](const QList<QByteArray> &list) { return list.join('\n') + '\n'; };
    // Lines of different versions are built from the same rounds, so that each row of the table
    // can say in the newest shape what has to come out.
    const QByteArray older = oldShape(fixtureLines[0]);
    // Read in the newest shape: neither kind nor values asked, unsigned, no point.
    const QByteArray olderRead = older + ",,,0,0,4";
    const QByteArray newer = fixtureLines[1];

    QList<QByteArray> firstVersions;
    for (const QByteArray &line : fixtureLines)
        firstVersions.append(oldShape(line) + ",,,0,0,4");
    // The whole file is in the old shape, and each round is expected with its missing columns
    // filled: two empty ones, then 0, 0 and 4.
    QTest::newRow("a file of the first versions") << oldFixtureFile() << firstVersions;
    QTest::newRow("old lines, then new ones")
        << lines({ oldHeaderLine, older, headerLine, newer }) << QList<QByteArray> { olderRead, newer };
    // Without a header there are no names to go by, and the number of fields tells the shape.
    QTest::newRow("no header at all") << lines({ older, newer }) << QList<QByteArray> { olderRead, newer };
    QTest::newRow("an old line after a new header, by an older version")
        << lines({ headerLine, newer, older }) << QList<QByteArray> { newer, olderRead };
    // A later version that keeps a setting more, in the middle.
    QByteArray later = newer;
    // The field ",fast" goes in right behind the 25 seconds, where the header of this row names
    // the column "speed". Read by position, every field after it would be one off.
    later.insert(later.indexOf(",25,") + 3, ",fast");
    QTest::newRow("a column of a later version")
        << lines({ oldHeaderLine, older, QByteArray(headerLine).replace(",seconds,", ",seconds,speed,"), later })
        << QList<QByteArray> { olderRead, newer };
    QList<QByteArray> fields = newer.split(',');
    // Names and fields are turned round in the same way, so only reading by name brings the round
    // back. The line chosen has no comma inside a field, or splitting it would break it.
    std::reverse(fields.begin(), fields.end());
    QList<QByteArray> names = headerLine.split(',');
    std::reverse(names.begin(), names.end());
    QTest::newRow("columns in another order")
        << lines({ names.join(','), fields.join(',') }) << QList<QByteArray> { newer };
    // This header does not name the columns that a round needs, so it does not govern the line
    // after it, which is read by its shape.
    QTest::newRow("a header that names no column of a round")
        << lines({ "time,note", older }) << QList<QByteArray> { olderRead };
    QTest::newRow("lines before signed numbers, then new ones")
        << lines({ askedHeaderLine, askedShape(newer), headerLine, fixtureLines[2] })
        << QList<QByteArray> { newer, fixtureLines[2] };
    QTest::newRow("lines before numbers with a point, then new ones")
        << lines({ signedHeaderLine, signedShape(newer), headerLine, fixtureLines[2] })
        << QList<QByteArray> { newer, fixtureLines[2] };
    // The last line has two fields fewer than the header above it names, and is still read as a
    // round of the older shape.
    QTest::newRow("a line before numbers with a point after a new header, by an older version")
        << lines({ headerLine, fixtureLines[2], signedShape(newer) }) << QList<QByteArray> { fixtureLines[2], newer };
}

// A header names the columns of the lines after it: every version's lines
// are read by their names, whatever came before them.
void TestHistory::headersByName()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<QByteArray>, rounds);
    const History::Parsed parsed = History::parse(content);
    // Headers, older, newer or reordered, never count as lines left out.
    QCOMPARE(parsed.skipped, 0);
    QList<QByteArray> read;
    // Written again in the newest shape, lines from different versions can be compared as text.
    for (const History::Round &round : parsed.rounds)
        read.append(History::csvLine(round));
    QCOMPARE(read, rounds);
}

// QStandardPaths reads XDG_DATA_HOME at each call, so the tests can move it.
void TestHistory::pathFollowsEnvironment()
{
    QCOMPARE(History::path(), root->historyFile());
    QTemporaryDir other;
    // Moves the data folder within the running program; History::path() is asked again at once, so
    // a path kept from the first call would show here.
    qputenv("XDG_DATA_HOME", QFile::encodeName(other.path()));
    QCOMPARE(History::path(), other.filePath(QStringLiteral("digitrain/history.csv")));
    // Put back because the environment belongs to the whole process and not to this test.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root->dataHome()));
    QCOMPARE(History::path(), root->historyFile());
}

void TestHistory::newFileStartsWithHeader_data()
{
    QTest::addColumn<bool>("emptyFileThere");
    QTest::newRow("no folder, no file") << false;
    QTest::newRow("an empty file") << true;
}

void TestHistory::newFileStartsWithHeader()
{
    QFETCH(bool, emptyFileThere);
    // An empty file has no header to go by and has to be treated like a missing one.
    if (emptyFileThere)
        QVERIFY(writeAll(historyFile(), QByteArray()));
    const History::Round first = *History::parseLine(fixtureLines[0]);
    const History::Round second = *History::parseLine(fixtureLines[1]);
    QVERIFY(History::append(first).written);
    QCOMPARE(readAll(historyFile()), headerLine + '\n' + fixtureLines[0] + '\n');
    // The second round must not bring a second header.
    QVERIFY(History::append(second).written);
    QCOMPARE(readAll(historyFile()), headerLine + '\n' + fixtureLines[0] + '\n' + fixtureLines[1] + '\n');
}

// A line torn by a kill stays as it is; the next round starts a line of its own.
void TestHistory::appendAfterTornLine()
{
    const QByteArray before = fixtureFile();
    // Guards the fixture: if it ever ended with a line break, the rest of the test would pass
    // without having a torn line to deal with.
    QVERIFY(!before.endsWith('\n'));
    QVERIFY(writeAll(historyFile(), before));
    const History::Round round = *History::parseLine(fixtureLines[2]);
    QVERIFY(History::append(round).written);
    // One line break closes the torn line, and no header is added, since the last header of the
    // file is already the newest.
    QCOMPARE(readAll(historyFile()), before + '\n' + fixtureLines[2] + '\n');

    const History::Reading reading = History::read();
    QCOMPARE(reading.problem, History::Problem::None);
    QCOMPARE(reading.parsed.rounds.size(), fixtureLines.size() + 1);
    QVERIFY(reading.parsed.rounds.last() == round);
    // Still two: the torn line is skipped as one line of its own, and has not swallowed the new
    // round.
    QCOMPARE(reading.parsed.skipped, 2);
}

void TestHistory::appendToAnOlderShape_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("newHeader");
    QTest::newRow("a file of the first versions") << oldFixtureFile() << true;
    QTest::newRow("the same, ending in a torn line") << oldFixtureFile() + "2026-03-06T07:00:00+02:00,Hex" << true;
    // Cuts off the header and its line break, so the file starts with a round.
    QTest::newRow("no header at all") << oldFixtureFile().mid(oldHeaderLine.size() + 1) << true;
    // The last header decides. The newest one stands at the top of this file, but a line after the
    // longer header would be read by the longer header's names.
    QTest::newRow("a later version's header last") << fixtureFile() + '\n' + headerLine + ",speed\n" + fixtureLines[0]
            + ",fast\n" << true;
    // The opposite case: an older header first and the newest last, so a round can simply follow.
    QTest::newRow("this version's header after an older one") << oldFixtureFile() + headerLine + '\n' + fixtureLines[0]
            + '\n' << false;
    // The header ends in a carriage return here and still has to be known as the newest one, or
    // each append would add another.
    QTest::newRow("this version's header, written on Windows")
        << QByteArray(fixtureFile()).replace('\n', "\r\n") << false;
    QByteArray beforeSigned = askedHeaderLine + '\n';
    QByteArray beforePoint = signedHeaderLine + '\n';
    for (const QByteArray &line : fixtureLines) {
        beforeSigned += askedShape(line) + '\n';
        beforePoint += signedShape(line) + '\n';
    }
    QTest::newRow("a file of the version before signed numbers") << beforeSigned << true;
    QTest::newRow("a file of the version before numbers with a point") << beforePoint << true;
}

// Rounds are appended in the newest shape: after the header of that shape,
// once, where the file's last header is another. Nothing before is rewritten,
// and every line of it is still read.
void TestHistory::appendToAnOlderShape()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, newHeader);
    QVERIFY(writeAll(historyFile(), before));
    // Counted by reading the file, because the number differs from row to row. It has to be more
    // than zero, or the comparison at the end would say little.
    const int roundsBefore = int(History::read().parsed.rounds.size());
    QVERIFY(roundsBefore > 0);
    QVERIFY(History::append(*History::parseLine(fixtureLines[2])).written);
    // The second round shows that a header is added once and not with each append.
    QVERIFY(History::append(*History::parseLine(fixtureLines[4])).written);

    // The old content comes first and unchanged, then a line break where the last line was torn,
    // then the header where one is needed.
    QByteArray expected = before;
    if (!expected.endsWith('\n'))
        expected += '\n';
    if (newHeader)
        expected += headerLine + '\n';
    expected += fixtureLines[2] + '\n' + fixtureLines[4] + '\n';
    QCOMPARE(readAll(historyFile()), expected);
    const History::Parsed parsed = History::read().parsed;
    QCOMPARE(parsed.rounds.size(), roundsBefore + 2);
    QCOMPARE(History::csvLine(parsed.rounds.last()), fixtureLines[4]);
}

// What another program appends or puts in place between two rounds of this
// one is looked at anew: an older header there gets the newest one after it.
void TestHistory::appendAfterOtherPrograms()
{
    const History::Round round = *History::parseLine(fixtureLines[1]);
    QVERIFY(History::append(round).written);
    QByteArray expected = headerLine + '\n' + fixtureLines[1] + '\n';
    QCOMPARE(readAll(historyFile()), expected);

    // An older version appends its header and a round, as after a copy from another computer.
    const QByteArray older = oldHeaderLine + '\n' + oldShape(fixtureLines[0]) + '\n';
    {
        // The braces close the file, and so write it out, before the next append looks at it.
        QFile file(historyFile());
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write(older), older.size());
    }
    QVERIFY(History::append(round).written);
    // The last header was the older one, so the newest comes again before the round; the append
    // after this one finds it and adds none.
    expected += older + headerLine + '\n' + fixtureLines[1] + '\n';
    QCOMPARE(readAll(historyFile()), expected);
    QVERIFY(History::append(round).written);
    expected += fixtureLines[1] + '\n';
    QCOMPARE(readAll(historyFile()), expected);

    // A longer file of the old shape put in the place of this one.
    const QString other = historyFile() + QStringLiteral(".new");
    QVERIFY(writeAll(other, oldFixtureFile() + oldFixtureFile().mid(oldHeaderLine.size() + 1)));
    // The name now leads to another file than the one appended to before, so what was known of the
    // first file's header no longer holds.
    QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(historyFile()).constData()), 0);
    QVERIFY(History::append(round).written);
    QVERIFY(
        readAll(historyFile()).endsWith(oldShape(fixtureLines[4]) + '\n' + headerLine + '\n' + fixtureLines[1] + '\n'));
}

void TestHistory::appendFails_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("error");
    // The error numbers are part of what is tested: the cause told to the user is to fit the
    // obstacle and not just say that writing failed.
    QTest::newRow("a file where the folder goes") << "file for folder" << int(ENOTDIR);
    QTest::newRow("a folder where the file goes") << "folder for file" << int(EISDIR);
    QTest::newRow("a named pipe where the file goes") << "fifo" << int(EINVAL);
    // The full disk is played by a limit on the size of files, so the error is EFBIG and not the
    // one for a disk without room.
    QTest::newRow("a full disk") << "full disk" << int(EFBIG);
    QTest::newRow("no permission for the file") << "read-only file" << int(EACCES);
    QTest::newRow("no permission for the folder") << "read-only folder" << int(EACCES);
}

// The round is not written, the reason is told, and nothing in the way is touched.
void TestHistory::appendFails()
{
    QFETCH(QString, obstacle);
    QFETCH(int, error);

    const QString folder = QFileInfo(historyFile()).absolutePath();
    QVERIFY(QDir().mkpath(root->dataHome()));
    if (obstacle == QLatin1String("file for folder")) {
        QVERIFY(writeAll(folder, "not a folder"));
    } else if (obstacle == QLatin1String("folder for file")) {
        QVERIFY(QDir().mkpath(historyFile()));
        // Something inside the folder, so that the snapshot would show it if the folder were
        // cleared away for the file.
        QVERIFY(writeAll(historyFile() + QStringLiteral("/kept.txt"), "kept"));
    } else if (obstacle == QLatin1String("fifo")) {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::mkfifo(QFile::encodeName(historyFile()).constData(), 0666), 0);
    } else if (obstacle == QLatin1String("read-only folder")) {
        // The folder is there but has no file in it, so the append would have to create one, which
        // the folder's mode forbids.
        QVERIFY(QDir().mkpath(folder));
    } else {
        QVERIFY(writeAll(historyFile(), headerLine + '\n' + fixtureLines[0] + '\n'));
    }
    // Taken before the limits and modes are set. It holds names and contents but no modes, so the
    // change of permissions below does not count as a difference.
    const QStringList before = snapshot(root->path());

    std::unique_ptr<FullDisk> fullDisk;
    std::unique_ptr<AsNobody> nobody;
    // The limit equals the present size, so not one byte more fits and the file stays as it was.
    // fullDiskMidLine() leaves room for part of a line instead.
    if (obstacle == QLatin1String("full disk"))
        fullDisk = std::make_unique<FullDisk>(QFileInfo(historyFile()).size(), FullDisk::Signal::EndsProcess);
    if (obstacle.startsWith(QLatin1String("read-only"))) {
        // Nobody may pass through the folders on the way, but write nothing.
        for (const QString &path : { root->path(), root->dataHome(), folder })
            QVERIFY(QFile::setPermissions(path,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                    | QFileDevice::ExeOther));
        // Made after the modes, which only the owner may change. This row needs root: without it
        // "active" is false and the test fails here.
        nobody = std::make_unique<AsNobody>();
        QVERIFY(nobody->active);
    }

    // On a thread, so that an append that waits fails the test instead of hanging it.
    auto appending
        = std::async(std::launch::async, [] { return History::append(*History::parseLine(fixtureLines[1])); });
    // Ten seconds are far more than an append takes, and waiting them out means that it is stuck.
    if (appending.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // The thread has to be released before the test returns, because the future made by
        // std::async waits in its destructor for the thread to end.
        letWaitersGo(historyFile());
        QFAIL("appending to the history waits");
    }
    const History::Appended appended = appending.get();
    // Root again and the limit lifted before anything is compared: the snapshot has to read every
    // file, and the test's own output has to be written.
    nobody.reset();
    fullDisk.reset();
    QVERIFY(!appended.written);
    QCOMPARE(appended.error, error);
    QCOMPARE(snapshot(root->path()), before);
}

void TestHistory::newFilesAreTheUsers_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("a umask that lets the group write") << 0002;
    QTest::newRow("a umask that lets everyone write") << 0000;
    QTest::newRow("the usual umask") << 0022;
}

// The folders and the file that the first round makes are the user's alone,
// whatever the umask; an existing file keeps its mode.
void TestHistory::newFilesAreTheUsers()
{
    QFETCH(int, mask);
    // The umask belongs to the whole process. The result is kept and the old mask put back before
    // the first QVERIFY, which could leave the function early.
    const mode_t previous = ::umask(mode_t(mask));
    const History::Appended first = History::append(*History::parseLine(fixtureLines[0]));
    ::umask(previous);
    QVERIFY(first.written);
    // The permission bits alone, without the file type; -1 where there is nothing to look at,
    // which equals no mode.
    const auto modeOf = [](const QString &path) {
        struct stat status
        {
        };
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
    };
    // The data folder did not exist either, so it is made by the append too. Even a umask of 0
    // must not open it: 0700 for the folders and 0600 for the file have to be asked for outright.
    QCOMPARE(modeOf(root->dataHome()), 0700);
    QCOMPARE(modeOf(QFileInfo(historyFile()).absolutePath()), 0700);
    QCOMPARE(modeOf(historyFile()), 0600);

    // A mode that the program would not choose itself, to see that the second append does not set
    // it back to 0600.
    QVERIFY(::chmod(QFile::encodeName(historyFile()).constData(), 0640) == 0);
    QVERIFY(History::append(*History::parseLine(fixtureLines[1])).written);
    QCOMPARE(modeOf(historyFile()), 0640);
}

void TestHistory::appendOnlyThroughOwnFolders_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("cause");
    QTest::newRow("its folder open to the group") << "group folder"
                                                  << "is a folder that other users may write in";
    QTest::newRow("its folder another user's") << "others' folder"
                                               << "is a folder owned by";
    QTest::newRow("a link of another user's in its place") << "others' link"
                                                           << "is a link owned by";
    QTest::newRow("a link of another user's on the way") << "others' link on the way"
                                                         << "is a link owned by";
}

// A round goes only where no one else could have put the file or a link:
// otherwise nothing is written, anywhere, and the cause names the culprit.
void TestHistory::appendOnlyThroughOwnFolders()
{
    QFETCH(QString, way);
    QFETCH(QString, cause);
    if (::geteuid() != 0)
        QSKIP("needs root, to give a folder or a link to another user");
    const QString folder = QFileInfo(historyFile()).absolutePath();
    // What a planted link would lead to. It lies in the snapshot with its content, so a single
    // byte appended to it would be noticed.
    const QString victim = root->path() + QStringLiteral("/bashrc");
    QVERIFY(writeAll(victim, "echo hello\n"));
    QVERIFY(QDir().mkpath(folder));
    // The path the message has to name: the folder by default, and one of the links in the last
    // two cases.
    QString culprit = folder;
    if (way == QLatin1String("group folder")) {
        // The folder still belongs to the user, but the group may write in it and could swap the
        // file for a link.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0770) == 0);
    } else if (way == QLatin1String("others' folder")) {
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
    } else {
        culprit = historyFile();
        QString link = historyFile();
        if (way == QLatin1String("others' link on the way")) {
            // The user's own link, to one of another user's.
            culprit = root->path() + QStringLiteral("/planted.csv");
            // Two links in a row: the history's place leads to planted.csv, which leads to the
            // victim. The first is the user's own, so every link on the way has to be looked at
            // and not just the first.
            QVERIFY(QFile::link(culprit, historyFile()));
            link = culprit;
        }
        QVERIFY(QFile::link(victim, link));
        // lchown() gives away the link itself; chown() would follow it and give away the victim.
        QVERIFY(::lchown(QFile::encodeName(link).constData(), 65534, 65534) == 0);
    }
    const QStringList before = snapshot(root->path());
    const History::Appended appended = History::append(*History::parseLine(fixtureLines[0]));
    QVERIFY(!appended.written);
    // Both the kind of trouble and the exact path, since a user who is only told that it failed
    // could not find the folder or link to put right.
    QVERIFY2(appended.cause.contains(cause) && appended.cause.contains(QDir::toNativeSeparators(culprit)),
        qPrintable(appended.cause));
    QCOMPARE(snapshot(root->path()), before);
}

// A history larger than is read would swallow every round appended to it:
// none is, and the cause says what to do.
void TestHistory::noAppendBeyondWhatIsRead()
{
    QVERIFY(writeAll(historyFile(), headerLine + '\n'));
    // Sparse: it takes no room on the disk.
    QVERIFY(::truncate(QFile::encodeName(historyFile()).constData(), off_t(History::maxFileSize) + 1) == 0);
    // The file is one byte larger than the largest that is read, so this is the edge of the limit.
    const History::Appended appended = History::append(*History::parseLine(fixtureLines[0]));
    QVERIFY(!appended.written);
    QCOMPARE(appended.error, int(EFBIG));
    QVERIFY2(appended.cause.contains(QStringLiteral("256 MiB")) && appended.cause.contains(QStringLiteral("move it")),
        qPrintable(appended.cause));
    // The size is unchanged, so not even a part of the round went in. Reading 256 MiB to compare
    // them is not needed.
    QCOMPARE(QFileInfo(historyFile()).size(), History::maxFileSize + 1);
}

// A disk that fills up in the middle of a line leaves it torn; the round
// after it starts a new line, and every round before is kept.
void TestHistory::fullDiskMidLine()
{
    const QByteArray before = headerLine + '\n' + fixtureLines[0] + '\n';
    QVERIFY(writeAll(historyFile(), before));
    {
        // Room for 20 bytes after the first round: "2026-03-01T09:00:00+" still fits and the rest
        // of the line does not. The braces lift the limit before the next append.
        const FullDisk fullDisk(before.size() + 20, FullDisk::Signal::EndsProcess);
        QVERIFY(!History::append(*History::parseLine(fixtureLines[1])).written);
    }
    struct sigaction now
    {
    };
    ::sigaction(SIGXFSZ, nullptr, &now);
    // Writing beyond the limit raises SIGXFSZ, whose default action ends the process. The append
    // has to survive that, and leave the signal as it found it for the rest of the program.
    QVERIFY2(now.sa_handler == SIG_DFL, "the signal's own action is back");
    QCOMPARE(readAll(historyFile()), before + fixtureLines[1].left(20));

    QVERIFY(History::append(*History::parseLine(fixtureLines[2])).written);
    const History::Reading reading = History::read();
    // The first and the third round; the second is the torn line, counted as skipped below.
    QCOMPARE(reading.parsed.rounds.size(), 2);
    QCOMPARE(History::csvLine(reading.parsed.rounds[0]), fixtureLines[0]);
    QCOMPARE(History::csvLine(reading.parsed.rounds[1]), fixtureLines[2]);
    QCOMPARE(reading.parsed.skipped, 1);
}

void TestHistory::appendsFromProcessesAtOnce_data()
{
    QTest::addColumn<int>("writers");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("newHeader");
    QTest::newRow("no history yet") << 4 << 250 << QByteArray() << true;
    // Many rounds from many processes, so that their appends do meet: 8 times 1500 makes 12000
    // lines.
    QTest::newRow("a history") << 8 << 1500 << headerLine + '\n' + fixtureLines[0] + '\n' << false;
    // This file's last header is the newest one, so what the processes may get in each other's way
    // over is the line break after the torn line alone.
    QTest::newRow("after a torn line") << 8 << 1500 << fixtureFile() << false;
    QTest::newRow("a history of the first versions, torn")
        << 8 << 500 << oldFixtureFile() + "2026-03-06T07:00:00+02:00,Hex" << true;
}

// Processes that append at the same moment lose no round, split none and
// write none twice, and leave no blank line: a file that none of them finds
// starts with one header, a torn last line gets one line break, and a file of
// an older shape gets the newest header once.
void TestHistory::appendsFromProcessesAtOnce()
{
    QFETCH(int, writers);
    QFETCH(int, rounds);
    QFETCH(QByteArray, before);
    QFETCH(bool, newHeader);
    if (!before.isEmpty())
        QVERIFY(writeAll(historyFile(), before));
    QList<QStringList> arguments;
    // The writer's number and the count of rounds go to the helper program. The check at the end
    // relies on no two rounds sharing both their preset and their seconds.
    for (int writer = 0; writer < writers; ++writer)
        arguments.append({ root->dataHome(), QString::number(writer), QString::number(rounds) });
    QList<HelperResult> results;
    // An empty text means that all the processes ran; how each of them ended is in the results.
    const QString problem = runTogether(QStringLiteral(HISTORYWRITER), arguments, &results);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const HelperResult &result : std::as_const(results))
        QCOMPARE(result.exitCode, 0);

    const QByteArray content = readAll(historyFile());
    // What was there stays at the front, byte for byte, whatever the order of the writers.
    QVERIFY(content.startsWith(before));
    // A file that ends with a line break leaves an empty last part when split, which the next line
    // takes off. If a last line were torn, that comparison would fail.
    QList<QByteArray> lines = content.mid(before.size()).split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    // The single line break that closed the torn line shows as one empty part at the front. A
    // second writer adding its own would leave another, caught by the count of empty lines below.
    if (!before.isEmpty() && !before.endsWith('\n'))
        QCOMPARE(lines.takeFirst(), QByteArray());
    // One header is taken off; any other would fail below, as it is no round.
    if (newHeader)
        QCOMPARE(lines.takeFirst(), headerLine);
    QCOMPARE(lines.count(QByteArray()), 0);
    QCOMPARE(lines.size(), writers * rounds);
    // The number of lines alone would not notice one round lost and another written twice. With as
    // many different pairs as lines, both are excluded.
    std::set<std::pair<QString, int>> seen;
    for (const QByteArray &line : std::as_const(lines)) {
        const std::optional<History::Round> round = History::parseLine(line);
        QVERIFY2(round, line.constData());
        seen.insert({ round->preset, round->seconds });
    }
    QCOMPARE(int(seen.size()), writers * rounds);
}

// Each Check keeps what dealt the round and the value of every row.
void TestHistory::checkKeepsWhatWasAsked()
{
    newWindow();
    clickStart();
    const QList<int> started = taskValues();
    // Starts at row 1 and leaves row 0 without an answer, so the first value dealt is the one
    // missed.
    for (int row = 1; row < Drill::taskCount; ++row)
        answerRow(row, rightAnswer(row));
    check();
    // Waits for the offer, since triggering a disabled action does nothing and the round would not
    // be dealt.
    QTRY_VERIFY(action("retryAction")->isEnabled());
    action("retryAction")->trigger();
    const QList<int> retried = taskValues();
    // The missed value comes back somewhere in the retried round; its row is not fixed.
    QVERIFY(retried.contains(started[0]));
    for (int row = 0; row < Drill::taskCount; ++row)
        answerRow(row, rightAnswer(row));
    check();

    const QList<History::Round> rounds = History::read().parsed.rounds;
    QCOMPARE(rounds.size(), 2);
    QCOMPARE(rounds[0].kind, History::Kind::Start);
    QCOMPARE(rounds[0].asked, started);
    // One value missed in the first round and none in the second, each kept with its own list of
    // the values asked.
    QCOMPARE(rounds[0].missed, QList<int> { started[0] });
    QCOMPARE(rounds[1].kind, History::Kind::Retry);
    QCOMPARE(rounds[1].asked, retried);
    QVERIFY(rounds[1].missed.isEmpty());
}

std::unique_ptr<HistoryWindow> TestHistory::openWindow(const QLocale &locale, const Clock &clock)
{
    auto window = std::make_unique<HistoryWindow>(locale, clock);
    window->show();
    // A warning and not a QVERIFY, which returns without a value and so cannot stand in a function
    // that returns the window.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the history window was not shown");
    return window;
}

QString TestHistory::cell(HistoryWindow *window, int row, int column) const
{
    // Goes through the model of the view, so the row is the one that the user sees, after sorting
    // and filtering.
    const QAbstractItemModel *model = window->findChild<QTableView *>(QStringLiteral("roundsTable"))->model();
    return model->index(row, column).data().toString();
}

void TestHistory::windowListsNewestFirst()
{
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const QLocale english(QStringLiteral("en_US"));
    const auto window = openWindow(english);
    const QAbstractItemModel *model = window->findChild<QTableView *>(QStringLiteral("roundsTable"))->model();
    QCOMPARE(model->rowCount(), fixtureLines.size());
    QCOMPARE(model->columnCount(), 7);
    const QStringList headers = { "Date", "Preset", "Bases", "Range", "Score", "Time", "Missed values" };
    for (int column = 0; column < headers.size(); ++column)
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headers[column]);

    // 03-05 07:00+02, 03-04 08:15+01, 03-03 20:45-05 (03-04 01:45 UTC), 03-02 10:00+01, 03-01 09:00+01.
    const QList<int> newestFirst = { 4, 2, 3, 0, 1 };
    // By the instant and not by the text of the date: 20:45 at five hours west on March 3 is 01:45
    // UTC on March 4, still before 08:15+01:00 of that day, which is 07:15 UTC.
    for (int row = 0; row < newestFirst.size(); ++row) {
        const History::Round round = *History::parseLine(fixtureLines[newestFirst[row]]);
        QCOMPARE(cell(window.get(), row, 0), english.toString(round.time.toLocalTime(), QLocale::ShortFormat));
        QCOMPARE(cell(window.get(), row, 1), round.preset);
    }
    // Row 2 is the round with the bytes exchanged. Its missed 65535 stands as the task was,
    // "ffff", and the same number in the range has the separator of the language.
    const QStringList wide = { cell(window.get(), 2, 2), cell(window.get(), 2, 3), cell(window.get(), 2, 4),
        cell(window.get(), 2, 5), cell(window.get(), 2, 6) };
    QCOMPARE(wide, QStringList({ "16 → 2", "0 – 65,535", "9 from 10", "44 s", "ffff" }));
    // The oldest round had all ten right, so the cell is empty and holds no dash or zero.
    QCOMPARE(cell(window.get(), 4, 6), QString());
    // The missed 5, 6, 7 and 255 of a binary task, each padded to the eight digits that a range up
    // to 255 needs.
    QCOMPARE(cell(window.get(), 1, 6), QStringLiteral("00000101 00000110 00000111 11111111"));

    const QString note = window->findChild<QLabel *>(QStringLiteral("noteLabel"))->text();
    QVERIFY2(note.contains(QStringLiteral("Rounds shown: 5 of 5.")), qPrintable(note));
    // The line of the hand edit and the torn one at the end of the fixture.
    QVERIFY2(note.contains(QStringLiteral("left out: 2.")), qPrintable(note));
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("exportButton"))->isEnabled());
}

// Dates and numbers are written the way the language of the window writes them.
void TestHistory::windowFollowsLanguage()
{
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const QLocale czech(QStringLiteral("cs_CZ"));
    const auto window = openWindow(czech);
    const History::Round round = *History::parseLine(fixtureLines[3]);
    QCOMPARE(cell(window.get(), 2, 0), czech.toString(round.time.toLocalTime(), QLocale::ShortFormat));
    // Guards the test itself: if both languages wrote this date alike, the line before would prove
    // nothing. The same is done for the number below.
    QVERIFY(cell(window.get(), 2, 0)
        != QLocale(QStringLiteral("en_US")).toString(round.time.toLocalTime(), QLocale::ShortFormat));
    QVERIFY(cell(window.get(), 2, 3).endsWith(czech.toString(65535)));
    QVERIFY(czech.toString(65535) != QStringLiteral("65,535"));
    // A hexadecimal pattern has no language and looks the same in both.
    QCOMPARE(cell(window.get(), 2, 6), QStringLiteral("ffff"));
}

void TestHistory::missesWrittenAsTasks_data()
{
    QTest::addColumn<QByteArray>("round");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");
    // Each round is given from its bases on; the test puts the time and the preset in front. The
    // last field is the signed form, so the lines have the shape from before numbers with a point.
    const auto row
        = [](const char *name, const char *round, const char *language, const QString &written, const QString &spoken) {
              QTest::newRow(name) << QByteArray(round) << QString::fromLatin1(language) << written << spoken;
          };
    // Bases, range, twists, score, seconds, missed values, kind, asked values, signed form.
    row("two's complement pattern", "2,10,0,255,false,false,8,30,144 33,start,144 1 2 33 4 5 6 7 8 9,1", "en_US",
        QStringLiteral("10010000 00100001"), QStringLiteral("1 0 0 1 0 0 0 0, 0 0 1 0 0 0 0 1"));
    // The pattern 144 in eight bits of two's complement is 144 - 256 = -112. The cell has a plain
    // hyphen, while the text for a screen reader has the minus sign proper and each digit on its
    // own.
    row("two's complement number", "10,2,0,255,false,false,9,30,144,start,144 1 2 3 4 5 6 7 8 9,1", "en_US",
        QStringLiteral("-112"), QStringLiteral("\u2212 1 1 2"));
    // 32769 is the pattern 8001 in sixteen bits: the top bit is the sign and the rest is 1, which
    // gives -1.
    row("sign and magnitude, wide", "10,2,0,65535,false,false,9,30,32769,start,32769 1 2 3 4 5 6 7 8 9,3", "en_US",
        QStringLiteral("-1"), QStringLiteral("\u2212 1"));
    // The value 1 is 00000001, and the twist writes its digits from the other end.
    row("digits reversed", "2,16,0,255,true,false,9,30,1,start,1 2 3 4 5 6 7 8 9 10,0", "en_US",
        QStringLiteral("10000000"), QStringLiteral("1 0 0 0 0 0 0 0"));
    // 500 is 01f4 in hexadecimal; with its two bytes exchanged the task read f401.
    row("bytes exchanged", "16,2,0,65535,false,true,9,30,500,start,500 1 2 3 4 5 6 7 8 9,0", "en_US",
        QStringLiteral("f401"), QStringLiteral("f 4 0 1"));
    // No group separator, which would read as two values.
    row("decimal in Czech", "10,16,0,65535,false,false,9,30,65535,start,65535 1 2 3 4 5 6 7 8 9,0", "cs_CZ",
        QStringLiteral("65535"), QStringLiteral("6 5 5 3 5"));
}

// The Rounds table writes each missed value as its task was written: a
// pattern in its base, a signed number with its sign, a twist applied.
void TestHistory::missesWrittenAsTasks()
{
    QFETCH(QByteArray, round);
    QFETCH(QString, language);
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    QVERIFY(writeAll(historyFile(), headerLine + "\n2026-03-01T09:00:00+01:00,Noname," + round + '\n'));
    const auto window = openWindow(QLocale(language));
    const QAbstractItemModel *model = window->findChild<QTableView *>(QStringLiteral("roundsTable"))->model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(cell(window.get(), 0, 6), written);
    // The same cell asked under another role. Digit by digit, a pattern is not read out as one
    // large number.
    QCOMPARE(model->index(0, 6).data(Qt::AccessibleTextRole).toString(), spoken);
}

void TestHistory::windowWithoutHistory()
{
    const auto window = openWindow();
    // No history yet is the ordinary first start: an empty table and nothing to export, not an
    // error.
    QCOMPARE(window->findChild<QTableView *>(QStringLiteral("roundsTable"))->model()->rowCount(), 0);
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("exportButton"))->isEnabled());
    QCOMPARE(window->findChild<HistoryPlot *>()->accessibleDescription(), QStringLiteral("No rounds to show."));
    // Looking makes nothing.
    QVERIFY(!QFileInfo::exists(root->dataHome()));
}

void TestHistory::unreadableHistory_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<History::Problem>("problem");
    QTest::addColumn<QString>("cause");
    // Four obstacles share this cause, links included: what counts is where the link leads, and
    // that is no regular file.
    const QString notAFile = QStringLiteral("it is not a regular file");
    QTest::newRow("a folder") << "folder" << History::Problem::NotAFile << notAFile;
    QTest::newRow("a named pipe") << "fifo" << History::Problem::NotAFile << notAFile;
    QTest::newRow("a link to /dev/zero") << "zero" << History::Problem::NotAFile << notAFile;
    QTest::newRow("a loop of links") << "loop" << History::Problem::NotAFile << notAFile;
    const QString tooLarge = QStringLiteral("it is larger than 256 MiB");
    QTest::newRow("a byte beyond the limit") << "above limit" << History::Problem::TooLarge << tooLarge;
    QTest::newRow("a sparse file of 100 GiB") << "100 GiB" << History::Problem::TooLarge << tooLarge;
}

// Nothing in the history's place can make the window wait or run out of
// memory: it says what is wrong, and leaves it there.
void TestHistory::unreadableHistory()
{
    QFETCH(QString, obstacle);
    QFETCH(History::Problem, problem);
    QFETCH(QString, cause);

    const QByteArray name = QFile::encodeName(historyFile());
    QVERIFY(QDir().mkpath(QFileInfo(historyFile()).absolutePath()));
    if (obstacle == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(historyFile()));
    } else if (obstacle == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0666), 0);
    } else if (obstacle == QLatin1String("zero")) {
        // Reading this to its end would never stop and would fill the memory, while its size gives
        // no hint of that.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), historyFile()));
    } else if (obstacle == QLatin1String("loop")) {
        // Two links that point at each other. Opening either fails, as there is no file at the
        // end.
        QVERIFY(QFile::link(historyFile() + QStringLiteral(".other"), historyFile()));
        QVERIFY(QFile::link(historyFile(), historyFile() + QStringLiteral(".other")));
    } else {
        QVERIFY(writeAll(historyFile(), headerLine + '\n'));
        // Either one byte above the limit or 100 times 2 to the 30th bytes. Both are holes in a
        // sparse file and take no room on the disk.
        const off_t size = obstacle == QLatin1String("100 GiB") ? off_t(100) << 30 : History::maxFileSize + 1;
        QCOMPARE(::truncate(name.constData(), size), 0);
    }
    struct stat before
    {
    };
    // lstat() looks at a link itself and not at what it leads to, so a link replaced by a file
    // would show in the mode below.
    QCOMPARE(::lstat(name.constData(), &before), 0);

    // On a thread, so that a read that waits fails the test instead of hanging it.
    auto reading = std::async(std::launch::async, [] { return History::read(); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // As in appendFails(), the waiting thread has to go on before the test can return.
        letWaitersGo(historyFile());
        QFAIL("reading the history waits");
    }
    const History::Reading read = reading.get();
    QCOMPARE(read.problem, problem);
    QVERIFY(read.parsed.rounds.isEmpty());

    // Made before the window, so that it is there to take the warning that opening the window
    // brings; a real message box would wait for a click.
    MessageBox::Script script;
    const auto window = openWindow();
    // Tried for a while, as the warning may come only after the window has been shown.
    QTRY_COMPARE(script.warnings.size(), 1);
    const QString warning = script.warnings.first().text;
    QVERIFY2(warning.contains(cause) && warning.contains(QDir::toNativeSeparators(historyFile())), qPrintable(warning));
    const QString note = window->findChild<QLabel *>(QStringLiteral("noteLabel"))->text();
    // The warning goes away once it is closed; the note in the window has to keep the cause.
    QVERIFY2(note.contains(cause), qPrintable(note));
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("exportButton"))->isEnabled());

    struct stat after
    {
    };
    QCOMPARE(::lstat(name.constData(), &after), 0);
    // Type, permissions and size are as before, so neither the read nor the window has replaced or
    // shortened what lay there.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
}

// A history that a link points to elsewhere, as dotfile managers keep it, is
// read and grown where it lies; the link stays.
void TestHistory::historyBehindALink()
{
    const QString elsewhere = scratch().filePath(QStringLiteral("kept/history.csv"));
    QVERIFY(writeAll(elsewhere, fixtureFile()));
    QVERIFY(QDir().mkpath(QFileInfo(historyFile()).absolutePath()));
    // Only the history's own place is a link; the file it leads to lies in another folder.
    QVERIFY(QFile::link(elsewhere, historyFile()));
    QCOMPARE(History::read().parsed.rounds.size(), fixtureLines.size());

    QVERIFY(History::append(*History::parseLine(fixtureLines[0])).written);
    QVERIFY(QFileInfo(historyFile()).isSymLink());
    // Read under its own path, to see that the round went to the file itself and not into a new
    // one in the place of the link.
    QCOMPARE(History::read(elsewhere).parsed.rounds.size(), fixtureLines.size() + 1);

    // A link to nothing yet is a history to come.
    QVERIFY(QFile::remove(elsewhere));
    const History::Reading none = History::read();
    // A link whose file is gone counts like a missing history, without a warning, unlike the loop
    // of links in unreadableHistory().
    QCOMPARE(none.problem, History::Problem::None);
    QVERIFY(none.parsed.rounds.isEmpty());
}

void TestHistory::filter_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QList<int>>("shown");
    // The numbers are places in fixtureLines, newest round first as the table lists them. A base
    // of 0 stands for every base.
    QTest::newRow("all") << 0 << 0 << QList<int> { 4, 2, 3, 0, 1 };
    QTest::newRow("from 16") << 16 << 0 << QList<int> { 4, 3, 0 };
    QTest::newRow("from 16 to 10") << 16 << 10 << QList<int> { 4, 0 };
    QTest::newRow("to 2") << 0 << 2 << QList<int> { 3 };
    // Both bases can be chosen, but no round has this pair: the filters are set one by one, so an
    // empty table is a case that a user can reach.
    QTest::newRow("from 2 to 2") << 2 << 2 << QList<int> {};
}

void TestHistory::filter()
{
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(QList<int>, shown);

    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const auto window = openWindow();
    auto *sourceFilter = window->findChild<QComboBox *>(QStringLiteral("sourceFilter"));
    auto *destinationFilter = window->findChild<QComboBox *>(QStringLiteral("destinationFilter"));
    // The bases that the history holds, after one entry for every base.
    QCOMPARE(sourceFilter->count(), 3);
    QCOMPARE(sourceFilter->itemData(0).toInt(), 0);
    QCOMPARE(destinationFilter->count(), 3);
    // Looked up by the base and not by the text, which depends on the language. A base that is not
    // offered gives -1 and fails below.
    const int sourceIndex = sourceFilter->findData(source);
    const int destinationIndex = destinationFilter->findData(destination);
    QVERIFY(sourceIndex >= 0 && destinationIndex >= 0);
    sourceFilter->setCurrentIndex(sourceIndex);
    destinationFilter->setCurrentIndex(destinationIndex);

    QStringList expected;
    // The rounds are told apart by their presets and the order of these.
    for (const int index : shown)
        expected.append(History::parseLine(fixtureLines[index])->preset);
    QStringList presets;
    const QAbstractItemModel *model = window->findChild<QTableView *>(QStringLiteral("roundsTable"))->model();
    for (int row = 0; row < model->rowCount(); ++row)
        presets.append(cell(window.get(), row, 1));
    QCOMPARE(presets, expected);
    // With no round left there is nothing to export, and the button has to follow the filter.
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("exportButton"))->isEnabled(), !shown.isEmpty());
    const QString description = window->findChild<HistoryPlot *>()->accessibleDescription();
    QVERIFY2(shown.isEmpty() ? description == QLatin1String("No rounds to show.")
                             : description.startsWith(QStringLiteral("Rounds: %1,").arg(shown.size())),
        qPrintable(description));
}

// Export CSV asks for a CSV file to save to; cancelled, it writes nothing.
void TestHistory::exportAsksForAFile()
{
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const auto window = openWindow();
    const QStringList before = snapshot(root->path());
    // No answer is prepared for it, which plays a user who closes the file dialog: the question is
    // counted as unanswered.
    MessageBox::Script user;
    window->findChild<QPushButton *>(QStringLiteral("exportButton"))->click();
    QCOMPARE(user.questions, QStringList { QStringLiteral("Export CSV") });
    QCOMPARE(user.unanswered, 1);
    QVERIFY2(user.filters.value(0).contains(QStringLiteral("*.csv")), qPrintable(user.filters.value(0)));
    QVERIFY(user.warnings.isEmpty());
    // Nothing new in the data folder, not even an empty or temporary file.
    QCOMPARE(snapshot(root->path()), before);
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("noteLabel"))->text().contains(QStringLiteral("Exported")));
}

// The rounds shown, oldest first, each line as the history file has it.
void TestHistory::exportShown()
{
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const auto window = openWindow();
    auto *sourceFilter = window->findChild<QComboBox *>(QStringLiteral("sourceFilter"));
    // Leaves the rounds 0, 3 and 4, all of them from base 16. The export follows the filter and
    // not the whole history.
    sourceFilter->setCurrentIndex(sourceFilter->findData(16));
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("rounds.csv"));
    QVERIFY(window->exportTo(file));
    // The other way round than the table: the export starts with the oldest round, so it can be
    // read as a history itself.
    QCOMPARE(
        readAll(file), headerLine + '\n' + fixtureLines[0] + '\n' + fixtureLines[3] + '\n' + fixtureLines[4] + '\n');
    const QString note = window->findChild<QLabel *>(QStringLiteral("noteLabel"))->text();
    QVERIFY2(note.contains(QDir::toNativeSeparators(file)), qPrintable(note));
    // The history itself is left as it was.
    QCOMPARE(readAll(historyFile()), fixtureFile());
}

void TestHistory::exportFails_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("cause");
    // Shared by the four obstacles that exist but are no place for a file, whether met directly or
    // behind a link.
    const QString notAFile = QStringLiteral("it is not a regular file");
    QTest::newRow("a folder where the file goes") << "folder" << notAFile;
    QTest::newRow("a named pipe") << "fifo" << notAFile;
    QTest::newRow("a link to a named pipe") << "link to fifo" << notAFile;
    QTest::newRow("a link to a device") << "link to device" << notAFile;
    // The limit on the size of files stands for the full disk, as in appendFails(), so the message
    // is the system's text for EFBIG.
    QTest::newRow("a full disk") << "full disk" << QString::fromLocal8Bit(std::strerror(EFBIG));
    QTest::newRow("no such folder") << "no folder" << QString::fromLocal8Bit(std::strerror(ENOENT));
    // Where the kernel's protection of links in shared folders does not reach.
    QTest::newRow("a link of another user's") << "others' link" << QStringLiteral("is a link owned by");
}

// A failed export says so, leaves what was there, and the note no longer
// says that the last one went well.
void TestHistory::exportFails()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, cause);

    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const auto window = openWindow();
    QTemporaryDir out;
    auto *note = window->findChild<QLabel *>(QStringLiteral("noteLabel"));
    // One export that works comes first, so that the note says "Exported" and the failure has
    // something to take back.
    QVERIFY(window->exportTo(out.filePath(QStringLiteral("earlier.csv"))));
    QVERIFY(note->text().contains(QStringLiteral("Exported")));

    QString file = out.filePath(QStringLiteral("rounds.csv"));
    const QByteArray fifo = QFile::encodeName(out.filePath(QStringLiteral("pipe")));
    if (obstacle == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else if (obstacle == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0666), 0);
    } else if (obstacle == QLatin1String("link to fifo")) {
        QCOMPARE(::mkfifo(fifo.constData(), 0666), 0);
        QVERIFY(QFile::link(QFile::decodeName(fifo), file));
    } else if (obstacle == QLatin1String("link to device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), file));
    } else if (obstacle == QLatin1String("full disk")) {
        // An earlier file of the user: a failed export has to leave it whole, not emptied or half
        // overwritten.
        QVERIFY(writeAll(file, "what was there"));
    } else if (obstacle == QLatin1String("others' link")) {
        if (::geteuid() != 0)
            QSKIP("needs root, to give a link to another user");
        QVERIFY(writeAll(out.filePath(QStringLiteral("victim.csv")), "what was there"));
        QVERIFY(QFile::link(out.filePath(QStringLiteral("victim.csv")), file));
        // The link itself goes to the other user, and the file it leads to stays root's.
        QVERIFY(::lchown(QFile::encodeName(file).constData(), 65534, 65534) == 0);
    } else {
        // The folder "gone" does not exist, and the export is not to make it.
        file = out.filePath(QStringLiteral("gone/rounds.csv"));
    }
    const QStringList before = snapshot(out.path());

    MessageBox::Script script;
    // The file dialog of each Qt version has its own ways with a path that is
    // a folder or lies in none; the export is given the file directly.
    bool exported = true;
    {
        // 100 bytes are fewer than the header line alone has, so the export fails at its first
        // line. The limit lasts for the export only, within these braces.
        const std::unique_ptr<FullDisk> fullDisk = obstacle == QLatin1String("full disk")
            ? std::make_unique<FullDisk>(100, FullDisk::Signal::EndsProcess)
            : nullptr;
        exported = window->exportTo(file);
    }
    QVERIFY(!exported);
    QCOMPARE(script.warnings.size(), 1);
    const QString warning = script.warnings.first().text;
    QVERIFY2(warning.contains(QDir::toNativeSeparators(file)) && warning.contains(cause), qPrintable(warning));
    // Neither the old file changed nor a temporary one left beside it.
    QCOMPARE(snapshot(out.path()), before);
    // Holds for the two links made by the user, whose rows start with "link"; the snapshot above
    // does not tell a link from what it leads to.
    if (obstacle.startsWith(QLatin1String("link")))
        QVERIFY(QFileInfo(file).isSymLink());
    QVERIFY2(!note->text().contains(QStringLiteral("Exported")), qPrintable(note->text()));
}

// A file behind a link is replaced where it lies, and the link stays.
void TestHistory::exportThroughALink()
{
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const auto window = openWindow();
    QTemporaryDir out;
    // In another folder than the link, so a new file put beside the link instead of beside the
    // target would be noticed.
    const QString target = out.filePath(QStringLiteral("kept/rounds.csv"));
    QVERIFY(writeAll(target, "what was there"));
    const QString link = out.filePath(QStringLiteral("rounds.csv"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(window->exportTo(link));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(History::parse(readAll(target)).rounds.size(), fixtureLines.size());
}

void TestHistory::exportForSpreadsheets_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QByteArray>("field");
    // The apostrophe goes in front of the name first, and then the whole field is quoted for its
    // commas and quotes; so it ends up inside the quotes, where the spreadsheet sees it as the
    // first character.
    QTest::newRow("a formula")
        << QStringLiteral("=HYPERLINK(\"http:\"&CHAR(47)&CHAR(47)&\"example.org\",\"Click\")")
        << QByteArray("\"'=HYPERLINK(\"\"http:\"\"&CHAR(47)&CHAR(47)&\"\"example.org\"\",\"\"Click\"\")\"");
    QTest::newRow("an at") << QStringLiteral("@SUM(1+1)") << QByteArray("'@SUM(1+1)");
    QTest::newRow("a plus") << QStringLiteral("+cmd|' /C calc'!A0") << QByteArray("'+cmd|' /C calc'!A0");
    QTest::newRow("a minus") << QStringLiteral("-2+3") << QByteArray("'-2+3");
    QTest::newRow("a tab") << QStringLiteral("\t=1+1") << QByteArray("'\t=1+1");
    // The carriage return becomes a blank, as line breaks in a name do, and the field is still
    // marked as text.
    QTest::newRow("a carriage return") << QStringLiteral("\r=1+1") << QByteArray("' =1+1");
    QTest::newRow("a plain name") << QStringLiteral("Hex") << QByteArray("Hex");
    QTest::newRow("an equals sign inside") << QStringLiteral("a=b") << QByteArray("a=b");
    // A blank in front does not help: what counts is the first character after the blanks.
    QTest::newRow("a blank first") << QStringLiteral(" =1") << QByteArray("' =1");
    // Marked as text with an apostrophe, and otherwise as they are.
    const auto escaped
        = [](const char *name, const QString &preset) { QTest::newRow(name) << preset << '\'' + preset.toUtf8(); };
    escaped("blanks first", QStringLiteral("   +1"));
    escaped("a no-break space first", QStringLiteral("\u00a0=1"));
    escaped("a zero-width space first", QStringLiteral("\u200b@A1"));
    escaped("a line separator first", QStringLiteral("\u2028-1"));
    // The wide and small forms of the four signs count like the plain ones, since some
    // spreadsheets and keyboards take them for the same.
    escaped("a fullwidth equals sign", QChar(0xFF1D) + QStringLiteral("1+1"));
    escaped("a fullwidth plus", QChar(0xFF0B) + QStringLiteral("1"));
    escaped("a fullwidth minus", QChar(0xFF0D) + QStringLiteral("1"));
    escaped("a fullwidth at", QChar(0xFF20) + QStringLiteral("A1"));
    escaped("a small equals sign", QChar(0xFE66) + QStringLiteral("1"));
    escaped("a small plus", QChar(0xFE62) + QStringLiteral("1"));
    escaped("a small minus", QChar(0xFE63) + QStringLiteral("1"));
    escaped("a small at", QChar(0xFE6B) + QStringLiteral("A1"));
    // The other side of the rule: blanks before an ordinary word, or blanks alone, are left as
    // they are.
    QTest::newRow("a blank before a word") << QStringLiteral(" Hex") << QByteArray(" Hex");
    QTest::newRow("blanks alone") << QStringLiteral("  ") << QByteArray("  ");
}

// A preset name that a spreadsheet would run as a formula is exported as
// text; the history file keeps the name as it is.
void TestHistory::exportForSpreadsheets()
{
    QFETCH(QString, preset);
    QFETCH(QByteArray, field);
    const History::Round round = makeRound("2026-03-01T09:30:05+01:00", preset, DrillSettings(), 10, 12, {});
    const QByteArray rest = ",2,10,0,255,false,false,10,12,,,,0,0,4";
    // The same function that writes the history, with its second argument asking for the marked
    // form.
    QCOMPARE(History::csvLine(round, History::Fields::ForSpreadsheet), "2026-03-01T09:30:05+01:00," + field + rest);
    if (preset.contains(QLatin1Char('\r')))
        return;

    // From the file through the window.
    QVERIFY(History::append(round).written);
    const QByteArray stored = readAll(historyFile());
    // The history has the name without the apostrophe, so that the round reads back as it was and
    // the preset keeps its name.
    QVERIFY(stored.contains(History::csvLine(round)));
    const auto window = openWindow();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("rounds.csv"));
    QVERIFY(window->exportTo(file));
    // The same field as from the function alone, now after writing, reading and exporting.
    QCOMPARE(readAll(file), headerLine + "\n2026-03-01T09:30:05+01:00," + field + rest + '\n');
    QCOMPARE(readAll(historyFile()), stored);
}

// The folder of the export is synced after the file has taken its place,
// and an export whose folder cannot be synced is not reported as done.
void TestHistory::exportSyncsItsFolder()
{
    const QString file = scratch().filePath(QStringLiteral("out/rounds.csv"));
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    const QString report = scratch().filePath(QStringLiteral("report"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The library is loaded before all others into the helper process, where it can log the file
    // calls of the export and make a chosen one fail.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAULTINJECTION));
    environment.insert(QStringLiteral("RADIXIA_FAULT_REPORT"), report);
    // The sanitizer's runtime would insist on coming first.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
        sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
    // Runs one export in a process of its own with the given fault. The exit code tells whether
    // the export was reported as done, the returned text whether the helper ran at all.
    const auto exportOnce = [&](const QString &fault, int *exitCode) {
        environment.insert(QStringLiteral("RADIXIA_FAULT"), fault);
        QList<HelperResult> results;
        const QString problem = runTogether(
            QStringLiteral(HISTORYWRITER), { { QStringLiteral("--export"), file } }, &results, environment);
        *exitCode = results.value(0).exitCode;
        return problem;
    };

    int exitCode = -1;
    // Asks for the failure of a sync that the export never reaches, so this run succeeds and
    // serves to write down the order of the calls.
    QString problem = exportOnce(QStringLiteral("fsync:1000"), &exitCode);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(exitCode, 0);
    // The calls of the export in order: the folder's descriptor is synced
    // after the file has been linked or renamed into place.
    const QList<QByteArray> calls = readAll(report).split('\n');
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    // The number under which the folder was opened, as the log names a sync by its descriptor and
    // not by its path.
    int folderDescriptor = -1;
    // Counts every sync, whatever was synced: it is raised within the condition below, before the
    // other parts are looked at. The fault is chosen by this number in the second run.
    int syncs = 0;
    // Stays 0 unless the folder is synced after the file has taken its place; a sync of the folder
    // before that does not count.
    int folderSync = 0;
    bool renamed = false;
    for (const QByteArray &call : calls) {
        // "function what = result", where what may hold blanks.
        const qsizetype space = call.indexOf(' ');
        // The last one, in case a path holds " = " itself. Lines without both marks, such as the
        // empty part after the final line break, are passed over.
        const qsizetype equals = call.lastIndexOf(" = ");
        if (space < 0 || equals < space)
            continue;
        const QByteArray function = call.left(space);
        const QByteArray what = call.mid(space + 1, equals - space - 1);
        const QByteArray result = call.mid(equals + 3);
        if (function == "open" && what == folder)
            folderDescriptor = result.toInt();
        else if ((function == "rename" || function == "link") && what.endsWith(' ' + QFile::encodeName(file))
            && result == "0")
            renamed = true;
        else if (function == "fsync" && ++syncs && renamed && what.toInt() == folderDescriptor)
            folderSync = syncs;
    }
    // On failure the whole log is printed, as the order of the calls is what one needs to see.
    QVERIFY2(folderSync > 0, calls.join('\n').constData());

    // Puts the folder back as it was before the first run, so that the second makes the same calls
    // and the number found still means the same sync.
    QVERIFY(QFile::remove(file));
    // Now that very sync fails. The file is already in its place, but the export must not claim
    // success, which the exit code of 1 shows.
    problem = exportOnce(QStringLiteral("fsync:%1").arg(folderSync), &exitCode);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(exitCode, 1);
}

void TestHistory::plotSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("meanScore");
    // The scores are 8, 10, 6, 9 and 7, together 40 in five rounds, so the mean is 8 with one
    // digit after the separator of the language.
    QTest::newRow("Czech") << "cs_CZ"
                           << "8,0";
    QTest::newRow("Russian") << "ru_RU"
                             << "8,0";
    QTest::newRow("English") << "en_US"
                             << "8.0";
}

// What a screen reader hears of the plot has the window's dates and numbers.
void TestHistory::plotSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, meanScore);
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const QLocale locale(language);
    const auto window = openWindow(locale);
    const QString description = window->findChild<HistoryPlot *>()->accessibleDescription();
    // The oldest and the newest round, which are neither the first nor, but for the torn line, in
    // the order of the file. The dates are those of the local time zone, as the window shows them.
    const QDate first = History::parseLine(fixtureLines[1])->time.toLocalTime().date();
    const QDate last = History::parseLine(fixtureLines[4])->time.toLocalTime().date();
    const QString expected = QStringLiteral("Rounds: 5, from %1 to %2. Mean score: %3 from 10.")
                                 .arg(locale.toString(first, QLocale::ShortFormat),
                                     locale.toString(last, QLocale::ShortFormat), meanScore);
    // Compares the start alone, as the description may go on after the score.
    QVERIFY2(description.startsWith(expected), qPrintable(description + QStringLiteral(" | ") + expected));
}

void TestHistory::plotReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << fusionLightPalette();
    QTest::newRow("dark") << darkPalette();
}

// The lines of the plot stand out against its background, and are painted.
void TestHistory::plotReadable()
{
    QFETCH(QPalette, palette);
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const auto window = openWindow();
    // Set after the window is shown, so the plot has to work its colours out anew and not keep
    // those it was made with.
    window->setPalette(palette);
    auto *plot = window->findChild<HistoryPlot *>();
    const QColor background = plot->palette().color(QPalette::Base);
    QCOMPARE(background, palette.color(QPalette::Base));
    // Lines need less contrast than text to be seen; 3 to 1 is the usual floor for graphics.
    for (const QColor &colour : { plot->scoreColour(), plot->meanColour(), plot->secondsColour() })
        QVERIFY2(MarkColours::contrastRatio(colour, background) >= 3.0, qPrintable(colour.name()));
    // Readable is not enough: score, mean and seconds must differ from each other too.
    QCOMPARE(
        QSet<QRgb>({ plot->scoreColour().rgb(), plot->meanColour().rgb(), plot->secondsColour().rgb() }).size(), 3);

    const QImage image = plot->grab().toImage();
    // Counts pixels that have exactly the colour of the line. Smoothed edges are blends and do not
    // count, so the bar of 20 is low for a line across the plot.
    int scorePixels = 0;
    int meanPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            scorePixels += image.pixelColor(x, y) == plot->scoreColour();
            meanPixels += image.pixelColor(x, y) == plot->meanColour();
        }
    }
    QVERIFY(scorePixels > 20);
    QVERIFY(meanPixels > 20);
    // A point near the right edge at half the height is plain background, so the plot did not
    // paint its colours over everything.
    QCOMPARE(image.pixelColor(image.width() - 2, image.height() / 2), background);
}

// Tab goes round the filters, the table and the buttons; Escape closes.
void TestHistory::keyboard()
{
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const auto window = openWindow();
    window->activateWindow();
    // Key presses go to the widget with the focus, and a window has none before it is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *table = window->findChild<QTableView *>(QStringLiteral("roundsTable"));
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->currentIndex().row(), 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);

    // The table has the focus at first, so the list starts with what comes after it and ends with
    // the table again: a full round. The name of the tab bar is the one Qt gives it inside a
    // QTabWidget.
    const QStringList order
        = { "exportButton", "closeButton", "qt_tabwidget_tabbar", "sourceFilter", "destinationFilter", "roundsTable" };
    for (const QString &name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // A filter is chosen with the arrow keys.
    QTest::keyClick(table, Qt::Key_Tab, Qt::ShiftModifier);
    auto *destinationFilter = window->findChild<QComboBox *>(QStringLiteral("destinationFilter"));
    QCOMPARE(QApplication::focusWidget(), destinationFilter);
    // Moves from the entry for every base to the first base, 2, which a single round of the
    // fixture has as its destination.
    QTest::keyClick(destinationFilter, Qt::Key_Down);
    QCOMPARE(destinationFilter->currentIndex(), 1);
    QCOMPARE(table->model()->rowCount(), 1);

    // Pressed in the filter and not in the table: the closed list must not keep the key for
    // itself.
    QTest::keyClick(destinationFilter, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

QString TestHistory::skillCell(HistoryWindow *window, int row, int column) const
{
    // Like cell(), but for the table of the Progress view. Rows are counted as shown.
    const QAbstractItemModel *model = window->findChild<QTableView *>(QStringLiteral("skillsTable"))->model();
    return model->index(row, column).data().toString();
}

QStringList TestHistory::missedTasks(HistoryWindow *window) const
{
    // Follows the selection in the skills table, so a test chooses a skill first and then asks for
    // its tasks.
    const QAbstractItemModel *model = window->findChild<QTableView *>(QStringLiteral("missedTable"))->model();
    QStringList tasks;
    for (int row = 0; row < model->rowCount(); ++row)
        tasks.append(model->index(row, 0).data().toString());
    return tasks;
}

// The Progress view: a row for each skill of the fixture, the ones with the
// most cards due first among those of one level, and for the skill selected
// its missed values, each as its task is written.
void TestHistory::progressOfEachSkill()
{
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    // A fixed moment, because the column of cards due depends on it: the cards missed on March 5
    // are due by noon of March 6.
    const Clock clock
        = Clock::standingAt(QDateTime::fromString(QStringLiteral("2026-03-06T12:00:00+01:00"), Qt::ISODate));
    const auto window = openWindow(clock);
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("historyTabs"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("&Rounds"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("&Progress"));
    tabs->setCurrentIndex(1);

    const QAbstractItemModel *skills = window->findChild<QTableView *>(QStringLiteral("skillsTable"))->model();
    const QStringList headers = { "Bases", "Twists", "Range", "Level", "Rounds", "Right, last 10 rounds",
        "Seconds per task", "Cards due", "Cards retired" };
    QCOMPARE(skills->columnCount(), headers.size());
    for (int column = 0; column < headers.size(); ++column)
        QCOMPARE(skills->headerData(column, Qt::Horizontal).toString(), headers[column]);
    // Hexadecimal to decimal, wide: 8 and 7 right in 30 and 38 s, 17 and 999
    // due since March 3, 1, 2 and 3 since March 6, 6:00.
    const QList<QStringList> rows = {
        { "16 → 10", "none", "above 255", "Started", "2", "75 %", "3.4 s", "5", "0" },
        { "2 → 10", "none", "up to 255", "Started", "2", "80 %", "4.3 s", "4", "0" },
        { "16 → 2", "bytes exchanged", "above 255", "Started", "1", "90 %", "4.4 s", "1", "0" },
    };
    // The shares and times follow from the fixture: 16 to 10 has 8 and 7 right of 20 rows, 75 %,
    // and 30 and 38 s over 20 tasks, 3.4 s each. For 2 to 10 it is 16 of 20, and 86 s over 20
    // tasks, 4.3 s.
    QCOMPARE(skills->rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        QStringList cells;
        for (int column = 0; column < headers.size(); ++column)
            cells.append(skillCell(window.get(), row, column));
        QCOMPARE(cells, rows[row]);
    }

    // The first skill is selected: its missed values, the last missed first.
    const QAbstractItemModel *missed = window->findChild<QTableView *>(QStringLiteral("missedTable"))->model();
    QCOMPARE(missed->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Task"));
    // The range up to 1000 gives patterns of four hexadecimal digits. 1, 2 and 3 were missed on
    // March 5 and come before 17, which is 0011, and 999, which is 03e7, both from March 2.
    QCOMPARE(missedTasks(window.get()), QStringList({ "0001", "0002", "0003", "0011", "03e7" }));
    const QDateTime lastMiss = History::parseLine(fixtureLines[4])->time;
    QCOMPARE(missed->index(0, 1).data().toString(), QStringLiteral("1"));
    QCOMPARE(missed->index(0, 2).data().toString(),
        QLocale(QStringLiteral("en_US")).toString(lastMiss.toLocalTime(), QLocale::ShortFormat));
    QCOMPARE(missed->index(0, 3).data().toString(), QStringLiteral("1"));
    // A screen reader hears the digits of a task one by one.
    QCOMPARE(missed->index(3, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("0 0 1 1"));

    auto *skillsTable = window->findChild<QTableView *>(QStringLiteral("skillsTable"));
    // Choosing another row is all it takes: the lower table has to change to the only value missed
    // in that skill, 65535.
    skillsTable->setCurrentIndex(skills->index(2, 0));
    QCOMPARE(missedTasks(window.get()), QStringList({ "ffff" }));
}

// Numbers and dates of the view are written the way the window's language writes them.
void TestHistory::progressInTheLanguage()
{
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const Clock clock
        = Clock::standingAt(QDateTime::fromString(QStringLiteral("2026-03-06T12:00:00+01:00"), Qt::ISODate));
    const QLocale czech(QStringLiteral("cs_CZ"));
    const auto window = openWindow(czech, clock);
    // The same 3.4 s as in progressOfEachSkill(), with the comma of the language.
    QCOMPARE(skillCell(window.get(), 0, 6), QStringLiteral("3,4 s"));
    const QAbstractItemModel *missed = window->findChild<QTableView *>(QStringLiteral("missedTable"))->model();
    QCOMPARE(missed->index(0, 2).data().toString(),
        czech.toString(History::parseLine(fixtureLines[4])->time.toLocalTime(), QLocale::ShortFormat));
}

// Each reading with a point is a skill of its own, named among the twists;
// its missed tasks are written with the decimal separator of the language.
void TestHistory::progressNamesTheReading()
{
    // Every round misses the pattern 24, so the differences between the tasks below come from the
    // reading alone. What follows it in each line is the signed form, the reading with a point and
    // the bits after the point.
    const QByteArray rest = ",start,24 1 2 3 4 5 6 7 8 9,";
    QVERIFY(writeAll(historyFile(),
        headerLine + '\n' + "2026-03-05T09:00:00+01:00,Q,2,10,0,255,false,false,9,30,24" + rest + "1,1,4\n"
            + "2026-03-05T09:01:00+01:00,Q,10,2,0,255,false,false,9,30,24" + rest + "0,1,4\n"
            + "2026-03-05T09:02:00+01:00,Q,10,2,0,255,false,false,9,30,24" + rest + "0,1,3\n"
            + "2026-03-05T09:03:00+01:00,H,10,16,0,65535,false,false,9,30,24" + rest + "1,2,4\n"
            + "2026-03-05T09:04:00+01:00,M,2,10,0,255,false,false,9,30,24" + rest + "0,2,4\n"));
    const auto window = openWindow(QLocale(QStringLiteral("cs_CZ")),
        Clock::standingAt(QDateTime::fromString(QStringLiteral("2026-03-07T12:00:00+01:00"), Qt::ISODate)));
    window->findChild<QTabWidget *>(QStringLiteral("historyTabs"))->setCurrentIndex(1);
    auto *skillsTable = window->findChild<QTableView *>(QStringLiteral("skillsTable"));
    const QAbstractItemModel *skills = skillsTable->model();
    // The rows are found by bases and twists together, because their order is not what is tested
    // here; the keys of the map come out sorted.
    QMap<QString, int> rowOf;
    for (int row = 0; row < skills->rowCount(); ++row)
        rowOf.insert(skillCell(window.get(), row, 0) + QLatin1Char(' ') + skillCell(window.get(), row, 1), row);
    QCOMPARE(rowOf.keys(),
        QStringList({ "10 → 16 floating point, half precision", "10 → 2 fixed point Q4.4", "10 → 2 fixed point Q5.3",
            "2 → 10 floating point, 8-bit minifloat", "2 → 10 two's complement, fixed point Q4.4" }));

    // One pattern, 24, read four ways. With four bits after the point it is 24 / 16 = 1.5, with
    // three 24 / 8 = 3, and as the binary task it is 0001.1000. In half precision it is one of the
    // smallest numbers, 24 times 2 to the power of -24, about 0.00000143.
    const QMap<QString, QString> missedTask { { "10 → 2 fixed point Q4.4", "1,5" }, { "10 → 2 fixed point Q5.3", "3" },
        { "2 → 10 two's complement, fixed point Q4.4", "0001.1000" },
        { "10 → 16 floating point, half precision", "0,00000143" } };
    for (auto it = missedTask.cbegin(); it != missedTask.cend(); ++it) {
        skillsTable->setCurrentIndex(skills->index(rowOf.value(it.key()), 0));
        QCOMPARE(missedTasks(window.get()), QStringList { it.value() });
    }
}

void TestHistory::progressLevels_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << fusionLightPalette();
    QTest::newRow("dark") << darkPalette();
}

// Every level shows as its word; the colour that goes with it stands out
// against the rows, plain and alternate, in light and dark palettes.
void TestHistory::progressLevels()
{
    QFETCH(QPalette, palette);
    QVERIFY(writeAll(historyFile(), levelsFixture()));
    const auto window = openWindow(Clock::standingAt(levelsMoment()));
    // Set on the shown window, so the colours of the levels have to follow a change of palette.
    window->setPalette(palette);

    auto *table = window->findChild<QTableView *>(QStringLiteral("skillsTable"));
    const QAbstractItemModel *skills = table->model();
    QStringList levels;
    for (int row = 0; row < skills->rowCount(); ++row)
        levels.append(skills->index(row, 0).data().toString() + QLatin1Char(' ') + skillCell(window.get(), row, 3));
    // The lowest level comes first, so the skills that need work stand at the top.
    QCOMPARE(levels, QStringList({ "3 → 10 Started", "2 → 16 Familiar", "8 → 2 Proficient", "10 → 2 Mastered" }));

    const QColor base = table->palette().color(QPalette::Base);
    const QColor alternate = table->palette().color(QPalette::AlternateBase);
    // Makes sure that the table has taken over the palette, or the contrast would be measured
    // against the wrong background.
    QCOMPARE(base, palette.color(QPalette::Base));
    // Started has no colour of its own and is drawn like the other cells, so the loop below begins
    // at row 1.
    QVERIFY(!skills->index(0, 3).data(Qt::ForegroundRole).isValid());
    QSet<QRgb> colours;
    for (int row = 1; row < skills->rowCount(); ++row) {
        const QColor colour = skills->index(row, 3).data(Qt::ForegroundRole).value<QColor>();
        QVERIFY(colour.isValid());
        // The rows alternate between two backgrounds, and a skill can land on either.
        for (const QColor &background : { base, alternate })
            QVERIFY2(MarkColours::contrastRatio(colour, background) >= MarkColours::minimumContrast,
                qPrintable(colour.name() + QLatin1Char(' ') + background.name()));
        colours.insert(colour.rgb());
    }
    // Familiar, Proficient and Mastered each have a colour of their own.
    QCOMPARE(colours.size(), 3);
}

void TestHistory::progressExplainsLevels_data()
{
    QTest::addColumn<QString>("bases");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("explained");
    // The same sentence for every level, with the share filled in. It is there because share and
    // level can seem to disagree: a skill with one perfect round has 100 % and is still Started.
    const QString share
        = QStringLiteral(" %1 % is the share of the rows right in its last 10 rounds, or in all of them "
                         "where it has fewer; the level looks at the last three alone.");
    QTest::newRow("Started") << "3 → 10"
                             << "en"
                             << QStringLiteral("Started: fewer than three rounds, or one of the last three under 7 "
                                               "right; next, Familiar: 7 or more in each of the last three rounds.")
            + share.arg(100);
    // All three rounds have 9 right, which is enough for Proficient by score; the card for the
    // missed 5 is due on March 9 and holds the skill back.
    QTest::newRow("Familiar") << "2 → 16"
                              << "en"
                              << QStringLiteral("Familiar: 7 or more in each of the last three rounds; next, "
                                                "Proficient: 9 or more in each of them and no card due.")
            + share.arg(90);
    // Three perfect rounds on March 2 span no days at all, which is what is missing for Mastered.
    QTest::newRow("Proficient") << "8 → 2"
                                << "en"
                                << QStringLiteral("Proficient: 9 or more in each of the last three rounds and no card "
                                                  "due; next, Mastered: those three rounds over at least 7 days.")
            + share.arg(100);
    // Rounds on March 1, 5 and 9 span eight days, one more than is asked.
    QTest::newRow("Mastered") << "10 → 2"
                              << "en"
                              << QStringLiteral("Mastered: 9 or more in each of the last three rounds, over at least 7 "
                                                "days, and no card due; the highest level.")
            + share.arg(100);
    QTest::newRow("Proficient in Czech")
        << "8 → 2"
        << "cs"
        << QStringLiteral("Jistota: aspoň 9 správně v každém z posledních tří kol a žádná kartička na řadě; další "
                          "úroveň – Mistrovství: tato tři kola rozložená aspoň do 7 dnů. 100 % je podíl správných "
                          "řádků v posledních 10 kolech, nebo ve všech, je-li jich méně; úroveň hledí jen na poslední "
                          "tři kola.");
}

// For the skill selected the view says, under the table, what its level
// means, what the next level asks, and what its share right counts; a screen
// reader hears the same as the description of its cells.
void TestHistory::progressExplainsLevels()
{
    QFETCH(QString, bases);
    QFETCH(QString, language);
    QFETCH(QString, explained);
    // Declared before the window so that it outlives it; QTranslator takes itself out of the
    // application when it is destroyed, and the next row starts in English again.
    QTranslator catalog;
    if (language != QLatin1String("en")) {
        QVERIFY(catalog.load(QStringLiteral("digitrain_") + language, QStringLiteral(":/trans")));
        // Installed before the window is made, as its texts are looked up while it is built.
        QCoreApplication::installTranslator(&catalog);
    }
    QVERIFY(writeAll(historyFile(), levelsFixture()));
    const auto window = openWindow(QLocale(language), Clock::standingAt(levelsMoment()));
    window->findChild<QTabWidget *>(QStringLiteral("historyTabs"))->setCurrentIndex(1);
    auto *table = window->findChild<QTableView *>(QStringLiteral("skillsTable"));
    // Looks the skill up by its bases, which are written alike in every language. If none matches,
    // the row ends at the row count and the check below fails.
    int row = 0;
    while (row < table->model()->rowCount() && skillCell(window.get(), row, 0) != bases)
        ++row;
    QVERIFY(row < table->model()->rowCount());
    table->setCurrentIndex(table->model()->index(row, 0));

    const auto *label = window->findChild<QLabel *>(QStringLiteral("levelLabel"));
    QVERIFY(label);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), explained);
    QAccessibleTableInterface *cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
    // Columns 0 and 3, the bases and the level: a reader who moves along the row hears the
    // explanation at the first cell and at the one it is about.
    for (const int column : { 0, 3 })
        QCOMPARE(cells->cellAt(row, column)->text(QAccessible::Description), explained);
}

void TestHistory::progressRoom_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Czech") << "cs";
    QTest::newRow("Russian") << "ru";
}

// On a screen of 1280 by 1024 the skills table shows all of its ten skills
// and every column whole, and the missed values keep the room of a few rows.
void TestHistory::progressRoom()
{
    QFETCH(QString, language);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On a smaller screen the window could not have the size that is tested, so the row is skipped
    // and not failed.
    if (screen.width() < 1280 || screen.height() < 1024)
        QSKIP("Needs a screen of 1280 by 1024 pixels: see the test progress_1280x1024");
    QTranslator catalog;
    if (language != QLatin1String("en")) {
        QVERIFY(catalog.load(QStringLiteral("digitrain_") + language, QStringLiteral(":/trans")));
        QCoreApplication::installTranslator(&catalog);
    }
    // Ten skills, one with every twist and a signed form; each a card missed in 1000s.
    QByteArray content = headerLine + '\n';
    // Ten different combinations of bases, range and twists, so each line becomes a row of its
    // own. Wide and narrow entries are mixed, as the column widths follow the longest text.
    const QList<QByteArray> skills = { "2,10,0,65535,true,true", "2,10,0,255,false,false", "16,10,0,255,false,false",
        "10,16,0,65535,false,false", "8,2,0,255,false,false", "2,16,0,65535,false,true", "10,2,0,255,false,false",
        "36,10,0,255,false,false", "10,36,0,65535,false,false", "3,7,0,255,false,false" };
    // The days run from 1 to 5 and start again, and only the first skill gets the signed form 1.
    // Each round misses 200, so every skill has a card.
    for (int i = 0; i < skills.size(); ++i) {
        content += "2026-03-0" + QByteArray::number(1 + i % 5) + "T09:00:00+01:00,Noname," + skills[i]
            + ",9,30,200,start,200 1 2 3 4 5 6 7 8 9," + (i == 0 ? "1" : "0") + '\n';
    }
    QVERIFY(writeAll(historyFile(), content));
    const auto window = openWindow(QLocale(language), Clock::standingAt(levelsMoment()));
    window->findChild<QTabWidget *>(QStringLiteral("historyTabs"))->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Lets pending layout and resize events run, as the sizes below are final only after them.
    QCoreApplication::processEvents();

    auto *table = window->findChild<QTableView *>(QStringLiteral("skillsTable"));
    QCOMPARE(table->model()->rowCount(), skills.size());
    QVERIFY(window->frameGeometry().width() <= screen.width());
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    // The visible part of the table, without its header, has to hold ten rows. On failure the
    // pixels are printed, since they differ with font and style.
    QVERIFY2(table->viewport()->height() >= skills.size() * rowHeight,
        qPrintable(QStringLiteral("%1 rows of %2 px in %3 px")
                       .arg(skills.size())
                       .arg(rowHeight)
                       .arg(table->viewport()->height())));
    QVERIFY(!table->verticalScrollBar()->isVisible());
    // The sum of all the column widths against the visible width: no column may be cut off or need
    // scrolling. The longest headings, not the cells, usually decide this in a translation.
    QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
        qPrintable(QStringLiteral("columns of %1 px in %2 px")
                       .arg(table->horizontalHeader()->length())
                       .arg(table->viewport()->width())));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    const auto *missed = window->findChild<QTableView *>(QStringLiteral("missedTable"));
    // Room for three rows, so that the upper table does not grow at the cost of the lower one.
    QVERIFY2(missed->viewport()->height() >= 3 * missed->verticalHeader()->defaultSectionSize(),
        qPrintable(QString::number(missed->viewport()->height())));
}

// The header's tooltips are rich text, which a tooltip wraps: the rules of
// the levels in Czech are no line across the screen.
void TestHistory::progressHeaderTipsWrap()
{
    QTranslator catalog;
    QVERIFY(catalog.load(QStringLiteral("digitrain_cs"), QStringLiteral(":/trans")));
    QCoreApplication::installTranslator(&catalog);
    QVERIFY(writeAll(historyFile(), levelsFixture()));
    const auto window = openWindow(QLocale(QStringLiteral("cs_CZ")), Clock::standingAt(levelsMoment()));
    const QAbstractItemModel *skills = window->findChild<QTableView *>(QStringLiteral("skillsTable"))->model();
    for (int column = 0; column < skills->columnCount(); ++column) {
        const QString tip = skills->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        // A column needs no tooltip; those that have one have to be rich text.
        if (tip.isEmpty())
            continue;
        // Qt's own test for whether a text is taken as rich text. Plain text would be shown on one
        // line, however long.
        QVERIFY2(Qt::mightBeRichText(tip), qPrintable(tip));
    }
    const QString levels = skills->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString();
    // Column 3 is the level. The Czech sentence also shows that the tooltip comes from the catalog
    // and is not the English text with tags around it.
    QVERIFY2(levels.contains(QStringLiteral("Začátek: aspoň jedno kolo.")), qPrintable(levels));
}

// The view is worked from the keyboard: Ctrl+Tab opens it, Tab goes through
// its tables and the review of the skill between them, the arrows choose a
// skill, and its labels' keys reach the tables.
void TestHistory::progressKeyboard()
{
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const Clock clock
        = Clock::standingAt(QDateTime::fromString(QStringLiteral("2026-03-06T12:00:00+01:00"), Qt::ISODate));
    const auto window = openWindow(clock);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("historyTabs"));
    auto *skillsTable = window->findChild<QTableView *>(QStringLiteral("skillsTable"));
    auto *missedTable = window->findChild<QTableView *>(QStringLiteral("missedTable"));
    // Sent to the widget with the focus inside the tab, so the key has to find its way up to the
    // tabs.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);

    // Keeps the names of the widgets passed, to be printed if the table is not reached. At most
    // six presses, so that a broken order fails and does not go round for ever.
    QStringList reached;
    for (int press = 0; press < 6 && QApplication::focusWidget() != skillsTable; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    QVERIFY2(QApplication::focusWidget() == skillsTable, qPrintable(reached.join(QLatin1Char(' '))));
    QCOMPARE(skillsTable->currentIndex().row(), 0);
    // Two steps down lead to the third skill, whose one missed value shows that the lower table
    // follows the keyboard as it follows the mouse.
    QTest::keyClick(skillsTable, Qt::Key_Down);
    QTest::keyClick(skillsTable, Qt::Key_Down);
    QCOMPARE(skillsTable->currentIndex().row(), 2);
    QCOMPARE(missedTasks(window.get()), QStringList({ "ffff" }));
    // Tab leaves the table instead of moving to the next cell, or the keyboard could never get out
    // of it.
    QTest::keyClick(skillsTable, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("reviewSkillButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), missedTable);
    QTest::keyClick(missedTable, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("exportButton"));
    // Alt with the letter underlined in a label goes to the table that the label belongs to; K is
    // the skills table and M the missed values.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), skillsTable);
    QTest::keyClick(skillsTable, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), missedTable);
    // The way back from inside the second view, against the direction of the first key press.
    QTest::keyClick(missedTable, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 0);
}

// Screen readers are given both tables of the view as tables, with their
// headers and cells.
void TestHistory::progressReadAsTables()
{
    QVERIFY(writeAll(historyFile(), fixtureFile()));
    const Clock clock
        = Clock::standingAt(QDateTime::fromString(QStringLiteral("2026-03-06T12:00:00+01:00"), Qt::ISODate));
    const auto window = openWindow(clock);
    window->findChild<QTabWidget *>(QStringLiteral("historyTabs"))->setCurrentIndex(1);
    for (const char *name : { "skillsTable", "missedTable" }) {
        // Asked of the accessibility layer and not of the widget, so this is what a screen reader
        // gets.
        QAccessibleInterface *table
            = QAccessible::queryAccessibleInterface(window->findChild<QTableView *>(QLatin1String(name)));
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        // A table without a name is announced as just a table, and with two of them in the view
        // nobody could tell which is which.
        QVERIFY(!table->text(QAccessible::Name).isEmpty());
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QVERIFY(cells->rowCount() > 0);
        QVERIFY(cells->columnCount() >= 4);
    }
    QAccessibleTableInterface *skills
        = QAccessible::queryAccessibleInterface(window->findChild<QTableView *>(QStringLiteral("skillsTable")))
              ->tableInterface();
    QStringList row;
    // Read through the accessible cells, the first row has to say the same as the cells in
    // progressOfEachSkill(), arrow and units included.
    for (int column = 0; column < skills->columnCount(); ++column)
        row.append(skills->cellAt(0, column)->text(QAccessible::Name));
    QCOMPARE(row, QStringList({ "16 → 10", "none", "above 255", "Started", "2", "75 %", "3.4 s", "5", "0" }));
    QCOMPARE(skills->columnDescription(3), QStringLiteral("Level"));
}

void TestHistory::movingMeans_data()
{
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QList<double>>("means");
    QTest::newRow("none") << QList<int>() << QList<double>();
    // Before ten rounds the mean is that of all so far: 4, then 10 / 2 = 5, then 18 / 3 = 6.
    QTest::newRow("fewer than ten") << QList<int> { 4, 6, 8 } << QList<double> { 4, 5, 6 };
    // The single 10 is shared out over more and more rounds, down to 10 / 10 = 1 at the tenth. At
    // the eleventh it drops out and the mean is 0; the last score gives 5 / 10 = 0.5.
    QTest::newRow("the eleventh leaves the first out") << QList<int> { 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        5 } << QList<double> { 10, 5, 10.0 / 3, 2.5, 2, 10.0 / 6, 10.0 / 7, 1.25, 10.0 / 9, 1, 0, 0.5 };
}

void TestHistory::movingMeans()
{
    QFETCH(QList<int>, scores);
    QFETCH(QList<double>, means);
    const QList<double> moving = HistoryPlot::movingMeans(scores);
    QCOMPARE(moving.size(), means.size());
    // The means are quotients such as 10 / 3, so they are compared within a tiny margin and not
    // exactly.
    for (int i = 0; i < means.size(); ++i)
        QVERIFY2(qAbs(moving[i] - means[i]) < 1e-9, qPrintable(QString::number(i)));
}

void TestHistory::timeAxis_data()
{
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("last");
    QTest::addColumn<int>("most");
    QTest::addColumn<TimeAxis::Step>("step");
    QTest::addColumn<QDateTime>("firstTick");
    QTest::addColumn<int>("count");
    // Local time, as the axis puts its ticks at the hours and midnights of the user.
    const auto at = [](int year, int month, int day, int hour = 0, int minute = 0) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute));
    };
    using TimeAxis::Step;
    // The full hours after 13:10 and before 16:50 are 14, 15 and 16; the ends themselves get no
    // tick.
    QTest::newRow("an afternoon") << at(2026, 3, 2, 13, 10) << at(2026, 3, 2, 16, 50) << 10 << Step::Hour
                                  << at(2026, 3, 2, 14) << 3;
    // Hour by hour this would be 15 ticks, from 8 to 22, where only 4 have room. Every six hours
    // leaves 12 and 18.
    QTest::newRow("a day") << at(2026, 3, 2, 7, 10) << at(2026, 3, 2, 22, 0) << 4 << Step::SixHours
                           << at(2026, 3, 2, 12) << 2;
    // The midnights from March 2 to March 6: five ticks, which fit into six.
    QTest::newRow("five days") << at(2026, 3, 1, 9) << at(2026, 3, 6, 9) << 6 << Step::Day << at(2026, 3, 2) << 5;
    // Days would need about sixty ticks. March 2 is a Monday, and from there to April 27 there are
    // nine.
    QTest::newRow("two months, by weeks from Monday")
        << at(2026, 3, 1, 9) << at(2026, 5, 1, 9) << 10 << Step::Week << at(2026, 3, 2) << 9;
    QTest::newRow("eight months") << at(2026, 1, 15) << at(2026, 9, 10) << 10 << Step::Month << at(2026, 2, 1) << 8;
    QTest::newRow("six years") << at(2020, 5, 4) << at(2026, 3, 1) << 10 << Step::Year << at(2021, 1, 1) << 6;
    // Month by month there would be 13 ticks, both ends included, for room for 6. The quarters
    // begin in April, July, October and January.
    QTest::newRow("a year, by quarters") << at(2025, 2, 1) << at(2026, 2, 1) << 6 << Step::Quarter << at(2025, 4, 1)
                                         << 4;
}

// The ticks of the plot's time axis fall at the finest step that leaves room
// for their labels, on the hour, at midnight, on Mondays, on the first of a
// month or a year.
void TestHistory::timeAxis()
{
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, last);
    QFETCH(int, most);
    QFETCH(TimeAxis::Step, step);
    QFETCH(QDateTime, firstTick);
    QFETCH(int, count);
    const QLocale czech(QStringLiteral("cs_CZ"));
    const TimeAxis::Ticks ticks = TimeAxis::ticks(first, last, most, czech);
    QCOMPARE(ticks.step, step);
    QCOMPARE(ticks.moments.size(), count);
    QCOMPARE(ticks.moments.first(), firstTick);
    // Ticks outside the rounds shown would lie beyond the edges of the plot.
    for (const QDateTime &tick : ticks.moments)
        QVERIFY(tick >= first && tick <= last);
    if (step == TimeAxis::Step::Week) {
        for (const QDateTime &tick : ticks.moments)
            QCOMPARE(tick.date().dayOfWeek(), int(Qt::Monday));
    }

    // Labels are checked in English though the ticks were made for Czech: the language is given to
    // each call, and the texts are short to write here.
    const QLocale english(QStringLiteral("en_US"));
    const QString label = TimeAxis::label(ticks.moments.first(), step, english);
    // Only the labels of months, years, days and weeks are compared; the rows with hours and
    // quarters test the ticks alone.
    if (step == TimeAxis::Step::Month)
        QCOMPARE(label, QStringLiteral("Feb 2026"));
    else if (step == TimeAxis::Step::Year)
        QCOMPARE(label, QStringLiteral("2021"));
    else if (step == TimeAxis::Step::Day || step == TimeAxis::Step::Week)
        QCOMPARE(label, english.toString(firstTick.date(), QLocale::ShortFormat));
}

GUI_TEST_MAIN(TestHistory)

#include "tst_history.moc"
