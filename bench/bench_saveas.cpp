// SPDX-License-Identifier: GPL-3.0-or-later
// One Save As through the preset dialog into a file of n presets, against one
// into an empty file. The time runs from the click on Save As, through the
// name prompt (answered at once) and the write, to the end of the Preset menu
// rebuild that the save sets off. The new name goes once where it sorts
// before every preset in the file and once where it sorts after all of them:
// the Preset menu's rebuild costs most when the new entry comes first.
//
//   bench_saveas [--runs N] [--presets 100,1000,10000]
#include "benchsupport.h"
#include "mainwindow.h"
#include "presetconfdlg.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <utility>

namespace {

// The offscreen platform's remarks on every dialog would only bury the figures.
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

double timeOneSaveAs(int presetCount, const QString &name)
{
    QTemporaryDir root;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.path());
    Bench::writePresetFile(root.filePath(QStringLiteral("digitrain/config.ini")), presetCount);
    PresetConfDlg::restoreDefaults();
    MainWindow window;

    double milliseconds = -1;
    QTimer::singleShot(0, &window, [&milliseconds, &name] {
        auto *dialog = qobject_cast<PresetConfDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QTimer::singleShot(0, dialog, [&name] {
            if (auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                prompt->setTextValue(name);
                prompt->accept();
            }
        });
        QElapsedTimer timer;
        timer.start();
        dialog->findChild<QPushButton *>(QStringLiteral("saveAsButton"))->click();
        milliseconds = double(timer.nsecsElapsed()) / 1e6;
        dialog->findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
    });
    window.findChild<QAction *>(QStringLiteral("presetAction"))->trigger();
    return milliseconds;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    QStringList args = QCoreApplication::arguments().mid(1);
    int runs = 9;
    QList<int> counts = { 100, 1000, 10000 };
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--runs") && !args.isEmpty()) {
            runs = qMax(1, args.takeFirst().toInt());
        } else if (option == QLatin1String("--presets") && !args.isEmpty()) {
            counts.clear();
            for (const QString &count : args.takeFirst().split(QLatin1Char(',')))
                counts.append(count.toInt());
        } else {
            std::fprintf(stderr, "usage: bench_saveas [--runs N] [--presets n,n,...]\n");
            return 2;
        }
    }

    std::printf("platform %s, %d runs each, medians\n", qgetenv("QT_QPA_PLATFORM").constData(), runs);
    // The presets of the file are named "Preset 000000" onwards.
    const std::pair<const char *, QString> places[] = {
        { "first", QStringLiteral("A preset") },
        { "last", QStringLiteral("Saved by the benchmark") },
    };
    for (int count : counts) {
        for (const auto &[place, name] : places) {
            QList<double> full;
            QList<double> empty;
            for (int round = -1; round < runs; ++round) {
                const double intoFull = timeOneSaveAs(count, name);
                const double intoEmpty = timeOneSaveAs(0, name);
                if (intoFull < 0 || intoEmpty < 0) {
                    std::fprintf(stderr, "the preset dialog did not open\n");
                    return 1;
                }
                if (round >= 0) {
                    full.append(intoFull);
                    empty.append(intoEmpty);
                }
            }
            const QByteArray what
                = QByteArray("Save As into ") + QByteArray::number(count) + " presets, sorting " + place + ", vs empty";
            Bench::printRow(what.constData(), Bench::median(full), Bench::median(empty), "ms ");
        }
    }
    return 0;
}
