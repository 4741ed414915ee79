// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SCREENPLACEMENT_H
#define SCREENPLACEMENT_H

#include <QRect>
#include <QSize>

namespace ScreenPlacement {

// Where a window of the given size goes in the available area of a screen:
// centred along each axis where it fits, and with its top or left edge on the
// area's edge where it does not, so that its top-left corner stays visible.
QRect placeWindow(const QSize &size, const QRect &available);

} // namespace ScreenPlacement

#endif // SCREENPLACEMENT_H
