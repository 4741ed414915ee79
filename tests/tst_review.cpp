// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyschedule.h"
#include "review.h"

#include <QTemporaryDir>
#include <QTest>

#include <set>

// Builds practice histories as CSV bytes and checks what the Review functions make of them: the
// cards due, the box a card is in, the level of a skill and the values a review round deals. The
// helpers at the top write rounds, clocks and settings, and the data slots combine them into rows
// that the test slot of the same name fetches. The moment of a look is handed in as an argument,
// so results do not hang on the real clock. Later tests put the same bytes in a temporary file,
// and the last one changes that file between two looks of one HistorySchedule to see how much is
// read again.
Q_DECLARE_METATYPE(Review::Level)
Q_DECLARE_METATYPE(Review::Skill)

namespace {

// The order of these columns is the order in which line() writes its fields; a change to one needs
// the same change in the other.
const QByteArray header = "time,preset,baseSource,baseDestination,rangeMin,rangeMax,binInverse,endianBig,right,seconds,"
                          "missed,kind,asked";
// Ends at the missed column, without kind and asked. A line that fits it is made by line() with
// nothing asked and chopped(7), which cuts the closing ",start,".
const QByteArray oldHeader
    = "time,preset,baseSource,baseDestination,rangeMin,rangeMax,binInverse,endianBig,right,seconds,missed";
// The six columns from baseSource to endianBig. They give the same skill as a default
// DrillSettings, so rounds written with them count for tests that drill DrillSettings().
const QByteArray plain = "2,10,0,255,false,false";
// Differs from plain in the source base alone, which is enough to make it another skill.
const QByteArray hex = "16,10,0,255,false,false";

// A round's line as Check writes it, checked at the given day of March 2026
// and time of day, in the zone one hour east of UTC: its settings, the values
// of its rows and the ones missed. The seconds are the count of rows.
QByteArray line(int day, const char *clock, const char *missed, const char *asked, const QByteArray &settings = plain,
    const char *kind = "start")
{
    // The values are counted by their spaces, so they must be parted by single ones: "7 5" has one
    // space, which makes two misses and 8 right. An empty list has to be caught first, as it would
    // otherwise count as one miss.
    const int right = 10 - (QByteArray(missed).isEmpty() ? 0 : int(QByteArray(missed).count(' ')) + 1);
    // The day is padded to two digits, as the ISO form of the time needs. The seconds field is
    // fixed at 30, and progress() finds it by the text ",30," to put other times in its place.
    return QStringLiteral("2026-03-%1T%2:00+01:00,Noname,")
               .arg(day, 2, 10, QLatin1Char('0'))
               .arg(QLatin1String(clock))
               .toLatin1()
        + settings + ',' + QByteArray::number(right) + ",30," + missed + ',' + kind + ',' + asked;
}

// Ten values asked, the first ones given and the rest values no test misses.
QByteArray asked(const char *first)
{
    // Splitting an empty array gives a list with one empty entry, not an empty list, so the empty
    // case is handled apart.
    QList<QByteArray> values = *first ? QByteArray(first).split(' ') : QList<QByteArray>();
    // "5" becomes 5 and then 100 to 108. A test that names a value from 100 to 109 could have it
    // asked once more as a filler, so the named values keep out of that span.
    for (int filler = 100; values.size() < 10; ++filler)
        values.append(QByteArray::number(filler));
    return values.join(' ');
}

// The text ends with a line break, so the tests can append a further line directly. An empty first
// argument leaves a blank first line, for histories that bring their own header among the lines.
QByteArray history(const QList<QByteArray> &lines, const QByteArray &first = header)
{
    return first + '\n' + lines.join('\n') + '\n';
}

// Uses the same offset and the same whole minutes as line(), so a moment can be set exactly on the
// due time of a card or a minute before it, whatever the zone of the machine.
QDateTime march(int day, const char *clock)
{
    return QDateTime::fromString(
        QStringLiteral("2026-03-%1T%2:00+01:00").arg(day, 2, 10, QLatin1Char('0')).arg(QLatin1String(clock)),
        Qt::ISODate);
}

// The cards as "value/box", in the order given.
QStringList described(const QList<Review::Card> &cards)
{
    // The order is kept because the order of the due cards is itself under test; a caller that
    // does not care about it sorts the texts.
    QStringList texts;
    for (const Review::Card &card : cards)
        texts.append(QStringLiteral("%1/%2").arg(card.value).arg(card.box));
    return texts;
}

// Gives the range and the two twists; the signed form and the point form are added by withForm()
// and withPoint(), which can be nested around this call.
DrillSettings settings(
    int source, int destination, int min = 0, int max = 255, bool binInverse = false, bool endianBig = false)
{
    return { source, destination, min, max, binInverse, endianBig };
}

// Works on its own copy, so the settings passed in stay as they were.
DrillSettings withForm(DrillSettings settings, SignedForm form)
{
    settings.signedForm = form;
    return settings;
}

// The default of 4 fraction bits is Q4.4 in the narrow range. The bits are set for floating point
// too, where the skill is expected to drop them.
DrillSettings withPoint(DrillSettings settings, PointForm form, int fractionBits = 4)
{
    settings.pointForm = form;
    settings.fractionBits = fractionBits;
    return settings;
}

} // namespace

// The rules of spaced review and of the levels, on hand-written histories
// and a clock the tests set.
class TestReview : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data is run first to fill the
    // table, and its partner then runs once for each row.
    void schedule_data();
    void schedule();
    void scheduleOfRoundsAgrees_data();
    void scheduleOfRoundsAgrees();
    void skills_data();
    void skills();
    void signedFormIsPartOfTheSkill();
    void pointFormIsPartOfTheSkill();
    void levels_data();
    void levels();
    void progress();
    void mostMissed();
    void manySkillsHoldOnlyTheirMisses();
    void reviewValues_data();
    void reviewValues();
    void fromTheHistoryFile();
    void keptBetweenLooks_data();
    void keptBetweenLooks();
};

