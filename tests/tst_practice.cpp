// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"
#include "fulldisk.h"
#include "guitestbase.h"
#include "history.h"
#include "historywindow.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "retrycases.h"
#include "review.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <memory>
#include <set>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Asks History::read() anew on each call, so a test can count the rounds before and after an
// action. The newest round is the last one in the list.
QList<History::Round> historyRounds()
{
    return History::read().parsed.rounds;
}

// The files that are opened or read in a folder, as the kernel reports them.
class FolderWatch
{
public:
    // The folder has to exist already, since inotify_add_watch() fails on a missing path. A
    // failure is not thrown but left in watching, which a test must check first: without a watch
    // events() returns 0, which would look just like a folder that nobody opened.
    explicit FolderWatch(const QString &folder)
    {
        // IN_NONBLOCK is what ends the loop in events(): once the queue is empty, read() fails at
        // once instead of waiting for the next event.
        descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        watching = descriptor >= 0
            && inotify_add_watch(descriptor, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS) >= 0;
    }
    // A copy would hold the same descriptor and close it a second time, so copying is ruled out.
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;
    ~FolderWatch()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    // Takes the waiting events out of the kernel's queue and counts them, so a call reports what
    // has happened since the call before it. On an empty queue, or with no descriptor, read()
    // returns -1 and the count is 0.
    int events()
    {
        // The bytes are read through inotify_event pointers below, so the buffer needs that type's
        // alignment. One read() may fill it with several events.
        alignas(inotify_event) char buffer[4096];
        int count = 0;
        ssize_t length = 0;
        while ((length = ::read(descriptor, buffer, sizeof buffer)) > 0) {
            for (char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                ++count;
                // An event is a fixed header followed by len bytes of file name, with the padding
                // counted in len. Stepping by the header alone would land inside the name and take
                // its bytes for the next event.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }
    bool watching = false;

private:
    // Stays -1 when inotify_init1() fails; the destructor then has nothing to close.
    int descriptor = -1;
};

} // namespace

class TestPractice : public GuiTestBase
{
    Q_OBJECT

public:
    // The base gets Window::None because init() makes the window itself, once the preset file is
    // written.
    TestPractice()
        : GuiTestBase(Window::None)
    {
    }

private slots:
    void init() override;

    void retryValues_data();
    void retryValues();
    void retryRowsVary();
    void retryEnabling_data();
    void retryEnabling();
    void retryDeals_data();
    void retryDeals();
    void signedSummary_data();
    void signedSummary();
    void summarySpansTheWindow_data();
    void summarySpansTheWindow();
    void pointSummary_data();
    void pointSummary();
    void pointRound_data();
    void pointRound();
    void pointReviewDue();
    void signedRound_data();
    void signedRound();
    void shortcutsFromAnAnswer();
    void historyDuringRun();
    void checkAddsRound();
    void roundNamesPresetAsDialogTitles_data();
    void roundNamesPresetAsDialogTitles();
    void stopAddsNothing();
    void unwritableHistory_data();
    void unwritableHistory();
    void startUpReadsNoHistory();
    void reviewDue_data();
    void reviewDue();
    void reviewDealsTheDueCards();
    void reviewOfASkill();
    void historyWindowSpeaksTheLanguage();
    void menuBarFitsLongTitles();

private:
    QList<int> answerSomeWrong();
    void act(const QString &steps);
};

// Every test starts with a few presets, in a window that has read them.
void TestPractice::init()
{
    GuiTestBase::init();
    // The numbers of record() are the source base, the target base and the two ends of the range;
    // the flags after them are the reversed and the swapped form. Small, with five values for ten
    // rows, and Single, with one, are there for the rounds in which values must repeat.
    ConfigRoot::writeFile(root->presetFile(),
        presetSection(QStringLiteral("Default"), DrillSettings()) + '\n'
            + presetSection(QStringLiteral("Hex"), record(16, 10, 0, 65535, false, true)) + '\n'
            + presetSection(QStringLiteral("Reversed"), record(10, 2, 0, 255, true)) + '\n'
            + presetSection(QStringLiteral("Small"), record(10, 16, 0, 4)) + '\n'
            + presetSection(QStringLiteral("Single"), record(10, 2, 7, 7)));
    // Comes after the file is written: a window made earlier would not have read these presets.
    newWindow();
}

// Answers even rows right, the others with another number or with no number,
// and returns the values of the rows answered wrongly, in row order.
QList<int> TestPractice::answerSomeWrong()
{
    const DrillSettings settings = SettingsInForce::instance()->settings();
    QList<int> missed;
    for (int row = 0; row < Drill::taskCount; ++row) {
        const int value = taskValue(row);
        QString answer = Answers::rightAnswer(value, settings);
        if (row % 2) {
            answer = row % 4 == 1 ? QStringLiteral("?")
                                  : Answers::rightAnswer(value == settings.rangeMax ? value - 1 : value + 1, settings);
            missed.append(value);
        }
        answerEdit(row)->setText(answer);
    }
    return missed;
}

void TestPractice::retryValues_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<QList<int>>("missed");
    // The rows go from a range with plenty of other values down to one with none. In the range 0
    // to 4 with 0, 1, 2 and 4 missed, those four take a row each and the six rows left can hold
    // nothing but 3. With 3 and 4 missed out of 3 to 4 there is no other value, so the misses
    // themselves must fill the ten rows.
    QTest::newRow("three of a wide range") << record(16, 10, 0, 65535) << QList<int> { 4660, 7, 65535 };
    QTest::newRow("repeated values") << DrillSettings() << QList<int> { 5, 5, 200, 5, 200 };
    QTest::newRow("ten values") << DrillSettings() << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    QTest::newRow("most of a small range") << record(10, 16, 0, 4) << QList<int> { 0, 2, 4, 1 };
    QTest::newRow("all of a small range") << record(10, 16, 3, 4) << QList<int> { 4, 3 };
    QTest::newRow("a range of one value") << record(10, 2, 7, 7) << QList<int> { 7, 7 };
    QTest::newRow("at the top of the range") << record(10, 2, 250, 255) << QList<int> { 255 };
}

// Each missed value once, the other rows from the rest of the range.
void TestPractice::retryValues()
{
    QFETCH(DrillSettings, settings);
    QFETCH(QList<int>, missed);
    // The misses may repeat, as in 5, 5, 200, 5, 200; a retry owes a row to 5 and one to 200, not
    // five rows.
    const std::set<int> distinct(missed.cbegin(), missed.cend());
    // Both ends of the range belong to it, hence the 1: the range 7 to 7 has a span of 1.
    const int span = settings.rangeMax - settings.rangeMin + 1;
    for (quint32 seed = 0; seed < 50; ++seed) {
        const QList<int> values = Drill::retryValues(seed, missed, settings);
        QCOMPARE(values.size(), Drill::taskCount);
        // The same seed must give the same deal, so that a failure reported with its seed can be
        // repeated.
        QCOMPARE(Drill::retryValues(seed, missed, settings), values);
        for (const int value : distinct) {
            const qsizetype times = values.count(value);
            // While the range has more values than were missed, a missed value has exactly one
            // row. When the misses are the whole range, as 7 is in 7 to 7, it may come again, but
            // must still come at least once.
            QVERIFY2(span > int(distinct.size()) ? times == 1 : times >= 1,
                qPrintable(QStringLiteral("seed %1: %2 dealt %3 times").arg(seed).arg(value).arg(times)));
        }
        for (const int value : values)
            QVERIFY(value >= settings.rangeMin && value <= settings.rangeMax);
    }
}

// A single miss among 65536 values: over twenty seeds it has to turn up in at least four different
// rows, and no two deals may be alike. The seeds are fixed and a seed repeats its deal, so the
// outcome does not change from run to run.
void TestPractice::retryRowsVary()
{
    std::set<qsizetype> rows;
    std::set<QList<int>> deals;
    for (quint32 seed = 0; seed < 20; ++seed) {
        // 1000 is dealt once, as retryValues() checks, so indexOf() finds the one row that holds
        // it.
        const QList<int> values = Drill::retryValues(seed, { 1000 }, record(10, 16, 0, 65535));
        rows.insert(values.indexOf(1000));
        deals.insert(values);
    }
    QVERIFY(rows.size() > 3);
    QCOMPARE(int(deals.size()), 20);
}

void TestPractice::retryEnabling_data()
{
    retryCases();
    QTest::newRow("a preset loaded") << "load Hex" << false;
    QTest::newRow("the preset of the same settings loaded") << "load Default" << false;
    QTest::newRow("the preset dialog closed without a change") << "dialog" << true;
    QTest::newRow("the preset dialog closed with a change") << "dialog change" << false;
    QTest::newRow("a change undone in the preset dialog") << "dialog change undo" << true;
    QTest::newRow("the signed form changed in the preset dialog") << "dialog form" << false;
    QTest::newRow("the signed form changed and back") << "dialog form unform" << true;
    QTest::newRow("Save As in the preset dialog") << "dialog save" << true;
    QTest::newRow("Delete in the preset dialog") << "dialog delete" << false;
    QTest::newRow("a language switch") << "language" << true;
}

// What a user does, step by step: start, stop, retry, all-right (answers
// every row right and checks), load NAME, language, and dialog followed by
// what is done there: change (the source base to 16), undo (back to 2),
// save (as "Kept"), delete, up to close.
void TestPractice::act(const QString &then)
{
    QAction *retry = action("retryAction");
    const QStringList steps = then.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        if (step == QLatin1String("start")) {
            button("startButton")->click();
        } else if (step == QLatin1String("stop")) {
            button("stopButton")->click();
        } else if (step == QLatin1String("retry")) {
            retry->trigger();
            QVERIFY(isRunning());
        } else if (step == QLatin1String("all-right")) {
            for (int row = 0; row < Drill::taskCount; ++row)
                answerEdit(row)->setText(Answers::rightAnswer(taskValue(row), SettingsInForce::instance()->settings()));
            button("checkButton")->click();
        } else if (step == QLatin1String("load")) {
            choosePreset(steps[++i]);
        } else if (step == QLatin1String("language")) {
            chooseLanguage(QStringLiteral("cs"));
        } else if (step == QLatin1String("dialog")) {
            // What is done in the dialog, up to "close" or the end.
            const qsizetype close = steps.indexOf(QLatin1String("close"), i + 1);
            const QStringList inDialog = steps.mid(i + 1, close < 0 ? -1 : close - i - 1);
            i = close < 0 ? steps.size() : close;
            inPresetDialog([&inDialog](PresetConfDlg *dialog) {
                auto *source = dialog->findChild<QSpinBox *>(QStringLiteral("baseSourceSpin"));
                if (inDialog.contains(QLatin1String("change")))
                    source->setValue(16);
                if (inDialog.contains(QLatin1String("undo")))
                    source->setValue(2);
                auto *form = dialog->findChild<QComboBox *>(QStringLiteral("signedFormCombo"));
                if (inDialog.contains(QLatin1String("form")))
                    form->setCurrentIndex(int(SignedForm::TwosComplement));
                if (inDialog.contains(QLatin1String("unform")))
                    form->setCurrentIndex(int(SignedForm::Unsigned));
                if (inDialog.contains(QLatin1String("save"))) {
                    MessageBox::Script user;
                    user.answer(QStringLiteral("Kept"));
                    dialog->findChild<QPushButton *>(QStringLiteral("saveAsButton"))->click();
                    QCOMPARE(user.questions.size(), 1);
                    QCOMPARE(user.unanswered, 0);
                    QVERIFY(user.warnings.isEmpty());
                }
                if (inDialog.contains(QLatin1String("delete")))
                    dialog->findChild<QPushButton *>(QStringLiteral("deleteButton"))->click();
            });
        }
    }
}

