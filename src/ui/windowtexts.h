// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WINDOWTEXTS_H
#define WINDOWTEXTS_H

#include <QCoreApplication>

// The texts of the main window's parts are translated in the window's
// context, where the catalogs have always kept them.
class WindowTexts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

#endif // WINDOWTEXTS_H
