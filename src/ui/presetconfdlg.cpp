// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetconfdlg.h"

#include "busycursor.h"
#include "messagebox.h"
#include "presetstore.h"
#include "returnkeyfilter.h"
#include "settingsinforce.h"
#include "stepspinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A tooltip in rich text, so that Qt wraps it, and the same words as the
// description a screen reader gives.
void explain(QWidget *control, const QString &text)
{
    control->setToolTip(QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()));
    control->setAccessibleDescription(text);
}

QString nameProblemText(const QString &text)
{
    switch (PresetStore::nameProblem(text)) {
    case PresetStore::NameProblem::None:
        break;
    case PresetStore::NameProblem::Separator:
        return PresetConfDlg::tr("A preset name cannot contain \"/\" or \"\\\". Please choose another name.");
    case PresetStore::NameProblem::FoldsIntoGeneral:
        return PresetConfDlg::tr(
            "The preset file cannot keep \"%1\" apart from \"General\". Please choose another name.")
            .arg(text);
    case PresetStore::NameProblem::TooLong:
        return PresetConfDlg::tr("A preset name can be at most %1 characters long. Please choose a shorter name.")
            .arg(PresetStore::maxNameLength);
    }
    return QString();
}

// Why a change of the preset file failed, as a sentence about the file;
// empty when there is nothing more to say than that it failed.
QString causeText(const PresetStore::Result &result)
{
    switch (result.outcome) {
    case PresetStore::Outcome::Written:
    case PresetStore::Outcome::Unchanged:
    case PresetStore::Outcome::NotWritten:
        break;
    case PresetStore::Outcome::InUse:
        return PresetConfDlg::tr("It is in use by another program; please try again in a moment.");
    case PresetStore::Outcome::DiskFull:
        return PresetConfDlg::tr("The disk is full.");
    case PresetStore::Outcome::NoPermission:
        return PresetConfDlg::tr("You have no permission to change it.");
    case PresetStore::Outcome::OwnedByOther:
        return PresetConfDlg::tr("It is owned by %1.").arg(result.detail);
    case PresetStore::Outcome::HardLinked:
        return PresetConfDlg::tr(
            "It has %n names (hard links), which a new version would part.", nullptr, result.detail.toInt());
    case PresetStore::Outcome::Unreadable:
        return PresetConfDlg::tr("It could not be read, and a new version would lose the presets in it.");
    case PresetStore::Outcome::Untrusted:
        return result.detail + QLatin1Char('.');
    }
    return QString();
}

void warnUnwritten(QWidget *parent, const PresetStore::Result &result)
{
    QStringList text {
        PresetConfDlg::tr("The preset file %1 could not be written.").arg(QDir::toNativeSeparators(PresetStore::path()))
    };
    if (const QString cause = causeText(result); !cause.isEmpty())
        text << cause;
    text << PresetConfDlg::tr("Your presets there are unchanged.");
    MessageBox::warning(parent, PresetConfDlg::tr("Preset file"), text.join(QLatin1Char(' ')));
}

// The preset file is changed under a lock that another program may hold for
// seconds, and a version only counts once it has settled on the disk.
template<class Work> PresetStore::Result storeWork(Work work)
{
    const BusyCursor busy;
    return work(PresetStore::instance());
}

} // namespace

PresetConfDlg::PresetConfDlg(QWidget *parent)
    : PresetConfDlg(SettingsInForce::instance(), parent)
{
}

PresetConfDlg::PresetConfDlg(SettingsInForce *settings, QWidget *parent)
    : QDialog(parent)
    , settingsInForce(settings)
{
    setTitle();

    dialogLayout = new QVBoxLayout(this);
    dialogLayout->addWidget(createGeneralGroup());
    dialogLayout->addWidget(createBinaryGroup());
    dialogLayout->addWidget(createMultibyteGroup());
    dialogLayout->addWidget(createSignedGroup());
    dialogLayout->addWidget(createPointGroup());
    dialogLayout->addLayout(createButtons());

    saveAsButton->adjustSize();
    deleteButton->setFixedSize(saveAsButton->size());
    closeButton->setFixedSize(saveAsButton->size());

    offOnMultibyte();
    offOnBinary();
    setValue();
    // After the controls show the settings, so that a form that a hand-made
    // preset gives a drill without base 10 goes back to unsigned, and a
    // reading with a point to none where no base 10 faces a 2 or 16.
    offOnPoint();
    offOnSigned();

    adjustSize();
    setFixedSize(size());
    // Settings changed before, and a setting that the controls could not
    // show as it was, are no longer the preset's.
    setWindowModified(settingsInForce->isModified());
}

