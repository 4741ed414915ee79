// SPDX-License-Identifier: GPL-3.0-or-later
// Several starts at the same moment find only the legacy preset file: a
// double click that fires twice does it. Whichever of them moves the file,
// none may lose a preset, and each lists them all.
#include "processhelpers.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// Races several processes for one legacy preset file and checks that the result is whole,
// whichever of them moves it. In each round a fresh root gets the same legacy content, runTogether
// launches the helpers on its path, and then the files on disk, the exit codes, the printed counts
// and the folder listing are checked. The data rows set how many helpers run at once and for how
// many rounds, since a single round may miss the critical moment.
class TestSimultaneousStart : public QObject
{
    Q_OBJECT

private slots:
    void startsAtOnceLoseNoPreset_data();
    void startsAtOnceLoseNoPreset();
};

namespace {

constexpr int presetCount = 20;

QByteArray legacyContent()
{
    QByteArray content;
    // Each preset gets values of its own, so that a mixed-up one shows. Preset 7 is record(9, 29,
    // 7, 307); the bases run from 2 to 21 and from 36 down to 17, within 2 to 36.
    for (int i = 0; i < presetCount; ++i)
        content += presetSection(QStringLiteral("Preset %1").arg(i), record(2 + i, 36 - i, i, 300 + i)) + '\n';
    return content;
}

// Empty when the file holds all twenty presets with their values.
QString missingPresets(const QString &fileName)
{
    const DiskCopy file(fileName);
    QStringList missing;
    for (int i = 0; i < presetCount; ++i) {
        const QString name = QStringLiteral("Preset %1").arg(i);
        // An absent entry reads as 0, which is neither 2 + i nor 300 + i, so lost and altered
        // presets are both named.
        if (file->value(name + QStringLiteral("/baseSource")).toInt() != 2 + i
            || file->value(name + QStringLiteral("/rangeMax")).toInt() != 300 + i)
            missing << name;
    }
    return missing.join(QStringLiteral(", "));
}

} // namespace

void TestSimultaneousStart::startsAtOnceLoseNoPreset_data()
{
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("rounds");
    // Rounds fall as starts rise, to 80, 140 and 200 processes in all.
    QTest::newRow("2 at once") << 2 << 40;
    QTest::newRow("4 at once") << 4 << 35;
    QTest::newRow("8 at once") << 8 << 25;
}

void TestSimultaneousStart::startsAtOnceLoseNoPreset()
{
    QFETCH(int, starts);
    QFETCH(int, rounds);
    const QByteArray legacy = legacyContent();
    for (int round = 0; round < rounds; ++round) {
        const ConfigRoot root;
        ConfigRoot::writeFile(root.legacyFile(), legacy);
        const QList<QStringList> helpers(starts, QStringList { root.path() });
        QList<HelperResult> results;
        const QString problem = runTogether(QStringLiteral(PRESETSTARTER), helpers, &results);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        const QString where = QStringLiteral("round %1: ").arg(round);
        // Two outcomes pass: the presets are in the new file, or the legacy file is still there
        // untouched.
        if (QFileInfo::exists(root.presetFile())) {
            const QString missing = missingPresets(root.presetFile());
            QVERIFY2(missing.isEmpty(), qPrintable(where + QStringLiteral("the file lacks ") + missing));
            // The legacy file goes only once its presets are in place.
            if (QFileInfo::exists(root.legacyFile()))
                QCOMPARE(ConfigRoot::readFile(root.legacyFile()), legacy);
        } else {
            QVERIFY2(ConfigRoot::readFile(root.legacyFile()) == legacy, qPrintable(where + "both files are gone"));
        }
        for (const HelperResult &result : std::as_const(results)) {
            QCOMPARE(result.exitCode, 0);
            QVERIFY2(result.output.trimmed() == QByteArray::number(presetCount),
                qPrintable(where + QStringLiteral("a start listed ") + result.output.trimmed()));
        }
        const QStringList besideFile = QDir(QFileInfo(root.presetFile()).absolutePath())
                                           .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // The listing includes hidden entries, so a lock or temporary file left behind fails the
        // round.
        QVERIFY2(besideFile == QStringList { QStringLiteral("config.ini") },
            qPrintable(where + besideFile.join(QLatin1Char(' '))));
    }
}

QTEST_GUILESS_MAIN(TestSimultaneousStart)
#include "tst_simultaneousstart.moc"
