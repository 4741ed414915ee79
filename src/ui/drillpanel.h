// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DRILLPANEL_H
#define DRILLPANEL_H

#include "drillsession.h"

#include <QGroupBox>
#include <QList>
#include <QString>

#include <optional>

class CorrectionPlacement;
class QAction;
class QEvent;
class QFont;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// The ten rows of a drill with Start, Stop and Check beside them: shows the
// session's rounds, their marks in colour and the correction of each miss,
// hands the session the answers, and leads the keyboard and a screen reader
// through a round and the review of its Check.
class DrillPanel : public QGroupBox
{
    Q_OBJECT

public:
    // The tasks and answers are written in a monospace font made from the
    // window's font.
    DrillPanel(DrillSession *session, const QFont &windowFont, QWidget *parent = nullptr);

    // The captions and the answers' names in the language in force, with
    // Start and Stop as wide as Check.
    void retranslate();
    // Makes the columns as wide as the widest text they can show under the
    // settings, so that they keep their width from one drill to the next.
    void fitColumns(const DrillSettings &settings);
    // The first Return of a drill presses Start.
    void focusStart();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createRows(const QFont &windowFont);
    void createButtons();
    void showRunning(bool running);
    void showDealt(const QStringList &tasks, const DrillSettings &settings);
    void showChecked(const QList<DrillSession::CheckedRow> &rows, const DrillSettings &settings);
    QString taskDescription(const QString &task, const DrillSettings &settings) const;
    void showMark(int row, const DrillSession::CheckedRow &checked, const DrillSettings &settings);
    void clearMark(int row);
    void colourMark(int row, Drill::Mark mark);
    void colourMarks();
    void nameEmptyLabels();
    void beginReview(const QList<DrillSession::CheckedRow> &rows);
    void forgetScore(QWidget *widget);
    bool useReturnKey(QObject *watched);
    bool useArrowKey(int row, const QKeyEvent *key);
    std::optional<int> nextEmptyAnswer(int row) const;
    QWidget *reviewTarget(int row) const;
    CorrectionPlacement correctionPlacement(int row) const;
    void showCorrection(int row);
    void leaveRow(int row);

    DrillSession *const session;
    QGridLayout *testLayout;
    QLabel *resultCaptionLabel;
    QLabel *scoreLabel;
    QLabel *percentLabel;
    QPushButton *startButton;
    QPushButton *checkButton;
    QPushButton *stopButton;
    QAction *stopAction;
    QList<QLabel *> taskLabels;
    QList<QLineEdit *> answerEdits;
    QList<QLabel *> resultLabels;
    // Where the focus goes as the round that was checked ends.
    QWidget *reviewStart = nullptr;
    // The answer, or Start, that took the focus after the last Check, and
    // what its description says once the score has been heard there.
    QWidget *scoreCarrier = nullptr;
    QString carrierDescription;
};

#endif // DRILLPANEL_H
