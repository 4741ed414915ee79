// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "afterfirstframe.h"
#include "correction.h"
#include "drill.h"
#include "history.h"
#include "historywindow.h"
#include "markcolours.h"
#include "messagebox.h"
#include "presetconfdlg.h"
#include "presetstore.h"
#include "radixiaversion.h"
#include "returnkeyfilter.h"
#include "screenplacement.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>

namespace {

const QString catalogDirectory = QStringLiteral(":/trans");
// The mark a result label shows, kept on the label so that its colour can
// follow a change of palette.
const char *const markProperty = "mark";
// A correction shown for the focus stays until the focus leaves its row.
const int focusTipTime = INT_MAX;

QString codeOfCatalog(const QString &fileName)
{
    const QString rest = fileName.mid(fileName.indexOf(QLatin1Char('_')) + 1);
    return rest.left(rest.lastIndexOf(QLatin1Char('.')));
}

// A catalog that is not there leaves the translator empty, and its texts in English.
bool loadCatalog(QTranslator &translator, const QString &fileName, const QString &directory = catalogDirectory)
{
    return translator.load(fileName, directory);
}

// Our catalog of a language, and Qt's own for its dialog buttons, context menus
// and About Qt box from where Qt keeps its catalogs. Qt's follows ours: where
// we have no catalog, Qt's texts stay English like the rest of the window.
void loadLanguage(QTranslator &program, QTranslator &toolkit, const QString &code)
{
    const bool found = loadCatalog(program, QStringLiteral("digitrain_") + code);
    // Loading no file only empties the translator.
    loadCatalog(toolkit, found ? QStringLiteral("qtbase_") + code : QString(),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// The width that a label without frame or indent asks for to show a plain
// text on one line: QLabel measures the text's bounding box within its
// margins, and adds them.
int oneLineWidth(const QLabel *label, const QString &text)
{
    label->ensurePolished();
    const QMargins contents = label->contentsMargins();
    const int margins = 2 * label->margin() + contents.left() + contents.right();
    const QRect box = label->fontMetrics().boundingRect(QRect(0, 0, 2000 - margins, 2000), Qt::AlignLeft, text);
    return box.width() + margins;
}

// The settings of the drill as the rounds are dealt and marked, whatever a
// hand-edited preset asked for.
DrillSettings settingsInForce()
{
    return Drill::bounded(PresetConfDlg::drillSettings(), PresetConfDlg::getMaxRangeValue());
}

QString moveWarning(const PresetStore::Result &moved)
{
    QString cause;
    switch (moved.outcome) {
    case PresetStore::Outcome::DiskFull:
        cause = MainWindow::tr("The disk is full.");
        break;
    case PresetStore::Outcome::NoPermission:
    case PresetStore::Outcome::OwnedByOther:
        cause = MainWindow::tr("You have no permission to write there.");
        break;
    case PresetStore::Outcome::InUse:
        cause = MainWindow::tr("The preset file is in use by another program.");
        break;
    case PresetStore::Outcome::Unreadable:
        cause = MainWindow::tr("The old file could not be read.");
        break;
    default:
        break;
    }
    QStringList text { MainWindow::tr("Your presets could not be moved from %1 to %2.")
                           .arg(QDir::toNativeSeparators(PresetStore::legacyPath()),
                               QDir::toNativeSeparators(PresetStore::path())) };
    if (!cause.isEmpty())
        text << cause;
    text << MainWindow::tr(
        "Until then, Radixia reads them from the old file, and tries to move them again at each start.");
    return text.join(QLatin1Char(' '));
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // Keeps "English" among the texts to translate: each catalog gives it its
    // language's own name for the Language menu.
    tr("English");
    QCoreApplication::setApplicationVersion(QStringLiteral(RADIXIA_VERSION));
    QCoreApplication::setApplicationName(tr("Simulator \"Radixia\""));

    const QString systemCode = QLocale::system().name().left(2);
    loadLanguage(appTranslator, qtTranslator, systemCode);
    QCoreApplication::installTranslator(&appTranslator);
    QCoreApplication::installTranslator(&qtTranslator);
    // The retranslateUi() at the end of construction already speaks the new
    // language; the queued notice of it would only do the same work again.
    QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);

    mainWidget = new QWidget(this);
    mainWidget->setObjectName(QStringLiteral("mainWidget"));
    settingsGroup = new QGroupBox;
    settingsGroup->setObjectName(QStringLiteral("settingsGroup"));
    testGroup = new QGroupBox;
    testGroup->setObjectName(QStringLiteral("testGroup"));
    mainLayout = new QVBoxLayout;
    mainLayout->addWidget(settingsGroup, 0);
    mainLayout->addWidget(testGroup, 0, Qt::AlignTop);
    mainWidget->setLayout(mainLayout);
    setCentralWidget(mainWidget);

    basesLabel = new QLabel;
    basesLabel->setObjectName(QStringLiteral("basesLabel"));
    rangeLabel = new QLabel;
    rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    inverseLabel = new QLabel;
    inverseLabel->setObjectName(QStringLiteral("inverseLabel"));
    endianLabel = new QLabel;
    endianLabel->setObjectName(QStringLiteral("endianLabel"));
    signedLabel = new QLabel;
    signedLabel->setObjectName(QStringLiteral("signedLabel"));
    settingsLayout = new QGridLayout;
    settingsLayout->addWidget(basesLabel, 0, 0, Qt::AlignLeft);
    settingsLayout->addWidget(endianLabel, 0, 1, Qt::AlignLeft);
    settingsLayout->addWidget(rangeLabel, 1, 0, Qt::AlignLeft);
    settingsLayout->addWidget(inverseLabel, 1, 1, Qt::AlignLeft);
    settingsLayout->addWidget(signedLabel, 2, 0, Qt::AlignLeft);
    settingsGroup->setLayout(settingsLayout);

    createTestPanel();
    createMenus();
    fillLanguageMenu(systemCode);

    checkButton->setEnabled(false);
    stopButton->setEnabled(false);

    presetGroup = new QActionGroup(this);
    presetGroup->setObjectName(QStringLiteral("presetGroup"));
    connect(presetGroup, &QActionGroup::triggered, this, &MainWindow::onLoadPreset);
    // A Save As or Delete in another window of the process changes this menu too.
    connect(PresetStore::instance(), &PresetStore::presetsChanged, this,
        [this](const QStringList &names) { placePresetEntries(names, reusablePresetEntries(names)); });
    onUpdatePresets(true);

    retranslateUi();
    afterFirstFrame(this, [this] { placeInFrame(); });
    // The first Return of a drill presses Start.
    startButton->setFocus();
}

// Every widget, layout, menu and action has the window as an ancestor, so the
// object tree releases each of them exactly once.
MainWindow::~MainWindow() = default;

QString MainWindow::inverse(const QString &text)
{
    return Drill::inverse(text);
}

int MainWindow::inverseWord(int value)
{
    return Drill::inverseWord(value);
}

void MainWindow::createTestPanel()
{
    startButton = new QPushButton;
    startButton->setObjectName(QStringLiteral("startButton"));
    connect(startButton, &QPushButton::clicked, this, &MainWindow::onGenerate);

    QFont monospace = font();
    monospace.setFamily(QStringLiteral("Monospace"));
    monospace.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);

    // The grid hands its widgets to the panel in the order they are added,
    // which makes Tab run down the answers and then to Start and Check.
    testLayout = new QGridLayout;
    for (int row = 0; row < Drill::taskCount; ++row) {
        auto *task = new QLabel;
        task->setObjectName(QStringLiteral("taskLabel%1").arg(row));
        task->setFont(monospace);
        // Row 0 is made as wide as the column; centring keeps it in line with the others.
        task->setAlignment(Qt::AlignCenter);
        auto *answer = new QLineEdit;
        answer->setObjectName(QStringLiteral("answerEdit%1").arg(row));
        answer->setFont(monospace);
        // Focus shows a row's correction, and Up and Down move between the rows.
        answer->installEventFilter(this);
        auto *result = new QLabel;
        result->setObjectName(QStringLiteral("resultLabel%1").arg(row));
        taskLabels.append(task);
        answerEdits.append(answer);
        resultLabels.append(result);
        testLayout->addWidget(task, row, 0, Qt::AlignCenter);
        testLayout->addWidget(answer, row, 1, Qt::AlignLeft);
        testLayout->addWidget(result, row, 2, Qt::AlignLeft);
    }

    resultCaptionLabel = new QLabel;
    resultCaptionLabel->setObjectName(QStringLiteral("resultCaptionLabel"));
    scoreLabel = new QLabel;
    scoreLabel->setObjectName(QStringLiteral("scoreLabel"));
    percentLabel = new QLabel;
    percentLabel->setObjectName(QStringLiteral("percentLabel"));
    testLayout->addWidget(resultCaptionLabel, 0, 3, Qt::AlignCenter);
    testLayout->addWidget(scoreLabel, 1, 3, Qt::AlignCenter);
    testLayout->addWidget(percentLabel, 2, 3, Qt::AlignCenter);

    checkButton = new QPushButton;
    checkButton->setObjectName(QStringLiteral("checkButton"));
    connect(checkButton, &QPushButton::clicked, this, &MainWindow::onCheck);
    stopButton = new QPushButton;
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setFocusPolicy(Qt::NoFocus);
    connect(stopButton, &QPushButton::clicked, this, &MainWindow::onStop);
    // Stop never takes the focus, so that Tab and Return stay among the
    // answers and Start and Check; Escape is the keyboard's way to it.
    stopAction = new QAction(this);
    stopAction->setObjectName(QStringLiteral("stopAction"));
    stopAction->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(stopAction);
    connect(stopAction, &QAction::triggered, stopButton, &QPushButton::click);

    // Return presses Start and Check as Space does (autoDefault would do it as
    // well but can change a button's size in some styles), and in an answer
    // moves on. A held key must not run through a whole drill.
    auto *returnKeys = new ReturnKeyFilter(
        ReturnKeyFilter::PlainKeyOnly | ReturnKeyFilter::HeldKeyIgnored,
        [this](QObject *watched) { return useReturnKey(watched); }, this);
    returnKeys->watch(startButton);
    returnKeys->watch(checkButton);
    for (QLineEdit *answer : std::as_const(answerEdits))
        returnKeys->watch(answer);

    testLayout->addWidget(startButton, 7, 3, Qt::AlignCenter);
    testLayout->addWidget(stopButton, 8, 3, Qt::AlignCenter);
    testLayout->addWidget(checkButton, 9, 3, Qt::AlignCenter);
    testGroup->setLayout(testLayout);
}

void MainWindow::createMenus()
{
    presetMenu = menuBar()->addMenu(QString());
    presetMenu->setObjectName(QStringLiteral("presetMenu"));
    presetAction = new QAction(this);
    presetAction->setObjectName(QStringLiteral("presetAction"));
    connect(presetAction, &QAction::triggered, this, &MainWindow::onConfig);

    languageMenu = menuBar()->addMenu(QString());
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    languageGroup = new QActionGroup(this);
    languageGroup->setObjectName(QStringLiteral("languageGroup"));
    connect(languageGroup, &QActionGroup::triggered, this, &MainWindow::switchLanguage);

    createPracticeMenu();

    aboutMenu = menuBar()->addMenu(QString());
    aboutMenu->setObjectName(QStringLiteral("aboutMenu"));
    aboutQtAction = new QAction(this);
    aboutQtAction->setObjectName(QStringLiteral("aboutQtAction"));
    connect(aboutQtAction, &QAction::triggered, qApp, &QApplication::aboutQt);
    aboutAction = new QAction(this);
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    connect(aboutAction, &QAction::triggered, this, &MainWindow::onAbout);
    aboutMenu->addAction(aboutAction);
    aboutMenu->addAction(aboutQtAction);

    // The platform's Quit keys close the window; the menus stay as they are.
    quitAction = new QAction(this);
    quitAction->setObjectName(QStringLiteral("quitAction"));
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty())
        quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitAction->setShortcuts(quitKeys);
    addAction(quitAction);
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::createPracticeMenu()
{
    practiceMenu = menuBar()->addMenu(QString());
    practiceMenu->setObjectName(QStringLiteral("practiceMenu"));
    retryAction = new QAction(this);
    retryAction->setObjectName(QStringLiteral("retryAction"));
    retryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    retryAction->setEnabled(false);
    connect(retryAction, &QAction::triggered, this, &MainWindow::onRetry);
    historyAction = new QAction(this);
    historyAction->setObjectName(QStringLiteral("historyAction"));
    historyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(historyAction, &QAction::triggered, this, &MainWindow::onHistory);
    practiceMenu->addAction(retryAction);
    practiceMenu->addAction(historyAction);
}

void MainWindow::fillLanguageMenu(const QString &systemCode)
{
    auto addEntry = [this, &systemCode](const QString &label, const QString &code) {
        auto *entry = new QAction(label, this);
        entry->setCheckable(true);
        entry->setData(code);
        languageMenu->addAction(entry);
        languageGroup->addAction(entry);
        entry->setChecked(code == systemCode);
    };

    // "English" names the source texts and stays as it is in every language.
    addEntry(QStringLiteral("English"), QStringLiteral("en"));
    const QStringList catalogs = QDir(catalogDirectory).entryList({ QStringLiteral("digitrain_*.qm") });
    for (const QString &fileName : catalogs) {
        QTranslator catalog;
        loadCatalog(catalog, fileName);
        addEntry(catalog.translate("MainWindow", "English"), codeOfCatalog(fileName));
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        colourMarks();
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const qsizetype row = answerEdits.indexOf(qobject_cast<QLineEdit *>(watched));
    if (row >= 0) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Qt hides every tooltip at each focus event, also at some that
            // follow this one; the correction shows once they are through.
            QMetaObject::invokeMethod(
                this,
                [this, edit = answerEdits[row], row] {
                    if (edit->hasFocus())
                        showCorrection(int(row));
                },
                Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            leaveRow(int(row));
            break;
        case QEvent::KeyPress:
            if (useArrowKey(int(row), static_cast<QKeyEvent *>(event)))
                return true;
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// During a run Return moves down the answers and checks after the last one;
// after it, Return goes through the review. On Start or Check it presses the
// button. True when it was used.
bool MainWindow::useReturnKey(QObject *watched)
{
    if (watched == startButton || watched == checkButton)
        return ReturnKeyFilter::clickButton(watched);
    const qsizetype row = answerEdits.indexOf(qobject_cast<QLineEdit *>(watched));
    if (row < 0)
        return false;
    if (!checkButton->isEnabled())
        reviewTarget(int(row))->setFocus(Qt::TabFocusReason);
    else if (row + 1 < answerEdits.size())
        answerEdits[row + 1]->setFocus(Qt::TabFocusReason);
    else
        checkButton->click();
    return true;
}

// Up and Down move between the answers, as Shift+Tab and Tab do.
bool MainWindow::useArrowKey(int row, const QKeyEvent *key)
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int next = key->key() == Qt::Key_Up ? row - 1 : key->key() == Qt::Key_Down ? row + 1 : row;
    if (next == row || next < 0 || next >= answerEdits.size())
        return false;
    answerEdits[next]->setFocus(next < row ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

// Where Return in an answer leads while no run is going on: down the rows the
// last Check missed, or down every row when it missed none, and then to Start.
// So no single key after a Check deals the next round.
QWidget *MainWindow::reviewTarget(int row) const
{
    bool anyMissed = false;
    for (int other = 0; other < Drill::taskCount; ++other)
        anyMissed = anyMissed || isMissed(other);
    for (int next = row + 1; next < Drill::taskCount; ++next) {
        if (!anyMissed || isMissed(next))
            return answerEdits[next];
    }
    return startButton;
}

bool MainWindow::isMissed(int row) const
{
    const QVariant mark = resultLabels[row]->property(markProperty);
    return mark.isValid() && Drill::Mark(mark.toInt()) != Drill::Mark::Ok;
}

// A missed row's correction beside the row while its answer has the focus, as
// the mouse shows it, where it leaves the row's mark in sight.
void MainWindow::showCorrection(int row)
{
    if (!isMissed(row))
        return;
    const QLabel *mark = resultLabels[row];
    // Row 0's label is as wide as the column; the mark is its text.
    const QRect text = mark->contentsRect();
    const QRect markArea(
        mark->mapToGlobal(text.topLeft()), QSize(mark->fontMetrics().horizontalAdvance(mark->text()), text.height()));
    QToolTip::showText(markArea.topRight(), mark->toolTip(), answerEdits[row], QRect(), focusTipTime);

    // Qt places a tip for a mouse pointer; this one goes beside the row: to
    // the right of the mark, else below, above or to the left of the row.
    QWidget *tip = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip && widget->isVisible())
            tip = widget;
    }
    const QScreen *screen = answerEdits[row]->screen();
    if (!tip || !screen)
        return;
    const QRect rowArea = QRect(taskLabels[row]->mapToGlobal(QPoint(0, 0)), taskLabels[row]->size()) | markArea
        | QRect(answerEdits[row]->mapToGlobal(QPoint(0, 0)), answerEdits[row]->size());
    // move() places the frame, which some platforms draw around a tip as well.
    const QSize size = tip->frameGeometry().size();
    const QRect available = screen->availableGeometry();
    const QPoint places[] = {
        { markArea.right() + 4, rowArea.top() },
        { rowArea.left(), rowArea.bottom() + 1 },
        { rowArea.left(), rowArea.top() - size.height() },
        { rowArea.left() - size.width() - 1, rowArea.top() },
    };
    for (const QPoint &place : places) {
        if (available.contains(QRect(place, size))) {
            tip->move(place);
            return;
        }
    }
    // Wider than the screen beside the row: below it, from the screen's left edge.
    tip->move(available.left(), rowArea.bottom() + 1);
}

void MainWindow::leaveRow(int row)
{
    if (isMissed(row))
        QToolTip::hideText();
    // The score is said once, the first time the focus arrives after Check.
    if (scoreCarrier == answerEdits[row]) {
        scoreCarrier->setAccessibleDescription(carrierDescription);
        scoreCarrier = nullptr;
    }
}

void MainWindow::onGenerate()
{
    const DrillSettings settings = settingsInForce();
    deal(Drill::dealValues(quint32(std::time(nullptr)), settings), settings);
}

void MainWindow::onRetry()
{
    const DrillSettings settings = settingsInForce();
    deal(Drill::retryValues(quint32(std::time(nullptr)), mistakes, settings), settings);
    // Start hands the focus on as it is disabled; the menu entry has to give it.
    answerEdits[0]->setFocus(Qt::OtherFocusReason);
}

// Starts a round of the given values, one per row.
void MainWindow::deal(const QList<int> &values, const DrillSettings &settings)
{
    // Start goes first, so that the focus moves on to the first answer.
    startButton->setEnabled(false);
    checkButton->setEnabled(true);
    stopButton->setEnabled(true);
    presetMenu->setEnabled(false);
    retryAction->setEnabled(false);
    scoreLabel->clear();
    percentLabel->clear();
    roundClock.start();

    scoreCarrier = nullptr;
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString task = Drill::taskText(values[row], settings);
        taskLabels[row]->setText(task);
        clearMark(row);
        // Unlike clear(), a new text leaves no undo step back to the last run's answer.
        answerEdits[row]->setText(QString());
        answerEdits[row]->setAccessibleDescription(taskDescription(task, settings));
    }
}

void MainWindow::onStop()
{
    presetMenu->setEnabled(true);
    startButton->setEnabled(true);
    checkButton->setEnabled(false);
    stopButton->setEnabled(false);
    offOnRetry();
}

void MainWindow::onCheck()
{
    const DrillSettings settings = settingsInForce();
    const QList<CheckedRow> rows = checkRows(settings);
    for (int row = 0; row < Drill::taskCount; ++row)
        showMark(row, rows[row].mark, rows[row].value, settings);
    const int right = int(std::count_if(rows.cbegin(), rows.cend(), isRight));
    scoreLabel->setText(tr("%1 from %2").arg(right).arg(Drill::taskCount));
    percentLabel->setText(tr("%1 %").arg(right * 100 / Drill::taskCount));
    keepRound(settings, rows);
    // The focus leaves Check before Check is disabled, so that it goes
    // straight to the review instead of by way of the first answer.
    beginReview(rows);
    onStop();
}

// The mark of every row and the value of its task, where the task can be read.
QList<MainWindow::CheckedRow> MainWindow::checkRows(const DrillSettings &settings) const
{
    QList<CheckedRow> rows;
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString task = taskLabels[row]->text();
        rows.append({ Drill::markAnswer(task, answerEdits[row]->text(), settings), Drill::taskValue(task, settings) });
    }
    return rows;
}

// Keeps the missed values for Retry Mistakes and adds the round to the history.
void MainWindow::keepRound(const DrillSettings &settings, const QList<CheckedRow> &rows)
{
    History::Round round;
    round.time = QDateTime::currentDateTime();
    round.preset = PresetConfDlg::getName();
    round.settings = settings;
    round.seconds = int(roundClock.elapsed() / 1000);
    for (const CheckedRow &row : rows) {
        if (isRight(row))
            ++round.right;
        else if (row.value)
            round.missed.append(*row.value);
    }
    mistakes = round.missed;
    mistakesSettings = settings;

    const History::Appended appended = History::append(round);
    if (appended.written || historyTroubleShown)
        return;
    // Once is enough: the drill goes on, and the user knows from then on.
    historyTroubleShown = true;
    const QString reason = QString::fromLocal8Bit(std::strerror(appended.error));
    // After the Check has finished, so that the window shows its marks and its focus first.
    QTimer::singleShot(0, this, [this, reason] {
        MessageBox::warning(this, tr("History"),
            tr("This round could not be added to the history of rounds in %1: %2.\n\n"
               "The drill goes on as usual, but rounds are not kept while this lasts. "
               "Nothing that is in the way has been changed or removed. "
               "This message is not shown again until Radixia is started anew.")
                .arg(QDir::toNativeSeparators(History::path()), reason));
    });
}

// Ends the offer of Retry Mistakes until the next Check that misses a row.
void MainWindow::forgetMistakes()
{
    mistakes.clear();
    offOnRetry();
}

void MainWindow::offOnRetry()
{
    const bool running = !startButton->isEnabled();
    retryAction->setEnabled(!running && !mistakes.isEmpty() && settingsInForce() == mistakesSettings);
}

// The language of the window's texts, with the formats of the system's own
// country where the system speaks that language.
QLocale MainWindow::localeInForce() const
{
    const QAction *checked = languageGroup->checkedAction();
    const QString code = checked ? checked->data().toString() : QStringLiteral("en");
    const QLocale system = QLocale::system();
    if (system.name().section(QLatin1Char('_'), 0, 0) == code)
        return system;
    return QLocale(code);
}

void MainWindow::onHistory()
{
    HistoryWindow history(localeInForce(), this);
    history.exec();
}

// The focus goes to the first missed answer, or the first answer when none
// was missed, and a screen reader hears the score there first.
void MainWindow::beginReview(const QList<CheckedRow> &rows)
{
    const auto missed = std::find_if_not(rows.cbegin(), rows.cend(), isRight);
    QLineEdit *target = answerEdits[missed == rows.cend() ? 0 : int(missed - rows.cbegin())];
    const QString score = tr("Result: %1, %2").arg(scoreLabel->text(), percentLabel->text());
    // Only a field that takes the focus anew is read out, with the score.
    if (target->hasFocus())
        target->clearFocus();
    scoreCarrier = target;
    carrierDescription = target->accessibleDescription();
    target->setAccessibleDescription(score + QLatin1Char('\n') + carrierDescription);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(target, score);
    QAccessible::updateAccessibility(&announcement);
#endif
    target->setFocus(Qt::TabFocusReason);
}

QString MainWindow::taskDescription(const QString &task, const DrillSettings &settings) const
{
    return tr("Task %1 in base %2, answer in base %3")
        .arg(
            Drill::spokenDigits(task), QString::number(settings.baseSource), QString::number(settings.baseDestination));
}

// The mark of a checked row in its colour. A wrong row offers its correction,
// worked step by step, as a tooltip on its answer and its mark; the mark's
// description and the answer's say it with the digits one by one. A marked
// answer stays as it was marked until the next round.
void MainWindow::showMark(int row, Drill::Mark mark, std::optional<int> value, const DrillSettings &settings)
{
    QLabel *result = resultLabels[row];
    QLineEdit *answer = answerEdits[row];
    switch (mark) {
    case Drill::Mark::Ok:
        result->setText(tr("Ok"));
        break;
    case Drill::Mark::No:
        result->setText(tr("No"));
        break;
    case Drill::Mark::Error:
        result->setText(tr("Error"));
        break;
    }
    result->setProperty(markProperty, int(mark));
    QString toolTip;
    QString spoken;
    if (value && mark == Drill::Mark::Ok) {
        spoken = tr("Right answer: %1").arg(Drill::spokenDigits(Drill::rightAnswer(*value, settings)));
    } else if (value) {
        const QList<Drill::Step> steps = Drill::workedSteps(*value, settings);
        const Drill::Slip slip = Drill::slip(*value, answer->text(), settings);
        toolTip = Correction::richText(steps, QFontInfo(taskLabels[row]->font()).family(), slip);
        spoken = Correction::spokenText(steps, slip);
    }
    result->setToolTip(toolTip);
    answer->setToolTip(toolTip);
    result->setAccessibleDescription(spoken);
    QStringList described { taskDescription(taskLabels[row]->text(), settings), result->text() };
    if (mark != Drill::Mark::Ok)
        described.append(spoken);
    answer->setAccessibleDescription(described.join(QLatin1Char('\n')));
    answer->setReadOnly(true);
    colourMark(result);
}

void MainWindow::clearMark(int row)
{
    QLabel *result = resultLabels[row];
    result->clear();
    result->setProperty(markProperty, QVariant());
    result->setPalette(QPalette());
    result->setToolTip(QString());
    result->setAccessibleDescription(QString());
    answerEdits[row]->setToolTip(QString());
    answerEdits[row]->setReadOnly(false);
}

// Gives a mark the shade of its colour that reads well on the window's
// background, in every colour group of the palette in force.
void MainWindow::colourMark(QLabel *result)
{
    const QVariant mark = result->property(markProperty);
    if (!mark.isValid())
        return;
    QPalette colours;
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        colours.setColor(group, QPalette::WindowText,
            MarkColours::markColour(Drill::Mark(mark.toInt()), palette().color(group, QPalette::Window)));
    }
    result->setPalette(colours);
}

