// SPDX-License-Identifier: GPL-3.0-or-later
// Save As, Delete and the move of the legacy file in a helper process whose C
// library fails one call (faultinjection.c): each call of open, read, write,
// fdatasync, fsync, close, rename (the exchange of places too), unlink and link fails once, in a run of
// its own, and each write once comes up short with the disk full after it. Every run either makes the change in full or
// says it did not and leaves the file as it was, byte for byte; no run loses a preset.
#include "platformfiles.h"
#include "processhelpers.h"
#include "testsupport.h"

#include <QDir>
#include <QMap>
#include <QProcessEnvironment>
#include <QTest>

#include <algorithm>

namespace {

constexpr int presetCount = 20;
// More calls of one function than any change makes.
constexpr int callLimit = 400;

QString presetName(int i)
{
    return QStringLiteral("Preset %1").arg(i, 2, 10, QLatin1Char('0'));
}

QMap<QString, DrillSettings> originalPresets()
{
    QMap<QString, DrillSettings> presets;
    for (int i = 0; i < presetCount; ++i)
        presets.insert(presetName(i), record(2 + i % 30, 10, i, 300 + i));
    return presets;
}

// A note of 20 KiB first, outside every preset: a file larger than the
// toolkit's write buffer is written straight through, where a short write
// is not caught by a flush.
QByteArray fileOf(const QMap<QString, DrillSettings> &presets)
{
    QByteArray content = "note=" + QByteArray(20 * 1024, 'n') + "\n\n";
    for (auto it = presets.cbegin(); it != presets.cend(); ++it)
        content += presetSection(it.key(), it.value()) + '\n';
    return content;
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

const DrillSettings saved = record(16, 8, 1, 999, true, true);

// Empty when the file holds just these presets with their values.
QString differences(const QString &fileName, const QMap<QString, DrillSettings> &expected)
{
    const DiskCopy file(fileName);
    if (file->childGroups() != QStringList(expected.keys()))
        return QStringLiteral("presets %1").arg(file->childGroups().join(QLatin1Char('|')));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (storedRecord(*file, it.key()) != it.value())
            return QStringLiteral("%1 changed").arg(it.key());
    }
    return QString();
}

// One call that the library counted: "rename /from /to = 0".
struct Call
{
    QString function;
    QString what;
    QString result;
    bool succeeded() const
    {
        return result != QLatin1String("injected") && !result.startsWith(QLatin1Char('-'));
    }
};

struct Run
{
    QString problem;
    HelperResult result;
    bool fired = false;
    QList<Call> calls;
};

// How a new version of the file took its place, as the calls show it.
struct Placing
{
    // The call that put it in the file's place, or -1.
    qsizetype placed = -1;
    // It was synced, and closed through a descriptor of it, before that.
    bool synced = false;
    bool closed = false;
    // The first sync of a directory after that.
    qsizetype directorySynced = -1;
};

// The descriptor through which the file put in place was written: linked
// from /proc/self/fd/ into place or beside it, or opened under the name that
// was renamed into place. Empty when none is seen; opened is its open.
QString descriptorOf(const QList<Call> &calls, qsizetype placed, qsizetype *opened)
{
    const QString self = QStringLiteral("/proc/self/fd/");
    QString from = calls[placed].what.section(QLatin1Char(' '), 0, 0);
    QString descriptor = from.startsWith(self) ? from.mid(self.size()) : QString();
    for (qsizetype i = placed - 1; i >= 0; --i) {
        const Call &call = calls[i];
        if (!call.succeeded())
            continue;
        if (descriptor.isEmpty() && call.function == QLatin1String("link")
            && call.what.endsWith(QLatin1Char(' ') + from) && call.what.startsWith(self))
            descriptor = call.what.section(QLatin1Char(' '), 0, 0).mid(self.size());
        else if (descriptor.isEmpty() && call.function == QLatin1String("open") && call.what == from)
            descriptor = call.result;
        if (!descriptor.isEmpty() && call.function == QLatin1String("open") && call.result == descriptor) {
            *opened = i;
            return descriptor;
        }
    }
    return QString();
}

Placing placingOf(const QList<Call> &calls, const QString &file)
{
    Placing placing;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const Call &call = calls[i];
        if (call.succeeded() && (call.function == QLatin1String("link") || call.function == QLatin1String("rename"))
            && call.what.endsWith(QLatin1Char(' ') + file))
            placing.placed = i;
    }
    qsizetype opened = -1;
    const QString descriptor = placing.placed < 0 ? QString() : descriptorOf(calls, placing.placed, &opened);
    if (descriptor.isEmpty())
        return placing;
    QStringList descriptors { descriptor };
    for (qsizetype i = opened; i < placing.placed; ++i) {
        const Call &call = calls[i];
        if (!call.succeeded() || !descriptors.contains(call.what))
            continue;
        placing.synced
            = placing.synced || call.function == QLatin1String("fdatasync") || call.function == QLatin1String("fsync");
        placing.closed = placing.closed || call.function == QLatin1String("close");
        if (call.function == QLatin1String("dup"))
            descriptors << call.result;
    }
    for (qsizetype i = placing.placed; i < calls.size() && placing.directorySynced < 0; ++i) {
        if (calls[i].function == QLatin1String("fsync") && calls[i].succeeded())
            placing.directorySynced = i;
    }
    return placing;
}

