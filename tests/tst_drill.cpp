// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill.h"

#include <QTest>

class TestDrill : public QObject
{
    Q_OBJECT

private slots:
    void inverseWord_data();
    void inverseWord();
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
}

void TestDrill::inverseWord()
{
    QFETCH(int, value);
    QFETCH(int, swapped);
    QCOMPARE(Drill::inverseWord(value), swapped);
}

QTEST_GUILESS_MAIN(TestDrill)
#include "tst_drill.moc"
