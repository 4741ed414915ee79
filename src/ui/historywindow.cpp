// SPDX-License-Identifier: GPL-3.0-or-later
#include "historywindow.h"

#include "history.h"
#include "historyexport.h"
#include "historymodel.h"
#include "historyplot.h"
#include "messagebox.h"
#include "progressview.h"
#include "review.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

namespace {

// The column widths follow this many rounds, not every one of a long history.
constexpr int sizedRows = 200;

} // namespace

// Reads the history once, as the window opens, and builds both views from that one reading; the
// table, the plot, the filters, the counts and the export then share a single model. A choice in
// either filter narrows the model, and the note line and the Export button are set from what
// remains. An export writes the rows that the model shows at that moment. The order of
// construction matters: the tabs need the model, and the counts and the sizing need the finished
// widgets.
HistoryWindow::HistoryWindow(const QLocale &locale, const Clock &clock, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("historyWindow"));
    setLocale(locale);
    setWindowTitle(tr("History of rounds"));

    History::Reading reading = History::read();
    skippedLines = reading.parsed.skipped;
    readProblem = problemText(reading);
    // Has to come before the next line, which moves the rounds into the model and leaves the
    // reading without them.
    Review::Schedule schedule = Review::Schedule::of(reading.parsed.rounds);
    model = new HistoryModel(std::move(reading.parsed.rounds), locale, this);

    historyTabs = new QTabWidget;
    historyTabs->setObjectName(QStringLiteral("historyTabs"));
    historyTabs->addTab(createRoundsTab(), tr("&Rounds"));
    progressView = new ProgressView(std::move(schedule), clock.now(), locale);
    // The dialog is closed first, so that whoever receives the signal starts the review with this
    // window already out of the way. The receiver runs before exec() returns to the caller.
    connect(progressView, &ProgressView::reviewRequested, this, [this](const Review::Skill &skill) {
        accept();
        emit reviewRequested(Review::settingsOf(skill));
    });
    historyTabs->addTab(progressView, tr("&Progress"));

    noteLabel = new QLabel;
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setWordWrap(true);
    noteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(historyTabs, 1);
    layout->addWidget(noteLabel);
    layout->addLayout(createButtonRow());

    // Qt chains only widgets of the same window, so this waits until the layouts have given every
    // widget its place in the dialog.
    setTabOrders();
    roundsTable->setFocus();
    // Comes before the sizing, because the text of the note takes part in the dialog's size hint.
    showCounts();
    fitToTable();
    // Once the window is up, so that the warning stands in front of it.
    if (!readProblem.isEmpty())
        QTimer::singleShot(0, this, [this] { MessageBox::warning(this, windowTitle(), readProblem); });
}

// The filter by bases above the plot and the table of the rounds.
QWidget *HistoryWindow::createRoundsTab()
{
    plot = new HistoryPlot(model);
    plot->setFocusPolicy(Qt::NoFocus);
    createRoundsTable();

    auto *roundsPage = new QWidget;
    roundsPage->setObjectName(QStringLiteral("roundsPage"));
    auto *roundsLayout = new QVBoxLayout(roundsPage);
    roundsLayout->addLayout(createFilterRow());
    roundsLayout->addWidget(plot, 2);
    roundsLayout->addWidget(roundsTable, 3);
    return roundsPage;
}

QLayout *HistoryWindow::createFilterRow()
{
    sourceLabel = new QLabel(tr("&Source base:"));
    sourceLabel->setObjectName(QStringLiteral("sourceLabel"));
    sourceFilter = new QComboBox;
    sourceFilter->setObjectName(QStringLiteral("sourceFilter"));
    sourceLabel->setBuddy(sourceFilter);
    fillBaseFilter(sourceFilter, model->sourceBases());
    destinationLabel = new QLabel(tr("&Destination base:"));
    destinationLabel->setObjectName(QStringLiteral("destinationLabel"));
    destinationFilter = new QComboBox;
    destinationFilter->setObjectName(QStringLiteral("destinationFilter"));
    destinationLabel->setBuddy(destinationFilter);
    fillBaseFilter(destinationFilter, model->destinationBases());
    // Connected only after both filters are filled. The first entry added to an empty combo box
    // becomes current and signals a change, and the slot would then use the note label and the
    // Export button, which the constructor has not created yet.
    connect(sourceFilter, &QComboBox::currentIndexChanged, this, &HistoryWindow::onFilterChanged);
    connect(destinationFilter, &QComboBox::currentIndexChanged, this, &HistoryWindow::onFilterChanged);

    auto *filterLayout = new QHBoxLayout;
    filterLayout->addWidget(sourceLabel);
    filterLayout->addWidget(sourceFilter);
    filterLayout->addSpacing(fontMetrics().averageCharWidth() * 2);
    filterLayout->addWidget(destinationLabel);
    filterLayout->addWidget(destinationFilter);
    filterLayout->addStretch(1);
    return filterLayout;
}

