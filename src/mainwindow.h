// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "drill.h"

#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <QTranslator>

#include <optional>

// Declares the drill window as one class whose slots and helpers share state through its members.
// The widgets of the task rows sit in lists, and helpers that work on one row take its index. The
// values missed at a Check are kept with their settings, since a value's task is written according
// to them. Qt's widget classes are only named here because the header just points to them; a
// source that uses one has to include its header.
class QAction;
class QActionGroup;
class QEvent;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QVBoxLayout;

// The drill window: a summary of the settings in force above ten tasks to answer.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    static QString inverse(const QString &text);
    static int inverseWord(int value);

protected:
    void changeEvent(QEvent *event) override;
    // Sees the events only of objects on which this window was installed as a filter; returning
    // true keeps an event from its target.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onGenerate();
    void onRetry();
    void onStop();
    void onCheck();
    void onAbout();
    void onConfig();
    // The default lets a signal without arguments connect here. A signal that carries a bool, such
    // as QAction::triggered, would pass its checked state as checkOld.
    void onUpdatePresets(bool checkOld = false);
    void onLoadPreset(QAction *action);
    void switchLanguage(QAction *action);
    void onHistory();

private:
    struct CheckedRow
    {
        Drill::Mark mark;
        // Empty is distinct from 0: a row whose value is 0 still has a value.
        std::optional<int> value;
    };
    // Any mark but Ok counts as not right, whatever value holds.
    static bool isRight(const CheckedRow &row)
    {
        return row.mark == Drill::Mark::Ok;
    }

    void createTestPanel();
    void createMenus();
    void createPracticeMenu();
    void deal(const QList<int> &values, const DrillSettings &settings);
    QList<CheckedRow> checkRows(const DrillSettings &settings) const;
    void keepRound(const DrillSettings &settings, const QList<CheckedRow> &rows);
    void forgetMistakes();
    void offOnRetry();
    QLocale localeInForce() const;
    void fillLanguageMenu(const QString &systemCode);
    void retranslateUi();
    void retranslateSummary();
    void fitRowZero();
    std::optional<QRect> placement() const;
    void placeInFrame();
    QString taskDescription(const QString &task, const DrillSettings &settings) const;
    void showMark(int row, Drill::Mark mark, std::optional<int> value, const DrillSettings &settings);
    void clearMark(int row);
    void colourMark(QLabel *result);
    void colourMarks();
    bool isMissed(int row) const;
    void beginReview(const QList<CheckedRow> &rows);
    bool useReturnKey(QObject *watched);
    bool useArrowKey(int row, const QKeyEvent *key);
    QWidget *reviewTarget(int row) const;
    void showCorrection(int row);
    void leaveRow(int row);
    QAction *presetSeparator() const;
    QList<QAction *> reusablePresetEntries(const QStringList &names);
    // The list comes by value, so taking entries out of it leaves the caller's list as it was.
    void placePresetEntries(const QStringList &names, QList<QAction *> entries);

    // Held by value because installing a translator does not pass its ownership to the
    // application: it has to live for as long as its texts are in use.
    QTranslator appTranslator;
    QTranslator qtTranslator;
    QWidget *mainWidget;
    QVBoxLayout *mainLayout;
    QGroupBox *settingsGroup;
    QGroupBox *testGroup;
    QGridLayout *settingsLayout;
    QGridLayout *testLayout;
    QLabel *basesLabel;
    QLabel *rangeLabel;
    QLabel *resultCaptionLabel;
    QLabel *scoreLabel;
    QLabel *percentLabel;
    QLabel *inverseLabel;
    QLabel *endianLabel;
    QLabel *signedLabel;
    QPushButton *startButton;
    QPushButton *checkButton;
    QPushButton *stopButton;
    QList<QLabel *> taskLabels;
    QList<QLineEdit *> answerEdits;
    QList<QLabel *> resultLabels;
    QMenu *aboutMenu;
    QMenu *languageMenu;
    QMenu *presetMenu;
    QAction *aboutQtAction;
    QAction *aboutAction;
    QAction *presetAction;
    QActionGroup *languageGroup;
    QActionGroup *presetGroup;
    QAction *quitAction;
    QAction *stopAction;
    // The answer that took the focus after the last Check, and what its
    // description says once the score has been heard there.
    QLineEdit *scoreCarrier = nullptr;
    QString carrierDescription;
    QMenu *practiceMenu;
    QAction *retryAction;
    QAction *historyAction;

    // The values of the rows missed at the last Check, while the drill settings
    // are still those of that round.
    QList<int> mistakes;
    DrillSettings mistakesSettings;
    // Measures elapsed time rather than the time of day; it has to be started before elapsed()
    // means anything.
    QElapsedTimer roundClock;
    bool historyTroubleShown = false;
};

#endif // MAINWINDOW_H
