// SPDX-License-Identifier: GPL-3.0-or-later
#include "progressview.h"

#include "missedmodel.h"
#include "skillmodel.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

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

} // namespace

ProgressView::ProgressView(Review::Schedule history, const QDateTime &now, const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , schedule(std::move(history))
{
    setObjectName(QStringLiteral("progressView"));
    skillModel = new SkillModel(schedule.progress(now), locale, this);
    missedModel = new MissedModel(locale, this);

    skillsLabel = new QLabel(tr("S&kills, the ones to work on first:"));
    skillsLabel->setObjectName(QStringLiteral("skillsLabel"));
    skillsTable = new QTableView;
    skillsTable->setObjectName(QStringLiteral("skillsTable"));
    skillsTable->setAccessibleName(tr("Skills"));
    skillsTable->setModel(skillModel);
    setUpTable(skillsTable);
    skillsTable->resizeColumnsToContents();
    skillsLabel->setBuddy(skillsTable);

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

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(skillsLabel);
    // A learner has a few skills, and many values missed in one.
    layout->addWidget(skillsTable, 2);
    layout->addWidget(missedLabel);
    layout->addWidget(missedTable, 3);
    setTabOrder(skillsTable, missedTable);

    colourLevels();
    if (skillModel->rowCount() > 0)
        skillsTable->setCurrentIndex(skillModel->index(0, 0));
}

int ProgressView::tableWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    return skillsTable->horizontalHeader()->length() + 2 * skillsTable->frameWidth()
        + skillsTable->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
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

// The colours of the levels follow the palette, which the rows take on.
void ProgressView::colourLevels()
{
    const QPalette colours = palette();
    skillModel->setBackgrounds(colours.color(QPalette::Base), colours.color(QPalette::AlternateBase));
}

void ProgressView::onSkillChanged()
{
    const QModelIndex current = skillsTable->currentIndex();
    if (!current.isValid()) {
        missedModel->setCards({});
        return;
    }
    const Review::Skill skill = skillModel->skill(current.row()).skill;
    missedModel->setCards(schedule.missed(skill));
    missedTable->resizeColumnsToContents();
    if (missedModel->rowCount() > 0)
        missedTable->setCurrentIndex(missedModel->index(0, 0));
}