void HistoryWindow::createRoundsTable()
{
    roundsTable = new QTableView;
    roundsTable->setObjectName(QStringLiteral("roundsTable"));
    roundsTable->setAccessibleName(tr("Rounds, newest first"));
    roundsTable->setModel(model);
    roundsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    roundsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    roundsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    roundsTable->setAlternatingRowColors(true);
    roundsTable->setWordWrap(false);
    // Tab leaves the table for the buttons instead of walking its cells.
    roundsTable->setTabKeyNavigation(false);
    roundsTable->verticalHeader()->hide();
    roundsTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Has to be set before the columns are resized, as that is when the precision is used.
    roundsTable->horizontalHeader()->setResizeContentsPrecision(sizedRows);
    roundsTable->resizeColumnsToContents();
    roundsTable->horizontalHeader()->setStretchLastSection(true);
    // An empty history has no row 0 to make current.
    if (model->rowCount() > 0)
        roundsTable->setCurrentIndex(model->index(0, 0));
}

QLayout *HistoryWindow::createButtonRow()
{
    exportButton = new QPushButton(tr("Export CSV..."));
    exportButton->setObjectName(QStringLiteral("exportButton"));
    // Push buttons in a dialog take over the Enter key when focused. With this off, Enter closes
    // the window even while Export has the focus.
    exportButton->setAutoDefault(false);
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::onExport);
    closeButton = new QPushButton(tr("Close"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->addStretch(1);
    buttonLayout->addWidget(exportButton);
    buttonLayout->addWidget(closeButton);
    return buttonLayout;
}

// The tabs, the view shown, then the buttons; the view not shown is passed over.
void HistoryWindow::setTabOrders()
{
    // Each call puts its second widget right after its first, so the calls run from the front of
    // the chain to its end.
    setTabOrder(historyTabs->tabBar(), sourceFilter);
    setTabOrder(sourceFilter, destinationFilter);
    setTabOrder(destinationFilter, roundsTable);
    setTabOrder(roundsTable, progressView->firstInFocusChain());
    setTabOrder(progressView->lastInFocusChain(), exportButton);
    setTabOrder(exportButton, closeButton);
}

void HistoryWindow::offerReview(bool offered)
{
    progressView->offerReview(offered);
}

// What kept the history from being read, for the user; empty when it was read.
QString HistoryWindow::problemText(const History::Reading &reading) const
{
    const QString file = QDir::toNativeSeparators(History::path());
    // There is no default branch, so a compiler can warn when a new problem has no text here. A
    // reading without a problem falls through to the empty string, which the constructor and
    // showCounts() take to mean success.
    switch (reading.problem) {
    case History::Problem::None:
        break;
    case History::Problem::NotAFile:
        return tr("The history file %1 could not be read: it is not a regular file.").arg(file);
    case History::Problem::TooLarge:
        // The limit is given in whole MiB: 8388608 bytes would read as 8.
        return tr("The history file %1 could not be read: it is larger than %2 MiB.")
            .arg(file, locale().toString(History::maxFileSize / (1024 * 1024)));
    case History::Problem::Unreadable:
        // Both marks are replaced in one pass, so a path that itself contains %2 is shown
        // unchanged.
        return tr("The history file %1 could not be read: %2.")
            .arg(file, QString::fromLocal8Bit(std::strerror(reading.error)));
    }
    return QString();
}

// Wide enough for every column of the table, where the screen has the room.
void HistoryWindow::fitToTable()
{
    const QMargins margins = layout()->contentsMargins();
    const QMargins pageMargins = historyTabs->widget(0)->layout()->contentsMargins();
    // Room for the vertical scroll bar is counted even when none is needed. With columns of 600 in
    // all, a frame of 1, a bar of 15 and page margins of 9 on each side, this gives 600 + 2 + 15 +
    // 18 = 635.
    const int roundsWidth = roundsTable->horizontalHeader()->length() + 2 * roundsTable->frameWidth()
        + roundsTable->verticalScrollBar()->sizeHint().width() + pageMargins.left() + pageMargins.right();
    // What the tabs' frame takes around the page.
    const int frame = historyTabs->sizeHint().width()
        - qMax(historyTabs->widget(0)->sizeHint().width(), historyTabs->widget(1)->sizeHint().width());
    // The wider of the two views decides, so that switching tabs needs no resizing. A negative
    // frame counts as 0 and cannot make the window narrower.
    const int tableWidth = qMax(roundsWidth, progressView->tableWidth()) + qMax(0, frame);
    int width = qMax(sizeHint().width(), tableWidth + margins.left() + margins.right());
    int height = qMax(fontMetrics().lineSpacing() * 36, sizeHint().height());
    // Applied last, so the limit wins over the widths and heights wanted above. On an available
    // area of 1920 by 1040 the window gets at most 1728 by 936. The multiplication comes first,
    // since 9 / 10 alone is 0 in integers.
    if (const QScreen *shown = screen()) {
        width = qMin(width, shown->availableGeometry().width() * 9 / 10);
        height = qMin(height, shown->availableGeometry().height() * 9 / 10);
    }
    resize(width, height);
}

void HistoryWindow::fillBaseFilter(QComboBox *filter, const QList<int> &bases)
{
    // The entry's data, not its text, goes to the model's filter. The 0 cannot be mistaken for a
    // base, as the smallest base is 2.
    filter->addItem(tr("All"), 0);
    for (const int base : bases)
        filter->addItem(locale().toString(base), base);
}

void HistoryWindow::onFilterChanged()
{
    model->setFilter(sourceFilter->currentData().toInt(), destinationFilter->currentData().toInt());
    if (model->rowCount() > 0)
        roundsTable->setCurrentIndex(model->index(0, 0));
    // The note told of an export of the rounds shown before, which may not be those shown now.
    exportNote.clear();
    showCounts();
}

void HistoryWindow::showCounts()
{
    const QLocale language = locale();
    QStringList notes;
    // A history that could not be read gets its problem in place of the counts, which would look
    // like an empty history.
    if (!readProblem.isEmpty()) {
        notes.append(readProblem);
    } else {
        notes.append(tr("Rounds shown: %1 of %2.")
                         .arg(language.toString(model->rowCount()), language.toString(model->roundCount())));
    }
    if (skippedLines > 0)
        notes.append(tr("Lines of the file that are not rounds, left out: %1.").arg(language.toString(skippedLines)));
    if (!exportNote.isEmpty())
        notes.append(exportNote);
    noteLabel->setText(notes.join(QLatin1Char(' ')));
    // A filter that matches no round disables the export just as an empty history does.
    exportButton->setEnabled(model->rowCount() > 0);
}

void HistoryWindow::onExport()
{
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(QStringLiteral("history.csv"));
    const QString file = MessageBox::getSaveFileName(this, tr("Export CSV"), start, tr("CSV files (*.csv)"));
    // An empty name means that the dialog was cancelled.
    if (!file.isEmpty())
        exportTo(file);
}

bool HistoryWindow::exportTo(const QString &file)
{
    // The rounds shown, oldest first as in the history file.
    QList<History::Round> rounds;
    rounds.reserve(model->rowCount());
    // Row 0 is the newest round, so the rows are taken from the last one up: three rows go out as
    // 2, 1, 0.
    for (int row = model->rowCount() - 1; row >= 0; --row)
        rounds.append(model->round(row));
    const HistoryExport::Result result = HistoryExport::write(file, HistoryExport::content(rounds));
    const QString name = QDir::toNativeSeparators(file);
    // A system error number, where there is one, takes precedence over the reason given in words.
    const QString reason = result.error ? QString::fromLocal8Bit(std::strerror(result.error)) : result.reason;
    // Cleared before the outcome is known, so that a failed export does not leave the success of
    // an earlier one on show.
    exportNote.clear();
    switch (result.outcome) {
    case HistoryExport::Outcome::Written:
        exportNote = tr("Exported to %1.").arg(name);
        break;
    case HistoryExport::Outcome::NotAFile:
        MessageBox::warning(this, tr("Export CSV"),
            tr("The rounds were not exported to %1: it is not a regular file. Nothing has been changed there.")
                .arg(name));
        break;
    case HistoryExport::Outcome::LinkOfOther:
    case HistoryExport::Outcome::NotWritten:
        MessageBox::warning(this, tr("Export CSV"),
            tr("The rounds could not be written to %1: %2. Nothing has been changed there.").arg(name, reason));
        break;
    // The file has been written in this case, yet the caller gets false and the note line stays
    // without an export message; only the warning tells of it.
    case HistoryExport::Outcome::NotSynced:
        MessageBox::warning(this, tr("Export CSV"),
            tr("The rounds were written to %1, but its folder could not be synced: %2. The file may be lost if the "
               "system stops before it has written it out.")
                .arg(name, reason));
        break;
    }
    // Runs after every outcome, since the note may have been set or cleared.
    showCounts();
    return result.outcome == HistoryExport::Outcome::Written;
}
