// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace Bench {

inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A preset file of the given number of presets, each with its six keys.
inline bool writePresetFile(const QString &fileName, int count)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        text += "[Preset " + QByteArray::number(i).rightJustified(6, '0') + "]\n";
        text += "baseSource=" + QByteArray::number(2 + i % 35) + "\nbaseDestination=10\n";
        text += "rangeMin=0\nrangeMax=" + QByteArray::number(255 + i % 1000) + "\n";
        text += "binInverse=false\nendianBig=" + QByteArray(i % 2 ? "true" : "false") + "\n\n";
    }
    return file.write(text) == text.size();
}

// The ratio of the medians and, where the runs were paired, the median of the
// pairs' ratios, which a drift of the machine's speed disturbs less.
inline void printRow(const char *what, double figure, double reference, const char *unit, double pairedRatio = -1)
{
    std::printf("%-52s %10.2f %s   reference %10.2f %s   ratio %.3f", what, figure, unit, reference, unit,
        reference > 0 ? figure / reference : 0.0);
    if (pairedRatio >= 0)
        std::printf("   paired %.3f", pairedRatio);
    std::printf("\n");
}

} // namespace Bench

#endif // BENCHSUPPORT_H
