// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MARKCOLOURS_H
#define MARKCOLOURS_H

#include "drill.h"

#include <QColor>
#include <QList>

// The colours of the marks "Ok" (a green) and "No" or "Error" (a red), chosen
// against the background they are shown on so that they stay readable in
// light and dark palettes alike.
namespace MarkColours {

// The least contrast ratio for normal text by the WCAG.
constexpr double minimumContrast = 4.5;

// The WCAG relative luminance of an sRGB colour, from 0 (black) to 1 (white).
double relativeLuminance(const QColor &colour);
// The WCAG contrast ratio of two colours, from 1 (alike) to 21 (black on white).
double contrastRatio(const QColor &first, const QColor &second);

// The colour share of the way from colour towards another, channel by channel.
QColor mixed(const QColor &colour, const QColor &towards, double share);

// The first of the colours from shade towards end, in tenths of the way, with
// at least the contrast against every one of the backgrounds; end where none has.
QColor legible(const QColor &shade, const QColor &end, const QList<QColor> &backgrounds, double contrast);

// A green for Ok, a red otherwise, with at least minimumContrast against background.
QColor markColour(Drill::Mark mark, const QColor &background);

} // namespace MarkColours

#endif // MARKCOLOURS_H