// The rows fix these rules: a miss puts a card in box 1, due after 1 day; a right answer once it
// is due moves it to box 2, due after 3 days, then to box 3, due after 7, then to box 4, where it
// is retired. The due column is in the order expected, the missed column in any order.
void TestReview::schedule_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<DrillSettings>("drilled");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QStringList>("due");
    QTest::addColumn<QStringList>("missed");

    // Value 5 goes into box 1 on March 1 at 09:00, so it falls due on March 2 at 09:00. Most rows
    // below build on this round.
    const QByteArray missFirst = line(1, "09:00", "5", asked("5"));
    QTest::newRow("a miss, before a day has passed")
        << history({ missFirst }) << DrillSettings() << march(2, "08:59") << QStringList() << QStringList { "5/1" };
    // The due moment itself counts as due.
    QTest::newRow("a miss, a day later") << history({ missFirst }) << DrillSettings() << march(2, "09:00")
                                         << QStringList { "5/1" } << QStringList { "5/1" };
    // The three days run from the right answer at 10:00, not from 09:00 when the card fell due, so
    // at 09:59 on March 5 it still waits.
    QTest::newRow("right while due: box 2, due 3 days later")
        << history({ missFirst, line(2, "10:00", "", asked("5")) }) << DrillSettings() << march(5, "09:59")
        << QStringList() << QStringList { "5/2" };
    QTest::newRow("box 2, 3 days later") << history({ missFirst, line(2, "10:00", "", asked("5")) }) << DrillSettings()
                                         << march(5, "10:00") << QStringList { "5/2" } << QStringList { "5/2" };
    // The answer at 21:00 comes twelve hours early. It leaves the box alone and does not push the
    // due time back either.
    QTest::newRow("right before it is due: no move")
        << history({ missFirst, line(1, "21:00", "", asked("5")) }) << DrillSettings() << march(2, "09:00")
        << QStringList { "5/1" } << QStringList { "5/1" };
    // Box 1 is due on the 2nd at 09:00 and answered at 10:00; box 2 is due on the 5th at 10:00 and
    // answered at 11:00; box 3 is then due on the 12th at 11:00.
    const QList<QByteArray> spaced = { missFirst, line(2, "10:00", "", asked("5")), line(5, "11:00", "", asked("5")) };
    QTest::newRow("box 3, 7 days later") << history(spaced) << DrillSettings() << march(12, "11:00")
                                         << QStringList { "5/3" } << QStringList { "5/3" };
    // A retired card is still listed among the missed ones, in box 4, though it is not due even 19
    // days later.
    QTest::newRow("three spaced right answers retire it")
        << history(spaced + QList<QByteArray> { line(12, "12:00", "", asked("5")) }) << DrillSettings()
        << march(31, "12:00") << QStringList() << QStringList { "5/4" };
    // The answer at 10:00 is one hour before box 3 falls due, so the card is still there, and due,
    // at 11:00.
    QTest::newRow("right in box 3 before it is due: no move")
        << history(spaced + QList<QByteArray> { line(12, "10:00", "", asked("5")) }) << DrillSettings()
        << march(12, "11:00") << QStringList { "5/3" } << QStringList { "5/3" };
    // A miss counts at once, due or not: box 3 would be due on the 12th, but the miss on the 8th
    // makes the card due on the 9th.
    QTest::newRow("a miss in box 3: back to box 1")
        << history(spaced + QList<QByteArray> { line(8, "08:00", "5", asked("5")) }) << DrillSettings()
        << march(9, "08:00") << QStringList { "5/1" } << QStringList { "5/1" };
    // Retiring is not final. Both cards fall due at the same moment and come out by value, 5
    // before 7, though the round lists 7 first.
    QTest::newRow("a retired card missed again")
        << history(
               spaced + QList<QByteArray> { line(12, "12:00", "", asked("5")), line(20, "08:00", "7 5", asked("7 5")) })
        << DrillSettings() << march(21, "08:00") << QStringList { "5/1", "7/1" } << QStringList { "5/1", "7/1" };
    // The answers fall exactly on the due moments: the 2nd at 09:00 leads to box 2 and the 5th at
    // 09:00 to box 3, due on the 12th at 09:00.
    QTest::newRow("a round of every kind counts")
        << history({ line(1, "09:00", "5", asked("5"), plain, "review"),
               line(2, "09:00", "", asked("5"), plain, "retry"), line(5, "09:00", "", asked("5"), plain, "review") })
        << DrillSettings() << march(12, "09:00") << QStringList { "5/3" } << QStringList { "5/3" };
    // The due times are the 2nd at 08:00 for 9, the 2nd at 09:00 for 7 and the 3rd at 09:00 for 3.
    // The lines stand in another order, so neither file order nor value can give this result.
    QTest::newRow("most overdue first") << history(
        { line(1, "09:00", "7", asked("7")), line(2, "09:00", "3", asked("3")), line(1, "08:00", "9", asked("9")) })
                                        << DrillSettings() << march(4, "09:00") << QStringList { "9/1", "7/1", "3/1" }
                                        << QStringList { "9/1", "7/1", "3/1" };
    // 5 is asked in two rows and listed once as missed, so one row was right; the miss outweighs
    // it.
    QTest::newRow("a value asked twice and missed once was missed")
        << history({ line(1, "09:00", "5", asked("5 5")) }) << DrillSettings() << march(2, "09:00")
        << QStringList { "5/1" } << QStringList { "5/1" };
    // A round moves a card by one step at most. Were each row counted, 5 would be in box 3 and not
    // due on the 5th.
    QTest::newRow("a value asked twice and right twice moves one box")
        << history({ missFirst, line(2, "10:00", "", asked("5 5")) }) << DrillSettings() << march(5, "10:00")
        << QStringList { "5/2" } << QStringList { "5/2" };
    // Without an asked column a round cannot show that 5 was answered right, so the clean round of
    // March 3 leaves the card in box 1. The old header stands as a line of its own after a blank
    // first one.
    QTest::newRow("an old round's misses count, its rights are not known")
        << history({ oldHeader, line(1, "09:00", "5", "").chopped(7), line(3, "09:00", "", "").chopped(7) }, "")
        << DrillSettings() << march(3, "10:00") << QStringList { "5/1" } << QStringList { "5/1" };
    // The lines of the row "box 3, 7 days later" in reverse. Taken as they stand, the miss would
    // come last and leave 5 in box 1.
    QTest::newRow("rounds out of time order")
        << history({ line(5, "11:00", "", asked("5")), line(2, "10:00", "", asked("5")), missFirst }) << DrillSettings()
        << march(12, "11:00") << QStringList { "5/3" } << QStringList { "5/3" };
    QTest::newRow("another skill's card") << history({ line(1, "09:00", "5", asked("5"), hex) }) << DrillSettings()
                                          << march(3, "09:00") << QStringList() << QStringList();
    // The range filters what is due, not what was missed: 200 is above 100, yet both ranges belong
    // to the same narrow skill.
    QTest::newRow("a value outside the range in force")
        << history({ line(1, "09:00", "200", asked("200")) }) << settings(2, 10, 0, 100) << march(3, "09:00")
        << QStringList() << QStringList { "200/1" };
    // Reversed binary digits mean nothing without base 2, nor exchanged bytes in a range up to
    // 255, so this round belongs to plain 16 to 10.
    QTest::newRow("a twist that changes nothing is no part of the skill")
        << history({ line(1, "09:00", "5", asked("5"), "16,10,0,255,true,true") }) << settings(16, 10)
        << march(3, "09:00") << QStringList { "5/1" } << QStringList { "5/1" };
    // Here base 2 takes part, so reversed digits make a different task and a skill of their own.
    QTest::newRow("a twist that changes the tasks is")
        << history({ line(1, "09:00", "5", asked("5"), "2,10,0,255,true,false") }) << settings(2, 10)
        << march(3, "09:00") << QStringList() << QStringList();
    // The maximum decides: 255 is narrow and 1000 is wide, so a card missed in one is unknown in
    // the other, though 5 lies in both ranges.
    QTest::newRow("a wide range is another skill")
        << history({ line(1, "09:00", "5", asked("5")) }) << settings(2, 10, 0, 1000) << march(3, "09:00")
        << QStringList() << QStringList();
    // Maxima of 300 and 65535 are both wide. The value 5 is also the lowest of the drilled range,
    // so the lower bound is included.
    QTest::newRow("any wide range is the same skill")
        << history({ line(1, "09:00", "5", asked("5"), "2,10,0,300,false,false") }) << settings(2, 10, 5, 65535)
        << march(3, "09:00") << QStringList { "5/1" } << QStringList { "5/1" };
    // Cutting three characters takes away the last asked value, 108. The damaged line does not
    // count as a round, so 5 is not moved to box 2 and is still due.
    QTest::newRow("lines that are not rounds")
        << history({ "a hand edit", missFirst, line(2, "10:00", "", asked("5")).chopped(3) }) << DrillSettings()
        << march(2, "10:00") << QStringList { "5/1" } << QStringList { "5/1" };
}

