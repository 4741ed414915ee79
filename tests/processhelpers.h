// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PROCESSHELPERS_H
#define PROCESSHELPERS_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

// Helper processes that a test sets off at one moment, so that they meet on a
// shared file. Each helper prints "ready" and waits for a line "go <moment>",
// which names a moment just ahead in nanoseconds of the system clock; the
// test sends it once every helper is up, and all set off within microseconds
// of each other.

// The helper's side: says it is ready, waits for its line, and then for the
// moment the line names. False when the line is not a go.
inline bool waitForGo()
{
    std::puts("ready");
    std::fflush(stdout);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> words = input.readLine().trimmed().split(' ');
    if (words.value(0) != "go")
        return false;
    const auto at = std::chrono::system_clock::time_point(std::chrono::nanoseconds(words.value(1).toLongLong()));
    while (std::chrono::system_clock::now() < at) { }
    return true;
}

// What one helper process printed after it was let go, and how it ended.
struct HelperResult
{
    int exitCode = -1;
    QByteArray output;
};

// The test's side: starts one helper per argument list, lets them all go
// together and waits for them. Returns what went wrong, or an empty text.
// Each helper must finish within finishWithin milliseconds of being let go.
inline QString runTogether(const QString &program, const QList<QStringList> &argumentLists,
    QList<HelperResult> *results, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
    int finishWithin = 30000)
{
    std::vector<std::unique_ptr<QProcess>> helpers;
    for (const QStringList &arguments : argumentLists) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program, arguments);
        helpers.push_back(std::move(process));
    }
    for (const auto &process : helpers) {
        if (!process->waitForStarted(10000))
            return QStringLiteral("a helper did not start: %1").arg(process->errorString());
        while (!process->canReadLine()) {
            if (!process->waitForReadyRead(20000))
                return QStringLiteral("a helper did not get ready");
        }
        if (process->readLine().trimmed() != "ready")
            return QStringLiteral("a helper said something else than ready");
    }
    const auto moment = std::chrono::system_clock::now() + std::chrono::milliseconds(20);
    const QByteArray go = "go "
        + QByteArray::number(
            qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count()))
        + '\n';
    // QProcess writes when asked to wait, not when told to write.
    for (const auto &process : helpers)
        process->write(go);
    for (const auto &process : helpers) {
        if (!process->waitForBytesWritten(10000))
            return QStringLiteral("a helper was not let go");
    }
    results->clear();
    QElapsedTimer clock;
    clock.start();
    for (const auto &process : helpers) {
        if (!process->waitForFinished(int(qMax<qint64>(0, finishWithin - clock.elapsed())))) {
            for (const auto &running : helpers)
                running->kill();
            return QStringLiteral("a helper did not finish within %1 ms").arg(finishWithin);
        }
        if (process->exitStatus() != QProcess::NormalExit)
            return QStringLiteral("a helper crashed");
        results->append({ process->exitCode(), process->readAllStandardOutput() });
    }
    return QString();
}

#endif // PROCESSHELPERS_H
