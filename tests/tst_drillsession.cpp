// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"
#include "drillsession.h"
#include "history.h"
#include "retrycases.h"
#include "review.h"
#include "settingsinforce.h"
#include "testsupport.h"

#include <QTest>

#include <memory>

namespace {

// The clock, as a test sets it.
struct World
{
    // A fixed seed makes each deal repeatable: dealValues(7, settings) gives a test the very
    // values the session dealt. Tests count it up, or set it to 99, to get another deal.
    quint32 seed = 7;
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
    // Milliseconds, apart from the wall clock above. Only differences count: a round's seconds
    // come from how far this has moved between the deal and the Check, so the start value itself
    // has no meaning.
    qint64 steady = 100000;
};

// Every signal of a session, in the order it came, as a line of text.
class Recorder : public QObject
{
public:
    // The recorder is the context object of every connection, so the connections end with it. It
    // has to exist before the first action of a test, or the signals of that action are missing
    // from the lists.
    explicit Recorder(DrillSession *session)
    {
        // A bool goes into arg() as an integer, so the lines read "running 1" and "running 0". The
        // expected lists are spelled that way.
        connect(session, &DrillSession::runningChanged, this,
            [this](bool running) { heard << QStringLiteral("running %1").arg(running); });
        connect(session, &DrillSession::retryOfferChanged, this,
            [this](bool offered) { heard << QStringLiteral("retry %1").arg(offered); });
        connect(session, &DrillSession::dealt, this, [this](const QStringList &tasks, const DrillSettings &settings) {
            heard << QStringLiteral("dealt");
            dealtTasks = tasks;
            dealtSettings = settings;
        });
        connect(session, &DrillSession::roundChecked, this, [this](const History::Round &round) {
            heard << QStringLiteral("round");
            rounds << round;
        });
        connect(session, &DrillSession::checked, this,
            [this](const QList<DrillSession::CheckedRow> &rows, const DrillSettings &) {
                heard << QStringLiteral("checked");
                checkedRows = rows;
            });
    }

    // One list for all the signals, since the tests compare their order across signals and not
    // just whether each came. Tests clear it before the step they look at.
    QStringList heard;
    QStringList dealtTasks;
    DrillSettings dealtSettings;
    QList<History::Round> rounds;
    QList<DrillSession::CheckedRow> checkedRows;
};

} // namespace

// Whole rounds of the drill without a window: what is dealt, how the answers
// are marked, what Retry offers and deals, and what goes to the history.
class TestDrillSession : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() before, and cleanup() after, each test function and each of its data
    // rows, so that no row sees mistakes or settings another row left.
    void init();
    void cleanup();

    void startDeals_data();
    void startDeals();
    void checkMarks();
    void roundForTheHistory_data();
    void roundForTheHistory();
    void stopEndsUnmarked();
    void outOfTurnDoesNothing();
    void roundKeepsItsSettings();
    void retryOffer_data();
    void retryOffer();
    void retryDealsTheMistakes();
    void roundsKeepWhatDealtThem();

private:
    QStringList rightAnswers() const;
    // Right answers where the pattern says R, another number for N, no number for E.
    QStringList answers(const QString &pattern) const;

    // The session's own settings in force, the preset's name among them.
    void putInForce(const DrillSettings &settings);
    void changeBaseSource(int base);
    void changePointForm(PointForm form);

    // The clock given to the session reads this through the test object, so a change here counts
    // from the session's next look at the clock.
    World world;
    std::unique_ptr<SettingsInForce> inForce;
    std::unique_ptr<DrillSession> session;
    std::unique_ptr<Recorder> recorder;
};

void TestDrillSession::init()
{
    // The tests move the clock and the seed; each begins again at seed 7 and the same moment.
    world = World();
    inForce = std::make_unique<SettingsInForce>();
    // The session is handed a plain pointer to the settings and does not own them here, so they
    // are made first and released last.
    session = std::make_unique<DrillSession>(inForce.get());
    // The lambdas capture the test object and not the values: a later ++world.seed or world.steady
    // += 42000 is what the session then reads.
    session->setClock({ [this] { return world.seed; }, [this] { return world.now; }, [this] { return world.steady; } });
    recorder = std::make_unique<Recorder>(session.get());
}

