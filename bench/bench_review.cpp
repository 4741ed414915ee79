// SPDX-License-Identifier: GPL-3.0-or-later
// The cards due for the settings in force, counted from a history of n rounds
// as Review Due counts them when the Practice menu opens: the file read, its
// rounds taken in and the schedule worked out, against reading the file alone.
// Then the parts on their own, and the same count on rounds of the first
// shape, which know no values asked. Last, a count again after a round was
// appended, from the schedule kept since the count before, as the window
// counts at every activation and after every round.
//
//   bench_review [--runs N] [--rounds 100000]
#include "benchsupport.h"
#include "historyschedule.h"
#include "review.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

namespace {

// A learner's rounds over some years: mostly the start-up settings, some in
// hexadecimal and some wide, about one row in five missed, often a value
// missed before, and now and then a round that retries or reviews.
QByteArray history(int rounds, bool withAsked)
{
    QRandomGenerator random(24);
    const DrillSettings kinds[] = { DrillSettings(), { 16, 10, 0, 255, false, false }, { 2, 16, 0, 65535, true, true },
        { 10, 2, 0, 255, true, false } };
    QByteArray content = History::header() + '\n';
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 0; i < rounds; ++i) {
        History::Round round;
        round.time = start.addSecs(qint64(i) * 900);
        round.preset = QStringLiteral("Noname");
        round.settings = kinds[random.bounded(10) < 6 ? 0 : random.bounded(4)];
        round.seconds = 20 + random.bounded(70);
        round.kind = History::Kind(1 + random.bounded(3));
        const int span = round.settings.rangeMax + 1;
        for (int row = 0; row < Drill::taskCount; ++row) {
            // Some values come round again, as Retry and Review Due deal them.
            const int value = random.bounded(4) == 0 ? random.bounded(qMin(span, 40)) : random.bounded(span);
            round.asked.append(value);
            if (random.bounded(5) == 0)
                round.missed.append(value);
        }
        round.right = Drill::taskCount - int(round.missed.size());
        if (!withAsked) {
            round.kind = History::Kind::Unknown;
            round.asked.clear();
        }
        content += History::csvLine(round) + '\n';
    }
    return content;
}

bool writeFile(const QString &file, const QByteArray &content)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(content) == content.size();
}

double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    int runs = 21;
    int rounds = 100000;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--runs") && !args.isEmpty()) {
            runs = qMax(1, args.takeFirst().toInt());
        } else if (option == QLatin1String("--rounds") && !args.isEmpty()) {
            rounds = qMax(1, args.takeFirst().toInt());
        } else {
            std::fprintf(stderr, "usage: bench_review [--runs N] [--rounds n]\n");
            return 2;
        }
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.csv"));
    const QDateTime now = QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(qint64(rounds) * 900 + 3600);
    std::printf("%d runs each, medians\n", runs);
    for (const bool withAsked : { true, false }) {
        const QByteArray content = history(rounds, withAsked);
        if (!writeFile(file, content)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        QList<double> counted, read, takenIn, looked;
        int due = 0;
        for (int run = -1; run < runs; ++run) {
            const double count = timed([&] { due = Review::dueCount(DrillSettings(), now, file); });
            const double reading = timed([&] { History::load(file); });
            Review::Schedule schedule;
            const DrillSettings drilled;
            const double making = timed([&] { schedule = Review::Schedule::ofContent(content, &drilled); });
            const double counting = timed([&] { schedule.dueCount(DrillSettings(), now); });
            if (run < 0)
                continue;
            counted.append(count);
            read.append(reading);
            takenIn.append(making);
            looked.append(counting);
        }
        const QByteArray what = "due cards counted, " + QByteArray::number(rounds) + " rounds ("
            + QByteArray::number(double(content.size()) / 1e6, 'f', 1) + " MB)" + (withAsked ? "" : ", first shape");
        Bench::printRow(what.constData(), Bench::median(counted), Bench::median(read), "ms ");
        std::printf("%-52s %10.2f ms\n", "  of which the rounds taken in", Bench::median(takenIn));
        std::printf("%-52s %10.3f ms\n", "  of which the count itself", Bench::median(looked));
        std::printf("%-52s %10d\n", "  cards due for the start-up settings", due);
    }

    // The first shape's file is there still; a round of the newest shape is appended before each count.
    // The last round of the history, of the newest shape, once again.
    const QByteArray newest = history(rounds, true);
    const QByteArray round = newest.mid(newest.lastIndexOf('\n', newest.size() - 2) + 1);
    QFile out(file);
    if (!out.open(QIODevice::Append) || out.write(History::header() + '\n') < 0)
        return 1;
    out.close();
    Review::HistorySchedule kept(file);
    kept.dueCount(DrillSettings(), now);
    QList<double> first, again, appendedOnly;
    for (int run = 0; run < runs; ++run) {
        Review::HistorySchedule fresh(file);
        first.append(timed([&] { fresh.dueCount(DrillSettings(), now); }));
        if (!out.open(QIODevice::Append) || out.write(round) < 0)
            return 1;
        out.close();
        again.append(timed([&] { kept.dueCount(DrillSettings(), now); }));
        appendedOnly.append(double(kept.lastRead()));
    }
    Bench::printRow("due cards counted again, a round appended", Bench::median(again), Bench::median(first), "ms ");
    std::printf("%-52s %10.0f bytes\n", "  of which read", Bench::median(appendedOnly));
    return 0;
}
