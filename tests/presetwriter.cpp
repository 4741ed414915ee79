// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one preset into the preset file under a given configuration root, the
// way Save As writes it. It waits for a line on its standard input before it
// writes, so that a test can let several of them go at the same moment.
//
// presetwriter <config root> <name> <baseSource> <baseDestination> <rangeMin> <rangeMax> <binInverse> <endianBig>

#include "presetfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 9) {
        std::fprintf(stderr,
            "usage: presetwriter root name baseSource baseDestination rangeMin rangeMax "
            "binInverse endianBig\n");
        return 2;
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, args[1]);
    const QString name = args[2];

    std::puts("ready");
    std::fflush(stdout);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly) || input.readLine().isEmpty())
        return 3;

    const bool written = PresetFile::changeSection(name, [&](QSettings &settings) {
        settings.setValue(QStringLiteral("%1/baseSource").arg(name), args[3].toInt());
        settings.setValue(QStringLiteral("%1/baseDestination").arg(name), args[4].toInt());
        settings.setValue(QStringLiteral("%1/rangeMin").arg(name), args[5].toInt());
        settings.setValue(QStringLiteral("%1/rangeMax").arg(name), args[6].toInt());
        settings.setValue(QStringLiteral("%1/binInverse").arg(name), args[7] == QLatin1String("true"));
        settings.setValue(QStringLiteral("%1/endianBig").arg(name), args[8] == QLatin1String("true"));
    });
    return written ? 0 : 1;
}