void TestPractice::retryEnabling()
{
    QFETCH(QString, then);
    QFETCH(bool, offered);

    QAction *retry = action("retryAction");
    QVERIFY(!retry->isEnabled());
    button("startButton")->click();
    QVERIFY(!retry->isEnabled());
    answerSomeWrong();
    button("checkButton")->click();
    QVERIFY(retry->isEnabled());

    act(then);
    QCOMPARE(retry->isEnabled(), offered);
    // The Practice menu stays open to the History in every state.
    QVERIFY(widget<QMenu>(QStringLiteral("practiceMenu"))->isEnabled());
    QVERIFY(action("historyAction")->isEnabled());
}

void TestPractice::retryDeals_data()
{
    QTest::addColumn<QString>("preset");
    QTest::newRow("binary to decimal") << "Default";
    QTest::newRow("swapped hexadecimal to decimal, wide") << "Hex";
    QTest::newRow("decimal to reversed binary") << "Reversed";
    QTest::newRow("a range of five values") << "Small";
    QTest::newRow("a range of one value") << "Single";
}

// Retry deals the missed values again, as Start deals a round.
void TestPractice::retryDeals()
{
    QFETCH(QString, preset);
    choosePreset(preset);
    const DrillSettings settings = SettingsInForce::instance()->settings();
    activate();
    button("startButton")->click();
    const QList<int> missed = answerSomeWrong();
    button("checkButton")->click();
    answerEdit(6)->setFocus();

    action("retryAction")->trigger();
    QVERIFY(isRunning());
    QVERIFY(button("stopButton")->isEnabled());
    QVERIFY(!action("retryAction")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), answerEdit(0));
    for (int row = 0; row < Drill::taskCount; ++row) {
        QVERIFY(answerEdit(row)->text().isEmpty());
        QVERIFY(widget<QLabel>(QStringLiteral("resultLabel%1").arg(row))->text().isEmpty());
    }
    QVERIFY(widget<QLabel>(QStringLiteral("scoreLabel"))->text().isEmpty());

    const QList<int> values = taskValues();
    const std::set<int> distinct(missed.cbegin(), missed.cend());
    const bool roomForOthers = settings.rangeMax - settings.rangeMin + 1 > int(distinct.size());
    for (const int value : distinct) {
        // Where the misses take up the whole range, the other rows repeat them.
        if (roomForOthers)
            QCOMPARE(values.count(value), 1);
        else
            QVERIFY(values.count(value) >= 1);
    }
    for (const int value : values) {
        QVERIFY(value >= settings.rangeMin && value <= settings.rangeMax);
        QVERIFY(!roomForOthers || distinct.count(value) == 0 || values.count(value) == 1);
    }

    // Its round is checked and kept like any other.
    for (int row = 0; row < Drill::taskCount; ++row)
        answerEdit(row)->setText(Answers::rightAnswer(values[row], settings));
    button("checkButton")->click();
    QCOMPARE(widget<QLabel>(QStringLiteral("scoreLabel"))->text(), QStringLiteral("10 from 10"));
    QVERIFY(!action("retryAction")->isEnabled());
    QCOMPARE(historyRounds().size(), 2);
}