// The cards due for the settings at a moment, and the box of every card of
// their skill that was ever missed.
void TestReview::schedule()
{
    QFETCH(QByteArray, content);
    QFETCH(DrillSettings, drilled);
    QFETCH(QDateTime, now);
    QFETCH(QStringList, due);
    QFETCH(QStringList, missed);
    const Review::Schedule schedule = Review::Schedule::ofContent(content);
    QCOMPARE(described(schedule.due(drilled, now)), due);
    QCOMPARE(schedule.dueCount(drilled, now), due.size());
    // missed() has an order of its own, which mostMissed() checks, so both lists are sorted here
    // to compare the boxes alone.
    QStringList boxes = described(schedule.missed(Review::skillOf(drilled)));
    QStringList expected = missed;
    boxes.sort();
    expected.sort();
    QCOMPARE(boxes, expected);
    for (const Review::Card &card : schedule.due(drilled, now))
        QVERIFY(card.due <= now);
    // Reading only the rounds of the drilled skill, as Review Due does, gives the same cards.
    const Review::Schedule ofSkill = Review::Schedule::ofContent(content, &drilled);
    QCOMPARE(described(ofSkill.due(drilled, now)), due);
    QCOMPARE(ofSkill.dueCount(drilled, now), due.size());
}

void TestReview::scheduleOfRoundsAgrees_data()
{
    // A test has a table of its own, so the shared rows are added again under this one. The missed
    // column is filled but not fetched.
    schedule_data();
}

// The rounds of the History window give the schedule that the file's bytes give.
void TestReview::scheduleOfRoundsAgrees()
{
    QFETCH(QByteArray, content);
    QFETCH(DrillSettings, drilled);
    QFETCH(QDateTime, now);
    QFETCH(QStringList, due);
    // Goes through History::parse and the list of rounds, where ofContent() takes the bytes
    // directly; the two ways have to agree.
    const Review::Schedule schedule = Review::Schedule::of(History::parse(content).rounds);
    QCOMPARE(described(schedule.due(drilled, now)), due);
    const Review::Schedule fromBytes = Review::Schedule::ofContent(content);
    const QList<Review::Progress> a = schedule.progress(now), b = fromBytes.progress(now);
    // A failed QCOMPARE leaves the test, so the loop below cannot index past the end of b. The
    // rows are compared by position, hence both ways must also give the same order.
    QCOMPARE(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        QVERIFY(a[i].skill == b[i].skill);
        QCOMPARE(a[i].due, b[i].due);
        QCOMPARE(a[i].rounds, b[i].rounds);
    }
}

