// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HISTORYPLOT_H
#define HISTORYPLOT_H

#include <QColor>
#include <QWidget>

class HistoryModel;

// The score of each round shown, and the seconds it took, over the time of
// the rounds. Rounds that fall on the same column of pixels are drawn as
// their mean, so that a long history paints as quickly as a short one.
class HistoryPlot : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryPlot(const HistoryModel *model, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Drawn on the palette's base colour, readable on it in light and dark palettes.
    QColor scoreColour() const;
    QColor secondsColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void describe();

    const HistoryModel *model;
};

#endif // HISTORYPLOT_H
