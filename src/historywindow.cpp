// SPDX-License-Identifier: GPL-3.0-or-later
#include "historywindow.h"

#include "history.h"
#include "historymodel.h"
#include "historyplot.h"
#include "messagebox.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>

namespace {

// The column widths follow this many rounds, not every one of a long history.
constexpr int sizedRows = 200;

} // namespace

// Reads the history once and builds one model from it, which the plot and the table share, so a
// filter set on the model applies to both. The widgets made without a parent get theirs when the
// layouts are put on the dialog.
HistoryWindow::HistoryWindow(const QLocale &locale, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("historyWindow"));
    // Set before anything is worded, because problemText() and fillBaseFilter() write their
    // numbers with locale().
    setLocale(locale);
    setWindowTitle(tr("History of rounds"));

    History::Reading reading = History::read();
    skippedLines = reading.parsed.skipped;
    readProblem = problemText(reading);
    // The rounds are moved into the model, so reading.parsed.rounds is not to be used after this.
    model = new HistoryModel(std::move(reading.parsed.rounds), locale, this);

    sourceLabel = new QLabel(tr("&Source base:"));
    sourceLabel->setObjectName(QStringLiteral("sourceLabel"));
    sourceFilter = new QComboBox;
    sourceFilter->setObjectName(QStringLiteral("sourceFilter"));
    sourceLabel->setBuddy(sourceFilter);
    // The filters are filled before their signals are connected. The first item added to an empty
    // combo box becomes the current one and emits currentIndexChanged, which would run
    // onFilterChanged() before the table and the note exist.
    fillBaseFilter(sourceFilter, model->sourceBases());
    destinationLabel = new QLabel(tr("&Destination base:"));
    destinationLabel->setObjectName(QStringLiteral("destinationLabel"));
    destinationFilter = new QComboBox;
    destinationFilter->setObjectName(QStringLiteral("destinationFilter"));
    destinationLabel->setBuddy(destinationFilter);
    fillBaseFilter(destinationFilter, model->destinationBases());
    connect(sourceFilter, &QComboBox::currentIndexChanged, this, &HistoryWindow::onFilterChanged);
    connect(destinationFilter, &QComboBox::currentIndexChanged, this, &HistoryWindow::onFilterChanged);
    auto *filterLayout = new QHBoxLayout;
    filterLayout->addWidget(sourceLabel);
    filterLayout->addWidget(sourceFilter);
    filterLayout->addSpacing(fontMetrics().averageCharWidth() * 2);
    filterLayout->addWidget(destinationLabel);
    filterLayout->addWidget(destinationFilter);
    filterLayout->addStretch(1);

    plot = new HistoryPlot(model);
    plot->setFocusPolicy(Qt::NoFocus);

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
    // Has to come before resizeColumnsToContents(), which measures as many rows as this allows.
    roundsTable->horizontalHeader()->setResizeContentsPrecision(sizedRows);
    roundsTable->resizeColumnsToContents();
    roundsTable->horizontalHeader()->setStretchLastSection(true);
    if (model->rowCount() > 0)
        roundsTable->setCurrentIndex(model->index(0, 0));

    noteLabel = new QLabel;
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setWordWrap(true);
    noteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    exportButton = new QPushButton(tr("Export CSV..."));
    exportButton->setObjectName(QStringLiteral("exportButton"));
    // A push button in a dialog is otherwise an automatic default, and would take that role from
    // Close while it has the focus.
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

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filterLayout);
    layout->addWidget(plot, 2);
    layout->addWidget(roundsTable, 3);
    layout->addWidget(noteLabel);
    layout->addLayout(buttonLayout);

    // The tab order can be set only between widgets of the same window, so this waits until the
    // layouts have taken them in.
    setTabOrder(sourceFilter, destinationFilter);
    setTabOrder(destinationFilter, roundsTable);
    setTabOrder(roundsTable, exportButton);
    setTabOrder(exportButton, closeButton);
    roundsTable->setFocus();

    // The note is filled first, since its text counts in the size hint that fitToTable() starts
    // from.
    showCounts();
    fitToTable();
    // Once the window is up, so that the warning stands in front of it.
    if (!readProblem.isEmpty())
        QTimer::singleShot(0, this, [this] { MessageBox::warning(this, windowTitle(), readProblem); });
}

// What kept the history from being read, for the user; empty when it was read.
QString HistoryWindow::problemText(const History::Reading &reading) const
{
    // The path is shown with the platform's own separators. The wording uses locale(), so the
    // window's locale has to be set before this is called.
    const QString file = QDir::toNativeSeparators(History::path());
    switch (reading.problem) {
    case History::Problem::None:
        break;
    case History::Problem::NotAFile:
        return tr("The history file %1 could not be read: it is not a regular file.").arg(file);
    case History::Problem::TooLarge:
        return tr("The history file %1 could not be read: it is larger than %2 MiB.")
            .arg(file, locale().toString(History::maxFileSize / (1024 * 1024)));
    // strerror() gives its text in the encoding of the system's locale, hence fromLocal8Bit().
    case History::Problem::Unreadable:
        return tr("The history file %1 could not be read: %2.")
            .arg(file, QString::fromLocal8Bit(std::strerror(reading.error)));
    }
    return QString();
}

