// SPDX-License-Identifier: GPL-3.0-or-later
#include "progressview.h"

#include "missedmodel.h"
#include "skillmodel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Rows of skills shown before the table scrolls.
constexpr int shownSkills = 12;

// A table that reads as one: whole rows selected, no editing, and Tab leaving
// it for the next control instead of walking its cells.
void setUpTable(QTableView *table)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setStretchLastSection(true);
}

// The width of a header's text set on two lines, broken at the blank that
// makes the longer line shortest; a text of one word keeps its one line.
int twoLineWidth(const QString &text, const QFontMetrics &metrics)
{
    int narrowest = metrics.horizontalAdvance(text);
    for (qsizetype blank = text.indexOf(u' '); blank >= 0; blank = text.indexOf(u' ', blank + 1)) {
        const int longer
            = qMax(metrics.horizontalAdvance(text.left(blank)), metrics.horizontalAdvance(text.mid(blank + 1)));
        narrowest = qMin(narrowest, longer);
    }
    return narrowest;
}

} // namespace

ProgressView::ProgressView(Review::Schedule history, const QDateTime &now, const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , schedule(std::move(history))
{
    setObjectName(QStringLiteral("progressView"));
    setLocale(locale);
    skillModel = new SkillModel(schedule.progress(now), locale, this);
    missedModel = new MissedModel(locale, this);

    skillsLabel = new QLabel(tr("S&kills, the ones to work on first:"));
    skillsLabel->setObjectName(QStringLiteral("skillsLabel"));
    skillsTable = new QTableView;
    skillsTable->setObjectName(QStringLiteral("skillsTable"));
    skillsTable->setAccessibleName(tr("Skills"));
    skillsTable->setModel(skillModel);
    setUpTable(skillsTable);
    fitSkillColumns();
    skillsLabel->setBuddy(skillsTable);

    // What the level of the selected skill means, where the keyboard and a
    // screen reader find it as well as the mouse.
    levelLabel = new QLabel;
    levelLabel->setObjectName(QStringLiteral("levelLabel"));
    levelLabel->setWordWrap(true);
    levelLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    reviewSkillButton = new QPushButton;
    reviewSkillButton->setObjectName(QStringLiteral("reviewSkillButton"));
    reviewSkillButton->setAutoDefault(false);
    connect(reviewSkillButton, &QPushButton::clicked, this, &ProgressView::onReviewSkill);

    missedLabel = new QLabel(tr("&Most-missed values of the selected skill:"));
    missedLabel->setObjectName(QStringLiteral("missedLabel"));
    missedTable = new QTableView;
    missedTable->setObjectName(QStringLiteral("missedTable"));
    missedTable->setAccessibleName(tr("Most-missed values of the selected skill"));
    missedTable->setModel(missedModel);
    setUpTable(missedTable);
    missedLabel->setBuddy(missedTable);
    connect(
        skillsTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ProgressView::onSkillChanged);

    auto *levelLayout = new QHBoxLayout;
    levelLayout->addWidget(levelLabel, 1);
    levelLayout->addWidget(reviewSkillButton, 0, Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(skillsLabel);
    // Every skill in sight where there is room; the missed values take the rest.
    layout->addWidget(skillsTable);
    layout->addLayout(levelLayout);
    layout->addWidget(missedLabel);
    layout->addWidget(missedTable, 1);
    setTabOrder(skillsTable, reviewSkillButton);
    setTabOrder(reviewSkillButton, missedTable);

    colourLevels();
    fitSkillsHeight();
    if (skillModel->rowCount() > 0)
        skillsTable->setCurrentIndex(skillModel->index(0, 0));
    else
        onSkillChanged();
}

int ProgressView::tableWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    return skillsTable->horizontalHeader()->length() + 2 * skillsTable->frameWidth()
        + skillsTable->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
}

void ProgressView::offerReview(bool offered)
{
    reviewOffered = offered;
    showReviewOffer();
}

QWidget *ProgressView::firstInFocusChain() const
{
    return skillsTable;
}

QWidget *ProgressView::lastInFocusChain() const
{
    return missedTable;
}

void ProgressView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        colourLevels();
    QWidget::changeEvent(event);
}

