// SPDX-License-Identifier: GPL-3.0-or-later
// The preset file under attack: things in its place or in its lock's place
// that block or never end, a file that crashes the toolkit's reader, another
// program rewriting it in place during a save, a legacy file that cannot be
// moved, a file whose owner, group, mode, links and access lists must stay,
// timestamps too coarse to tell two versions apart, and windows that must not
// keep a menu of presets that are gone.
#include "fulldisk.h"
#include "guitestbase.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "modalsupport.h"
#include "presetconfdlg.h"
#include "presetstore.h"
#include "processhelpers.h"
#include "testsupport.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTest>
#include <QThread>

#include <atomic>
#include <csignal>
#include <memory>
#include <numeric>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using FileStatus = struct stat;

QByteArray encoded(const QString &file)
{
    return QFile::encodeName(file);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QStringList saveArguments(const QString &root, const QString &name, const DrillSettings &s)
{
    return { root, name, QString::number(s.baseSource), QString::number(s.baseDestination), QString::number(s.rangeMin),
        QString::number(s.rangeMax), flag(s.binInverse), flag(s.endianBig) };
}

// Presets "Preset 00" onwards, each with values of its own.
QByteArray presetsFile(int count)
{
    QByteArray content;
    for (int i = 0; i < count; ++i)
        content += presetSection(
                       QStringLiteral("Preset %1").arg(i, 2, 10, QLatin1Char('0')), record(2 + i % 30, 10, i, 300 + i))
            + '\n';
    return content;
}

// Empty when the file holds the count presets of presetsFile() with their values.
QString missingPresets(const QString &fileName, int count)
{
    const DiskCopy disk(fileName);
    QStringList missing;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Preset %1").arg(i, 2, 10, QLatin1Char('0'));
        if (disk->value(name + QStringLiteral("/baseSource")).toInt() != 2 + i % 30
            || disk->value(name + QStringLiteral("/rangeMax")).toInt() != 300 + i)
            missing << name;
    }
    return missing.join(QStringLiteral(", "));
}

// Runs one helper (processhelpers.h), lets it go at once and gives it within
// milliseconds to finish. One that reads /dev/zero for ever must not take the
// machine's memory with it; the address sanitizer needs far more address space.
QString runHelper(const QString &program, const QStringList &arguments, HelperResult *result, int within = 5000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return QStringLiteral("the helper did not start");
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit memory { rlim_t(4) << 30, rlim_t(4) << 30 };
    prlimit(pid_t(process.processId()), RLIMIT_AS, &memory, nullptr);
#endif
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(20000))
            return QStringLiteral("the helper did not get ready");
    }
    if (process.readLine().trimmed() != "ready")
        return QStringLiteral("the helper said something else than ready");
    process.write("go 0\n");
    if (!process.waitForBytesWritten(10000))
        return QStringLiteral("the helper was not let go");
    if (!process.waitForFinished(within)) {
        process.kill();
        process.waitForFinished(10000);
        return QStringLiteral("the helper did not finish within %1 ms").arg(within);
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("the helper crashed");
    *result = { process.exitCode(), process.readAllStandardOutput() };
    return QString();
}

// Something that is not a file: a FIFO, a link to /dev/zero, a directory or a socket.
bool makeHostile(const QString &what, const QString &at)
{
    QDir().mkpath(QFileInfo(at).absolutePath());
    if (what == QLatin1String("fifo"))
        return mkfifo(encoded(at), 0644) == 0;
    if (what == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), at);
    if (what == QLatin1String("directory"))
        return QDir().mkdir(at);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = encoded(at);
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return bound;
}

// Keeps every warning that comes up while it lasts.
class Warnings
{
public:
    QStringList texts() const
    {
        QStringList said;
        for (const MessageBox::Warning &warning : user.warnings)
            said << warning.text;
        return said;
    }

private:
    MessageBox::Script user;
};

// Rewrites a file in place the way cp, editors and rsync --inplace do: cut to
// nothing, write the first half, and the rest a little later.
void rewriteInPlace(const QString &fileName, const QByteArray &content, int pauseMicroseconds)
{
    const int fd = ::open(encoded(fileName), O_WRONLY | O_TRUNC);
    if (fd < 0)
        return;
    const qsizetype half = content.size() / 2;
    if (::write(fd, content.constData(), size_t(half)) == half) {
        usleep(useconds_t(pauseMicroseconds));
        if (::write(fd, content.constData() + half, size_t(content.size() - half)) < 0)
            qWarning("the rewriter's second half failed");
    }
    ::close(fd);
}

int roundsOfAttack(int usual)
{
    const int asked = qEnvironmentVariableIntValue("RADIXIA_ATTACK_ROUNDS");
    return asked > 0 ? asked : usual;
}

} // namespace

class TestPresetAttacks : public GuiTestBase
{
    Q_OBJECT

public:
    TestPresetAttacks()
        : GuiTestBase(Window::None)
    {
    }

protected slots:
    void initTestCase() override;
    void cleanup() override;

private slots:

