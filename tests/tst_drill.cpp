// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"
#include "drill.h"
#include "mainwindow.h"
#include "testsupport.h"

#include <QSet>
#include <QTest>

#include <climits>

namespace Drill {

char *toString(Mark mark)
{
    switch (mark) {
    case Mark::Ok:
        return qstrdup("Ok");
    case Mark::No:
        return qstrdup("No");
    case Mark::Error:
        return qstrdup("Error");
    }
    return qstrdup("?");
}

} // namespace Drill

Q_DECLARE_METATYPE(Drill::Mark)

namespace {

bool isDigitOf(QChar c, int base)
{
    const int digit = c.isDigit()                          ? c.digitValue()
        : (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? c.unicode() - 'a' + 10
                                                           : -1;
    return digit >= 0 && digit < base;
}

} // namespace

class TestDrill : public QObject
{
    Q_OBJECT

private slots:
    void inverseWord_data();
    void inverseWord();
    void inverse_data();
    void inverse();
    void digitWidth_data();
    void digitWidth();
    void wideRange_data();
    void wideRange();
    void taskAndMark_data();
    void taskAndMark();
    void negativeTaskCannotBeRead();
    void dealSameSeed();
    void dealWithinRange_data();
    void dealWithinRange();
    void dealRangeOfOne();
    void dealRangeZeroToOne();
    void boundedRecordRuns_data();
    void boundedRecordRuns();
};

void TestDrill::inverseWord_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("swapped");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one") << 1 << 256;
    QTest::newRow("0x1234") << 0x1234 << 0x3412;
    QTest::newRow("above 16 bits") << 0x12345 << 0x4523;
    QTest::newRow("minus one") << -1 << 65535;
    QTest::newRow("256") << 256 << 1;
    QTest::newRow("4660") << 4660 << 13330;
    QTest::newRow("65535") << 65535 << 65535;
    QTest::newRow("74565") << 74565 << 17699;
    QTest::newRow("INT_MIN") << INT_MIN << 0;
    QTest::newRow("INT_MAX") << INT_MAX << 65535;
}

void TestDrill::inverseWord()
{
    QFETCH(int, value);
    QFETCH(int, swapped);
    QCOMPARE(Drill::inverseWord(value), swapped);
    QCOMPARE(MainWindow::inverseWord(value), swapped);
    // Twice gives back the low 16 bits.
    QCOMPARE(Drill::inverseWord(Drill::inverseWord(value)), value & 0xFFFF);
}

void TestDrill::inverse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reversed");
    QTest::newRow("fill zeros move right") << "00000110"
                                           << "01100000";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one digit") << "1"
                               << "1";
    QTest::newRow("palindrome") << "0110"
                                << "0110";
}

void TestDrill::inverse()
{
    QFETCH(QString, text);
    QFETCH(QString, reversed);
    QCOMPARE(Drill::inverse(text), reversed);
    QCOMPARE(MainWindow::inverse(text), reversed);
}

void TestDrill::digitWidth_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("narrow");
    QTest::addColumn<int>("wide");
    const auto add = [](int from, int to, int narrow, int wide) {
        for (int base = from; base <= to; ++base)
            QTest::addRow("base %d", base) << base << narrow << wide;
    };
    add(2, 2, 8, 16);
    add(3, 3, 6, 11);
    add(4, 4, 4, 8);
    add(5, 6, 4, 7);
    add(7, 9, 3, 6);
    add(10, 15, 3, 5);
    add(16, 36, 2, 4);
}

void TestDrill::digitWidth()
{
    QFETCH(int, base);
    QFETCH(int, narrow);
    QFETCH(int, wide);
    QCOMPARE(Drill::digitWidth(base, false), narrow);
    QCOMPARE(Drill::digitWidth(base, true), wide);
    // The width depends on the full scale only, never on the value itself.
    QCOMPARE(Drill::taskText(0, record(base, base == 10 ? 16 : 10, 0, 255)).size(), narrow);
    QCOMPARE(Drill::taskText(0, record(base, base == 10 ? 16 : 10, 0, 256)).size(), wide);
    QCOMPARE(Drill::taskText(255, record(base, base == 10 ? 16 : 10, 0, 255)).size(), narrow);
    QCOMPARE(Drill::taskText(65535, record(base, base == 10 ? 16 : 10, 0, 65535)).size(), wide);
}

