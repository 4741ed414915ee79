// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenplacement.h"

#include <QStyle>

namespace ScreenPlacement {

QRect placeWindow(const QSize &size, const QRect &available)
{
    const Qt::Alignment horizontal = size.width() <= available.width() ? Qt::AlignHCenter : Qt::AlignLeft;
    const Qt::Alignment vertical = size.height() <= available.height() ? Qt::AlignVCenter : Qt::AlignTop;
    // The direction is fixed because right-to-left would turn AlignLeft into the right edge and
    // push a wide window's left side out of sight.
    return QStyle::alignedRect(Qt::LeftToRight, horizontal | vertical, size, available);
}

} // namespace ScreenPlacement
