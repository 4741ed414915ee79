// SPDX-License-Identifier: GPL-3.0-or-later
#include "processhelpers.h"
#include "testsupport.h"

#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Starts many processes of a preset writer program against one settings file, then reads the file
// back to prove that no process wipes out what another has just saved. One test holds its writers
// at a handshake until the last one is ready, lets them go and checks each key by hand. The other
// mixes saves, deletions and overwrites, and carries a map of what the file must hold from round
// to round. Both take their records from one function of the round and writer numbers, so the
// expected content never has to be asked from the processes.
constexpr int writerCount = 8;
// A lost write shows only when two writers overlap; a few rounds make that likely.
constexpr int rounds = 4;

// The name is also the group in the settings file under which the record is stored.
struct Preset
{
    QString name;
    DrillSettings settings;
};

// Gives each pair of round and writer a name and a record of its own, so that values stored under
// the wrong name show. The same pair gives the same preset again, which the mixed test needs to
// find what the round before saved. Round 1, writer 3 gives "writer 1.3", bases 5 and 33, the
// range 3 to 1103, binInverse false and endianBig true.
Preset presetOf(int round, int writer)
{
    Preset preset;
    preset.name = QStringLiteral("writer %1.%2").arg(round).arg(writer);
    // Writers 0 to 7 give the bases 2 to 9 here and 36 to 29 below, so both stay within 2 to 36
    // and differ.
    preset.settings.baseSource = 2 + writer;
    preset.settings.baseDestination = 36 - writer;
    preset.settings.rangeMin = writer;
    preset.settings.rangeMax = 1000 + 100 * round + writer;
    preset.settings.binInverse = writer % 2 == 0;
    preset.settings.endianBig = writer % 3 == 0;
    return preset;
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The arguments go by position, in the same order in which the first test passes them itself.
QStringList saveArguments(const QString &root, const Preset &preset)
{
    return { root, preset.name, QString::number(preset.settings.baseSource),
        QString::number(preset.settings.baseDestination), QString::number(preset.settings.rangeMin),
        QString::number(preset.settings.rangeMax), flag(preset.settings.binInverse), flag(preset.settings.endianBig) };
}

// Every preset with a value for each key, and nothing else; empty when the file holds just that.
QString differences(const QString &fileName, const QMap<QString, DrillSettings> &expected)
{
    const DiskCopy file(fileName);
    // Ends the check here, since the group list of a broken file says nothing about single
    // presets.
    if (file->status() != QSettings::NoError)
        return QStringLiteral("the file does not parse");
    QStringList problems;
    const QStringList groups = file->childGroups();
    // Finds presets that should be gone, such as a deleted one that came back; the loop below
    // visits expected names only.
    if (groups.size() != expected.size())
        problems << QStringLiteral("%1 presets instead of %2").arg(groups.size()).arg(expected.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        file->beginGroup(it.key());
        // childKeys looks in the open group. The group is closed again before storedRecord gets
        // the full name, so that no prefix is left on the settings object.
        const bool allKeys = file->childKeys().size() == settingKeys().size();
        file->endGroup();
        if (!allKeys || storedRecord(*file, it.key()) != it.value())
            problems << QStringLiteral("%1 lost or changed").arg(it.key());
    }
    return problems.join(QStringLiteral(", "));
}

} // namespace

class TestConcurrentSave : public QObject
{
    Q_OBJECT

private slots:
    void writersAtOnceLoseNoPreset();
    void writersAndDeletersLoseNoPreset();
};