void MainWindow::colourMarks()
{
    for (QLabel *result : std::as_const(resultLabels))
        colourMark(result);
}

void MainWindow::onAbout()
{
    const QString text = tr("%1 for bases between 2 and 36.<br>"
                            "Version: %2<br>"
                            "Copyright &copy; 2026 the Radixia developers. "
                            "Free software under the GNU General Public License, version 3 or later.<br>"
                            "Written by the Radixia developers.<br>"
                            "More about the program: the README and LICENSE files that come with it.")
                             .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
    QMessageBox::about(this, tr("About Radixia"), text);
}

void MainWindow::onConfig()
{
    auto *dialog = new PresetConfDlg(this);
    connect(dialog, &PresetConfDlg::deleted, this, &MainWindow::forgetMistakes);
    dialog->exec();
    // Settings changed in the dialog leave no round whose mistakes could be retried.
    if (settingsInForce() != mistakesSettings)
        forgetMistakes();
    retranslateUi();
    dialog->deleteLater();
}

void MainWindow::onUpdatePresets(bool checkOld)
{
    const PresetStore::Listing listing
        = checkOld ? PresetStore::instance()->listAtStart() : PresetStore::instance()->list();
    const QStringList &names = listing.names;
    const PresetStore::Result moved = listing.moved;
    const bool unreadable = listing.unreadable;
    placePresetEntries(names, reusablePresetEntries(names));
    // Said once the window is up, so that the warning stands on it.
    if (!PresetStore::succeeded(moved)) {
        QTimer::singleShot(
            0, this, [this, moved] { MessageBox::warning(this, tr("Preset file"), moveWarning(moved)); });
    } else if (unreadable) {
        QTimer::singleShot(0, this, [this] {
            MessageBox::warning(this, tr("Preset file"),
                tr("The preset file %1 could not be read, so the Preset menu lists none of its presets. "
                   "Radixia leaves the file as it is and does not write over it.")
                    .arg(QDir::toNativeSeparators(PresetStore::path())));
        });
    }
}