// The values of a Skill stand in this order: source base, destination base, digits reversed, bytes
// exchanged, wide range, signed form, point form, fraction bits. The rows show which settings are
// dropped because they do not change the tasks.
void TestReview::skills_data()
{
    QTest::addColumn<DrillSettings>("drilled");
    QTest::addColumn<Review::Skill>("skill");
    QTest::newRow("the start-up settings") << DrillSettings() << Review::Skill { 2, 10, false, false, false };
    QTest::newRow("digits reversed in base 2")
        << settings(10, 2, 0, 255, true) << Review::Skill { 10, 2, true, false, false };
    QTest::newRow("digits reversed without base 2")
        << settings(16, 10, 0, 255, true) << Review::Skill { 16, 10, false, false, false };
    // A value up to 255 fits one byte, so there is nothing to exchange.
    QTest::newRow("bytes exchanged, narrow")
        << settings(16, 10, 0, 255, false, true) << Review::Skill { 16, 10, false, false, false };
    // 256 is the smallest maximum that makes a range wide, one more than the 255 of the rows
    // above.
    QTest::newRow("bytes exchanged, wide, base 16")
        << settings(16, 10, 0, 256, false, true) << Review::Skill { 16, 10, false, true, true };
    // The minimum of 300 appears nowhere in the skill; the range counts only as narrow or wide.
    QTest::newRow("bytes exchanged, wide, base 2")
        << settings(10, 2, 300, 4000, true, true) << Review::Skill { 10, 2, true, true, true };
    // Exchanged bytes count only where base 2 or 16 shows them; between bases 8 and 10 the setting
    // is dropped, while the wide range stays.
    QTest::newRow("bytes exchanged, wide, bases 8 and 10")
        << settings(8, 10, 0, 65535, false, true) << Review::Skill { 8, 10, false, false, true };
    QTest::newRow("two's complement, base 10")
        << withForm(settings(2, 10), SignedForm::TwosComplement) << Review::Skill { 2, 10, false, false, false, 1 };
    QTest::newRow("sign and magnitude, wide") << withForm(settings(10, 16, 0, 65535), SignedForm::SignAndMagnitude)
                                              << Review::Skill { 10, 16, false, false, true, 3 };
    // A signed form needs base 10 on one side; between 2 and 16 it is dropped.
    QTest::newRow("a signed form without base 10")
        << withForm(settings(2, 16), SignedForm::OnesComplement) << Review::Skill { 2, 16, false, false, false };
    // The last three numbers are two's complement, fixed point and 4 fraction bits; a signed form
    // and fixed point go together.
    QTest::newRow("fixed point Q4.4, two's complement")
        << withPoint(withForm(settings(2, 10), SignedForm::TwosComplement), PointForm::FixedPoint)
        << Review::Skill { 2, 10, false, false, false, 1, 1, 4 };
    QTest::newRow("fixed point Q6.10, wide") << withPoint(settings(16, 10, 0, 65535), PointForm::FixedPoint, 10)
                                             << Review::Skill { 16, 10, false, false, true, 0, 1, 10 };
    // Floating point drops the signed form, and the 6 fraction bits become 0, so settings that
    // differ only in these share one skill.
    QTest::newRow("floating point, its own sign bit")
        << withPoint(withForm(settings(10, 2), SignedForm::TwosComplement), PointForm::FloatingPoint, 6)
        << Review::Skill { 10, 2, false, false, false, 0, 2, 0 };
    QTest::newRow("floating point, bytes exchanged") << withPoint(settings(10, 16, 0, 65535, false, true),
        PointForm::FloatingPoint) << Review::Skill { 10, 16, false, true, true, 0, 2, 0 };
    // With bases 8 and 10 both the point form and the fraction bits are dropped.
    QTest::newRow("a reading with a point without base 2 or 16")
        << withPoint(settings(8, 10), PointForm::FixedPoint) << Review::Skill { 8, 10, false, false, false };
}

void TestReview::skills()
{
    QFETCH(DrillSettings, drilled);
    QFETCH(Review::Skill, skill);
    QVERIFY(Review::skillOf(drilled) == skill);
    // Its tasks over the whole width are written as the settings write them.
    const DrillSettings whole = Review::settingsOf(skill);
    // The task is taken at the largest value of the range. If skillOf() dropped a setting that
    // changes how this task is written, the two texts would differ here.
    QCOMPARE(Drill::taskText(drilled.rangeMax, whole), Drill::taskText(drilled.rangeMax, drilled));
    // Turning a skill into settings and back must lose nothing, as cards are looked up by the
    // skill of the settings.
    QVERIFY(Review::skillOf(whole) == skill);
}

// A value missed in two's complement is due in two's complement only, and
// one missed unsigned in unsigned only, though the bases are the same.
void TestReview::signedFormIsPartOfTheSkill()
{
    const QByteArray current = header + ",signedForm";
    // line() ends with the asked values, so further columns can simply be added behind it. Here 1
    // marks two's complement and 0 unsigned.
    const QByteArray content = current + '\n' + line(1, "09:00", "251", asked("251"), plain) + ",1\n"
        + line(1, "10:00", "7", asked("7"), plain) + ",0\n";
    const Review::Schedule schedule = Review::Schedule::ofContent(content);
    const QDateTime later = march(3, "12:00");
    const QList<Review::Card> signedDue = schedule.due(withForm(DrillSettings(), SignedForm::TwosComplement), later);
    QCOMPARE(signedDue.size(), 1);
    // The card holds the value as the history writes it, 251, and not the -5 that its eight bits
    // read as in two's complement.
    QCOMPARE(signedDue[0].value, 251);
    const QList<Review::Card> unsignedDue = schedule.due(DrillSettings(), later);
    QCOMPARE(unsignedDue.size(), 1);
    QCOMPARE(unsignedDue[0].value, 7);
    // Ones' complement has bases and range in common with both rounds and still gets no card from
    // either.
    QCOMPARE(schedule.due(withForm(DrillSettings(), SignedForm::OnesComplement), later).size(), 0);
}

