// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaycheck.h"

#include <algorithm>
#include <cstdio>

namespace DisplayCheck {

namespace {

// Qt's own options that choose a platform or an X11 display; Qt takes them
// with one dash or two.
bool namesDisplay(const QString &argument)
{
    const QString option = argument.startsWith(QLatin1String("--")) ? argument.mid(1) : argument;
    return option == QLatin1String("-platform") || option == QLatin1String("-display");
}

} // namespace

QString missingDisplay(const QStringList &arguments, const QProcessEnvironment &environment)
{
    // WAYLAND_SOCKET is a connection that a compositor hands its clients.
    for (const char *variable : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET" }) {
        if (!environment.value(QLatin1String(variable)).isEmpty())
            return QString();
    }
    if (std::any_of(arguments.cbegin(), arguments.cend(), namesDisplay))
        return QString();
    // English: no catalog is loaded yet, nor can be without the application object.
    return QStringLiteral("digitrain: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                          "run it in a desktop session, or under xvfb-run");
}

bool reportMissingDisplay(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString problem = missingDisplay(arguments, QProcessEnvironment::systemEnvironment());
    if (problem.isEmpty())
        return false;
    std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    return true;
}

} // namespace DisplayCheck
