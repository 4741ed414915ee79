// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PROGRESSVIEW_H
#define PROGRESSVIEW_H

#include "review.h"

#include <QDateTime>
#include <QLocale>
#include <QWidget>

class MissedModel;
class QLabel;
class QPushButton;
class QTableView;
class SkillModel;

// How each skill stands at a moment: a table of the skills, lowest level
// first, what the level of the one selected means, a review of its due
// cards, and the values most often missed in it.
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
    // Whether a review of a skill can be started now; it cannot while a round is on.
    void offerReview(bool offered);

signals:
    void reviewRequested(const Review::Skill &skill);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onSkillChanged();
    void onReviewSkill();

private:
    void colourLevels();
    void fitSkillColumns();
    void fitSkillsHeight();
    void showReviewOffer();

    Review::Schedule schedule;
    SkillModel *skillModel;
    MissedModel *missedModel;
    QLabel *skillsLabel;
    QTableView *skillsTable;
    QLabel *levelLabel;
    QPushButton *reviewSkillButton;
    QLabel *missedLabel;
    QTableView *missedTable;
    bool reviewOffered = true;
};

#endif // PROGRESSVIEW_H