// A value missed in Q4.4 is due in Q4.4 only: not in Q5.3, not in floating
// point, not without a point, though the bases are the same.
void TestReview::pointFormIsPartOfTheSkill()
{
    const QByteArray current = header + ",signedForm,pointForm,fractionBits";
    // The three numbers added to a line are signed form, point form and fraction bits: 24 is
    // missed in Q4.4, 7 in Q5.3, 9 without a point and 60 in floating point with two's complement
    // set.
    const QByteArray content = current + '\n' + line(1, "09:00", "24", asked("24"), plain) + ",0,1,4\n"
        + line(1, "10:00", "7", asked("7"), plain) + ",0,1,3\n" + line(1, "11:00", "9", asked("9"), plain) + ",0,0,4\n"
        + line(1, "12:00", "60", asked("60"), plain) + ",1,2,4\n";
    const Review::Schedule schedule = Review::Schedule::ofContent(content);
    const QDateTime later = march(3, "12:00");
    const auto dueIn = [&](const DrillSettings &drilled) { return described(schedule.due(drilled, later)); };
    QCOMPARE(dueIn(withPoint(DrillSettings(), PointForm::FixedPoint)), QStringList { "24/1" });
    QCOMPARE(dueIn(withPoint(DrillSettings(), PointForm::FixedPoint, 3)), QStringList { "7/1" });
    // The round of 9 has 4 in its fraction bits, which must not matter, since its point form is 0.
    QCOMPARE(dueIn(DrillSettings()), QStringList { "9/1" });
    // Floating point reads no signed form: the round of two's complement is its own.
    QCOMPARE(dueIn(withPoint(DrillSettings(), PointForm::FloatingPoint)), QStringList { "60/1" });
    QCOMPARE(dueIn(withPoint(withForm(DrillSettings(), SignedForm::OnesComplement), PointForm::FloatingPoint)),
        QStringList { "60/1" });
    QCOMPARE(
        dueIn(withPoint(withForm(DrillSettings(), SignedForm::TwosComplement), PointForm::FixedPoint)), QStringList());
}

// The last three rounds decide: at least 7 right in each is Familiar, at least 9 is Proficient,
// and at least 9 with a week between the first and last of them is Mastered. Fewer than three
// rounds or a lower score is Started, and a card due holds the level at Familiar.
void TestReview::levels_data()
{
    QTest::addColumn<QList<Review::Score>>("rounds");
    QTest::addColumn<bool>("anyDue");
    QTest::addColumn<Review::Level>("level");
    using Review::Level;
    // The rounds lie evenly apart, by default an hour, so three of them span two hours, far from
    // the week that Mastered needs.
    const auto scores = [](const QList<int> &rights, qint64 apart = 3600) {
        QList<Review::Score> rounds;
        for (int i = 0; i < rights.size(); ++i)
            rounds.append({ 1772352000 + i * apart, rights[i], 30 });
        return rounds;
    };
    QTest::newRow("one round") << scores({ 10 }) << false << Level::Started;
    QTest::newRow("two rounds") << scores({ 10, 10 }) << false << Level::Started;
    QTest::newRow("three of at least 7") << scores({ 7, 8, 7 }) << false << Level::Familiar;
    QTest::newRow("one of the last three below 7") << scores({ 6, 10, 10 }) << false << Level::Started;
    // The 2 is the fourth round from the end and no longer counts.
    QTest::newRow("the last three of four") << scores({ 2, 7, 7, 7 }) << false << Level::Familiar;
    QTest::newRow("three of at least 9") << scores({ 9, 10, 9 }) << false << Level::Proficient;
    QTest::newRow("three of at least 9, a card due") << scores({ 9, 10, 9 }) << true << Level::Familiar;
    // Three rounds have two gaps: 2 * 302400 is 604800 seconds, exactly seven days, which is
    // enough.
    QTest::newRow("three of at least 9 over a week") << scores({ 9, 10, 9 }, 302400) << false << Level::Mastered;
    QTest::newRow("three of at least 9 over a week, a card due")
        << scores({ 9, 10, 9 }, 302400) << true << Level::Familiar;
    // Both gaps are one second shorter, so the rounds span 604798 seconds and miss the week.
    QTest::newRow("a second short of a week") << scores({ 10, 10, 10 }, 302400 - 1) << false << Level::Proficient;
    // The last three are 10, 10 and 8: the 8 is below 9 but not below 7.
    QTest::newRow("a lower round last") << scores({ 10, 10, 10, 8 }) << false << Level::Familiar;
    // Mastery is not kept: the 6 is among the last three and takes the level down to Started at
    // once.
    QTest::newRow("a week at 9, then a 6") << scores({ 9, 9, 9, 6 }, 302400) << false << Level::Started;
}

void TestReview::levels()
{
    QFETCH(QList<Review::Score>, rounds);
    QFETCH(bool, anyDue);
    QFETCH(Review::Level, level);
    QCOMPARE(Review::levelOf(rounds, anyDue), level);
}

