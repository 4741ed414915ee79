// SPDX-License-Identifier: GPL-3.0-or-later
// Does what a start of the program does with the preset file under a given
// configuration root: moves a legacy file into place when there is nothing
// there yet, and lists the presets. It waits for a line on its standard input
// first, so that a test can start several of them at the same moment, and
// prints the number of presets it lists, followed by " warned" when the
// window would warn that the move failed.
//
// presetstarter <config root>

#include "presetstore.h"
#include "processhelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: presetstarter root\n");
        return 2;
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, args[1]);

    if (!waitForGo())
        return 3;

    const PresetStore::Listing listing = PresetStore::instance()->listAtStart();
    std::printf("%lld%s\n", static_cast<long long>(listing.names.size()),
        PresetStore::succeeded(listing.moved) ? "" : " warned");
    return 0;
}
