// SPDX-License-Identifier: GPL-3.0-or-later
#include "busycursor.h"

#include <QApplication>
#include <QCursor>

// Pushes a wait cursor onto Qt's override stack and pops it on destruction, so nested objects
// balance.
BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}
