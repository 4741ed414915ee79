// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenplacement.h"

#include <QStyle>

#include <algorithm>

namespace ScreenPlacement {

// Aligns the window in the area, then shifts it right or down where its frame would cross the left
// or top edge.
QRect placeWindow(const QSize &size, const QRect &available, const QMargins &frame)
{
    const Qt::Alignment horizontal = size.width() <= available.width() ? Qt::AlignHCenter : Qt::AlignLeft;
    const Qt::Alignment vertical = size.height() <= available.height() ? Qt::AlignVCenter : Qt::AlignTop;
    QRect placed = QStyle::alignedRect(Qt::LeftToRight, horizontal | vertical, size, available);
    // In an area 1000 wide from 0, a window 990 wide is centred at 5; a left border of 8 moves it
    // to 8.
    placed.moveTopLeft({ std::max(placed.left(), available.left() + frame.left()),
        std::max(placed.top(), available.top() + frame.top()) });
    return placed;
}

} // namespace ScreenPlacement
