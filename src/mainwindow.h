// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "drill.h"

#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <QTranslator>

#include <optional>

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
    void onStop();
    void onCheck();
    void onAbout();
    void onConfig();
    void onUpdatePresets(bool checkOld = false);
    void onLoadPreset(QAction *action);
    void switchLanguage(QAction *action);

private:
    void createTestPanel();
    void createMenus();
    void fillLanguageMenu(const QString &systemCode);
    void retranslateUi();
    void retranslateSummary();
    void fitRowZero();
    std::optional<QRect> placement() const;
    void placeInFrame();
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
};

#endif // MAINWINDOW_H