void TestDrill::wideRange_data()
{
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("fullScale");
    QTest::newRow("0") << 0 << false << 255;
    QTest::newRow("1") << 1 << false << 255;
    QTest::newRow("255") << 255 << false << 255;
    QTest::newRow("256") << 256 << true << 65535;
    QTest::newRow("1000") << 1000 << true << 65535;
    QTest::newRow("65535") << 65535 << true << 65535;
}

void TestDrill::wideRange()
{
    QFETCH(int, rangeMax);
    QFETCH(bool, wide);
    QFETCH(int, fullScale);
    QCOMPARE(Drill::isWideRange(rangeMax), wide);
    QCOMPARE(Drill::fullScaleValue(rangeMax), fullScale);
}

void TestDrill::taskAndMark_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Drill::Mark>("mark");

    using Drill::Mark;
    const DrillSettings initial;
    QTest::newRow("2->10: 5") << initial << 5 << "00000101"
                              << "5" << Mark::Ok;
    QTest::newRow("2->10: 5, leading zero") << initial << 5 << "00000101"
                                            << "05" << Mark::Ok;
    QTest::newRow("2->10: 5, blanks around") << initial << 5 << "00000101"
                                             << " 5 " << Mark::Ok;
    QTest::newRow("2->10: 5, typed as binary") << initial << 5 << "00000101"
                                               << "101" << Mark::No;
    QTest::newRow("2->10: 5, empty") << initial << 5 << "00000101"
                                     << "" << Mark::Error;
    QTest::newRow("2->10: 5, letter") << initial << 5 << "00000101"
                                      << "5a" << Mark::Error;
    QTest::newRow("2->10: 5, beyond 32 bits") << initial << 5 << "00000101"
                                              << "99999999999" << Mark::Error;

    const DrillSettings hexToDec = record(16, 10);
    QTest::newRow("16->10: 10") << hexToDec << 10 << "0a"
                                << "10" << Mark::Ok;
    QTest::newRow("16->10: 10, typed in hex") << hexToDec << 10 << "0a"
                                              << "0a" << Mark::Error;

    const DrillSettings decToHex = record(10, 16);
    QTest::newRow("10->16: 255, lower case") << decToHex << 255 << "255"
                                             << "ff" << Mark::Ok;
    QTest::newRow("10->16: 255, upper case") << decToHex << 255 << "255"
                                             << "FF" << Mark::Ok;

    const DrillSettings binInverseToDec = record(2, 10, 0, 255, true);
    QTest::newRow("2->10 inverse: 12") << binInverseToDec << 12 << "00110000"
                                       << "12" << Mark::Ok;
    QTest::newRow("2->10 inverse: 12, decimal reversed") << binInverseToDec << 12 << "00110000"
                                                         << "21" << Mark::No;

    const DrillSettings decToBinInverse = record(10, 2, 0, 255, true);
    QTest::newRow("10->2 inverse: 6") << decToBinInverse << 6 << "006"
                                      << "011" << Mark::Ok;
    QTest::newRow("10->2 inverse: 6, fill zeros") << decToBinInverse << 6 << "006"
                                                  << "01100000" << Mark::Ok;
    QTest::newRow("10->2 inverse: 6, not reversed") << decToBinInverse << 6 << "006"
                                                    << "110" << Mark::No;
    QTest::newRow("10->2 inverse: 6, digit 2") << decToBinInverse << 6 << "006"
                                               << "012" << Mark::Error;

    const DrillSettings hexBigToDec = record(16, 10, 0, 1000, false, true);
    QTest::newRow("16->10 big: 500") << hexBigToDec << 500 << "f401"
                                     << "500" << Mark::Ok;
    QTest::newRow("16->10 big: 500, swapped") << hexBigToDec << 500 << "f401"
                                              << "62465" << Mark::No;

    const DrillSettings decToHexBig = record(10, 16, 0, 65535, false, true);
    QTest::newRow("10->16 big: 4660") << decToHexBig << 4660 << "04660"
                                      << "3412" << Mark::Ok;
    QTest::newRow("10->16 big: 4660, not swapped") << decToHexBig << 4660 << "04660"
                                                   << "1234" << Mark::No;
    QTest::newRow("10->16 big: 4660, bit above 16") << decToHexBig << 4660 << "04660"
                                                    << "13412" << Mark::Ok;

    const DrillSettings binBigToHex = record(2, 16, 0, 65535, false, true);
    QTest::newRow("2->16 big: 4660") << binBigToHex << 4660 << "0011010000010010"
                                     << "3412" << Mark::Ok;
    QTest::newRow("2->16 big: 4660, not swapped") << binBigToHex << 4660 << "0011010000010010"
                                                  << "1234" << Mark::No;

    const DrillSettings binBigToDec = record(2, 10, 0, 65535, false, true);
    QTest::newRow("2->10 big: 1") << binBigToDec << 1 << "0000000100000000"
                                  << "1" << Mark::Ok;
    QTest::newRow("2->10 big: 1, swapped") << binBigToDec << 1 << "0000000100000000"
                                           << "256" << Mark::No;

    // endianBig has no effect in a narrow range.
    const DrillSettings hexBigNarrow = record(16, 10, 0, 255, false, true);
    QTest::newRow("16->10 big, narrow: 1") << hexBigNarrow << 1 << "01"
                                           << "1" << Mark::Ok;

    QTest::newRow("8 wide: 8") << record(8, 10, 0, 65535) << 8 << "000010"
                               << "8" << Mark::Ok;
    QTest::newRow("36 narrow: 35") << record(36, 10) << 35 << "0z"
                                   << "35" << Mark::Ok;
    QTest::newRow("36 wide: 35") << record(36, 10, 0, 65535) << 35 << "000z"
                                 << "35" << Mark::Ok;
    QTest::newRow("36 wide: 35, off by one") << record(36, 10, 0, 65535) << 35 << "000z"
                                             << "36" << Mark::No;
    QTest::newRow("10 to 100: 42") << record(10, 16, 0, 100) << 42 << "042"
                                   << "2a" << Mark::Ok;
    QTest::newRow("10 to 1000: 437") << record(10, 16, 0, 1000) << 437 << "00437"
                                     << "1B5" << Mark::Ok;
}

