// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DISPLAYCHECK_H
#define DISPLAYCHECK_H

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace DisplayCheck {

// Empty when the environment or the command line names a display or a Qt
// platform plugin; otherwise the line that says there is no display to open
// the window on. A platform named by the user is left to Qt, whatever it is.
QString missingDisplay(const QStringList &arguments, const QProcessEnvironment &environment);

// Prints that line to standard error and returns true when there is no
// display; to be called before the application object, which Qt would abort
// in without one.
bool reportMissingDisplay(int argc, char **argv);

} // namespace DisplayCheck

#endif // DISPLAYCHECK_H
