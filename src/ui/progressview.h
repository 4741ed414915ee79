// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PROGRESSVIEW_H
#define PROGRESSVIEW_H

#include "review.h"

#include <QDateTime>
#include <QLocale>
#include <QWidget>

class MissedModel;
class QLabel;
class QTableView;
class SkillModel;

// How each skill stands at a moment: a table of the skills, lowest level
// first, and the values most often missed in the one selected.
class ProgressView : public QWidget
{
    Q_OBJECT

public:
    // The schedule of the history's rounds, looked at the moment now.
    ProgressView(Review::Schedule history, const QDateTime &now, const QLocale &locale, QWidget *parent = nullptr);

    // The width that shows every column of the skills.
    int tableWidth() const;
    // Where Tab enters the view, and where it leaves it.
    QWidget *firstInFocusChain() const;
    QWidget *lastInFocusChain() const;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onSkillChanged();

private:
    void colourLevels();

    Review::Schedule schedule;
    SkillModel *skillModel;
    MissedModel *missedModel;
    QLabel *skillsLabel;
    QTableView *skillsTable;
    QLabel *missedLabel;
    QTableView *missedTable;
};

#endif // PROGRESSVIEW_H
