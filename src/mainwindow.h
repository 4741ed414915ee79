// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "drill.h"

#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QStringList>
#include <QTranslator>

class QAction;
class QActionGroup;
class QEvent;
class QGridLayout;
class QGroupBox;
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
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onGenerate();
    void onRetry();
    void onStop();
    void onCheck();
    void onAbout();
    void onConfig();
    void onUpdatePresets(bool checkOld = false);
    void onLoadPreset(QAction *action);
    void switchLanguage(QAction *action);
    void onHistory();

private:
    struct CheckedRow
    {
        Drill::Mark mark;
        std::optional<int> value;
    };

    void createTestPanel();
    void createMenus();
    void createPracticeMenu();
    void deal(const QList<int> &values);
    QList<CheckedRow> checkRows(const DrillSettings &settings) const;
    void keepRound(const DrillSettings &settings, const QList<CheckedRow> &rows);
    void forgetMistakes();
    void offOnRetry();
    QLocale localeInForce() const;
    void fillLanguageMenu(const QString &systemCode);
    void retranslateUi();
    void retranslateSummary();
    void fitRowZero();
    void showMark(int row, Drill::Mark mark, const QString &rightAnswerText);
    void clearMark(int row);
    void colourMark(QLabel *result);
    void colourMarks();
    bool useReturnKey(QObject *watched);
    QAction *presetSeparator() const;
    QList<QAction *> reusablePresetEntries(const QStringList &names);
    void placePresetEntries(const QStringList &names, QList<QAction *> entries);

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
    QMenu *practiceMenu;
    QAction *retryAction;
    QAction *historyAction;

    // The values of the rows missed at the last Check, while the drill settings
    // are still those of that round.
    QList<int> mistakes;
    DrillSettings mistakesSettings;
    QElapsedTimer roundClock;
    bool historyTroubleShown = false;
};

#endif // MAINWINDOW_H