// What is wrong with a change that says it was made, or an empty text.
QString durabilityProblem(const QList<Call> &calls, const ConfigRoot &root, bool moving)
{
    const Placing placing = placingOf(calls, root.presetFile());
    if (placing.placed < 0)
        return QStringLiteral("no new version took the file's place");
    if (!placing.synced || !placing.closed)
        return QStringLiteral("the new version took the file's place without being synced and closed");
    // The folder made for the file is synced into its parent, so that a crash
    // cannot take it, and the presets with it, once the legacy file is gone.
    qsizetype parentSynced = -1;
    QString parent;
    for (qsizetype i = 0; moving && i < calls.size() && parentSynced < 0; ++i) {
        const Call &call = calls[i];
        if (call.function == QLatin1String("open") && call.what == root.path() && call.succeeded())
            parent = call.result;
        else if (call.function == QLatin1String("fsync") && call.what == parent && call.succeeded())
            parentSynced = i;
    }
    for (qsizetype i = 0; moving && i < calls.size(); ++i) {
        if (calls[i].function != QLatin1String("unlink") || calls[i].what != root.legacyFile() || !calls[i].succeeded())
            continue;
        if (placing.directorySynced < 0 || i < placing.directorySynced)
            return QStringLiteral("the legacy file went before its copy and the directory were synced");
        if (parentSynced < 0 || i < parentSynced)
            return QStringLiteral("the legacy file went before the new folder was synced into its parent");
    }
    return QString();
}

struct Tally
{
    int runs = 0;
    int changed = 0;
    int refused = 0;
    // Starts whose menu missed presets, as when reading the file itself failed.
    int listedFewer = 0;
};

} // namespace

class TestPresetFaults : public QObject
{
    Q_OBJECT

private slots:
    void everyCallFailingOnce_data();
    void everyCallFailingOnce();
    void syncedBeforePutInPlace_data();
    void syncedBeforePutInPlace();

private:
    static Run run(const ConfigRoot &root, const QString &operation, const QString &fault, bool unnamed = true);
    static QString judge(const ConfigRoot &root, const QString &operation, const Run &done, Tally *tally);
    static void prepare(const ConfigRoot &root, const QString &operation);
};

void TestPresetFaults::prepare(const ConfigRoot &root, const QString &operation)
{
    ConfigRoot::writeFile(
        operation == QLatin1String("move") ? root.legacyFile() : root.presetFile(), fileOf(originalPresets()));
    QDir().mkpath(root.path() + QStringLiteral("/tmp"));
}

