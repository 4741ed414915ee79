// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WORKSHEETDIALOG_H
#define WORKSHEETDIALOG_H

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
class WorksheetDialog : public QDialog
{
    Q_OBJECT

public:
    WorksheetDialog(const SettingsInForce *settingsInForce, const QLocale &locale, QWidget *parent = nullptr);

    // The worksheet as the controls describe it now.
    Worksheet worksheet() const;
    // Writes the worksheet to a file, and says so or why not.
    bool saveTo(const QString &file);

private slots:
    void onNewSeed();
    void onSave();

private:
    QLabel *createSummary();
    QFormLayout *createForm();
    void createDealControls();
    void createSheetControls();
    QHBoxLayout *createButtons();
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
    QCheckBox *openCheck;
    QLabel *noteLabel;
    QPushButton *saveButton;
    QPushButton *closeButton;
};

#endif // WORKSHEETDIALOG_H
