// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WORKSHEETDIALOG_H
#define WORKSHEETDIALOG_H

#include "classlist.h"
#include "worksheet.h"

#include <QDialog>
#include <QLocale>
#include <QString>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SettingsInForce;

// Makes a worksheet of the settings in force as the dialog opens: how many
// tasks, the seed that deals them, the title, the key and the paper, then
// saves it as PDF and opens it in the desktop's viewer, which prints it.
// With a class list it saves a sheet for every pupil and their marks; its
// tasks also go to a question bank for Moodle.
class WorksheetDialog : public QDialog
{
    Q_OBJECT

public:
    WorksheetDialog(const SettingsInForce *settingsInForce, const QLocale &locale, QWidget *parent = nullptr);

    // The worksheet as the controls describe it now.
    Worksheet worksheet() const;
    // The pupils of the class list read, each with a seed of the seed in the
    // dialog; none for one sheet.
    QList<ClassList::Pupil> pupils() const;
    // Writes the worksheet, or the class's sheets and their marks, to a file,
    // and says so or why not.
    bool saveTo(const QString &file);
    // Writes the tasks as questions in the format of the file's name, and says so or why not.
    bool saveQuestionsTo(const QString &file);
    // Takes the pupils of a class list, and says how many and which lines are
    // not read; a list that cannot be used leaves one sheet.
    bool readClassList(const QString &file);

private slots:
    void onNewSeed();
    void onSave();
    void onSaveQuestions();
    void onClassList();
    void onWithoutClass();

private:
    QLabel *createSummary();
    QFormLayout *createForm();
    void createDealControls();
    void createSheetControls();
    QHBoxLayout *createClassControls();
    QHBoxLayout *createButtons();
    QString startFile(const QString &name) const;
    void showClass();
    void setTabOrders();

    DrillSettings settings;
    QString presetName;

    QLabel *summaryLabel;
    QLabel *tasksLabel;
    QSpinBox *tasksSpin;
    QLabel *seedLabel;
    QSpinBox *seedSpin;
    QPushButton *newSeedButton;
    QLabel *titleLabel;
    QLineEdit *titleEdit;
    QLabel *keyLabel;
    QComboBox *keyCombo;
    QLabel *paperLabel;
    QComboBox *paperCombo;
    // The class list's pupils as read, their seeds for seed 0.
    ClassList classList;
    QString classFile;

    QPushButton *classButton;
    QPushButton *withoutClassButton;
    QLabel *classLabel;
    QCheckBox *openCheck;
    QLabel *noteLabel;
    QPushButton *saveQuestionsButton;
    QPushButton *saveButton;
    QPushButton *closeButton;
};

#endif // WORKSHEETDIALOG_H
