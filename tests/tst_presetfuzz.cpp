// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "presetconfdlg.h"
#include "randompresets.h"
#include "testsupport.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>


namespace {

// Fixed, so that a failure can be replayed; the counts keep a run to a few seconds.
constexpr quint32 seed = 20261218;
constexpr int fileCount = 2000;
// Every file is listed by one window as at a start; a file with more presets
// than this has a random sample of them loaded.
constexpr int loadsPerFile = 4;
// The dialog and a drill are the slow part; every fourth file goes through them.
constexpr int dialogEvery = 4;

template<typename T> T *child(QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// Garbage input makes the toolkit complain (unknown variant types, empty keys,
// fonts without a script); those complaints are expected and only counted, so
// that the test's own failure messages stay readable.
int toolkitComplaints = 0;
QtMessageHandler previousHandler = nullptr;

void countComplaint(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtDebugMsg) {
        ++toolkitComplaints;
        return;
    }
    previousHandler(type, context, message);
}

} // namespace

class TestPresetFuzz : public QObject
{
    Q_OBJECT

private slots:
    void anyFileKeepsTheDrillSound();

private:
    // Each returns what went wrong, or an empty text.
    static QString settingsProblem();
    static QString presetDialogProblem(MainWindow &window, bool pressDelete);
    static QString drillProblem(MainWindow &window, RandomPresets &generator);
};

QString TestPresetFuzz::settingsProblem()
{
    const int source = PresetConfDlg::getBaseSource();
    const int destination = PresetConfDlg::getBaseDestination();
    const int rangeMin = PresetConfDlg::getRangeMin();
    const int rangeMax = PresetConfDlg::getRangeMax();
    const auto isBase = [](int base) { return base >= Drill::minBase && base <= Drill::maxBase; };
    if (isBase(source) && isBase(destination) && rangeMin >= 0 && rangeMin <= rangeMax
        && rangeMax <= Drill::wideFullScale)
        return QString();
    return QStringLiteral("settings out of limits: bases %1/%2, range %3..%4")
        .arg(source)
        .arg(destination)
        .arg(rangeMin)
        .arg(rangeMax);
}

// Opens the dialog the way the Preset... entry does and closes it from inside its
// own event loop. The file lies in a writable directory, so Delete must not
// bring up a warning; the script keeps any that comes, and any other window
// that opens is closed and reported.
QString TestPresetFuzz::presetDialogProblem(MainWindow &window, bool pressDelete)
{
    const MessageBox::Script user;
    bool sawDialog = false;
    QString otherWindow;
    QTimer closer;
    closer.setInterval(0);
    connect(&closer, &QTimer::timeout, &closer, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Queued, so that this handler has returned before a nested window
        // opens: a timer does not fire again while its handler runs.
        if (auto *dialog = qobject_cast<PresetConfDlg *>(modal)) {
            const bool deleteFirst = pressDelete && !sawDialog;
            sawDialog = true;
            auto *button = child<QPushButton>(
                dialog, deleteFirst ? QStringLiteral("deleteButton") : QStringLiteral("closeButton"));
            QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
            return;
        }
        if (otherWindow.isEmpty())
            otherWindow = modal->windowTitle();
        QMetaObject::invokeMethod(modal, &QWidget::close, Qt::QueuedConnection);
    });
    closer.start();
    child<QAction>(&window, QStringLiteral("presetAction"))->trigger();
    closer.stop();
    if (!sawDialog)
        return QStringLiteral("the preset dialog did not open");
    if (QApplication::activeModalWidget())
        return QStringLiteral("a modal window stayed open");
    if (!user.warnings.isEmpty())
        return QStringLiteral("the dialog warned \"%1\"").arg(user.warnings.first().text);
    if (!user.questions.isEmpty())
        return QStringLiteral("the dialog asked \"%1\"").arg(user.questions.first());
    if (!otherWindow.isEmpty())
        return QStringLiteral("the dialog brought up \"%1\"").arg(otherWindow);
    return QString();
}

