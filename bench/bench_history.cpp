// SPDX-License-Identifier: GPL-3.0-or-later
// The History window opened on a history of n rounds, from its construction,
// which reads the file and works out the progress of each skill, to the first
// paint of its plot and its table of rounds, against one opened on an empty
// history; and one round appended to that history against a bare write of
// the same line to a file kept open. With --skills, the rounds are spread over
// that many skills of a wide range, each with a miss in every round, as a
// learner who tries every pair of bases has them.
//
//   bench_history [--runs N] [--rounds 100000] [--skills 0]
#include "benchsupport.h"
#include "history.h"
#include "historyplot.h"
#include "historywindow.h"
#include "review.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Swallows Qt's messages. main installs it only after QApplication has been constructed, so
// messages from that construction, such as a platform plugin that fails to load, still reach the
// terminal.
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// Counts the paints of the widgets it watches.
class PaintWatch : public QObject
{
public:
    int paints = 0;

protected:
    // Counts the event before the widget handles it and returns false, so the widget still paints
    // as usual. timeOpening polls the count between calls to processEvents, by which time that
    // paint has been delivered.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Depends on i alone, so every run writes the same file. Rounds lie ten minutes apart in rising
// order of time.
History::Round roundNumber(int i)
{
    History::Round round;
    round.time = QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 600);
    round.preset = i % 3 ? QStringLiteral("Noname") : QStringLiteral("Hex");
    // Every third round is hexadecimal, and its last setting is true only for even i: true for
    // round 0, false for round 3, true for round 6.
    round.settings = i % 3 ? DrillSettings() : DrillSettings { 16, 10, 0, 65535, false, i % 2 == 0 };
    round.right = i % 11;
    round.seconds = 20 + i % 70;
    round.kind = History::Kind::Start;
    // The modulus keeps values within 0 to rangeMax. Round 3 has a range up to 65535, so its row 2
    // asks (111 + 202) % 65536 = 313.
    for (int row = 0; row < Drill::taskCount; ++row)
        round.asked.append((i * 37 + row * 101) % (round.settings.rangeMax + 1));
    // The first rows count as right and the rest as missed: round 13 has 13 % 11 = 2 right, so its
    // missed values start at index 2.
    round.missed = round.asked.mid(round.right);
    return round;
}

// Settings of as many different skills of a wide range as asked for, or as there are.
QList<DrillSettings> wideSkills(int count)
{
    QList<DrillSettings> all;
    QList<Review::Skill> seen;
    for (int form = 0; form < 4; ++form) {
        for (int twists = 0; twists < 4; ++twists) {
            for (int source = 2; source <= 36; ++source) {
                for (int destination = 2; destination <= 36; ++destination) {
                    if (all.size() == count || source == destination)
                        continue;
                    const DrillSettings settings { source, destination, 0, 65535, bool(twists & 1), bool(twists & 2),
                        SignedForm(form) };
                    const Review::Skill skill = Review::skillOf(settings);
                    if (seen.contains(skill))
                        continue;
                    seen.append(skill);
                    all.append(settings);
                }
            }
        }
    }
    return all;
}

bool writeHistory(const QString &file, int rounds, int skills, qint64 *bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QList<DrillSettings> spread = wideSkills(skills);
    QByteArray content = History::header() + '\n';
    for (int i = 0; i < rounds; ++i) {
        History::Round round = roundNumber(i);
        if (!spread.isEmpty()) {
            round.settings = spread[i % spread.size()];
            for (int row = 0; row < Drill::taskCount; ++row)
                round.asked[row] = (i * 7919 + row * 4099) % 65536;
            round.missed = round.asked.mid(qMin(round.right, Drill::taskCount - 1));
            round.right = Drill::taskCount - int(round.missed.size());
        }
        content += History::csvLine(round) + '\n';
    }
    QFile out(file);
    *bytes = content.size();
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(content) == content.size();
}