void TestPractice::signedSummary_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("unsigned") << record(2, 10) << ""
                              << "";
    QTest::newRow("two's complement, 8 bits") << withForm(record(2, 10), SignedForm::TwosComplement) << ""
                                              << "Two's complement, 8 bits";
    QTest::newRow("one's complement, 16 bits") << withForm(record(10, 16, 0, 256), SignedForm::OnesComplement) << ""
                                               << "One's complement, 16 bits";
    QTest::newRow("sign and magnitude, 8 bits") << withForm(record(10, 36), SignedForm::SignAndMagnitude) << ""
                                                << "Sign and magnitude, 8 bits";
    QTest::newRow("in Czech") << withForm(record(2, 10), SignedForm::TwosComplement) << "cs"
                              << "Doplňkový kód, 8 bitů";
    QTest::newRow("in Russian") << withForm(record(16, 10, 0, 65535), SignedForm::SignAndMagnitude) << "ru"
                                << "Прямой код, 16 бит";
    // A hand-made preset: a form without a decimal side means nothing, and is not said.
    QTest::newRow("no base 10") << withForm(record(2, 16), SignedForm::TwosComplement) << ""
                                << "";
}

// The summary says the form and the width in a line of its own, only while
// the numbers are signed; without it the summary has the size it had.
void TestPractice::signedSummary()
{
    QFETCH(DrillSettings, settings);
    QFETCH(QString, language);
    QFETCH(QString, line);
    // Measured in the window that init() made, before any signed preset is loaded, as the size to
    // which the summary must return.
    const QSize unsignedSize = widget<QGroupBox>("settingsGroup")->sizeHint();
    // The preset is written first and the window made after it, so that the window has read it by
    // the time it is chosen.
    useSettings(*root, settings, QStringLiteral("Signed"));
    newWindow();
    if (!language.isEmpty())
        chooseLanguage(language);
    choosePreset(QStringLiteral("Signed"));

    // Looked up after newWindow(), and again after the next one, since a pointer belongs to the
    // window it was found in.
    auto *summary = widget<QLabel>("signedLabel");
    QCOMPARE(summary->text(), line);
    QCOMPARE(summary->isVisible(), !line.isEmpty());
    QCOMPARE(summary->parentWidget(), widget<QGroupBox>("settingsGroup"));
    if (line.isEmpty())
        QCOMPARE(widget<QGroupBox>("settingsGroup")->sizeHint(), unsignedSize);
    else
        QVERIFY(widget<QGroupBox>("settingsGroup")->sizeHint().height() > unsignedSize.height());

    // Back to an unsigned preset, the line goes.
    useSettings(*root, record(2, 10), QStringLiteral("Plain"));
    newWindow();
    choosePreset(QStringLiteral("Plain"));
    QVERIFY(!widget<QLabel>("signedLabel")->isVisible());
    QCOMPARE(widget<QGroupBox>("settingsGroup")->sizeHint(), unsignedSize);
}

void TestPractice::summarySpansTheWindow_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::newRow("unsigned") << record(16, 2, 0, 65535, false, true);
    QTest::newRow("two's complement, 8 bits") << withForm(record(2, 10), SignedForm::TwosComplement);
    QTest::newRow("one's complement, 16 bits") << withForm(record(10, 16, 0, 256), SignedForm::OnesComplement);
}

// A preset chosen after the start, signed or not, leaves the summary as wide
// as the window's central area, before the round and after it.
void TestPractice::summarySpansTheWindow()
{
    QFETCH(DrillSettings, settings);
    ConfigRoot::writeFile(root->presetFile(), presetSection(QStringLiteral("Chosen"), settings));
    newWindow();
    const auto spans = [this] {
        const auto *central = widget<QWidget>("mainWidget");
        const QMargins margins = central->layout()->contentsMargins();
        return widget<QGroupBox>("settingsGroup")->width() == central->width() - margins.left() - margins.right();
    };
    QVERIFY(spans());
    choosePreset(QStringLiteral("Chosen"));
    QVERIFY(spans());
    clickStart();
    QVERIFY(spans());
    button("stopButton")->click();
    QVERIFY(spans());
}

