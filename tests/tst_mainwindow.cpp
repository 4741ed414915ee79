// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"
#include "correctionplacement.h"
#include "drill.h"
#include "drillpanel.h"
#include "guitestbase.h"
#include "history.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "markcolours.h"
#include "palettes.h"
#include "radixiaversion.h"
#include "screenplacement.h"
#include "settingsinforce.h"
#include "settingssummary.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolTip>
#include <QTranslator>

#include <ctime>
#include <memory>

namespace {

// A preset as a test describes it: the name is what choosePreset() later looks up in the menu, and
// the settings are what the drill then runs with. Tests build these in lists and hand them to
// usePresetFile().
struct Preset
{
    QString name;
    DrillSettings settings;
};

// Joins one section per preset, in the order of the list, with a line feed after each so that the
// next section starts on a line of its own. An empty list gives an empty content.
QByteArray presetSections(const QList<Preset> &presets)
{
    QByteArray content;
    for (const Preset &preset : presets)
        content += presetSection(preset.name, preset.settings) + '\n';
    return content;
}

// A catalog of a few texts of the window's context and of its corrections,
// given by source text.
class WordsTranslator : public QTranslator
{
public:
    // The parameter hides the member of the same name, so std::move() takes the argument's table
    // and not the member. The table arrives by value, which lets the derived catalogs pass a
    // braced list.
    explicit WordsTranslator(QHash<QByteArray, QString> words)
        : words(std::move(words))
    {
    }
    // A text from another context, or one that the table lacks, comes back as a null string. Qt
    // reads that as "no translation here" and goes on to the next translator or to the source
    // text, so the rest of the window keeps its words. The disambiguation and the plural number
    // are ignored.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const bool ours = qstrcmp(context, "MainWindow") == 0 || qstrcmp(context, "Correction") == 0;
        return ours ? words.value(sourceText) : QString();
    }
    // A QTranslator that has loaded no catalog file counts as empty, and installTranslator()
    // announces no language change for an empty one. Answering false makes the application treat
    // this table like a loaded catalog.
    bool isEmpty() const override
    {
        return false;
    }

private:
    // Fixed at construction, so one translator gives the same words for as long as it is
    // installed. A test that needs other words installs another translator.
    const QHash<QByteArray, QString> words;
};

// Stands in for a catalog whose words are much longer than the English ones.
class LongWordsTranslator : public WordsTranslator
{
public:
    // The first text makes the caption of Start wider than that of Check, for the test of the
    // button widths. The second widens the result column, whose minimum width is measured from it.
    LongWordsTranslator()
        : WordsTranslator({ { "Start", QStringLiteral("Start a brand new drill now") },
            { "not checking", QStringLiteral("not checked yet, a long long while") } })
    {
    }
};

// Stands in for a catalog of the texts that the drill writes for a learner.
class LearnerWordsTranslator : public WordsTranslator
{
public:
    // The three texts cover what a learner reads or hears: the last line of a correction, the name
    // of an answer field and the first line of its description. The places %1 to %3 have to stay,
    // as the window fills them in after the translation.
    LearnerWordsTranslator()
        : WordsTranslator(
            { { "Right answer: %1", QStringLiteral("Richtig: %1") }, { "Answer %1", QStringLiteral("Antwort %1") },
                { "Task %1 in base %2, answer in base %3",
                    QStringLiteral("Aufgabe %1 zur Basis %2, Antwort zur Basis %3") } })
    {
    }
};

// Puts the application palette back however a test ends.
class PaletteGuard
{
public:
    PaletteGuard() = default;
    // A copy would put the palette back a second time, at the end of its own life, perhaps over a
    // palette that had been set since. One guard therefore stands for one restoration.
    PaletteGuard(const PaletteGuard &) = delete;
    PaletteGuard &operator=(const PaletteGuard &) = delete;
    // Runs on each way out of the test, also on the early return that a failed QCOMPARE or QVERIFY
    // makes, so a dark palette does not leak into the tests that follow.
    ~PaletteGuard()
    {
        QApplication::setPalette(original);
    }

private:
    // Taken as the guard is constructed, so the guard has to be declared before the test sets a
    // palette of its own. Declared later, it would store and restore the changed one.
    const QPalette original = QApplication::palette();
};

// Reads the text through the accessibility interface, the way a screen reader gets it, and not
// from the widget's properties. A widget without an interface gives a marker text, so that a
// comparison fails with a readable message and is not confused with an empty name or description.
QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QStringLiteral("<not accessible>");
}

// The lines of a rich-text tooltip as it reads.
QStringList tipLines(const QString &richText)
{
    // A line can end in a line feed, a line separator or a paragraph separator, depending on
    // whether the markup broke the line or ended a block. Splitting at all three gives one entry
    // per line as it is seen. The expression is compiled once and shared by all calls.
    static const QRegularExpression lineBreak(QStringLiteral("[\\n\\x{2028}\\x{2029}]"));
    return QTextDocumentFragment::fromHtml(richText).toPlainText().split(lineBreak);
}

// The tooltip window that is showing, if any.
QWidget *shownTip()
{
    // Qt can keep a tooltip's window around after hiding it, so the window type alone does not do;
    // it must be visible too. The first match is returned, or null when no tip is up.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Where a label's text stands on the screen.
QRect textArea(const QLabel *label)
{
    // The width is measured from the text and not taken from the label, which can be much wider in
    // a column that keeps its widest size. The area starts at the left edge of the contents, so it
    // fits text that is aligned left. An empty text gives an area of no width.
    const QRect contents = label->contentsRect();
    return QRect(label->mapToGlobal(contents.topLeft()),
        QSize(label->fontMetrics().horizontalAdvance(label->text()), contents.height()));
}

// What a screen reader reads as the focus arrives in an answer: the field's
// name and its description at that moment.
struct Heard
{
    QString name;
    QString description;
};

class Listener : public QObject
{
public:
    // Watches the given widgets without owning them. Focus that arrived before the listener was
    // made is not recorded, so a test sets its starting focus first and constructs the listener
    // afterwards.
    explicit Listener(const QList<QWidget *> &widgets)
    {
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
    }
    // One entry per arrival of the focus, oldest first. A test may clear it between two steps to
    // count only the arrivals of the second.
    QList<Heard> heard;

protected:
    // A filter sees the event before the widget does, so the texts are those that stand at the
    // very moment the focus arrives. They are copied at once because the description can change
    // afterwards, as when the score is dropped from it. Returning false lets the widget handle the
    // event as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *widget = static_cast<QWidget *>(watched);
            heard.append(
                { accessibleText(widget, QAccessible::Name), accessibleText(widget, QAccessible::Description) });
        }
        return false;
    }
};

// Where the dark pixels of a widget's text start and end, in window
// coordinates and doubled, so that their middle is a whole number; -1 for none.
QPair<int, int> inkSpan(QWidget *widget, QWidget *window)
{
    // Draws the widget into an image and walks its columns from left to right. The first column
    // with a dark pixel sets the left end, and each later one moves the right end on. A blank
    // widget leaves both at -1.
    const QImage image = widget->grab().toImage();
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // A pixel counts as ink when it is mostly opaque and darker than a grey of 100. The
            // pale edge pixels of smoothed letters fall outside, and one dark pixel is enough for
            // a column, so the rest of that column is skipped.
            if (qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 100) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    if (left < 0)
        return { -1, -1 };
    // Labels of different rows can stand at different places, so the columns are shifted to the
    // window's coordinates before they are compared. For a label at 20 with ink in columns 10 to
    // 17 the result is 30 and 37; their sum, 67, is twice the middle.
    const int origin = widget->mapTo(window, QPoint()).x();
    return { origin + left, origin + right };
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and feeds a slot from its
// namesake ending in _data, once per row. The plain private methods below are helpers and are not
// run as tests. The helpers that check something return to their caller on a failure, so a caller
// that goes on has to ask currentTestFailed().
class TestMainWindow : public GuiTestBase
{
    Q_OBJECT

private slots:
    void helpersOfTheRules();
    void constructedIdle();
    void startCheckStopStates();
    void focusAfterStart();
    void tabOrder_data();
    void tabOrder();
    void stopNeverTakesFocus();
    void score_data();
    void score();
    void stopLeavesTexts();
    void nextStartClears();
    void sameSecondSameTasks();
    void menus();
    void aboutBox();
    void aboutQt();
    void summary_data();
    void summary();
    void summaryOfTheSettingsHandedIn();
    void buttonsShareCheckWidth();
    void rowZeroSurvivesRetranslate();
    void rowZeroMinimumWidthsNeverShrink();
    void firstAnswerKeepsItsEditing_data();
    void firstAnswerKeepsItsEditing();
    void secondRetranslateChangesNothing();
    void centredOnScreen();
    void destructionReleasesEverythingOnce();

    void startLeavesNoUndoHistory_data();
    void startLeavesNoUndoHistory();
    void taskTextsLineUp_data();
    void taskTextsLineUp();
    void placeWindow_data();
    void placeWindow();
    void placedOnScreen();
    void rightAnswerTooltips_data();
    void rightAnswerTooltips();
    void tooltipsKeepTheirLanguage();
    void markColours();
    void keyboardDrill_data();
    void keyboardDrill();
    void returnKey();
    void returnGoesToEmptyAnswer_data();
    void returnGoesToEmptyAnswer();
    void startPressedByAssistiveTool_data();
    void startPressedByAssistiveTool();
    void reviewWalk_data();
    void reviewWalk();
    void noSingleKeyLosesResult_data();
    void noSingleKeyLosesResult();
    void arrowKeys_data();
    void arrowKeys();
    void correctionPlace_data();
    void correctionPlace();
    void correctionOnFocus_data();
    void correctionOnFocus();
    void escapeStops_data();
    void escapeStops();
    void quitShortcut();
    void accessibleTexts();
    void answerSaysHowNumbersAreWritten_data();
    void answerSaysHowNumbersAreWritten();
    void slipSaidFirst();
    void scoreHeard_data();
    void scoreHeard();

private:
    void usePresetFile(const QList<Preset> &presets);
    void checkPlacement(const char *when);
    void answerMixed(const DrillSettings &settings, int right);
    void answerPattern(const QString &pattern);
    QStringList shownResult() const;
    QWidget *tabFrom(QWidget *from);
};

// The Preset menu is filled when the window is built, so a fresh window picks up the file.
void TestMainWindow::usePresetFile(const QList<Preset> &presets)
{
    // The file only offers the presets. The new window still runs with the settings in force until
    // the test calls choosePreset() with one of the names, which some tests here leave to a later
    // step.
    ConfigRoot::writeFile(root->presetFile(), presetSections(presets));
    newWindow();
}

// Sends a real Tab key and reports where the focus went, whatever widget that is. The window has
// to be active, or there is no focus widget to report.
QWidget *TestMainWindow::tabFrom(QWidget *from)
{
    QTest::keyClick(from, Qt::Key_Tab);
    return QApplication::focusWidget();
}

// The window's two helpers are the drill's byte swap and digit reversal.
void TestMainWindow::helpersOfTheRules()
{
    // 4660 is 0x1234; with its two bytes exchanged it becomes 0x3412, which is 13330.
    QCOMPARE(MainWindow::inverseWord(4660), 13330);
    // Only the low sixteen bits count: -1 has them all set, and exchanging two equal bytes leaves
    // 0xFFFF, so the result is 65535 and not a negative number.
    QCOMPARE(MainWindow::inverseWord(-1), 65535);
    // The zeros in front are digits like the others and move to the end, so the length stays at
    // eight. An empty text stays empty.
    QCOMPARE(MainWindow::inverse(QStringLiteral("00000110")), QStringLiteral("01100000"));
    QCOMPARE(MainWindow::inverse(QString()), QString());
}

void TestMainWindow::constructedIdle()
{
    QVERIFY(isIdle());
    QVERIFY(window->isVisible());
    for (int row = 0; row < Drill::taskCount; ++row) {
        QVERIFY(taskLabel(row)->text().isEmpty());
        QVERIFY(answerEdit(row)->text().isEmpty());
        QVERIFY(resultLabel(row)->text().isEmpty());
    }
    QVERIFY(label("scoreLabel").isEmpty());
    QVERIFY(label("percentLabel").isEmpty());
    QCOMPARE(label("resultCaptionLabel"), QStringLiteral("Result:"));
    QCOMPARE(button("startButton")->text(), QStringLiteral("Start"));
    QCOMPARE(button("stopButton")->text(), QStringLiteral("Stop"));
    QCOMPARE(button("checkButton")->text(), QStringLiteral("Check"));
    QCOMPARE(widget<QGroupBox>(QStringLiteral("testGroup"))->title(), QStringLiteral("Test"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Radixia"));

    // The summary has no title, and its four lines keep their cells even when empty.
    auto *settingsGroup = widget<QGroupBox>(QStringLiteral("settingsGroup"));
    QVERIFY(settingsGroup->title().isEmpty());
    auto *grid = qobject_cast<QGridLayout *>(settingsGroup->layout());
    QVERIFY(grid);
    // Gives a widget's cell as a point with the column as x and the row as y, so QPoint(1, 0) is
    // the second column of the first row. The values start at -1, which matches no cell, so a
    // widget missing from the grid fails the comparison.
    const auto cell = [grid](QWidget *w) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
        return QPoint(column, row);
    };
    QCOMPARE(cell(widget<QLabel>(QStringLiteral("basesLabel"))), QPoint(0, 0));
    QCOMPARE(cell(widget<QLabel>(QStringLiteral("endianLabel"))), QPoint(1, 0));
    QCOMPARE(cell(widget<QLabel>(QStringLiteral("rangeLabel"))), QPoint(0, 1));
    QCOMPARE(cell(widget<QLabel>(QStringLiteral("inverseLabel"))), QPoint(1, 1));

    // The summary sits above the test panel.
    QVERIFY(settingsGroup->geometry().bottom() < widget<QGroupBox>(QStringLiteral("testGroup"))->geometry().top());
    QVERIFY(window->findChildren<QToolBar *>().isEmpty());
    // Searches among the children and does not call QMainWindow::statusBar(), which would create a
    // status bar when there is none and so spoil the check.
    QVERIFY(!window->findChild<QStatusBar *>());
}

void TestMainWindow::startCheckStopStates()
{
    clickStart();
    QVERIFY(isRunning());
    for (const QString &task : taskTexts())
        QVERIFY(!task.isEmpty());

    // No answer has been typed here, and Check ends the run all the same. Clicking Check is not
    // bound to a complete set of answers, unlike the Return key during a run.
    check();
    QVERIFY(isIdle());

    clickStart();
    QVERIFY(isRunning());
    clickStop();
    QVERIFY(isIdle());

    // Answer fields stay editable after a run, without any effect.
    answerRow(4, QStringLiteral("77"));
    QCOMPARE(answerEdit(4)->text(), QStringLiteral("77"));
    QVERIFY(isIdle());
    // The first run left marks, but the second Start cleared them and Stop set none. A text in
    // this joined list would therefore have come from typing into row 4 after the run.
    QVERIFY(resultTexts().join(QString()).isEmpty());
}

void TestMainWindow::focusAfterStart()
{
    window->activateWindow();
    // Activation reaches the window through the window system and takes a moment. Until it has
    // come, QApplication::focusWidget() gives nothing useful, so the test waits before it looks at
    // the focus.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Puts the focus somewhere other than the first answer, so that the check after Start shows a
    // move and not a focus that was there before.
    button("startButton")->setFocus();
    QCOMPARE(QApplication::focusWidget(), button("startButton"));
    clickStart();
    QCOMPARE(QApplication::focusWidget(), answerEdit(0));
}

void TestMainWindow::tabOrder_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("afterAnswers");
    // Start is disabled during a run and Stop never takes the focus.
    QTest::newRow("running") << true << "checkButton";
    QTest::newRow("idle") << false << "startButton";
}

// Walks the whole ring: down the ten answers, one button, and back to the first answer. Since each
// step is compared, any other widget that took the Tab key would be noticed, not only Stop.
void TestMainWindow::tabOrder()
{
    QFETCH(bool, running);
    QFETCH(QString, afterAnswers);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (running)
        clickStart();
    QWidget *focus = answerEdit(0);
    focus->setFocus();
    for (int row = 1; row < Drill::taskCount; ++row) {
        focus = tabFrom(focus);
        QCOMPARE(focus, answerEdit(row));
    }
    // The last answer leads to the one button that can take the focus in this state: Check during
    // a run, Start when idle.
    focus = tabFrom(focus);
    QCOMPARE(focus, button(qPrintable(afterAnswers)));
    focus = tabFrom(focus);
    QCOMPARE(focus, answerEdit(0));
}

// After a run as well, tabbing passes Stop over.
void TestMainWindow::stopNeverTakesFocus()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *focus = answerEdit(0);
    focus->setFocus();
    // The run is started and stopped first, because Stop is disabled afterwards and disabling or
    // clicking a button is a moment when focus could move to or from it.
    clickStart();
    clickStop();
    QVERIFY(!button("stopButton")->hasFocus());
    // With ten tasks this makes 36 steps, while the idle ring has eleven stops: ten answers and
    // Start. Tab therefore goes round more than three times, enough to meet a stop that shows up
    // only after the first lap.
    for (int step = 0; step < 3 * (Drill::taskCount + 2); ++step) {
        focus = tabFrom(focus);
        QVERIFY(focus != button("stopButton"));
    }
    QCOMPARE(button("stopButton")->focusPolicy(), Qt::NoFocus);
}

