// SPDX-License-Identifier: GPL-3.0-or-later
#include "skillmodel.h"

#include "markcolours.h"

#include <QStringList>

#include <algorithm>

// Serves a list of progress records to Qt views as a read-only table whose rows are fixed at
// construction. data() finds the record of a row and hands it to text() for the cell, to
// explanation() for the spoken description, or its level to levelColour() for the text colour.
// That colour depends on the backgrounds given to setBackgrounds(); until they are set, levels
// keep the view's own colour. headerData() names the columns and wraps the tips of headerTip().
// The cells, the sentences and the colours all start from the same record, so they agree on the
// level.
SkillModel::SkillModel(QList<Review::Progress> skills, const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , skills(std::move(skills))
    , locale(locale)
{
}

int SkillModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has to give 0; otherwise the same rows
    // would appear again beneath each cell.
    return parent.isValid() ? 0 : int(skills.size());
}

int SkillModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SkillModel::data(const QModelIndex &index, int role) const
{
    // A row past the end gives an empty value here, whereas skill() and explanation() index the
    // list unchecked.
    if (!index.isValid() || index.row() >= skills.size())
        return QVariant();
    const Review::Progress &progress = skills[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return text(progress, index.column());
    case Qt::TextAlignmentRole: {
        // Relies on the order of the Column enum: from RoundsColumn on the cells hold figures,
        // which line up on the right. A column of words added after it would be right-aligned too.
        const bool figure = index.column() >= RoundsColumn;
        return int(Qt::AlignVCenter | (figure ? Qt::AlignRight : Qt::AlignLeft));
    }
    case Qt::AccessibleDescriptionRole:
        // Where the focus goes as a skill is chosen, and its level.
        if (index.column() == BasesColumn || index.column() == LevelColumn)
            return explanation(index.row());
        return QVariant();
    case Qt::ForegroundRole:
        // An empty value leaves the choice of colour to the view. That happens before
        // setBackgrounds() and for Started, for which levelColour() returns an invalid colour.
        if (index.column() == LevelColumn && !backgrounds.isEmpty()) {
            const QColor colour = levelColour(progress.level, backgrounds);
            if (colour.isValid())
                return colour;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

// Also called by explanation(), so that the share in its sentence reads just as in the cell.
QString SkillModel::text(const Review::Progress &progress, int column) const
{
    const Review::Skill &skill = progress.skill;
    switch (column) {
    case BasesColumn:
        return tr("%1 → %2").arg(locale.toString(skill.baseSource), locale.toString(skill.baseDestination));
    case TwistsColumn: {
        QStringList twists;
        if (skill.binInverse)
            twists.append(tr("least significant bit first"));
        if (skill.endianBig)
            twists.append(tr("bytes exchanged"));
        // Without a default, a compiler can warn when a new form is not handled; a value outside
        // the enum simply adds no twist.
        switch (SignedForm(skill.signedForm)) {
        case SignedForm::Unsigned:
            break;
        case SignedForm::TwosComplement:
            twists.append(tr("two's complement"));
            break;
        case SignedForm::OnesComplement:
            twists.append(tr("one's complement"));
            break;
        case SignedForm::SignAndMagnitude:
            twists.append(tr("sign and magnitude"));
            break;
        }
        switch (PointForm(skill.pointForm)) {
        case PointForm::None:
            break;
        case PointForm::FixedPoint: {
            // The digits left of the point are what the fraction leaves of the width: 4 fraction
            // bits give Q12.4 for a wide skill and Q4.4 for a narrow one.
            const int bits = skill.wide ? 16 : 8;
            twists.append(tr("fixed point Q%1.%2").arg(bits - skill.fractionBits).arg(skill.fractionBits));
            break;
        }
        case PointForm::FloatingPoint:
            twists.append(skill.wide ? tr("floating point, half precision") : tr("floating point, 8-bit minifloat"));
            break;
        }
        return twists.isEmpty() ? tr("none") : twists.join(QStringLiteral(", "));
    }
    case RangeColumn:
        return skill.wide ? tr("above %1").arg(locale.toString(Drill::narrowFullScale))
                          : tr("up to %1").arg(locale.toString(Drill::narrowFullScale));
    case LevelColumn:
        return levelText(progress.level);
    case RoundsColumn:
        return locale.toString(progress.rounds);
    case RightColumn:
        // The share is a fraction of 1, rounded to whole per cent: 0.856 shows as 86, and 0.996
        // already as 100.
        return tr("%1 %").arg(locale.toString(qRound(progress.rightShare * 100)));
    case SecondsColumn:
        return tr("%1 s").arg(locale.toString(progress.secondsPerTask, 'f', 1));
    case DueColumn:
        return locale.toString(progress.due);
    case RetiredColumn:
        return locale.toString(progress.retired);
    }
    return QString();
}

QVariant SkillModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and the remaining roles keep Qt's defaults, which number the rows from 1.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole) {
        // As rich text, which a tooltip wraps, where a long plain line would run across the screen.
        const QString tip = headerTip(section);
        // Escaped, so that a "<" or "&" in a translation is shown and not read as markup. An empty
        // tip must not be wrapped, as "<p></p>" would no longer count as empty.
        return tip.isEmpty() ? QVariant() : QVariant(QStringLiteral("<p>%1</p>").arg(tip.toHtmlEscaped()));
    }
    switch (section) {
    case BasesColumn:
        return tr("Bases");
    case TwistsColumn:
        return tr("Twists");
    case RangeColumn:
        return tr("Range");
    case LevelColumn:
        return tr("Level");
    case RoundsColumn:
        return tr("Rounds");
    case RightColumn:
        return tr("Right, last 10 rounds");
    case SecondsColumn:
        return tr("Seconds per task");
    case DueColumn:
        return tr("Cards due");
    case RetiredColumn:
        return tr("Cards retired");
    }
    return QVariant();
}

QString SkillModel::headerTip(int section)
{
    switch (section) {
    case TwistsColumn:
        return tr("How the binary digits and the bytes of the tasks are written");
    case RangeColumn:
        return tr("Ranges up to 255 and ranges above it are separate skills");
    case LevelColumn:
        // These numbers are part of the translated words, while levelRule() takes its scores and
        // days from the constants in Review; a change of those constants has to be carried over
        // here.
        return tr("Started: a round or more. Familiar: the last three rounds each at least 7 right. Proficient: "
                  "each at least 9, and no card due. Mastered: proficient over at least 7 days.");
    case RightColumn:
        return tr("The share of the rows right in the last 10 rounds");
    case SecondsColumn:
        return tr("The median of the last 10 rounds");
    case DueColumn:
        return tr("Missed values due to be asked again now");
    case RetiredColumn:
        return tr("Missed values answered right three times, days apart");
    default:
        return QString();
    }
}

// The row must lie between 0 and rowCount() - 1. The reference points into the model's own list,
// so it must not outlive the model.
const Review::Progress &SkillModel::skill(int row) const
{
    return skills[row];
}

void SkillModel::setBackgrounds(const QColor &base, const QColor &alternate)
{
    backgrounds = { base, alternate };
    // Without rows the last row would be -1 and the index invalid. Only the colour of the level
    // column depends on the backgrounds, so nothing else is announced as changed.
    if (!skills.isEmpty())
        emit dataChanged(index(0, LevelColumn), index(rowCount() - 1, LevelColumn), { Qt::ForegroundRole });
}

QString SkillModel::levelText(Review::Level level)
{
    switch (level) {
    case Review::Level::Started:
        return tr("Started");
    case Review::Level::Familiar:
        return tr("Familiar");
    case Review::Level::Proficient:
        return tr("Proficient");
    case Review::Level::Mastered:
        return tr("Mastered");
    }
    return QString();
}

QString SkillModel::explanation(int row) const
{
    const Review::Progress &progress = skills[row];
    const QString share = text(progress, RightColumn);
    return levelRule(progress.level) + QLatin1Char(' ')
        + tr("%1 is the share of the rows right in its last 10 rounds, or in all of them where it has fewer; the "
             "level looks at the last three alone.")
              .arg(share);
}

QString SkillModel::levelRule(Review::Level level)
{
    // The words say three rounds.
    static_assert(Review::levelRounds == 3);
    // Made into strings because the form of arg() that takes several values at once accepts only
    // strings. It fills each place by its number, also where %2 or %3 stands twice.
    const QString familiar = QString::number(Review::familiarScore);
    const QString proficient = QString::number(Review::proficientScore);
    const QString days = QString::number(Review::masteredDays);
    switch (level) {
    case Review::Level::Started:
        return tr("%1: fewer than three rounds, or one of the last three under %2 right; next, %3: %2 or more in "
                  "each of the last three rounds.")
            .arg(levelText(level), familiar, levelText(Review::Level::Familiar));
    case Review::Level::Familiar:
        return tr("%1: %2 or more in each of the last three rounds; next, %3: %4 or more in each of them and no "
                  "card due.")
            .arg(levelText(level), familiar, levelText(Review::Level::Proficient), proficient);
    case Review::Level::Proficient:
        return tr("%1: %2 or more in each of the last three rounds and no card due; next, %3: those three rounds "
                  "over at least %4 days.")
            .arg(levelText(level), proficient, levelText(Review::Level::Mastered), days);
    case Review::Level::Mastered:
        return tr("%1: %2 or more in each of the last three rounds, over at least %3 days, and no card due; the "
                  "highest level.")
            .arg(levelText(level), proficient, days);
    }
    return QString();
}

QColor SkillModel::levelColour(Review::Level level, const QList<QColor> &backgrounds)
{
    // The empty list has to be caught here, since all_of() is true for it and would pass it off as
    // light.
    if (level == Review::Level::Started || backgrounds.isEmpty())
        return QColor();
    const auto lightness = [](const QColor &colour) { return MarkColours::relativeLuminance(colour); };
    // One dark background is enough for the light shades: luminances of 1.0 and 0.9 count as
    // light, 1.0 and 0.1 do not.
    const bool light = std::all_of(
        backgrounds.cbegin(), backgrounds.cend(), [&](const QColor &colour) { return lightness(colour) > 0.18; });
    // An amber, a blue and the green of "Ok": dark shades for light
    // backgrounds, light ones for dark backgrounds.
    QColor shade;
    switch (level) {
    case Review::Level::Familiar:
        shade = light ? QColor(0x8a, 0x5a, 0x00) : QColor(0xf2, 0xc1, 0x4e);
        break;
    case Review::Level::Proficient:
        shade = light ? QColor(0x1f, 0x5f, 0xa8) : QColor(0x8a, 0xb4, 0xf8);
        break;
    // Started has returned above, so this is the shade for Mastered.
    default:
        shade = light ? QColor(0x17, 0x70, 0x2b) : QColor(0x6f, 0xdc, 0x8c);
        break;
    }
    const QColor end = light ? QColor(Qt::black) : QColor(Qt::white);
    return MarkColours::legible(shade, end, backgrounds, MarkColours::minimumContrast);
}
