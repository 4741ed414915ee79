// SPDX-License-Identifier: GPL-3.0-or-later
#include "returnkeyfilter.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Qt Test stores each table cell by its metatype, so the options type must be declared here before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(ReturnKeyFilter::Options)

class TestReturnKeyFilter : public QObject
{
    Q_OBJECT

private slots:
    // Supplies the table for keys(): Qt Test pairs the two by the _data suffix and runs keys()
    // once per row.
    void keys_data();
    void keys();
    void clickButton();
};

void TestReturnKeyFilter::keys_data()
{
    QTest::addColumn<ReturnKeyFilter::Options>("options");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("swallowed");

    // The preset dialog: every Return and Enter counts.
    const ReturnKeyFilter::Options dialog;
    // The window: only plain presses, and a held key goes nowhere.
    const ReturnKeyFilter::Options window = ReturnKeyFilter::PlainKeyOnly | ReturnKeyFilter::HeldKeyIgnored;
    const Qt::KeyboardModifiers none;
    // The last two fields are the expected handler outcome under each option set, so one entry
    // serves both.
    const struct
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        bool inDialog;
        bool inWindow;
    } presses[] = {
        { "Return", Qt::Key_Return, none, false, true, true },
        { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, false, true, true },
        { "Enter without the keypad flag", Qt::Key_Enter, none, false, true, true },
        { "Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false, true, false },
        { "Shift+keypad Enter", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, false, true, false },
        { "Alt+Return", Qt::Key_Return, Qt::AltModifier, false, true, false },
        { "held Return", Qt::Key_Return, none, true, true, false },
        { "Space", Qt::Key_Space, none, false, false, false },
        { "Escape", Qt::Key_Escape, none, false, false, false },
    };
    // Nine presses give 18 rows. For "held Return" the window row expects handled false but
    // swallowed true, since autoRepeat alone makes the last column true. A repeated press of
    // another key added here would be expected to be swallowed too.
    for (const auto &press : presses) {
        QTest::addRow("dialog, %s", press.name)
            << dialog << press.key << press.modifiers << press.autoRepeat << press.inDialog << press.inDialog;
        // A held Return is swallowed in the window without being handled.
        QTest::addRow("window, %s", press.name) << window << press.key << press.modifiers << press.autoRepeat
                                                << press.inWindow << (press.inWindow || press.autoRepeat);
    }
}

void TestReturnKeyFilter::keys()
{
    QFETCH(ReturnKeyFilter::Options, options);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, handled);
    QFETCH(bool, swallowed);

    QObject watched;
    // Declared before the filter because the handler writes to it by reference.
    QObject *seen = nullptr;
    ReturnKeyFilter filter(
        options,
        [&seen](QObject *object) {
            seen = object;
            return true;
        },
        nullptr);
    filter.watch(&watched);

    // sendEvent delivers synchronously, so the handler has run, if it runs at all, by the time the
    // call returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    // A plain object takes no key itself: only the filter can.
    QCOMPARE(QCoreApplication::sendEvent(&watched, &press), swallowed);
    // The pointer checks two things at once: whether the handler ran, and that it was given the
    // watched object.
    QCOMPARE(seen, handled ? &watched : nullptr);
    // A release is never taken.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    // Cleared because a handled press leaves the pointer set, which would fail the last check.
    seen = nullptr;
    QVERIFY(!QCoreApplication::sendEvent(&watched, &release));
    QCOMPARE(seen, nullptr);
}

// The handler a button takes: it presses the button, and is used only on one.
void TestReturnKeyFilter::clickButton()
{
    QPushButton button;
    // The spy has to be connected before the click, as it records only later signals.
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QVERIFY(ReturnKeyFilter::clickButton(&button));
    QCOMPARE(clicked.size(), 1);
    // A plain QObject is no button, so the handler must report false.
    QObject other;
    QVERIFY(!ReturnKeyFilter::clickButton(&other));
}

// Creates the application object that QPushButton needs before it can be constructed.
QTEST_MAIN(TestReturnKeyFilter)
#include "tst_returnkeyfilter.moc"