// The values of DrillSettings stand in this order: source base, destination base, smallest and
// largest number, digits of binary reversed, bytes exchanged. The twisted rows show that marking
// reads the answer in the form in which the task asks for it.
void TestMainWindow::score_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("scoreLine");
    QTest::addColumn<QString>("percentLine");

    QTest::newRow("none right") << DrillSettings() << 0 << "0 from 10"
                                << "0 %";
    QTest::newRow("seven right") << DrillSettings() << 7 << "7 from 10"
                                 << "70 %";
    QTest::newRow("all right") << DrillSettings() << 10 << "10 from 10"
                               << "100 %";
    QTest::newRow("seven right, hex big-endian to reversed binary")
        << DrillSettings { 16, 2, 0, 65535, true, true } << 7 << "7 from 10"
        << "70 %";
    QTest::newRow("all right, decimal to reversed binary")
        << DrillSettings { 10, 2, 0, 255, true, false } << 10 << "10 from 10"
        << "100 %";
    QTest::newRow("all right, binary big-endian to hex")
        << DrillSettings { 2, 16, 0, 65535, false, true } << 10 << "10 from 10"
        << "100 %";
}

void TestMainWindow::score()
{
    QFETCH(DrillSettings, settings);
    QFETCH(int, right);
    QFETCH(QString, scoreLine);
    QFETCH(QString, percentLine);

    usePresetFile({ { QStringLiteral("drill"), settings } });
    choosePreset(QStringLiteral("drill"));
    clickStart();

    // The wrong rows alternate between another number and no number at all.
    QStringList marks;
    for (int row = 0; row < Drill::taskCount; ++row) {
        // The number is read back from the text of the task under the same settings, since the
        // tasks are random. A value below zero means that the text could not be read in that form,
        // and the answers built from it would be meaningless.
        const int value = Answers::taskValue(taskLabel(row)->text(), settings);
        QVERIFY(value >= 0);
        if (row < right) {
            answerRow(row, Answers::rightAnswer(value, settings));
            marks << QStringLiteral("Ok");
        } else if (row % 2 == 0) {
            // Flipping the lowest bit gives the nearest other number, such as 254 for 255 or 1 for
            // 0. It stays within sixteen bits and can be written in the same form, so the mark is
            // "No" and not "Error".
            answerRow(row, Answers::rightAnswer(value ^ 1, settings));
            marks << QStringLiteral("No");
        } else {
            // An empty answer and a question mark both count as no number. With seven right, row 7
            // gets the question mark, row 8 another number and row 9 nothing, which gives "Error",
            // "No", "Error".
            answerRow(row, row % 4 == 1 ? QString() : QStringLiteral("?"));
            marks << QStringLiteral("Error");
        }
    }
    check();

    QCOMPARE(resultTexts(), marks);
    QCOMPARE(label("scoreLabel"), scoreLine);
    QCOMPARE(label("percentLabel"), percentLine);
    QVERIFY(isIdle());
}

void TestMainWindow::stopLeavesTexts()
{
    clickStart();
    // Every second row gets its right answer, so marking would show "Ok" there. The empty results
    // after Stop then prove that nothing was marked, not that there was nothing to mark.
    for (int row = 0; row < Drill::taskCount; row += 2)
        answerRow(row, rightAnswer(row));
    const QStringList tasks = taskTexts();
    const QStringList answers = answerTexts();

    clickStop();
    QVERIFY(isIdle());
    QCOMPARE(taskTexts(), tasks);
    QCOMPARE(answerTexts(), answers);
    QCOMPARE(resultTexts(), QStringList(Drill::taskCount, QString()));
    QVERIFY(label("scoreLabel").isEmpty());
    QVERIFY(label("percentLabel").isEmpty());
}

void TestMainWindow::nextStartClears()
{
    clickStart();
    for (int row = 0; row < Drill::taskCount; ++row)
        answerRow(row, rightAnswer(row));
    check();
    QCOMPARE(label("scoreLabel"), QStringLiteral("10 from 10"));
    const QStringList tasks = taskTexts();
    const QStringList answers = answerTexts();

    // Whatever Check showed stays until the next Start.
    QCOMPARE(taskTexts(), tasks);
    QCOMPARE(answerTexts(), answers);
    QCOMPARE(resultTexts(), QStringList(Drill::taskCount, QStringLiteral("Ok")));

    clickStart();
    QCOMPARE(answerTexts(), QStringList(Drill::taskCount, QString()));
    QCOMPARE(resultTexts(), QStringList(Drill::taskCount, QString()));
    QVERIFY(label("scoreLabel").isEmpty());
    QVERIFY(label("percentLabel").isEmpty());
    // The default settings give tasks in base 2 from 0 to 255, filled up with zeros to eight
    // digits. The fixed length also shows that the new round has put a task in every row.
    for (const QString &task : taskTexts())
        QCOMPARE(task.size(), 8);
}

void TestMainWindow::sameSecondSameTasks()
{
    // The wide range makes ten equal tasks by chance all but impossible.
    usePresetFile({ { QStringLiteral("wide"), { 16, 10, 0, 65535, false, false } } });
    choosePreset(QStringLiteral("wide"));
    // The two Starts have to fall into one second of the clock for their tasks to be equal. An
    // attempt that crosses a second proves nothing either way and is repeated, up to five times.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        clickStart();
        const QStringList first = taskTexts();
        clickStop();
        clickStart();
        const QStringList second = taskTexts();
        clickStop();
        // The clock is read again after both lists have been taken. If it still shows the second
        // in which the attempt began, both Starts happened within it, and the comparison is valid.
        if (std::time(nullptr) != before)
            continue;
        QCOMPARE(second, first);
        return;
    }
    QFAIL("the clock ticked over between the two Starts in every attempt");
}

