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
// With --memory, the peak resident memory that each way of changing the file,
// listing its presets and starting the window adds, each in a process of its
// own started on a file written before it, against the file's size.
//
//   bench_saveas [--runs N] [--presets 100,1000,10000] [--memory]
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
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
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

// The kernel's figures for this process, in kB: the resident memory now and at
// its peak since the peak was last set back, which setPeakBack() does.
qint64 statusField(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool setPeakBack()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

const QStringList memoryWays
    = { QStringLiteral("saveas-changed"), QStringLiteral("saveas-listed"), QStringLiteral("delete-changed"),
          QStringLiteral("qsettings-saveas"), QStringLiteral("list"), QStringLiteral("start") };

// One way in this process, on the file under root; prints the memory it added.
int measureOnce(const QString &way, const QString &root)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root);
    const QString file = root + QStringLiteral("/digitrain/config.ini");
    const DrillSettings saved { 16, 2, 0, 300, false, true };
    const QString name = QStringLiteral("Saved by the benchmark");
    PresetStore *store = PresetStore::instance();
    SettingsInForce::instance()->reset();
    if (!setPeakBack())
        return 1;
    const qint64 before = statusField("VmRSS");
    bool done = true;
    std::unique_ptr<MainWindow> window;
    if (way == QLatin1String("saveas-changed")) {
        done = PresetStore::succeeded(store->save(name, saved));
    } else if (way == QLatin1String("saveas-listed")) {
        store->list();
        done = PresetStore::succeeded(store->save(name, saved));
    } else if (way == QLatin1String("delete-changed")) {
        done = PresetStore::succeeded(store->remove(QStringLiteral("Preset 000001")));
    } else if (way == QLatin1String("qsettings-saveas")) {
        QSettings settings(file, QSettings::IniFormat);
        for (const SettingKey &key : settingKeys())
            settings.setValue(name + QLatin1Char('/') + key.name, key.text(saved));
        settings.sync();
        done = settings.status() == QSettings::NoError;
    } else if (way == QLatin1String("list")) {
        done = !store->listAtStart().names.isEmpty();
    } else {
        window = std::make_unique<MainWindow>();
    }
    const qint64 peak = statusField("VmHWM");
    std::printf("%lld %lld\n", peak - before, peak);
    return done ? 0 : 1;
}

bool compareMemory(const QList<int> &counts)
{
    for (int count : counts) {
        QTemporaryDir root;
        const QString file = root.filePath(QStringLiteral("digitrain/config.ini"));
        for (const QString &way : memoryWays) {
            if (!writtenAWhileAgo(file, count))
                return false;
            const qint64 size = QFileInfo(file).size();
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--measure"), way, root.path() });
            if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                std::fprintf(stderr, "%s failed\n", qPrintable(way));
                return false;
            }
            const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
            const double added = figures.value(0).toDouble() * 1024;
            std::printf("%-18s %7d presets (%6.1f MB): adds %8.1f MB, %5.2f times the file; peak %8.1f MB\n",
                qPrintable(way), count, double(size) / 1e6, added / 1e6, added / double(size),
                figures.value(1).toDouble() * 1024 / 1e6);
        }
    }
    return true;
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
    if (args.size() == 3 && args[0] == QLatin1String("--measure"))
        return measureOnce(args[1], args[2]);
    bool memory = false;
    int runs = 9;
    QList<int> counts = { 100, 1000, 10000 };
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--runs") && !args.isEmpty()) {
            runs = qMax(1, args.takeFirst().toInt());
        } else if (option == QLatin1String("--memory")) {
            memory = true;
        } else if (option == QLatin1String("--presets") && !args.isEmpty()) {
            counts.clear();
            for (const QString &count : args.takeFirst().split(QLatin1Char(',')))
                counts.append(count.toInt());
        } else {
            std::fprintf(stderr, "usage: bench_saveas [--runs N] [--presets n,n,...] [--memory]\n");
            return 2;
        }
    }

    if (memory)
        return compareMemory(counts) ? 0 : 1;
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
