// SPDX-License-Identifier: GPL-3.0-or-later
// One Save As through the preset dialog into a file of n presets, against one
// into an empty file. The time runs from the click on Save As, through the
// name prompt (answered at once) and the write, to the end of the Preset menu
// rebuild that the save sets off. The new name goes once where it sorts
// before every preset in the file and once where it sorts after all of them:
// the Preset menu's rebuild costs most when the new entry comes first.
//
// Then the preset store's own Save As and Delete against a plain QSettings
// object making the same change to a copy of the same file, turn about: once
// with the file listed before, as the Preset menu has it at every save, and
// once changed since it was listed, so that it must be parsed anew.
//
//   bench_saveas [--runs N] [--presets 100,1000,10000]
#include "benchsupport.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "presetconfdlg.h"
#include "presetstore.h"
#include "settingsinforce.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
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

// A preset file as it is when someone saves into it: written a while ago, not
// a moment ago, when it might still be half written. Each is a little unlike
// the one before, as a file another program changed would be.
bool writtenAWhileAgo(const QString &file, int presetCount)
{
    static int written = 0;
    Bench::writePresetFile(file, presetCount);
    QFile changed(file);
    return changed.open(QIODevice::Append) && changed.write("; written " + QByteArray::number(++written) + '\n') > 0
        && changed.flush()
        && changed.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}

double timeOneSaveAs(int presetCount, const QString &name)
{
    QTemporaryDir root;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.path());
    if (!writtenAWhileAgo(root.filePath(QStringLiteral("digitrain/config.ini")), presetCount))
        return -1;
    SettingsInForce::instance()->reset();
    MainWindow window;

    double milliseconds = -1;
    QTimer::singleShot(0, &window, [&milliseconds, &name] {
        auto *dialog = qobject_cast<PresetConfDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        MessageBox::Script answers;
        answers.answer(name);
        QElapsedTimer timer;
        timer.start();
        dialog->findChild<QPushButton *>(QStringLiteral("saveAsButton"))->click();
        milliseconds = double(timer.nsecsElapsed()) / 1e6;
        dialog->findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
    });
    window.findChild<QAction *>(QStringLiteral("presetAction"))->trigger();
    return milliseconds;
}

enum class Way { ListedBefore, NothingListed, PlainQSettings };

// One Save As of a new preset, or one Delete of a preset in the middle of the
// file, in milliseconds; negative when it failed.
double timeOneChange(int presetCount, bool deleting, Way way)
{
    QTemporaryDir root;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.path());
    const QString file = root.filePath(QStringLiteral("digitrain/config.ini"));
    if (!writtenAWhileAgo(file, presetCount))
        return -1;
    const QString name = deleting ? QStringLiteral("Preset %1").arg(presetCount / 2, 6, 10, QLatin1Char('0'))
                                  : QStringLiteral("Saved by the benchmark");
    const DrillSettings saved { 16, 2, 0, 300, false, true };
    PresetStore *store = PresetStore::instance();
    QElapsedTimer timer;
    bool done = false;
    if (way == Way::PlainQSettings) {
        timer.start();
        QSettings settings(file, QSettings::IniFormat);
        if (deleting)
            settings.remove(name);
        for (const SettingKey &key : deleting ? QList<SettingKey>() : settingKeys())
            settings.setValue(name + QLatin1Char('/') + key.name, key.text(saved));
        settings.sync();
        done = settings.status() == QSettings::NoError;
    } else {
        if (way == Way::ListedBefore)
            store->list();
        timer.start();
        done = PresetStore::succeeded(deleting ? store->remove(name) : store->save(name, saved));
    }
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    return done ? milliseconds : -1;
}

bool compareWithQSettings(int runs, const QList<int> &counts)
{
    for (int count : counts) {
        for (const bool deleting : { false, true }) {
            QList<double> listed;
            QList<double> unlisted;
            QList<double> plain;
            for (int round = -1; round < runs; ++round) {
                const double times[] = { timeOneChange(count, deleting, Way::ListedBefore),
                    timeOneChange(count, deleting, Way::PlainQSettings),
                    timeOneChange(count, deleting, Way::NothingListed) };
                if (times[0] < 0 || times[1] < 0 || times[2] < 0) {
                    std::fprintf(stderr, "a change of the preset file failed\n");
                    return false;
                }
                if (round >= 0) {
                    listed.append(times[0]);
                    plain.append(times[1]);
                    unlisted.append(times[2]);
                }
            }
            const QByteArray what
                = QByteArray(deleting ? "Delete from " : "Save As into ") + QByteArray::number(count) + " presets";
            Bench::printRow((what + ", listed before, vs QSettings").constData(), Bench::median(listed),
                Bench::median(plain), "ms ");
            Bench::printRow((what + ", changed since, vs QSettings").constData(), Bench::median(unlisted),
                Bench::median(plain), "ms ");
        }
    }
    return true;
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
    return compareWithQSettings(runs, counts) ? 0 : 1;
}
