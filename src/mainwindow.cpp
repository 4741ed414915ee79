// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "drill.h"
#include "markcolours.h"
#include "presetconfdlg.h"
#include "presetfile.h"
#include "presetnotifier.h"
#include "screenplacement.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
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
#include <QVBoxLayout>

#include <algorithm>
#include <ctime>

namespace {

const QString catalogDirectory = QStringLiteral(":/trans");
// The mark a result label shows, kept on the label so that its colour can
// follow a change of palette.
const char *const markProperty = "mark";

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

QString moveWarning(const PresetFile::Result &moved)
{
    QString cause;
    switch (moved.outcome) {
    case PresetFile::Outcome::DiskFull:
        cause = MainWindow::tr("The disk is full.");
        break;
    case PresetFile::Outcome::NoPermission:
    case PresetFile::Outcome::OwnedByOther:
        cause = MainWindow::tr("You have no permission to write there.");
        break;
    case PresetFile::Outcome::InUse:
        cause = MainWindow::tr("The preset file is in use by another program.");
        break;
    case PresetFile::Outcome::Unreadable:
        cause = MainWindow::tr("The old file could not be read.");
        break;
    default:
        break;
    }
    QStringList text { MainWindow::tr("Your presets could not be moved from %1 to %2.")
                           .arg(QDir::toNativeSeparators(PresetFile::legacyPath()),
                               QDir::toNativeSeparators(PresetFile::path())) };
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
    QCoreApplication::setApplicationVersion(QStringLiteral("1.3"));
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
    settingsLayout = new QGridLayout;
    settingsLayout->addWidget(basesLabel, 0, 0, Qt::AlignLeft);
    settingsLayout->addWidget(endianLabel, 0, 1, Qt::AlignLeft);
    settingsLayout->addWidget(rangeLabel, 1, 0, Qt::AlignLeft);
    settingsLayout->addWidget(inverseLabel, 1, 1, Qt::AlignLeft);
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
    connect(PresetNotifier::instance(), &PresetNotifier::presetsChanged, this, [this] { onUpdatePresets(); });
    onUpdatePresets(true);

    retranslateUi();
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
    // Return presses Start and Check as Space does; autoDefault would do it as
    // well but can change a button's size in some styles.
    startButton->installEventFilter(this);
    checkButton->installEventFilter(this);
    stopButton = new QPushButton;
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setFocusPolicy(Qt::NoFocus);
    connect(stopButton, &QPushButton::clicked, this, &MainWindow::onStop);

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
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // A held key must not run through a whole drill.
            return key->isAutoRepeat() || useReturnKey(watched);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Return moves down the answers, checks after the last one and presses a
// focused Start or Check; true when it was used.
bool MainWindow::useReturnKey(QObject *watched)
{
    if (watched == startButton || watched == checkButton) {
        static_cast<QPushButton *>(watched)->click();
        return true;
    }
    const qsizetype row = answerEdits.indexOf(qobject_cast<QLineEdit *>(watched));
    if (row < 0)
        return false;
    if (row + 1 < answerEdits.size())
        answerEdits[row + 1]->setFocus(Qt::TabFocusReason);
    else if (checkButton->isEnabled())
        checkButton->click();
    return true;
}

void MainWindow::onGenerate()
{
    // Start goes first, so that the focus moves on to the first answer.
    startButton->setEnabled(false);
    checkButton->setEnabled(true);
    stopButton->setEnabled(true);
    presetMenu->setEnabled(false);
    scoreLabel->clear();
    percentLabel->clear();

    const DrillSettings settings = Drill::bounded(PresetConfDlg::drillSettings(), PresetConfDlg::getMaxRangeValue());
    const QList<int> values = Drill::dealValues(quint32(std::time(nullptr)), settings);
    const QString source = QString::number(settings.baseSource);
    const QString destination = QString::number(settings.baseDestination);
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString task = Drill::taskText(values[row], settings);
        taskLabels[row]->setText(task);
        clearMark(row);
        // Unlike clear(), a new text leaves no undo step back to the last run's answer.
        answerEdits[row]->setText(QString());
        answerEdits[row]->setAccessibleDescription(
            tr("Task %1 in base %2, answer in base %3").arg(task, source, destination));
    }
}

void MainWindow::onStop()
{
    presetMenu->setEnabled(true);
    startButton->setEnabled(true);
    checkButton->setEnabled(false);
    stopButton->setEnabled(false);
}

void MainWindow::onCheck()
{
    const DrillSettings settings = Drill::bounded(PresetConfDlg::drillSettings(), PresetConfDlg::getMaxRangeValue());
    int right = 0;
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString task = taskLabels[row]->text();
        const Drill::Mark mark = Drill::markAnswer(task, answerEdits[row]->text(), settings);
        const std::optional<int> value = Drill::taskValue(task, settings);
        showMark(row, mark, value ? tr("Right answer: %1").arg(Drill::rightAnswer(*value, settings)) : QString());
        if (mark == Drill::Mark::Ok)
            ++right;
    }
    scoreLabel->setText(tr("%1 from %2").arg(right).arg(Drill::taskCount));
    percentLabel->setText(tr("%1 %").arg(right * 100 / Drill::taskCount));
    onStop();
    // One more Return deals the next ten tasks.
    startButton->setFocus();
}