void TestPractice::pointSummary_data()
{
    QTest::addColumn<DrillSettings>("settings");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    const DrillSettings twos = withForm(record(2, 10), SignedForm::TwosComplement);
    QTest::newRow("none") << record(2, 10) << ""
                          << "";
    QTest::newRow("Q4.4, two's complement") << withPoint(twos, PointForm::FixedPoint) << ""
                                            << "Fixed point Q4.4, two's complement";
    QTest::newRow("Q12.4, unsigned") << withPoint(record(16, 10, 0, 65535), PointForm::FixedPoint) << ""
                                     << "Fixed point Q12.4, unsigned";
    QTest::newRow("Q1.7, sign and magnitude")
        << withPoint(withForm(record(10, 2), SignedForm::SignAndMagnitude), PointForm::FixedPoint, 7) << ""
        << "Fixed point Q1.7, sign and magnitude";
    QTest::newRow("half precision") << withPoint(record(10, 16, 0, 65535), PointForm::FloatingPoint) << ""
                                    << "Floating point, IEEE 754 half precision";
    // Its own sign bit leaves the signed form unsaid.
    QTest::newRow("minifloat, a signed form idle") << withPoint(twos, PointForm::FloatingPoint) << ""
                                                   << "Floating point, 8-bit minifloat";
    QTest::newRow("in Czech") << withPoint(twos, PointForm::FixedPoint) << "cs"
                              << "Pevná řádová čárka Q4.4, dvojkový doplněk";
    QTest::newRow("in Russian") << withPoint(record(16, 10, 0, 65535), PointForm::FloatingPoint) << "ru"
                                << "Плавающая запятая, половинная точность IEEE 754";
    // A hand-made preset: a reading without the pattern's side means nothing.
    QTest::newRow("base 8") << withPoint(record(8, 10), PointForm::FixedPoint) << ""
                            << "";
}

// The summary names the reading in a line of its own, in place of the signed
// form's, and an answer field's description says it after its task.
void TestPractice::pointSummary()
{
    QFETCH(DrillSettings, settings);
    QFETCH(QString, language);
    QFETCH(QString, line);
    const QSize plainSize = widget<QGroupBox>("settingsGroup")->sizeHint();
    useSettings(*root, settings, QStringLiteral("Point"));
    newWindow();
    if (!language.isEmpty())
        chooseLanguage(language);
    choosePreset(QStringLiteral("Point"));

    auto *summary = widget<QLabel>("pointLabel");
    QCOMPARE(summary->text(), line);
    QCOMPARE(summary->isVisible(), !line.isEmpty());
    QCOMPARE(summary->parentWidget(), widget<QGroupBox>("settingsGroup"));
    if (!line.isEmpty())
        QVERIFY(!widget<QLabel>("signedLabel")->isVisible());
    if (line.isEmpty() && settings.signedForm == SignedForm::Unsigned)
        QCOMPARE(widget<QGroupBox>("settingsGroup")->sizeHint(), plainSize);

    button("startButton")->click();
    const QStringList described = answerEdit(0)->accessibleDescription().split(QLatin1Char('\n'));
    QCOMPARE(described.size(), line.isEmpty() ? 1 : 2);
    QCOMPARE(described.last() == line, !line.isEmpty());
}

void TestPractice::signedRound_data()
{
    QTest::addColumn<bool>("toPattern");
    QTest::newRow("from 8-bit patterns") << false;
    QTest::newRow("to 8-bit patterns") << true;
}

// A round of two's complement in the window: right answers are Ok, with the
// minus sign U+2212 too; the unsigned value is No with the range said; a
// correction works through the form's rule; a retry deals the patterns missed.
void TestPractice::signedRound()
{
    QFETCH(bool, toPattern);
    // Two's complement needs a decimal side, so the two rows differ in which side it is: the tasks
    // are signed numbers, or the patterns themselves.
    const DrillSettings settings = withForm(toPattern ? record(10, 2) : record(2, 10), SignedForm::TwosComplement);
    useSettings(*root, settings, QStringLiteral("Signed"));
    newWindow();
    choosePreset(QStringLiteral("Signed"));
    clickStart();

    // Two's complement by hand: the top bit weighs -128.
    const auto number = [](int pattern) { return pattern & 0x80 ? pattern - 256 : pattern; };
    QList<int> patterns;
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString task = taskLabel(row)->text();
        bool read = false;
        // Brings both kinds of task to the same pattern from 0 to 255. The task -5 becomes 251
        // through the mask, and the task 11111011 is read in base 2 as 251.
        const int pattern = toPattern ? task.toInt(&read) & 0xff : task.toInt(&read, 2);
        QVERIFY2(read, qPrintable(task));
        patterns.append(pattern);
        if (toPattern)
            QCOMPARE(task, QString::number(number(pattern)));
        else
            QCOMPARE(task.size(), 8);
    }
    // A pattern needs its leading zeros, so 5 is written 00000101. A number gets U+2212 in place
    // of the hyphen that QString::number() writes, which tries the minus sign that the keyboard
    // does not give.
    const auto rightText = [&](int pattern) {
        return toPattern ? QString::number(pattern, 2).rightJustified(8, u'0')
                         : QString::number(number(pattern)).replace(u'-', QChar(0x2212));
    };
    for (int row = 0; row < Drill::taskCount; ++row) {
        const int pattern = patterns[row];
        // Rows 1 and 3 are answered with the unsigned value in base 10, or
        // with the top bit of the pattern wrong.
        if (row == 1 || row == 3)
            answerRow(row, toPattern ? rightText(pattern ^ 0x80) : QString::number(pattern + 256));
        else // as pasted, since QTest types only Latin-1
            answerEdit(row)->setText(rightText(pattern));
    }
    check();

    const QStringList marks = resultTexts();
    for (int row = 0; row < Drill::taskCount; ++row)
        QCOMPARE(marks[row], row == 1 || row == 3 ? QStringLiteral("No") : QStringLiteral("Ok"));
    const QString correction = resultLabel(1)->toolTip();
    if (toPattern) {
        QVERIFY2(correction.contains(QLatin1String(" negative")), qPrintable(correction));
    } else {
        QVERIFY2(
            correction.contains(QLatin1String("outside the range of 8-bit two's complement")), qPrintable(correction));
        QVERIFY2(correction.contains(QLatin1String("Top bit")), qPrintable(correction));
    }
    QCOMPARE(historyRounds().size(), 1);
    // The history keeps the pattern and not the signed number, so a missed -5 is found there as
    // 251, in the order of the rows.
    QCOMPARE(historyRounds().first().missed, (QList<int> { patterns[1], patterns[3] }));

    action("retryAction")->trigger();
    const QStringList again = taskTexts();
    for (const int row : { 1, 3 }) {
        // The tasks of the retry are texts, so a missed pattern is written as a task again: as a
        // signed number with a plain hyphen, or as eight binary digits.
        const QString missed = toPattern ? QString::number(number(patterns[row]))
                                         : QString::number(patterns[row], 2).rightJustified(8, u'0');
        QVERIFY2(again.contains(missed), qPrintable(missed));
    }
}

