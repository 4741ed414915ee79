// SPDX-License-Identifier: GPL-3.0-or-later
// One language switch through the Language menu, until the window has
// re-texted itself, against one retranslateUi pass (a LanguageChange event
// sent straight to the window runs exactly that). The switch alternates
// between Russian and Czech, so that every one of them changes the texts.
//
//   bench_language [--runs N]
#include "benchsupport.h"
#include "mainwindow.h"
#include "presetconfdlg.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class LanguageChangeCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

QAction *languageEntry(MainWindow &window, const QString &code)
{
    const QList<QAction *> entries = window.findChild<QMenu *>(QStringLiteral("languageMenu"))->actions();
    for (QAction *entry : entries) {
        if (entry->data().toString() == code)
            return entry;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 51;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--runs"))
        runs = qMax(1, args[2].toInt());

    QTemporaryDir root;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.path());
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    LanguageChangeCounter changes;
    window.installEventFilter(&changes);
    QAction *entries[2] = { languageEntry(window, QStringLiteral("ru")), languageEntry(window, QStringLiteral("cs")) };
    if (!entries[0] || !entries[1]) {
        std::fprintf(stderr, "no Russian or Czech entry in the Language menu\n");
        return 1;
    }

    QList<double> switches;
    QList<double> passes;
    int retextsPerSwitch = 0;
    for (int round = -1; round < runs; ++round) {
        const int before = changes.count;
        QElapsedTimer timer;
        timer.start();
        entries[(round + 1) % 2]->trigger();
        // The notice goes to the application first, which posts one to each window.
        while (changes.count == before && timer.elapsed() < 5000)
            QCoreApplication::sendPostedEvents();
        const double switchTime = double(timer.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();
        retextsPerSwitch = qMax(retextsPerSwitch, changes.count - before);

        QEvent languageChange(QEvent::LanguageChange);
        timer.restart();
        QCoreApplication::sendEvent(&window, &languageChange);
        const double passTime = double(timer.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();
        if (round >= 0) {
            switches.append(switchTime);
            passes.append(passTime);
        }
    }
    std::printf("platform %s, %d runs each, medians; at most %d re-text(s) per switch\n",
        qgetenv("QT_QPA_PLATFORM").constData(), runs, retextsPerSwitch);
    Bench::printRow("language switch vs one retranslateUi", Bench::median(switches), Bench::median(passes), "ms ");
    return 0;
}