// Each skill's row: its level, rounds, share right and time per task over
// the last ten rounds, cards due and retired; lowest level first.
void TestReview::progress()
{
    QList<QByteArray> lines;
    // Binary: twelve rounds over two weeks, the last ten at 9 or 10 right,
    // one card retired and four due.
    lines.append(line(1, "09:00", "3 4 5", asked("3 4 5")));
    lines.append(line(1, "10:00", "6", asked("6")));
    // Ten rounds follow the two of March 1, so those two fall outside the last ten, and their
    // lower scores and their 30 seconds do not enter the averages.
    const int days[] = { 2, 5, 6, 7, 8, 9, 10, 12, 13, 14 };
    for (int i = 0; i < 10; ++i) {
        // Value 3 is asked on days 2, 5, 6 and 12, and 7 is asked and missed on day 14. The other
        // rounds ask 8, which is never missed and so gets no card.
        const char *first = i == 9 ? "7" : (i < 3 || i == 7) ? "3" : "8";
        QByteArray text = line(days[i], "11:00", i == 9 ? "7" : "", asked(first));
        // Seconds per round 20, 40, ...: per task 2, 4, ...
        text.replace(",30,", ',' + QByteArray::number(20 * (i + 1)) + ',');
        lines.append(text);
    }
    // Hexadecimal: two rounds, none missed.
    lines.append(line(3, "09:00", "", asked(""), hex));
    lines.append(line(4, "09:00", "", asked(""), hex));
    const Review::Schedule schedule = Review::Schedule::ofContent(history(lines));

    const QList<Review::Progress> progress = schedule.progress(march(20, "12:00"));
    // The order is part of the test: hexadecimal is Started and comes before binary, which is
    // Familiar.
    QCOMPARE(progress.size(), 2);
    const Review::Progress &hexadecimal = progress[0];
    QVERIFY(hexadecimal.skill == Review::skillOf(settings(16, 10)));
    QCOMPARE(hexadecimal.level, Review::Level::Started);
    QCOMPARE(hexadecimal.rounds, 2);
    QCOMPARE(hexadecimal.rightShare, 1.0);
    QCOMPARE(hexadecimal.due, 0);
    const Review::Progress &binary = progress[1];
    QVERIFY(binary.skill == Review::skillOf(DrillSettings()));
    // 9 right in the last, 10 in the nine before.
    QCOMPARE(binary.rounds, 12);
    // 99 right of the 100 tasks in the last ten rounds.
    QCOMPARE(binary.rightShare, 0.99);
    // The times per task are 2, 4 and so on to 20 seconds; their sum of 110 over ten rounds gives
    // 11.
    QCOMPARE(binary.secondsPerTask, 11.0);
    // 3 was right on days 2, 5, 6 and 12: the day 6 came before it was due.
    QCOMPARE(binary.retired, 1);
    // 4, 5 and 6 (from day 1) and 7 (from day 14) are due on day 20.
    QCOMPARE(binary.due, 4);
    // The last three rounds have 10, 10 and 9 right, enough for Proficient, but the four cards due
    // hold the level at Familiar.
    QCOMPARE(binary.level, Review::Level::Familiar);
}

// The missed values of a skill, the most missed first, then the last missed.
void TestReview::mostMissed()
{
    // 7 and 9 are missed twice each, 7 last on day 3 and 9 on day 2; 2 and 3 are missed once each,
    // on days 4 and 2. The hexadecimal round asks 7 in another skill and must not touch its count.
    const QByteArray content = history({ line(1, "09:00", "7 9", asked("7 9")), line(2, "09:00", "9 3", asked("9 3")),
        line(3, "09:00", "7", asked("7")), line(4, "09:00", "2", asked("2")), line(5, "09:00", "", asked("7"), hex) });
    const QList<Review::Card> cards = Review::Schedule::ofContent(content).missed(Review::skillOf(DrillSettings()));
    QStringList order;
    // The last miss is turned back to the offset the lines were written in, so the day read from
    // it is the day given to line() on any machine.
    for (const Review::Card &card : cards)
        order.append(QStringLiteral("%1:%2:%3")
                         .arg(card.value)
                         .arg(card.misses)
                         .arg(card.lastMiss.toOffsetFromUtc(3600).date().day()));
    QCOMPARE(order, QStringList({ "7:2:3", "9:2:2", "2:1:4", "3:1:2" }));
}

// A learner who tried every pair of bases in both ranges: the schedule
// holds a card for each value missed, not one for every value of a range,
// so that the Progress view of a small history stays small.
void TestReview::manySkillsHoldOnlyTheirMisses()
{
    QList<QByteArray> lines;
    QList<Review::Skill> skills;
    // The narrow ranges give 35 * 34 = 1190 pairs, and reversed digits add 68 pairs that have base
    // 2, which makes 1258 skills. The wide ranges supply the other 742, and each loop stops at
    // 2000.
    for (int wide = 0; wide < 2 && lines.size() < 2000; ++wide) {
        for (int twists = 0; twists < 4 && lines.size() < 2000; ++twists) {
            for (int source = 2; source <= 36 && lines.size() < 2000; ++source) {
                for (int destination = 2; destination <= 36 && lines.size() < 2000; ++destination) {
                    const DrillSettings drilled
                        = settings(source, destination, 0, wide ? 65535 : 255, twists & 1, twists & 2);
                    // Twists that change nothing lead to a skill already listed. A second round
                    // for it would break the count of one round and two cards per skill.
                    if (source == destination || skills.contains(Review::skillOf(drilled)))
                        continue;
                    skills.append(Review::skillOf(drilled));
                    // Each round misses the largest value of its range and one small one. Eight
                    // fillers are asked and answered right, to show that they take no card.
                    const QByteArray values = wide ? "65535 300" : "255 7";
                    const QByteArray text = QByteArray::number(source) + ',' + QByteArray::number(destination) + ",0,"
                        + (wide ? "65535" : "255") + ',' + (twists & 1 ? "true" : "false") + ','
                        + (twists & 2 ? "true" : "false");
                    lines.append(line(1, "09:00", values.constData(), asked(values.constData()), text));
                }
            }
        }
    }
    // Makes sure the loops really reached the limit, since the counts below rest on it.
    QCOMPARE(lines.size(), 2000);
    const QByteArray content = history(lines);
    const QDateTime now = march(3, "09:00");
    for (const Review::Schedule &schedule :
        { Review::Schedule::ofContent(content), Review::Schedule::of(History::parse(content).rounds) }) {
        // Two misses in each of 2000 skills make 4000 cards, whether the schedule comes from bytes
        // or from parsed rounds.
        QCOMPARE(schedule.cardsHeld(), 2 * 2000);
        const QList<Review::Progress> progress = schedule.progress(now);
        QCOMPARE(progress.size(), 2000);
        for (const Review::Progress &each : progress)
            QCOMPARE(each.due, 2);
        const Review::Skill last = skills.last();
        // Both values have one miss at the same moment, so the order falls to the value: 300 comes
        // first, though the round lists 65535 first.
        QCOMPARE(described(schedule.missed(last)), QStringList({ "300/1", "65535/1" }));
        QCOMPARE(described(schedule.due(Review::settingsOf(last), now)), QStringList({ "300/1", "65535/1" }));
    }
}

