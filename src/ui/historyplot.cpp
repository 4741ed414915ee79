// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyplot.h"

#include "historymodel.h"
#include "markcolours.h"
#include "timeaxis.h"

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
    int scale = 1;
    while (true) {
        for (const int step : { 2, 4, 10 }) {
            if (step * scale >= value)
                return step * scale;
        }
        scale *= 10;
    }
}

// The scores that the moving mean is taken over.
constexpr int meanOf = 10;

} // namespace

HistoryPlot::HistoryPlot(const HistoryModel *model, QWidget *parent)
    : QWidget(parent)
    , model(model)
{
    setObjectName(QStringLiteral("historyPlot"));
    setAccessibleName(tr("Plot of the scores and times"));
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
    return MarkColours::legible(highlight, text, { background }, graphicsContrast);
}

// An orange, away from the score's colour, moved towards the text colour
// until it stands out against the background.
QColor HistoryPlot::meanColour() const
{
    const QColor background = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    const bool light = MarkColours::relativeLuminance(background) > 0.5;
    const QColor orange = light ? QColor(0xc2, 0x5e, 0x00) : QColor(0xff, 0xa6, 0x4d);
    return MarkColours::legible(orange, text, { background }, graphicsContrast);
}

QColor HistoryPlot::secondsColour() const
{
    return palette().color(QPalette::Text);
}

QList<double> HistoryPlot::movingMeans(const QList<int> &scores)
{
    QList<double> means;
    means.reserve(scores.size());
    int sum = 0;
    for (qsizetype i = 0; i < scores.size(); ++i) {
        sum += scores[i];
        if (i >= meanOf)
            sum -= scores[i - meanOf];
        means.append(double(sum) / double(qMin<qsizetype>(i + 1, meanOf)));
    }
    return means;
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
    qint64 right = 0;
    qint64 seconds = 0;
    for (int row = 0; row < count; ++row) {
        right += model->round(row).right;
        seconds += model->round(row).seconds;
    }
    qint64 lastRight = 0;
    const int last = qMin(count, meanOf);
    for (int row = 0; row < last; ++row)
        lastRight += model->round(row).right;
    const QLocale language = locale();
    setAccessibleDescription(
        tr("Rounds: %1, from %2 to %3. Mean score: %4 from 10. Mean time: %5 s.")
            .arg(language.toString(count),
                language.toString(model->round(count - 1).time.toLocalTime().date(), QLocale::ShortFormat),
                language.toString(model->round(0).time.toLocalTime().date(), QLocale::ShortFormat),
                language.toString(double(right) / count, 'f', 1), language.toString(qRound64(double(seconds) / count)))
        + QLatin1Char(' ')
        + tr("Mean of the last %1 scores: %2 from 10.")
              .arg(language.toString(last), language.toString(double(lastRight) / last, 'f', 1)));
}

void HistoryPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    const int count = model->rowCount();
    if (count == 0) {
        painter.drawText(rect(), Qt::AlignCenter, tr("No rounds to show."));
        return;
    }

    const QFontMetrics metrics = fontMetrics();
    const QLocale language = locale();
    const int gap = metrics.averageCharWidth();
    const int legendHeight = paintLegend(&painter, width());
    QRect area = rect().adjusted(gap, legendHeight + metrics.height() / 2, -gap, -(metrics.lineSpacing() + gap));
    area.setLeft(area.left() + metrics.horizontalAdvance(language.toString(10)) + gap);
    // The columns span the area as it is before the scale of seconds takes its room on the right.
    const std::vector<Column> columns = columnsOf(qMax(1, area.width()));
    const int secondsTop = roundedUp(qCeil(slowestMean(columns)));
    area.setRight(area.right() - metrics.horizontalAdvance(language.toString(secondsTop)) - gap);

    paintScales(&painter, area, secondsTop);
    // Rounds in time order: the model lists them newest first.
    paintTimeAxis(
        &painter, area, model->round(count - 1).time.toSecsSinceEpoch(), model->round(0).time.toSecsSinceEpoch());
    paintLines(&painter, area, columns, secondsTop);
}