// Wide enough for every column of the table, where the screen has the room.
void HistoryWindow::fitToTable()
{
    const QMargins margins = layout()->contentsMargins();
    // The vertical scroll bar is counted whether or not it shows. Columns of 600 pixels, a frame
    // of 1 and a scroll bar of 15 make 617, to which the margins of the layout are added.
    const int tableWidth = roundsTable->horizontalHeader()->length() + 2 * roundsTable->frameWidth()
        + roundsTable->verticalScrollBar()->sizeHint().width();
    int width = qMax(sizeHint().width(), tableWidth + margins.left() + margins.right());
    int height = fontMetrics().lineSpacing() * 36;
    if (const QScreen *shown = screen()) {
        // At most nine tenths of the usable screen, so 900 of 1000 pixels; without a screen the
        // size stays as wanted.
        width = qMin(width, shown->availableGeometry().width() * 9 / 10);
        height = qMin(height, shown->availableGeometry().height() * 9 / 10);
    }
    resize(width, height);
}

// Each entry carries its base as data, apart from the text, which follows the locale. "All"
// carries 0, which onFilterChanged() hands to the model like any base.
void HistoryWindow::fillBaseFilter(QComboBox *filter, const QList<int> &bases)
{
    filter->addItem(tr("All"), 0);
    for (const int base : bases)
        filter->addItem(locale().toString(base), base);
}

void HistoryWindow::onFilterChanged()
{
    // Both filters are passed on at each change, whichever of them was used, so the model gets the
    // pair as it stands on the screen.
    model->setFilter(sourceFilter->currentData().toInt(), destinationFilter->currentData().toInt());
    if (model->rowCount() > 0)
        roundsTable->setCurrentIndex(model->index(0, 0));
    // The export note spoke of the rounds shown before the change. It is cleared ahead of
    // showCounts(), which would otherwise put it into the new text.
    exportNote.clear();
    showCounts();
}

// Builds the whole note anew from the model, readProblem, skippedLines and exportNote, so it has
// to be called after any of them changes. A read problem takes the place of the counts, and the
// export button is off while no round is shown.
void HistoryWindow::showCounts()
{
    const QLocale language = locale();
    QStringList notes;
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
    exportButton->setEnabled(model->rowCount() > 0);
}

void HistoryWindow::onExport()
{
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                              .filePath(QStringLiteral("history.csv"));
    const QString file = MessageBox::getSaveFileName(this, tr("Export CSV"), start, tr("CSV files (*.csv)"));
    // An empty name means that no file was chosen, and nothing is written then.
    if (!file.isEmpty())
        exportTo(file);
}

// Writes the rounds that pass the filters and returns whether the file was put in place. QSaveFile
// writes to a temporary file and replaces the target only in commit(), so a failure before that
// leaves an existing file as it was.
bool HistoryWindow::exportTo(const QString &file)
{
    // The rounds shown, oldest first as in the history file.
    QByteArray content = History::header() + '\n';
    for (int row = model->rowCount() - 1; row >= 0; --row)
        content += History::csvLine(model->round(row)) + '\n';
    bool written = false;
    // Filled inside the block, while the file object is there to ask and before its destruction
    // can change errno; it is shown after the block, when the signal is no longer ignored.
    QString reason;
    {
        // Also while the file is let go of: a failed flush leaves its bytes to be tried again then.
        const History::SizeLimitSignalIgnored ignored;
        // Declared after ignored and so destroyed before it, which keeps the signal ignored during
        // the file's clean-up.
        QSaveFile out(file);
        // Cleared so that an error left by earlier work is not given as the reason; if it is still
        // 0 after a failure, Qt's own text is used.
        errno = 0;
        // Qt 6.4 commits a file whose buffered bytes could not all be written
        // on the way, so the flush is checked before.
        written = out.open(QIODevice::WriteOnly) && out.write(content) == content.size() && out.flush() && out.commit();
        // Qt does not always say why a buffered write failed; the system does.
        if (!written)
            reason = errno ? QString::fromLocal8Bit(std::strerror(errno)) : out.errorString();
    }
    if (!written) {
        MessageBox::warning(this, tr("Export CSV"),
            tr("The rounds could not be written to %1: %2. Nothing has been changed there.")
                .arg(QDir::toNativeSeparators(file), reason));
        return false;
    }
    // Set before showCounts(), which adds it to the note, where it stays until a filter changes.
    exportNote = tr("Exported to %1.").arg(QDir::toNativeSeparators(file));
    showCounts();
    return true;
}