    void nothingBlocks_data();
    void nothingBlocks();
    void nestedVariant();
    void inPlaceRewriterLosesNothing();
    void othersWritesSurviveSaves_data();
    void othersWritesSurviveSaves();
    void killedSavesLeaveNothing();
    void failedMoveKeepsPresets_data();
    void failedMoveKeepsPresets();
    void identityKept_data();
    void identityKept();
    void notWrittenByOthers_data();
    void notWrittenByOthers();
    void groupOfOthersGivesWay_data();
    void groupOfOthersGivesWay();
    void hugeFileIsNotRead_data();
    void hugeFileIsNotRead();
    void newFilesAreTheUsers_data();
    void newFilesAreTheUsers();
    void onlyThroughOwnFolders_data();
    void onlyThroughOwnFolders();
    void hugeLockIsNotRead_data();
    void hugeLockIsNotRead();
    void coarseTimestamps();
    void headerAfterNulRun();
    void invalidUtf8NamesStayApart();
    void otherWindowsFollow();
    void relativeConfigHomeIgnored();

private:
    MainWindow *startWindow();
    static QStringList presetEntries(MainWindow *shown);
    static bool choose(MainWindow *shown, const QString &name);
    static QString saveAs(PresetConfDlg *shown, const QString &name);
    static QString deletePreset(PresetConfDlg *shown);

    // Several windows of one program at once.
    std::vector<std::unique_ptr<MainWindow>> windows;
};

void TestPresetAttacks::initTestCase()
{
    GuiTestBase::initTestCase();
    std::signal(SIGPIPE, SIG_IGN);
}

void TestPresetAttacks::cleanup()
{
    windows.clear();
    GuiTestBase::cleanup();
}

MainWindow *TestPresetAttacks::startWindow()
{
    windows.push_back(std::make_unique<MainWindow>());
    return windows.back().get();
}

QStringList TestPresetAttacks::presetEntries(MainWindow *shown)
{
    QStringList names;
    for (QAction *entry : shown->findChild<QActionGroup *>(QStringLiteral("presetGroup"))->actions())
        names << entry->text();
    return names;
}

bool TestPresetAttacks::choose(MainWindow *shown, const QString &name)
{
    for (QAction *entry : shown->findChild<QActionGroup *>(QStringLiteral("presetGroup"))->actions()) {
        if (entry->text() == name) {
            entry->trigger();
            return true;
        }
    }
    return false;
}

// Returns the text of the warnings that follow, or an empty text.
QString TestPresetAttacks::saveAs(PresetConfDlg *shown, const QString &name)
{
    MessageBox::Script user;
    user.answer(name);
    shown->findChild<QPushButton *>(QStringLiteral("saveAsButton"))->click();
    if (user.questions.size() != 1)
        return QStringLiteral("<asked %1 questions>").arg(user.questions.size());
    QStringList said;
    for (const MessageBox::Warning &warning : std::as_const(user.warnings))
        said << warning.text;
    return said.join(QLatin1Char('\n'));
}

QString TestPresetAttacks::deletePreset(PresetConfDlg *shown)
{
    const Warnings warnings;
    shown->findChild<QPushButton *>(QStringLiteral("deleteButton"))->click();
    return warnings.texts().join(QLatin1Char('\n'));
}

void TestPresetAttacks::nothingBlocks_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("operation");
    for (const char *what : { "fifo", "zero", "directory", "socket" }) {
        for (const char *where : { "file", "lock", "rmlock" }) {
            for (const char *operation : { "start", "save", "delete" }) {
                QTest::addRow("%s at the %s, %s", what, where, operation)
                    << QString::fromLatin1(what) << QString::fromLatin1(where) << QString::fromLatin1(operation);
            }
        }
    }
}

// Whatever stands in the place of the file or its lock, a start, a Save As and
// a Delete end within a few seconds, and change nothing.
void TestPresetAttacks::nothingBlocks()
{
    QFETCH(QString, what);
    QFETCH(QString, where);
    QFETCH(QString, operation);
    const QByteArray presets = presetsFile(2);
    const QString lock = root->presetFile() + QStringLiteral(".lock");
    if (where == QLatin1String("file")) {
        QVERIFY(makeHostile(what, root->presetFile()));
    } else {
        // A start moves the legacy file, and takes the lock for it.
        ConfigRoot::writeFile(operation == QLatin1String("start") ? root->legacyFile() : root->presetFile(), presets);
        if (where == QLatin1String("rmlock")) {
            // A lock that a writer left without its owner's name, long ago.
            ConfigRoot::writeFile(lock, QByteArray());
            QFile old(lock);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        }
        QVERIFY(makeHostile(what, where == QLatin1String("lock") ? lock : lock + QStringLiteral(".rmlock")));
    }

    HelperResult result;
    QString problem;
    QElapsedTimer clock;
    clock.start();
    if (operation == QLatin1String("start"))
        problem = runHelper(QStringLiteral(PRESETSTARTER), { root->path() }, &result);
    else if (operation == QLatin1String("save"))
        problem
            = runHelper(QStringLiteral(PRESETWRITER), saveArguments(root->path(), "Fresh", record(16, 10)), &result);
    else
        problem = runHelper(QStringLiteral(PRESETWRITER), { root->path(), "--delete", "Preset 00" }, &result);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(clock.elapsed() < 6000, qPrintable(QStringLiteral("took %1 ms").arg(clock.elapsed())));

    const QList<QByteArray> words = result.output.trimmed().split(' ');
    if (where == QLatin1String("file")) {
        if (operation == QLatin1String("start"))
            QCOMPARE(words.value(0), QByteArray("0"));
        // Nothing can be written there; there is nothing to delete from it.
        QCOMPARE(result.exitCode, operation == QLatin1String("save") ? 1 : 0);
    } else if (operation == QLatin1String("start")) {
        // The presets are read from where they are, and the user hears of it.
        QCOMPARE(words, (QList<QByteArray> { "2", "warned" }));
        QCOMPARE(ConfigRoot::readFile(root->legacyFile()), presets);
        QVERIFY(!QFileInfo::exists(root->presetFile()));
    } else {
        QCOMPARE(result.exitCode, 4);
        QCOMPARE(ConfigRoot::readFile(root->presetFile()), presets);
    }
}