// The rounds in time order on the columns of pixels from 0 to width, each
// column with the mean of its rounds.
std::vector<HistoryPlot::Column> HistoryPlot::columnsOf(int width) const
{
    const int count = model->rowCount();
    const qint64 first = model->round(count - 1).time.toSecsSinceEpoch();
    const qint64 last = model->round(0).time.toSecsSinceEpoch();
    QList<int> scores;
    scores.reserve(count);
    for (int row = count - 1; row >= 0; --row)
        scores.append(model->round(row).right);
    const QList<double> means = movingMeans(scores);

    std::vector<Column> columns(size_t(width) + 1);
    for (int index = 0; index < count; ++index) {
        const History::Round &round = model->round(count - 1 - index);
        const qint64 moment = round.time.toSecsSinceEpoch();
        const int x = last == first ? width / 2 : int((moment - first) * (width - 1) / (last - first));
        Column &column = columns[size_t(x)];
        column.score += round.right;
        column.mean += means[index];
        column.seconds += round.seconds;
        ++column.count;
    }
    return columns;
}

// The most seconds that a column of rounds took on average, one at least.
double HistoryPlot::slowestMean(const std::vector<Column> &columns)
{
    double slowest = 1;
    for (const Column &column : columns) {
        if (column.count)
            slowest = qMax(slowest, column.seconds / column.count);
    }
    return slowest;
}

// The grid, and the scales: the score on the left, the seconds on the right.
void HistoryPlot::paintScales(QPainter *painter, const QRect &area, int secondsTop) const
{
    const QFontMetrics metrics = fontMetrics();
    const QLocale language = locale();
    const int gap = metrics.averageCharWidth();
    const QColor text = palette().color(QPalette::Text);
    const QColor grid = MarkColours::mixed(palette().color(QPalette::Base), text, 0.2);
    for (int step = 0; step <= 2; ++step) {
        const double y = area.bottom() - double(step * 5) * area.height() / Drill::taskCount;
        painter->setPen(grid);
        painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter->setPen(text);
        const QRectF label(0, y - metrics.height() / 2.0, area.left() - gap, metrics.height());
        painter->drawText(label, Qt::AlignRight | Qt::AlignVCenter, language.toString(step * 5));
        const QRectF secondsLabel(
            area.right() + gap, y - metrics.height() / 2.0, width() - area.right() - gap, metrics.height());
        painter->drawText(secondsLabel, Qt::AlignLeft | Qt::AlignVCenter, language.toString(secondsTop * step / 2));
    }
}