// unnamed is false for a file system without files that have no name.
Run TestPresetFaults::run(const ConfigRoot &root, const QString &operation, const QString &fault, bool unnamed)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!unnamed)
        environment.insert(QStringLiteral("RADIXIA_NO_TMPFILE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAULTINJECTION));
    environment.insert(QStringLiteral("RADIXIA_FAULT"), fault);
    const QString report = root.path() + QStringLiteral("/report");
    environment.insert(QStringLiteral("RADIXIA_FAULT_REPORT"), report);
    // Private copies that a failed removal leaves go with the root.
    environment.insert(QStringLiteral("TMPDIR"), root.path() + QStringLiteral("/tmp"));
    // The sanitizer's runtime would insist on coming first.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
        sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
    QStringList arguments { root.path() };
    QString program = QStringLiteral(PRESETWRITER);
    if (operation == QLatin1String("move"))
        program = QStringLiteral(PRESETSTARTER);
    else if (operation == QLatin1String("delete"))
        arguments << QStringLiteral("--delete") << presetName(5);
    else
        arguments << (operation == QLatin1String("new") ? QStringLiteral("Fresh") : presetName(5))
                  << QString::number(saved.baseSource) << QString::number(saved.baseDestination)
                  << QString::number(saved.rangeMin) << QString::number(saved.rangeMax) << flag(saved.binInverse)
                  << flag(saved.endianBig);
    Run done;
    QList<HelperResult> results;
    done.problem = runTogether(program, { arguments }, &results, environment, 20000);
    done.result = results.value(0);
    const QList<QByteArray> lines = ConfigRoot::readFile(report).split('\n');
    done.fired = lines.value(0) == "fired";
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype space = line.indexOf(' ');
        const qsizetype equals = line.lastIndexOf(" = ");
        if (space > 0 && equals > space) {
            done.calls.append({ QString::fromLocal8Bit(line.left(space)),
                QString::fromLocal8Bit(line.mid(space + 1, equals - space - 1)),
                QString::fromLocal8Bit(line.mid(equals + 3)) });
        }
    }
    return done;
}