void TestDrill::taskAndMark()
{
    QFETCH(DrillSettings, settings);
    QFETCH(int, value);
    QFETCH(QString, task);
    QFETCH(QString, answer);
    QFETCH(Drill::Mark, mark);

    QCOMPARE(Drill::taskText(value, settings), task);
    QCOMPARE(Drill::markAnswer(task, answer, settings), mark);
}

void TestDrill::negativeTaskCannotBeRead()
{
    // Only a record outside the limits yields a negative value; its task shows
    // the unsigned bits, which do not read back as a signed number.
    const DrillSettings decimal = record(10, 16);
    QCOMPARE(Drill::taskText(-1, decimal), QStringLiteral("4294967295"));
    QCOMPARE(Drill::markAnswer(QStringLiteral("4294967295"), QStringLiteral("ffffffff"), decimal), Drill::Mark::Error);
    QCOMPARE(Drill::taskText(-1, record(16, 10)), QStringLiteral("ffffffff"));
    QCOMPARE(Drill::markAnswer(QStringLiteral("ffffffff"), QStringLiteral("-1"), record(16, 10)), Drill::Mark::Error);
}

void TestDrill::dealSameSeed()
{
    const DrillSettings wide = record(16, 10, 0, 65535);
    const QList<int> first = Drill::dealValues(1700000000u, wide);
    QCOMPARE(first.size(), Drill::taskCount);
    QCOMPARE(Drill::dealValues(1700000000u, wide), first);
    QVERIFY(Drill::dealValues(1700000001u, wide) != first);
}

void TestDrill::dealWithinRange_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::newRow("initial") << DrillSettings();
    QTest::newRow("100..200") << record(10, 2, 100, 200);
    QTest::newRow("full") << record(16, 2, 0, 65535);
    QTest::newRow("top end") << record(16, 2, 65534, 65535);
    QTest::newRow("255..256") << record(2, 16, 255, 256, false, true);
}

void TestDrill::dealWithinRange()
{
    QFETCH(DrillSettings, settings);
    for (quint32 seed : { 0u, 1u, 42u, 1700000000u, 0xffffffffu }) {
        const QList<int> values = Drill::dealValues(seed, settings);
        QCOMPARE(values.size(), Drill::taskCount);
        for (int value : values) {
            QVERIFY2(value >= settings.rangeMin && value <= settings.rangeMax, qPrintable(QString::number(value)));
        }
    }
}

void TestDrill::dealRangeOfOne()
{
    for (int only : { 0, 7, 255, 65535 }) {
        const QList<int> values = Drill::dealValues(12345u, record(10, 16, only, only));
        QCOMPARE(values, QList<int>(Drill::taskCount, only));
    }
}