void TestMainWindow::menus()
{
    // The menus are compared by position and by identity, so a menu in the wrong place fails even
    // when its text is right. The same is done below for the entries, whose order is part of what
    // is tested.
    const QList<QAction *> bar = window->menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar[0]->menu<QMenu *>(), presetMenu());
    QCOMPARE(bar[1]->menu<QMenu *>(), widget<QMenu>(QStringLiteral("languageMenu")));
    QCOMPARE(bar[2]->menu<QMenu *>(), widget<QMenu>(QStringLiteral("practiceMenu")));
    QCOMPARE(bar[3]->menu<QMenu *>(), widget<QMenu>(QStringLiteral("aboutMenu")));
    QCOMPARE(bar[0]->text(), QStringLiteral("Preset"));
    QCOMPARE(bar[1]->text(), QStringLiteral("Language"));
    QCOMPARE(bar[2]->text(), QStringLiteral("Practice"));
    QCOMPARE(bar[3]->text(), QStringLiteral("About"));

    const QList<QAction *> practice = widget<QMenu>(QStringLiteral("practiceMenu"))->actions();
    QCOMPARE(practice.size(), 4);
    QCOMPARE(practice[0], widget<QAction>(QStringLiteral("retryAction")));
    QCOMPARE(practice[0]->text(), QStringLiteral("Retry Mistakes"));
    QCOMPARE(practice[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(practice[1], widget<QAction>(QStringLiteral("reviewAction")));
    QCOMPARE(practice[1]->text(), QStringLiteral("Review Due"));
    QCOMPARE(practice[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QCOMPARE(practice[2], widget<QAction>(QStringLiteral("historyAction")));
    QCOMPARE(practice[2]->text(), QStringLiteral("History..."));
    QCOMPARE(practice[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QCOMPARE(practice[3], widget<QAction>(QStringLiteral("worksheetAction")));
    QCOMPARE(practice[3]->text(), QStringLiteral("Worksheet..."));
    QCOMPARE(practice[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    const QList<QAction *> about = widget<QMenu>(QStringLiteral("aboutMenu"))->actions();
    QCOMPARE(about.size(), 2);
    QCOMPARE(about[0], widget<QAction>(QStringLiteral("aboutAction")));
    QCOMPARE(about[0]->text(), QStringLiteral("About..."));
    QCOMPARE(about[1], widget<QAction>(QStringLiteral("aboutQtAction")));
    QCOMPARE(about[1]->text(), QStringLiteral("About &Qt..."));

    // This test writes no presets, so the menu holds just the entry that opens the dialog. With
    // presets in the file, their entries join it in the action group that the test of the
    // destruction counts.
    const QList<QAction *> preset = presetMenu()->actions();
    QCOMPARE(preset.size(), 1);
    QCOMPARE(preset[0], widget<QAction>(QStringLiteral("presetAction")));
    QCOMPARE(preset[0]->text(), QStringLiteral("Preset..."));
}

void TestMainWindow::aboutBox()
{
    // Has to exist before the action is triggered: it takes the place of the user and records the
    // box, so that no dialog waits for a click and the test can read title, parent and text
    // afterwards.
    MessageBox::Script user;
    widget<QAction>(QStringLiteral("aboutAction"))->trigger();
    QCOMPARE(user.abouts.size(), 1);

    QCOMPARE(user.abouts.first().title, QStringLiteral("About Radixia"));
    QCOMPARE(user.abouts.first().parent, window.get());
    const QStringList lines = user.abouts.first().text.split(QStringLiteral("<br>"));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("Simulator \"Radixia\" for bases between 2 and 36."));
    // RADIXIA_VERSION is a string literal, which the compiler joins to the one before it. The
    // expected line therefore follows the version of the build without a change here.
    QCOMPARE(lines[1], QStringLiteral("Version: " RADIXIA_VERSION));
    for (const QString &line : lines)
        QVERIFY(!line.trimmed().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::aboutQt()
{
    QString title;
    QString text;
    // The callback is set up before the action, because the box can hold up trigger() until it is
    // closed. Title and text are copied inside it, as the box may be gone once it has been closed.
    ModalAnswer<QMessageBox> answer([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->close();
    });
    widget<QAction>(QStringLiteral("aboutQtAction"))->trigger();
    QVERIFY(answer.shown());

    // The expected title is asked of Qt's own context, so it matches whatever translation of Qt is
    // installed.
    QCOMPARE(title, QMessageBox::tr("About Qt"));
    QVERIFY(text.contains(QStringLiteral("Qt")));
    // The name of the program in the text would mean that the entry had opened the program's own
    // box.
    QVERIFY(!text.contains(QStringLiteral("Radixia")));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::summary_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<QString>("bases");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("inverse");
    QTest::addColumn<QString>("endian");

    const QString little = QStringLiteral("Endianness: <b>little-endian</b>");
    const QString big = QStringLiteral("Endianness: <b>big-endian</b>");
    const QString inverse = QStringLiteral("Inverse byte order");
    const auto bases = [](int source, int destination) {
        return QStringLiteral("Bases (source/destination): <b>%1 / %2</b>").arg(source).arg(destination);
    };
    const auto range
        = [](int min, int max) { return QStringLiteral("Numbers range (min/max): <b>%1 / %2</b>").arg(min).arg(max); };

    // From here on the rows show when a line is filled. The byte order is told when numbers above
    // 255 can occur and one of the bases is 2 or 16. The reversal is told when it is switched on
    // and one of the bases is 2. Otherwise the label stays empty.
    QTest::newRow("default") << DrillSettings() << bases(2, 10) << range(0, 255) << ""
                             << "";
    QTest::newRow("16->10 wide") << DrillSettings { 16, 10, 0, 1000, false, false } << bases(16, 10) << range(0, 1000)
                                 << "" << little;
    QTest::newRow("16->10 wide, big-endian")
        << DrillSettings { 16, 10, 0, 1000, false, true } << bases(16, 10) << range(0, 1000) << "" << big;
    // 256 is the first number that needs a second byte, so the byte order counts here. The row
    // with a largest number of 255 below is the other side of this limit.
    QTest::newRow("10->16 from 256") << DrillSettings { 10, 16, 100, 256, false, true } << bases(10, 16)
                                     << range(100, 256) << "" << big;
    QTest::newRow("10->2 wide") << DrillSettings { 10, 2, 0, 65535, false, false } << bases(10, 2) << range(0, 65535)
                                << "" << little;
    // Base 8 takes no part in the exchange of bytes, nor does base 10, so nothing is said although
    // the range is wide and the option is on.
    QTest::newRow("10->8 wide") << DrillSettings { 10, 8, 0, 65535, false, true } << bases(10, 8) << range(0, 65535)
                                << ""
                                << "";
    QTest::newRow("16->2 narrow, big-endian")
        << DrillSettings { 16, 2, 0, 255, false, true } << bases(16, 2) << range(0, 255) << ""
        << "";
    QTest::newRow("2->16 at 255, big-endian")
        << DrillSettings { 2, 16, 200, 255, false, true } << bases(2, 16) << range(200, 255) << ""
        << "";
    QTest::newRow("binInverse 2->10") << DrillSettings { 2, 10, 0, 255, true, false } << bases(2, 10) << range(0, 255)
                                      << inverse << "";
    QTest::newRow("binInverse 36->2") << DrillSettings { 36, 2, 0, 255, true, false } << bases(36, 2) << range(0, 255)
                                      << inverse << "";
    QTest::newRow("binInverse 10->16") << DrillSettings { 10, 16, 0, 255, true, false } << bases(10, 16)
                                       << range(0, 255) << ""
                                       << "";
    // The two twists are independent: both lines are filled when both conditions hold.
    QTest::newRow("binInverse 10->2 wide")
        << DrillSettings { 10, 2, 0, 1000, true, false } << bases(10, 2) << range(0, 1000) << inverse << little;
}

void TestMainWindow::summary()
{
    QFETCH(DrillSettings, settings);
    QFETCH(QString, bases);
    QFETCH(QString, range);
    QFETCH(QString, inverse);
    QFETCH(QString, endian);

    usePresetFile({ { QStringLiteral("summary"), settings } });
    choosePreset(QStringLiteral("summary"));

    // The labels are compared with their markup, so the bold tags around the values are part of
    // the expected text.
    QCOMPARE(label("basesLabel"), bases);
    QCOMPARE(label("rangeLabel"), range);
    QCOMPARE(label("inverseLabel"), inverse);
    QCOMPARE(label("endianLabel"), endian);
}

// A summary tells the settings it was handed, as they stand when it is told
// to, and not those of the process.
void TestMainWindow::summaryOfTheSettingsHandedIn()
{
    // A settings object of the test's own, separate from SettingsInForce::instance(). It is
    // declared before the summary, which holds a pointer to it, and so is destroyed after it.
    SettingsInForce own;
    SettingsSummary summary(&own);
    own.setSettings(DrillSettings { 16, 2, 0, 1000, false, true });
    summary.showSettings();
    const auto text = [&summary](const char *name) { return summary.findChild<QLabel *>(QLatin1String(name))->text(); };
    QCOMPARE(text("basesLabel"), QStringLiteral("Bases (source/destination): <b>16 / 2</b>"));
    QCOMPARE(text("endianLabel"), QStringLiteral("Endianness: <b>big-endian</b>"));
    // Changed settings show at the next telling, as after the preset dialog.
    own.setSettings(DrillSettings { 2, 10, 0, 255, true, false });
    // Setting new values alone changes nothing on show: the old bases stand until showSettings()
    // is called. A caller that changes settings has to make that call.
    QCOMPARE(text("basesLabel"), QStringLiteral("Bases (source/destination): <b>16 / 2</b>"));
    summary.showSettings();
    QCOMPARE(text("inverseLabel"), QStringLiteral("Inverse byte order"));
    // The range now ends at 255, so the line with the byte order, filled a moment ago, has to be
    // emptied and not just left alone.
    QVERIFY(text("endianLabel").isEmpty());
    // The settings of the process are still the defaults, so neither of the two changes went past
    // the object that was handed in.
    QVERIFY(SettingsInForce::instance()->settings() == DrillSettings());
}

void TestMainWindow::buttonsShareCheckWidth()
{
    // Check takes the width it asks for, and Start and Stop are pinned to it by equal minimum and
    // maximum widths, which no layout can stretch or squeeze. A failed comparison leaves only the
    // lambda, but it still marks the test as failed.
    const auto checkWidths = [this] {
        QPushButton *checkButton = button("checkButton");
        QCOMPARE(checkButton->width(), checkButton->sizeHint().width());
        for (const char *name : { "startButton", "stopButton" }) {
            QCOMPARE(button(name)->width(), checkButton->width());
            QCOMPARE(button(name)->minimumWidth(), checkButton->width());
            QCOMPARE(button(name)->maximumWidth(), checkButton->width());
        }
    };
    checkWidths();

    // A caption of Start much longer than Check's does not widen the buttons.
    LongWordsTranslator longWords;
    // The window has to get the language change before its captions are read, so each change of
    // translator is followed by deliverLanguageChange().
    QCoreApplication::installTranslator(&longWords);
    deliverLanguageChange();
    QCOMPARE(button("startButton")->text(), QStringLiteral("Start a brand new drill now"));
    // Makes sure that the case is a real one: left to itself, Start would now ask for more room
    // than Check has.
    QVERIFY(button("startButton")->sizeHint().width() > button("checkButton")->width());
    checkWidths();
    QCoreApplication::removeTranslator(&longWords);
    deliverLanguageChange();
    checkWidths();
}

void TestMainWindow::rowZeroSurvivesRetranslate()
{
    // The preset holds the default settings, so choosing it later changes no setting and still
    // makes the window set its texts anew.
    usePresetFile({ { QStringLiteral("same"), DrillSettings() } });
    clickStart();
    // Row 0 matters most, because its widgets carry the minimum widths of their columns, which are
    // measured anew along with the texts. Row 5 stands for the rows that do no such duty.
    answerRow(0, QStringLiteral("12"));
    answerRow(5, QStringLiteral("34"));
    const QStringList tasks = taskTexts();
    const QStringList answers = answerTexts();

    retranslate();
    QVERIFY(isRunning());
    QCOMPARE(taskTexts(), tasks);
    QCOMPARE(answerTexts(), answers);
    QCOMPARE(resultTexts(), QStringList(Drill::taskCount, QString()));

    answerRow(0, rightAnswer(0));
    check();
    QCOMPARE(resultLabel(0)->text(), QStringLiteral("Ok"));
    // Taken again after Check, since row 0 has had a new answer since the first copy. The older
    // list would no longer match.
    const QStringList answersAfterCheck = answerTexts();
    const QStringList results = resultTexts();
    const QString scoreLine = label("scoreLabel");

    // Choosing a preset after the run re-texts the window as well.
    choosePreset(QStringLiteral("same"));
    QVERIFY(isIdle());
    QCOMPARE(taskTexts(), tasks);
    QCOMPARE(answerTexts(), answersAfterCheck);
    QCOMPARE(resultTexts(), results);
    QCOMPARE(label("scoreLabel"), scoreLine);
}

void TestMainWindow::rowZeroMinimumWidthsNeverShrink()
{
    usePresetFile({ { QStringLiteral("base36"), { 36, 10, 0, 65535, false, false } },
        { QStringLiteral("binary"), { 2, 10, 0, 255, false, false } } });
    // The widths of row 0 in the order of the columns: task, answer, result. Comparing the whole
    // list at once shows that no column has changed.
    const auto minimumWidths = [this] {
        return QList<int> { taskLabel(0)->minimumWidth(), answerEdit(0)->minimumWidth(),
            resultLabel(0)->minimumWidth() };
    };
    const QList<int> initial = minimumWidths();
    for (int width : initial)
        QVERIFY(width > 0);

    choosePreset(QStringLiteral("base36"));
    const QList<int> wide = minimumWidths();
    // Twenty fill zeros and sixteen ones against eight ones.
    QVERIFY(wide[0] > initial[0]);
    // The preset makes only the tasks longer. Answer and result keep their widths, so the columns
    // are measured one by one.
    QCOMPARE(wide[1], initial[1]);
    QCOMPARE(wide[2], initial[2]);

    choosePreset(QStringLiteral("binary"));
    // Confirms that the narrower preset is really in force. Without it the equal widths below
    // could come from a choice that had no effect.
    QCOMPARE(label("basesLabel"), QStringLiteral("Bases (source/destination): <b>2 / 10</b>"));
    QCOMPARE(minimumWidths(), wide);
    // The whole task column keeps that width, not just row 0.
    auto *grid = qobject_cast<QGridLayout *>(widget<QGroupBox>(QStringLiteral("testGroup"))->layout());
    QVERIFY(grid);
    // A grid column is as wide as its widest minimum, so the minimum of row 0 reaches all the
    // rows. The cells are measured because a label itself may be narrower than its cell.
    for (int row = 0; row < Drill::taskCount; ++row)
        QVERIFY(grid->cellRect(row, 0).width() >= wide[0]);

    // The result column keeps the width of the longest "not checking" shown so far.
    LongWordsTranslator longWords;
    QCoreApplication::installTranslator(&longWords);
    deliverLanguageChange();
    const QList<int> longWordsWidths = minimumWidths();
    QVERIFY(longWordsWidths[2] > wide[2]);
    QCoreApplication::removeTranslator(&longWords);
    deliverLanguageChange();
    // The English word is short again, but the column stays as wide as the long one made it.
    // Columns can grow with a language and do not jump back.
    QCOMPARE(minimumWidths(), longWordsWidths);
}

// Three ways by which the window's texts are set anew. The language can be changed during a run,
// while the two ways through a preset are taken after Stop.
void TestMainWindow::firstAnswerKeepsItsEditing_data()
{
    QTest::addColumn<QString>("retexting");
    QTest::newRow("language switched twice during a drill") << QStringLiteral("language");
    QTest::newRow("preset chosen after a drill") << QStringLiteral("preset");
    QTest::newRow("preset dialog closed after a drill") << QStringLiteral("dialog");
}

// Re-texting and re-sizing the window leave the first answer as the user left
// it: its text, cursor, selection and undo history.
void TestMainWindow::firstAnswerKeepsItsEditing()
{
    QFETCH(QString, retexting);

    usePresetFile({ { QStringLiteral("same"), DrillSettings() } });
    // Keys, cursor and selection belong to a field that has the focus, so the window is made
    // active before the typing starts.
    activate();
    clickStart();
    QLineEdit *answer = answerEdit(0);
    QTest::keyClicks(answer, QStringLiteral("1234"));
    // Home puts the cursor at 0 and Right at 1; two more steps with Shift select up to 3. That
    // leaves "23" selected and the cursor at 3, a state that setting the text again would destroy.
    QTest::keyClick(answer, Qt::Key_Home);
    QTest::keyClick(answer, Qt::Key_Right);
    QTest::keyClick(answer, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(answer, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(answer->selectedText(), QStringLiteral("23"));
    QCOMPARE(answer->cursorPosition(), 3);

    if (retexting == QLatin1String("language")) {
        chooseLanguage(QStringLiteral("cs"));
        // Shows that the switch to the other language really took place. Otherwise going back to
        // English would be a step without any effect, and the test would prove nothing.
        QCOMPARE(button("checkButton")->text(), QStringLiteral("Ověřit"));
        chooseLanguage(QStringLiteral("en"));
    } else {
        // Stop and not Check ends the run, since a checked answer no longer follows the undo key
        // and the end of this test needs its history.
        clickStop();
        if (retexting == QLatin1String("preset"))
            choosePreset(QStringLiteral("same"));
        else
            inPresetDialog([](PresetConfDlg *) {});
    }
    QCOMPARE(button("checkButton")->text(), QStringLiteral("Check"));

    QCOMPARE(answer->text(), QStringLiteral("1234"));
    QCOMPARE(answer->selectedText(), QStringLiteral("23"));
    QCOMPARE(answer->selectionStart(), 1);
    QCOMPARE(answer->cursorPosition(), 3);
    QVERIFY(answer->isUndoAvailable());
    answer->undo();
    // How much one undo takes back depends on how the field groups its keystrokes, so the test
    // asks just for a different text. Redo then has to bring the whole answer back.
    QVERIFY(answer->text() != QLatin1String("1234"));
    answer->redo();
    QCOMPARE(answer->text(), QStringLiteral("1234"));
}

void TestMainWindow::secondRetranslateChangesNothing()
{
    // Lists what the window shows together with the sizes that setting the texts can move: minimum
    // widths, button widths, position and maximum size. As text, a difference names the widget in
    // the failure message.
    const auto snapshot = [this] {
        QStringList state;
        for (const QLabel *l : window->findChildren<QLabel *>())
            state << l->objectName() + QLatin1Char('=') + l->text() + QStringLiteral(" min %1").arg(l->minimumWidth());
        for (const QLineEdit *e : window->findChildren<QLineEdit *>())
            state << e->objectName() + QLatin1Char('=') + e->text() + QStringLiteral(" min %1").arg(e->minimumWidth());
        for (const QPushButton *b : window->findChildren<QPushButton *>())
            state << b->objectName() + QLatin1Char('=') + b->text()
                    + QStringLiteral(" %1 %2").arg(b->width()).arg(b->isEnabled());
        for (const QGroupBox *g : window->findChildren<QGroupBox *>())
            state << g->objectName() + QLatin1Char('=') + g->title();
        for (const QMenu *m : window->findChildren<QMenu *>())
            state << m->objectName() + QLatin1Char('=') + m->title();
        for (const QAction *a : window->findChildren<QAction *>())
            state << a->objectName() + QLatin1Char('=') + a->text();
        const QRect g = window->geometry();
        state << window->windowTitle()
              << QStringLiteral("geometry %1 %2 %3 %4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
              << QStringLiteral("maximum %1 %2").arg(window->maximumWidth()).arg(window->maximumHeight());
        return state;
    };

    clickStart();
    answerRow(0, QStringLiteral("1"));
    answerRow(9, QStringLiteral("9"));
    // The first pass may still move things, for instance a window that is not in its place yet.
    // From then on the result has to be stable, so the copy is taken after it and compared after
    // the second pass.
    retranslate();
    const QStringList once = snapshot();
    retranslate();
    QCOMPARE(snapshot(), once);
}

void TestMainWindow::centredOnScreen()
{
    // Worked out anew at each call, because the size of the window changes in the course of the
    // test.
    const auto expected = [this] {
        return QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignCenter, window->size(), QGuiApplication::primaryScreen()->availableGeometry());
    };
    QCOMPARE(window->geometry(), expected());

    // A window the user moved jumps back after every re-texting.
    window->move(0, 0);
    // Checks that the move was carried out, so that the return to the middle below is something
    // the window did.
    QCOMPARE(window->pos(), QPoint(0, 0));
    retranslate();
    QCOMPARE(window->geometry(), expected());

    // A preset that widens the task column by far more than the growth
    // allowance: the window still takes its new size at once, and centred.
    usePresetFile({ { QStringLiteral("base36"), { 36, 10, 0, 65535, false, false } } });
    // Measured in the window that usePresetFile() has just made, before the preset widens it. The
    // size of the window from the first half of the test would be no fair reference.
    const QSize before = window->size();
    window->move(3, 5);
    choosePreset(QStringLiteral("base36"));
    QCoreApplication::processEvents();
    auto *testGroup = widget<QGroupBox>(QStringLiteral("testGroup"));
    // A window that grew too little would squeeze the panel below its minimum or push it over the
    // edge of the central widget. These two checks catch the one and the other.
    QVERIFY(testGroup->width() >= testGroup->minimumSizeHint().width());
    QVERIFY(window->centralWidget()->rect().contains(testGroup->geometry()));
    QVERIFY(window->width() > before.width() + 100);
    QCOMPARE(window->geometry(), expected());
    // The window cannot grow beyond what the last re-texting gave it.
    QCOMPARE(window->maximumSize(), window->size());
}

void TestMainWindow::destructionReleasesEverythingOnce()
{
    // Preset entries and a finished run give the window all it ever makes.
    ConfigRoot::writeFile(root->presetFile(),
        presetSections({ { QStringLiteral("one"), DrillSettings() },
            { QStringLiteral("two"), { 16, 2, 0, 65535, false, true } } }));
    // The test's own window is destroyed first and pending deletions are carried out, so that the
    // list of top-level widgets holds just those that have nothing to do with the window under
    // test.
    window.reset();
    // processEvents() outside an event loop does not carry out deleteLater(), so the deferred
    // deletions are asked for by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList topLevelsBefore = QApplication::topLevelWidgets();

    auto *doomed = new MainWindow;
    doomed->show();
    QVERIFY(QTest::qWaitForWindowExposed(doomed));
    QTest::mouseClick(doomed->findChild<QPushButton *>(QStringLiteral("startButton")), Qt::LeftButton);
    QTest::mouseClick(doomed->findChild<QPushButton *>(QStringLiteral("checkButton")), Qt::LeftButton);

    // Collected after Start and Check, so the list also holds objects that the window makes only
    // in the course of a round.
    const QList<QObject *> created = doomed->findChildren<QObject *>();
    QStringList expectedNames = { QStringLiteral("mainWidget"), QStringLiteral("settingsGroup"),
        QStringLiteral("testGroup"), QStringLiteral("presetMenu"), QStringLiteral("languageMenu"),
        QStringLiteral("aboutMenu"), QStringLiteral("presetAction"), QStringLiteral("aboutAction"),
        QStringLiteral("aboutQtAction"), QStringLiteral("presetGroup"), QStringLiteral("languageGroup") };
    for (int row = 0; row < Drill::taskCount; ++row)
        expectedNames << QStringLiteral("taskLabel%1").arg(row) << QStringLiteral("answerEdit%1").arg(row)
                      << QStringLiteral("resultLabel%1").arg(row);
    // A check on the list itself: the parts that matter have to be among the children, or the
    // counting below would pass by leaving them out.
    for (const QString &name : expectedNames)
        QVERIFY2(doomed->findChild<QObject *>(name), qPrintable(name));
    QCOMPARE(doomed->findChild<QActionGroup *>(QStringLiteral("presetGroup"))->actions().size(), 2);
    QVERIFY(!doomed->findChildren<QLayout *>().isEmpty());

    // Every object starts with a count of 0, so one that is never destroyed differs from one that
    // is destroyed once. The pointers serve as keys only and are not followed after the deletion.
    QHash<QObject *, int> destroyedCount;
    QList<QPointer<QObject>> tracked;
    for (QObject *object : created) {
        tracked << QPointer<QObject>(object);
        destroyedCount.insert(object, 0);
        // The signal comes from the destructor of QObject, when the derived part is already gone,
        // so the handler uses the address and nothing else. The table is captured by reference and
        // outlives the window, which is deleted further down in this method.
        connect(object, &QObject::destroyed, this, [&destroyedCount](QObject *gone) { ++destroyedCount[gone]; });
    }

    delete doomed;
    // Any deferred deletion still pending for one of them would strike now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    // Two proofs for each object: the guarded pointer has become null, and the signal came exactly
    // once. A count of 0 would be a leak and a higher one a second destruction at the same
    // address.
    for (int i = 0; i < created.size(); ++i) {
        QVERIFY2(tracked[i].isNull(), qPrintable(QString::number(i)));
        QCOMPARE(destroyedCount.value(created[i]), 1);
    }
    // Counting an address that is not in the table would add it, so an equal size means that the
    // handler met no object it did not know.
    QCOMPARE(destroyedCount.size(), created.size());
    // Windows without a parent are no children and escape the list above. A top-level widget that
    // was not there before would be one that the window left behind.
    for (QWidget *topLevel : QApplication::topLevelWidgets())
        QVERIFY(topLevelsBefore.contains(topLevel));
}

void TestMainWindow::startLeavesNoUndoHistory_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("answered and checked") << true;
    QTest::newRow("typed, erased and stopped") << false;
}

// A text that looks empty does not prove an empty history, so both ways are tried: answers that
// are still there, and answers typed and then erased, which undo could bring back from the round
// before.
void TestMainWindow::startLeavesNoUndoHistory()
{
    QFETCH(bool, checked);

    clickStart();
    for (int row = 0; row < Drill::taskCount; ++row) {
        QTest::keyClicks(answerEdit(row), QStringLiteral("123"));
        if (!checked) {
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(answerEdit(row), Qt::Key_Backspace);
        }
    }
    if (checked)
        check();
    else
        clickStop();
    // After Stop the undo key does undo: the last row gets something of its
    // past back. A checked answer stays as it was marked.
    const QString before = answerEdit(9)->text();
    QTest::keySequence(answerEdit(9), QKeySequence::Undo);
    // Compares two truths: after Check the undo key must leave the text as it was, and after Stop
    // it must change it. The second case also shows that there was a history for the next Start to
    // clear.
    QCOMPARE(answerEdit(9)->text() == before, checked);

    clickStart();
    for (int row = 0; row < Drill::taskCount; ++row) {
        // Asked twice, through the property and through the key itself, as the window may treat
        // the key in its own way. Neither may bring back anything of the round before.
        QVERIFY(!answerEdit(row)->isUndoAvailable());
        QTest::keySequence(answerEdit(row), QKeySequence::Undo);
        QCOMPARE(answerEdit(row)->text(), QString());
    }
}

void TestMainWindow::taskTextsLineUp_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::newRow("hexadecimal") << record(16, 10);
    QTest::newRow("decimal, wide") << record(10, 16, 0, 1000);
    QTest::newRow("base 36, wide") << record(36, 10, 0, 65535);
}

// Row 0 is as wide as the column; its text stands in the middle like the others'.
void TestMainWindow::taskTextsLineUp()
{
    QFETCH(DrillSettings, settings);

    usePresetFile({ { QStringLiteral("drill"), settings } });
    choosePreset(QStringLiteral("drill"));
    clickStart();
    QCoreApplication::processEvents();
    // The test means something only when row 0 has room to spare. If its text filled the label,
    // left, centre and right would look the same.
    QVERIFY(taskLabel(0)->width() > taskLabel(0)->fontMetrics().horizontalAdvance(taskLabel(0)->text()) + 10);

    const QPair<int, int> reference = inkSpan(taskLabel(1), window.get());
    QVERIFY(reference.first >= 0);
    for (int row = 0; row < Drill::taskCount; ++row) {
        QCOMPARE(taskLabel(row)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // The ends are added below and not halved, so the limit of 8 is a distance of 4 pixels
        // between the middles. Ink from 30 to 37 against 32 to 41 gives 67 and 73, a difference of
        // 6, which passes.
        const QPair<int, int> span = inkSpan(taskLabel(row), window.get());
        QVERIFY(span.first >= 0);
        const QString where = QStringLiteral("row %1 (%2) from %3 to %4, row 1 (%5) from %6 to %7")
                                  .arg(row)
                                  .arg(taskLabel(row)->text())
                                  .arg(span.first)
                                  .arg(span.second)
                                  .arg(taskLabel(1)->text())
                                  .arg(reference.first)
                                  .arg(reference.second);
        // The digits differ from row to row, so their ink may by a few pixels.
        QVERIFY2(qAbs(span.first + span.second - reference.first - reference.second) <= 8, qPrintable(where));
    }
}

// In each direction a window that fits is centred and one that does not fit starts at the edge of
// the available area, so that its top left corner can be reached. The two directions are decided
// separately.
void TestMainWindow::placeWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("topLeft");

    const QRect screen(0, 0, 800, 600);
    QTest::newRow("fits") << QSize(300, 200) << screen << QMargins() << QPoint(250, 200);
    // Half the window is taken from half the screen, each rounded down: 400 - 150 gives 250.
    // Halving the difference of 499 would give 249.
    QTest::newRow("fits, odd difference") << QSize(301, 201) << screen << QMargins() << QPoint(250, 200);
    QTest::newRow("fits, below a panel") << QSize(300, 200) << QRect(100, 50, 800, 600) << QMargins()
                                         << QPoint(350, 250);
    QTest::newRow("just fits") << QSize(800, 600) << screen << QMargins() << QPoint(0, 0);
    QTest::newRow("too tall") << QSize(300, 700) << screen << QMargins() << QPoint(250, 0);
    QTest::newRow("too tall, below a panel")
        << QSize(300, 700) << QRect(0, 32, 800, 568) << QMargins() << QPoint(250, 32);
    QTest::newRow("too wide") << QSize(900, 200) << screen << QMargins() << QPoint(0, 200);
    QTest::newRow("too wide, beside a panel")
        << QSize(900, 200) << QRect(48, 0, 752, 600) << QMargins() << QPoint(48, 200);
    QTest::newRow("too large") << QSize(900, 700) << screen << QMargins() << QPoint(0, 0);
    QTest::newRow("one pixel too wide and too tall") << QSize(801, 601) << screen << QMargins() << QPoint(0, 0);
    QTest::newRow("scaled twice on 1280x800")
        << QSize(802, 898) << QRect(0, 0, 1280, 800) << QMargins() << QPoint(239, 0);
    // A screen can have negative coordinates. Half of 1280 is added to the left edge at -1280 and
    // half of the width taken off, which gives -840.
    QTest::newRow("screen left of the primary")
        << QSize(400, 300) << QRect(-1280, 0, 1280, 1024) << QMargins() << QPoint(-840, 362);
    QTest::newRow("too tall, screen above the primary")
        << QSize(400, 1100) << QRect(0, -1024, 1280, 1024) << QMargins() << QPoint(440, -1024);

    // A title bar of 20 pixels, borders of 1 and a bottom edge of 5.
    const QMargins frame(1, 20, 1, 5);
    QTest::newRow("fits, framed") << QSize(300, 200) << screen << frame << QPoint(250, 200);
    // Centred, the window would start at 300 - 290 = 10, and ten pixels of the title bar would be
    // above the screen. It is moved down to 20. The bottom edge of the frame then lies outside, so
    // the top takes precedence.
    QTest::newRow("fits, title bar not above") << QSize(300, 580) << screen << frame << QPoint(250, 20);
    QTest::newRow("too tall, framed") << QSize(300, 700) << screen << frame << QPoint(250, 20);
    // The available area starts at 32 and the title bar takes 20 more, so the contents begin at
    // 52.
    QTest::newRow("too tall, framed, below a panel")
        << QSize(300, 700) << QRect(0, 32, 800, 568) << frame << QPoint(250, 52);
    QTest::newRow("too wide, framed") << QSize(900, 200) << screen << frame << QPoint(1, 200);
    QTest::newRow("too large, framed") << QSize(900, 700) << screen << frame << QPoint(1, 20);
    QTest::newRow("scaled twice on 1366x768, framed")
        << QSize(401, 419) << QRect(0, 0, 683, 384) << QMargins(1, 10, 1, 3) << QPoint(141, 10);
}

void TestMainWindow::placeWindow()
{
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, topLeft);
    // The rectangle keeps the size it was given in every row: an oversized window is placed and
    // not shrunk.
    QCOMPARE(ScreenPlacement::placeWindow(size, available, frame), QRect(topLeft, size));
}

// Also run by CTest on a screen smaller than the window.
void TestMainWindow::placedOnScreen()
{
    checkPlacement("at start-up");
    // A failed check in the helper returns from the helper alone. Without this question the test
    // would go on and pile up failures that follow from the first.
    if (QTest::currentTestFailed())
        return;
    // Moves the window away first, so that a correct place afterwards is the work of the new
    // texts.
    window->move(7, 9);
    retranslate();
    checkPlacement("after re-texting");
    if (QTest::currentTestFailed())
        return;
    usePresetFile({ { QStringLiteral("base36"), { 36, 10, 0, 65535, false, false } } });
    choosePreset(QStringLiteral("base36"));
    checkPlacement("after a preset that widens the window");
}

// Works out the expected place on its own, without ScreenPlacement, from the screen on which the
// test happens to run.
void TestMainWindow::checkPlacement(const char *when)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = window->geometry();
    const bool tooWide = placed.width() > available.width();
    const bool tooTall = placed.height() > available.height();
    const QString context = QStringLiteral("%1: window %2x%3 at %4,%5 on %6x%7 at %8,%9")
                                .arg(QLatin1String(when))
                                .arg(placed.width())
                                .arg(placed.height())
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(available.width())
                                .arg(available.height())
                                .arg(available.x())
                                .arg(available.y());
    // A run that is meant to show an oversized window sets this variable. If the window did fit,
    // such a run would pass without having tested its case, so it fails instead.
    if (qEnvironmentVariableIsSet("RADIXIA_EXPECT_OVERSIZED"))
        QVERIFY2(tooWide || tooTall, qPrintable(context));
    // The rule of placeWindow_data() once more: the edge of the available area in a direction
    // where the window is too large, otherwise the middle with both halves rounded down.
    const QPoint expected(tooWide ? available.x() : available.x() + available.width() / 2 - placed.width() / 2,
        tooTall ? available.y() : available.y() + available.height() / 2 - placed.height() / 2);
    // The offscreen platform shifts a window by the frame it pretends to draw,
    // two device pixels, which a scale factor rounds to a logical one or two.
    const QPoint offset = placed.topLeft() - expected;
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2, qPrintable(context));
}

// Rows 0 to right-1 right, then in turn another number, no answer and no number.
void TestMainWindow::answerMixed(const DrillSettings &settings, int right)
{
    // With four right, rows 6 and 9 get another number, 4 and 7 nothing and 5 and 8 a question
    // mark. With none right, row 3 is one with another number. Several tests rely on these
    // positions, so a change here reaches their expected marks.
    for (int row = 0; row < Drill::taskCount; ++row) {
        // The settings handed in have to be those that dealt the tasks, or the texts would be read
        // in the wrong form and even the "right" answers would be wrong.
        const int value = Answers::taskValue(taskLabel(row)->text(), settings);
        QVERIFY(value >= 0);
        if (row < right)
            answerRow(row, Answers::rightAnswer(value, settings));
        else if (row % 3 == 0)
            answerRow(row, Answers::rightAnswer(value ^ 1, settings));
        else if (row % 3 == 1)
            answerRow(row, QString());
        else
            answerRow(row, QStringLiteral("?"));
    }
}

void TestMainWindow::rightAnswerTooltips_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::newRow("binary to decimal") << DrillSettings();
    QTest::newRow("decimal to reversed binary") << record(10, 2, 0, 255, true);
    QTest::newRow("binary to swapped hexadecimal") << record(2, 16, 0, 65535, false, true);
    QTest::newRow("hexadecimal to swapped binary") << record(16, 2, 0, 65535, false, true);
    QTest::newRow("decimal to base 36, wide") << record(10, 36, 0, 65535);
}

void TestMainWindow::rightAnswerTooltips()
{
    QFETCH(DrillSettings, settings);

    usePresetFile({ { QStringLiteral("drill"), settings } });
    choosePreset(QStringLiteral("drill"));
    clickStart();
    answerMixed(settings, 4);
    check();

    // QFontInfo gives the family that is really used, which can differ from the one that was asked
    // for where that is not installed.
    const QString monospace = QStringLiteral("font-family:'%1'").arg(QFontInfo(taskLabel(0)->font()).family());
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString task = taskLabel(row)->text();
        const QString right = Answers::shownAnswer(Answers::taskValue(task, settings), settings);
        // The chain repeats the order of answerMixed(): the first four rows are right, then every
        // third row has another number, and the others have none.
        QCOMPARE(resultLabel(row)->text(), QLatin1String(row < 4 ? "Ok" : row % 3 == 0 ? "No" : "Error"));
        const QString tip = resultLabel(row)->toolTip();
        QCOMPARE(answerEdit(row)->toolTip(), tip);
        // A right answer has no correction, so both the mark and the field stay without a tooltip.
        if (row < 4) {
            QCOMPARE(tip, QString());
            continue;
        }
        // The working, one step a line, ends in the right answer, with its digits in the task's font.
        QVERIFY(Qt::mightBeRichText(tip));
        QVERIFY2(tip.contains(monospace), qPrintable(tip));
        const QStringList lines = tipLines(tip);
        // The last line is the right answer, so a second line means that at least one step of the
        // working is there as well.
        QVERIFY2(lines.size() >= 2, qPrintable(tip));
        QCOMPARE(lines.last(), QStringLiteral("Right answer: ") + right);
        // Typed as the tooltip shows it, the answer is right.
        QCOMPARE(Drill::markAnswer(task, right, settings), Drill::Mark::Ok);
    }

    // The tooltips belong to the round that was checked. Left in place, they would give the old
    // tasks' answers beside the new tasks.
    clickStart();
    for (int row = 0; row < Drill::taskCount; ++row) {
        QCOMPARE(resultLabel(row)->toolTip(), QString());
        QCOMPARE(answerEdit(row)->toolTip(), QString());
    }
}

// The tooltips go with the marks, which keep the language of their Check;
// the names of the fields follow the language at once.
void TestMainWindow::tooltipsKeepTheirLanguage()
{
    clickStart();
    answerMixed(DrillSettings(), 0);
    check();
    // The empty braces stand for default settings, the same as those passed to taskValue(). Row 3
    // is used since answerMixed() with none right puts another number there, which is marked "No".
    const QString right = Answers::shownAnswer(Answers::taskValue(taskLabel(3)->text(), DrillSettings()), {});
    // A copy from before the change of language, to compare the whole markup with later and not
    // just its last line.
    const QString tip = resultLabel(3)->toolTip();
    QCOMPARE(tipLines(tip).last(), QStringLiteral("Right answer: ") + right);

    LearnerWordsTranslator learnerWords;
    QCoreApplication::installTranslator(&learnerWords);
    deliverLanguageChange();
    // Rows are counted from 0 in the code and from 1 for the learner, so row 3 is the fourth
    // answer.
    QCOMPARE(accessibleText(answerEdit(3), QAccessible::Name), QStringLiteral("Antwort 4"));
    QCOMPARE(resultLabel(3)->text(), QStringLiteral("No"));
    QCOMPARE(resultLabel(3)->toolTip(), tip);
    QCOMPARE(answerEdit(3)->toolTip(), tip);

    clickStart();
    QVERIFY(accessibleText(answerEdit(0), QAccessible::Description).startsWith(QStringLiteral("Aufgabe ")));
    answerMixed(DrillSettings(), 0);
    check();
    const QString next = Answers::shownAnswer(Answers::taskValue(taskLabel(3)->text(), DrillSettings()), {});
    // The round checked after the change has its correction in the new words, so the language is
    // picked when Check runs.
    QCOMPARE(tipLines(resultLabel(3)->toolTip()).last(), QStringLiteral("Richtig: ") + next);
    QVERIFY(accessibleText(resultLabel(3), QAccessible::Description)
                .endsWith(QStringLiteral("\nRichtig: ") + Drill::spokenDigits(next)));

    // Removed while it still exists, and the names have to go back to English at once, as they
    // went over before.
    QCoreApplication::removeTranslator(&learnerWords);
    deliverLanguageChange();
    QCOMPARE(accessibleText(answerEdit(3), QAccessible::Name), QStringLiteral("Answer 4"));
}

void TestMainWindow::markColours()
{
    // Declared first, so that it holds the palette from before the test and puts it back even if
    // one of the checks below returns early.
    const PaletteGuard restorePalette;
    clickStart();
    answerMixed(DrillSettings(), 4);
    check();

    const auto checkColours = [this](const char *palette) {
        for (int row = 0; row < Drill::taskCount; ++row) {
            const Drill::Mark mark = row < 4 ? Drill::Mark::Ok : row % 3 == 0 ? Drill::Mark::No : Drill::Mark::Error;
            // The palette keeps colours for the active and the inactive window apart. A mark
            // coloured in one group alone would lose its colour when the window does not have the
            // focus, as it may not have in a test.
            for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
                const QColor background = window->palette().color(group, QPalette::Window);
                const QColor shown = resultLabel(row)->palette().color(group, QPalette::WindowText);
                const QString context = QStringLiteral("%1, row %2: %3 on %4")
                                            .arg(QLatin1String(palette))
                                            .arg(row)
                                            .arg(shown.name(), background.name());
                // The colour is compared with the one that MarkColours gives for this background,
                // and its contrast is then measured separately, so both the choice and its
                // legibility are held.
                QVERIFY2(shown == MarkColours::markColour(mark, background), qPrintable(context));
                QVERIFY2(
                    MarkColours::contrastRatio(shown, background) >= MarkColours::minimumContrast, qPrintable(context));
                // Only the marks are coloured.
                QCOMPARE(taskLabel(row)->palette().color(group, QPalette::WindowText),
                    window->palette().color(group, QPalette::WindowText));
                QCOMPARE(answerEdit(row)->palette().color(group, QPalette::Text),
                    window->palette().color(group, QPalette::Text));
            }
        }
    };
    checkColours("light");
    if (QTest::currentTestFailed())
        return;
    // Kept for the comparison with the dark palette. Row 0 is right and row 6 has another number,
    // so these are the colours of two different marks, which must not be the same.
    const QColor lightOk = resultLabel(0)->palette().color(QPalette::WindowText);
    const QColor lightNo = resultLabel(6)->palette().color(QPalette::WindowText);
    QVERIFY(lightOk != lightNo);

    // The marks already stand when the palette changes, and no Check follows. They have to take
    // new colours from the change itself, which the events processed next carry to the widgets.
    QApplication::setPalette(darkPalette());
    QCoreApplication::processEvents();
    // Makes sure that the window has taken the dark palette, or the second pass would just repeat
    // the first.
    QCOMPARE(window->palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
    checkColours("dark");
    if (QTest::currentTestFailed())
        return;
    QVERIFY(resultLabel(0)->palette().color(QPalette::WindowText) != lightOk);

    // Start takes the colours away with the marks.
    clickStart();
    for (int row = 0; row < Drill::taskCount; ++row) {
        // Qt sets this attribute on a widget with palette entries of its own. Its absence shows
        // that the label inherits again and will follow later changes, which an equal colour alone
        // would not show.
        QVERIFY(!resultLabel(row)->testAttribute(Qt::WA_SetPalette));
        QCOMPARE(
            resultLabel(row)->palette().color(QPalette::WindowText), window->palette().color(QPalette::WindowText));
    }
}

void TestMainWindow::keyboardDrill_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("right");
    QTest::newRow("Return, three missed") << Qt::Key_Return << Qt::KeyboardModifiers() << 7;
    QTest::newRow("keypad Enter, three missed") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 7;
    QTest::newRow("Return, none missed") << Qt::Key_Return << Qt::KeyboardModifiers() << 10;
    QTest::newRow("Return, all missed") << Qt::Key_Return << Qt::KeyboardModifiers() << 0;
}

// Return (Start), answer, Return, ..., Return (Check), Return through the
// misses, Return (Start again).
void TestMainWindow::keyboardDrill()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, right);

    // A new window waits for the Return that starts.
    activate();
    // Nothing is focused by the test itself: the window has to offer Start when it opens.
    QCOMPARE(QApplication::focusWidget(), button("startButton"));
    // The second round begins where the first ended, on Start, without any help from the test.
    // That shows that the cycle can be repeated with one key.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QVERIFY(isRunning());
        QCOMPARE(answerTexts(), QStringList(Drill::taskCount, QString()));
        for (int row = 0; row < Drill::taskCount; ++row) {
            QCOMPARE(QApplication::focusWidget(), answerEdit(row));
            // The letter is no number here, so the row is missed, but it is an answer that has
            // been given. Return therefore goes on to the next row, and in the last one it checks.
            QTest::keyClicks(answerEdit(row), row < right ? rightAnswer(row) : QStringLiteral("x"));
            QTest::keyClick(answerEdit(row), key, modifiers);
        }
        QVERIFY(isIdle());
        // Taken right after Check. Each Return through the misses is compared with it, so walking
        // through them must not change, clear or mark anything again.
        const QStringList result = shownResult();
        QCOMPARE(label("scoreLabel"), QStringLiteral("%1 from 10").arg(right));
        QCOMPARE(label("percentLabel"), QStringLiteral("%1 %").arg(right * 10));
        QCOMPARE(resultTexts().count(QStringLiteral("Ok")), right);
        // The misses in turn, then Start; after a round without a miss, Start at once.
        for (int row = right; row < Drill::taskCount; ++row) {
            QCOMPARE(QApplication::focusWidget(), answerEdit(row));
            QTest::keyClick(answerEdit(row), key, modifiers);
            QCOMPARE(shownResult(), result);
        }
        QCOMPARE(QApplication::focusWidget(), button("startButton"));
        QCOMPARE(shownResult(), result);
    }
}