// What went wrong in a run, or an empty text.
QString TestPresetFaults::judge(const ConfigRoot &root, const QString &operation, const Run &done, Tally *tally)
{
    if (!done.problem.isEmpty())
        return done.problem;
    ++tally->runs;
    // Only a removal that failed may leave something of the write beside the file.
    const bool removalFailed = std::any_of(done.calls.cbegin(), done.calls.cend(),
        [](const Call &call) { return call.function == QLatin1String("unlink") && !call.succeeded(); });
    const QStringList beside = QDir(QFileInfo(root.presetFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    if (!removalFailed && !beside.isEmpty() && beside != QStringList { QStringLiteral("config.ini") })
        return QStringLiteral("left beside the file: %1").arg(beside.join(QLatin1Char(' ')));
    const QByteArray original = fileOf(originalPresets());
    if (operation == QLatin1String("move")) {
        const bool moved = QFileInfo::exists(root.presetFile());
        const bool warned = done.result.output.contains("warned");
        if (moved && ConfigRoot::readFile(root.presetFile()) != original)
            return QStringLiteral("the moved file differs");
        if (QFileInfo::exists(root.legacyFile()) && ConfigRoot::readFile(root.legacyFile()) != original)
            return QStringLiteral("the legacy file changed");
        if (!moved && (!warned || !QFileInfo::exists(root.legacyFile())))
            return QStringLiteral("not moved, and nothing said");
        if (moved && !durabilityProblem(done.calls, root, true).isEmpty())
            return durabilityProblem(done.calls, root, true);
        tally->listedFewer += done.result.output.split(' ').value(0).trimmed() != QByteArray::number(presetCount);
        ++(moved ? tally->changed : tally->refused);
        return QString();
    }
    if (done.result.exitCode != 0) {
        ++tally->refused;
        return ConfigRoot::readFile(root.presetFile()) == original ? QString()
                                                                   : QStringLiteral("refused, but the file changed");
    }
    QMap<QString, DrillSettings> expected = originalPresets();
    if (operation == QLatin1String("delete"))
        expected.remove(presetName(5));
    else
        expected.insert(operation == QLatin1String("new") ? QStringLiteral("Fresh") : presetName(5), saved);
    ++tally->changed;
    const QString difference = differences(root.presetFile(), expected);
    if (!difference.isEmpty())
        return QStringLiteral("said done, but %1").arg(difference);
    return durabilityProblem(done.calls, root, false);
}

void TestPresetFaults::everyCallFailingOnce_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("unnamed");
    const std::pair<const char *, const char *> operations[] = {
        { "new", "Save As of a new preset" },
        { "over", "Save As over a preset" },
        { "delete", "Delete" },
        { "move", "the move of the legacy file" },
    };
    for (const auto &[operation, what] : operations) {
        for (const char *function :
            { "open", "read", "write", "shortwrite", "fdatasync", "fsync", "close", "rename", "unlink", "link" }) {
            QTest::addRow("%s, %s failing", what, function) << operation << function << true;
            // A new version with a name, where the file system has no files without one.
            if (qstrcmp(operation, "over") == 0 || qstrcmp(operation, "move") == 0)
                QTest::addRow("%s, %s failing, named", what, function) << operation << function << false;
        }
    }
}

void TestPresetFaults::everyCallFailingOnce()
{
    QFETCH(QString, operation);
    QFETCH(QString, function);
    QFETCH(bool, unnamed);
    Tally tally;
    QStringList problems;
    for (int call = 1; call <= callLimit; ++call) {
        const ConfigRoot root;
        prepare(root, operation);
        const Run done = run(root, operation, QStringLiteral("%1:%2").arg(function).arg(call), unnamed);
        if (done.problem.isEmpty() && !done.fired)
            break;
        const QString problem = judge(root, operation, done, &tally);
        if (!problem.isEmpty())
            problems << QStringLiteral("call %1: %2").arg(call).arg(problem);
    }
    qInfo("%d runs: %d changed in full, %d refused and unchanged, %d starts listed fewer presets", tally.runs,
        tally.changed, tally.refused, tally.listedFewer);
    // Every change calls each of them at least once, but the move links its
    // new file into a place where nothing stands, and a new version with a
    // name of its own exchanges places with the file without a link, where
    // the system can exchange names.
    const bool exchanged = PlatformFiles::canExchange() && (!unnamed || !PlatformFiles::hasUnnamedFiles());
    const bool unused = (function == QLatin1String("rename") && operation == QLatin1String("move"))
        || (function == QLatin1String("link") && exchanged && operation != QLatin1String("move"));
    if (!unused)
        QVERIFY2(tally.runs > 0, "the function was never called: is the library loaded?");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestPresetFaults::syncedBeforePutInPlace_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("unnamed");
    QTest::newRow("Save As of a new preset") << "new" << true;
    QTest::newRow("Delete") << "delete" << true;
    QTest::newRow("the move of the legacy file") << "move" << true;
    QTest::newRow("Save As, named") << "over" << false;
    QTest::newRow("the move of the legacy file, named") << "move" << false;
}

// Without a fault: the new version is synced and closed before it takes the
// file's place, the directory is synced after, and the legacy file goes
// only after both.
void TestPresetFaults::syncedBeforePutInPlace()
{
    QFETCH(QString, operation);
    QFETCH(bool, unnamed);
    const ConfigRoot root;
    prepare(root, operation);
    const Run done = run(root, operation, QString(), unnamed);
    QVERIFY2(done.problem.isEmpty(), qPrintable(done.problem));
    const QString problem = durabilityProblem(done.calls, root, operation == QLatin1String("move"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(placingOf(done.calls, root.presetFile()).directorySynced >= 0,
        "the directory was not synced after the new version took the file's place");
    if (operation == QLatin1String("move"))
        QVERIFY(!QFileInfo::exists(root.legacyFile()));
    // Nothing of the write is left beside the file.
    QCOMPARE(QDir(QFileInfo(root.presetFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("config.ini") });
}

QTEST_GUILESS_MAIN(TestPresetFaults)
#include "tst_presetfaults.moc"
