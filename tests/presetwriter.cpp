// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one preset into the preset file under a given configuration root, the
// way Save As writes it, or deletes one the way Delete does. It waits for a
// line on its standard input before it writes, so that a test can let several
// of them go at the same moment. With --file-size-limit no file it writes can
// grow beyond that many bytes, as on a disk that fills up.
//
// presetwriter [--file-size-limit BYTES] <config root> <name> <baseSource> <baseDestination> <rangeMin> <rangeMax>
//              <binInverse> <endianBig>
// presetwriter [--file-size-limit BYTES] <config root> --delete <name>
//
// Exit code 0 when the file holds the change, 1 when it could not be written,
// 4 when the file stayed locked.

#include "presetstore.h"
#include "processhelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

namespace {

int usage()
{
    std::fprintf(stderr,
        "usage: presetwriter [--file-size-limit BYTES] root name baseSource baseDestination rangeMin rangeMax "
        "binInverse endianBig\n"
        "       presetwriter [--file-size-limit BYTES] root --delete name\n");
    return 2;
}

bool limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    qint64 fileSizeLimit = -1;
    if (args.size() > 1 && args.first() == QLatin1String("--file-size-limit")) {
        args.removeFirst();
        fileSizeLimit = args.takeFirst().toLongLong();
    }
    const bool deleting = args.size() == 3 && args[1] == QLatin1String("--delete");
    if (!deleting && args.size() != 8)
        return usage();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, args[0]);
    const QString name = deleting ? args[2] : args[1];

    if (!waitForGo())
        return 3;
    if (fileSizeLimit >= 0 && !limitFileSize(rlim_t(fileSizeLimit)))
        return 3;

    PresetStore *store = PresetStore::instance();
    PresetStore::Result result;
    if (deleting) {
        result = store->remove(name);
    } else {
        const DrillSettings settings { args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt(),
            args[6] == QLatin1String("true"), args[7] == QLatin1String("true") };
        result = store->save(name, settings);
    }
    if (result.outcome == PresetStore::Outcome::InUse)
        return 4;
    return PresetStore::succeeded(result) ? 0 : 1;
}