// The separator that follows "Preset..." while the menu lists presets.
QAction *MainWindow::presetSeparator() const
{
    const QList<QAction *> shown = presetMenu->actions();
    return shown.size() > 1 && shown[1]->isSeparator() ? shown[1] : nullptr;
}

// A menu or an action group looks for each action it takes in or gives up among
// all the actions it holds, so making every entry anew would take time in the
// square of the number of presets at each rebuild. The entries of presets still
// listed are kept, in the order of names, with nullptr where a preset needs a
// new entry; the entries of presets that are gone are deleted.
QList<QAction *> MainWindow::reusablePresetEntries(const QStringList &names)
{
    const QList<QAction *> previous = presetGroup->actions();
    QHash<QString, QAction *> gone;
    gone.reserve(previous.size());
    for (QAction *entry : previous)
        gone.insert(entry->data().toString(), entry);
    QList<QAction *> entries(names.size(), nullptr);
    QList<QAction *> kept;
    kept.reserve(previous.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        entries[i] = gone.take(names[i]);
        if (entries[i])
            kept.append(entries[i]);
    }
    // Each of them leaves the menu and the group as it goes.
    qDeleteAll(gone);

    const QList<QAction *> shown = presetMenu->actions();
    const QList<QAction *> grouped = presetGroup->actions();
    const qsizetype firstShownEntry = presetSeparator() ? 2 : 1;
    // QList's own comparison hands memcmp() the null data of an empty list.
    const bool asBefore = shown.value(0) == presetAction
        && std::equal(shown.cbegin() + firstShownEntry, shown.cend(), kept.cbegin(), kept.cend())
        && std::equal(grouped.cbegin(), grouped.cend(), kept.cbegin(), kept.cend());
    if (!asBefore) {
        // Not the menu of an earlier rebuild: everything starts afresh.
        presetMenu->clear();
        qDeleteAll(kept);
        entries.fill(nullptr);
        presetMenu->addAction(presetAction);
    }
    return entries;
}