namespace {

// A value that QSettings' writer makes of a list within a list, depth times,
// as the reader's QDataStream of Qt 4.0 takes it: the type of a list, one item.
QByteArray nestedLists(int depth)
{
    QByteArray text = "@Variant(";
    for (int i = 0; i < depth; ++i)
        text += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    return text + "\\0\\0\\0\\x2\\0\\0\\0\\x5)";
}

} // namespace

// A file with a value nested so deep that the toolkit's reader runs out of
// stack: every start lists the good presets, a Save As keeps them, and
// loading ignores the bad value.
void TestPresetAttacks::nestedVariant()
{
    const QByteArray bad = nestedLists(50000);
    ConfigRoot::writeFile(
        root->presetFile(), "[Good]\nbaseSource=16\nnote=" + bad + "\n\n[Bad]\nbaseSource=" + bad + "\nrangeMax=300\n");
    HelperResult result;
    QString problem = runHelper(QStringLiteral(PRESETSTARTER), { root->path() }, &result, 20000);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(result.output.trimmed(), QByteArray("2"));
    problem
        = runHelper(QStringLiteral(PRESETWRITER), saveArguments(root->path(), "Fresh", record(8, 2)), &result, 20000);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(result.exitCode, 0);
    QVERIFY(ConfigRoot::readFile(root->presetFile()).contains(bad));

    MainWindow *shown = startWindow();
    QCOMPARE(presetEntries(shown), (QStringList { "Bad", "Fresh", "Good" }));
    QVERIFY(choose(shown, QStringLiteral("Good")));
    QCOMPARE(PresetConfDlg::getBaseSource(), 16);
    QVERIFY(choose(shown, QStringLiteral("Bad")));
    QCOMPARE(PresetConfDlg::getBaseSource(), 16);
    QCOMPARE(PresetConfDlg::getRangeMax(), 300);
}

// Another program rewrites the file in place while Save As reads it, round
// after round: no save may put a version in place that lacks any of the
// presets that were there. RADIXIA_ATTACK_ROUNDS runs more rounds.
void TestPresetAttacks::inPlaceRewriterLosesNothing()
{
    constexpr int presetCount = 40;
    const QByteArray content = presetsFile(presetCount);
    const int rounds = roundsOfAttack(40);
    int lost = 0;
    int saved = 0;
    QStringList losses;
    for (int round = 0; round < rounds; ++round) {
        const ConfigRoot here;
        ConfigRoot::writeFile(here.presetFile(), content);
        // Old enough to count as settled before the rewriter starts.
        QFile old(here.presetFile());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));

        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral(PRESETWRITER),
            saveArguments(here.path(), QStringLiteral("Fresh %1").arg(round), record(16, 10)));
        QVERIFY(writer.waitForStarted(10000));
        while (!writer.canReadLine())
            QVERIFY(writer.waitForReadyRead(20000));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
        const auto moment = std::chrono::system_clock::now() + std::chrono::milliseconds(20);
        writer.write("go "
            + QByteArray::number(
                qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count()))
            + '\n');
        QVERIFY(writer.waitForBytesWritten(10000));
        // The rewrite starts somewhere between just before the save reads the
        // file and well after.
        const int delay = QRandomGenerator::global()->bounded(-2000, 6000);
        std::thread rewriter([&] {
            std::this_thread::sleep_until(moment + std::chrono::microseconds(delay));
            rewriteInPlace(here.presetFile(), content, 2000);
        });
        const bool finished = writer.waitForFinished(30000);
        rewriter.join();
        QVERIFY(finished);
        saved += writer.exitCode() == 0;
        const QString missing = missingPresets(here.presetFile(), presetCount);
        if (!missing.isEmpty()) {
            ++lost;
            losses << QStringLiteral("round %1 (rewrite at %2 us): %3").arg(round).arg(delay).arg(missing);
        }
    }
    qInfo("%d rounds, %d saved, %d lost presets", rounds, saved, lost);
    QVERIFY2(lost == 0, qPrintable(losses.join(QLatin1Char('\n'))));
}

void TestPresetAttacks::othersWritesSurviveSaves_data()
{
    QTest::addColumn<bool>("renaming");
    QTest::newRow("a program appending lines") << false;
    QTest::newRow("an editor writing beside the file and renaming") << true;
}