StepSpinBox *PresetConfDlg::createSpin(const char *objectName, const QString &accessibleName)
{
    auto *box = new StepSpinBox;
    box->setObjectName(QLatin1String(objectName));
    box->setAccessibleName(accessibleName);
    // A typed number counts once its edit is finished (Return, the focus
    // leaving, an arrow), so that the rules never act on the digits typed on
    // the way: 65535 passes through 6, which would narrow the range.
    box->setKeyboardTracking(false);
    return box;
}

QGroupBox *PresetConfDlg::createGeneralGroup()
{
    generalGroup = new QGroupBox(tr("General"));
    generalGroup->setObjectName(QStringLiteral("generalGroup"));

    basesCaption = new QLabel(tr("Bases (sourece/destination) 2 - 36"));
    basesCaption->setObjectName(QStringLiteral("basesCaption"));
    rangeCaption = new QLabel(tr("Numbers range (min/max) 0 - %1").arg(getMaxRangeValue()));
    rangeCaption->setObjectName(QStringLiteral("rangeCaption"));

    // The bases get their range before any slot listens, so that clamping the
    // initial 0 up to 2 does not overwrite the settings in force. A step of
    // the arrows applies the rules at once, a typed base once it is finished.
    StepSpinBox *source = createSpin("baseSourceSpin", tr("Source base"));
    source->setRange(Drill::minBase, Drill::maxBase);
    connect(source, &QSpinBox::valueChanged, this, &PresetConfDlg::onBaseSourceChanged);
    connect(source, &QSpinBox::editingFinished, this, &PresetConfDlg::onBaseSourceEdited);
    connect(source, &StepSpinBox::stepped, this, &PresetConfDlg::onBaseSourceEdited);
    baseSourceSpin = source;

    StepSpinBox *destination = createSpin("baseDestinationSpin", tr("Destination base"));
    destination->setRange(Drill::minBase, Drill::maxBase);
    connect(destination, &QSpinBox::valueChanged, this, &PresetConfDlg::onBaseDestinationChanged);
    connect(destination, &QSpinBox::editingFinished, this, &PresetConfDlg::onBaseDestinationEdited);
    connect(destination, &StepSpinBox::stepped, this, &PresetConfDlg::onBaseDestinationEdited);
    baseDestinationSpin = destination;

    rangeMaxSpin = createSpin("rangeMaxSpin", tr("Largest value"));
    connect(rangeMaxSpin, &QSpinBox::valueChanged, this, &PresetConfDlg::onRangeMaxChanged);

    rangeMinSpin = createSpin("rangeMinSpin", tr("Smallest value"));
    connect(rangeMinSpin, &QSpinBox::valueChanged, this, &PresetConfDlg::onRangeMinChanged);

    generalLayout = new QGridLayout;
    generalLayout->addWidget(basesCaption, 0, 0, Qt::AlignLeft);
    generalLayout->addWidget(baseSourceSpin, 0, 1, Qt::AlignLeft);
    generalLayout->addWidget(baseDestinationSpin, 0, 2, Qt::AlignLeft);
    generalLayout->addWidget(rangeCaption, 1, 0, Qt::AlignLeft);
    generalLayout->addWidget(rangeMinSpin, 1, 1, Qt::AlignLeft);
    generalLayout->addWidget(rangeMaxSpin, 1, 2, Qt::AlignLeft);
    generalGroup->setLayout(generalLayout);
    return generalGroup;
}