QString TestPresetFuzz::drillProblem(MainWindow &window, RandomPresets &generator)
{
    child<QPushButton>(&window, QStringLiteral("startButton"))->click();
    const int base = PresetConfDlg::getBaseSource();
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString task = child<QLabel>(&window, QStringLiteral("taskLabel%1").arg(row))->text();
        bool read = false;
        const uint value = task.toUInt(&read, base);
        if (!read || value > uint(Drill::wideFullScale))
            return QStringLiteral("task %1 \"%2\" is no number in base %3").arg(row).arg(task).arg(base);
        const QString answer = generator.chance(50)
            ? QString::number(generator.below(70000), PresetConfDlg::getBaseDestination())
            : generator.name();
        child<QLineEdit>(&window, QStringLiteral("answerEdit%1").arg(row))->setText(answer);
    }

    child<QPushButton>(&window, QStringLiteral("checkButton"))->click();
    const QStringList marks = { QCoreApplication::translate("MainWindow", "Ok"),
        QCoreApplication::translate("MainWindow", "No"), QCoreApplication::translate("MainWindow", "Error") };
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString mark = child<QLabel>(&window, QStringLiteral("resultLabel%1").arg(row))->text();
        if (!marks.contains(mark))
            return QStringLiteral("row %1 marked \"%2\"").arg(row).arg(mark);
    }
    return QString();
}

// One window reads every file as it does at a start, which is the only time
// it reads the file on its own; its menu is rebuilt from the last file's.
void TestPresetFuzz::anyFileKeepsTheDrillSound()
{
    RandomPresets generator(seed);
    int presetsLoaded = 0;
    previousHandler = qInstallMessageHandler(countComplaint);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    const ConfigRoot startRoot;
    MainWindow window;
    for (int fileIndex = 0; fileIndex < fileCount; ++fileIndex) {
        const auto failure = [fileIndex](const QString &problem) {
            return QStringLiteral("file %1: %2").arg(fileIndex).arg(problem).toLocal8Bit();
        };
        // A new root per file: the settings cache would take a rewrite of the
        // same size within the same millisecond for the file it has read.
        ConfigRoot root;
        const QByteArray content = generator.contentFile();
        // Some files come in through the move from the old location.
        ConfigRoot::writeFile(generator.chance(10) ? root.legacyFile() : root.presetFile(), content);

        {
            // What the start has to say, it says once the window is up.
            const MessageBox::Script user;
            QVERIFY(QMetaObject::invokeMethod(&window, "onUpdatePresets", Q_ARG(bool, true)));
            QCoreApplication::processEvents();
            QVERIFY2(user.warnings.isEmpty(),
                failure(QStringLiteral("the start warned \"%1\"").arg(user.warnings.value(0).text)).constData());
        }
        const QList<QAction *> entries = child<QActionGroup>(&window, QStringLiteral("presetGroup"))->actions();
        const QList<QAction *> menu = child<QMenu>(&window, QStringLiteral("presetMenu"))->actions();
        QVERIFY2(menu.value(0) == child<QAction>(&window, QStringLiteral("presetAction")), failure("menu").constData());
        QVERIFY2(menu.size() == (entries.isEmpty() ? 1 : entries.size() + 2), failure("menu").constData());

        for (int i = 0; i < qMin(int(entries.size()), loadsPerFile); ++i) {
            QAction *entry
                = entries.size() <= loadsPerFile ? entries[i] : entries[generator.below(int(entries.size()))];
            entry->trigger();
            ++presetsLoaded;
            QVERIFY2(PresetConfDlg::getName() == entry->data().toString(), failure("name not taken").constData());
            const QString problem = settingsProblem();
            QVERIFY2(problem.isEmpty(), failure(problem).constData());
        }

        if (fileIndex % dialogEvery != 0)
            continue;
        QString problem = presetDialogProblem(window, generator.chance(15));
        QVERIFY2(problem.isEmpty(), failure(problem).constData());
        problem = settingsProblem();
        QVERIFY2(problem.isEmpty(), failure(problem).constData());
        problem = drillProblem(window, generator);
        QVERIFY2(problem.isEmpty(), failure(problem).constData());
    }
    qInstallMessageHandler(previousHandler);
    qInfo("%d preset files tried, %d presets loaded, %d toolkit warnings", fileCount, presetsLoaded, toolkitComplaints);
}

QTEST_MAIN(TestPresetFuzz)
#include "tst_presetfuzz.moc"
