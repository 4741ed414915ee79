// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet of 200 tasks with its key of worked steps, from the settings to
// the PDF saved on disk, against one of 40 tasks with its answers only; and
// the deal and the steps alone, without the drawing.
//
//   bench_worksheet [--runs N]
#include "benchsupport.h"
#include "worksheet.h"
#include "worksheetpdf.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Timing
{
    QList<double> milliseconds;
    WorksheetPdf::Pages pages;
    qint64 bytes = 0;
};

Worksheet sheet(int tasks, Worksheet::Key key, quint32 seed)
{
    Worksheet made;
    // Base 16 to base 2 in a wide range with the bytes exchanged: the longest
    // tasks and answers, and steps for every twist.
    made.settings = { 16, 2, 0, 65535, false, true };
    made.presetName = QStringLiteral("Bytes");
    made.taskCount = tasks;
    made.key = key;
    made.seed = seed;
    return made;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int runs = 9;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));

    Timing full;
    Timing small;
    QList<double> stepsOnly;
    for (int run = 0; run < runs; ++run) {
        const quint32 seed = quint32(1000 + run);
        for (Timing *timing : { &full, &small }) {
            const Worksheet made
                = timing == &full ? sheet(200, Worksheet::Key::Steps, seed) : sheet(40, Worksheet::Key::Answers, seed);
            QElapsedTimer clock;
            clock.start();
            const WorksheetPdf::Saved saved = WorksheetPdf::save(made, file);
            timing->milliseconds.append(clock.nsecsElapsed() / 1e6);
            if (!saved.written) {
                std::fprintf(stderr, "bench_worksheet: %s\n", qPrintable(saved.reason));
                return 1;
            }
            timing->pages = saved.pages;
            timing->bytes = QFileInfo(file).size();
        }
        const Worksheet made = sheet(200, Worksheet::Key::Steps, seed);
        QElapsedTimer clock;
        clock.start();
        qsizetype lines = 0;
        for (const Worksheet::Task &task : made.tasks())
            lines += Worksheet::stepLines(task.value, made.boundedSettings()).size();
        stepsOnly.append(clock.nsecsElapsed() / 1e6);
        if (lines == 0)
            return 1;
    }

    std::printf("offscreen, %d runs each, medians; the goal for 200 tasks with worked steps is under 1000 ms\n", runs);
    Bench::printRow("200 tasks with worked steps, saved vs 40 with answers", Bench::median(full.milliseconds),
        Bench::median(small.milliseconds), "ms");
    Bench::printRow("200 tasks: dealt with their steps in words alone", Bench::median(stepsOnly),
        Bench::median(full.milliseconds), "ms");
    std::printf("200 tasks: %d pages of tasks, %d of the key, %lld bytes; 40 tasks: %d and %d pages, %lld bytes\n",
        full.pages.sheet, full.pages.key, full.bytes, small.pages.sheet, small.pages.key, small.bytes);
    return 0;
}