void TestMainWindow::returnKey()
{
    activate();
    clickStart();
    // Return on a focused Check presses it, and the focus goes to the first miss.
    answerEdit(9)->setFocus();
    QTest::keyClick(answerEdit(9), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button("checkButton"));
    // No answer was typed, so each row is marked "Error" and the first miss is row 0. The button
    // checks even though every row is empty, where Return in an answer would have moved on.
    QTest::keyClick(button("checkButton"), Qt::Key_Return);
    QVERIFY(isIdle());
    QCOMPARE(resultTexts(), QStringList(Drill::taskCount, QStringLiteral("Error")));
    QCOMPARE(QApplication::focusWidget(), answerEdit(0));

    // A checked run is not checked again from the last answer: Return goes on to Start.
    answerEdit(9)->setFocus();
    // The run is over, so Return here means "next miss or Start". There is no miss below the last
    // row, so Start takes the focus. The unchanged marks show that nothing was checked a second
    // time.
    QTest::keyClick(answerEdit(9), Qt::Key_Return);
    QVERIFY(isIdle());
    QCOMPARE(resultTexts(), QStringList(Drill::taskCount, QStringLiteral("Error")));
    QCOMPARE(QApplication::focusWidget(), button("startButton"));
    // Between the answers Return still moves down.
    answerEdit(3)->setFocus();
    QTest::keyClick(answerEdit(3), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), answerEdit(4));

    // A held key does not run down the answers, nor a key with Ctrl or Alt.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QCoreApplication::sendEvent(answerEdit(4), &repeated);
    QCOMPARE(QApplication::focusWidget(), answerEdit(4));
    // With a modifier that is not part of the keypad the key is not taken as the learner's "next",
    // so the focus stays where it was.
    QTest::keyClick(answerEdit(4), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), answerEdit(4));
    QTest::keyClick(answerEdit(4), Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), answerEdit(4));
}