namespace {

// Half precision from its definition: sign, 5 exponent bits of bias 15, 10
// fraction bits after a hidden 1, or after a 0 where the exponent is 0.
double halfValue(int pattern)
{
    const double sign = pattern & 0x8000 ? -1 : 1;
    const int exponent = (pattern >> 10) & 0x1f;
    const int fraction = pattern & 0x3ff;
    if (exponent == 0x1f)
        return fraction ? std::nan("") : sign * HUGE_VAL;
    if (exponent == 0)
        return sign * std::ldexp(fraction, -24);
    return sign * std::ldexp(1024 + fraction, exponent - 25);
}

// The pattern of a decimal task: the finite one nearest to its value, the
// even one where two are as near (a shortest decimal can be the tie itself).
int halfPatternOf(const QString &task)
{
    if (task == QLatin1String("NaN"))
        return 0x7e00;
    if (task == QStringLiteral("∞"))
        return 0x7c00;
    if (task == QStringLiteral("−∞"))
        return 0xfc00;
    QString number = task;
    number.replace(u',', u'.').replace(QChar(0x2212), u'-');
    const double value = number.toDouble();
    int nearest = 0;
    for (int pattern = 1; pattern < 0x7c00; ++pattern) {
        const double distance = std::abs(halfValue(pattern) - std::abs(value));
        const double nearestDistance = std::abs(halfValue(nearest) - std::abs(value));
        if (distance < nearestDistance || (distance == nearestDistance && pattern % 2 == 0))
            nearest = pattern;
    }
    return number.startsWith(u'-') ? nearest | 0x8000 : nearest;
}

// Q4.4 in two's complement from its definition, as a decimal with a point.
QString q44Text(int pattern)
{
    const double value = (pattern & 0x80 ? pattern - 256 : pattern) / 16.0;
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

void TestPractice::pointRound_data()
{
    QTest::addColumn<bool>("toPattern");
    QTest::newRow("from Q4.4 patterns in two's complement") << false;
    QTest::newRow("to half-precision patterns") << true;
}

// A round of numbers with a point in the window against the definitions:
// right answers are Ok, the neighbouring pattern's value or the neighbouring
// pattern is No, and a retry deals the tasks missed again.
void TestPractice::pointRound()
{
    QFETCH(bool, toPattern);
    const DrillSettings settings = toPattern
        ? withPoint(record(10, 16, 0, 65535), PointForm::FloatingPoint)
        : withPoint(withForm(record(2, 10), SignedForm::TwosComplement), PointForm::FixedPoint);
    useSettings(*root, settings, QStringLiteral("Point"));
    newWindow();
    choosePreset(QStringLiteral("Point"));
    clickStart();

    QList<int> patterns;
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString task = taskLabel(row)->text();
        if (toPattern) {
            patterns.append(halfPatternOf(task));
            continue;
        }
        QCOMPARE(task.size(), 9);
        QCOMPARE(task.at(4), u'.');
        bool read = false;
        patterns.append(QString(task).remove(u'.').toInt(&read, 2));
        QVERIFY2(read, qPrintable(task));
    }
    const auto answerOf = [&](int pattern) {
        return toPattern ? QStringLiteral("%1").arg(pattern, 4, 16, QLatin1Char('0')) : q44Text(pattern);
    };
    for (int row = 0; row < Drill::taskCount; ++row) {
        const int pattern = patterns[row];
        // An infinity's neighbour is a NaN, a NaN's an infinity.
        const int wrong = toPattern && std::isnan(halfValue(pattern)) ? 0x7c00 : pattern ^ 1;
        answerEdit(row)->setText(answerOf(row == 1 || row == 3 ? wrong : pattern));
    }
    check();

    const QStringList marks = resultTexts();
    for (int row = 0; row < Drill::taskCount; ++row)
        QCOMPARE(marks[row], row == 1 || row == 3 ? QStringLiteral("No") : QStringLiteral("Ok"));
    QVERIFY2(resultLabel(1)->toolTip().contains(QLatin1String("Right answer:")), qPrintable(resultLabel(1)->toolTip()));
    QCOMPARE(historyRounds().size(), 1);
    QCOMPARE(historyRounds().first().settings, settings);
    QCOMPARE(historyRounds().first().missed.size(), 2);

    const QStringList tasks = taskTexts();
    action("retryAction")->trigger();
    const QStringList again = taskTexts();
    for (const int row : { 1, 3 })
        QVERIFY2(again.contains(tasks[row]), qPrintable(tasks[row]));
}

// Ctrl+R and Ctrl+H reach the window from the field that has the focus.
void TestPractice::shortcutsFromAnAnswer()
{
    activate();
    button("startButton")->click();
    const QList<int> missed = answerSomeWrong();
    button("checkButton")->click();
    // answerSomeWrong() has put the answer to a neighbouring value in row 3, so there is text that
    // a key falling through to the field could change.
    answerEdit(3)->setFocus();
    const QString typed = answerEdit(3)->text();

    bool opened = false;
    {
        // Made before the key is sent, so that it is there when the window opens. Its block ends
        // before Ctrl+R, so it cannot take part in what follows.
        ModalAnswer<HistoryWindow> history([&opened](HistoryWindow *shown) {
            opened = true;
            shown->reject();
        });
        QTest::keyClick(answerEdit(3), Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(history.shown());
    }
    QVERIFY(opened);
    QCOMPARE(answerEdit(3)->text(), typed);

    // The history window had the focus meanwhile; the main window must be active again for its
    // shortcut to be found.
    activate();
    QTest::keyClick(answerEdit(3), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(isRunning());
    for (const int value : missed)
        QVERIFY(taskValues().contains(value));
}

// During a run the History can be looked at, and the run goes on after it.
void TestPractice::historyDuringRun()
{
    button("startButton")->click();
    const QList<int> tasks = taskValues();
    QVERIFY(!action("retryAction")->isEnabled());
    QVERIFY(action("historyAction")->isEnabled());
    // The answer closes the window from the window's own loop, so it must exist before the action
    // is triggered; otherwise nothing here would close it.
    ModalAnswer<HistoryWindow> history([](HistoryWindow *shown) { shown->reject(); });
    action("historyAction")->trigger();
    QVERIFY(history.shown());
    QVERIFY(isRunning());
    QCOMPARE(taskValues(), tasks);
}

// The round goes into the history as it was checked.
void TestPractice::checkAddsRound()
{
    choosePreset(QStringLiteral("Hex"));
    QElapsedTimer clock;
    // A second of slack, so that a time kept in whole seconds still counts: 12:00:05.700 cut to
    // 12:00:05 would otherwise lie before the start.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    clock.start();
    button("startButton")->click();
    const qint64 started = clock.elapsed();
    const QList<int> missed = answerSomeWrong();
    // Longer than a second, so that the round has a length other than 0 and a time that is not
    // measured shows up.
    QTest::qWait(1100);
    const qint64 checking = clock.elapsed();
    button("checkButton")->click();
    const qint64 checked = clock.elapsed();
    const QDateTime after = QDateTime::currentDateTime();

    const QList<History::Round> rounds = historyRounds();
    QCOMPARE(rounds.size(), 1);
    const History::Round &round = rounds.first();
    QCOMPARE(round.preset, QStringLiteral("Hex"));
    QVERIFY(round.settings == record(16, 10, 0, 65535, false, true));
    QCOMPARE(round.right, Drill::taskCount - missed.size());
    QCOMPARE(round.missed, missed);
    // The start lies somewhere between 0 and started, the Check between checking and checked,
    // which gives the shortest and the longest possible length. With 40, 1190 and 1230 ms these
    // are 1150 and 1190 or at most 1230 ms, so the kept length must be 1 second.
    QVERIFY2(round.seconds >= (checking - started) / 1000 && round.seconds <= checked / 1000,
        qPrintable(QString::number(round.seconds)));
    QVERIFY(round.time >= before && round.time <= after);
    QCOMPARE(round.time.offsetFromUtc(), QDateTime::currentDateTime().offsetFromUtc());
    QVERIFY(ConfigRoot::readFile(root->historyFile()).startsWith(History::header() + '\n'));

    // Every Check adds its own line.
    button("startButton")->click();
    // Checked with nothing typed: empty fields count as missed, so the ten values are kept in row
    // order and none is right.
    button("checkButton")->click();
    QCOMPARE(historyRounds().size(), 2);
    QCOMPARE(historyRounds().last().right, 0);
    QCOMPARE(historyRounds().last().missed, taskValues());
}

// The steps are those of act(), which uses 16 for a change and 2 for its undoing. The star depends
// on the settings as they stand when the round starts: undone in a later dialog, the change leaves
// no star, and after Save As the new name goes with the changed settings.
void TestPractice::roundNamesPresetAsDialogTitles_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("preset");

    QTest::newRow("no preset loaded") << ""
                                      << "Noname";
    QTest::newRow("no preset loaded, a setting changed") << "dialog change"
                                                         << "Noname*";
    QTest::newRow("a preset loaded") << "load Default"
                                     << "Default";
    QTest::newRow("a setting changed in the dialog") << "load Default dialog change"
                                                     << "Default*";
    QTest::newRow("the change undone in a later dialog") << "load Default dialog change close dialog undo"
                                                         << "Default";
    QTest::newRow("changed, then saved") << "load Default dialog change save"
                                         << "Kept";
    QTest::newRow("changed, then the preset loaded again") << "load Default dialog change close load Default"
                                                           << "Default";
    QTest::newRow("changed, then deleted") << "load Default dialog change delete"
                                           << "Noname";
}

// The history names the preset as the preset dialog's title does, with the
// marker when the settings of the round are no longer the preset's.
void TestPractice::roundNamesPresetAsDialogTitles()
{
    QFETCH(QString, then);
    QFETCH(QString, preset);

    act(then);
    button("startButton")->click();
    button("checkButton")->click();
    QCOMPARE(historyRounds().size(), 1);
    QCOMPARE(historyRounds().constFirst().preset, preset);
    QVERIFY(historyRounds().constFirst().settings == SettingsInForce::instance()->settings());
    inPresetDialog([&preset](PresetConfDlg *dialog) {
        QString name = preset;
        if (name.endsWith(QLatin1Char('*')))
            name.chop(1);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Preset \"%1\"[*]").arg(name));
        QCOMPARE(dialog->isWindowModified(), preset.endsWith(QLatin1Char('*')));
    });
}

