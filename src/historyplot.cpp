// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyplot.h"

#include "historymodel.h"
#include "markcolours.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <vector>

namespace {

// The contrast that graphics need against their background by the WCAG.
constexpr double graphicsContrast = 3.0;

// The top of the seconds scale: the smallest of 2, 4 and 10 times a power of
// ten that is at least value, so that the middle of the scale is whole too.
int roundedUp(int value)
{
    // The candidates run 2, 4, 10, 20, 40, 100 and so on, in rising order, so the first that fits
    // is the smallest: 7 gives 10, 11 gives 20 and 45 gives 100. A value of 0 or 1 gives 2.
    int scale = 1;
    while (true) {
        for (const int step : { 2, 4, 10 }) {
            if (step * scale >= value)
                return step * scale;
        }
        scale *= 10;
    }
}

// The rounds that fall on one column of pixels. score and seconds are sums, and become means only
// when divided by count; a count of 0 marks a column without rounds, which has to be skipped
// before dividing.
struct Column
{
    double score = 0;
    double seconds = 0;
    int count = 0;
};

} // namespace

HistoryPlot::HistoryPlot(const HistoryModel *model, QWidget *parent)
    : QWidget(parent)
    , model(model)
{
    setObjectName(QStringLiteral("historyPlot"));
    setAccessibleName(tr("Plot of the scores and times"));
    // Only a reset of the model renews the description and the picture, so a change of the rounds
    // shown has to reach the plot as one. The model is not owned and has to outlive its use here.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        describe();
        update();
    });
    describe();
}

QSize HistoryPlot::sizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * 60, fontMetrics().lineSpacing() * 12);
}

QSize HistoryPlot::minimumSizeHint() const
{
    return QSize(fontMetrics().averageCharWidth() * 30, fontMetrics().lineSpacing() * 7);
}

QColor HistoryPlot::scoreColour() const
{
    const QColor background = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    const QColor highlight = palette().color(QPalette::Highlight);
    // Goes from one colour to the other in tenths and takes the first mix that reaches
    // graphicsContrast on the background. The text colour is the answer when none of them does.
    for (int step = 0; step <= 10; ++step) {
        const QColor colour = MarkColours::mixed(highlight, text, step / 10.0);
        if (MarkColours::contrastRatio(colour, background) >= graphicsContrast)
            return colour;
    }
    return text;
}

QColor HistoryPlot::secondsColour() const
{
    return palette().color(QPalette::Text);
}

// The summary is said in the language of the window, which the plot takes
// on when it is put into it.
void HistoryPlot::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        describe();
    QWidget::changeEvent(event);
}

// What the plot shows, for screen readers.
void HistoryPlot::describe()
{
    const int count = model->rowCount();
    if (count == 0) {
        setAccessibleDescription(tr("No rounds to show."));
        return;
    }
    // The sums are 64 bits wide, so that a long history does not overflow them. The return above
    // keeps the divisions below from a count of 0.
    qint64 right = 0;
    qint64 seconds = 0;
    for (int row = 0; row < count; ++row) {
        right += model->round(row).right;
        seconds += model->round(row).seconds;
    }
    // The oldest round is in the last row, so the range is said from row count - 1 to row 0. The
    // cast to double keeps the fraction of the mean: 25 right answers in 3 rounds are said as 8.3,
    // not 8.
    const QLocale language = locale();
    setAccessibleDescription(
        tr("Rounds: %1, from %2 to %3. Mean score: %4 from 10. Mean time: %5 s.")
            .arg(language.toString(count),
                language.toString(model->round(count - 1).time.toLocalTime().date(), QLocale::ShortFormat),
                language.toString(model->round(0).time.toLocalTime().date(), QLocale::ShortFormat),
                language.toString(double(right) / count, 'f', 1),
                language.toString(qRound64(double(seconds) / count))));
}

