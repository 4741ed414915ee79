// SPDX-License-Identifier: GPL-3.0-or-later
#include "markcolours.h"

#include <QtMath>

#include <algorithm>

namespace MarkColours {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

QColor mixed(const QColor &colour, const QColor &towards, double share)
{
    const auto channel = [share](int from, int to) { return qRound(from + (to - from) * share); };
    return QColor(channel(colour.red(), towards.red()), channel(colour.green(), towards.green()),
        channel(colour.blue(), towards.blue()));
}

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

QColor legible(const QColor &shade, const QColor &end, const QList<QColor> &backgrounds, double contrast)
{
    for (int step = 0; step <= 10; ++step) {
        const QColor colour = mixed(shade, end, step / 10.0);
        const auto clears
            = [&colour, contrast](const QColor &background) { return contrastRatio(colour, background) >= contrast; };
        if (std::all_of(backgrounds.cbegin(), backgrounds.cend(), clears))
            return colour;
    }
    return end;
}

QColor markColour(Drill::Mark mark, const QColor &background)
{
    const bool right = mark == Drill::Mark::Ok;
    // Dark shades for light backgrounds, light shades for dark ones; each one
    // clears the minimum on the usual backgrounds of its kind.
    const bool lightBackground = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background);
    const QColor shade = lightBackground ? QColor(right ? 0x17702b : 0xb3261e) : QColor(right ? 0x6fdc8c : 0xff8a80);
    // On a background between the two kinds the shade moves on towards black or
    // white, one of which always has enough contrast.
    const QColor end = lightBackground ? QColor(Qt::black) : QColor(Qt::white);
    return legible(shade, end, { background }, minimumContrast);
}

} // namespace MarkColours