void TestPractice::stopAddsNothing()
{
    button("startButton")->click();
    button("stopButton")->click();
    // The file itself must be missing, not just empty of rounds: neither Start nor Stop creates
    // it.
    QVERIFY(!QFileInfo::exists(root->historyFile()));
    button("startButton")->click();
    button("checkButton")->click();
    QCOMPARE(historyRounds().size(), 1);
    button("startButton")->click();
    button("stopButton")->click();
    QCOMPARE(historyRounds().size(), 1);
}

void TestPractice::unwritableHistory_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("a file where the folder goes") << false;
    QTest::newRow("a full disk") << true;
}

// The drill goes on, the user hears of it once in a run of the program, and
// nothing in the way is touched.
void TestPractice::unwritableHistory()
{
    QFETCH(bool, fullDisk);
    // In the first case a plain file has the name of the history's folder, so the folder cannot be
    // made. In the second the history file is there with its header alone, and the size it already
    // has is the limit handed to FullDisk.
    const QString inTheWay = fullDisk ? root->historyFile() : QFileInfo(root->historyFile()).absolutePath();
    const QByteArray content = fullDisk ? History::header() + '\n' : QByteArray("not a folder");
    ConfigRoot::writeFile(inTheWay, content);

    MessageBox::Script user;
    const auto checkOneRound = [this, fullDisk, &content] {
        // Lives until the lambda returns, so it covers the whole round with the wait after it, and
        // is gone when the test reads the files.
        const std::unique_ptr<FullDisk> limit
            = fullDisk ? std::make_unique<FullDisk>(content.size(), FullDisk::Signal::EndsProcess) : nullptr;
        button("startButton")->click();
        answerSomeWrong();
        button("checkButton")->click();
        // Runs the event loop for a moment, so that a warning that comes late is counted before
        // the test compares the number of warnings.
        QTest::qWait(100);
    };
    checkOneRound();
    QTRY_COMPARE(user.warnings.size(), 1);
    QCOMPARE(user.warnings.first().title, QStringLiteral("History"));
    QVERIFY2(user.warnings.first().text.contains(QDir::toNativeSeparators(root->historyFile())),
        qPrintable(user.warnings.first().text));
    QVERIFY(button("startButton")->isEnabled());
    QCOMPARE(widget<QLabel>(QStringLiteral("scoreLabel"))->text(), QStringLiteral("5 from 10"));
    QVERIFY(action("retryAction")->isEnabled());

    checkOneRound();
    QCOMPARE(widget<QLabel>(QStringLiteral("scoreLabel"))->text(), QStringLiteral("5 from 10"));
    // Still the one from the first round, though this round could not be written either.
    QCOMPARE(user.warnings.size(), 1);
    QVERIFY(QFileInfo(inTheWay).isFile());
    QCOMPARE(ConfigRoot::readFile(inTheWay), content);

    // The next run of the program says it again, once.
    newWindow();
    checkOneRound();
    checkOneRound();
    // One warning from the first window and one from the second, for four rounds in all.
    QCOMPARE(user.warnings.size(), 2);
    QCOMPARE(ConfigRoot::readFile(inTheWay), content);
}

