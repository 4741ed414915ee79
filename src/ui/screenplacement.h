// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SCREENPLACEMENT_H
#define SCREENPLACEMENT_H

#include <QMargins>
#include <QRect>
#include <QSize>

namespace ScreenPlacement {

// Where a window of the given size goes in the available area of a screen:
// centred along each axis where it fits, and with its top or left edge on the
// area's edge where it does not. The frame that the window manager draws
// around it, once known, goes on the area too: its title bar and left border
// are never pushed above or left of the area, so that the window can be moved.
QRect placeWindow(const QSize &size, const QRect &available, const QMargins &frame = QMargins());

} // namespace ScreenPlacement

#endif // SCREENPLACEMENT_H