// Another program writes into the file now and then while Save As follows
// Save As, each one changing a preset: no line that program wrote may be
// lost, and every preset stays. RADIXIA_ATTACK_ROUNDS runs more seconds.
void TestPresetAttacks::othersWritesSurviveSaves()
{
    QFETCH(bool, renaming);
    // A large file makes the time between a look at it and a new version in its place long.
    constexpr int presetCount = 200;
    const QString file = root->presetFile();
    ConfigRoot::writeFile(file, presetsFile(presetCount));
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));

    std::atomic<bool> stop { false };
    QList<QByteArray> written;
    std::thread other([&] {
        for (int n = 0; !stop; ++n) {
            const QByteArray line = "; a note of the other program, " + QByteArray::number(n) + '\n';
            if (renaming) {
                QFile current(file);
                QFile beside(file + QStringLiteral(".edited"));
                if (current.open(QIODevice::ReadOnly) && beside.open(QIODevice::WriteOnly)
                    && beside.write(current.readAll() + line) > 0 && beside.flush()
                    && ::rename(encoded(beside.fileName()), encoded(file)) == 0)
                    written.append(line);
            } else if (const int fd = ::open(encoded(file), O_WRONLY | O_APPEND | O_CLOEXEC); fd >= 0) {
                if (::write(fd, line.constData(), size_t(line.size())) == line.size())
                    written.append(line);
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(40 + QRandomGenerator::global()->bounded(40)));
        }
    });
    PresetStore *store = PresetStore::instance();
    QMap<PresetStore::Outcome, int> outcomes;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < 1000 * roundsOfAttack(4); ++i) {
        const QString name = QStringLiteral("Preset %1").arg(i % 20, 2, 10, QLatin1Char('0'));
        ++outcomes[store->save(name, record(2 + i % 30, 10, i % 20, 300 + i % 20)).outcome];
    }
    stop = true;
    other.join();

    const QByteArray after = ConfigRoot::readFile(file);
    QStringList lost;
    for (const QByteArray &line : std::as_const(written)) {
        if (!after.contains(line))
            lost << QString::fromUtf8(line.trimmed());
    }
    qInfo("%lld lines written by the other program; %d saves written, %d in use", qlonglong(written.size()),
        outcomes.value(PresetStore::Outcome::Written), outcomes.value(PresetStore::Outcome::InUse));
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("lost: ") + lost.join(QStringLiteral(", "))));
    QCOMPARE(DiskCopy(file)->childGroups().size(), presetCount);
    // A save that gave up on the file said so; none failed otherwise.
    QCOMPARE(outcomes.value(PresetStore::Outcome::Written) + outcomes.value(PresetStore::Outcome::Unchanged)
            + outcomes.value(PresetStore::Outcome::InUse),
        std::accumulate(outcomes.cbegin(), outcomes.cend(), 0));
}

// Saves killed at any moment leave the file whole, and whatever they left
// beside it (a version under a name of its own, their lock) goes with the
// next change. RADIXIA_ATTACK_ROUNDS kills more.
void TestPresetAttacks::killedSavesLeaveNothing()
{
    constexpr int presetCount = 400;
    const QString file = root->presetFile();
    ConfigRoot::writeFile(file, presetsFile(presetCount));
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
    const int kills = roundsOfAttack(80);
    for (int round = 0; round < kills; ++round) {
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral(PRESETWRITER),
            saveArguments(root->path(), QStringLiteral("Preset %1").arg(round % presetCount, 2, 10, QLatin1Char('0')),
                record(2 + round % 30, 10, 0, 300 + round)));
        QVERIFY(writer.waitForStarted(10000));
        while (!writer.canReadLine())
            QVERIFY(writer.waitForReadyRead(20000));
        writer.write("go 0\n");
        QVERIFY(writer.waitForBytesWritten(10000));
        std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(12000)));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
    }
    const QStringList before = QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(
        PresetStore::instance()->save(QStringLiteral("Fresh"), record(16, 10)).outcome, PresetStore::Outcome::Written);
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')),
        QStringLiteral("config.ini"));
    qInfo("%d saves killed, which left %lld files beside the preset file", kills, qlonglong(before.size() - 1));
    const DiskCopy disk(file);
    QCOMPARE(disk->childGroups().size(), presetCount + 1);
}

void TestPresetAttacks::failedMoveKeepsPresets_data()
{
    QTest::addColumn<QString>("cause");
    // The cause is still there for a Save As in the same run of the program.
    QTest::addColumn<bool>("lasting");
    QTest::newRow("a file where the folder goes") << "blocked" << true;
    QTest::newRow("a full disk") << "full" << false;
    QTest::newRow("a lock another program holds") << "held" << false;
    QTest::newRow("a FIFO in the lock's place") << "fifo" << true;
}

// A move that cannot complete leaves the presets where they are: they are
// listed and loaded from the old file, the user hears of it once, and a Save
// As that can write completes the move. The next start tries again.
void TestPresetAttacks::failedMoveKeepsPresets()
{
    QFETCH(QString, cause);
    QFETCH(bool, lasting);
    const ShortLockWaits shortWaits;
    const QByteArray legacy = presetsFile(3);
    ConfigRoot::writeFile(root->legacyFile(), legacy);
    const QString folder = root->path() + QStringLiteral("/digitrain");
    const QString lock = root->presetFile() + QStringLiteral(".lock");
    QLockFile held(lock);
    if (cause == QLatin1String("blocked")) {
        ConfigRoot::writeFile(folder, "not a folder");
    } else if (cause == QLatin1String("held")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(held.tryLock(0));
    } else if (cause == QLatin1String("fifo")) {
        QVERIFY(makeHostile(QStringLiteral("fifo"), lock));
    }

    MainWindow *shown = nullptr;
    QStringList said;
    {
        const Warnings warnings;
        {
            std::unique_ptr<FullDisk> full = cause == QLatin1String("full") ? std::make_unique<FullDisk>() : nullptr;
            shown = startWindow();
        }
        QTest::qWait(200);
        said = warnings.texts();
    }
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.value(0).contains(QDir::toNativeSeparators(root->legacyFile())), qPrintable(said.value(0)));
    QCOMPARE(presetEntries(shown), (QStringList { "Preset 00", "Preset 01", "Preset 02" }));
    QVERIFY(choose(shown, QStringLiteral("Preset 01")));
    QCOMPARE(PresetConfDlg::getRangeMax(), 301);
    QCOMPARE(ConfigRoot::readFile(root->legacyFile()), legacy);

    if (cause == QLatin1String("held"))
        held.unlock();
    ::inPresetDialog(*shown, [&](PresetConfDlg *dialog) {
        const QString warning = saveAs(dialog, QStringLiteral("Fresh"));
        QCOMPARE(warning.isEmpty(), !lasting);
        QCOMPARE(presetEntries(shown),
            lasting ? (QStringList { "Preset 00", "Preset 01", "Preset 02" })
                    : (QStringList { "Fresh", "Preset 00", "Preset 01", "Preset 02" }));
    });
    if (!lasting) {
        // The save completed the move.
        QVERIFY(!QFileInfo::exists(root->legacyFile()));
        const QString missing = missingPresets(root->presetFile(), 3);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        return;
    }
    QCOMPARE(ConfigRoot::readFile(root->legacyFile()), legacy);
    // Once the cause is gone, the next start moves the file.
    QVERIFY(QFile::remove(cause == QLatin1String("blocked") ? folder : lock));
    const Warnings warnings;
    MainWindow *next = startWindow();
    QTest::qWait(100);
    QCOMPARE(warnings.texts(), QStringList());
    QCOMPARE(presetEntries(next), (QStringList { "Preset 00", "Preset 01", "Preset 02" }));
    QCOMPARE(ConfigRoot::readFile(root->presetFile()), legacy);
    QVERIFY(!QFileInfo::exists(root->legacyFile()));
}

