// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HISTORYPLOT_H
#define HISTORYPLOT_H

#include <QColor>
#include <QList>
#include <QWidget>

#include <vector>

class HistoryModel;

// The score of each round shown, the mean of the last ten scores, and the
// seconds each round took, over a dated axis of the time of the rounds.
// Rounds that fall on the same column of pixels are drawn as their mean, so
// that a long history paints as quickly as a short one.
class HistoryPlot : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryPlot(const HistoryModel *model, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Drawn on the palette's base colour, readable on it in light and dark palettes.
    QColor scoreColour() const;
    QColor meanColour() const;
    QColor secondsColour() const;

    // For each of the scores in time order, the mean of it and the ones before
    // it, ten at most.
    static QList<double> movingMeans(const QList<int> &scores);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A column of pixels: the sums of the rounds that fall on it, and their count.
    struct Column
    {
        double score = 0;
        double mean = 0;
        double seconds = 0;
        int count = 0;
    };

    void describe();
    std::vector<Column> columnsOf(int width) const;
    static double slowestMean(const std::vector<Column> &columns);
    int paintLegend(QPainter *painter, int width) const;
    void paintScales(QPainter *painter, const QRect &area, int secondsTop) const;
    void paintTimeAxis(QPainter *painter, const QRect &area, qint64 first, qint64 last) const;
    void paintLines(QPainter *painter, const QRect &area, const std::vector<Column> &columns, int secondsTop) const;

    const HistoryModel *model;
};

#endif // HISTORYPLOT_H
