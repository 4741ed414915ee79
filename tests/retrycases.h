// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef RETRYCASES_H
#define RETRYCASES_H

#include <QString>
#include <QTest>

// When Retry Mistakes is offered after a Check that missed rows: what is done
// next, as steps a suite reads (start, stop, retry, all-right for a Check
// with every row right), and whether Retry is offered then. Both the session
// and the window answer these; each suite adds the steps only it can take.
inline void retryCases()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("offered");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("Start") << "start" << false;
    QTest::newRow("Start and Stop") << "start stop" << true;
    QTest::newRow("a Check with every row right") << "start all-right" << false;
    QTest::newRow("Retry") << "retry" << false;
    QTest::newRow("Retry and Stop") << "retry stop" << true;
}

#endif // RETRYCASES_H
