// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "afterfirstframe.h"
#include "catalogs.h"
#include "drill.h"
#include "drillpanel.h"
#include "drillsession.h"
#include "history.h"
#include "historyschedule.h"
#include "historywindow.h"
#include "messagebox.h"
#include "pointdrill.h"
#include "presetconfdlg.h"
#include "presetmenu.h"
#include "presetstore.h"
#include "radixiaversion.h"
#include "screenplacement.h"
#include "settingsinforce.h"
#include "settingssummary.h"
#include "worksheetdialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , settingsInForce(SettingsInForce::instance())
{
    // Keeps "English" among the texts to translate: each catalog gives it its
    // language's own name for the Language menu.
    Q_UNUSED(QT_TR_NOOP("English"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RADIXIA_VERSION));
    QCoreApplication::setApplicationName(tr("Simulator \"Radixia\""));

    const QString systemCode = QLocale::system().name().left(2);
    Catalogs::load(appTranslator, qtTranslator, systemCode);
    QCoreApplication::installTranslator(&appTranslator);
    QCoreApplication::installTranslator(&qtTranslator);
    // The retranslateUi() at the end of construction already speaks the new
    // language; the queued notice of it would only do the same work again.
    QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);

    session = new DrillSession(settingsInForce, this);
    historySchedule = new Review::HistorySchedule(this);

    mainWidget = new QWidget(this);
    mainWidget->setObjectName(QStringLiteral("mainWidget"));
    settingsGroup = new SettingsSummary(settingsInForce);
    settingsGroup->setObjectName(QStringLiteral("settingsGroup"));
    testGroup = new DrillPanel(session, font());
    testGroup->setObjectName(QStringLiteral("testGroup"));
    mainLayout = new QVBoxLayout;
    mainLayout->addWidget(settingsGroup, 0);
    mainLayout->addWidget(testGroup, 0, Qt::AlignTop);
    mainWidget->setLayout(mainLayout);
    setCentralWidget(mainWidget);

    createMenus();
    fillLanguageMenu(systemCode);

    // The settings change only between rounds, so that the summary tells
    // those of the round on show.
    connect(
        session, &DrillSession::runningChanged, presetMenu, [this](bool running) { presetMenu->setEnabled(!running); });
    connect(session, &DrillSession::retryOfferChanged, retryAction, &QAction::setEnabled);
    connect(session, &DrillSession::roundChecked, this, &MainWindow::keepRound);
    // Review Due follows the history, which a Check adds to, and the settings.
    connect(session, &DrillSession::runningChanged, this, [this] { recountDueCards(); });

    presetEntries = new PresetMenu(presetMenu, presetAction, this);
    connect(presetEntries, &PresetMenu::presetChosen, this, &MainWindow::onLoadPreset);
    onUpdatePresets(true);

    retranslateUi();
    afterFirstFrame(this, [this] { placeInFrame(); });
    testGroup->focusStart();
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

