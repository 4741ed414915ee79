// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include "drill.h"
#include "presetconfdlg.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A fresh configuration root for one test: QSettings computes its default
// paths once per process, so every test points them at a new directory.
class ConfigRoot
{
public:
    ConfigRoot()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        PresetConfDlg::restoreDefaults();
    }

    QString path() const { return dir.path(); }
    QString presetFile() const { return dir.filePath(QStringLiteral("digitrain/config.ini")); }
    QString legacyFile() const { return dir.filePath(QStringLiteral("Ormwick/digitrain.ini")); }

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
};

// Puts a record into the drill settings the way a user would: through a
// preset file section and the loader.
inline void useSettings(const ConfigRoot &root, const DrillSettings &s, const QString &presetName = QStringLiteral("test"))
{
    const QByteArray section = QStringLiteral("[%1]\nbaseSource=%2\nbaseDestination=%3\nrangeMin=%4\nrangeMax=%5\n"
                                              "binInverse=%6\nendianBig=%7\n")
                                   .arg(presetName)
                                   .arg(s.baseSource)
                                   .arg(s.baseDestination)
                                   .arg(s.rangeMin)
                                   .arg(s.rangeMax)
                                   .arg(s.binInverse ? "true" : "false")
                                   .arg(s.endianBig ? "true" : "false")
                                   .toUtf8();
    ConfigRoot::writeFile(root.presetFile(), section);
    PresetConfDlg::onLoad(presetName);
}

#endif // TESTSUPPORT_H
