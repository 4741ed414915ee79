// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef APPLICATIONICON_H
#define APPLICATIONICON_H

#include <QIcon>

// The program's icon in every size it is drawn at, so that each desktop and
// screen shows a drawing made for its size rather than a scaled one.
QIcon applicationIcon();

#endif // APPLICATIONICON_H
