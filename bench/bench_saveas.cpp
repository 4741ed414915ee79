// SPDX-License-Identifier: GPL-3.0-or-later
// One Save As through the preset dialog into a file of n presets, against one
// into an empty file. The time runs from the click on Save As, through the
// name prompt (answered at once) and the write, to the end of the Preset menu
// rebuild that the save sets off.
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

namespace {

double timeOneSaveAs(int presetCount)
{
    QTemporaryDir root;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.path());
    Bench::writePresetFile(root.filePath(QStringLiteral("digitrain/config.ini")), presetCount);
    PresetConfDlg::restoreDefaults();
    MainWindow window;

    double milliseconds = -1;
    QTimer::singleShot(0, &window, [&milliseconds] {
        auto *dialog = qobject_cast<PresetConfDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QTimer::singleShot(0, dialog, [] {
            if (auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                prompt->setTextValue(QStringLiteral("Saved by the benchmark"));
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
    for (int count : counts) {
        QList<double> full;
        QList<double> empty;
        for (int round = -1; round < runs; ++round) {
            const double intoFull = timeOneSaveAs(count);
            const double intoEmpty = timeOneSaveAs(0);
            if (intoFull < 0 || intoEmpty < 0) {
                std::fprintf(stderr, "the preset dialog did not open\n");
                return 1;
            }
            if (round >= 0) {
                full.append(intoFull);
                empty.append(intoEmpty);
            }
        }
        const QByteArray what = QByteArray("Save As into ") + QByteArray::number(count) + " presets vs empty";
        Bench::printRow(what.constData(), Bench::median(full), Bench::median(empty), "ms ");
    }
    return 0;
}