void TestDrillSession::cleanup()
{
    // The reverse of the order in init(): the recorder listens to the session, and the session
    // points to the settings.
    recorder.reset();
    session.reset();
    inForce.reset();
}

void TestDrillSession::putInForce(const DrillSettings &settings)
{
    inForce->setSettings(settings);
}

void TestDrillSession::changeBaseSource(int base)
{
    // Changes one field of a copy and puts the whole back, so that the other settings stay as the
    // test left them.
    DrillSettings settings = inForce->settings();
    settings.baseSource = base;
    inForce->setSettings(settings);
}

void TestDrillSession::changePointForm(PointForm form)
{
    DrillSettings settings = inForce->settings();
    settings.pointForm = form;
    inForce->setSettings(settings);
}

QStringList TestDrillSession::rightAnswers() const
{
    // One letter for each row. A pattern has to be at least Drill::taskCount letters long, since
    // answers() looks up a letter for every row.
    return answers(QStringLiteral("RRRRRRRRRR"));
}

QStringList TestDrillSession::answers(const QString &pattern) const
{
    // The session's settings and not those in force: the answers have to fit the round that was
    // dealt, even where a test has put others in force since.
    const DrillSettings settings = session->settings();
    QStringList typed;
    for (int row = 0; row < Drill::taskCount; ++row) {
        const int value = Answers::taskValue(session->tasks()[row], settings);
        // The wrong number is a neighbour: 17 gives 18, and the maximum, which has none above it
        // in the range, gives the one below, so 255 gives 254. It is still a well-formed number,
        // which sets N apart from E.
        const int other = value == settings.rangeMax ? value - 1 : value + 1;
        typed << (pattern[row] == u'R' ? Answers::rightAnswer(value, settings)
                : pattern[row] == u'N' ? Answers::rightAnswer(other, settings)
                                       : QStringLiteral("?"));
    }
    return typed;
}

void TestDrillSession::startDeals_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::newRow("binary to decimal") << DrillSettings();
    QTest::newRow("swapped hexadecimal, wide") << record(16, 10, 0, 65535, false, true);
    // With a minimum and a maximum of 7 every row asks the same value, so no seed can change the
    // round. The last check of startDeals() makes an exception for it.
    QTest::newRow("a range of one value") << record(10, 2, 7, 7);
}

// Start deals the tasks of its seed, as the rules write them.
void TestDrillSession::startDeals()
{
    QFETCH(DrillSettings, settings);
    putInForce(settings);
    session->start();

    QVERIFY(session->isRunning());
    QStringList expected;
    // The expectation is built from the same seed and settings through the rules themselves, so
    // the test holds the session to the rules without fixing what numbers they choose.
    for (const int value : Drill::dealValues(world.seed, settings))
        expected << Drill::taskText(value, settings);
    QCOMPARE(session->tasks(), expected);
    QCOMPARE(recorder->dealtTasks, expected);
    QVERIFY(recorder->dealtSettings == settings);
    QVERIFY(session->settings() == settings);
    QVERIFY(session->checkedRows().isEmpty());
    // Just two signals, the running state before the tasks. No retry line comes, because the offer
    // was off before the Start and stays off.
    QCOMPARE(recorder->heard, (QStringList { QStringLiteral("running 1"), QStringLiteral("dealt") }));

    // The same seed deals the same round again.
    session->stop();
    // The Stop before it is needed: a Start while a round runs is ignored, and the tasks would
    // match for the wrong reason.
    session->start();
    QCOMPARE(session->tasks(), expected);
    ++world.seed;
    session->stop();
    session->start();
    QVERIFY(settings.rangeMin == settings.rangeMax || session->tasks() != expected);
}