// Puts "Preset...", a separator when there are presets, and one entry per name
// into the menu, and the entries into the group, in the order of names.
void MainWindow::placePresetEntries(const QStringList &names, QList<QAction *> entries)
{
    QAction *separator = presetSeparator();
    if (entries.isEmpty()) {
        delete separator;
        return;
    }

    const auto newEntry = [this](const QString &presetName) {
        auto *entry = new QAction(presetName, this);
        entry->setData(presetName);
        return entry;
    };
    // The group can only append, so the entries that follow the first new one
    // go back in after it.
    const qsizetype firstNew = entries.indexOf(nullptr);
    if (firstNew >= 0) {
        for (qsizetype i = entries.size() - 1; i > firstNew; --i) {
            if (entries[i])
                presetGroup->removeAction(entries[i]);
        }
    }
    // Each entry goes in before the one that follows it. A menu finds the end
    // of its list only by searching all of it, and the front at once; so on a
    // menu without entries "Preset..." and the separator join after them.
    const auto keptEntry = std::find_if(entries.cbegin(), entries.cend(), [](QAction *entry) { return entry; });
    QAction *const firstKept = keptEntry == entries.cend() ? nullptr : *keptEntry;
    QAction *next = nullptr;
    if (!firstKept) {
        presetMenu->removeAction(presetAction);
        delete separator;
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            entries[i] = newEntry(names[i]);
            presetMenu->insertAction(next, entries[i]);
            next = entries[i];
        }
        presetMenu->insertAction(presetMenu->insertSeparator(next), presetAction);
    } else {
        if (!separator)
            presetMenu->insertSeparator(firstKept);
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            if (!entries[i]) {
                entries[i] = newEntry(names[i]);
                presetMenu->insertAction(next, entries[i]);
            }
            next = entries[i];
        }
    }
    if (firstNew >= 0) {
        for (qsizetype i = firstNew; i < entries.size(); ++i)
            presetGroup->addAction(entries[i]);
    }
}