// The counts lie below, at and above the ten rows of a round. The two short ranges leave two other
// values to fill up with, or none.
void TestReview::reviewValues_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<DrillSettings>("drilled");
    QTest::newRow("three cards") << 3 << DrillSettings();
    QTest::newRow("ten cards") << 10 << DrillSettings();
    QTest::newRow("twelve cards") << 12 << DrillSettings();
    QTest::newRow("three cards, a range of five") << 3 << settings(2, 10, 0, 4);
    QTest::newRow("three cards, a range of three") << 3 << settings(2, 10, 0, 2);
}

// A Review Due round deals the most overdue cards, up to ten, each once and
// in rows chosen at random, and in the other rows other values of the range.
void TestReview::reviewValues()
{
    QFETCH(int, cards);
    QFETCH(DrillSettings, drilled);
    // Card i is missed in all ten rows at i o'clock on March 1.
    QList<QByteArray> lines;
    for (int i = 0; i < cards; ++i) {
        const QByteArray value = QByteArray::number(i % (drilled.rangeMax + 1));
        QByteArray rows = value;
        // The value fills all ten rows and is missed in each, so no filler is asked and the
        // history yields exactly one card per round.
        for (int row = 1; row < Drill::taskCount; ++row)
            rows += ' ' + value;
        // A lower i means an earlier hour and so a more overdue card. The hour needs two digits to
        // be a valid time.
        const QByteArray clock = QStringLiteral("%1:00").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        lines.append(line(1, clock.constData(), rows.constData(), rows.constData()));
    }
    const Review::Schedule schedule = Review::Schedule::ofContent(history(lines));
    const QList<Review::Card> due = schedule.due(drilled, march(5, "09:00"));
    QCOMPARE(due.size(), qMin(cards, drilled.rangeMax + 1));
    QList<int> expected;
    // due() puts the most overdue first, so the front ten are the ones to be dealt; mid() gives
    // fewer when there are fewer. With twelve cards the two latest are left out.
    for (const Review::Card &card : due.mid(0, 10))
        expected.append(card.value);

    // A set keeps equal deals once, so its size tells how many different deals the seeds gave.
    std::set<QList<int>> deals;
    // With three cards in a range of 0 to 4, five is more than three, so each card must come once
    // and the values 3 and 4 fill the other rows. In a range of 0 to 2 nothing else is left and
    // the cards have to repeat.
    const bool othersInRange = drilled.rangeMax - drilled.rangeMin + 1 > expected.size();
    for (quint32 seed = 1; seed <= 20; ++seed) {
        const QList<int> values = Review::reviewValues(seed, due, drilled);
        // The same seed must deal the same values again.
        QCOMPARE(values, Review::reviewValues(seed, due, drilled));
        QCOMPARE(values.size(), Drill::taskCount);
        for (const int card : expected)
            QVERIFY(othersInRange ? values.count(card) == 1 : values.count(card) >= 1);
        for (const int value : values)
            QVERIFY(value >= drilled.rangeMin && value <= drilled.rangeMax);
        deals.insert(values);
    }
    // The rows are chosen at random.
    QVERIFY(deals.size() > 1);
}

// Review Due reads the history file: the cards due for the settings at the
// moment, and nothing when the file cannot be read.
void TestReview::fromTheHistoryFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.csv"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(history({ line(1, "09:00", "5 7", asked("5 7")), line(1, "10:00", "9", asked("9"), hex) }));
    // Closing writes out what is still buffered, before the file is opened again for reading.
    out.close();

    // At 09:30 a day has passed since the binary round of 09:00 but not since the hexadecimal one
    // of 10:00, hence 0 for the latter here and 1 at 10:00.
    const QDateTime now = march(2, "09:30");
    QCOMPARE(described(Review::dueCards(DrillSettings(), now, file)), QStringList({ "5/1", "7/1" }));
    QCOMPARE(Review::dueCount(DrillSettings(), now, file), 2);
    QCOMPARE(Review::dueCount(settings(16, 10), now, file), 0);
    QCOMPARE(Review::dueCount(settings(16, 10), march(2, "10:00"), file), 1);
    QCOMPARE(Review::dueCount(DrillSettings(), now, dir.filePath(QStringLiteral("none.csv"))), 0);
    // The path of a directory exists but cannot be read as a file, and counts as no history just
    // like a missing one.
    QCOMPARE(Review::dueCount(DrillSettings(), now, dir.path()), 0);
}

// How the test gets from the first content to the second: adding the tail, emptying and rewriting
// the same file, or putting another file under its name.
enum class Change { Appended, RewrittenInPlace, Replaced };
// Needed for a test table to hold a column of this type.
Q_DECLARE_METATYPE(Change)