void TestDrillSession::checkMarks()
{
    session->start();
    // Right are rows 0, 1, 3, 6, 7 and 9, which makes the score of 6 below; rows 2 and 8 get
    // another number, rows 4 and 5 none at all.
    const QStringList typed = answers(QStringLiteral("RRNREERRNR"));
    // Drops the lines of the Start, so that the comparison below holds what the Check alone
    // causes.
    recorder->heard.clear();
    session->check(typed);

    const QList<Drill::Mark> expected { Drill::Mark::Ok, Drill::Mark::Ok, Drill::Mark::No, Drill::Mark::Ok,
        Drill::Mark::Error, Drill::Mark::Error, Drill::Mark::Ok, Drill::Mark::Ok, Drill::Mark::No, Drill::Mark::Ok };
    const QList<DrillSession::CheckedRow> rows = session->checkedRows();
    QCOMPARE(rows.size(), Drill::taskCount);
    for (int row = 0; row < Drill::taskCount; ++row) {
        QCOMPARE(rows[row].mark, expected[row]);
        // A row without a value turns into -1, which no value of the range 0 to 255 equals, so a
        // missing value fails here.
        QCOMPARE(rows[row].value.value_or(-1), Answers::taskValue(session->tasks()[row], DrillSettings()));
        QCOMPARE(session->isMissed(row), expected[row] != Drill::Mark::Ok);
        QCOMPARE(recorder->checkedRows[row].mark, expected[row]);
    }
    QCOMPARE(session->rightCount(), 6);
    QVERIFY(!session->isRunning());
    // The history hears of the round before the marks are shown, and the
    // round ends after them.
    QCOMPARE(recorder->heard,
        (QStringList { QStringLiteral("round"), QStringLiteral("checked"), QStringLiteral("running 0"),
            QStringLiteral("retry 1") }));

    // Missing answers are no numbers; the marks go with the next round.
    session->start();
    QVERIFY(session->checkedRows().isEmpty());
    // Row 2 was marked wrong in the round before; a new round has to forget that.
    QVERIFY(!session->isMissed(2));
    session->check({});
    QCOMPARE(session->rightCount(), 0);
    QCOMPARE(session->checkedRows().first().mark, Drill::Mark::Error);
}

void TestDrillSession::roundForTheHistory_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<int>("seconds");
    // The seconds are cut off and not rounded: 999 ms are 0 s, and 61999 ms further down are 61 s.
    QTest::newRow("all right, quickly") << "RRRRRRRRRR" << qint64(999) << 0;
    QTest::newRow("some missed") << "RNRERRRRNR" << qint64(42000) << 42;
    QTest::newRow("none right, slowly") << "NENENENENE" << qint64(61999) << 61;
}

// What the history keeps of a Check: its moment, the preset and settings,
// the score, the whole seconds since the deal and the values missed.
void TestDrillSession::roundForTheHistory()
{
    QFETCH(QString, pattern);
    QFETCH(qint64, milliseconds);
    QFETCH(int, seconds);

    putInForce(record(16, 2, 0, 65535, true, true));
    inForce->setPreset(QStringLiteral("Bytes"), inForce->settings());
    session->start();
    // The two clocks are moved by different amounts on purpose. The wall clock gains an hour, so a
    // duration taken from it would be 3600 s instead of, say, the 42 expected.
    world.steady += milliseconds;
    world.now = world.now.addSecs(3600);
    const QStringList typed = answers(pattern);
    // The preset's name is the one in force at the Check.
    inForce->setPreset(QStringLiteral("Later"), inForce->settings());
    session->check(typed);

    QCOMPARE(recorder->rounds.size(), 1);
    const History::Round &round = recorder->rounds.first();
    QCOMPARE(round.time, world.now);
    QCOMPARE(round.preset, QStringLiteral("Later"));
    QVERIFY(round.settings == inForce->settings());
    QCOMPARE(round.right, int(pattern.count(u'R')));
    QCOMPARE(round.seconds, seconds);
    QList<int> missed;
    // The missed values are gathered in the order of the rows, and the history and the session's
    // mistakes both have to keep that order.
    for (int row = 0; row < Drill::taskCount; ++row) {
        if (pattern[row] != u'R')
            missed << Answers::taskValue(session->tasks()[row], inForce->settings());
    }
    QCOMPARE(round.missed, missed);
    QCOMPARE(session->mistakes(), missed);
}