// The columns count rows from 0, while the name of the first row counts from 1 as the learner
// does. The letters of a pattern are those that answerPattern() understands.
void TestMainWindow::returnGoesToEmptyAnswer_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("next");

    // next is the answer that takes the focus, or -1 where the round is checked.
    QTest::newRow("the last answer, rows 3 to 9 empty") << "RR-------R" << 9 << 2;
    QTest::newRow("down past answered rows") << "RRRRRR-RRR" << 3 << 6;
    // There is nothing empty below row 7, so the search starts again at the top and finds row 1.
    QTest::newRow("from the top after the last empty row") << "R-RRRRRRRR" << 7 << 1;
    // A field with blanks alone looks empty to the learner, so it is treated as still to be
    // answered and stops the round from being checked.
    QTest::newRow("blanks are no answer") << "RRRRR RRRR" << 9 << 5;
    // The search ends at the row where it began. As that one is empty, the round goes on and the
    // focus stays.
    QTest::newRow("the only empty row keeps the focus") << "RRRR-RRRRR" << 4 << 4;
    QTest::newRow("none empty, in the last answer") << "RRRRRRRRRR" << 9 << -1;
    // A wrong answer counts as given. Return does not hint at mistakes before the check.
    QTest::newRow("none empty, in the middle") << "RRRNRRRRRR" << 4 << -1;
    QTest::newRow("none empty, every answer wrong") << "NENENENENE" << 0 << -1;
}