void TestReview::keptBetweenLooks_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<Change>("change");
    // Tells whether the second look must start over or may read the new bytes alone.
    QTest::addColumn<bool>("readWhole");
    QTest::addColumn<QStringList>("due");

    const QByteArray first = history({ line(1, "09:00", "5", asked("5")) });
    const QByteArray missSeven = line(1, "10:00", "7", asked("7")) + '\n';
    QTest::newRow("a round appended") << first << first + missSeven << Change::Appended << false
                                      << QStringList { "5/1", "7/1" };
    // The appended answer concerns a card already held: 5 moves to box 2 and is due on March 5, so
    // nothing is due at the look on March 3.
    QTest::newRow("a card moved by a round appended") << first << first + line(2, "10:00", "", asked("5")) + '\n'
                                                      << Change::Appended << false << QStringList();
    // No bytes are added, so the second look must read 0 bytes and still know the card.
    QTest::newRow("nothing appended") << first << first << Change::Appended << false << QStringList { "5/1" };
    // The older header within the file changes the columns for the lines after it, so the appended
    // part must be read by its own header.
    QTest::newRow("a round of an older shape after its header")
        << first << first + oldHeader + '\n' + line(1, "10:00", "7", "").chopped(7) + '\n'
        << Change::Appended << false << QStringList { "5/1", "7/1" };
    // The other way round: the file starts in the old shape, and the appended header brings in the
    // kind and asked columns.
    QTest::newRow("a round of this shape after an older one")
        << history({ line(1, "09:00", "5", "").chopped(7) }, oldHeader)
        << history({ line(1, "09:00", "5", "").chopped(7) }, oldHeader) + header + '\n' + missSeven << Change::Appended
        << false << QStringList { "5/1", "7/1" };
    // Taken in order, the miss of day 1 is moved to box 2 by the round of day
    // 2, and is not due on day 3; taken as they come, it would be in box 1.
    QTest::newRow("a round earlier than those read")
        << history({ line(2, "10:00", "", asked("5")) })
        << history({ line(2, "10:00", "", asked("5")) }) + line(1, "09:00", "5", asked("5")) + '\n'
        << Change::Appended << true << QStringList();
    // The first 30 characters end in the middle of the preset name, so the first look finds no
    // round there. The second look must start again at the beginning of that line, not where the
    // first one stopped.
    QTest::newRow("a last line finished later")
        << first + missSeven.left(30) << first + missSeven << Change::Appended << false << QStringList { "5/1", "7/1" };
    // The last line counts as a round even without its closing line break.
    QTest::newRow("a last line without a line break")
        << first << first + missSeven.chopped(1) << Change::Appended << false << QStringList { "5/1", "7/1" };
    // Only 5 becomes 6, so the file keeps its length and a comparison of sizes alone would miss
    // the change.
    const QByteArray edited = history({ line(1, "09:00", "6", asked("6")) });
    QTest::newRow("changed in place") << first << edited << Change::RewrittenInPlace << true << QStringList { "6/1" };
    QTest::newRow("cut shorter") << first + missSeven << first << Change::RewrittenInPlace << true
                                 << QStringList { "5/1" };
    // The new file begins with the very bytes read before, so its content looks like an append; it
    // is a different file all the same and has to be read whole.
    QTest::newRow("replaced by a longer file")
        << first << first + missSeven << Change::Replaced << true << QStringList { "5/1", "7/1" };
}

// Review Due looks at the history whenever the window comes to the front:
// what it read before is kept, and only what was appended since is read,
// unless the file is no longer the one it read.
void TestReview::keptBetweenLooks()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(Change, change);
    QFETCH(bool, readWhole);
    QFETCH(QStringList, due);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.csv"));
    // The file object is closed when the lambda returns, so the bytes are in the file before the
    // next look. An empty content writes 0 bytes and counts as success.
    const auto write = [&file](const QByteArray &content, QIODevice::OpenMode mode) {
        QFile out(file);
        return out.open(QIODevice::WriteOnly | mode) && out.write(content) == content.size();
    };
    QVERIFY(write(before, QIODevice::Truncate));
    // One object lives through both looks, as what it keeps from the first is the matter of the
    // test.
    Review::HistorySchedule kept(file);
    const QDateTime at = march(3, "09:00");
    QCOMPARE(described(kept.dueCards(DrillSettings(), at)), described(Review::dueCards(DrillSettings(), at, file)));
    // The first look has nothing kept and reads the whole file.
    QCOMPARE(kept.lastRead(), before.size());

    switch (change) {
    case Change::Appended:
        // Writes only what lies beyond the old content, which works because in these rows after
        // begins with before.
        QVERIFY(write(after.mid(before.size()), QIODevice::Append));
        break;
    case Change::RewrittenInPlace:
        QVERIFY(write(after, QIODevice::Truncate));
        break;
    case Change::Replaced: {
        const QString other = dir.filePath(QStringLiteral("other.csv"));
        QFile out(other);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(after) == after.size());
        out.close();
        // QFile::rename does not overwrite an existing file, so the old one has to be removed
        // first.
        QVERIFY(QFile::remove(file) && QFile::rename(other, file));
        break;
    }
    }
    QCOMPARE(described(kept.dueCards(DrillSettings(), at)), due);
    // Each look reads only the bytes after the last line break read before.
    const qint64 lineEnd = before.lastIndexOf('\n') + 1;
    if (readWhole)
        QVERIFY(kept.lastRead() >= after.size());
    else
        QCOMPARE(kept.lastRead(), after.size() - lineEnd);
    // A look without anything kept has to give the same cards as the one that built on its earlier
    // reading.
    QCOMPARE(described(Review::dueCards(DrillSettings(), at, file)), due);
    QCOMPARE(kept.dueCount(DrillSettings(), at), due.size());
}

// Supplies main() with a core application and no GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TestReview)

#include "tst_review.moc"
