// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsinforce.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTest>

// The settings in force without a window: their limits, the preset they came
// from, whether they were changed since, and the loading of a preset from a
// hand-written file.
class TestSettingsInForce : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp();
    void bounded_data();
    void bounded();
    void modifiedSincePreset();
    void load_data();
    void load();
    void missingPresetChangesNothing();
    void processHasOne();

private:
    std::unique_ptr<ConfigRoot> root;
};

void TestSettingsInForce::init()
{
    root = std::make_unique<ConfigRoot>();
}

void TestSettingsInForce::cleanup()
{
    root.reset();
}

void TestSettingsInForce::startUp()
{
    const SettingsInForce settings;
    QVERIFY(settings.settings() == DrillSettings());
    QCOMPARE(settings.presetName(), QStringLiteral("Noname"));
    QVERIFY(!settings.isModified());
    QCOMPARE(settings.markedName(), QStringLiteral("Noname"));
}

void TestSettingsInForce::bounded_data()
{
    QTest::addColumn<DrillSettings>("asked");
    QTest::addColumn<DrillSettings>("inForce");
    QTest::newRow("within the limits") << record(16, 2, 300, 65535, false, true)
                                       << record(16, 2, 300, 65535, false, true);
    QTest::newRow("bases below 2 and above 36") << record(1, 99) << record(2, 36);
    QTest::newRow("a maximum above 65535") << record(2, 10, 0, 70000) << record(2, 10, 0, 65535);
    QTest::newRow("a negative minimum") << record(2, 10, -5, 255) << record(2, 10, 0, 255);
    QTest::newRow("a minimum above the maximum") << record(2, 10, 300, 200) << record(2, 10, 200, 200);
    DrillSettings unknownForm = record(2, 10);
    unknownForm.signedForm = SignedForm(7);
    QTest::newRow("a signed form of no kind") << unknownForm << record(2, 10);
}

// Whatever is asked for, the settings in force are within the limits that a
// drill needs; changed() tells each change once, and only a change.
void TestSettingsInForce::bounded()
{
    QFETCH(DrillSettings, asked);
    QFETCH(DrillSettings, inForce);
    SettingsInForce settings;
    QSignalSpy changes(&settings, &SettingsInForce::changed);
    settings.setSettings(asked);
    QVERIFY(settings.settings() == inForce);
    QCOMPARE(changes.size(), inForce == DrillSettings() ? 0 : 1);
    settings.setSettings(asked);
    settings.setSettings(inForce);
    QCOMPARE(changes.size(), inForce == DrillSettings() ? 0 : 1);
}

// The settings differ from their preset's until they are the same again, a
// preset is put in force, or the start-up settings are.
void TestSettingsInForce::modifiedSincePreset()
{
    SettingsInForce settings;
    QSignalSpy changes(&settings, &SettingsInForce::changed);
    settings.setSettings(record(16, 10));
    QVERIFY(settings.isModified());
    QCOMPARE(settings.markedName(), QStringLiteral("Noname*"));
    settings.setSettings(DrillSettings());
    QVERIFY(!settings.isModified());

    settings.setPreset(QStringLiteral("Hex"), record(16, 10));
    QVERIFY(!settings.isModified());
    QCOMPARE(settings.markedName(), QStringLiteral("Hex"));
    settings.setSettings(record(16, 10, 0, 300));
    QCOMPARE(settings.markedName(), QStringLiteral("Hex*"));
    // Saved again under its name: the preset's own settings again.
    settings.setPreset(QStringLiteral("Hex"), settings.settings());
    QVERIFY(!settings.isModified());

    settings.reset();
    QVERIFY(settings.settings() == DrillSettings());
    QCOMPARE(settings.markedName(), QStringLiteral("Noname"));
    QCOMPARE(changes.size(), 6);
}

void TestSettingsInForce::load_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<DrillSettings>("loaded");
    QTest::newRow("every key") << presetSection(QStringLiteral("Chosen"), record(16, 2, 10, 300, false, true))
                               << record(16, 2, 10, 300, false, true);
    QTest::newRow("a hand-edited preset out of the limits")
        << QByteArray("[Chosen]\nbaseSource=0\nbaseDestination=40\nrangeMin=9\nrangeMax=99999\n")
        << record(2, 36, 9, 65535);
    // Keys it lacks keep the settings in force, but the signed form came after
    // most presets were written: those without it are unsigned.
    QTest::newRow("keys missing") << QByteArray("[Chosen]\nbaseDestination=16\n") << record(10, 16, 0, 1000);
}

// A preset put in force from the file is the preset's own, even where the
// limits had to change what the file holds.
void TestSettingsInForce::load()
{
    QFETCH(QByteArray, section);
    QFETCH(DrillSettings, loaded);
    ConfigRoot::writeFile(root->presetFile(), section);
    SettingsInForce settings;
    settings.setSettings(withForm(record(10, 2, 0, 1000), SignedForm::TwosComplement));
    QSignalSpy changes(&settings, &SettingsInForce::changed);

    QVERIFY(settings.load(QStringLiteral("Chosen")));
    QVERIFY(settings.settings() == loaded);
    QCOMPARE(settings.presetName(), QStringLiteral("Chosen"));
    QVERIFY(!settings.isModified());
    QCOMPARE(changes.size(), 1);
}

void TestSettingsInForce::missingPresetChangesNothing()
{
    ConfigRoot::writeFile(root->presetFile(), presetSection(QStringLiteral("Other"), record(16, 2)));
    SettingsInForce settings;
    settings.setPreset(QStringLiteral("Mine"), record(8, 10));
    settings.setSettings(record(8, 16));
    QSignalSpy changes(&settings, &SettingsInForce::changed);
    QVERIFY(!settings.load(QStringLiteral("Gone")));
    QVERIFY(settings.settings() == record(8, 16));
    QCOMPARE(settings.markedName(), QStringLiteral("Mine*"));
    QCOMPARE(changes.size(), 0);
}

// The preset dialog's getters read the process's one, which a test's own
// settings leave alone.
void TestSettingsInForce::processHasOne()
{
    SettingsInForce *one = SettingsInForce::instance();
    QCOMPARE(SettingsInForce::instance(), one);
    QVERIFY(one->settings() == DrillSettings());
    SettingsInForce own;
    own.setSettings(record(16, 10));
    QVERIFY(one->settings() == DrillSettings());
}

QTEST_GUILESS_MAIN(TestSettingsInForce)
#include "tst_settingsinforce.moc"
