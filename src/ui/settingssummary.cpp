// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingssummary.h"

#include "drill.h"
#include "drillsettings.h"
#include "settingsinforce.h"
#include "windowtexts.h"

#include <QGridLayout>
#include <QLabel>

// Sums up the settings in force as a grid of labels. The constructor only lays out empty labels;
// showSettings() reads the settings and fills them, and has to run again after a change for the
// summary to follow. The settings are held by pointer, so they must still exist at each such call.
// What applies to a drill is asked of Drill, and readingText() words the row for fixed and
// floating point.
SettingsSummary::SettingsSummary(const SettingsInForce *settingsInForce, QWidget *parent)
    : QGroupBox(parent)
    , settingsInForce(settingsInForce)
{
    // Comes before the labels, since addLabel() puts each one into this layout.
    settingsLayout = new QGridLayout(this);
    basesLabel = addLabel(QStringLiteral("basesLabel"), 0, 0);
    endianLabel = addLabel(QStringLiteral("endianLabel"), 0, 1);
    rangeLabel = addLabel(QStringLiteral("rangeLabel"), 1, 0);
    inverseLabel = addLabel(QStringLiteral("inverseLabel"), 1, 1);
    signedLabel = addLabel(QStringLiteral("signedLabel"), 2, 0);
    pointLabel = addLabel(QStringLiteral("pointLabel"), 3, 0);
}

QLabel *SettingsSummary::addLabel(const QString &objectName, int row, int column)
{
    auto *label = new QLabel(this);
    label->setObjectName(objectName);
    settingsLayout->addWidget(label, row, column, Qt::AlignLeft);
    return label;
}

void SettingsSummary::showSettings()
{
    // One copy serves the whole call, so that all the labels tell of the same settings.
    const DrillSettings settings = settingsInForce->settings();
    const int source = settings.baseSource;
    const int destination = settings.baseDestination;
    basesLabel->setText(WindowTexts::tr("Bases (source/destination): <b>%1 / %2</b>").arg(source).arg(destination));
    rangeLabel->setText(
        WindowTexts::tr("Numbers range (min/max): <b>%1 / %2</b>").arg(settings.rangeMin).arg(settings.rangeMax));

    // The label is emptied but not hidden when the twist does not apply; it shares its row with
    // the range, which is there in any case.
    const bool reversed = Drill::twistApplies(Drill::Twist::DigitsReversed, settings);
    inverseLabel->setText(reversed ? WindowTexts::tr("Inverse byte order") : QString());

    // The byte order is told wherever it matters, little-endian included.
    if (Drill::twistBearsOn(Drill::Twist::BytesExchanged, settings)) {
        const QString order = settings.endianBig ? QStringLiteral("big-endian") : QStringLiteral("little-endian");
        endianLabel->setText(WindowTexts::tr("Endianness: <b>%1</b>").arg(order));
    } else {
        endianLabel->clear();
    }

    // Rows of their own, hidden while the numbers are unsigned whole ones, so
    // that the summary then keeps its size. Fixed point names its signed form.
    pointLabel->setText(readingText(settings));
    // The empty text from readingText() stands for no point form, so the text alone decides
    // whether the row shows.
    pointLabel->setVisible(!pointLabel->text().isEmpty());
    const QString bits = QString::number(Drill::patternBits(settings));
    // Any point form is sent to the Unsigned case, which empties this row, as pointLabel then does
    // the telling. Two's complement on 8 bits without a point form gives "Two's complement, 8
    // bits"; with fixed point, this row is hidden.
    switch (Drill::pointForm(settings) == PointForm::None ? Drill::signedForm(settings) : SignedForm::Unsigned) {
    case SignedForm::Unsigned:
        signedLabel->clear();
        break;
    case SignedForm::TwosComplement:
        signedLabel->setText(WindowTexts::tr("Two's complement, %1 bits").arg(bits));
        break;
    case SignedForm::OnesComplement:
        signedLabel->setText(WindowTexts::tr("One's complement, %1 bits").arg(bits));
        break;
    case SignedForm::SignAndMagnitude:
        signedLabel->setText(WindowTexts::tr("Sign and magnitude, %1 bits").arg(bits));
        break;
    }
    signedLabel->setVisible(!signedLabel->text().isEmpty());
}

QString SettingsSummary::readingText(const DrillSettings &settings)
{
    const int bits = Drill::patternBits(settings);
    switch (Drill::pointForm(settings)) {
    case PointForm::None:
        break;
    case PointForm::FixedPoint: {
        // Taken from the bounded settings, not from the raw field, because the digits before the
        // point are worked out from it too.
        const int fractionBits = Drill::bounded(settings).fractionBits;
        QString form;
        switch (Drill::signedForm(settings)) {
        case SignedForm::Unsigned:
            form = WindowTexts::tr("unsigned");
            break;
        case SignedForm::TwosComplement:
            form = WindowTexts::tr("two's complement");
            break;
        case SignedForm::OnesComplement:
            form = WindowTexts::tr("one's complement");
            break;
        case SignedForm::SignAndMagnitude:
            form = WindowTexts::tr("sign and magnitude");
            break;
        }
        // The bits left of the point are what the fraction leaves of the pattern: 16 bits with 4
        // of fraction read Q12.4. A sign bit is counted among the 12.
        return WindowTexts::tr("Fixed point Q%1.%2, %3").arg(bits - fractionBits).arg(fractionBits).arg(form);
    }
    case PointForm::FloatingPoint:
        return bits == 16 ? WindowTexts::tr("Floating point, IEEE 754 half precision")
                          : WindowTexts::tr("Floating point, 8-bit minifloat");
    }
    // Reached when there is no point form; showSettings() hides the row on this empty text.
    return QString();
}
