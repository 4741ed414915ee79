// SPDX-License-Identifier: GPL-3.0-or-later
#include "correctionplacement.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// The room between a correction and what it stands beside.
const int tipGap = 4;

// The same rectangle moved as little as it takes to lie on the screen; one
// larger than the screen starts at its top left corner.
QRect movedOnto(QRect place, const QRect &screen)
{
    place.moveLeft(std::max(screen.left(), std::min(place.left(), screen.right() + 1 - place.width())));
    place.moveTop(std::max(screen.top(), std::min(place.top(), screen.bottom() + 1 - place.height())));
    return place;
}

qint64 coveredArea(const QRect &place, const QList<QRect> &areas)
{
    qint64 covered = 0;
    for (const QRect &area : areas) {
        const QRect common = place.intersected(area);
        covered += qint64(common.width()) * common.height();
    }
    return covered;
}

} // namespace

QRect CorrectionPlacement::placed(const QSize &size) const
{
    const int width = size.width();
    const int height = size.height();
    struct Place
    {
        QPoint topLeft;
        // Pushed into the window by the edge of the screen, such a place
        // covers the window far from the row: better than answers still to
        // be reviewed, worse than rows nearby that have none.
        bool besideWindow;
    };
    const Place places[] = {
        { { marks.right() + 1 + tipGap, row.top() }, false },
        { { marks.right() + 1 + tipGap, row.bottom() + 1 - height }, false },
        { { window.right() + 1 + tipGap, row.top() }, true },
        { { window.left() - tipGap - width, row.top() }, true },
        { { row.left(), window.bottom() + 1 + tipGap }, true },
        { { row.left(), window.top() - tipGap - height }, true },
        { { marks.left() - tipGap - width, row.bottom() + 1 }, false },
        { { marks.left() - tipGap - width, row.top() - height }, false },
    };
    using Covered = std::tuple<qint64, qint64, qint64>;
    QRect best;
    std::optional<Covered> leastCovered;
    for (const Place &place : places) {
        const QRect candidate = movedOnto(QRect(place.topLeft, size), screen);
        const Covered covered { coveredArea(candidate, keepClear), coveredArea(candidate, keepClearIfPossible),
            place.besideWindow ? coveredArea(candidate, { window }) : 0 };
        if (!leastCovered || covered < *leastCovered) {
            best = candidate;
            leastCovered = covered;
        }
        if (covered == Covered(0, 0, 0))
            break;
    }
    return best;
}
