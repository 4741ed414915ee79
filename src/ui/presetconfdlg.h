// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRESETCONFDLG_H
#define PRESETCONFDLG_H

#include "drill.h"
#include "presetstore.h"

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

// Edits the drill settings live and saves or deletes named presets. The drill
// settings themselves are one record per process, held here as static data.
class PresetConfDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PresetConfDlg(QWidget *parent = nullptr);
    ~PresetConfDlg() override;

    static int getBaseSource();
    static int getBaseDestination();
    static int getRangeMax();
    static int getRangeMin();
    static QString getName();
    static bool getBinInverse();
    static bool getEndianBig();
    static int getSignedForm();
    static int getMaxRangeValue();

    // The settings in force, as one value for the drill rules.
    static DrillSettings drillSettings();
    // Whether they differ from the preset's as it was loaded or saved: the
    // marker of the dialog's title, which outlives the dialog.
    static bool isModified();

    // False, with nothing changed, when the file no longer holds the preset.
    static bool onLoad(const QString &presetName);
    // Back to the settings every start begins with.
    static void restoreDefaults();
    // Settings that are no preset's, such as a skill's, the preset's name kept.
    static void putInForce(const DrillSettings &settings);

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
    void onDelete();

private:
    void setTitle();
    void setValue();
    void offOnBinary();
    void offOnMultibyte();
    void offOnSigned();
    static void explain(QWidget *control, const QString &text);
    void keepBasesApart(QSpinBox *edited, QSpinBox *other);
    static QString nameProblemText(const QString &text);
    // Why a change of the preset file failed, as a sentence about the file;
    // empty when there is nothing more to say than that it failed.
    static QString causeText(const PresetStore::Result &result);
    void warnUnwritten(const PresetStore::Result &result);

    static int baseSource;
    static int baseDestination;
    static int rangeMin;
    static int rangeMax;
    static int maxRangeValue;
    static bool binInverse;
    static bool endianBig;
    static int signedForm;
    static QString name;
    static DrillSettings presetSettings;

    QGroupBox *generalGroup;
    QGroupBox *binaryGroup;
    QGroupBox *multibyteGroup;
    QGroupBox *signedGroup;
    QVBoxLayout *dialogLayout;
    QGridLayout *generalLayout;
    QGridLayout *binaryLayout;
    QGridLayout *multibyteLayout;
    QGridLayout *signedLayout;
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
    QHBoxLayout *buttonLayout;
    QPushButton *saveAsButton;
    QPushButton *deleteButton;
    QPushButton *closeButton;
};

#endif // PRESETCONFDLG_H
