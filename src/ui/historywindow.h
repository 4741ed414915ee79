// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HISTORYWINDOW_H
#define HISTORYWINDOW_H

#include "clock.h"
#include "history.h"

#include <QDialog>
#include <QList>
#include <QLocale>

class HistoryModel;
class HistoryPlot;
class ProgressView;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QTabWidget;
class QTableView;

// The rounds of the history, read when the window is opened, in two views:
// the rounds, with a plot of the scores and times, a table of the rounds and
// a filter by bases, and the progress of each skill. The rounds shown can be
// exported. The Progress view can start a review of one skill.
class HistoryWindow : public QDialog
{
    Q_OBJECT

public:
    // The Progress view's cards are due as at the clock's moment.
    explicit HistoryWindow(const QLocale &locale, const Clock &clock = Clock::system(), QWidget *parent = nullptr);

    // Writes the rounds shown to a file, oldest first, and says so when it cannot.
    bool exportTo(const QString &file);
    // Whether the Progress view may start a review of a skill now.
    void offerReview(bool offered);

signals:
    // A review of the due cards of a skill, asked for as the window closed:
    // the skill's settings, over the whole range of its width.
    void reviewRequested(const DrillSettings &settings);

private slots:
    void onFilterChanged();
    void onExport();

private:
    QWidget *createRoundsTab();
    QLayout *createFilterRow();
    void createRoundsTable();
    QLayout *createButtonRow();
    void setTabOrders();
    QString problemText(const History::Reading &reading) const;
    void fillBaseFilter(QComboBox *filter, const QList<int> &bases);
    void showCounts();
    void fitToTable();

    HistoryModel *model;
    QTabWidget *historyTabs;
    ProgressView *progressView;
    QLabel *sourceLabel;
    QComboBox *sourceFilter;
    QLabel *destinationLabel;
    QComboBox *destinationFilter;
    HistoryPlot *plot;
    QTableView *roundsTable;
    QLabel *noteLabel;
    QPushButton *exportButton;
    QPushButton *closeButton;
    int skippedLines = 0;
    QString readProblem;
    QString exportNote;
};

#endif // HISTORYWINDOW_H