void TestPresetAttacks::identityKept_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a group of its own") << "group";
    QTest::newRow("the setgid bit") << "setgid";
    QTest::newRow("an access control list") << "acl";
    QTest::newRow("a user's file saved by root") << "owner";
}

// A Save As keeps what makes the file the user's: its group, its mode with
// the setgid bit, its access control list, and, saved by root, its owner.
void TestPresetAttacks::identityKept()
{
    QFETCH(QString, what);
    if (geteuid() != 0)
        QSKIP("needs root, to give the file a group and an owner of another user");
    const QString file = root->presetFile();
    ConfigRoot::writeFile(file, presetsFile(2));
    const QByteArray name = encoded(file);
    if (what == QLatin1String("group")) {
        QVERIFY(chown(name, uid_t(-1), 4242) == 0);
    } else if (what == QLatin1String("setgid")) {
        QVERIFY(chmod(name, 02640) == 0);
    } else if (what == QLatin1String("owner")) {
        QVERIFY(chown(name, 65534, 65534) == 0);
    } else if (QProcess::execute(QStringLiteral("setfacl"), { QStringLiteral("-m"), QStringLiteral("u:65534:r"), file })
        != 0) {
        QSKIP("setfacl is missing, or the file system keeps no access control lists");
    }
    FileStatus before {};
    QVERIFY(stat(name, &before) == 0);
    QByteArray acl(256, '\0');
    acl.resize(qMax<ssize_t>(0, getxattr(name, "system.posix_acl_access", acl.data(), size_t(acl.size()))));
    QCOMPARE(acl.isEmpty(), what != QLatin1String("acl"));

    MainWindow *shown = startWindow();
    ::inPresetDialog(
        *shown, [&](PresetConfDlg *dialog) { QCOMPARE(saveAs(dialog, QStringLiteral("Fresh")), QString()); });
    FileStatus after {};
    QVERIFY(stat(name, &after) == 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QByteArray aclAfter(256, '\0');
    aclAfter.resize(
        qMax<ssize_t>(0, getxattr(name, "system.posix_acl_access", aclAfter.data(), size_t(aclAfter.size()))));
    QCOMPARE(aclAfter, acl);
    QCOMPARE(presetEntries(shown), (QStringList { "Fresh", "Preset 00", "Preset 01" }));
}

void TestPresetAttacks::notWrittenByOthers_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("warning");
    QTest::newRow("a second name for the file") << "link"
                                                << "2 names (hard links)";
    QTest::newRow("root's file, saved by a user") << "root"
                                                  << "owned by root";
    QTest::newRow("a file the user may not change") << "readonly"
                                                    << "no permission";
}

// What a new version would take from the file is not written; the warning
// says why, and the file stays as it was.
void TestPresetAttacks::notWrittenByOthers()
{
    QFETCH(QString, what);
    QFETCH(QString, warning);
    const QString file = root->presetFile();
    const QByteArray content = presetsFile(2);
    ConfigRoot::writeFile(file, content);
    const QString folder = QFileInfo(file).absolutePath();
    const QString second = root->path() + QStringLiteral("/presets-backup.ini");
    bool asUser = false;
    if (what == QLatin1String("link")) {
        QVERIFY(::link(encoded(file), encoded(second)) == 0);
    } else {
        if (geteuid() != 0)
            QSKIP("needs root, to act as a user of another name");
        QVERIFY(chmod(encoded(root->path()), 0755) == 0);
        // The user's own folder; the file is root's, or the user's but read-only in a folder of root's.
        if (what == QLatin1String("root"))
            QVERIFY(chown(encoded(folder), 65534, 65534) == 0);
        else
            QVERIFY(chown(encoded(file), 65534, 65534) == 0 && chmod(encoded(file), 0444) == 0);
        asUser = true;
    }
    // Started by the user: root would not read presets from a folder of the user's.
    QString said;
    QStringList entries;
    {
        if (asUser)
            QVERIFY(seteuid(65534) == 0);
        MainWindow *shown = startWindow();
        ::inPresetDialog(*shown, [&](PresetConfDlg *dialog) { said = saveAs(dialog, QStringLiteral("Fresh")); });
        entries = presetEntries(shown);
        if (asUser)
            QVERIFY(seteuid(0) == 0);
    }
    QVERIFY2(said.contains(warning) && said.contains(QDir::toNativeSeparators(file)), qPrintable(said));
    QCOMPARE(ConfigRoot::readFile(file), content);
    QCOMPARE(entries, (QStringList { "Preset 00", "Preset 01" }));
    if (what == QLatin1String("link")) {
        FileStatus info {};
        QVERIFY(stat(encoded(second), &info) == 0);
        QCOMPARE(info.st_nlink, nlink_t(2));
    }
}