// The seconds dashed, the scores with a dot for each column where there is
// room for it, and the moving mean over them, so that the trend reads through.
void HistoryPlot::paintLines(
    QPainter *painter, const QRect &area, const std::vector<Column> &columns, int secondsTop) const
{
    const int width = int(columns.size()) - 1;
    const auto yOfScore = [&area](double score) { return area.bottom() - score * area.height() / Drill::taskCount; };
    const auto yOfSeconds
        = [&area, secondsTop](double seconds) { return area.bottom() - seconds * area.height() / secondsTop; };
    const auto xOf = [&area, width](int column) { return area.left() + double(column) * area.width() / width; };

    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath scoreLine;
    QPainterPath meanLine;
    QPainterPath timeLine;
    int used = 0;
    for (int x = 0; x <= width; ++x) {
        const Column &column = columns[size_t(x)];
        if (!column.count)
            continue;
        const QPointF score(xOf(x), yOfScore(column.score / column.count));
        const QPointF mean(xOf(x), yOfScore(column.mean / column.count));
        const QPointF time(xOf(x), yOfSeconds(column.seconds / column.count));
        if (used++ == 0) {
            scoreLine.moveTo(score);
            meanLine.moveTo(mean);
            timeLine.moveTo(time);
        } else {
            scoreLine.lineTo(score);
            meanLine.lineTo(mean);
            timeLine.lineTo(time);
        }
    }
    painter->setPen(QPen(secondsColour(), 1, Qt::DashLine));
    painter->drawPath(timeLine);
    const QColor scoreShade = scoreColour();
    painter->setPen(QPen(scoreShade, 2));
    painter->drawPath(scoreLine);
    const double dot = qMax(2.0, fontMetrics().averageCharWidth() / 2.0);
    if (used * dot * 4 <= width) {
        painter->setBrush(scoreShade);
        for (int x = 0; x <= width; ++x) {
            const Column &column = columns[size_t(x)];
            if (column.count)
                painter->drawEllipse(QPointF(xOf(x), yOfScore(column.score / column.count)), dot, dot);
        }
    }
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(meanColour(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(meanLine);
}

// Dated ticks along the bottom of the area, as many as their labels leave
// room for, at a step of hours, days, weeks, months or years.
void HistoryPlot::paintTimeAxis(QPainter *painter, const QRect &area, qint64 first, qint64 last) const
{
    const QFontMetrics metrics = fontMetrics();
    const QLocale language = locale();
    const int gap = metrics.averageCharWidth();
    const QColor text = palette().color(QPalette::Text);
    const QColor grid = MarkColours::mixed(palette().color(QPalette::Base), text, 0.2);
    const QDateTime from = QDateTime::fromSecsSinceEpoch(first);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(last);
    // Room for the widest of the labels that any step writes.
    const int labelWidth = qMax(metrics.horizontalAdvance(language.toString(QDate(2000, 12, 28), QLocale::ShortFormat)),
        metrics.horizontalAdvance(
            TimeAxis::label(QDateTime(QDate(2000, 9, 1), QTime()), TimeAxis::Step::Month, language)));
    const int most = qMax(1, area.width() / (labelWidth + 2 * gap));
    const TimeAxis::Ticks ticks = TimeAxis::ticks(from, to, most, language);
    const double top = area.bottom() + gap / 2.0;
    if (ticks.moments.isEmpty() || last == first) {
        // Rounds within one step: their dates at the ends.
        const QRectF dates(area.left(), top, area.width(), metrics.lineSpacing());
        const QString firstDate = language.toString(from.date(), QLocale::ShortFormat);
        const QString lastDate = language.toString(to.date(), QLocale::ShortFormat);
        painter->setPen(text);
        painter->drawText(
            dates, last == first ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop, firstDate);
        if (lastDate != firstDate)
            painter->drawText(dates, Qt::AlignRight | Qt::AlignTop, lastDate);
        return;
    }
    double lastEnd = -1e9;
    for (const QDateTime &tick : ticks.moments) {
        const double x = area.left() + double(tick.toSecsSinceEpoch() - first) * area.width() / double(last - first);
        painter->setPen(grid);
        painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter->setPen(text);
        painter->drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + gap / 2.0));
        const QString label = TimeAxis::label(tick, ticks.step, language);
        const double labelLeft = qBound(
            0.0, x - metrics.horizontalAdvance(label) / 2.0, double(this->width() - metrics.horizontalAdvance(label)));
        if (labelLeft < lastEnd + gap)
            continue;
        painter->drawText(QRectF(labelLeft, top, metrics.horizontalAdvance(label), metrics.lineSpacing()),
            Qt::AlignLeft | Qt::AlignTop, label);
        lastEnd = labelLeft + metrics.horizontalAdvance(label);
    }
}

// The legend names each line in its own pen, on as many rows as the width
// needs; returns the height it takes.
int HistoryPlot::paintLegend(QPainter *painter, int width) const
{
    const QFontMetrics metrics = fontMetrics();
    const int gap = metrics.averageCharWidth();
    const int sample = gap * 3;
    const QColor text = palette().color(QPalette::Text);
    const struct
    {
        QPen pen;
        QString text;
    } entries[] = {
        { QPen(scoreColour(), 2), tr("Score, from 0 to 10 (left)") },
        { QPen(meanColour(), 3, Qt::SolidLine, Qt::RoundCap), tr("Mean of the last 10 scores") },
        { QPen(secondsColour(), 1, Qt::DashLine), tr("Seconds per round (right)") },
    };
    int x = gap;
    int top = gap / 2;
    for (const auto &entry : entries) {
        const int entryWidth = sample + gap + metrics.horizontalAdvance(entry.text);
        if (x > gap && x + entryWidth > width - gap) {
            x = gap;
            top += metrics.lineSpacing();
        }
        const int y = top + metrics.lineSpacing() / 2;
        painter->setPen(entry.pen);
        painter->drawLine(x, y, x + sample, y);
        painter->setPen(text);
        painter->drawText(QRect(x + sample + gap, top, metrics.horizontalAdvance(entry.text), metrics.lineSpacing()),
            Qt::AlignVCenter, entry.text);
        x += entryWidth + 3 * gap;
    }
    return top + metrics.lineSpacing() + gap;
}
