// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef APPLICATIONICON_H
#define APPLICATIONICON_H

#include <QIcon>

class QWidget;

// The program's icon in the sizes that title bars and task bars show, each a
// drawing made for its size rather than a scaled one. Launchers and software
// centres take the larger sizes from the icon theme that the package fills.
QIcon applicationIcon();

// Gives every window of the program that icon once the given window has shown
// its first frame, so that decoding the icon and handing it to the window
// system do not hold that frame back.
void setApplicationIconAfterFirstFrame(QWidget *window);

#endif // APPLICATIONICON_H