void TestDrill::dealRangeZeroToOne()
{
    QSet<int> seen;
    for (quint32 seed = 0; seed < 20; ++seed) {
        for (int value : Drill::dealValues(seed, record(2, 10, 0, 1))) {
            QVERIFY(value == 0 || value == 1);
            seen.insert(value);
        }
    }
    QCOMPARE(seen, QSet<int>({ 0, 1 }));
}

void TestDrill::boundedRecordRuns_data()
{
    QTest::addColumn<DrillSettings>("raw");
    QTest::newRow("within limits") << record(16, 2, 10, 1000, false, true);
    QTest::newRow("rangeMin above rangeMax") << record(2, 10, 200, 100);
    QTest::newRow("rangeMax 0") << record(2, 10, 0, 0);
    QTest::newRow("source base 0") << record(0, 10);
    QTest::newRow("source base 40") << record(40, 10);
    QTest::newRow("destination base 0") << record(10, 0);
    QTest::newRow("destination base 40") << record(10, 40);
    QTest::newRow("bases 1 and 37") << record(1, 37, 0, 65535);
    QTest::newRow("negative rangeMin") << record(16, 10, -50, 100);
    QTest::newRow("negative range") << record(16, 10, -50, -5);
    QTest::newRow("rangeMax above 65535") << record(16, 2, 0, 70000, false, true);
    QTest::newRow("both twists, wide") << record(2, 16, 0, 65535, true, true);
    QTest::newRow("both twists, narrow") << record(16, 2, 0, 255, true, true);
    QTest::newRow("INT_MIN") << record(INT_MIN, INT_MIN, INT_MIN, INT_MIN, true, true);
    QTest::newRow("INT_MAX") << record(INT_MAX, INT_MAX, INT_MAX, INT_MAX, true, true);
    QTest::newRow("INT_MIN to INT_MAX") << record(2, 16, INT_MIN, INT_MAX, false, true);
    QTest::newRow("INT_MAX to INT_MIN") << record(16, 2, INT_MAX, INT_MIN, true, false);
}

void TestDrill::boundedRecordRuns()
{
    QFETCH(DrillSettings, raw);
    const DrillSettings s = Drill::bounded(raw, Drill::wideFullScale);

    QVERIFY(s.baseSource >= 2 && s.baseSource <= 36);
    QVERIFY(s.baseDestination >= 2 && s.baseDestination <= 36);
    QVERIFY(s.rangeMin >= 0);
    QVERIFY(s.rangeMin <= s.rangeMax);
    QVERIFY(s.rangeMax <= 65535);
    QCOMPARE(s.binInverse, raw.binInverse);
    QCOMPARE(s.endianBig, raw.endianBig);
    if (raw.baseSource >= 2 && raw.baseSource <= 36 && raw.baseDestination >= 2 && raw.baseDestination <= 36
        && raw.rangeMin >= 0 && raw.rangeMin <= raw.rangeMax && raw.rangeMax <= 65535) {
        QCOMPARE(s.baseSource, raw.baseSource);
        QCOMPARE(s.baseDestination, raw.baseDestination);
        QCOMPARE(s.rangeMin, raw.rangeMin);
        QCOMPARE(s.rangeMax, raw.rangeMax);
    }

    for (quint32 seed : { 0u, 7u, 1700000000u }) {
        const QList<int> values = Drill::dealValues(seed, s);
        QCOMPARE(values.size(), Drill::taskCount);
        for (int value : values) {
            QVERIFY(value >= 0);
            QVERIFY(value >= s.rangeMin && value <= s.rangeMax);
            const QString task = Drill::taskText(value, s);
            const QByteArray context = QStringLiteral("value %1, task \"%2\"").arg(value).arg(task).toUtf8();
            QVERIFY2(!task.isEmpty(), context.constData());
            QVERIFY2(std::all_of(task.cbegin(), task.cend(), [&](QChar c) { return isDigitOf(c, s.baseSource); }),
                context.constData());
            QCOMPARE(task.size(), Drill::digitWidth(s.baseSource, s.rangeMax > 255));
            QCOMPARE(Answers::taskValue(task, s), value);
            QCOMPARE(Drill::markAnswer(task, Answers::rightAnswer(value, s), s), Drill::Mark::Ok);
        }
    }
}

QTEST_GUILESS_MAIN(TestDrill)
#include "tst_drill.moc"