// The mark of a checked row in its colour; a wrong row offers its right answer
// as a tooltip on its answer and its mark.
void MainWindow::showMark(int row, Drill::Mark mark, const QString &rightAnswerText)
{
    QLabel *result = resultLabels[row];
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
    const QString toolTip = mark == Drill::Mark::Ok ? QString() : rightAnswerText;
    result->setToolTip(toolTip);
    answerEdits[row]->setToolTip(toolTip);
    result->setAccessibleDescription(rightAnswerText);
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
    connect(dialog, &PresetConfDlg::updateList, this, [this] { onUpdatePresets(); });
    dialog->exec();
    retranslateUi();
    dialog->deleteLater();
}

void MainWindow::onUpdatePresets(bool checkOld)
{
    PresetFile::Result moved;
    const QStringList names = checkOld ? PresetFile::presetNamesAtStart(&moved) : PresetFile::presetNames();
    placePresetEntries(names, reusablePresetEntries(names));
    // Said once the window is up, so that the warning stands on it.
    if (!PresetFile::succeeded(moved)) {
        QTimer::singleShot(
            0, this, [this, moved] { QMessageBox::warning(this, tr("Preset file"), moveWarning(moved)); });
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
        retranslateUi();
        return;
    }
    QMessageBox::warning(this, tr("Preset file"),
        tr("The preset \"%1\" is no longer in the preset file %2. Your settings are unchanged.")
            .arg(presetName, QDir::toNativeSeparators(PresetFile::path())));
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

    const QString taskText = taskLabels[0]->text();
    const QString resultText = resultLabels[0]->text();
    const QString answerText = answerEdits[0]->text();
    fitRowZero();
    settingsGroup->adjustSize();
    testGroup->adjustSize();
    // The layouts between the panels and the window keep their size hints
    // until a queued layout pass; adjusting the central widget renews them
    // now, so that the window's own adjustment sees the new columns.
    mainWidget->adjustSize();
    adjustSize();
    setMaximumSize(size());
    taskLabels[0]->setText(taskText);
    resultLabels[0]->setText(resultText);
    answerEdits[0]->setText(answerText);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(ScreenPlacement::placeWindow(size(), screen->availableGeometry()));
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
}

// Sizes the three columns of the test grid for the widest text they can ever
// show, so that they keep their width from one drill to the next.
void MainWindow::fitRowZero()
{
    const int fullScale = Drill::fullScaleValue(PresetConfDlg::getRangeMax());
    const auto fit = [](QWidget *widget) {
        widget->adjustSize();
        widget->setMinimumWidth(widget->width());
    };

    taskLabels[0]->setText(
        QStringLiteral("%1").arg(QString::number(fullScale, 2), PresetConfDlg::getBaseSource(), QLatin1Char('0')));
    fit(taskLabels[0]);
    resultLabels[0]->setText(tr("not checking"));
    fit(resultLabels[0]);
    answerEdits[0]->setText(
        QStringLiteral("%1").arg(QString::number(PresetConfDlg::getMaxRangeValue(), 2), 8, QLatin1Char('0')));
    fit(answerEdits[0]);
}