void TestDrillSession::stopEndsUnmarked()
{
    session->start();
    // A Stop ends the round but leaves its tasks to be seen; it gives no marks and no round for
    // the history.
    const QStringList tasks = session->tasks();
    recorder->heard.clear();
    session->stop();
    QVERIFY(!session->isRunning());
    QCOMPARE(session->tasks(), tasks);
    QVERIFY(session->checkedRows().isEmpty());
    QVERIFY(recorder->rounds.isEmpty());
    QCOMPARE(recorder->heard, QStringList { QStringLiteral("running 0") });
}

// Start while a round runs, Check and Stop between rounds, Retry without an offer.
void TestDrillSession::outOfTurnDoesNothing()
{
    // Nothing has been dealt yet, so all three actions have to pass without a signal.
    session->check(QStringList(Drill::taskCount, QStringLiteral("0")));
    session->stop();
    session->retry();
    QVERIFY(recorder->heard.isEmpty());

    session->start();
    const QStringList tasks = session->tasks();
    // With another seed, a Start that was wrongly let through would deal other tasks and show in
    // the comparison below.
    ++world.seed;
    recorder->heard.clear();
    session->start();
    session->retry();
    QCOMPARE(session->tasks(), tasks);
    QVERIFY(recorder->heard.isEmpty());

    session->check(rightAnswers());
    QCOMPARE(session->rightCount(), Drill::taskCount);
    recorder->heard.clear();
    // Every answer here is wrong, so a second marking would bring the score from ten down to 0.
    session->check(answers(QStringLiteral("NNNNNNNNNN")));
    session->stop();
    QCOMPARE(session->rightCount(), Drill::taskCount);
    QVERIFY(recorder->heard.isEmpty());
}

// A round is marked under the settings it was dealt with.
void TestDrillSession::roundKeepsItsSettings()
{
    putInForce(record(16, 10));
    session->start();
    // The answers are worked out while the round's own settings are still in force; the next line
    // puts others in force before the Check.
    const QStringList typed = rightAnswers();
    putInForce(record(2, 10));
    session->check(typed);
    QCOMPARE(session->rightCount(), Drill::taskCount);
    QVERIFY(recorder->rounds.first().settings == record(16, 10));
}

void TestDrillSession::retryOffer_data()
{
    // Brings the columns "then" and "offered" and the rows of its own; the rows below add to them.
    // The words in "then" are the steps that retryOffer() carries out.
    retryCases();
    QTest::newRow("mistakes forgotten") << "forget" << false;
    QTest::newRow("other settings") << "change hold" << false;
    // The settings are compared at the "hold" and not at each change, so a change that has been
    // taken back by then costs nothing.
    QTest::newRow("other settings, then back") << "change back hold" << true;
    QTest::newRow("other settings at a Stop") << "start change stop" << false;
    // Going back to the old settings does not bring the offer back by itself. The next row shows
    // that the mistakes were kept: the offer returns at the next Stop, when the settings match
    // again.
    QTest::newRow("other settings at a Stop, then back") << "start change stop back" << false;
    QTest::newRow("back at the next Stop") << "start change stop back start stop" << true;
    QTest::newRow("a reading with a point") << "fixed hold" << false;
    QTest::newRow("a reading with a point, then none") << "fixed none hold" << true;
    QTest::newRow("the decimal separator of another language") << "comma hold" << true;
}

void TestDrillSession::retryOffer()
{
    QFETCH(QString, then);
    QFETCH(bool, offered);

    QVERIFY(!session->offersRetry());
    session->start();
    // Rows 1 and 7 are missed, one by another number and one by no number, so there is something
    // to offer before the steps begin.
    session->check(answers(QStringLiteral("RNRRRRRERR")));
    QVERIFY(session->offersRetry());

    // Empty parts are skipped so that a row without steps tests the offer right after the Check. A
    // new word in a row needs a branch of its own here, since one without a branch does nothing.
    for (const QString &step : then.split(u' ', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("start"))
            session->start();
        else if (step == QLatin1String("stop"))
            session->stop();
        else if (step == QLatin1String("retry"))
            session->retry();
        else if (step == QLatin1String("all-right"))
            session->check(rightAnswers());
        else if (step == QLatin1String("forget"))
            session->forgetMistakes();
        else if (step == QLatin1String("change"))
            changeBaseSource(16);
        else if (step == QLatin1String("back"))
            changeBaseSource(2);
        else if (step == QLatin1String("fixed"))
            changePointForm(PointForm::FixedPoint);
        else if (step == QLatin1String("none"))
            changePointForm(PointForm::None);
        else if (step == QLatin1String("comma"))
            inForce->setDecimalSeparator(u',');
        else if (step == QLatin1String("hold"))
            session->keepMistakesWhileSettingsHold();
    }
    QCOMPARE(session->offersRetry(), offered);
    // Told as it changed.
    QCOMPARE(recorder->heard.filter(QStringLiteral("retry ")).last(), QStringLiteral("retry %1").arg(offered));
}