QGroupBox *PresetConfDlg::createBinaryGroup()
{
    binaryGroup = new QGroupBox(tr("Binary"));
    binaryGroup->setObjectName(QStringLiteral("binaryGroup"));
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
    return binaryGroup;
}

QGroupBox *PresetConfDlg::createMultibyteGroup()
{
    multibyteGroup = new QGroupBox(tr("Multibyte"));
    multibyteGroup->setObjectName(QStringLiteral("multibyteGroup"));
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
    return multibyteGroup;
}

QGroupBox *PresetConfDlg::createSignedGroup()
{
    signedGroup = new QGroupBox(tr("Signed numbers"));
    signedGroup->setObjectName(QStringLiteral("signedGroup"));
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
    return signedGroup;
}

QGroupBox *PresetConfDlg::createPointGroup()
{
    pointGroup = new QGroupBox(tr("Numbers with a point"));
    pointGroup->setObjectName(QStringLiteral("pointGroup"));
    pointLayout = new QGridLayout;
    pointFormCombo = new QComboBox;
    pointFormCombo->setObjectName(QStringLiteral("pointFormCombo"));
    pointFormCombo->setAccessibleName(tr("Reading with a point"));
    // In the order of PointForm, whose values the preset stores.
    const QPair<QString, QString> forms[] = {
        { tr("None"), tr("Whole numbers, as in the other drills: 00011000 is 24.") },
        { tr("Fixed point"),
            tr("The pattern's value, in the signed form, divided by 2 to the power of the bits after the point: "
               "0001.1000 is 24 / 16 = 1.5.") },
        { tr("Floating point"),
            tr("A sign bit, exponent bits less their bias, and fraction bits after a hidden 1, as IEEE 754 "
               "defines them: half precision of 16 bits in ranges above 255, and up to 255 an 8-bit minifloat "
               "of 4 exponent bits and 3 fraction bits. The signed form does not apply.") },
    };
    for (const auto &[caption, meaning] : forms) {
        pointFormCombo->addItem(caption);
        pointFormCombo->setItemData(pointFormCombo->count() - 1, meaning, Qt::ToolTipRole);
    }
    explain(pointFormCombo,
        tr("The numbers in base 10, in the tasks and in your answers, have a point: each stands for a bit "
           "pattern of 8 bits in ranges up to 255, and of 16 bits above, which the other base shows. "
           "Offered where one of the bases is 10 and the other 2 or 16."));
    connect(pointFormCombo, &QComboBox::currentIndexChanged, this, &PresetConfDlg::onPointFormChanged);
    pointFormCaption = new QLabel(tr("Reading:"));
    pointFormCaption->setObjectName(QStringLiteral("pointFormCaption"));
    pointFormCaption->setBuddy(pointFormCombo);

    fractionBitsSpin = createSpin("fractionBitsSpin", tr("Bits after the point"));
    fractionBitsSpin->setRange(1, Drill::patternBits(current()) - 1);
    explain(fractionBitsSpin,
        tr("How many bits of the pattern stand after the binary point in fixed point: "
           "4 of 8 bits make Q4.4, whose step is 1/16."));
    connect(fractionBitsSpin, &QSpinBox::valueChanged, this, &PresetConfDlg::onFractionBitsChanged);
    fractionBitsCaption = new QLabel(tr("Bits after the point:"));
    fractionBitsCaption->setObjectName(QStringLiteral("fractionBitsCaption"));
    fractionBitsCaption->setBuddy(fractionBitsSpin);

    pointLayout->addWidget(pointFormCaption, 0, 0, Qt::AlignLeft);
    pointLayout->addWidget(pointFormCombo, 0, 1, Qt::AlignLeft);
    pointLayout->addWidget(fractionBitsCaption, 1, 0, Qt::AlignLeft);
    pointLayout->addWidget(fractionBitsSpin, 1, 1, Qt::AlignLeft);
    pointGroup->setLayout(pointLayout);
    return pointGroup;
}

QHBoxLayout *PresetConfDlg::createButtons()
{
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
    return buttonLayout;
}

PresetConfDlg::~PresetConfDlg()
{
    // Hiding takes the focus out of the dialog, and a spin box losing it runs
    // this dialog's slots: that must happen while the dialog is still whole.
    hide();
}

