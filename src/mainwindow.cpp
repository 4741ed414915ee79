// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "drill.h"
#include "presetconfdlg.h"
#include "presetfile.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <ctime>

namespace {

const QString catalogDirectory = QStringLiteral(":/trans");

QString codeOfCatalog(const QString &fileName)
{
    const QString rest = fileName.mid(fileName.indexOf(QLatin1Char('_')) + 1);
    return rest.left(rest.lastIndexOf(QLatin1Char('.')));
}

// A catalog that is not there leaves the translator empty, and its texts in English.
void loadCatalog(QTranslator &translator, const QString &fileName)
{
    const bool found = translator.load(fileName, catalogDirectory);
    Q_UNUSED(found)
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
    loadCatalog(appTranslator, QStringLiteral("digitrain_") + systemCode);
    loadCatalog(qtTranslator, QStringLiteral("qt_") + systemCode);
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
    onUpdatePresets(true);

    retranslateUi();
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
        auto *answer = new QLineEdit;
        answer->setObjectName(QStringLiteral("answerEdit%1").arg(row));
        answer->setFont(monospace);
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
    QMainWindow::changeEvent(event);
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
    for (int row = 0; row < Drill::taskCount; ++row) {
        taskLabels[row]->setText(Drill::taskText(values[row], settings));
        resultLabels[row]->clear();
        answerEdits[row]->clear();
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
        switch (Drill::markAnswer(taskLabels[row]->text(), answerEdits[row]->text(), settings)) {
        case Drill::Mark::Ok:
            resultLabels[row]->setText(tr("Ok"));
            ++right;
            break;
        case Drill::Mark::No:
            resultLabels[row]->setText(tr("No"));
            break;
        case Drill::Mark::Error:
            resultLabels[row]->setText(tr("Error"));
            break;
        }
    }
    scoreLabel->setText(tr("%1 from %2").arg(right).arg(Drill::taskCount));
    percentLabel->setText(tr("%1 %").arg(right * 100 / Drill::taskCount));
    onStop();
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
    const QStringList names = checkOld ? PresetFile::presetNamesAtStart() : PresetFile::presetNames();
    placePresetEntries(names, reusablePresetEntries(names));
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
    PresetConfDlg::onLoad(action->data().toString());
    retranslateUi();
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
    loadCatalog(appTranslator, QStringLiteral("digitrain_") + code);
    loadCatalog(qtTranslator, QStringLiteral("qt_") + code);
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
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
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
