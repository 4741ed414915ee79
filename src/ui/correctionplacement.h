// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CORRECTIONPLACEMENT_H
#define CORRECTIONPLACEMENT_H

#include <QList>
#include <QRect>
#include <QSize>

// What the correction of a row under review must leave in sight, in screen
// coordinates, and where on the screen a correction goes among it.
class CorrectionPlacement
{
public:
    // The row: its task, answer and mark.
    QRect row;
    // The column of the marks, as far as the widest of them reaches.
    QRect marks;
    // Never to be covered: the row, every mark and the score.
    QList<QRect> keepClear;
    // Covered only where nothing else will do: the other missed answers.
    QList<QRect> keepClearIfPossible;
    // The window with its frame, and the screen's available area.
    QRect window;
    QRect screen;

    // Where a correction of the given size goes. The places in turn: beside
    // the row right of the marks, beside the window, below or above it, over
    // the rows below or above left of the marks; the first that covers
    // nothing is taken. Where each covers something, the one that covers
    // least of what must stay clear, then of the other missed answers.
    QRect placed(const QSize &size) const;
};

#endif // CORRECTIONPLACEMENT_H