int PresetConfDlg::getBaseSource()
{
    return SettingsInForce::instance()->settings().baseSource;
}

int PresetConfDlg::getBaseDestination()
{
    return SettingsInForce::instance()->settings().baseDestination;
}

int PresetConfDlg::getRangeMax()
{
    return SettingsInForce::instance()->settings().rangeMax;
}

int PresetConfDlg::getRangeMin()
{
    return SettingsInForce::instance()->settings().rangeMin;
}

QString PresetConfDlg::getName()
{
    return SettingsInForce::instance()->presetName();
}

bool PresetConfDlg::getBinInverse()
{
    return SettingsInForce::instance()->settings().binInverse;
}

bool PresetConfDlg::getEndianBig()
{
    return SettingsInForce::instance()->settings().endianBig;
}

SignedForm PresetConfDlg::getSignedForm()
{
    return SettingsInForce::instance()->settings().signedForm;
}

PointForm PresetConfDlg::getPointForm()
{
    return SettingsInForce::instance()->settings().pointForm;
}

int PresetConfDlg::getFractionBits()
{
    return SettingsInForce::instance()->settings().fractionBits;
}

int PresetConfDlg::getMaxRangeValue()
{
    return SettingsInForce::maxRangeValue;
}

bool PresetConfDlg::onLoad(const QString &presetName)
{
    return SettingsInForce::instance()->load(presetName);
}

DrillSettings PresetConfDlg::current() const
{
    return settingsInForce->settings();
}

// Every change of a control goes into the settings in force at once.
void PresetConfDlg::put(const DrillSettings &settings)
{
    settingsInForce->setSettings(settings);
    setWindowModified(settingsInForce->isModified());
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
    const DrillSettings settings = current();
    const PresetStore::Result saved = storeWork([&](PresetStore *store) { return store->save(*text, settings); });
    if (!PresetStore::succeeded(saved)) {
        warnUnwritten(this, saved);
        return;
    }
    settingsInForce->setPreset(*text, settings);
    setWindowModified(false);
    setTitle();
    emit updateList();
}

void PresetConfDlg::onBaseSourceChanged(int value)
{
    DrillSettings settings = current();
    settings.baseSource = value;
    put(settings);
}

void PresetConfDlg::onBaseSourceEdited()
{
    keepBasesApart(baseSourceSpin, baseDestinationSpin);
}

void PresetConfDlg::onBaseDestinationChanged(int value)
{
    DrillSettings settings = current();
    settings.baseDestination = value;
    put(settings);
}

void PresetConfDlg::onBaseDestinationEdited()
{
    keepBasesApart(baseDestinationSpin, baseSourceSpin);
}

void PresetConfDlg::onRangeMaxChanged(int value)
{
    DrillSettings settings = current();
    settings.rangeMax = value;
    // At a maximum of 0 the minimum stays 0: a range of 0 to 0 deals zeros.
    const int highestMin = qMax(0, value - 1);
    if (value <= settings.rangeMin)
        settings.rangeMin = highestMin;
    put(settings);
    rangeMinSpin->setMaximum(highestMin);
    offOnMultibyte();
    offOnBinary();
    offOnPoint();
    setWindowModified(settingsInForce->isModified());
}

void PresetConfDlg::onRangeMinChanged(int value)
{
    DrillSettings settings = current();
    settings.rangeMin = value;
    put(settings);
}

void PresetConfDlg::onBinInverseChanged(bool value)
{
    DrillSettings settings = current();
    settings.binInverse = value;
    put(settings);
}

void PresetConfDlg::onEndianBigChanged()
{
    DrillSettings settings = current();
    settings.endianBig = bigEndianRadio->isChecked();
    put(settings);
}

void PresetConfDlg::onSignedFormChanged(int index)
{
    DrillSettings settings = current();
    settings.signedForm = SignedForm(index);
    put(settings);
}

void PresetConfDlg::onPointFormChanged(int index)
{
    DrillSettings settings = current();
    settings.pointForm = PointForm(index);
    put(settings);
    fractionBitsSpin->setEnabled(Drill::pointForm(current()) == PointForm::FixedPoint);
    offOnSigned();
}