// Four rounds of eight writers add 32 presets to the one written beforehand. The handshake takes
// the start-up time of the processes out of the way, so that their saves fall close together.
void TestConcurrentSave::writersAtOnceLoseNoPreset()
{
    ConfigRoot root;
    // A preset that was there before must survive the rush as well.
    ConfigRoot::writeFile(root.presetFile(),
        "[Kept]\nbaseSource=16\nbaseDestination=2\nrangeMin=0\nrangeMax=255\n"
        "binInverse=false\nendianBig=false\n");

    QList<Preset> expected;
    for (int round = 0; round < rounds; ++round) {
        // A QProcess can be neither copied nor moved, so the vector holds pointers. If a check
        // fails and the test returns early, their destructors kill the processes that still run.
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int writer = 0; writer < writerCount; ++writer) {
            const Preset preset = presetOf(round, writer);
            expected.append(preset);
            auto process = std::make_unique<QProcess>();
            // Passes error output on to the test's own, which leaves standard output to the
            // handshake.
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QStringLiteral(PRESETWRITER),
                { root.path(), preset.name, QString::number(preset.settings.baseSource),
                    QString::number(preset.settings.baseDestination), QString::number(preset.settings.rangeMin),
                    QString::number(preset.settings.rangeMax), flag(preset.settings.binInverse),
                    flag(preset.settings.endianBig) });
            writers.push_back(std::move(process));
        }
        // Every writer is up and waiting before any is let go.
        for (const auto &process : writers) {
            QVERIFY(process->waitForStarted(10000));
            // waitForReadyRead may return with part of a line, so the loop goes on until a whole
            // one has arrived.
            while (!process->canReadLine())
                QVERIFY2(process->waitForReadyRead(10000), "a writer did not get ready");
            QCOMPARE(process->readLine().trimmed(), QByteArray("ready"));
        }
        for (const auto &process : writers)
            process->write("go\n");
        for (const auto &process : writers) {
            QVERIFY(process->waitForFinished(20000));
            // The exit code means something only after a normal exit, so the status comes first.
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
    }

    QSettings file(root.presetFile(), QSettings::IniFormat);
    QCOMPARE(file.status(), QSettings::NoError);
    const QStringList groups = file.childGroups();
    QCOMPARE(groups.size(), expected.size() + 1);
    QVERIFY(groups.contains(QStringLiteral("Kept")));
    QCOMPARE(file.value(QStringLiteral("Kept/baseSource")).toInt(), 16);
    for (const Preset &preset : expected) {
        QVERIFY2(groups.contains(preset.name), qPrintable(preset.name));
        file.beginGroup(preset.name);
        // toInt and toBool turn a lost key into 0 or false, which would pass for the rangeMin of
        // writer 0; the count of keys catches that.
        QCOMPARE(file.childKeys().size(), settingKeys().size());
        QCOMPARE(file.value(QStringLiteral("baseSource")).toInt(), preset.settings.baseSource);
        QCOMPARE(file.value(QStringLiteral("baseDestination")).toInt(), preset.settings.baseDestination);
        QCOMPARE(file.value(QStringLiteral("rangeMin")).toInt(), preset.settings.rangeMin);
        QCOMPARE(file.value(QStringLiteral("rangeMax")).toInt(), preset.settings.rangeMax);
        QCOMPARE(file.value(QStringLiteral("binInverse")).toBool(), preset.settings.binInverse);
        QCOMPARE(file.value(QStringLiteral("endianBig")).toBool(), preset.settings.endianBig);
        file.endGroup();
    }
}

// Savers, deleters and savers over existing presets at once, round after
// round: each must merge with what the others committed just before it.
void TestConcurrentSave::writersAndDeletersLoseNoPreset()
{
    // Writers 0 to 3 of the round before are deleted and 4 and 5 overwritten, which leaves 6 and 7
    // untouched. The two counts together must not exceed writerCount, or names would be used that
    // were never saved.
    constexpr int mixedRounds = 16;
    constexpr int deleters = 4;
    constexpr int overwriters = 2;
    ConfigRoot root;
    const Preset kept { QStringLiteral("Kept"), record(16, 2) };
    ConfigRoot::writeFile(root.presetFile(), presetSection(kept.name, kept.settings));
    QMap<QString, DrillSettings> expected { { kept.name, kept.settings } };

    for (int round = 0; round < mixedRounds; ++round) {
        QList<QStringList> helpers;
        // Becomes the state the round must end in. No two helpers of a round use the same name, so
        // it doesn't matter which of them gets to the file first.
        QMap<QString, DrillSettings> after = expected;
        for (int writer = 0; writer < writerCount; ++writer) {
            const Preset preset = presetOf(round, writer);
            helpers.append(saveArguments(root.path(), preset));
            after.insert(preset.name, preset.settings);
        }
        // The first round has nothing earlier to delete or overwrite; each later one starts 8 + 4
        // + 2 = 14 helpers.
        if (round > 0) {
            for (int writer = 0; writer < deleters; ++writer) {
                const QString name = presetOf(round - 1, writer).name;
                helpers.append({ root.path(), QStringLiteral("--delete"), name });
                after.remove(name);
            }
            for (int writer = deleters; writer < deleters + overwriters; ++writer) {
                Preset preset = presetOf(round - 1, writer);
                // Changes one field, so a lost overwrite shows as the old value: writer 4 of round
                // 0 goes from 1004 to 1011.
                preset.settings.rangeMax += 7;
                helpers.append(saveArguments(root.path(), preset));
                after.insert(preset.name, preset.settings);
            }
        }
        QList<HelperResult> results;
        const QString problem = runTogether(QStringLiteral(PRESETWRITER), helpers, &results);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (const HelperResult &result : std::as_const(results))
            QCOMPARE(result.exitCode, 0);
        expected = after;
        // Checked after each round, so that a failure names the round it arose in. The file holds
        // 9 presets after round 0 and 4 more after each later one, 69 at the end.
        const QString lost = differences(root.presetFile(), expected);
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(lost)));
    }
    // Nothing of a write is left beside the file.
    QCOMPARE(QDir(QFileInfo(root.presetFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("config.ini") });
}

QTEST_GUILESS_MAIN(TestConcurrentSave)
#include "tst_concurrentsave.moc"