void TestPresetAttacks::groupOfOthersGivesWay_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modeAfter");
    QTest::newRow("read by everyone") << 0644 << 0644;
    // The user's own group may do no more than everyone might with the file.
    QTest::newRow("written by its group") << 0664 << 0644;
    QTest::newRow("read by its group alone, setgid") << 02640 << 0600;
}

// A user's file whose group the user is not in (group root, as sudo or a
// package can leave it) saves as a plain QSettings save would: the new
// version cannot have that group, and takes the user's own.
void TestPresetAttacks::groupOfOthersGivesWay()
{
    QFETCH(int, mode);
    QFETCH(int, modeAfter);
    if (geteuid() != 0)
        QSKIP("needs root, to act as a user outside the file's group");
    const QString file = root->presetFile();
    ConfigRoot::writeFile(file, presetsFile(2));
    const QString folder = QFileInfo(file).absolutePath();
    QVERIFY(chmod(encoded(root->path()), 0755) == 0);
    QVERIFY(chown(encoded(folder), 65534, 65534) == 0);
    QVERIFY(chown(encoded(file), 65534, 0) == 0 && chmod(encoded(file), mode_t(mode)) == 0);
    QString said;
    QStringList entries;
    {
        // A user of no group of root's: no supplementary groups either.
        QList<gid_t> groups(getgroups(0, nullptr));
        QVERIFY(getgroups(int(groups.size()), groups.data()) == groups.size());
        QVERIFY(setgroups(0, nullptr) == 0 && setegid(65534) == 0 && seteuid(65534) == 0);
        MainWindow *shown = startWindow();
        ::inPresetDialog(*shown, [&](PresetConfDlg *dialog) { said = saveAs(dialog, QStringLiteral("Fresh")); });
        entries = presetEntries(shown);
        QVERIFY(seteuid(0) == 0 && setegid(0) == 0 && setgroups(size_t(groups.size()), groups.data()) == 0);
    }
    QCOMPARE(said, QString());
    QCOMPARE(entries, (QStringList { "Fresh", "Preset 00", "Preset 01" }));
    FileStatus after {};
    QVERIFY(stat(encoded(file), &after) == 0);
    QCOMPARE(after.st_uid, uid_t(65534));
    QCOMPARE(after.st_gid, gid_t(65534));
    QCOMPARE(int(after.st_mode & 07777), modeAfter);
}

void TestPresetAttacks::hugeFileIsNotRead_data()
{
    QTest::addColumn<bool>("legacy");
    QTest::newRow("the preset file") << false;
    QTest::newRow("the file of the old location") << true;
}

// A file of a hundred gigabytes (a sparse one) is no preset file: a start
// says it could not be read instead of running out of memory, and no save
// writes over it.
void TestPresetAttacks::hugeFileIsNotRead()
{
    QFETCH(bool, legacy);
    const QString file = legacy ? root->legacyFile() : root->presetFile();
    ConfigRoot::writeFile(file, presetsFile(2));
    QVERIFY(QFile::resize(file, qint64(100) << 30));
    MainWindow *shown = nullptr;
    {
        const Warnings warnings;
        shown = startWindow();
        QTest::qWait(100);
        QCOMPARE(warnings.texts().size(), 1);
        QVERIFY2(warnings.texts().value(0).contains(QLatin1String("could not be read")),
            qPrintable(warnings.texts().value(0)));
    }
    QCOMPARE(presetEntries(shown), QStringList());
    QString said;
    ::inPresetDialog(*shown, [&](PresetConfDlg *dialog) { said = saveAs(dialog, QStringLiteral("Fresh")); });
    QVERIFY2(said.contains(QLatin1String("could not be read")), qPrintable(said));
    QCOMPARE(QFileInfo(file).size(), qint64(100) << 30);
    QVERIFY(!legacy || !QFileInfo::exists(root->presetFile()));
}

// On a file system whose timestamps are coarse (FAT keeps two seconds), a
// new version of the same size can show the time of the one before: loading
// still finds the new values.
void TestPresetAttacks::newFilesAreTheUsers_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("a umask that lets the group write") << 0002;
    QTest::newRow("a umask that lets everyone write") << 0000;
}

// The folder and the file of the first Save As are the user's alone, whatever
// the umask, so that no one else can put a link or a preset of theirs there.
void TestPresetAttacks::newFilesAreTheUsers()
{
    QFETCH(int, mask);
    MainWindow *shown = startWindow();
    const mode_t previous = ::umask(mode_t(mask));
    QString said;
    ::inPresetDialog(*shown, [&](PresetConfDlg *dialog) { said = saveAs(dialog, QStringLiteral("Fresh")); });
    ::umask(previous);
    QCOMPARE(said, QString());
    const auto modeOf = [](const QString &path) {
        FileStatus status {};
        return ::stat(encoded(path), &status) == 0 ? int(status.st_mode & 07777) : -1;
    };
    QCOMPARE(modeOf(QFileInfo(root->presetFile()).absolutePath()), 0700);
    QCOMPARE(modeOf(root->presetFile()), 0600);
}