// During a run Return goes on to the next answer still to be given, below
// and then from the top, and only checks once every row has an answer.
void TestMainWindow::returnGoesToEmptyAnswer()
{
    QFETCH(QString, pattern);
    QFETCH(int, from);
    QFETCH(int, next);

    activate();
    clickStart();
    answerPattern(pattern);
    answerEdit(from)->setFocus();
    QTest::keyClick(answerEdit(from), Qt::Key_Return);
    if (next < 0) {
        QVERIFY(isIdle());
        // Only the letter R stands for a right answer, so its number in the pattern is the number
        // of marks "Ok".
        QCOMPARE(resultTexts().count(QStringLiteral("Ok")), pattern.count(u'R'));
        // One recorded round shows that the key checked once and that the result was written to
        // the history.
        QCOMPARE(History::read().parsed.rounds.size(), 1);
        return;
    }
    QVERIFY(isRunning());
    QCOMPARE(QApplication::focusWidget(), answerEdit(next));
    // No marks and no history file: the key has neither checked nor recorded anything while an
    // answer was missing.
    QCOMPARE(resultTexts(), QStringList(Drill::taskCount, QString()));
    QVERIFY(!QFileInfo::exists(root->historyFile()));
}

void TestMainWindow::startPressedByAssistiveTool_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("an answer of the round before") << "answerEdit4";
    QTest::newRow("the last answer of the round before") << "answerEdit9";
    QTest::newRow("Start") << "startButton";
}

// A screen reader or switch access presses Start through its accessible
// action, which moves no focus; the round still begins at the first answer,
// so that the next Return does not check it.
void TestMainWindow::startPressedByAssistiveTool()
{
    QFETCH(QString, focus);

    activate();
    clickStart();
    // The first round is ended so that the focus can be put on one of its answers, where it would
    // stay if Start did not move it.
    check();
    widget<QWidget>(focus)->setFocus();
    QCOMPARE(QApplication::focusWidget(), widget<QWidget>(focus));
    QAccessibleInterface *start = QAccessible::queryAccessibleInterface(button("startButton"));
    QVERIFY(start && start->actionInterface());
    QVERIFY(start->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Goes through the accessible interface and not through a mouse click, which could move the
    // focus by itself and hide the case.
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press may be carried out by way of the event loop, as for an animated click, so the
    // state is waited for and not read at once.
    QTRY_VERIFY(isRunning());
    QCOMPARE(QApplication::focusWidget(), answerEdit(0));
    // Row 0 is empty and so are the others, so Return moves on to row 1. Had the focus stayed in
    // the last answer of a finished round, the key would have met another row.
    QTest::keyClick(answerEdit(0), Qt::Key_Return);
    QVERIFY(isRunning());
    QCOMPARE(QApplication::focusWidget(), answerEdit(1));
}

// Rows as a text, one letter a row: R right, N another number, E no number,
// - nothing typed, a blank blanks only.
void TestMainWindow::answerPattern(const QString &pattern)
{
    // Takes the settings of the process, which choosing a preset puts in force, so callers need
    // not pass them. It has to be called after Start, when the tasks are there to be read.
    const DrillSettings settings = SettingsInForce::instance()->settings();
    for (int row = 0; row < Drill::taskCount; ++row) {
        const int value = Answers::taskValue(taskLabel(row)->text(), settings);
        // The pattern needs a letter for each row, ten in all; a shorter one would be read beyond
        // its end.
        switch (pattern[row].toLatin1()) {
        case 'R':
            answerRow(row, Answers::rightAnswer(value, settings));
            break;
        case 'N':
            answerRow(row, Answers::rightAnswer(value ^ 1, settings));
            break;
        case 'E':
            answerRow(row, QStringLiteral("?"));
            break;
        case ' ':
            answerRow(row, QStringLiteral("  "));
            break;
        // The hyphen ends up here and empties the field. So would any letter without a case of its
        // own.
        default:
            answerRow(row, QString());
            break;
        }
    }
}

// Everything a round shows once it is checked.
QStringList TestMainWindow::shownResult() const
{
    // One flat list, so that two states can be compared in a single step. The descriptions of the
    // answers are left out on purpose: the score stands in one of them for a single hearing and
    // goes as the focus moves on.
    QStringList shown = taskTexts() + answerTexts() + resultTexts();
    for (int row = 0; row < Drill::taskCount; ++row)
        shown << resultLabel(row)->toolTip() << accessibleText(resultLabel(row), QAccessible::Description);
    // The state is part of the list, so a key that started a new round would show up even if the
    // texts happened to be the same.
    shown << label("scoreLabel") << label("percentLabel") << QString::number(isIdle());
    return shown;
}

void TestMainWindow::reviewWalk_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QList<int>>("walk");

    QTest::newRow("some missed, Check clicked") << "RRNRE-RRNR" << false << QList<int> { 2, 4, 5, 8 };
    // Row 5 has a question mark where the row above has nothing: Return checks only when every
    // answer is given, so the patterns checked by Return have no empty row.
    QTest::newRow("some missed, Return in the last answer") << "RRNREERRNR" << true << QList<int> { 2, 4, 5, 8 };
    QTest::newRow("first and last missed") << "NRRRRRRRRE" << true << QList<int> { 0, 9 };
    // The focus is in the last row before and after the check. The walk has one stop, and the next
    // Return leads to Start.
    QTest::newRow("only the last missed, Return in it") << "RRRRRRRRRN" << true << QList<int> { 9 };
    // Nothing to review: Start at once.
    QTest::newRow("none missed, Check clicked") << "RRRRRRRRRR" << false << QList<int> {};
    QTest::newRow("none missed, Return in the last answer") << "RRRRRRRRRR" << true << QList<int> {};
    QTest::newRow("all missed, some empty") << "NE-NE-NE-N" << false << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    QTest::newRow("all missed, Return in the last answer")
        << "NEENEENEEN" << true << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
}

// After Check the focus goes to the first miss, Return takes it through the
// misses to Start, and only the Return on Start deals a new round. After a
// round without a miss the focus goes to Start at once.
void TestMainWindow::reviewWalk()
{
    QFETCH(QString, pattern);
    QFETCH(bool, byReturn);
    QFETCH(QList<int>, walk);

    activate();
    clickStart();
    answerPattern(pattern);
    if (byReturn) {
        // Return checks from any row once all the answers are there; the last one is where a
        // learner ends up after typing.
        answerEdit(9)->setFocus();
        QTest::keyClick(answerEdit(9), Qt::Key_Return);
    } else {
        check();
    }
    QVERIFY(isIdle());
    const QStringList result = shownResult();
    // The rows are visited in rising order and each one once. The result is compared after every
    // key, so none of them may start a round early.
    for (int row : walk) {
        QCOMPARE(QApplication::focusWidget(), answerEdit(row));
        QTest::keyClick(answerEdit(row), Qt::Key_Return);
        QCOMPARE(shownResult(), result);
    }
    QCOMPARE(QApplication::focusWidget(), button("startButton"));
    QTest::keyClick(button("startButton"), Qt::Key_Return);
    QVERIFY(isRunning());
    QCOMPARE(QApplication::focusWidget(), answerEdit(0));
}

void TestMainWindow::noSingleKeyLosesResult_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    // A table of its own, since each key is tried with two patterns. The names go into the names
    // of the rows.
    const struct
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        { "Return", Qt::Key_Return, {} },
        { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier },
        { "Space", Qt::Key_Space, {} },
        { "Escape", Qt::Key_Escape, {} },
        { "Up", Qt::Key_Up, {} },
        { "Down", Qt::Key_Down, {} },
        { "Tab", Qt::Key_Tab, {} },
        { "Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier },
        { "Backspace", Qt::Key_Backspace, {} },
        { "Delete", Qt::Key_Delete, {} },
        { "a digit", Qt::Key_1, {} },
        { "Ctrl+X", Qt::Key_X, Qt::ControlModifier },
        { "Ctrl+Z", Qt::Key_Z, Qt::ControlModifier },
    };
    for (const auto &key : keys) {
        // Rows 2 and 6 are missed, so the focus is in answer 2 when the key comes. The editing
        // keys then meet a field that has the focus and still must not change its checked text.
        QTest::addRow("%s, some missed", key.name) << "RRNRRRERRR" << key.key << key.modifiers;
        // With no miss to review the focus is on Start, where Return, Enter
        // and Space deal the next round, as they do before every round.
        const bool pressesStart = key.key == Qt::Key_Return || key.key == Qt::Key_Enter || key.key == Qt::Key_Space;
        if (!pressesStart)
            QTest::addRow("%s, none missed", key.name) << "RRRRRRRRRR" << key.key << key.modifiers;
    }
}

// Whatever key a learner presses once after Check, out of habit or by
// mistake, the tasks, answers, marks and score stay on show.
void TestMainWindow::noSingleKeyLosesResult()
{
    QFETCH(QString, pattern);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    activate();
    clickStart();
    answerPattern(pattern);
    answerEdit(9)->setFocus();
    QTest::keyClick(answerEdit(9), Qt::Key_Return);
    QVERIFY(isIdle());
    const QStringList result = shownResult();
    QWidget *focus = QApplication::focusWidget();
    const bool missed = pattern.contains(u'N') || pattern.contains(u'E');
    // Where the key will land is checked first. Sent to some other widget, it could leave the
    // result alone for the wrong reason.
    QCOMPARE(focus, missed ? static_cast<QWidget *>(answerEdit(2)) : button("startButton"));
    QTest::keyClick(focus, key, modifiers);
    QCOMPARE(shownResult(), result);
}

void TestMainWindow::arrowKeys_data()
{
    QTest::addColumn<bool>("running");
    QTest::newRow("running") << true;
    QTest::newRow("checked") << false;
}

// Up and Down move between the answers; they stop at the first and the last.
void TestMainWindow::arrowKeys()
{
    QFETCH(bool, running);

    activate();
    clickStart();
    // Checking with no answers given leaves every row missed and the round idle. The arrows are
    // expected to move just as they do during a run.
    if (!running)
        check();
    answerEdit(0)->setFocus();
    QTest::keyClick(answerEdit(0), Qt::Key_Up);
    // Up in the first row does not wrap round to the last one, unlike Return, which looks for
    // empty answers from the top again.
    QCOMPARE(QApplication::focusWidget(), answerEdit(0));
    for (int row = 1; row < Drill::taskCount; ++row) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), answerEdit(row));
    }
    QTest::keyClick(answerEdit(9), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), answerEdit(9));
    // The keypad's arrows move as well; with Ctrl held the key is the field's own.
    QTest::keyClick(answerEdit(9), Qt::Key_Up, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), answerEdit(8));
    // With Ctrl the window does not take the key for itself, so the focus stays while the field
    // may use it.
    QTest::keyClick(answerEdit(8), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), answerEdit(8));
    for (int row = 7; row >= 0; --row) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), answerEdit(row));
    }
    // Moving about neither starts nor ends a round: the state is the same as before the first key.
    QCOMPARE(isRunning(), running);
}

