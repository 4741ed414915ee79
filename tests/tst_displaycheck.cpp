// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaycheck.h"

#include <QTest>

// Checks how the program decides that it has no display: DisplayCheck::missingDisplay takes the
// command line arguments and an environment, and returns one line of text when nothing names a
// display or platform, or an empty string otherwise. The table lists environments and arguments
// row by row, and the test builds a QProcessEnvironment from each, so the environment the test
// itself runs in plays no part.
class TestDisplayCheck : public QObject
{
    Q_OBJECT

private slots:
    void missingDisplay_data();
    void missingDisplay();
};

void TestDisplayCheck::missingDisplay_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("missing");

    const QStringList none;
    QTest::newRow("nothing") << none << none << true;
    // A variable that is set but empty counts as not set.
    QTest::newRow("all empty") << QStringList { "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=" } << none << true;
    QTest::newRow("other variables only") << QStringList { "HOME=/root", "XDG_SESSION_TYPE=x11" } << none << true;
    QTest::newRow("other options only") << none << QStringList { "-style", "Fusion", "-reverse" } << true;
    QTest::newRow("X11") << QStringList { "DISPLAY=:0" } << none << false;
    QTest::newRow("Wayland") << QStringList { "WAYLAND_DISPLAY=wayland-0" } << none << false;
    QTest::newRow("Wayland socket from the compositor") << QStringList { "WAYLAND_SOCKET=5" } << none << false;
    QTest::newRow("platform chosen") << QStringList { "QT_QPA_PLATFORM=offscreen" } << none << false;
    // Naming a platform is enough; whether it exists is not looked into here.
    QTest::newRow("platform that does not exist") << QStringList { "QT_QPA_PLATFORM=none" } << none << false;
    QTest::newRow("-platform") << none << QStringList { "-platform", "offscreen" } << false;
    QTest::newRow("--platform") << none << QStringList { "--platform", "vnc" } << false;
    QTest::newRow("-display") << none << QStringList { "-display", ":1" } << false;
    QTest::newRow("--display") << none << QStringList { "--display", ":1" } << false;
    // Here the word is the value of another option and has no dash, so it chooses nothing.
    QTest::newRow("a value that reads like the option") << none << QStringList { "-qwindowtitle", "platform" } << true;
}

// Only where neither the environment nor the command line names a display or
// a platform is there nothing to open a window on.
void TestDisplayCheck::missingDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(bool, missing);

    QProcessEnvironment variables;
    // Splits at the first equals sign and keeps the rest whole, so a value may hold one itself.
    // "DISPLAY=" gives an empty value.
    for (const QString &variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    const QString line = DisplayCheck::missingDisplay(arguments, variables);
    if (!missing) {
        QCOMPARE(line, QString());
        return;
    }
    QVERIFY(line.startsWith(QLatin1String("digitrain: no display to open a window on")));
    QVERIFY(line.contains(QLatin1String("xvfb-run")));
    QVERIFY(!line.contains(QLatin1Char('\n')));
}

// A core application is enough, so the test runs where there is no display.
QTEST_GUILESS_MAIN(TestDisplayCheck)

#include "tst_displaycheck.moc"