void MainWindow::onLoadPreset(QAction *action)
{
    const QString presetName = action->data().toString();
    if (PresetConfDlg::onLoad(presetName)) {
        forgetMistakes();
        retranslateUi();
        return;
    }
    MessageBox::warning(this, tr("Preset file"),
        tr("The preset \"%1\" is no longer in the preset file %2. Your settings are unchanged.")
            .arg(presetName, QDir::toNativeSeparators(PresetStore::path())));
    // The entry that was chosen goes with the rebuild, once it has done its work.
    QMetaObject::invokeMethod(
        this, [this] { onUpdatePresets(); }, Qt::QueuedConnection);
}

void MainWindow::switchLanguage(QAction *action)
{
    const QString code = action->data().toString();
    QCoreApplication::removeTranslator(&appTranslator);
    QCoreApplication::removeTranslator(&qtTranslator);
    if (code == QLatin1String("en"))
        return;
    // Loading into an installed translator would queue a second language
    // change after the one that the installation queues, so the catalogs are
    // loaded while both translators are out of the application.
    loadLanguage(appTranslator, qtTranslator, code);
    // The window re-texts itself once the queued language change arrives.
    QCoreApplication::installTranslator(&appTranslator);
    QCoreApplication::installTranslator(&qtTranslator);
}