void PresetConfDlg::onFractionBitsChanged(int value)
{
    DrillSettings settings = current();
    settings.fractionBits = value;
    put(settings);
}

void PresetConfDlg::onDelete()
{
    // An empty group would stand for the whole file.
    if (const QString name = settingsInForce->presetName(); !name.isEmpty()) {
        const PresetStore::Result removed = storeWork([&](PresetStore *store) { return store->remove(name); });
        if (!PresetStore::succeeded(removed)) {
            warnUnwritten(this, removed);
            return;
        }
    }
    settingsInForce->reset();
    setValue();
    offOnMultibyte();
    offOnBinary();
    offOnPoint();
    offOnSigned();
    setTitle();
    setWindowModified(false);
    emit updateList();
    emit deleted();
}

void PresetConfDlg::setTitle()
{
    setWindowTitle(tr("Preset \"%1\"[*]").arg(settingsInForce->presetName()));
}

void PresetConfDlg::setValue()
{
    // Lowering the maximum below a box's old minimum clamps that box on the
    // way, and narrowing the range the bits after the point; the minimum and
    // the bits in force must survive it. Each control that changes
    // puts its value in force through its slot.
    const DrillSettings shown = current();
    rangeMaxSpin->setRange(0, getMaxRangeValue());
    baseSourceSpin->setValue(shown.baseSource);
    baseDestinationSpin->setValue(current().baseDestination);
    rangeMaxSpin->setValue(current().rangeMax);
    rangeMinSpin->setRange(0, qMax(0, current().rangeMax - 1));
    rangeMinSpin->setValue(shown.rangeMin);
    onRangeMinChanged(rangeMinSpin->value());
    binInverseCheck->setChecked(current().binInverse);
    if (current().endianBig)
        bigEndianRadio->setChecked(true);
    else
        littleEndianRadio->setChecked(true);
    signedFormCombo->setCurrentIndex(int(current().signedForm));
    fractionBitsSpin->setRange(1, Drill::patternBits(current()) - 1);
    fractionBitsSpin->setValue(shown.fractionBits);
    pointFormCombo->setCurrentIndex(int(current().pointForm));
}

void PresetConfDlg::offOnBinary()
{
    const bool offered = Drill::twistOffered(Drill::Twist::DigitsReversed, current());
    binaryGroup->setEnabled(offered);
    if (!offered)
        binInverseCheck->setChecked(false);
}

void PresetConfDlg::offOnMultibyte()
{
    const bool offered = Drill::twistOffered(Drill::Twist::BytesExchanged, current());
    multibyteGroup->setEnabled(offered);
    if (!offered)
        littleEndianRadio->setChecked(true);
}

// Offered where a base is 10; floating point, with a sign bit of its own,
// leaves the form idle, but kept for a return to fixed point.
void PresetConfDlg::offOnSigned()
{
    const DrillSettings settings = current();
    const bool offered = settings.baseSource == 10 || settings.baseDestination == 10;
    signedGroup->setEnabled(Drill::signedFormBearsOn(settings));
    if (!offered)
        signedFormCombo->setCurrentIndex(int(SignedForm::Unsigned));
}

// The bits after the point go as far as the pattern's width less one.
void PresetConfDlg::offOnPoint()
{
    const bool offered = Drill::pointFormBearsOn(current());
    pointGroup->setEnabled(offered);
    if (!offered)
        pointFormCombo->setCurrentIndex(int(PointForm::None));
    fractionBitsSpin->setMaximum(Drill::patternBits(current()) - 1);
    fractionBitsSpin->setEnabled(Drill::pointForm(current()) == PointForm::FixedPoint);
}

void PresetConfDlg::keepBasesApart(QSpinBox *edited, QSpinBox *other)
{
    const int value = edited->value();
    if (other->value() == value)
        other->setValue(other->value() == other->maximum() ? value - 1 : value + 1);
    offOnBinary();
    offOnMultibyte();
    offOnPoint();
    offOnSigned();
}