void TestMainWindow::correctionPlace_data()
{
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("missed");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("placed");

    // A window of 400x520 pixels whose rows of 30 pixels start 200 below its
    // top; each row a task and answer from 20 to 250 across and a mark from
    // 260 to 300, and the score in rows 1 and 2 from 340 to 390.
    const QRect screen(0, 0, 1000, 700);
    const QSize small(150, 40);
    const QSize wide(420, 60);
    QTest::newRow("beside the row, right of the marks")
        << QPoint(300, 100) << screen << 5 << QList<int> { 5 } << small << QPoint(604, 450);
    QTest::newRow("the last row, right of the marks")
        << QPoint(300, 100) << screen << 9 << QList<int> { 9 } << small << QPoint(604, 570);
    QTest::newRow("a row beside the score, right of the window")
        << QPoint(300, 100) << screen << 1 << QList<int> { 1 } << small << QPoint(704, 330);
    QTest::newRow("a row beside the score, window at the right edge")
        << QPoint(600, 100) << screen << 1 << QList<int> { 1 } << small << QPoint(446, 330);
    QTest::newRow("too wide for beside the marks and the window, below it")
        << QPoint(300, 100) << screen << 5 << QList<int> { 5 } << wide << QPoint(320, 624);
    QTest::newRow("no room below the window, above it")
        << QPoint(300, 160) << screen << 5 << QList<int> { 5 } << wide << QPoint(320, 96);
    // At twice the scale the window can fill the screen: over the rows
    // below, left of the marks, or above where the row below is missed too.
    const QRect filled(0, 0, 400, 520);
    const QSize medium(200, 40);
    QTest::newRow("window filling the screen, over the rows below")
        << QPoint(0, 0) << filled << 4 << QList<int> { 4, 9 } << medium << QPoint(56, 342);
    QTest::newRow("window filling the screen, over the rows above")
        << QPoint(0, 0) << filled << 4 << QList<int> { 4, 5 } << medium << QPoint(56, 280);
    // Rather the top of the window than answers still to be reviewed.
    QTest::newRow("window filling the screen, the rows around missed too")
        << QPoint(0, 0) << filled << 4 << QList<int> { 3, 4, 5, 9 } << medium << QPoint(20, 0);
    // Where every place covers something, the one that covers least, on the
    // screen all the same: here the top of the window, above the rows.
    QTest::newRow("wider than the screen")
        << QPoint(0, 0) << filled << 4 << QList<int> { 4 } << QSize(500, 40) << QPoint(0, 0);
}

// Where a correction goes, without a window: the rules behind the screens of
// every size and scale.
void TestMainWindow::correctionPlace()
{
    QFETCH(QPoint, window);
    QFETCH(QRect, screen);
    QFETCH(int, row);
    QFETCH(QList<int>, missed);
    QFETCH(QSize, size);
    QFETCH(QPoint, placed);

    // Builds an area on the screen from a row and its left and right edges in the window. Rows
    // follow each other every 30 pixels and are 22 high, so 8 pixels stay free between them.
    const auto rowArea = [&window](int at, int left, int right) {
        return QRect(window + QPoint(left, 200 + 30 * at), QSize(right - left, 22));
    };
    CorrectionPlacement room;
    room.row = rowArea(row, 20, 300);
    room.keepClear << room.row;
    for (int at = 0; at < Drill::taskCount; ++at) {
        // Widens one rectangle until it encloses the marks of all the rows, which gives the edge
        // that a tip beside the row has to clear. The separate areas in keepClear forbid covering
        // any single mark.
        room.marks |= rowArea(at, 260, 300);
        room.keepClear << rowArea(at, 260, 300);
        // Other missed answers go into the weaker list: they are spared where another place can be
        // found, while the row itself, the marks and the score stand in the stricter one.
        if (at != row && missed.contains(at))
            room.keepClearIfPossible << rowArea(at, 20, 250);
    }
    room.keepClear << rowArea(1, 340, 390) << rowArea(2, 340, 390);
    room.window = QRect(window, QSize(400, 520));
    room.screen = screen;
    // The rule may choose the place but not the size, so the tip is expected as large as it was
    // handed in.
    QCOMPARE(room.placed(size), QRect(placed, size));
}

void TestMainWindow::correctionOnFocus_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("place");

    // Every task the same, so that each correction has the same size in every run.
    const DrillSettings shortSteps = record(16, 10, 153, 153);
    // Sixteen place values are too wide for the right of the marks on this screen.
    const DrillSettings longSteps = record(2, 10, 65535, 65535);
    // Each language has words of its own length, which changes the width of the tips and of the
    // window. The places are therefore tried in both.
    for (const auto &[language, code] : { std::pair("English", "en"), std::pair("Russian", "ru") }) {
        QTest::addRow("short, %s, window in the middle", language) << shortSteps << code << "middle";
        QTest::addRow("short, %s, window at the left edge", language) << shortSteps << code << "left";
        QTest::addRow("short, %s, window at the right edge", language) << shortSteps << code << "right";
        QTest::addRow("long, %s, window in the middle", language) << longSteps << code << "middle";
        QTest::addRow("long, %s, window at the right edge", language) << longSteps << code << "right";
    }
    // Corrections of every width stay on the screen, however the platform frames a tip.
    for (int bits = 9; bits < 16; ++bits) {
        // A number made of ones alone, from 511 with nine bits to 32767 with fifteen. Each further
        // bit adds a place value to the working, so the tips grow step by step between the short
        // and the long case.
        const int value = (1 << bits) - 1;
        QTest::addRow("%d bits, English, window at the right edge", bits) << record(2, 10, value, value) << "en"
                                                                          << "right";
    }
}

// While a missed row's answer has the focus, its correction shows where it
// covers neither the row, nor a mark, nor the score, on the screen, and
// beside the row right of the marks where the screen leaves room there; it
// goes when the focus leaves the row. Also run by CTest at twice the scale on
// a screen of 1366x768 pixels, which the window fills from top to bottom.
void TestMainWindow::correctionOnFocus()
{
    QFETCH(DrillSettings, settings);
    QFETCH(QString, language);
    QFETCH(QString, place);

    usePresetFile({ { QStringLiteral("drill"), settings } });
    choosePreset(QStringLiteral("drill"));
    // Comes before the window is moved: choosing a preset or a language sets the texts anew, and
    // that puts the window back in the middle of the screen.
    chooseLanguage(language);
    const QRect screen = window->screen()->availableGeometry();
    if (place == QLatin1String("right"))
        window->move(screen.right() - window->frameGeometry().width(), window->y());
    else if (place == QLatin1String("left"))
        window->move(screen.left(), window->y());
    activate();
    clickStart();
    // Misses beside the score, and marks below them wider than theirs.
    answerPattern(QStringLiteral("NNRRNRERRE"));
    check();

    // The area of a widget in the coordinates of the screen, the same as those of the tooltip's
    // window, so that the two can be compared.
    const auto onScreen
        = [](const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    // Holds the rules for a row that has the focus: the right text, fully on the screen, and off
    // everything that the learner still needs. It can return early on a failure, so the loops
    // below ask currentTestFailed() after it.
    const auto checkTip = [&](int row) {
        QCoreApplication::processEvents();
        const QString where = QStringLiteral("row %1").arg(row);
        QVERIFY2(QToolTip::isVisible(), qPrintable(where));
        // The tip that shows is the same text as the mouse would get on the mark of this row, so a
        // tip left over from another row is noticed.
        QCOMPARE(QToolTip::text(), resultLabel(row)->toolTip());
        const QWidget *tip = shownTip();
        QVERIFY2(tip, qPrintable(where));
        const QRect placed = tip->frameGeometry();
        const QString context = QStringLiteral("%1: correction at %2,%3 %4x%5 on the screen %6x%7")
                                    .arg(where)
                                    .arg(placed.x())
                                    .arg(placed.y())
                                    .arg(placed.width())
                                    .arg(placed.height())
                                    .arg(screen.width())
                                    .arg(screen.height());
        QVERIFY2(screen.contains(placed), qPrintable(context));
        QList<std::pair<QString, QRect>> inSight { { QStringLiteral("its task"), onScreen(taskLabel(row)) },
            { QStringLiteral("its answer"), onScreen(answerEdit(row)) } };
        int marksRight = 0;
        for (int other = 0; other < Drill::taskCount; ++other) {
            // Takes the text of the mark and not the whole label. A long tip may lie over the
            // blank part of a label without hiding anything.
            inSight.append({ QStringLiteral("mark %1").arg(other), textArea(resultLabel(other)) });
            marksRight = std::max(marksRight, textArea(resultLabel(other)).right());
        }
        for (const char *score : { "resultCaptionLabel", "scoreLabel", "percentLabel" })
            inSight.append({ QLatin1String(score), onScreen(widget<QLabel>(score)) });
        for (const auto &[what, area] : std::as_const(inSight))
            QVERIFY2(!placed.intersects(area), qPrintable(context + QStringLiteral(" covers ") + what));
        // Below the score, where the screen leaves room, beside the row right of the marks.
        const QRect answer = onScreen(answerEdit(row));
        // The same gap of four pixels as in the rules of the placement. Where the tip would not
        // fit with it, another place is right, and just the checks above apply.
        const bool roomRightOfMarks = marksRight + 4 + placed.width() <= screen.right();
        // Beside the row means right of every mark and sharing at least one line of pixels with
        // the answer; the tops need not be equal.
        const bool besideRow
            = placed.left() > marksRight && placed.top() <= answer.bottom() && placed.bottom() >= answer.top();
        // The rows above are level with the caption and the score, which can take the room right
        // of the marks, so nothing more is asked of them.
        if (row >= 3 && roomRightOfMarks)
            QVERIFY2(besideRow, qPrintable(context));
    };
    // The first three misses of the pattern. Return leads from 0 to 1 and then past the two right
    // answers to 4, where the loop stops so that the arrow keys can be tried from there.
    for (const int row : { 0, 1, 4 }) {
        QCOMPARE(QApplication::focusWidget(), answerEdit(row));
        checkTip(row);
        if (QTest::currentTestFailed())
            return;
        if (row < 4)
            QTest::keyClick(answerEdit(row), Qt::Key_Return);
    }
    // A row marked Ok has no correction to show.
    QTest::keyClick(answerEdit(4), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), answerEdit(3));
    QCoreApplication::processEvents();
    // Row 3 is right. The tip of row 4 has to go with the focus, and no empty one may take its
    // place.
    QVERIFY(!QToolTip::isVisible());
    QTest::keyClick(answerEdit(3), Qt::Key_Down);
    checkTip(4);
    // A key that stays in the row leaves the correction up.
    QTest::keyClick(answerEdit(4), Qt::Key_End);
    checkTip(4);
    // Row 4 still has the focus, so Return goes on to the two misses that are left. Below the last
    // one comes Start, and the tip has to go.
    for (const int row : { 6, 9 }) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), answerEdit(row));
        checkTip(row);
        if (QTest::currentTestFailed())
            return;
    }
    QTest::keyClick(answerEdit(9), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), button("startButton"));
    QCoreApplication::processEvents();
    QVERIFY(!QToolTip::isVisible());
}

void TestMainWindow::escapeStops_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("in an answer") << "answerEdit3";
    QTest::newRow("on Check") << "checkButton";
}

// Escape during a run does what Stop does; Stop itself never takes the focus.
void TestMainWindow::escapeStops()
{
    QFETCH(QString, focus);

    activate();
    clickStart();
    // A right answer, so that a mark would show if Escape checked the round and did not just stop
    // it.
    answerRow(3, rightAnswer(3));
    const QStringList tasks = taskTexts();
    const QStringList answers = answerTexts();
    QWidget *focused = widget<QWidget>(focus);
    focused->setFocus();
    // The key is sent to the widget with the focus, an answer or the Check button, since each
    // could otherwise keep it for itself.
    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(isIdle());
    QCOMPARE(taskTexts(), tasks);
    QCOMPARE(answerTexts(), answers);
    QCOMPARE(resultTexts(), QStringList(Drill::taskCount, QString()));
    QVERIFY(label("scoreLabel").isEmpty());
    QCOMPARE(button("stopButton")->focusPolicy(), Qt::NoFocus);
    // A stopped round was never marked: its answers can still be typed in.
    answerRow(4, QStringLiteral("5"));
    // The contrast to a checked round, whose answers keep the text that was marked.
    QCOMPARE(answerEdit(4)->text(), QStringLiteral("5"));
}

void TestMainWindow::quitShortcut()
{
    auto *quit = widget<QAction>(QStringLiteral("quitAction"));
    // The platform's own keys for quitting, which can be none at all. Each of them has to be among
    // the shortcuts of the action, which may have more.
    const QList<QKeySequence> platform = QKeySequence::keyBindings(QKeySequence::Quit);
    for (const QKeySequence &keys : platform)
        QVERIFY2(quit->shortcuts().contains(keys), qPrintable(keys.toString()));
    // A platform without a Quit key of its own gets Ctrl+Q.
    if (platform.isEmpty())
        QCOMPARE(quit->shortcuts(), QList<QKeySequence>({ QKeySequence(Qt::CTRL | Qt::Key_Q) }));
    // The action stands in none of the menus, so the keys are how a user gets to it here, and the
    // key press below is the real proof that it works.
    for (const QMenu *menu : window->findChildren<QMenu *>())
        QVERIFY(!menu->actions().contains(quit));

    activate();
    clickStart();
    QCOMPARE(QApplication::focusWidget(), answerEdit(0));
    // Sent to a text field during a run, the place where a shortcut is most easily swallowed as
    // typing.
    QTest::keySequence(answerEdit(0), quit->shortcuts().constFirst());
    QVERIFY(!window->isVisible());
}