void MainWindow::retranslateUi()
{
    setMaximumSize(width() + 100, height() + 10);

    aboutMenu->setTitle(tr("About"));
    presetMenu->setTitle(tr("Preset"));
    aboutQtAction->setText(tr("About &Qt..."));
    aboutAction->setText(tr("About..."));
    presetAction->setText(tr("Preset..."));
    languageMenu->setTitle(tr("Language"));
    practiceMenu->setTitle(tr("Practice"));
    retryAction->setText(tr("Retry Mistakes"));
    historyAction->setText(tr("History..."));
    stopButton->setText(tr("Stop"));
    checkButton->setText(tr("Check"));
    resultCaptionLabel->setText(tr("Result:"));
    startButton->setText(tr("Start"));
    for (int row = 0; row < Drill::taskCount; ++row)
        answerEdits[row]->setAccessibleName(tr("Answer %1").arg(row + 1));

    retranslateSummary();

    testGroup->setTitle(tr("Test"));
    setWindowTitle(tr("Radixia"));

    checkButton->adjustSize();
    stopButton->setFixedWidth(checkButton->width());
    startButton->setFixedWidth(checkButton->width());

    fitRowZero();
    settingsGroup->adjustSize();
    testGroup->adjustSize();
    // The layouts between the panels and the window keep their size hints
    // until a queued layout pass; adjusting the central widget renews them
    // now, so that the window's own adjustment sees the new columns.
    mainWidget->adjustSize();
    adjustSize();
    // At least as wide as the menus, which would otherwise fold away behind
    // the menu bar's extension.
    if (const int menusWidth = menuBar()->sizeHint().width(); width() < menusWidth) {
        setMaximumWidth(qMax(maximumWidth(), menusWidth));
        resize(menusWidth, height());
    }
    setMaximumSize(size());

    if (const std::optional<QRect> placed = placement())
        setGeometry(*placed);
}

