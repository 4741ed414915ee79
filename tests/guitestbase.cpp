// SPDX-License-Identifier: GPL-3.0-or-later
#include "guitestbase.h"

#include "answers.h"
#include "drill.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

// Sets up and tears down the surroundings of each GUI test, and drives the main window through
// widgets looked up by object name at each call, so no pointer goes stale when newWindow()
// replaces the window. Input helpers send clicks and keys or trigger menu entries. The readers
// take the texts on screen, and Answers works out values from them under the settings in force.
GuiTestBase::GuiTestBase(Window atStart)
    : atStart(atStart)
{
}

// The test logger's own message handler is in place by now, to be wrapped.
void GuiTestBase::initTestCase()
{
    quiet = std::make_unique<QuietOffscreen>();
}

void GuiTestBase::cleanupTestCase()
{
    quiet.reset();
}

void GuiTestBase::init()
{
    // The window reads its files while it is built, so the root must exist first; the watchdog
    // also precedes it, to cover a modal window opened during construction.
    root = std::make_unique<ConfigRoot>();
    watchdog = std::make_unique<ModalWatchdog>();
    if (atStart != Window::None)
        newWindow(atStart);
}

void GuiTestBase::cleanup()
{
    // Taken before the watchdog goes, but judged last: a failing QVERIFY2 returns at once and
    // would skip the resets.
    const QStringList rejected = watchdog->rejectedWindows();
    watchdog.reset();
    window.reset();
    scratchDir.reset();
    root.reset();
    QVERIFY2(rejected.isEmpty(),
        qPrintable(QStringLiteral("a modal window stayed open until the watchdog rejected it: %1 (no answer "
                                  "expected it, or the answer left it open)")
                       .arg(rejected.join(QStringLiteral(", ")))));
}

void GuiTestBase::newWindow(Window how)
{
    // Destroys the old window before the next is built, so that two never exist together.
    window.reset();
    if (how == Window::None)
        return;
    window = std::make_unique<MainWindow>();
    if (how == Window::Hidden)
        return;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Let the queued layout pass run, as it has long before a user acts.
    QCoreApplication::processEvents();
}

QTemporaryDir &GuiTestBase::scratch()
{
    // Made on first use; later calls in the same test get the same folder.
    if (!scratchDir)
        scratchDir = std::make_unique<QTemporaryDir>();
    return *scratchDir;
}

QPushButton *GuiTestBase::button(const char *name) const
{
    return widget<QPushButton>(name);
}

QAction *GuiTestBase::action(const char *name) const
{
    return widget<QAction>(name);
}

QMenu *GuiTestBase::presetMenu() const
{
    return widget<QMenu>("presetMenu");
}

QLabel *GuiTestBase::taskLabel(int row) const
{
    // Rows count from 0, so the first is taskLabel0; a row without a label ends the run through
    // qFatal in widget().
    return widget<QLabel>(QStringLiteral("taskLabel%1").arg(row));
}

QLineEdit *GuiTestBase::answerEdit(int row) const
{
    return widget<QLineEdit>(QStringLiteral("answerEdit%1").arg(row));
}

QLabel *GuiTestBase::resultLabel(int row) const
{
    return widget<QLabel>(QStringLiteral("resultLabel%1").arg(row));
}

QString GuiTestBase::label(const char *name) const
{
    return widget<QLabel>(name)->text();
}

QStringList GuiTestBase::taskTexts() const
{
    QStringList texts;
    for (int row = 0; row < Drill::taskCount; ++row)
        texts << taskLabel(row)->text();
    return texts;
}

QStringList GuiTestBase::answerTexts() const
{
    QStringList texts;
    for (int row = 0; row < Drill::taskCount; ++row)
        texts << answerEdit(row)->text();
    return texts;
}

QStringList GuiTestBase::resultTexts() const
{
    QStringList texts;
    for (int row = 0; row < Drill::taskCount; ++row)
        texts << resultLabel(row)->text();
    return texts;
}

int GuiTestBase::taskValue(int row) const
{
    return Answers::taskValue(taskLabel(row)->text(), SettingsInForce::instance()->settings());
}

QList<int> GuiTestBase::taskValues() const
{
    QList<int> values;
    for (int row = 0; row < Drill::taskCount; ++row)
        values.append(taskValue(row));
    return values;
}

QString GuiTestBase::rightAnswer(int row) const
{
    // One copy serves both steps, so the task is read and its answer written under the same
    // settings.
    const DrillSettings s = SettingsInForce::instance()->settings();
    return Answers::rightAnswer(Answers::taskValue(taskLabel(row)->text(), s), s);
}

bool GuiTestBase::isRunning() const
{
    // Not the opposite of isIdle(): in a mixed state, say Start and Stop both enabled, both return
    // false.
    return !button("startButton")->isEnabled() && button("checkButton")->isEnabled()
        && button("stopButton")->isEnabled() && !presetMenu()->isEnabled() && !presetMenu()->menuAction()->isEnabled();
}

bool GuiTestBase::isIdle() const
{
    return button("startButton")->isEnabled() && !button("checkButton")->isEnabled()
        && !button("stopButton")->isEnabled() && presetMenu()->isEnabled() && presetMenu()->menuAction()->isEnabled();
}

void GuiTestBase::clickStart()
{
    QTest::mouseClick(button("startButton"), Qt::LeftButton);
}

void GuiTestBase::clickStop()
{
    QTest::mouseClick(button("stopButton"), Qt::LeftButton);
}

void GuiTestBase::check()
{
    QTest::mouseClick(button("checkButton"), Qt::LeftButton);
}

void GuiTestBase::answerRow(int row, const QString &text)
{
    QLineEdit *edit = answerEdit(row);
    // Typing adds to what is there, so the old answer goes first; an empty text leaves the row
    // empty.
    edit->clear();
    QTest::keyClicks(edit, text);
}

void GuiTestBase::choosePreset(const QString &name)
{
    // trigger() heeds the entry's own enabled state, not the menu's, so it would work even in a
    // disabled menu.
    QVERIFY2(presetMenu()->isEnabled(), "presets can only be chosen while no drill runs");
    for (QAction *entry : presetMenu()->actions()) {
        if (entry->text() == name) {
            entry->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no preset entry %1").arg(name)));
}

void GuiTestBase::chooseLanguage(const QString &code)
{
    for (QAction *entry : widget<QMenu>("languageMenu")->actions()) {
        if (entry->data().toString() == code) {
            entry->trigger();
            // The change arrives as posted events; delivering them here means the window has
            // handled it on return.
            deliverLanguageChange();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no language entry %1").arg(code)));
}

void GuiTestBase::retranslate()
{
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &languageChange);
}

void GuiTestBase::deliverLanguageChange()
{
    // The order matters: the application handles its own event by posting one to each top-level
    // window, and the second call, for all receivers, delivers those.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::LanguageChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void GuiTestBase::activate()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void GuiTestBase::inPresetDialog(const std::function<void(PresetConfDlg *)> &act)
{
    // The leading colons pick the free function; the plain name would find this method.
    if (!window)
        newWindow(Window::Hidden);
    ::inPresetDialog(*window, act);
}