void TestMainWindow::accessibleTexts()
{
    // An empty label has a name of its own, where it would be heard by the panel's title.
    const auto emptyLabelsNamed = [this](bool tasks, bool marks, bool score) {
        for (int row = 0; row < Drill::taskCount; ++row) {
            QCOMPARE(accessibleText(taskLabel(row), QAccessible::Name),
                tasks ? QStringLiteral("Task %1").arg(row + 1) : taskLabel(row)->text());
            QCOMPARE(accessibleText(resultLabel(row), QAccessible::Name),
                marks ? QStringLiteral("Mark %1").arg(row + 1) : resultLabel(row)->text());
        }
        QCOMPARE(accessibleText(widget<QLabel>("scoreLabel"), QAccessible::Name),
            score ? QStringLiteral("Score") : label("scoreLabel"));
        QCOMPARE(accessibleText(widget<QLabel>("percentLabel"), QAccessible::Name),
            score ? QStringLiteral("Score in per cent") : label("percentLabel"));
    };
    // Before the first round there is neither a task nor a mark nor a score. The answers have
    // their names already but no description, as there is no task to tell.
    emptyLabelsNamed(true, true, true);
    for (int row = 0; row < Drill::taskCount; ++row) {
        QCOMPARE(accessibleText(answerEdit(row), QAccessible::Name), QStringLiteral("Answer %1").arg(row + 1));
        QCOMPARE(accessibleText(answerEdit(row), QAccessible::Description), QString());
    }
    QCOMPARE(accessibleText(button("startButton"), QAccessible::Name), QStringLiteral("Start"));
    QCOMPARE(accessibleText(button("checkButton"), QAccessible::Name), QStringLiteral("Check"));
    QCOMPARE(accessibleText(button("stopButton"), QAccessible::Name), QStringLiteral("Stop"));

    const DrillSettings settings = record(16, 2, 0, 65535, false, true);
    usePresetFile({ { QStringLiteral("drill"), settings } });
    choosePreset(QStringLiteral("drill"));
    clickStart();
    // A number written in a base is read out digit by digit.
    const auto taskDescription = [this](int row) {
        return QStringLiteral("Task %1 in base 16, answer in base 2\n"
                              "Numbers in base 16 and base 2 are written with the two bytes of their 16-bit value "
                              "exchanged.")
            .arg(Drill::spokenDigits(taskLabel(row)->text()));
    };
    for (int row = 0; row < Drill::taskCount; ++row) {
        QCOMPARE(accessibleText(answerEdit(row), QAccessible::Name), QStringLiteral("Answer %1").arg(row + 1));
        QCOMPARE(accessibleText(answerEdit(row), QAccessible::Description), taskDescription(row));
        // The sentence has eight blanks of its own, and the four digits of a number in base 16 are
        // separated by three more, which makes eleven. A number read as one word would give only
        // eight.
        QCOMPARE(taskDescription(row).section(u'\n', 0, 0).count(u' '), 4 + 7);
    }
    emptyLabelsNamed(false, true, true);

    answerMixed(settings, 4);
    check();
    emptyLabelsNamed(false, false, false);
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString right = Answers::shownAnswer(Answers::taskValue(taskLabel(row)->text(), settings), settings);
        const QString mark = resultLabel(row)->text();
        QCOMPARE(accessibleText(resultLabel(row), QAccessible::Name), mark);
        const QString correction = accessibleText(resultLabel(row), QAccessible::Description);
        const QString rightLine = QStringLiteral("Right answer: ") + Drill::spokenDigits(right);
        // A miss is worked out step by step, as the tooltip shows it, and read digit by digit.
        if (row < 4) {
            // A right row has no tooltip, yet its mark still describes the right answer, on a
            // single line and without any working.
            QCOMPARE(correction, rightLine);
        } else {
            const QStringList lines = correction.split(u'\n');
            QVERIFY(lines.size() >= 2);
            QCOMPARE(lines.last(), rightLine);
            // An answer one bit off says so before the steps, which start from the task.
            const bool oneOff = mark == QLatin1String("No");
            QCOMPARE(lines.first() == QLatin1String("Your answer has one digit wrong."), oneOff);
            // The first step comes after the remark on the slip where there is one, and otherwise
            // it is the first line.
            QVERIFY2(lines.at(oneOff ? 1 : 0).startsWith(Drill::spokenDigits(taskLabel(row)->text()) + u':'),
                qPrintable(correction));
        }
        // The answer tells its task, its mark and, for a miss, the correction;
        // the first miss, which has the focus, the score first.
        QStringList described { taskDescription(row), mark };
        if (row >= 4)
            described << correction;
        // Four rows are right, so row 4 is the first miss and has had the focus since Check. Its
        // description alone starts with the score.
        if (row == 4)
            described.prepend(QStringLiteral("Result: 4 from 10, 40 %"));
        QCOMPARE(accessibleText(answerEdit(row), QAccessible::Description), described.join(u'\n'));
    }

    // A new Start takes the marks, corrections and score out of the descriptions. What is left is
    // the new task.
    clickStart();
    for (int row = 0; row < Drill::taskCount; ++row) {
        QCOMPARE(accessibleText(resultLabel(row), QAccessible::Description), QString());
        QCOMPARE(accessibleText(answerEdit(row), QAccessible::Description), taskDescription(row));
    }
    emptyLabelsNamed(false, true, true);
}

void TestMainWindow::answerSaysHowNumbersAreWritten_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<QStringList>("lines");
    using Form = SignedForm;
    QTest::newRow("unsigned") << record(2, 10) << QStringList();
    // The largest number decides the width: up to 255 it is eight bits, and from 256 on sixteen,
    // as in the row that ends at 300.
    QTest::newRow("two's complement") << withForm(record(2, 10), Form::TwosComplement)
                                      << QStringList { "Two's complement, 8 bits" };
    QTest::newRow("one's complement, wide")
        << withForm(record(10, 2, 0, 65535), Form::OnesComplement) << QStringList { "One's complement, 16 bits" };
    QTest::newRow("sign and magnitude") << withForm(record(16, 10, 0, 300), Form::SignAndMagnitude)
                                        << QStringList { "Sign and magnitude, 16 bits" };
    // The lines have an order: the reversal of the digits comes first and the signed form last.
    QTest::newRow("digits reversed, two's complement")
        << withForm(record(10, 2, 0, 255, true), Form::TwosComplement)
        << QStringList { "Numbers in base 2 are written least significant digit first.", "Two's complement, 8 bits" };
    // Only base 16 is named, since base 10 is not written in bytes. Where both bases are affected,
    // as in accessibleTexts(), the sentence names the two.
    QTest::newRow("bytes exchanged in one base") << record(16, 10, 0, 65535, false,
        true) << QStringList { "Numbers in base 16 are written with the two bytes of their 16-bit value exchanged." };
    // What changes nothing is not said.
    QTest::newRow("idle twists") << record(16, 10, 0, 255, true, true) << QStringList();
    // Neither base is 10 here. The forms that are told above all have a decimal side, and without
    // one the form would have no effect on how the numbers are written.
    QTest::newRow("idle form") << withForm(record(2, 16), Form::TwosComplement) << QStringList();
}

// During a round each answer's description says, after its task, how the
// numbers of the round are written: the twists that apply and the signed
// form with its width.
void TestMainWindow::answerSaysHowNumbersAreWritten()
{
    QFETCH(DrillSettings, settings);
    QFETCH(QStringList, lines);
    usePresetFile({ { QStringLiteral("drill"), settings } });
    choosePreset(QStringLiteral("drill"));
    clickStart();
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QStringList task { QStringLiteral("Task %1 in base %2, answer in base %3")
                                     .arg(Drill::spokenDigits(taskLabel(row)->text()))
                                     .arg(settings.baseSource)
                                     .arg(settings.baseDestination) };
        // The whole list is compared, so a line too many fails just as a missing one does. For the
        // idle rows that means the task and nothing else.
        QCOMPARE(accessibleText(answerEdit(row), QAccessible::Description).split(u'\n'), task + lines);
    }
}

// A wrong answer that is a known slip says which, before the steps, in the
// tooltip and to a screen reader; an answer that is simply wrong does not.
void TestMainWindow::slipSaidFirst()
{
    // The range holds one number, 437, which is 1b5 in base 16: 437 = 27 × 16 + 5 and 27 = 1 × 16
    // + 11. All the rows have this task, so the wrong answers can be written out.
    const DrillSettings settings = record(10, 16, 437, 437);
    usePresetFile({ { QStringLiteral("drill"), settings } });
    choosePreset(QStringLiteral("drill"));
    clickStart();
    // In turn: 1b5 backwards, one digit changed, the task itself, a number without a known
    // pattern, and no number. The rows beyond these five get the right answer.
    const QStringList answers { QStringLiteral("5b1"), QStringLiteral("1c5"), QStringLiteral("437"),
        QStringLiteral("123"), QStringLiteral("?") };
    for (int row = 0; row < Drill::taskCount; ++row)
        answerRow(row, answers.value(row, QStringLiteral("1b5")));
    check();

    const QString firstStep = QStringLiteral("437 ÷ 16 = 27, remainder 5");
    // The first three answers are known slips and get a remark. The other two begin with the
    // working itself, so no cause is made up for them.
    const QStringList firstLines { QStringLiteral("Your answer has the right digits in reverse order."),
        QStringLiteral("Your answer has one digit wrong."),
        QStringLiteral("Your answer is the task copied, not converted."), firstStep, firstStep };
    for (int row = 0; row < answers.size(); ++row) {
        const QString tip = resultLabel(row)->toolTip();
        QCOMPARE(tipLines(tip).first(), firstLines[row]);
        QCOMPARE(answerEdit(row)->toolTip(), tip);
        const QStringList spoken = accessibleText(resultLabel(row), QAccessible::Description).split(u'\n');
        QCOMPARE(spoken.first(), firstLines[row]);
        // The spoken correction has a line for each line of the tooltip, so a listener gets every
        // step that a reader gets.
        QCOMPARE(spoken.size(), tipLines(tip).size());
    }
}

void TestMainWindow::scoreHeard_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<int>("focused");
    QTest::addColumn<QString>("score");

    // focused is the row of the answer that takes the focus, or -1 for Start.
    QTest::newRow("seven right, Check clicked") << "RRNRRERR-R" << false << 2 << "Result: 7 from 10, 70 %";
    QTest::newRow("all right, Return") << "RRRRRRRRRR" << true << -1 << "Result: 10 from 10, 100 %";
    QTest::newRow("all right, Check clicked") << "RRRRRRRRRR" << false << -1 << "Result: 10 from 10, 100 %";
    QTest::newRow("none right, Return") << "NEENEENEEN" << true << 0 << "Result: 0 from 10, 0 %";
    // The focus is there already when Check runs; it must arrive anew to be heard.
    QTest::newRow("only the last missed, Return in it") << "RRRRRRRRRN" << true << 9 << "Result: 9 from 10, 90 %";
}

// What a screen reader hears as the focus arrives after Check: the score
// first, once; then the answer and its task as usual.
void TestMainWindow::scoreHeard()
{
    QFETCH(QString, pattern);
    QFETCH(bool, byReturn);
    QFETCH(int, focused);
    QFETCH(QString, score);

    activate();
    clickStart();
    answerPattern(pattern);
    // Set before the listener is made, so this arrival is not counted. For the row in which only
    // the last answer is missed, the focus is then already at its target when the check runs.
    answerEdit(9)->setFocus();
    // Start and the ten answers are watched, the places where the focus may go after Check.
    QList<QWidget *> heardWidgets { button("startButton") };
    for (int row = 0; row < Drill::taskCount; ++row)
        heardWidgets << answerEdit(row);
    Listener listener(heardWidgets);
    if (byReturn)
        QTest::keyClick(answerEdit(9), Qt::Key_Return);
    else
        check();

    QWidget *target = focused < 0 ? static_cast<QWidget *>(button("startButton")) : answerEdit(focused);
    const QString name = focused < 0 ? QStringLiteral("Start") : QStringLiteral("Answer %1").arg(focused + 1);
    QCOMPARE(QApplication::focusWidget(), target);
    // Exactly one arrival: with none the screen reader would stay silent, and with two it would
    // speak twice and the score could be lost in between.
    QCOMPARE(listener.heard.size(), 1);
    QCOMPARE(listener.heard[0].name, name);
    const QString heard = listener.heard[0].description;
    // Start has no description of its own, so the score is all of it. In an answer the score is
    // followed by a new line and the task.
    if (focused < 0)
        QCOMPARE(heard, score);
    else
        QVERIFY2(heard.startsWith(score + QStringLiteral("\nTask ")), qPrintable(heard));

    // Away and back: the score is not said again, and the answer still says its task.
    listener.heard.clear();
    if (focused < 0) {
        // In the idle order Start comes right after the last answer, so one step back and one
        // forward return to it.
        QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), answerEdit(9));
        QTest::keyClick(answerEdit(9), Qt::Key_Tab);
    } else {
        // Down does nothing in the last row, so from there the way out is up and back down again.
        const Qt::Key away = focused < 9 ? Qt::Key_Down : Qt::Key_Up;
        QTest::keyClick(target, away);
        QTest::keyClick(QApplication::focusWidget(), away == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
    }
    QCOMPARE(QApplication::focusWidget(), target);
    // One arrival at the neighbour and one back at the target. Neither may tell the score, which
    // has been heard.
    QCOMPARE(listener.heard.size(), 2);
    for (const Heard &event : std::as_const(listener.heard))
        QVERIFY2(!event.description.contains(QStringLiteral("Result:")), qPrintable(event.description));
    QCOMPARE(listener.heard.first().description.startsWith(QStringLiteral("Task ")), true);
    QCOMPARE(listener.heard.last().name, name);
    if (focused >= 0)
        QCOMPARE(listener.heard.last().description, heard.mid(score.size() + 1));
    else
        QCOMPARE(listener.heard.last().description, QString());
}

// Supplies the main() that builds this class and runs its slots. The include after it is needed
// because a class with Q_OBJECT is defined in this source file, so the code that moc generates for
// it has to be compiled here.
GUI_TEST_MAIN(TestMainWindow)

#include "tst_mainwindow.moc"
