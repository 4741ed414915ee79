// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRESETCONFDLG_H
#define PRESETCONFDLG_H

#include "drillsettings.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;
class SettingsInForce;
class StepSpinBox;

// Edits the settings in force live and saves or deletes named presets. It is
// a view over the settings, which outlive it and keep all there is to keep.
class PresetConfDlg : public QDialog
{
    Q_OBJECT

public:
    // Over the process's settings in force.
    explicit PresetConfDlg(QWidget *parent = nullptr);
    explicit PresetConfDlg(SettingsInForce *settings, QWidget *parent = nullptr);
    ~PresetConfDlg() override;

    // Readers of the process's settings in force.
    static int getBaseSource();
    static int getBaseDestination();
    static int getRangeMax();
    static int getRangeMin();
    static QString getName();
    static bool getBinInverse();
    static bool getEndianBig();
    static SignedForm getSignedForm();
    static PointForm getPointForm();
    static int getFractionBits();
    static int getMaxRangeValue();

    // Puts a preset of the file in force; false, with nothing changed, when the
    // file no longer holds it.
    static bool onLoad(const QString &presetName);

signals:
    void updateList();
    // Delete has put the start-up settings in force.
    void deleted();

private slots:
    void onSave();
    void onBaseSourceChanged(int value);
    void onBaseSourceEdited();
    void onBaseDestinationChanged(int value);
    void onBaseDestinationEdited();
    void onRangeMaxChanged(int value);
    void onRangeMinChanged(int value);
    void onBinInverseChanged(bool value);
    void onEndianBigChanged();
    void onSignedFormChanged(int index);
    void onPointFormChanged(int index);
    void onFractionBitsChanged(int value);
    void onDelete();

private:
    QGroupBox *createGeneralGroup();
    QGroupBox *createBinaryGroup();
    QGroupBox *createMultibyteGroup();
    QGroupBox *createSignedGroup();
    QGroupBox *createPointGroup();
    QHBoxLayout *createButtons();
    StepSpinBox *createSpin(const char *objectName, const QString &accessibleName);

    DrillSettings current() const;
    void put(const DrillSettings &settings);
    void setTitle();
    void setValue();
    void offOnBinary();
    void offOnMultibyte();
    void offOnSigned();
    void offOnPoint();
    void keepBasesApart(QSpinBox *edited, QSpinBox *other);

    SettingsInForce *const settingsInForce;

    QGroupBox *generalGroup;
    QGroupBox *binaryGroup;
    QGroupBox *multibyteGroup;
    QGroupBox *signedGroup;
    QGroupBox *pointGroup;
    QVBoxLayout *dialogLayout;
    QGridLayout *generalLayout;
    QGridLayout *binaryLayout;
    QGridLayout *multibyteLayout;
    QGridLayout *signedLayout;
    QGridLayout *pointLayout;
    QLabel *basesCaption;
    QLabel *rangeCaption;
    QSpinBox *baseSourceSpin;
    QSpinBox *baseDestinationSpin;
    QSpinBox *rangeMinSpin;
    QSpinBox *rangeMaxSpin;
    QCheckBox *binInverseCheck;
    QRadioButton *bigEndianRadio;
    QRadioButton *littleEndianRadio;
    QLabel *signedFormCaption;
    QComboBox *signedFormCombo;
    QLabel *pointFormCaption;
    QComboBox *pointFormCombo;
    QLabel *fractionBitsCaption;
    QSpinBox *fractionBitsSpin;
    QHBoxLayout *buttonLayout;
    QPushButton *saveAsButton;
    QPushButton *deleteButton;
    QPushButton *closeButton;
};

#endif // PRESETCONFDLG_H