// Paints in an order that its measures depend on: the rounds are gathered into columns, the
// slowest column sets the seconds scale, the width of that scale's label sets the right edge, and
// only then can points be placed and drawn.
void HistoryPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor text = palette().color(QPalette::Text);
    const QColor grid = MarkColours::mixed(palette().color(QPalette::Base), text, 0.2);
    const QFontMetrics metrics = fontMetrics();
    const QLocale language = locale();
    const int count = model->rowCount();
    painter.setPen(text);
    if (count == 0) {
        painter.drawText(rect(), Qt::AlignCenter, tr("No rounds to show."));
        return;
    }

    // Rounds in time order: the model lists them newest first.
    const qint64 first = model->round(count - 1).time.toSecsSinceEpoch();
    const qint64 last = model->round(0).time.toSecsSinceEpoch();
    const int gap = metrics.averageCharWidth();
    const int legendHeight = metrics.lineSpacing() + gap;
    // Above the area there is room for the legend and for half the height of the topmost scale
    // labels, which are centred on their grid line; below it there is room for the dates.
    QRect area = rect().adjusted(gap, legendHeight + metrics.height() / 2, -gap, -(metrics.lineSpacing() + gap));
    area.setLeft(area.left() + metrics.horizontalAdvance(language.toString(10)) + gap);

    // The columns of pixels, each with the mean of its rounds.
    const int width = qMax(1, area.width());
    std::vector<Column> columns(size_t(width) + 1);
    for (int row = 0; row < count; ++row) {
        const History::Round &round = model->round(row);
        const qint64 moment = round.time.toSecsSinceEpoch();
        // Spreads the time from first to last over columns 0 to width - 1: with 401 columns and
        // 1000 s, a round 250 s after the first goes to column 100. Rounds that all share one
        // second go to the middle, which also avoids dividing by 0. Each round's time has to lie
        // between first and last, or the index leaves the vector.
        const int x = last == first ? width / 2 : int((moment - first) * (width - 1) / (last - first));
        Column &column = columns[size_t(x)];
        column.score += round.right;
        column.seconds += round.seconds;
        ++column.count;
    }
    // Starting from 1 keeps the top of the scale at 2 or more, even when every round took 0 s.
    double slowestMean = 1;
    for (const Column &column : columns) {
        if (column.count)
            slowestMean = qMax(slowestMean, column.seconds / column.count);
    }
    // A slowest mean of 37.5 s is rounded up to 38, which gives a scale that ends at 40.
    const int secondsTop = roundedUp(qCeil(slowestMean));
    area.setRight(area.right() - metrics.horizontalAdvance(language.toString(secondsTop)) - gap);

    const auto yOfScore = [&area](double score) { return area.bottom() - score * area.height() / Drill::taskCount; };
    const auto yOfSeconds
        = [&area, secondsTop](double seconds) { return area.bottom() - seconds * area.height() / secondsTop; };
    // With 400 columns on an area narrowed to 360 pixels, column 100 is drawn 90 pixels from the
    // left edge.
    const auto xOf = [&area, width](int column) { return area.left() + double(column) * area.width() / width; };

    // Grid and scales: the score on the left, the seconds on the right.
    for (int step = 0; step <= 2; ++step) {
        const double y = yOfScore(step * 5);
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(text);
        const QRectF label(0, y - metrics.height() / 2.0, area.left() - gap, metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, language.toString(step * 5));
        const QRectF secondsLabel(area.right() + gap, y - metrics.height() / 2.0, width, metrics.height());
        // The top is even, so the label at half height is exact: 0, 20 and 40 for a top of 40.
        painter.drawText(secondsLabel, Qt::AlignLeft | Qt::AlignVCenter, language.toString(secondsTop * step / 2));
    }
    const QRectF dates(area.left(), area.bottom() + gap / 2.0, area.width(), metrics.lineSpacing());
    const QString firstDate
        = language.toString(model->round(count - 1).time.toLocalTime().date(), QLocale::ShortFormat);
    const QString lastDate = language.toString(model->round(0).time.toLocalTime().date(), QLocale::ShortFormat);
    painter.drawText(dates, Qt::AlignLeft | Qt::AlignTop, firstDate);
    if (lastDate != firstDate)
        painter.drawText(dates, Qt::AlignRight | Qt::AlignTop, lastDate);

    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath scores;
    QPainterPath times;
    // Counts the columns that hold rounds. The first one opens both paths; each later one is
    // joined to the one before it by a straight line across any empty columns between them.
    int used = 0;
    for (int x = 0; x <= width; ++x) {
        const Column &column = columns[size_t(x)];
        if (!column.count)
            continue;
        const QPointF score(xOf(x), yOfScore(column.score / column.count));
        const QPointF time(xOf(x), yOfSeconds(column.seconds / column.count));
        if (used++ == 0) {
            scores.moveTo(score);
            times.moveTo(time);
        } else {
            scores.lineTo(score);
            times.lineTo(time);
        }
    }
    QPen timePen(secondsColour(), 1, Qt::DashLine);
    painter.setPen(timePen);
    painter.drawPath(times);
    const QColor scoreShade = scoreColour();
    painter.setPen(QPen(scoreShade, 2));
    painter.drawPath(scores);
    // Single rounds are marked where there is room for it.
    const double dot = qMax(2.0, gap / 2.0);
    if (used * dot * 4 <= width) {
        // The brush is set after both paths are drawn, as drawPath() would fill them with it. With
        // dots of radius 4 on a width of 400, up to 25 columns are marked. A single column gives a
        // path without a line, so its dot is what shows it.
        painter.setBrush(scoreShade);
        for (int x = 0; x <= width; ++x) {
            const Column &column = columns[size_t(x)];
            if (column.count)
                painter.drawEllipse(QPointF(xOf(x), yOfScore(column.score / column.count)), dot, dot);
        }
    }

    // The legend names both lines in their own pens.
    painter.setBrush(Qt::NoBrush);
    const int sample = metrics.averageCharWidth() * 3;
    // x moves along the legend past each sample and text, and y is the middle of the text line, so
    // that the samples are level with the words.
    int x = area.left();
    const int y = gap / 2 + metrics.lineSpacing() / 2;
    painter.setPen(QPen(scoreShade, 2));
    painter.drawLine(x, y, x + sample, y);
    x += sample + gap;
    painter.setPen(text);
    const QString scoreText = tr("Score, from 0 to 10 (left)");
    painter.drawText(
        QRect(x, gap / 2, metrics.horizontalAdvance(scoreText), metrics.lineSpacing()), Qt::AlignVCenter, scoreText);
    x += metrics.horizontalAdvance(scoreText) + 3 * gap;
    painter.setPen(timePen);
    painter.drawLine(x, y, x + sample, y);
    x += sample + gap;
    painter.setPen(text);
    const QString secondsText = tr("Seconds per round (right)");
    painter.drawText(QRect(x, gap / 2, metrics.horizontalAdvance(secondsText), metrics.lineSpacing()), Qt::AlignVCenter,
        secondsText);
}
