// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include "checkedfile.h"
#include "drill.h"
#include "settingsinforce.h"

#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

Q_DECLARE_METATYPE(DrillSettings)

inline DrillSettings record(
    int source, int destination, int min = 0, int max = 255, bool binInverse = false, bool endianBig = false)
{
    return { source, destination, min, max, binInverse, endianBig };
}

inline DrillSettings withForm(DrillSettings settings, SignedForm form)
{
    settings.signedForm = form;
    return settings;
}

// While it lasts, a change gives up a lock that another holds, or takes over
// a stale one, within a fraction of a second: for the tests that wait for
// such a lock, with a result that does not depend on how long they wait.
class ShortLockWaits
{
public:
    ShortLockWaits()
        : before(CheckedFile::setLockWaits({ 300, 100 }))
    {
    }
    ShortLockWaits(const ShortLockWaits &) = delete;
    ShortLockWaits &operator=(const ShortLockWaits &) = delete;
    ~ShortLockWaits()
    {
        CheckedFile::setLockWaits(before);
    }

private:
    CheckedFile::LockWaits before;
};

inline DrillSettings withPoint(DrillSettings settings, PointForm form, int fractionBits = 4)
{
    settings.pointForm = form;
    settings.fractionBits = fractionBits;
    return settings;
}

// The offscreen platform cannot pass a window's size limits on, nor raise a
// tooltip, and says so each time; that says nothing about the program. Make one in
// initTestCase(), when the test logger's own handler is in place to be wrapped,
// and drop it in cleanupTestCase().
class QuietOffscreen
{
public:
    QuietOffscreen()
    {
        wrapped() = qInstallMessageHandler(filter);
    }
    QuietOffscreen(const QuietOffscreen &) = delete;
    QuietOffscreen &operator=(const QuietOffscreen &) = delete;
    ~QuietOffscreen()
    {
        qInstallMessageHandler(wrapped());
    }

private:
    static QtMessageHandler &wrapped()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg
            && (message == QLatin1String("This plugin does not support propagateSizeHints()")
                || message == QLatin1String("This plugin does not support raise()")))
            return;
        wrapped()(type, context, message);
    }
};

// A fresh configuration root for one test: QSettings computes its default
// paths once per process, so every test points them at a new directory.
class ConfigRoot
{
public:
    ConfigRoot()
        : previousDataHome(qgetenv("XDG_DATA_HOME"))
        , dataHomeWasSet(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        // Every Check adds a round to the history in the user's data folder,
        // which QStandardPaths looks up afresh each time.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        SettingsInForce::instance()->reset();
        // The folders a test makes by hand are open to no one else, as the
        // program reads presets from no other, whatever the umask of the run.
        ::umask(022);
    }
    ConfigRoot(const ConfigRoot &) = delete;
    ConfigRoot &operator=(const ConfigRoot &) = delete;
    ~ConfigRoot()
    {
        if (dataHomeWasSet)
            qputenv("XDG_DATA_HOME", previousDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    QString path() const
    {
        return dir.path();
    }
    QString presetFile() const
    {
        return dir.filePath(QStringLiteral("digitrain/config.ini"));
    }
    QString legacyFile() const
    {
        return dir.filePath(QStringLiteral("Ormwick/digitrain.ini"));
    }
    QString dataHome() const
    {
        return dir.filePath(QStringLiteral("data"));
    }
    QString historyFile() const
    {
        return dir.filePath(QStringLiteral("data/digitrain/history.csv"));
    }

    // Writes a hand-made file, creating its directory.
    static void writeFile(const QString &fileName, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static QByteArray readFile(const QString &fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir;
    const QByteArray previousDataHome;
    const bool dataHomeWasSet;
};

// A preset file as it is on disk, read through a copy under a name this process
// never used: a settings object on the file itself may answer from memory.
class DiskCopy
{
public:
    explicit DiskCopy(const QString &fileName)
    {
        const QString copy = dir.filePath(QStringLiteral("copy.ini"));
        QFile::copy(fileName, copy);
        settings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
    }
    QSettings *operator->() const
    {
        return settings.get();
    }
    QSettings &operator*() const
    {
        return *settings;
    }

private:
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
};

// A preset file section holding a record, as a user would write it by hand.
inline QByteArray presetSection(const QString &name, const DrillSettings &s)
{
    QString text = QLatin1Char('[') + name + QStringLiteral("]\n");
    for (const SettingKey &key : settingKeys())
        text += key.name + QLatin1Char('=') + key.text(s) + QLatin1Char('\n');
    return text.toUtf8();
}

// The record that a preset section holds, as the loader reads its keys.
inline DrillSettings storedRecord(QSettings &settings, const QString &presetName)
{
    DrillSettings found;
    settings.beginGroup(presetName);
    for (const SettingKey &key : settingKeys())
        key.read(found, settings.value(key.name).toString());
    settings.endGroup();
    return found;
}

// Puts a record into the drill settings the way a user would: through a
// preset file section and the loader.
inline void useSettings(
    const ConfigRoot &root, const DrillSettings &s, const QString &presetName = QStringLiteral("test"))
{
    ConfigRoot::writeFile(root.presetFile(), presetSection(presetName, s));
    SettingsInForce::instance()->load(presetName);
}

#endif // TESTSUPPORT_H
