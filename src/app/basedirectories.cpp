// SPDX-License-Identifier: GPL-3.0-or-later
#include "basedirectories.h"

#include <QByteArray>
#include <QtGlobal>

namespace BaseDirectories {

void ignoreRelative()
{
    // An unset variable reads as an empty array and fails the test too; unsetting it again changes
    // nothing.
    for (const char *variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME" }) {
        if (!qgetenv(variable).startsWith('/'))
            qunsetenv(variable);
    }
}

} // namespace BaseDirectories
