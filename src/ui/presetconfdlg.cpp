// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetconfdlg.h"

#include "messagebox.h"
#include "presetstore.h"
#include "returnkeyfilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

int PresetConfDlg::baseSource = DrillSettings().baseSource;
int PresetConfDlg::baseDestination = DrillSettings().baseDestination;
int PresetConfDlg::rangeMin = DrillSettings().rangeMin;
int PresetConfDlg::rangeMax = DrillSettings().rangeMax;
int PresetConfDlg::maxRangeValue = Drill::wideFullScale;
bool PresetConfDlg::binInverse = DrillSettings().binInverse;
bool PresetConfDlg::endianBig = DrillSettings().endianBig;
int PresetConfDlg::signedForm = DrillSettings().signedForm;
QString PresetConfDlg::name = defaultPresetName();
DrillSettings PresetConfDlg::presetSettings = DrillSettings();

PresetConfDlg::PresetConfDlg(QWidget *parent)
    : QDialog(parent)
{
    setTitle();

    dialogLayout = new QVBoxLayout(this);

    generalGroup = new QGroupBox(tr("General"));
    generalGroup->setObjectName(QStringLiteral("generalGroup"));
    dialogLayout->addWidget(generalGroup);

    basesCaption = new QLabel(tr("Bases (sourece/destination) 2 - 36"));
    basesCaption->setObjectName(QStringLiteral("basesCaption"));
    rangeCaption = new QLabel(tr("Numbers range (min/max) 0 - %1").arg(maxRangeValue));
    rangeCaption->setObjectName(QStringLiteral("rangeCaption"));

    // The bases get their range before any slot listens, so that clamping the
    // initial 0 up to 2 does not overwrite the settings in force.
    baseSourceSpin = new QSpinBox;
    baseSourceSpin->setObjectName(QStringLiteral("baseSourceSpin"));
    baseSourceSpin->setAccessibleName(tr("Source base"));
    baseSourceSpin->setRange(Drill::minBase, Drill::maxBase);
    connect(baseSourceSpin, &QSpinBox::valueChanged, this, &PresetConfDlg::onBaseSourceChanged);
    connect(baseSourceSpin, &QSpinBox::editingFinished, this, &PresetConfDlg::onBaseSourceEdited);

    baseDestinationSpin = new QSpinBox;
    baseDestinationSpin->setObjectName(QStringLiteral("baseDestinationSpin"));
    baseDestinationSpin->setAccessibleName(tr("Destination base"));
    baseDestinationSpin->setRange(Drill::minBase, Drill::maxBase);
    connect(baseDestinationSpin, &QSpinBox::valueChanged, this, &PresetConfDlg::onBaseDestinationChanged);
    connect(baseDestinationSpin, &QSpinBox::editingFinished, this, &PresetConfDlg::onBaseDestinationEdited);

    rangeMaxSpin = new QSpinBox;
    rangeMaxSpin->setObjectName(QStringLiteral("rangeMaxSpin"));
    rangeMaxSpin->setAccessibleName(tr("Largest value"));
    connect(rangeMaxSpin, &QSpinBox::valueChanged, this, &PresetConfDlg::onRangeMaxChanged);

    rangeMinSpin = new QSpinBox;
    rangeMinSpin->setObjectName(QStringLiteral("rangeMinSpin"));
    rangeMinSpin->setAccessibleName(tr("Smallest value"));
    connect(rangeMinSpin, &QSpinBox::valueChanged, this, &PresetConfDlg::onRangeMinChanged);

    // A typed number counts once its edit is finished (Return, the focus
    // leaving, an arrow), so that the rules never act on the digits typed on
    // the way: 65535 passes through 6, which would narrow the range.
    for (QSpinBox *box : { baseSourceSpin, baseDestinationSpin, rangeMaxSpin, rangeMinSpin })
        box->setKeyboardTracking(false);

    generalLayout = new QGridLayout;
    generalLayout->addWidget(basesCaption, 0, 0, Qt::AlignLeft);
    generalLayout->addWidget(baseSourceSpin, 0, 1, Qt::AlignLeft);
    generalLayout->addWidget(baseDestinationSpin, 0, 2, Qt::AlignLeft);
    generalLayout->addWidget(rangeCaption, 1, 0, Qt::AlignLeft);
    generalLayout->addWidget(rangeMinSpin, 1, 1, Qt::AlignLeft);
    generalLayout->addWidget(rangeMaxSpin, 1, 2, Qt::AlignLeft);
    generalGroup->setLayout(generalLayout);

    binaryGroup = new QGroupBox(tr("Binary"));
    binaryGroup->setObjectName(QStringLiteral("binaryGroup"));
    dialogLayout->addWidget(binaryGroup);
    binaryLayout = new QGridLayout;
    binInverseCheck = new QCheckBox(tr("Inverse byte order"), this);
    binInverseCheck->setObjectName(QStringLiteral("binInverseCheck"));
    // The captions are the program's own; these say what the options really do.
    explain(binInverseCheck,
        tr("Numbers in base 2, in the tasks and in your answers, are written least significant bit first: "
           "all their binary digits in reverse order, the fill zeros included (6 is 01100000). "
           "Offered for ranges up to 255."));
    connect(binInverseCheck, &QCheckBox::toggled, this, &PresetConfDlg::onBinInverseChanged);
    binaryLayout->addWidget(binInverseCheck, 0, 0, Qt::AlignLeft);
    binaryGroup->setLayout(binaryLayout);

    multibyteGroup = new QGroupBox(tr("Multibyte"));
    multibyteGroup->setObjectName(QStringLiteral("multibyteGroup"));
    dialogLayout->addWidget(multibyteGroup);
    multibyteLayout = new QGridLayout;
    bigEndianRadio = new QRadioButton(tr("Big-endian"));
    bigEndianRadio->setObjectName(QStringLiteral("bigEndianRadio"));
    explain(bigEndianRadio,
        tr("In ranges above 255, numbers in base 2 and 16, in the tasks and in your answers, have the two bytes "
           "of their 16-bit value exchanged, which writes the low byte first (500, hexadecimal 01f4, is f401)."));
    connect(bigEndianRadio, &QRadioButton::toggled, this, &PresetConfDlg::onEndianBigChanged);
    littleEndianRadio = new QRadioButton(tr("Little-endian"));
    littleEndianRadio->setObjectName(QStringLiteral("littleEndianRadio"));
    explain(littleEndianRadio,
        tr("Numbers are written as usual: the two bytes of a 16-bit value keep their order, the high byte first "
           "(500 is 01f4 in base 16)."));
    littleEndianRadio->setChecked(true);
    multibyteLayout->addWidget(bigEndianRadio, 0, 0, Qt::AlignLeft);
    multibyteLayout->addWidget(littleEndianRadio, 0, 1, Qt::AlignLeft);
    multibyteGroup->setLayout(multibyteLayout);

    signedGroup = new QGroupBox(tr("Signed numbers"));
    signedGroup->setObjectName(QStringLiteral("signedGroup"));
    dialogLayout->addWidget(signedGroup);
    signedLayout = new QGridLayout;
    signedFormCombo = new QComboBox;
    signedFormCombo->setObjectName(QStringLiteral("signedFormCombo"));
    signedFormCombo->setAccessibleName(tr("Signed form"));
    // In the order of SignedForm, whose values the preset stores.
    const QPair<QString, QString> forms[] = {
        { tr("Unsigned"), tr("Numbers from 0 up, as in the other drills: 11111011 is 251.") },
        { tr("Two's complement"),
            tr("A pattern with the top bit set stands for itself less 2 to the power of the width: "
               "11111011 is 251 − 256 = −5.") },
        { tr("One's complement"),
            tr("A negative number has the bits of its magnitude inverted: 11111011 is −4, "
               "and 11111111 is the negative zero.") },
        { tr("Sign and magnitude"),
            tr("The top bit is the sign, the other bits are the magnitude: 11111011 is −123, "
               "and 10000000 is the negative zero.") },
    };
    for (const auto &[caption, meaning] : forms) {
        signedFormCombo->addItem(caption);
        signedFormCombo->setItemData(signedFormCombo->count() - 1, meaning, Qt::ToolTipRole);
    }
    explain(signedFormCombo,
        tr("The numbers in base 10, in the tasks and in your answers, are signed: each stands for a bit pattern "
           "of 8 bits in ranges up to 255, and of 16 bits above, which the other base shows. "
           "Offered where one of the bases is 10."));
    connect(signedFormCombo, &QComboBox::currentIndexChanged, this, &PresetConfDlg::onSignedFormChanged);
    // A screen reader on Linux names a combo box by its label and says its
    // current text as the name otherwise.
    signedFormCaption = new QLabel(tr("Signed form:"));
    signedFormCaption->setObjectName(QStringLiteral("signedFormCaption"));
    signedFormCaption->setBuddy(signedFormCombo);
    signedLayout->addWidget(signedFormCaption, 0, 0, Qt::AlignLeft);
    signedLayout->addWidget(signedFormCombo, 0, 1, Qt::AlignLeft);
    signedGroup->setLayout(signedLayout);

    buttonLayout = new QHBoxLayout;
    saveAsButton = new QPushButton(tr("Save As..."));
    saveAsButton->setObjectName(QStringLiteral("saveAsButton"));
    connect(saveAsButton, &QPushButton::clicked, this, &PresetConfDlg::onSave);
    deleteButton = new QPushButton(tr("Delete"));
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    connect(deleteButton, &QPushButton::clicked, this, &PresetConfDlg::onDelete);
    closeButton = new QPushButton(tr("Close"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // Return and Enter press the focused button, as Space does, with any
    // modifier held. The buttons are not auto-default, so that Return in a
    // spin box only finishes its edit.
    auto *returnPresses = new ReturnKeyFilter({}, ReturnKeyFilter::clickButton, this);
    for (QPushButton *button : { saveAsButton, deleteButton, closeButton }) {
        button->setAutoDefault(false);
        returnPresses->watch(button);
        buttonLayout->addWidget(button, 0, Qt::AlignRight);
    }
    dialogLayout->addLayout(buttonLayout);

    saveAsButton->adjustSize();
    deleteButton->setFixedSize(saveAsButton->size());
    closeButton->setFixedSize(saveAsButton->size());

    offOnMultibyte();
    offOnBinary();
    setValue();
    // After the controls show the settings, so that a form that a hand-made
    // preset gives a drill without base 10 goes back to unsigned.
    offOnSigned();

    adjustSize();
    setFixedSize(size());
    // Settings changed before, and a setting that the controls could not
    // show as it was, are no longer the preset's.
    setWindowModified(isModified());
}

PresetConfDlg::~PresetConfDlg()
{
    // Hiding takes the focus out of the dialog, and a spin box losing it runs
    // this dialog's slots: that must happen while the dialog is still whole.
    hide();
}

int PresetConfDlg::getBaseSource()
{
    return baseSource;
}

int PresetConfDlg::getBaseDestination()
{
    return baseDestination;
}

int PresetConfDlg::getRangeMax()
{
    return rangeMax;
}

int PresetConfDlg::getRangeMin()
{
    return rangeMin;
}

QString PresetConfDlg::getName()
{
    return name;
}

bool PresetConfDlg::getBinInverse()
{
    return binInverse;
}

bool PresetConfDlg::getEndianBig()
{
    return endianBig;
}

int PresetConfDlg::getSignedForm()
{
    return signedForm;
}

int PresetConfDlg::getMaxRangeValue()
{
    return maxRangeValue;
}

DrillSettings PresetConfDlg::drillSettings()
{
    return { getBaseSource(), getBaseDestination(), getRangeMin(), getRangeMax(), getBinInverse(), getEndianBig(),
        getSignedForm() };
}

bool PresetConfDlg::isModified()
{
    return drillSettings() != presetSettings;
}

bool PresetConfDlg::onLoad(const QString &presetName)
{
    // A missing key keeps its setting in force, but the signed form came after
    // most presets were written: those without it are unsigned ones.
    DrillSettings base = drillSettings();
    base.signedForm = int(SignedForm::Unsigned);
    const std::optional<DrillSettings> loaded = PresetStore::instance()->load(presetName, base);
    if (!loaded)
        return false;
    // A hand-edited file may hold anything; the drill and the dialog need their limits.
    putInForce(Drill::bounded(*loaded, maxRangeValue));
    presetSettings = drillSettings();
    name = presetName;
    return true;
}

void PresetConfDlg::restoreDefaults()
{
    putInForce(DrillSettings());
    presetSettings = drillSettings();
    name = defaultPresetName();
}

void PresetConfDlg::putInForce(const DrillSettings &settings)
{
    baseSource = settings.baseSource;
    baseDestination = settings.baseDestination;
    rangeMax = settings.rangeMax;
    rangeMin = settings.rangeMin;
    binInverse = settings.binInverse;
    endianBig = settings.endianBig;
    signedForm = settings.signedForm;
}

void PresetConfDlg::onSave()
{
    const std::optional<QString> text = MessageBox::getText(this, tr("Preset name"), tr("Name"));
    if (!text || text->isEmpty())
        return;
    if (const QString problem = nameProblemText(*text); !problem.isEmpty()) {
        MessageBox::warning(this, tr("Preset name"), problem);
        return;
    }
    const PresetStore::Result saved = PresetStore::instance()->save(*text, drillSettings());
    if (!PresetStore::succeeded(saved)) {
        warnUnwritten(saved);
        return;
    }
    name = *text;
    presetSettings = drillSettings();
    setWindowModified(false);
    setTitle();
    emit updateList();
}

void PresetConfDlg::onBaseSourceChanged(int value)
{
    baseSource = value;
    setWindowModified(isModified());
}

void PresetConfDlg::onBaseSourceEdited()
{
    keepBasesApart(baseSourceSpin, baseDestinationSpin);
}

void PresetConfDlg::onBaseDestinationChanged(int value)
{
    baseDestination = value;
    setWindowModified(isModified());
}

void PresetConfDlg::onBaseDestinationEdited()
{
    keepBasesApart(baseDestinationSpin, baseSourceSpin);
}

void PresetConfDlg::onRangeMaxChanged(int value)
{
    rangeMax = value;
    // At a maximum of 0 the minimum stays 0: a range of 0 to 0 deals zeros.
    const int highestMin = qMax(0, value - 1);
    if (value <= rangeMin)
        rangeMin = highestMin;
    rangeMinSpin->setMaximum(highestMin);
    offOnMultibyte();
    offOnBinary();
    setWindowModified(isModified());
}

void PresetConfDlg::onRangeMinChanged(int value)
{
    rangeMin = value;
    setWindowModified(isModified());
}

void PresetConfDlg::onBinInverseChanged(bool value)
{
    binInverse = value;
    setWindowModified(isModified());
}

void PresetConfDlg::onEndianBigChanged()
{
    endianBig = bigEndianRadio->isChecked();
    setWindowModified(isModified());
}

void PresetConfDlg::onSignedFormChanged(int index)
{
    signedForm = index;
    setWindowModified(isModified());
}

void PresetConfDlg::onDelete()
{
    // An empty group would stand for the whole file.
    if (!name.isEmpty()) {
        const PresetStore::Result removed = PresetStore::instance()->remove(name);
        if (!PresetStore::succeeded(removed)) {
            warnUnwritten(removed);
            return;
        }
    }
    restoreDefaults();
    setValue();
    offOnMultibyte();
    offOnBinary();
    offOnSigned();
    setTitle();
    setWindowModified(false);
    emit updateList();
    emit deleted();
}

void PresetConfDlg::setTitle()
{
    setWindowTitle(tr("Preset \"%1\"[*]").arg(name));
}

void PresetConfDlg::setValue()
{
    // Lowering the maximum below a box's old minimum clamps that box on the
    // way; the minimum in force must survive it.
    const int wantedMin = rangeMin;
    rangeMaxSpin->setRange(0, maxRangeValue);
    baseSourceSpin->setValue(baseSource);
    baseDestinationSpin->setValue(baseDestination);
    rangeMaxSpin->setValue(rangeMax);
    rangeMinSpin->setRange(0, qMax(0, rangeMax - 1));
    rangeMinSpin->setValue(wantedMin);
    rangeMin = rangeMinSpin->value();
    binInverseCheck->setChecked(binInverse);
    if (endianBig)
        bigEndianRadio->setChecked(true);
    else
        littleEndianRadio->setChecked(true);
    signedFormCombo->setCurrentIndex(signedForm);
}

void PresetConfDlg::offOnBinary()
{
    const bool offered = !Drill::isWideRange(rangeMax) && (baseDestination == 2 || baseSource == 2);
    binaryGroup->setEnabled(offered);
    if (!offered)
        binInverseCheck->setChecked(false);
}

void PresetConfDlg::offOnMultibyte()
{
    const auto binaryOrHex = [](int base) { return base == 2 || base == 16; };
    const bool offered = Drill::isWideRange(rangeMax) && (binaryOrHex(baseDestination) || binaryOrHex(baseSource));
    multibyteGroup->setEnabled(offered);
    if (!offered)
        littleEndianRadio->setChecked(true);
}

void PresetConfDlg::offOnSigned()
{
    const bool offered = baseSource == 10 || baseDestination == 10;
    signedGroup->setEnabled(offered);
    if (!offered)
        signedFormCombo->setCurrentIndex(int(SignedForm::Unsigned));
}

// A tooltip in rich text, so that Qt wraps it, and the same words as the
// description a screen reader gives.
void PresetConfDlg::explain(QWidget *control, const QString &text)
{
    control->setToolTip(QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()));
    control->setAccessibleDescription(text);
}

void PresetConfDlg::keepBasesApart(QSpinBox *edited, QSpinBox *other)
{
    const int value = edited->value();
    if (other->value() == value)
        other->setValue(other->value() == other->maximum() ? value - 1 : value + 1);
    offOnBinary();
    offOnMultibyte();
    offOnSigned();
}

QString PresetConfDlg::nameProblemText(const QString &text)
{
    switch (PresetStore::nameProblem(text)) {
    case PresetStore::NameProblem::None:
        break;
    case PresetStore::NameProblem::Separator:
        return tr("A preset name cannot contain \"/\" or \"\\\". Please choose another name.");
    case PresetStore::NameProblem::FoldsIntoGeneral:
        return tr("The preset file cannot keep \"%1\" apart from \"General\". Please choose another name.").arg(text);
    case PresetStore::NameProblem::TooLong:
        return tr("A preset name can be at most %1 characters long. Please choose a shorter name.")
            .arg(PresetStore::maxNameLength);
    }
    return QString();
}

QString PresetConfDlg::causeText(const PresetStore::Result &result)
{
    switch (result.outcome) {
    case PresetStore::Outcome::Written:
    case PresetStore::Outcome::Unchanged:
    case PresetStore::Outcome::NotWritten:
        break;
    case PresetStore::Outcome::InUse:
        return tr("It is in use by another program; please try again in a moment.");
    case PresetStore::Outcome::DiskFull:
        return tr("The disk is full.");
    case PresetStore::Outcome::NoPermission:
        return tr("You have no permission to change it.");
    case PresetStore::Outcome::OwnedByOther:
        return tr("It is owned by %1.").arg(result.detail);
    case PresetStore::Outcome::HardLinked:
        return tr("It has %n names (hard links), which a new version would part.", nullptr, result.detail.toInt());
    case PresetStore::Outcome::Unreadable:
        return tr("It could not be read, and a new version would lose the presets in it.");
    case PresetStore::Outcome::Untrusted:
        return result.detail + QLatin1Char('.');
    }
    return QString();
}

void PresetConfDlg::warnUnwritten(const PresetStore::Result &result)
{
    QStringList text {
        tr("The preset file %1 could not be written.").arg(QDir::toNativeSeparators(PresetStore::path()))
    };
    if (const QString cause = causeText(result); !cause.isEmpty())
        text << cause;
    text << tr("Your presets there are unchanged.");
    MessageBox::warning(this, tr("Preset file"), text.join(QLatin1Char(' ')));
}
