// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "clock.h"

#include <QChar>
#include <QLocale>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QTranslator>

#include <optional>

class DrillPanel;
class DrillSession;
class PresetMenu;
class QAction;
class QActionGroup;
class QEvent;
class QMenu;
class QVBoxLayout;
class SettingsInForce;
class SettingsSummary;
namespace Review {
class HistorySchedule;
}

struct DrillSettings;

namespace History {
struct Round;
}

// The drill window: a summary of the settings in force above ten tasks to answer.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    static QString inverse(const QString &text);
    static int inverseWord(int value);

    // Where the drill, the history and the review take the time from: the
    // system's clocks until then.
    void setClock(const Clock &clock);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onRetry();
    void onReview();
    void onAbout();
    void onConfig();
    void onUpdatePresets(bool atStart = false);
    void onLoadPreset(const QString &presetName);
    void switchLanguage(QAction *action);
    void onHistory();
    void onReviewSkill(const DrillSettings &settings);
    void onWorksheet();

private:
    void createMenus();
    void createPracticeMenu();
    void keepRound(const History::Round &round);
    void countDueCards();
    void recountDueCards();
    void showDueCount();
    QLocale localeInForce() const;
    QChar decimalSeparatorInForce() const;
    void fillLanguageMenu(const QString &systemCode);
    void retranslateUi();
    std::optional<QRect> placement() const;
    void placeInFrame();

    QTranslator appTranslator;
    QTranslator qtTranslator;
    QWidget *mainWidget;
    QVBoxLayout *mainLayout;
    SettingsSummary *settingsGroup;
    DrillPanel *testGroup;
    QMenu *aboutMenu;
    QMenu *languageMenu;
    QMenu *presetMenu;
    QAction *aboutQtAction;
    QAction *aboutAction;
    QAction *presetAction;
    QActionGroup *languageGroup;
    QAction *quitAction;
    QMenu *practiceMenu;
    QAction *retryAction;
    QAction *reviewAction;
    QAction *historyAction;
    QAction *worksheetAction;

    SettingsInForce *const settingsInForce;
    Clock clock = Clock::system();
    DrillSession *session;
    PresetMenu *presetEntries;
    bool historyTroubleShown = false;
    // What is known of the history for Review Due, read on from there at each count.
    Review::HistorySchedule *historySchedule;
    // The cards due for the settings in force; not known until first counted.
    std::optional<int> dueCount;
    // Those due in the other skills of the history, as last counted.
    int dueElsewhere = 0;
};

#endif // MAINWINDOW_H