// Retry deals the values the last Check missed, as the rules place them.
void TestDrillSession::retryDealsTheMistakes()
{
    putInForce(record(10, 16, 0, 65535));
    session->start();
    session->check(answers(QStringLiteral("RNRRERRRRN")));
    const QList<int> missed = session->mistakes();
    // Rows 1 and 9 with another number and row 4 with none: a row without a number counts as a
    // mistake too.
    QCOMPARE(missed.size(), 3);
    // A seed other than the first round's, so that the places of the retried values have to come
    // from the clock at the Retry.
    world.seed = 99;
    recorder->heard.clear();
    session->retry();

    QVERIFY(session->isRunning());
    QVERIFY(!session->offersRetry());
    QStringList expected;
    for (const int value : Drill::retryValues(99, missed, inForce->settings()))
        expected << Drill::taskText(value, inForce->settings());
    QCOMPARE(session->tasks(), expected);
    // The offer is withdrawn once the round runs and before its tasks are told.
    QCOMPARE(recorder->heard,
        (QStringList { QStringLiteral("running 1"), QStringLiteral("retry 0"), QStringLiteral("dealt") }));

    // Its Check is a round like any other, and all right it leaves nothing to retry.
    session->check(rightAnswers());
    QCOMPARE(recorder->rounds.size(), 2);
    QVERIFY(recorder->rounds.last().missed.isEmpty());
    QVERIFY(!session->offersRetry());
}

// Each round's line tells what dealt it and the value of every row: Start,
// Retry, or Review with the cards due.
void TestDrillSession::roundsKeepWhatDealtThem()
{
    putInForce(record(10, 16, 0, 65535));
    session->start();
    // Worked out after the Start, but from the same seed and settings, so these are the values of
    // the round just dealt.
    const QList<int> started = Drill::dealValues(world.seed, inForce->settings());
    session->check(answers(QStringLiteral("RNRRRRRRRR")));
    session->retry();
    session->check(rightAnswers());
    QList<Review::Card> due(2);
    due[0].value = 500;
    due[1].value = 60000;
    // Without cards due there is nothing to review, and no round starts.
    session->review({});
    QVERIFY(!session->isRunning());
    session->review(due);
    QVERIFY(session->isRunning());
    const QList<int> reviewed = Review::reviewValues(world.seed, due, inForce->settings());
    QStringList expected;
    for (const int value : reviewed)
        expected << Drill::taskText(value, inForce->settings());
    QCOMPARE(session->tasks(), expected);
    session->check(rightAnswers());

    QCOMPARE(recorder->rounds.size(), 3);
    QCOMPARE(recorder->rounds[0].kind, History::Kind::Start);
    QCOMPARE(recorder->rounds[0].asked, started);
    QCOMPARE(recorder->rounds[1].kind, History::Kind::Retry);
    QCOMPARE(recorder->rounds[2].kind, History::Kind::Review);
    QCOMPARE(recorder->rounds[2].asked, reviewed);
    // Both cards due are among the ten values asked; where they stand is left to reviewValues().
    QVERIFY(reviewed.contains(500) && reviewed.contains(60000));
}

// The guiless main makes a QCoreApplication and no window system is needed, as the session is
// tested by its signals alone.
QTEST_GUILESS_MAIN(TestDrillSession)

#include "tst_drillsession.moc"