// Start-up opens nothing of the history; the first Check does.
void TestPractice::startUpReadsNoHistory()
{
    const QString folder = QFileInfo(root->historyFile()).absolutePath();
    // Written before the watch starts: the folder must exist to be watched, and the writing itself
    // would be counted as an opening.
    ConfigRoot::writeFile(root->historyFile(), History::header() + '\n');
    // The window from init() goes first, so that nothing it does can be counted against the
    // start-up of the new one.
    window.reset();
    FolderWatch watch(folder);
    QVERIFY(watch.watching);
    newWindow();
    QCoreApplication::processEvents();
    QCOMPARE(watch.events(), 0);
    button("startButton")->click();
    button("checkButton")->click();
    // The events() call before has emptied the queue, so what is counted here comes from the round
    // just played.
    QVERIFY(watch.events() > 0);
}

namespace {

// A round checked some hours before now, which missed the values given.
History::Round missedRound(const DrillSettings &settings, const QList<int> &missed, qint64 hoursAgo)
{
    History::Round round;
    round.time = QDateTime::currentDateTime().addSecs(-hoursAgo * 3600);
    round.preset = QStringLiteral("Default");
    round.settings = settings;
    round.right = int(Drill::taskCount - missed.size());
    round.missed = missed;
    round.kind = History::Kind::Start;
    round.asked = missed;
    while (round.asked.size() < Drill::taskCount)
        round.asked.append(settings.rangeMin);
    return round;
}

} // namespace

void TestPractice::reviewDue_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<qint64>("hoursAgo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("offered");
    // Two cards due in each of two skills: the Default's and base 10 to 16.
    QTest::newRow("missed two days ago") << "Default" << qint64(48) << "Review Due (2, and 2 in other skills)" << true;
    QTest::newRow("missed an hour ago") << "Default" << qint64(1) << "Review Due" << false;
    QTest::newRow("settings of another skill") << "Hex" << qint64(48) << "Review Due (4 in other skills)" << false;
    // 200 lies outside the range of Small, and 3 inside; a card of the skill
    // outside the range is due in no other skill either.
    QTest::newRow("only a card inside the range")
        << "Small" << qint64(48) << "Review Due (1, and 2 in other skills)" << true;
}