// Centred on the screen, or where the window is larger than the screen, with
// its top-left corner on it; from the first frame on, the window manager's
// frame counts too, so that the title bar stays on the screen.
std::optional<QRect> MainWindow::placement() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QRect client = geometry();
    const QRect frame = frameGeometry();
    const QMargins frameMargins(client.left() - frame.left(), client.top() - frame.top(),
        frame.right() - client.right(), frame.bottom() - client.bottom());
    return ScreenPlacement::placeWindow(size(), screen->availableGeometry(), frameMargins);
}

// A window manager frames the window only once it is shown, so the place that
// retranslateUi() gave it before may leave the title bar off the screen. Only
// then does the window move: where the window manager put it elsewhere on the
// screen, it stays.
void MainWindow::placeInFrame()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QPoint corner = frameGeometry().topLeft();
    if (corner.x() >= available.left() && corner.y() >= available.top())
        return;
    if (const std::optional<QRect> placed = placement())
        setGeometry(*placed);
}

void MainWindow::retranslateSummary()
{
    const int source = PresetConfDlg::getBaseSource();
    const int destination = PresetConfDlg::getBaseDestination();
    basesLabel->setText(tr("Bases (source/destination): <b>%1 / %2</b>").arg(source).arg(destination));
    rangeLabel->setText(tr("Numbers range (min/max): <b>%1 / %2</b>")
                            .arg(PresetConfDlg::getRangeMin())
                            .arg(PresetConfDlg::getRangeMax()));

    const bool binary = source == 2 || destination == 2;
    inverseLabel->setText(PresetConfDlg::getBinInverse() && binary ? tr("Inverse byte order") : QString());

    const bool binaryOrHex = binary || source == 16 || destination == 16;
    if (binaryOrHex && Drill::isWideRange(PresetConfDlg::getRangeMax())) {
        const QString order
            = PresetConfDlg::getEndianBig() ? QStringLiteral("big-endian") : QStringLiteral("little-endian");
        endianLabel->setText(tr("Endianness: <b>%1</b>").arg(order));
    } else {
        endianLabel->clear();
    }

    // A row of its own, hidden while the numbers are unsigned, so that the
    // summary then keeps its size.
    const DrillSettings settings = PresetConfDlg::drillSettings();
    const QString bits = QString::number(Drill::patternBits(settings));
    switch (Drill::signedForm(settings)) {
    case SignedForm::Unsigned:
        signedLabel->clear();
        break;
    case SignedForm::TwosComplement:
        signedLabel->setText(tr("Two's complement, %1 bits").arg(bits));
        break;
    case SignedForm::OnesComplement:
        signedLabel->setText(tr("One's complement, %1 bits").arg(bits));
        break;
    case SignedForm::SignAndMagnitude:
        signedLabel->setText(tr("Sign and magnitude, %1 bits").arg(bits));
        break;
    }
    signedLabel->setVisible(!signedLabel->text().isEmpty());
}

// Sizes the three columns of the test grid for the widest text they can ever
// show, so that they keep their width from one drill to the next. The widths
// come from the texts' metrics: the widgets keep what they show, and the
// first answer its cursor, selection and undo history.
void MainWindow::fitRowZero()
{
    const int fullScale = Drill::fullScaleValue(PresetConfDlg::getRangeMax());
    const QString widestTask
        = QStringLiteral("%1").arg(QString::number(fullScale, 2), PresetConfDlg::getBaseSource(), QLatin1Char('0'));
    const auto widen
        = [](QWidget *widget, int width) { widget->setMinimumWidth(std::max(widget->minimumWidth(), width)); };
    widen(taskLabels[0], oneLineWidth(taskLabels[0], widestTask));
    widen(resultLabels[0], oneLineWidth(resultLabels[0], tr("not checking")));
    // An answer field asks for the room of seventeen x whatever it holds, in
    // its monospace font more than the sixteen binary digits of 65535.
    widen(answerEdits[0], answerEdits[0]->sizeHint().width());
}
