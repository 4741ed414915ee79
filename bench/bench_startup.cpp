// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process start-up: wall time and peak resident memory from launch to
// the first frame of the window, measured on the child with wait4().
//
//   bench_startup [--runs N]                      Radixia against a bare QMainWindow
//   bench_startup [--runs N] --floor [--program P]
//                                                 the program itself against the same window
//                                                 without features (probe_floor), both ended
//                                                 at their first frame by firstframehook
//   bench_startup [--runs N] --presets 100,1000   Radixia with n presets against an empty preset file
//
// The platform plugin and the locale come from the caller's environment
// (QT_QPA_PLATFORM, default offscreen; LANG). HOME and XDG_CONFIG_HOME point
// at a fresh temporary directory for every configuration.
#include "benchsupport.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Sample
{
    double milliseconds = 0;
    double peakKib = 0;
};

struct Config
{
    QString label;
    QByteArray program;
    QByteArray home;
    // A library preloaded into the child, or empty.
    QByteArray preload = {};
};

bool runOnce(const Config &config, Sample *sample)
{
    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        setenv("HOME", config.home.constData(), 1);
        setenv("XDG_CONFIG_HOME", config.home.constData(), 1);
        setenv("XDG_RUNTIME_DIR", config.home.constData(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (!config.preload.isEmpty())
            setenv("LD_PRELOAD", config.preload.constData(), 1);
        // The platform plugins' chatter would only interleave with the figures.
        if (!getenv("BENCH_VERBOSE")) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        char *const argv[] = { const_cast<char *>(config.program.constData()), nullptr };
        execv(config.program.constData(), argv);
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    timespec end {};
    clock_gettime(CLOCK_MONOTONIC, &end);
    sample->milliseconds = (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
    sample->peakKib = double(usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Alternates the two so that a slow phase of the machine hits both alike.
bool compare(const Config &figure, const Config &reference, int runs)
{
    QList<double> time[2];
    QList<double> memory[2];
    QList<double> timeRatios;
    QList<double> memoryRatios;
    const Config *configs[2] = { &figure, &reference };
    // One unmeasured round warms the file system cache for both.
    for (int round = -1; round < runs; ++round) {
        Sample samples[2];
        for (int which = 0; which < 2; ++which) {
            if (!runOnce(*configs[which], &samples[which])) {
                std::fprintf(stderr, "%s did not run cleanly\n", configs[which]->program.constData());
                return false;
            }
        }
        if (round < 0)
            continue;
        for (int which = 0; which < 2; ++which) {
            time[which].append(samples[which].milliseconds);
            memory[which].append(samples[which].peakKib);
        }
        timeRatios.append(samples[0].milliseconds / samples[1].milliseconds);
        memoryRatios.append(samples[0].peakKib / samples[1].peakKib);
    }
    const QByteArray what = (figure.label + QStringLiteral(" vs ") + reference.label).toUtf8();
    Bench::printRow((what + ", time").constData(), Bench::median(time[0]), Bench::median(time[1]), "ms ",
        Bench::median(timeRatios));
    Bench::printRow((what + ", peak RSS").constData(), Bench::median(memory[0]) / 1024, Bench::median(memory[1]) / 1024,
        "MiB", Bench::median(memoryRatios));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    int runs = 15;
    bool floor = false;
    QByteArray program = PROGRAM;
    QList<int> presetCounts;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--runs") && !args.isEmpty()) {
            runs = qMax(1, args.takeFirst().toInt());
        } else if (option == QLatin1String("--floor")) {
            floor = true;
        } else if (option == QLatin1String("--program") && !args.isEmpty()) {
            program = args.takeFirst().toLocal8Bit();
        } else if (option == QLatin1String("--presets") && !args.isEmpty()) {
            for (const QString &count : args.takeFirst().split(QLatin1Char(',')))
                presetCounts.append(count.toInt());
        } else {
            std::fprintf(stderr, "usage: bench_startup [--runs N] [--floor [--program P] | --presets n,n,...]\n");
            return 2;
        }
    }

    std::printf("platform %s, LANG=%s, %d runs each, medians\n",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM").constData(),
        qgetenv("LANG").constData(), runs);
    QTemporaryDir emptyHome;
    QTemporaryDir referenceHome;
    if (floor) {
        return compare({ QStringLiteral("program"), program, emptyHome.path().toLocal8Bit(), FIRST_FRAME_HOOK },
                   { QStringLiteral("window without features"), PROBE_FLOOR, referenceHome.path().toLocal8Bit(),
                       FIRST_FRAME_HOOK },
                   runs)
            ? 0
            : 1;
    }
    if (presetCounts.isEmpty()) {
        return compare({ QStringLiteral("Radixia"), PROBE_RADIXIA, emptyHome.path().toLocal8Bit() },
                   { QStringLiteral("bare window"), PROBE_BARE, referenceHome.path().toLocal8Bit() }, runs)
            ? 0
            : 1;
    }

    Bench::writePresetFile(emptyHome.filePath(QStringLiteral("digitrain/config.ini")), 0);
    for (int count : presetCounts) {
        QTemporaryDir home;
        Bench::writePresetFile(home.filePath(QStringLiteral("digitrain/config.ini")), count);
        if (!compare({ QStringLiteral("%1 presets").arg(count), PROBE_RADIXIA, home.path().toLocal8Bit() },
                { QStringLiteral("empty preset file"), PROBE_RADIXIA, emptyHome.path().toLocal8Bit() }, runs))
            return 1;
    }
    return 0;
}