// Review Due counts the cards due for the settings in force when the Practice
// menu opens, and those due in other skills, and is offered while there are
// any for the settings and no run is going on.
void TestPractice::reviewDue()
{
    QFETCH(QString, preset);
    QFETCH(qint64, hoursAgo);
    QFETCH(QString, text);
    QFETCH(bool, offered);
    QVERIFY(History::append(missedRound(DrillSettings(), { 7, 200 }, hoursAgo)).written);
    QVERIFY(History::append(missedRound(record(10, 16, 0, 255), { 3, 200 }, hoursAgo)).written);
    choosePreset(preset);
    QMenu *practice = widget<QMenu>(QStringLiteral("practiceMenu"));
    QMetaObject::invokeMethod(practice, "aboutToShow");
    QCOMPARE(action("reviewAction")->text(), text);
    QCOMPARE(action("reviewAction")->isEnabled(), offered);
    QCOMPARE(action("reviewAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    const QList<QAction *> entries = practice->actions();
    QCOMPARE(entries.indexOf(action("reviewAction")), entries.indexOf(action("retryAction")) + 1);
    QCOMPARE(entries.indexOf(action("historyAction")), entries.indexOf(action("reviewAction")) + 1);

    clickStart();
    QVERIFY(!action("reviewAction")->isEnabled());
    clickStop();
    QCOMPARE(action("reviewAction")->isEnabled(), offered);
}

// A Review Due round deals the due cards in rows of their own and new values
// in the others, as Start does, and the history keeps it as a review.
void TestPractice::reviewDealsTheDueCards()
{
    QVERIFY(History::append(missedRound(DrillSettings(), { 7, 200, 13 }, 30)).written);
    // The count has to be renewed before the trigger, because the round was added after the window
    // was made and the action would have no cards on offer.
    QMetaObject::invokeMethod(widget<QMenu>(QStringLiteral("practiceMenu")), "aboutToShow");
    QCOMPARE(action("reviewAction")->text(), QStringLiteral("Review Due (3)"));
    action("reviewAction")->trigger();
    QVERIFY(isRunning());
    QVERIFY(answerEdit(0)->hasFocus());
    const QList<int> dealt = taskValues();
    // Exactly once: the seven other rows must not deal a card a second time.
    for (const int card : { 7, 200, 13 })
        QCOMPARE(dealt.count(card), 1);
    for (int row = 0; row < Drill::taskCount; ++row)
        answerRow(row, rightAnswer(row));
    check();
    const QList<History::Round> rounds = historyRounds();
    QCOMPARE(rounds.last().kind, History::Kind::Review);
    // Compared as lists, so the ten values must be kept in the order of the rows, the new ones as
    // well as the three cards.
    QCOMPARE(rounds.last().asked, dealt);
    QCOMPARE(rounds.last().right, Drill::taskCount);
    // Right before they are due again: none is due now.
    QCOMPARE(action("reviewAction")->text(), QStringLiteral("Review Due"));
    QVERIFY(!action("reviewAction")->isEnabled());
}

// The Progress view starts a review of the skill selected, not of the
// settings in force: the skill's settings are put in force and its due cards
// dealt. It is not offered while a round is on.
void TestPractice::reviewOfASkill()
{
    const DrillSettings signedWide = withForm(record(10, 2, 0, 65535), SignedForm::TwosComplement);
    QVERIFY(History::append(missedRound(DrillSettings(), { 7, 200 }, 48)).written);
    QVERIFY(History::append(missedRound(signedWide, { 3, 40000 }, 48)).written);
    QMetaObject::invokeMethod(widget<QMenu>(QStringLiteral("practiceMenu")), "aboutToShow");
    QCOMPARE(action("reviewAction")->text(), QStringLiteral("Review Due (2, and 2 in other skills)"));

    const auto chooseSkill = [](HistoryWindow *shown, const QString &bases) {
        shown->findChild<QTabWidget *>(QStringLiteral("historyTabs"))->setCurrentIndex(1);
        auto *skills = shown->findChild<QTableView *>(QStringLiteral("skillsTable"));
        for (int row = 0; row < skills->model()->rowCount(); ++row) {
            if (skills->model()->index(row, 0).data().toString() == bases)
                skills->setCurrentIndex(skills->model()->index(row, 0));
        }
        return shown->findChild<QPushButton *>(QStringLiteral("reviewSkillButton"));
    };
    QString offer;
    {
        ModalAnswer<HistoryWindow> history([&](HistoryWindow *shown) {
            QPushButton *review = chooseSkill(shown, QStringLiteral("10 → 2"));
            offer = review->text();
            if (review->isEnabled())
                review->click();
            else
                shown->reject();
        });
        action("historyAction")->trigger();
        QVERIFY(history.shown());
    }
    QCOMPARE(offer, QStringLiteral("Re&view This Skill (2)"));
    QVERIFY(isRunning());
    QCOMPARE(SettingsInForce::instance()->settings(), signedWide);
    // The pattern 40000 is the task -25536.
    QList<int> dealt;
    for (int row = 0; row < Drill::taskCount; ++row)
        dealt.append(Drill::taskValue(taskLabel(row)->text(), signedWide).value_or(-1));
    for (const int card : { 3, 40000 })
        QCOMPARE(dealt.count(card), 1);
    // Where the focus is once the main window is active again.
    QCOMPARE(answerEdit(0)->window()->focusWidget(), answerEdit(0));

    // While the round is on, the view shows the count but offers no review.
    bool offered = true;
    {
        ModalAnswer<HistoryWindow> history([&](HistoryWindow *shown) {
            offered = chooseSkill(shown, QStringLiteral("2 → 10"))->isEnabled();
            shown->reject();
        });
        action("historyAction")->trigger();
        QVERIFY(history.shown());
    }
    QVERIFY(!offered);
    QCOMPARE(SettingsInForce::instance()->settings(), signedWide);

    for (int row = 0; row < Drill::taskCount; ++row)
        answerRow(row, Drill::rightAnswer(dealt[row], signedWide));
    check();
    const History::Round kept = historyRounds().last();
    QCOMPARE(kept.kind, History::Kind::Review);
    QCOMPARE(kept.settings, signedWide);
}

// Review Due deals the cards of the reading in force only, and counts those
// of other readings apart.
void TestPractice::pointReviewDue()
{
    const DrillSettings q44 = withPoint(record(2, 10), PointForm::FixedPoint);
    QVERIFY(History::append(missedRound(q44, { 24, 200 }, 48)).written);
    QVERIFY(History::append(missedRound(withPoint(q44, PointForm::FixedPoint, 3), { 7 }, 48)).written);
    QVERIFY(History::append(missedRound(DrillSettings(), { 9 }, 48)).written);
    useSettings(*root, q44, QStringLiteral("Q4.4"));
    newWindow();
    choosePreset(QStringLiteral("Q4.4"));
    QMetaObject::invokeMethod(widget<QMenu>(QStringLiteral("practiceMenu")), "aboutToShow");
    QCOMPARE(action("reviewAction")->text(), QStringLiteral("Review Due (2, and 2 in other skills)"));
    action("reviewAction")->trigger();
    const QStringList tasks = taskTexts();
    QVERIFY2(tasks.contains(QStringLiteral("0001.1000")) && tasks.contains(QStringLiteral("1100.1000")),
        qPrintable(tasks.join(u' ')));
}

void TestPractice::historyWindowSpeaksTheLanguage()
{
    chooseLanguage(QStringLiteral("cs"));
    QString title;
    QLocale locale;
    ModalAnswer<HistoryWindow> history([&](HistoryWindow *shown) {
        // Copied out while the window is open, since the comparisons come after it has closed.
        title = shown->windowTitle();
        locale = shown->locale();
        shown->reject();
    });
    action("historyAction")->trigger();
    QVERIFY(history.shown());
    // Loaded but not installed: it serves to look up the expected title straight from the
    // translation. Where a text is not translated translate() gives an empty string, so the title
    // left in English would not match.
    QTranslator czech;
    QVERIFY(czech.load(QStringLiteral("digitrain_cs"), QStringLiteral(":/trans")));
    QCOMPARE(title, czech.translate("HistoryWindow", "History of rounds"));
    QVERIFY(!title.isEmpty());
    QCOMPARE(locale.language(), QLocale::Czech);
    chooseLanguage(QStringLiteral("en"));
}

// Stands in for a language whose menu titles are far longer than the window's other texts.
class LongMenuTitles : public QTranslator
{
public:
    // An empty result tells Qt to go on to the next translator, or to the text in the source, so
    // texts other than the four titles stay as they were.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        for (const char *title : { "Preset", "Language", "Practice", "About" }) {
            if (qstrcmp(sourceText, title) == 0)
                return QString::fromLatin1(title) + QStringLiteral(" of a language with long words");
        }
        return QString();
    }
    // The base class calls a translator empty when no file is loaded, and installTranslator()
    // sends no LanguageChange for an empty one; the window would then keep its old titles.
    bool isEmpty() const override
    {
        return false;
    }
};

// The window grows with its menu bar, so that no menu is folded away.
void TestPractice::menuBarFitsLongTitles()
{
    LongMenuTitles longTitles;
    QCoreApplication::installTranslator(&longTitles);
    // The event reaches the windows through the event queue. It is delivered here at once, and
    // processEvents() then lets the layout settle before anything is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    const QMenuBar *bar = window->menuBar();
    // Shows that the long titles have arrived; with the short ones the checks of the width would
    // prove nothing.
    QCOMPARE(bar->actions().at(2)->text(), QStringLiteral("Practice of a language with long words"));
    QVERIFY(bar->width() >= bar->sizeHint().width());
    for (QAction *menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        // A menu that does not fit is moved behind the bar's extension button and has an empty
        // rectangle. right() is the last column inside the rectangle, so it must be less than the
        // width.
        QVERIFY2(!place.isEmpty() && place.right() < bar->width(), qPrintable(menu->text()));
    }
    // Taken out before longTitles goes out of scope, with the event delivered once more so that
    // the window has its usual titles again.
    QCoreApplication::removeTranslator(&longTitles);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

GUI_TEST_MAIN(TestPractice)

#include "tst_practice.moc"