// Milliseconds from before the window's construction until both plot and table have been painted.
// The result is computed before the window is destroyed, so tearing it down is not timed.
double timeOpening()
{
    QElapsedTimer timer;
    timer.start();
    HistoryWindow window(QLocale(QStringLiteral("en_US")));
    PaintWatch plotPaints;
    PaintWatch tablePaints;
    window.findChild<HistoryPlot *>()->installEventFilter(&plotPaints);
    // A table view draws its cells on its viewport, so the filter has to sit there. Both filters
    // go in before show() so that no first paint is missed.
    window.findChild<QTableView *>(QStringLiteral("roundsTable"))->viewport()->installEventFilter(&tablePaints);
    window.show();
    // Gives up after 30 seconds, so a widget that is never painted cannot hang the benchmark; the
    // time waited is then returned like any other.
    while ((plotPaints.paints == 0 || tablePaints.paints == 0) && timer.elapsed() < 30000)
        QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The high-water mark of the whole process, in KiB on Linux. It never falls, so a baseline must be
// read before the work it is compared with.
long peakKib()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    QStringList args = QCoreApplication::arguments().mid(1);
    int runs = 9;
    int rounds = 100000;
    int skills = 0;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--runs") && !args.isEmpty()) {
            runs = qMax(1, args.takeFirst().toInt());
        } else if (option == QLatin1String("--rounds") && !args.isEmpty()) {
            rounds = qMax(1, args.takeFirst().toInt());
        } else if (option == QLatin1String("--skills") && !args.isEmpty()) {
            skills = qMax(0, args.takeFirst().toInt());
        } else {
            std::fprintf(stderr, "usage: bench_history [--runs N] [--rounds n] [--skills n]\n");
            return 2;
        }
    }

    const QString file = History::path();
    qint64 bytes = 0;
    std::printf("platform %s, %d runs each, medians\n", qgetenv("QT_QPA_PLATFORM").constData(), runs);
    QList<double> full;
    QList<double> empty;
    long peakBefore = 0;
    for (int round = -1; round < runs; ++round) {
        QFile::remove(file);
        const double intoEmpty = timeOpening();
        if (!writeHistory(file, rounds, skills, &bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        if (round == -1)
            peakBefore = peakKib();
        const double intoFull = timeOpening();
        if (round >= 0) {
            full.append(intoFull);
            empty.append(intoEmpty);
        }
    }
    const QByteArray what = "History window on " + QByteArray::number(rounds) + " rounds ("
        + QByteArray::number(double(bytes) / 1e6, 'f', 1) + " MB"
        + (skills ? ", " + QByteArray::number(wideSkills(skills).size()) + " wide skills" : QByteArray()) + ") vs none";
    Bench::printRow(what.constData(), Bench::median(full), Bench::median(empty), "ms ");
    std::printf("%-52s %10.2f MiB\n", "peak RSS added by opening it", double(peakKib() - peakBefore) / 1024);

    // Appending, to the full history and to a file kept open for a bare write.
    constexpr int appends = 1000;
    const History::Round round = roundNumber(rounds);
    const QByteArray line = History::csvLine(round) + '\n';
    const int bare = ::open(QFile::encodeName(data.filePath(QStringLiteral("bare.csv"))).constData(),
        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    QList<double> appended;
    QList<double> written;
    for (int i = 0; i < appends; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!History::append(round).written) {
            std::fprintf(stderr, "cannot append to %s\n", qPrintable(file));
            return 1;
        }
        appended.append(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        if (::write(bare, line.constData(), size_t(line.size())) != line.size())
            return 1;
        written.append(double(timer.nsecsElapsed()) / 1e6);
    }
    ::close(bare);
    const QByteArray appendWhat = "one round appended to " + QByteArray::number(rounds) + " rounds vs a bare write";
    Bench::printRow(appendWhat.constData(), Bench::median(appended), Bench::median(written), "ms ");
    std::sort(appended.begin(), appended.end());
    std::printf("%-52s %10.3f ms\n", "slowest append of 1000", appended.last());
    return 0;
}