void ProgressView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitSkillsHeight();
}

// Each column as wide as its cells, and its header on two lines where one
// would make it wider, so that the columns fit beside each other.
void ProgressView::fitSkillColumns()
{
    QHeaderView *header = skillsTable->horizontalHeader();
    // Whole rows are selected, so a bold title for the selected cells would
    // mark every column at once and need room of its own.
    header->setHighlightSections(false);
    // The header draws a wrapped title over the lines it is given.
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    const QFontMetrics metrics(header->font());
    const int margins = 2 * (header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 1);
    bool wrapped = false;
    for (int column = 0; column < skillModel->columnCount(); ++column) {
        const QString title = skillModel->headerData(column, Qt::Horizontal).toString();
        const int cells = static_cast<const QAbstractItemView *>(skillsTable)->sizeHintForColumn(column);
        const int oneLine = metrics.horizontalAdvance(title) + margins;
        const int width = qMax(cells, qMin(oneLine, twoLineWidth(title, metrics) + margins));
        wrapped = wrapped || width < oneLine;
        header->resizeSection(column, width);
    }
    header->setMinimumHeight(wrapped ? header->sizeHint().height() + metrics.lineSpacing() : 0);
}

// Room for the header and every row up to a dozen, and for a scroll bar
// across where the columns are wider than the table; never more than a third
// of the screen, so that the missed values keep room on a small one.
void ProgressView::fitSkillsHeight()
{
    const int rows = qMin(skillModel->rowCount(), shownSkills);
    const QHeaderView *header = skillsTable->horizontalHeader();
    const bool across = header->length() > skillsTable->viewport()->width();
    int height = qMax(header->sizeHint().height(), header->minimumHeight())
        + qMax(rows, 1) * skillsTable->verticalHeader()->defaultSectionSize() + 2 * skillsTable->frameWidth()
        + (across && isVisible() ? skillsTable->horizontalScrollBar()->sizeHint().height() : 0);
    if (const QScreen *shown = screen())
        height = qMin(height, shown->availableGeometry().height() / 3);
    if (skillsTable->minimumHeight() != height || skillsTable->maximumHeight() != height)
        skillsTable->setFixedHeight(height);
}

// The colours of the levels follow the palette, which the rows take on.
void ProgressView::colourLevels()
{
    const QPalette colours = palette();
    skillModel->setBackgrounds(colours.color(QPalette::Base), colours.color(QPalette::AlternateBase));
}

void ProgressView::onSkillChanged()
{
    const QModelIndex current = skillsTable->currentIndex();
    showReviewOffer();
    if (!current.isValid()) {
        levelLabel->setText(tr("No rounds yet: the levels of the skills show here once you have played some."));
        missedModel->setCards({});
        return;
    }
    levelLabel->setText(skillModel->explanation(current.row()));
    const Review::Skill skill = skillModel->skill(current.row()).skill;
    missedModel->setCards(schedule.missed(skill));
    missedTable->resizeColumnsToContents();
    if (missedModel->rowCount() > 0)
        missedTable->setCurrentIndex(missedModel->index(0, 0));
}

// The review of the selected skill, offered while it has cards due.
void ProgressView::showReviewOffer()
{
    const QModelIndex current = skillsTable->currentIndex();
    const int due = current.isValid() ? skillModel->skill(current.row()).due : 0;
    reviewSkillButton->setText(tr("Re&view This Skill (%1)").arg(locale().toString(due)));
    reviewSkillButton->setEnabled(reviewOffered && due > 0);
}

void ProgressView::onReviewSkill()
{
    const QModelIndex current = skillsTable->currentIndex();
    if (current.isValid() && reviewOffered)
        emit reviewRequested(skillModel->skill(current.row()).skill);
}
