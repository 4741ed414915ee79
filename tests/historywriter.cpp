// SPDX-License-Identifier: GPL-3.0-or-later
// Appends rounds to the history under a given data folder, the way Check
// does, once a test lets it go (processhelpers.h), so that several processes
// can append at the same moment. Round i of writer w has the preset name
// "writer w" and takes i seconds.
//
// historywriter <data folder> <writer> <rounds>
//
// Or exports two rounds to a file, as Export CSV does, once let go:
//
// historywriter --export <file>
//
// Exit code 0 when every round was written, 1 when one was not.

#include "history.h"
#include "historyexport.h"
#include "processhelpers.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimeZone>

#include <cstdio>

namespace {

int exportTo(const QString &file)
{
    History::Round round;
    round.time = QDateTime(QDate(2026, 3, 1), QTime(9, 30), QTimeZone(3600));
    round.preset = QStringLiteral("Noname");
    round.right = 9;
    round.seconds = 40;
    round.missed = { 200 };
    const QByteArray content = HistoryExport::content({ round, round });
    if (!waitForGo())
        return 3;
    return HistoryExport::write(file, content).outcome == HistoryExport::Outcome::Written ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--export"))
        return exportTo(args[1]);
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: historywriter <data folder> <writer> <rounds> | --export <file>\n");
        return 2;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(args[0]));
    const int rounds = args[2].toInt();
    History::Round round;
    round.preset = QStringLiteral("writer ") + args[1];
    round.right = 9;
    round.missed = { 200 };
    if (!waitForGo())
        return 3;
    for (int i = 0; i < rounds; ++i) {
        round.time = QDateTime::currentDateTime();
        round.seconds = i;
        if (!History::append(round).written)
            return 1;
    }
    return 0;
}
