// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include <QProcess>
#include <QSettings>
#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr int writerCount = 8;
// A lost write shows only when two writers overlap; a few rounds make that likely.
constexpr int rounds = 4;

struct Preset
{
    QString name;
    DrillSettings settings;
};

Preset presetOf(int round, int writer)
{
    Preset preset;
    preset.name = QStringLiteral("writer %1.%2").arg(round).arg(writer);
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

} // namespace

class TestConcurrentSave : public QObject
{
    Q_OBJECT

private slots:
    void writersAtOnceLoseNoPreset();
};

void TestConcurrentSave::writersAtOnceLoseNoPreset()
{
    ConfigRoot root;
    // A preset that was there before must survive the rush as well.
    ConfigRoot::writeFile(root.presetFile(),
        "[Kept]\nbaseSource=16\nbaseDestination=2\nrangeMin=0\nrangeMax=255\n"
        "binInverse=false\nendianBig=false\n");

    QList<Preset> expected;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int writer = 0; writer < writerCount; ++writer) {
            const Preset preset = presetOf(round, writer);
            expected.append(preset);
            auto process = std::make_unique<QProcess>();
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
            while (!process->canReadLine())
                QVERIFY2(process->waitForReadyRead(10000), "a writer did not get ready");
            QCOMPARE(process->readLine().trimmed(), QByteArray("ready"));
        }
        for (const auto &process : writers)
            process->write("go\n");
        for (const auto &process : writers) {
            QVERIFY(process->waitForFinished(20000));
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
        QCOMPARE(file.childKeys().size(), 6);
        QCOMPARE(file.value(QStringLiteral("baseSource")).toInt(), preset.settings.baseSource);
        QCOMPARE(file.value(QStringLiteral("baseDestination")).toInt(), preset.settings.baseDestination);
        QCOMPARE(file.value(QStringLiteral("rangeMin")).toInt(), preset.settings.rangeMin);
        QCOMPARE(file.value(QStringLiteral("rangeMax")).toInt(), preset.settings.rangeMax);
        QCOMPARE(file.value(QStringLiteral("binInverse")).toBool(), preset.settings.binInverse);
        QCOMPARE(file.value(QStringLiteral("endianBig")).toBool(), preset.settings.endianBig);
        file.endGroup();
    }
}

QTEST_GUILESS_MAIN(TestConcurrentSave)
#include "tst_concurrentsave.moc"