void TestPresetAttacks::onlyThroughOwnFolders_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("cause");
    QTest::newRow("its folder open to the group") << "group folder"
                                                  << "is a folder that other users may write in";
    QTest::newRow("its folder another user's") << "others' folder"
                                               << "is a folder owned by";
    QTest::newRow("a link of another user's in its place") << "others' link"
                                                           << "is a link owned by";
    QTest::newRow("a file of another user's") << "others' file"
                                              << "is owned by";
}

// Presets are read and written only where no one else could have put the
// file or a link in its place: a start lists none and says why, and a Save
// As writes nothing, neither the file nor what a link leads to.
void TestPresetAttacks::onlyThroughOwnFolders()
{
    QFETCH(QString, way);
    QFETCH(QString, cause);
    if (geteuid() != 0)
        QSKIP("needs root, to give a folder, a link or a file to another user");
    const QString file = root->presetFile();
    const QString folder = QFileInfo(file).absolutePath();
    const QString victim = root->path() + QStringLiteral("/profile");
    const QByteArray content = presetsFile(2);
    ConfigRoot::writeFile(way == QLatin1String("others' link") ? victim : file, content);
    QString culprit = folder;
    bool asUser = false;
    if (way == QLatin1String("group folder")) {
        QVERIFY(chmod(encoded(folder), 0770) == 0);
    } else if (way == QLatin1String("others' folder")) {
        QVERIFY(chown(encoded(folder), 65534, 65534) == 0);
    } else if (way == QLatin1String("others' link")) {
        culprit = file;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(victim, file));
        QVERIFY(lchown(encoded(file), 65534, 65534) == 0);
    } else {
        // The user's folder, with a file of another user's in it.
        culprit = file;
        QVERIFY(chmod(encoded(root->path()), 0755) == 0);
        QVERIFY(chown(encoded(folder), 65534, 65534) == 0);
        QVERIFY(chown(encoded(file), 4242, 4242) == 0);
        asUser = true;
    }
    QStringList warned;
    QStringList entries;
    QString said;
    {
        if (asUser)
            QVERIFY(seteuid(65534) == 0);
        {
            const Warnings warnings;
            MainWindow *shown = startWindow();
            QTest::qWait(100);
            warned = warnings.texts();
            entries = presetEntries(shown);
        }
        ::inPresetDialog(
            *windows.back(), [&](PresetConfDlg *dialog) { said = saveAs(dialog, QStringLiteral("Fresh")); });
        if (asUser)
            QVERIFY(seteuid(0) == 0);
    }
    const QString named = QDir::toNativeSeparators(culprit) + QLatin1Char(' ') + cause;
    QCOMPARE(warned.size(), 1);
    QVERIFY2(
        warned[0].contains(QLatin1String("could not be read")) && warned[0].contains(named), qPrintable(warned[0]));
    QCOMPARE(entries, QStringList());
    QVERIFY2(said.contains(named), qPrintable(said));
    QCOMPARE(ConfigRoot::readFile(way == QLatin1String("others' link") ? victim : file), content);
    QVERIFY(way != QLatin1String("others' link") || QFileInfo(file).isSymLink());
}

void TestPresetAttacks::hugeLockIsNotRead_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("Save As") << "save";
    QTest::newRow("Delete") << "delete";
    QTest::newRow("a start that moves the file of the old location") << "start";
}

// A lock file of a gigabyte (a sparse one) is none of Qt's, and is taken for
// a stale one before Qt reads it whole looking for a line: the change is made,
// and the process never holds the gigabyte.
void TestPresetAttacks::hugeLockIsNotRead()
{
    QFETCH(QString, operation);
    constexpr qint64 huge = qint64(1) << 30;
    const QString lock = root->presetFile() + QStringLiteral(".lock");
    ConfigRoot::writeFile(
        operation == QLatin1String("start") ? root->legacyFile() : root->presetFile(), presetsFile(2));
    ConfigRoot::writeFile(lock, QByteArray());
    QVERIFY(QFile::resize(lock, huge));
    QStringList warned;
    MainWindow *shown = nullptr;
    {
        const Warnings warnings;
        shown = startWindow();
        QTest::qWait(100);
        if (operation != QLatin1String("start")) {
            QVERIFY(choose(shown, QStringLiteral("Preset 00")));
            ::inPresetDialog(*shown, [&](PresetConfDlg *dialog) {
                warned << (operation == QLatin1String("save") ? saveAs(dialog, QStringLiteral("Fresh"))
                                                              : deletePreset(dialog));
            });
            warned.removeAll(QString());
        }
        warned << warnings.texts();
    }
    QCOMPARE(warned, QStringList());
    const QStringList expected = operation == QLatin1String("save") ? QStringList { "Fresh", "Preset 00", "Preset 01" }
        : operation == QLatin1String("delete")                      ? QStringList { "Preset 01" }
                                                                    : QStringList { "Preset 00", "Preset 01" };
    QCOMPARE(presetEntries(shown), expected);
    QVERIFY(!QFileInfo::exists(root->legacyFile()));
    rusage usage {};
    QVERIFY(getrusage(RUSAGE_SELF, &usage) == 0);
    QVERIFY2(qint64(usage.ru_maxrss) * 1024 < huge, qPrintable(QString::number(usage.ru_maxrss)));
}