void MainWindow::setClock(const Clock &clock)
{
    this->clock = clock;
    session->setClock(clock);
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
    reviewAction = new QAction(this);
    reviewAction->setObjectName(QStringLiteral("reviewAction"));
    reviewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(reviewAction, &QAction::triggered, this, &MainWindow::onReview);
    historyAction = new QAction(this);
    historyAction->setObjectName(QStringLiteral("historyAction"));
    historyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(historyAction, &QAction::triggered, this, &MainWindow::onHistory);
    worksheetAction = new QAction(this);
    worksheetAction->setObjectName(QStringLiteral("worksheetAction"));
    worksheetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(worksheetAction, &QAction::triggered, this, &MainWindow::onWorksheet);
    practiceMenu->addAction(retryAction);
    practiceMenu->addAction(reviewAction);
    practiceMenu->addAction(historyAction);
    connect(practiceMenu, &QMenu::aboutToShow, this, [this] { countDueCards(); });
    practiceMenu->addAction(worksheetAction);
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
    for (const QString &code : Catalogs::codes()) {
        QTranslator catalog;
        Catalogs::loadProgram(catalog, code);
        addEntry(catalog.translate("MainWindow", "English"), code);
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    // Cards fall due as time passes, and other windows add rounds.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        recountDueCards();
    QMainWindow::changeEvent(event);
}

void MainWindow::onRetry()
{
    session->retry();
}

void MainWindow::onReview()
{
    const QList<Review::Card> due = historySchedule->dueCards(settingsInForce->settings(), clock.now());
    dueCount = int(due.size());
    session->review(due);
    if (!session->isRunning())
        showDueCount();
}

// Review Due carries the number of cards due for the settings in force, and
// is offered while there are any. The history is not read at start-up: the
// cards are counted once they are asked for, when the Practice menu opens or
// Review Due is chosen, and from then on whenever they may have changed.
void MainWindow::countDueCards()
{
    if (!session->isRunning()) {
        const Review::DueCounts counts = historySchedule->dueCounts(settingsInForce->settings(), clock.now());
        dueCount = counts.here;
        dueElsewhere = counts.elsewhere;
    }
    showDueCount();
}

// Counts them again where they have been counted once.
void MainWindow::recountDueCards()
{
    if (dueCount)
        countDueCards();
    else
        showDueCount();
}

// Review Due as the count stands.
void MainWindow::showDueCount()
{
    reviewAction->setEnabled(!session->isRunning() && dueCount.value_or(1) > 0);
    const int due = dueCount.value_or(0);
    if (dueElsewhere > 0)
        reviewAction->setText(due > 0 ? tr("Review Due (%1, and %2 in other skills)").arg(due).arg(dueElsewhere)
                                      : tr("Review Due (%1 in other skills)").arg(dueElsewhere));
    else
        reviewAction->setText(due > 0 ? tr("Review Due (%1)").arg(due) : tr("Review Due"));
}

void MainWindow::keepRound(const History::Round &round)
{
    const History::Appended appended = History::append(round);
    if (appended.written || historyTroubleShown)
        return;
    // Once is enough: the drill goes on, and the user knows from then on.
    historyTroubleShown = true;
    const QString reason
        = appended.cause.isEmpty() ? QString::fromLocal8Bit(std::strerror(appended.error)) : appended.cause;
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

QChar MainWindow::decimalSeparatorInForce() const
{
    const QAction *checked = languageGroup->checkedAction();
    return PointDrill::decimalSeparatorOf(checked ? checked->data().toString() : QStringLiteral("en"));
}

void MainWindow::onHistory()
{
    HistoryWindow history(localeInForce(), clock, this);
    history.offerReview(!session->isRunning());
    connect(&history, &HistoryWindow::reviewRequested, this, &MainWindow::onReviewSkill);
    history.exec();
}

// A review of one skill from the Progress view: its settings are put in
// force, as a preset's are on loading, and its due cards dealt.
void MainWindow::onReviewSkill(const DrillSettings &settings)
{
    settingsInForce->setSettings(settings);
    session->forgetMistakes();
    retranslateUi();
    onReview();
}

// A worksheet of the settings in force, in the window's language.
void MainWindow::onWorksheet()
{
    WorksheetDialog worksheet(settingsInForce, localeInForce(), this);
    worksheet.exec();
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
    MessageBox::about(this, tr("About Radixia"), text);
}

void MainWindow::onConfig()
{
    auto *dialog = new PresetConfDlg(settingsInForce, this);
    connect(dialog, &PresetConfDlg::deleted, session, &DrillSession::forgetMistakes);
    dialog->exec();
    // Settings changed in the dialog leave no round whose mistakes could be retried.
    session->keepMistakesWhileSettingsHold();
    retranslateUi();
    recountDueCards();
    dialog->deleteLater();
}

// At a start, the file of older versions is moved first, where nothing
// stands in the place of the preset file.
void MainWindow::onUpdatePresets(bool atStart)
{
    if (atStart)
        presetEntries->rebuildAtStart();
    else
        presetEntries->rebuild();
}

void MainWindow::onLoadPreset(const QString &presetName)
{
    if (settingsInForce->load(presetName)) {
        session->forgetMistakes();
        retranslateUi();
        recountDueCards();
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
    Catalogs::load(appTranslator, qtTranslator, code);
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
    showDueCount();
    historyAction->setText(tr("History..."));
    worksheetAction->setText(tr("Worksheet..."));
    testGroup->retranslate();
    settingsInForce->setDecimalSeparator(decimalSeparatorInForce());
    const DrillSettings settings = settingsInForce->settings();
    settingsGroup->showSettings();
    setWindowTitle(tr("Radixia"));

    testGroup->fitColumns(settings);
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