void TestPresetAttacks::coarseTimestamps()
{
    const QString file = root->presetFile();
    ConfigRoot::writeFile(file, presetSection(QStringLiteral("Hex"), record(15, 10)));
    FileStatus first {};
    QVERIFY(stat(encoded(file), &first) == 0);
    MainWindow *shown = startWindow();
    QVERIFY(choose(shown, QStringLiteral("Hex")));
    QCOMPARE(PresetConfDlg::getBaseSource(), 15);

    ConfigRoot::writeFile(file, presetSection(QStringLiteral("Hex"), record(16, 10)));
    const timespec times[2] = { first.st_atim, first.st_mtim };
    QVERIFY(utimensat(AT_FDCWD, encoded(file), times, 0) == 0);
    QVERIFY(choose(shown, QStringLiteral("Hex")));
    QCOMPARE(PresetConfDlg::getBaseSource(), 16);
}

// A crash while the file was written in place can leave a run of NUL bytes
// before a header: the preset after it is still a preset of its own, and a
// save keeps those bytes as they are.
void TestPresetAttacks::headerAfterNulRun()
{
    const QByteArray tail = "[B]\nbaseSource=8\n";
    const QByteArray content = "[A]\nbaseSource=3\n" + QByteArray(4096, '\0') + tail;
    ConfigRoot::writeFile(root->presetFile(), content);
    MainWindow *shown = startWindow();
    QCOMPARE(presetEntries(shown), (QStringList { "A", "B" }));
    QVERIFY(choose(shown, QStringLiteral("B")));
    QCOMPARE(PresetConfDlg::getBaseSource(), 8);
    ::inPresetDialog(
        *shown, [&](PresetConfDlg *dialog) { QCOMPARE(saveAs(dialog, QStringLiteral("Fresh")), QString()); });
    QCOMPARE(presetEntries(shown), (QStringList { "A", "B", "Fresh" }));
    QVERIFY(ConfigRoot::readFile(root->presetFile()).startsWith(content));
}

// Two names of invalid UTF-8 read as the same name; a save must not make one
// of them out of both.
void TestPresetAttacks::invalidUtf8NamesStayApart()
{
    const QByteArray content = "[\xff]\nbaseSource=3\n\n[\xfe]\nbaseSource=4\nrangeMax=300\n";
    ConfigRoot::writeFile(root->presetFile(), content);
    MainWindow *shown = startWindow();
    ::inPresetDialog(
        *shown, [&](PresetConfDlg *dialog) { QCOMPARE(saveAs(dialog, QStringLiteral("Fresh")), QString()); });
    QVERIFY(ConfigRoot::readFile(root->presetFile()).startsWith(content));
}

// A Save As or Delete in one window shows in the menu of every other window
// of the process; an entry that is out of date loads nothing without a word.
void TestPresetAttacks::otherWindowsFollow()
{
    ConfigRoot::writeFile(root->presetFile(), presetsFile(3));
    MainWindow *first = startWindow();
    MainWindow *second = startWindow();
    QVERIFY(choose(first, QStringLiteral("Preset 00")));
    ::inPresetDialog(*first, [&](PresetConfDlg *dialog) {
        QCOMPARE(deletePreset(dialog), QString());
        QCOMPARE(presetEntries(second), (QStringList { "Preset 01", "Preset 02" }));
        QCOMPARE(saveAs(dialog, QStringLiteral("Fresh")), QString());
        QCOMPARE(presetEntries(second), (QStringList { "Fresh", "Preset 01", "Preset 02" }));
    });

    // Another program takes a preset out.
    ConfigRoot::writeFile(root->presetFile(), presetSection(QStringLiteral("Fresh"), record(2, 10)));
    const DrillSettings before = SettingsInForce::instance()->settings();
    Warnings warnings;
    QVERIFY(choose(second, QStringLiteral("Preset 01")));
    QTest::qWait(100);
    QCOMPARE(warnings.texts().size(), 1);
    QVERIFY2(warnings.texts().value(0).contains(QLatin1String("Preset 01")), qPrintable(warnings.texts().value(0)));
    QCOMPARE(PresetConfDlg::getRangeMax(), before.rangeMax);
    QCOMPARE(PresetConfDlg::getName(), QStringLiteral("Fresh"));
    QCOMPARE(presetEntries(second), QStringList { "Fresh" });
}

// The XDG rules say to ignore a relative XDG_CONFIG_HOME: the program must not
// put a configuration tree below the directory it was started in.
void TestPresetAttacks::relativeConfigHomeIgnored()
{
    const QString home = root->path() + QStringLiteral("/home");
    const QString work = root->path() + QStringLiteral("/work");
    const QByteArray legacy = presetsFile(1);
    ConfigRoot::writeFile(work + QStringLiteral("/relative/Ormwick/digitrain.ini"), legacy);
    ConfigRoot::writeFile(home + QStringLiteral("/.config/Ormwick/digitrain.ini"), legacy);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relative"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(work);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(DIGITRAIN), QStringList());
    QVERIFY(program.waitForStarted(10000));
    const QString inHome = home + QStringLiteral("/.config/digitrain/config.ini");
    const QString inWork = work + QStringLiteral("/relative/digitrain/config.ini");
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(inHome) && !QFileInfo::exists(inWork) && clock.elapsed() < 20000)
        QThread::msleep(20);
    program.kill();
    program.waitForFinished(10000);
    QVERIFY(QFileInfo::exists(inHome));
    QVERIFY(!QFileInfo::exists(QFileInfo(inWork).absolutePath()));
}

GUI_TEST_MAIN(TestPresetAttacks)
#include "tst_presetattacks.moc"
